#pragma once
// A one-line box lays its whole text out at every change and shapes it again
// at every repaint; a pasted megabyte, right-to-left above all, froze the
// program for seconds at each event while the box had the focus, and under a
// memory limit crashed it inside the toolkit's text layout, where a failed
// allocation cannot be caught. Such a box keeps at most its maxLength
// characters (the toolkit cuts a longer paste before laying anything out),
// and a notice tells the student so.
#include <QObject>

class QLabel;
class QLineEdit;

// Shows the notice whenever an edit of the student's leaves the box full
// (a cut paste, or the last character that fits) and hides it at the next
// edit that leaves room. The notice's text takes the box's maxLength in
// place of %1.
void ShowLengthLimitNotice(QLineEdit* box, QLabel* notice);
