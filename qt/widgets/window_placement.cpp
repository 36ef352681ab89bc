/*
 * Turns the designed bounds into a frame position and a client area by plain rectangle arithmetic.
 */
#include "window_placement.h"

#include "centred_position.h"

QPoint WindowPlacement::FramePosition(Rule rule, QRect area, QSize outer) const
{
    if (rule == AtDesignedPosition)
        return designedBounds_.topLeft();
    const lab5::ScreenPoint centred =
        lab5::CentredPosition({area.x(), area.y(), area.width(), area.height()}, {outer.width(), outer.height()});
    return {centred.x, centred.y};
}

QRect WindowPlacement::ClientRectangle(QPoint framePosition, QMargins frame) const
{
    // Removing margins moves the corner too: left 263 + 4 = 267, width 870 - 4 - 4 = 862.
    return QRect(framePosition, designedBounds_.size()).marginsRemoved(frame);
}
