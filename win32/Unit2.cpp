#include "win32/Unit2.h"

#include "measurement_table.h"
#include "wide_text.h"
#include "win32/Unit1.h"
#include "window_layouts.h"

namespace lab5 {

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : TForm(Form2Layout::Form, ClassName)
{
    namespace layout = Form2Layout;
    Panel1.Create(layout::Panel1, ParentOf(layout::Panel1), ScaledBounds(layout::Panel1), Scale());
    AddOwnControl(layout::Panel1, Panel1.Handle());
    Image1.Create(layout::Image1, ParentOf(layout::Image1), ScaledBounds(layout::Image1));
    AddOwnControl(layout::Image1, Image1.Handle());
    Label1 = AddLabel(layout::Label1);
    // The title lies on the picture: above it among the panel's windows,
    // which paint in the description's order.
    SetWindowPos(Label1, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Panel2.Create(layout::Panel2, ParentOf(layout::Panel2), ScaledBounds(layout::Panel2), Scale());
    AddOwnControl(layout::Panel2, Panel2.Handle());
    Memo1 = AddControl(layout::Memo1,
                       L"Edit",
                       ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE);
    SetWindowTextW(Memo1, WithWindowsLineEnds(layout::Memo1.text).c_str());
    StringGrid1.Create(layout::StringGrid1,
                       ParentOf(layout::StringGrid1),
                       ScaledBounds(layout::StringGrid1),
                       Font(layout::StringGrid1.font),
                       Scale());
    AddOwnControl(layout::StringGrid1, StringGrid1.Handle());
    OnClose = [this](TForm* sender, TCloseAction& action) { FormClose(sender, action); };
    OnCreate = [this](TForm* sender) { FormCreate(sender); };
    AfterConstruction();
}

void TForm2::FormClose(TForm*, TCloseAction&)
{
    // The entry window is the main window: closing it ends the program, and
    // this window is hidden by the close action left as it came.
    Form1->Close();
}

void TForm2::FormCreate(TForm*)
{
    // The answer key prints the same labels.
    LabelMeasurementTable(StringGrid1);
}

}  // namespace lab5
