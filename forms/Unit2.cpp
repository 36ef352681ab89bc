#include "Unit2.h"

#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TStringGrid.h"
#include "Unit1.h"
#include "measurement_table.h"
#include "ui_Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : TForm(parent)
{
    Ui::TForm2 description;
    description.setupUi(this);
    Panel1 = description.Panel1;
    Panel2 = description.Panel2;
    Memo1 = description.Memo1;
    StringGrid1 = description.StringGrid1;
    Image1 = description.Image1;
    Label1 = description.Label1;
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
    StringGrid1->Cells[0][1] = std::string(RowLabels[0]);
    StringGrid1->Cells[0][2] = std::string(RowLabels[1]);
    StringGrid1->Cells[0][3] = std::string(RowLabels[2]);
    StringGrid1->ColWidths[0] = LabelColumnWidth;
    for (int i = 1; i <= 5; ++i)
        StringGrid1->ColWidths[i] = TrialColumnWidth;
}
