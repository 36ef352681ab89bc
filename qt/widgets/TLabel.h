#pragma once
// A line of text drawn from the control's top-left corner. With AutoSize
// (the default) the control takes the size of its text once the window
// description has been read; a set Color makes it opaque in that colour.
#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QColor Color() const;
    void SetColor(const QColor& colour);
    QColor FontColor() const;
    void SetFontColor(const QColor& colour);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

protected:
    bool event(QEvent* event) override;

private:
    bool autoSize_ = true;
};
