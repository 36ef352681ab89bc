#pragma once
// A one-line edit box holds no line break: a text pasted into it loses the
// characters that lab5::IsLineBreak names, and only those.
#include <QValidator>

class LineBreakRemoval : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Removes the line breaks from the text, moving the cursor back by those
    // before it; every text is then acceptable.
    State validate(QString& text, int& cursor) const override;
};
