#pragma once
// The application object: creates and owns the windows, runs the event loop,
// shows every error that escapes an event handler in the error box and ends
// the program when the main window closes.
#include "TFormHost.h"
#include "platform_errors.h"
#include "referenced_construction.h"

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

class TForm;

class TApplication : public QApplication, public TFormHost {
public:
    // The arguments after the program's name are ignored: argc is set to at
    // most 1.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Nothing is registered for initialisation in this program.
    void Initialize() {}

    // Constructs a window of class T. The reference is set before the
    // construction begins, as code running during the construction may reach
    // the window through it, and reset to null if the construction fails.
    // The first window created becomes the main window.
    template<class T>
    void CreateForm(T*& reference);

    // Shows the main window if it is not visible yet and runs the event loop
    // until the quit request.
    void Run();

    void Terminate() override;
    bool Terminated() const { return terminated_; }
    TForm* MainForm() const override { return mainForm_; }

    // Cancels any mouse capture and shows the error.
    void HandleException(const Exception& error) override;
    // Resets the form's global reference and deletes it later.
    // The error box: application-modal, the title as caption, one OK button,
    // the message as plain text in the form ErrorBoxText gives it; transient
    // for the main window while it is up, else for the window the student was
    // in, and brought back when any window of the application gets the focus
    // (ErrorBoxRecall).
    void ShowException(const Exception& error);

    const QString& Title() const { return title_; }

    // The guard around the delivery of every event. A failed allocation ends
    // the program (EndOutOfMemory) instead of reaching the error box.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    struct OwnedForm {
        std::unique_ptr<TForm> form;
        std::function<void()> resetReference;
    };

    void Adopt(TForm* form, std::function<void()> resetReference);

    QString title_;
    TForm* mainForm_ = nullptr;
    std::vector<OwnedForm> forms_;
    bool terminated_ = false;
    std::unique_ptr<QTranslator> toolkitTranslation_;
};

extern TApplication* Application;

template<class T>
void TApplication::CreateForm(T*& reference)
{
    Adopt(lab5::ConstructReferenced(reference).release(), [&reference] { reference = nullptr; });
}
