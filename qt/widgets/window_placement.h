#pragma once
// Where a form's window goes, as a rule on rectangles that needs no window
// system: where its frame is put when the window is first shown, and the
// client area that gives the frame the designed bounds once the window
// system has told the frame's extents.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class WindowPlacement {
public:
    enum Rule {
        AtDesignedPosition,
        // Centred on an area (the screen, or the owner form's frame), as
        // lab5::CentredPosition puts it.
        CentredOnArea,
    };

    // The designed bounds include the frame.
    explicit WindowPlacement(QRect designedBounds)
        : designedBounds_(designedBounds)
    {
    }

    // The frame's top-left corner on the first show, for a window whose outer
    // size is outer as far as the window system has told its frame.
    QPoint FramePosition(Rule rule, QRect area, QSize outer) const;
    // The client area that gives a frame with these extents, its top-left
    // corner at framePosition, the designed size.
    QRect ClientRectangle(QPoint framePosition, QMargins frame) const;

private:
    QRect designedBounds_;
};
