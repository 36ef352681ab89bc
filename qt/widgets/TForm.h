#pragma once
// A top-level window of the program. Its controls come from a window
// description (a Qt Designer .ui file) and sit in a scrolling client area
// whose extent is that of the controls, so the window shows scroll bars when
// it is smaller than its layout.
//
// A derived form builds its controls in its constructor and then calls
// AfterConstruction(): only then is the whole window known, so that is where
// the creation handler runs and where a form described as visible shows
// itself.
#include "frame_fit.h"
#include "screen_layout_scale.h"

#include <QColor>
#include <QWidget>
#include <functional>

class QScrollArea;
class QWindow;

class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)

public:
    enum TCloseAction { caNone, caHide };
    Q_ENUM(TCloseAction)
    enum TWindowState { wsNormal, wsMinimized, wsMaximized };
    Q_ENUM(TWindowState)
    enum TFormStyle { fsNormal, fsStayOnTop };
    Q_ENUM(TFormStyle)
    // Where the window appears when it is first shown. The owner form is the
    // main form; without one (or for the main form itself) the screen.
    enum TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
    Q_ENUM(TPosition)

    explicit TForm(QWidget* parent = nullptr);

    // Makes a hidden window visible in its WindowState, brings it to the
    // front and activates it. A window the user minimised comes back in the
    // state it had before.
    void Show();
    // Closes as the user's close button does: the close action starts as
    // caHide and OnClose may change it. Closing the main form asks the
    // application to terminate; any other form gets the action applied.
    void Close();

    bool Visible() const;
    void SetVisible(bool visible);

    QColor Color() const;
    void SetColor(const QColor& color);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    // The designed bounds of the window, frame included, set in designed
    // pixels and scaled for the screen's density (screen_layout_scale.h).
    // The position is used with poDesigned; the size is the window's size in
    // the normal state until the user changes it.
    int Left() const { return designedBounds_.x(); }
    void SetLeft(int left) { designedBounds_.moveLeft(ScreenLayoutScale()(left)); }
    int Top() const { return designedBounds_.y(); }
    void SetTop(int top) { designedBounds_.moveTop(ScreenLayoutScale()(top)); }
    int Width() const { return designedBounds_.width(); }
    void SetWidth(int width);
    int Height() const { return designedBounds_.height(); }
    void SetHeight(int height);
    bool AutoScroll() const;
    void SetAutoScroll(bool autoScroll);

    // The scrolled widget that holds the controls, sized to their extent.
    QWidget* Client() const;

    std::function<void(TForm* sender)> OnCreate;
    std::function<void(TForm* sender, TCloseAction& action)> OnClose;

protected:
    // Ends the construction of a derived form: moves the described controls
    // into the client area, runs OnCreate once and shows the window if it was
    // described as visible. An error escaping OnCreate goes to the host's
    // error box and construction goes on.
    void AfterConstruction();

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowInState();
    void PlaceOnFirstShow();
    // The owner form's frame for a form centred on it, if it is up;
    // otherwise the screen.
    QRect CentringArea() const;
    QMargins FrameMargins() const;
    // Sizes the client area for the designed outer size, as far as the frame
    // is known, and has it fitted again once the frame is.
    void ResizeToDesigned();
    void FitToFrame();
    void WatchReportedGeometry();

    QScrollArea* scrollBox_;
    TWindowState windowState_ = wsNormal;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    QRect designedBounds_;
    bool constructing_ = true;
    bool describedVisible_ = false;
    bool placed_ = false;
    QPoint placedFrame_;
    FrameFit fit_;
    QWindow* watchedWindow_ = nullptr;
};
