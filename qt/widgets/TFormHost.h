#pragma once
// What a form needs from the application object that owns it: which form is
// the main window, the quit request, the release of a form closed for good,
// the error box for an error that escapes an event or creation handler, and
// the form the student works in, to which the error box gives the focus
// back. The application installs itself as the host; until then (and in
// tests of single windows) the standalone host stands in.
#include "platform_errors.h"

#include <QPointer>
#include <functional>

class TForm;

class TFormHost {
public:
    virtual ~TFormHost() = default;
    virtual TForm* MainForm() const = 0;
    // Posts the quit request: the event loop ends when it takes it.
    virtual void Terminate() = 0;
    // Shows an error that escaped an event or creation handler.
    virtual void HandleException(const Exception& error) = 0;

    // The form that was activated last, or that Show asked to be activated
    // since: the window system may activate a window only some time after
    // it was asked to.
    TForm* LastActivated() const;
    void FormActivated(TForm* form);

private:
    QPointer<TForm> lastActivated_;
};

// A host for forms that no application owns: no main window, nothing to
// terminate; an error passes on to the caller as it was thrown, and a form
// closed for good deletes itself.
class StandaloneFormHost : public TFormHost {
public:
    TForm* MainForm() const override { return nullptr; }
    void Terminate() override {}
    // Inside a guard's catch handler, as the guards call it, rethrows the
    // error being handled, of its own class; elsewhere throws the one given.
    void HandleException(const Exception& error) override;
};

// Installs the host; nullptr puts the standalone host back.
void SetFormHost(TFormHost* host);
TFormHost& FormHost();

// Runs an event handler of a control inside the guard: an error escaping it
// goes to the host's error box right there, before it could unwind through
// Qt's widget code, which is built without exception support and would leak
// what it holds.
void CallHandler(const std::function<void()>& handler);
