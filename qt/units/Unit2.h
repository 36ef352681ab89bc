#pragma once
// The lab-work window: the diagram of the ray in the plate with its title,
// the instructions, and the measurement table that the entry window fills
// through the trial generator. Created hidden at start-up; closing it ends
// the program. Its layout, texts, fonts, colours and picture come from
// Unit2.ui, whose class Ui::TForm2 is a private base: its controls (Panel1
// with Image1 and Label1, Panel2 with Memo1, StringGrid1) are public by
// name, its set-up is the window's own.
#include "qt/widgets/TForm.h"
#include "ui_Unit2.h"

class TForm2 : public TForm, private Ui::TForm2 {
    Q_OBJECT

public:
    using Ui::TForm2::Image1;
    using Ui::TForm2::Label1;
    using Ui::TForm2::Memo1;
    using Ui::TForm2::Panel1;
    using Ui::TForm2::Panel2;
    using Ui::TForm2::StringGrid1;

    explicit TForm2(QWidget* parent = nullptr);

    void FormClose(TForm* sender, TCloseAction& action);
    void FormCreate(TForm* sender);
};

extern TForm2* Form2;
