#pragma once
// A one-line edit box holds no line break. A text pasted into it, such as a
// spreadsheet's cell with the line break that ends it, loses its line feeds
// and carriage returns, as a browser's one-line box takes a paste; nothing
// else is filtered, so every other character stays the user's.
#include <QValidator>

class LineBreakRemoval : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Removes the line breaks from the text, moving the cursor back by those
    // before it; every text is then acceptable.
    State validate(QString& text, int& cursor) const override;
};
