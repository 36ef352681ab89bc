#pragma once
// While the error box is open every other window of the application is
// blocked; a box the student minimised would leave them all deaf, and the
// program would look frozen. Whenever one of the application's windows is
// clicked or gets the focus (Alt+Tab), the box comes back instead: out of the
// minimised state, in front and active.
#include <QAbstractNativeEventFilter>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class ErrorBoxRecall : public QAbstractNativeEventFilter {
public:
    // Watches for as long as the object lives; the box must be the
    // application's modal window meanwhile.
    explicit ErrorBoxRecall(QWidget* box);
    ~ErrorBoxRecall() override;
    ErrorBoxRecall(const ErrorBoxRecall&) = delete;
    ErrorBoxRecall& operator=(const ErrorBoxRecall&) = delete;

    // A click into a blocked window reaches the toolkit's widgets as no
    // event at all, and a window that has the focus already gets none when
    // clicked: the window system's own events tell of both.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> box_;
    QMetaObject::Connection focus_;
};
