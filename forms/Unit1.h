#pragma once
// The entry window: the student types the last two digits of the record-book
// number and presses the button, which shows the lab-work window, fills its
// measurement table and hides this window. It is the application's main
// window; its layout, texts and colours come from Unit1.ui.
#include "TForm.h"
#include "TLabel.h"

#include <QLineEdit>
#include <QPushButton>

class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    TLabel* Label1;
    TLabel* Label2;
    QPushButton* Button1;
    QLineEdit* Edit1;

    // The press of Button1. An error of the generator ends it where it was
    // raised and goes on to the application's error box.
    void Button1Click(QObject* sender);
};

extern TForm1* Form1;
