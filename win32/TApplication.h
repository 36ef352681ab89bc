#pragma once
// The application object: its window, behind the program's one taskbar
// entry and captioned with the application title, owns both forms; it
// creates and owns the forms, runs the message loop, shows every error that
// escapes a handler in the error box, refreshes the decimal separator when
// the system's settings change and ends the program when the main window
// closes.
#include "caught_exception.h"
#include "exceptions.h"
#include "out_of_memory.h"
#include "referenced_construction.h"

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>
#include <windows.h>

namespace lab5 {

class TForm;

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Nothing is registered for initialisation in this program.
    void Initialize() {}

    // Constructs a window of class T. The reference is set before the
    // construction begins and reset to null if it fails. The first window
    // created becomes the main window.
    template<class T>
    void CreateForm(T*& reference);

    // Shows the main window if it is not visible yet and handles messages
    // until the quit request.
    void Run();
    void Terminate();

    HWND Handle() const { return handle_; }
    TForm* MainForm() const { return mainForm_; }
    const std::wstring& Title() const { return title_; }

    // Cancels any mouse capture and shows the error.
    void HandleException(const Exception& error);
    // A window message handled inside the guard: an error that escapes the
    // handler goes to HandleException, and the message gives 0; a failed
    // allocation ends the program. Nothing is thrown back into Windows.
    template<class Handler>
    LRESULT Guarded(Handler&& handle);
    // The error box: MessageBoxW with the stop icon and one OK, the title as
    // caption, the text as ErrorBoxText gives it. Modal for the whole
    // program: the forms are disabled while it is open and the stay-on-top
    // forms lose that standing; afterwards the window and the control that
    // were active get the focus back.
    void ShowException(const Exception& error);

    // A form tells when it is activated, so that the application's window,
    // activated from the taskbar, hands the activation on to it, bringing it
    // back if it was minimised.
    void Activated(TForm* form) { active_ = form; }
    // The forms go down with the application's window, minimised from the
    // taskbar, and come back with it.
    void Restore();

private:
    // Makes the application's window visible, and so its taskbar entry.
    void ShowTaskbarEntry();
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    struct OwnedForm {
        std::unique_ptr<TForm> form;
        std::function<void()> resetReference;
    };

    void Adopt(TForm* form, std::function<void()> resetReference);
    bool Owns(HWND window) const;

    std::wstring title_;
    HWND handle_ = nullptr;
    UINT taskbarCreated_ = 0;
    TForm* mainForm_ = nullptr;
    TForm* active_ = nullptr;
    std::vector<OwnedForm> forms_;
};

extern TApplication* Application;

template<class Handler>
LRESULT TApplication::Guarded(Handler&& handle)
{
    try {
        return handle();
    } catch (const std::bad_alloc&) {
        EndOutOfMemory();
    } catch (...) {
        HandleException(CaughtException());
    }
    return 0;
}

template<class T>
void TApplication::CreateForm(T*& reference)
{
    Adopt(lab5::ConstructReferenced(reference).release(), [&reference] { reference = nullptr; });
}

}  // namespace lab5
