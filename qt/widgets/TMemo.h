#pragma once
// Editable multi-line text, wrapped at the control's width, with a vertical
// scroll bar and the window system's sunken edge. Tab leaves it.
#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)

public:
    explicit TMemo(QWidget* parent = nullptr);

    QColor Color() const;
    void SetColor(const QColor& colour);
};
