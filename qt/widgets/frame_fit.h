#pragma once
// Fitting a window's client area to a frame that the window system tells
// late. The frame a window is told can be that of its previous state: on a
// restore the window hears that it is no longer maximised before it hears
// the frame of its normal state. So a fit is asked for again whenever the
// frame comes out different, and it is done only once the window system
// reports the client area where the frame it reports wants it.
#include <QRect>
#include <optional>

class FrameFit {
public:
    // A designed size waits for the window system's frame.
    void Ask() { pending_ = true; }
    bool Pending() const { return pending_; }

    // The client area as the window system reports it, which can come as a
    // move and a resize.
    void ReportPosition(QPoint position) { reported_.moveTopLeft(position); }
    void ReportSize(QSize size) { reported_.setSize(size); }

    // Given the client area that the frame known now wants: the geometry to
    // request, or nothing where it is reported already (the fit is done) or
    // has been requested and not yet reported.
    std::optional<QRect> Next(QRect wanted);

private:
    bool pending_ = false;
    QRect requested_;
    QRect reported_;
};
