#pragma once
// The entry window: the student types the last two digits of the record-book
// number and presses the button, which shows the lab-work window, fills its
// measurement table and hides this window. It is the application's main
// window; its layout, texts and colours come from Unit1.ui. Edit1 takes any
// character but a line break, and at most the description's maxLength of
// them; Label3 says so when a paste was cut.
#include "win32/TForm.h"

namespace lab5 {

class TForm1 : public TForm {
public:
    TForm1();

    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND Button1 = nullptr;
    HWND Edit1 = nullptr;
    HWND Label3 = nullptr;

    // The press of Button1. An error of the generator ends it where it was
    // raised and goes on to the application's error box.
    void Button1Click(HWND sender);

    // The window class, which tests look windows up by.
    static constexpr wchar_t ClassName[] = L"TForm1";

protected:
    void Command(HWND control, int code) override;
};

extern TForm1* Form1;

}  // namespace lab5
