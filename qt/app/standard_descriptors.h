#pragma once
// Standard input, output and error as the program needs them.

// Opens /dev/null on each of the descriptors 0, 1 and 2 that the program was
// started without. Otherwise the next file or connection opened takes the
// lowest free one: the window system's connection on descriptor 2 would get
// Qt's warnings written into it, and the program would hang with no window.
void OpenClosedStandardDescriptors();
