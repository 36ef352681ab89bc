#pragma once
// The lab-work window: the diagram of the ray in the plate with its title,
// the instructions, and the measurement table that the entry window fills
// through the trial generator. Created hidden at start-up; closing it ends
// the program. Its layout, texts, fonts, colours and picture come from
// Unit2.ui.
#include "win32/TForm.h"
#include "win32/TImage.h"
#include "win32/TPanel.h"
#include "win32/TStringGrid.h"

namespace lab5 {

class TForm2 : public TForm {
public:
    TForm2();

    TPanel Panel1;
    TPanel Panel2;
    HWND Memo1 = nullptr;
    TStringGrid StringGrid1;
    TImage Image1;
    HWND Label1 = nullptr;

    void FormClose(TForm* sender, TCloseAction& action);
    void FormCreate(TForm* sender);

    // The window class, which tests look windows up by.
    static constexpr wchar_t ClassName[] = L"TForm2";
};

extern TForm2* Form2;

}  // namespace lab5
