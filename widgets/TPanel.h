#pragma once
// A bevelled frame around other controls: the window system's sunken edge,
// a raised outer bevel, a band in the panel's colour and a lowered inner
// bevel, each BevelWidth or BorderWidth pixels wide. The panel never takes
// the focus. Its children are placed relative to its client area, the part
// inside the sunken edge.
//
// Colours come from the palette: the face is QPalette::Button, the bevels'
// light side QPalette::Light and their dark side QPalette::Dark, as the
// window system draws its own raised and sunken edges.
#include <QFrame>

class TPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int BevelWidth = 12;
    static constexpr int BorderWidth = 12;

    explicit TPanel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
