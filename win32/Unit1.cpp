/*
 * Builds the entry window's controls from its layout description and turns their notifications
 * into actions. Command sends a click to Button1Click, which fills the other window's grid from
 * the typed text, and lets a change of that text show or hide the notice. Form2 must exist before
 * the button is pressed.
 */
#include "win32/Unit1.h"

#include "one_line_box.h"
#include "program_state.h"
#include "trial_generator.h"
#include "wide_text.h"
#include "win32/Unit2.h"
#include "window_layouts.h"

namespace lab5 {

TForm1* Form1 = nullptr;

namespace {

std::wstring WindowText(HWND window)
{
    // The extra place is for the terminating null; the text then shrinks to the count really
    // copied, so an empty box goes from size 1 to 0.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

TForm1::TForm1()
    : TForm(Form1Layout::Form, ClassName)
{
    namespace layout = Form1Layout;
    Label1 = AddLabel(layout::Label1);
    Label2 = AddLabel(layout::Label2);
    Button1 = AddControl(layout::Button1, L"Button", BS_PUSHBUTTON | WS_TABSTOP);
    Edit1 = AddControl(layout::Edit1, L"Edit", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
    KeepOneLine(Edit1, layout::Edit1.maxLength);
    // The notice under Edit1 names the box's maxLength in place of %1.
    std::wstring notice = layout::Label3.text;
    // The notice must contain %1: otherwise find gives npos and replace throws std::out_of_range.
    notice.replace(notice.find(L"%1"), 2, std::to_wstring(layout::Edit1.maxLength));
    Label3 = AddLabel(layout::Label3, notice);
    ShowWindow(Label3, SW_HIDE);
    AfterConstruction();
}

void TForm1::Command(HWND control, int code)
{
    if (control == Button1 && code == BN_CLICKED)
        Button1Click(Button1);
    else if (control == Edit1 && code == EN_CHANGE)
        ShowWindow(Label3, GetWindowTextLengthW(Edit1) >= Form1Layout::Edit1.maxLength ? SW_SHOWNA : SW_HIDE);
}

void TForm1::Button1Click(HWND)
{
    Form2->Show();
    GenerateTrials(Narrowed(WindowText(Edit1)),
                   ProgramRandomSequence(),
                   ProgramNumberFormat(),
                   [](int column, int row, const std::string& text) { Form2->StringGrid1.Cells[column][row] = text; });
    // An exception from GenerateTrials skips this step, so the entry window then stays visible.
    Form1->SetVisible(false);
}

}  // namespace lab5
