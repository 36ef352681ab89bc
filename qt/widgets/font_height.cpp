/*
 * Turns a control's FontHeight property into a pixel size; a control without the property keeps
 * its font.
 */
#include "font_height.h"

#include "screen_layout_scale.h"

#include <QVariant>
#include <QWidget>
#include <cstdlib>

void ApplyFontHeight(QWidget* control)
{
    const QVariant height = control->property("FontHeight");
    if (!height.isValid())
        return;
    QFont font = control->font();
    // The sign is dropped, so -13 and 13 give the same size.
    font.setPixelSize(ScreenLayoutScale()(std::abs(height.toInt())));
    control->setFont(font);
}
