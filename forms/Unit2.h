#pragma once
// The lab-work window: the diagram of the ray in the plate with its title,
// the instructions, and the measurement table that the entry window fills
// through the trial generator. Created hidden at start-up; closing it ends
// the program. Its layout, texts, fonts, colours and picture come from
// Unit2.ui.
#include "TForm.h"

class TImage;
class TLabel;
class TMemo;
class TPanel;
class TStringGrid;

class TForm2 : public TForm {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    TPanel* Panel1;
    TPanel* Panel2;
    TMemo* Memo1;
    TStringGrid* StringGrid1;
    TImage* Image1;
    TLabel* Label1;

    void FormClose(TForm* sender, TCloseAction& action);
    void FormCreate(TForm* sender);
};

extern TForm2* Form2;
