/*
 * Fills the limit into the notice once, then lets edits show or hide it.
 */
#include "length_limit_notice.h"

#include <QLabel>
#include <QLineEdit>

void ShowLengthLimitNotice(QLineEdit* box, QLabel* notice)
{
    notice->setText(notice->text().arg(box->maxLength()));
    notice->hide();
    // textEdited is not emitted for setText, so text set by the program leaves the notice alone.
    QObject::connect(box, &QLineEdit::textEdited, notice, [box, notice](const QString& text) {
        notice->setVisible(text.size() >= box->maxLength());
    });
}
