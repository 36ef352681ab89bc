#pragma once
// What the window system shows of a window before the program paints it.
// Where a window grows, the X server shows the window's own background until
// the program has painted the new part; the toolkit leaves that background
// unset, so a window resized by another program (a window manager's
// keyboard resize, a script) shows a white band for a moment, which a drag's
// resizes, painted as they come, do not.

class QColor;
class QWidget;

// Gives the native top-level window `window` the colour as its background in
// the window system, where the window system has one (X11).
void SetWindowSystemBackground(QWidget* window, const QColor& colour);
