#pragma once

class QWidget;

// Brings back a window the user minimised, in the state it had, by mapping
// it again as the X11 window system expects. False where the windows are not
// X11 windows; the caller then asks Qt for the state instead.
bool MapMinimisedWindow(QWidget* window);
