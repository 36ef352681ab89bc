#pragma once
// The rendering quality a control's font asks for. Where the system smooths
// text in greyscale (standard smoothing, wine's default), each face's own
// table (gasp) says at which sizes it is smoothed, and a bold face may be
// smoothed at sizes where its family's regular face is drawn crisp: its
// strokes then come out grey and look no heavier than regular text. Such a
// bold font asks for no smoothing, so that it is drawn as its regular face
// is at that size. ClearType and unsmoothed text are left to the system.
#include <windows.h>

namespace lab5 {

BYTE FontQuality(const LOGFONTW& font);

}  // namespace lab5
