#pragma once
// Window descriptions give font heights as the original layout did: a
// negative number is the character height in pixels. Qt Designer files only
// know point sizes, so the description carries the height in a "FontHeight"
// property, applied to any control (ours or Qt's own) when the form has been
// built, scaled for the screen's density (screen_layout_scale.h).
class QWidget;

void ApplyFontHeight(QWidget* control);
