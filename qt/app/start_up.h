#pragma once
// The program's start: the pseudo-random sequence seeded and the decimal
// separator read, then the windows created in their fixed order: the entry
// window, which shows itself and becomes the main window, then the lab-work
// window, hidden, its table labelled by its creation handler.
void StartUp();
