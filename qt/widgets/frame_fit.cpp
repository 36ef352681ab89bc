/*
 * Decides whether a wanted client area must still be requested.
 */
#include "frame_fit.h"

std::optional<QRect> FrameFit::Next(QRect wanted)
{
    if (wanted == reported_) {
        pending_ = false;
        return std::nullopt;
    }
    // The fit stays pending until a report matches.
    if (wanted == requested_)
        return std::nullopt;
    requested_ = wanted;
    return wanted;
}
