#pragma once
// A bevelled frame around other controls: the window system's sunken edge,
// a raised outer bevel, a band in the panel's colour and a lowered inner
// bevel, each BevelWidth (1 unless set) or BorderWidth (0 unless set) pixels
// (designed pixels, scaled for the screen's density as they are set)
// wide. The panel never takes the focus. Its children are placed relative to
// its client area, the part inside the sunken edge.
//
// Colours come from the palette: the face is QPalette::Button, the bevels'
// light side QPalette::Light and their dark side QPalette::Dark, as the
// window system draws its own raised and sunken edges.
#include <QFrame>

class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)

public:
    explicit TPanel(QWidget* parent = nullptr);

    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};
