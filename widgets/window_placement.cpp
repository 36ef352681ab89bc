/*
 * Turns the designed bounds into a frame position and a client rectangle.
 */
#include "window_placement.h"

#include <algorithm>

QPoint WindowPlacement::FramePosition(Rule rule, QRect area, QSize outer) const
{
    if (rule == AtDesignedPosition)
        return designedBounds_.topLeft();
    // Without the clamp, a 534-wide window on a 300-wide area would start 117 pixels left of it.
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

QRect WindowPlacement::ClientRectangle(QPoint framePosition, QMargins frame) const
{
    return QRect(framePosition, designedBounds_.size()).marginsRemoved(frame);
}
