#pragma once
// The entry window: the student types the last two digits of the record-book
// number and presses the button, which shows the lab-work window, fills its
// measurement table and hides this window. It is the application's main
// window; its layout, texts and colours come from Unit1.ui.
// The description's class Ui::TForm1 is a private base: its controls
// (Label1, Label2, Button1, Edit1, and Label3, the notice under Edit1) are
// public by name, its set-up is the window's own. Edit1 takes any character
// but a line break (LineBreakRemoval), and at most the description's
// maxLength of them (ShowLengthLimitNotice).
#include "qt/widgets/TForm.h"
#include "ui_Unit1.h"

class TForm1 : public TForm, private Ui::TForm1 {
    Q_OBJECT

public:
    using Ui::TForm1::Button1;
    using Ui::TForm1::Edit1;
    using Ui::TForm1::Label1;
    using Ui::TForm1::Label2;
    using Ui::TForm1::Label3;

    explicit TForm1(QWidget* parent = nullptr);

    // The press of Button1. An error of the generator ends it where it was
    // raised and goes on to the application's error box.
    void Button1Click(QObject* sender);
};

extern TForm1* Form1;
