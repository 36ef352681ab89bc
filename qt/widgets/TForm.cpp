#include "qt/widgets/TForm.h"

#include "TFormHost.h"
#include "font_height.h"
#include "loaded_event.h"
#include "minimised_window.h"
#include "palette_colour.h"
#include "screen_layout_scale.h"
#include "window_background.h"
#include "window_placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , scrollBox_(new QScrollArea(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollBox_);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setFocusPolicy(Qt::NoFocus);
    scrollBox_->setWidget(new QWidget);
    // The form's own colour shows through the scrolling parts.
    scrollBox_->viewport()->setAutoFillBackground(false);
    scrollBox_->widget()->setAutoFillBackground(false);
    setAutoFillBackground(true);
}

QWidget* TForm::Client() const
{
    return scrollBox_->widget();
}

namespace {

// A control of the window description, not one of the parts Qt builds a
// control from (a scroll area's viewport and bars, a table's headers), which
// are unnamed or named "qt_…".
bool IsDescribed(const QWidget* control)
{
    const QString name = control->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The description's places and sizes of `parent`'s controls and theirs,
// scaled for the screen's density.
void ScaleDescribedGeometry(const QWidget* parent, const QWidget* except)
{
    const lab5::LayoutScale& scale = ScreenLayoutScale();
    for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == except || !IsDescribed(control))
            continue;
        const QRect designed = control->geometry();
        control->setGeometry(
            scale(designed.x()), scale(designed.y()), scale(designed.width()), scale(designed.height()));
        ScaleDescribedGeometry(control, nullptr);
    }
}

}  // namespace

void TForm::AfterConstruction()
{
    ScaleDescribedGeometry(this, scrollBox_);
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls)
        ApplyFontHeight(control);
    for (QWidget* control : controls) {
        QEvent loaded(LoadedEvent());
        QCoreApplication::sendEvent(control, &loaded);
    }

    QWidget* client = Client();
    QSize extent;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == scrollBox_)
            continue;
        control->setParent(client);
        const QRect place = control->geometry();
        extent = extent.expandedTo(QSize(place.x() + place.width(), place.y() + place.height()));
    }
    client->setFixedSize(extent);

    constructing_ = false;
    if (OnCreate)
        CallHandler([this] { OnCreate(this); });
    if (describedVisible_)
        SetVisible(true);
}

void TForm::Show()
{
    SetVisible(true);
    // A window the user minimised is visible all the same; it comes back in
    // the state it had before, maximised or restored by the user, as Show
    // only brings a visible window to the front. Asked through Qt, a
    // maximised window would pass through the normal state, which the
    // first-restore fit would take for the user's restore.
    if (isMinimized() && windowState_ != wsMinimized && !MapMinimisedWindow(this))
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    FormHost().FormActivated(this);
}

void TForm::Close()
{
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    TFormHost& host = FormHost();
    if (host.MainForm() == this) {
        host.Terminate();
        return;
    }
    hide();
}

void TForm::closeEvent(QCloseEvent* event)
{
    // The window system's close (button, system menu, Alt+F4) is our Close:
    // Close decides whether and how the window goes away.
    event->ignore();
    Close();
}

void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormHost().FormActivated(this);
    QWidget::changeEvent(event);
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window system tells the frame only once it has framed the window,
    // after it was shown; until then the window's size is taken for the
    // client area's. A window shown maximised gets its bounds when it is
    // first restored.
    switch (event->type()) {
    case QEvent::Show:
        SetWindowSystemBackground(this, Color());
        WatchReportedGeometry();
        FitToFrame();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        FitToFrame();
        break;
    default:
        break;
    }
    return handled;
}

void TForm::WatchReportedGeometry()
{
    QWindow* window = windowHandle();
    if (!window || window == watchedWindow_)
        return;
    watchedWindow_ = window;
    window->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // The native window moves and resizes only as the window system reports
    // it, where the widget follows a request at once. A report can come as a
    // resize and a move: the fit looks at it once both have arrived.
    if (watched == watchedWindow_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        if (event->type() == QEvent::Move)
            fit_.ReportPosition(static_cast<QMoveEvent*>(event)->pos());
        else
            fit_.ReportSize(static_cast<QResizeEvent*>(event)->size());
        QMetaObject::invokeMethod(this, &TForm::FitToFrame, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm::Visible() const
{
    return constructing_ ? describedVisible_ : isVisible();
}

void TForm::SetVisible(bool visible)
{
    if (constructing_) {
        // The description's setting: applied once construction has ended.
        describedVisible_ = visible;
        return;
    }
    if (!visible)
        hide();
    else if (!isVisible())
        ShowInState();
}

void TForm::ShowInState()
{
    PlaceOnFirstShow();
    switch (windowState_) {
    case wsMaximized:
        showMaximized();
        break;
    case wsMinimized:
        showMinimized();
        break;
    case wsNormal:
        showNormal();
        break;
    }
}

void TForm::PlaceOnFirstShow()
{
    if (placed_)
        return;
    placed_ = true;
    // Before the window system has framed the window, a top-level's
    // position is its frame's, and the frame counts as far as the window
    // system has told it.
    const WindowPlacement::Rule rule =
        position_ == poDesigned ? WindowPlacement::AtDesignedPosition : WindowPlacement::CentredOnArea;
    placedFrame_ = WindowPlacement(designedBounds_).FramePosition(rule, CentringArea(), frameGeometry().size());
    move(placedFrame_);
}

QRect TForm::CentringArea() const
{
    if (position_ == poMainFormCenter || position_ == poOwnerFormCenter) {
        TForm* mainForm = FormHost().MainForm();
        if (mainForm && mainForm != this && mainForm->isVisible())
            return mainForm->frameGeometry();
    }
    return screen()->geometry();
}

QMargins TForm::FrameMargins() const
{
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void TForm::SetWidth(int width)
{
    designedBounds_.setWidth(ScreenLayoutScale()(width));
    ResizeToDesigned();
}

void TForm::SetHeight(int height)
{
    designedBounds_.setHeight(ScreenLayoutScale()(height));
    ResizeToDesigned();
}

void TForm::ResizeToDesigned()
{
    fit_.Ask();
    resize(designedBounds_.size().shrunkBy(FrameMargins()));
}

void TForm::FitToFrame()
{
    if (!fit_.Pending() || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    // Without a frame so far the client area has the designed size.
    const QMargins frame = FrameMargins();
    if (frame.isNull())
        return;
    if (const auto request = fit_.Next(WindowPlacement(designedBounds_).ClientRectangle(placedFrame_, frame)))
        setGeometry(*request);
}

QColor TForm::Color() const
{
    return PaletteColour(this, QPalette::Window);
}

void TForm::SetColor(const QColor& color)
{
    SetPaletteColour(this, QPalette::Window, color);
    SetWindowSystemBackground(this, color);
}

void TForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    if (isVisible())
        ShowInState();
}

void TForm::SetFormStyle(TFormStyle style)
{
    formStyle_ = style;
    setWindowFlag(Qt::WindowStaysOnTopHint, style == fsStayOnTop);
}

bool TForm::AutoScroll() const
{
    return scrollBox_->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
}

void TForm::SetAutoScroll(bool autoScroll)
{
    const Qt::ScrollBarPolicy policy = autoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scrollBox_->setHorizontalScrollBarPolicy(policy);
    scrollBox_->setVerticalScrollBarPolicy(policy);
}
