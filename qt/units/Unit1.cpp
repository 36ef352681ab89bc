/*
 * Sets up the entry window and answers its button: the text of Edit1 goes through the trial
 * generator, whose callback writes each result into Form2's grid. Both global windows must exist
 * before a press.
 */
#include "qt/units/Unit1.h"

#include "TFormHost.h"
#include "length_limit_notice.h"
#include "line_break_removal.h"
#include "program_state.h"
#include "qt/units/Unit2.h"
#include "qt/widgets/TStringGrid.h"
#include "trial_generator.h"

using namespace lab5;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    // A one-line box: a pasted line break would end up in the number's text.
    Edit1->setValidator(new LineBreakRemoval(Edit1));
    ShowLengthLimitNotice(Edit1, Label3);
    connect(Button1, &QPushButton::clicked, this, [this] { CallHandler([this] { Button1Click(Button1); }); });
    AfterConstruction();
}

void TForm1::Button1Click(QObject*)
{
    Form2->Show();
    GenerateTrials(Edit1->text().toStdString(),
                   ProgramRandomSequence(),
                   ProgramNumberFormat(),
                   [](int column, int row, const std::string& text) { Form2->StringGrid1->Cells[column][row] = text; });
    // An exception from the generator skips this, so the entry window stays visible.
    Form1->SetVisible(false);
}
