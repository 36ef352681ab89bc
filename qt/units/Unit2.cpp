#include "qt/units/Unit2.h"

#include "measurement_table.h"
#include "qt/units/Unit1.h"

using namespace lab5;

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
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
    LabelMeasurementTable(*StringGrid1);
}
