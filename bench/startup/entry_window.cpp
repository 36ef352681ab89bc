// The start-up baseline: lab5's entry window written directly in Qt Widgets,
// without the program's class library or a window description to load. The
// same controls at the same places, with the same texts, fonts and colours,
// so that lab5 is measured against what showing that window costs anyway.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QWidget>

namespace {

QFont Font(const char* family, int pixelSize)
{
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// A label that sizes itself to its text, as lab5's do.
QLabel* Label(QWidget* window, const QString& text, const QPoint& place)
{
    auto* label = new QLabel(text, window);
    label->move(place);
    label->setFont(Font("Arial Black", 16));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral(u"Лабораторная работа № 5. Ввод номера"));
    window.resize(534, 277);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(166, 202, 240));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    Label(&window, QStringLiteral(u"ВВЕДИТЕ ДВЕ ПОСЛЕДНИЕ ЦИФРЫ  НОМЕРА ВАШЕЙ"), QPoint(16, 32));
    Label(&window, QStringLiteral(u"ЗАЧЕТНОЙ КНИЖКИ"), QPoint(162, 58));

    auto* edit = new QLineEdit(QStringLiteral("1"), &window);
    edit->setGeometry(208, 104, 105, 47);
    edit->setFont(Font("Arial", 35));
    QPalette editPalette = edit->palette();
    editPalette.setColor(QPalette::Base, QColor(255, 255, 128));
    edit->setPalette(editPalette);
    edit->setAccessibleName(QStringLiteral(u"Две последние цифры номера зачетной книжки"));

    auto* button = new QPushButton(QStringLiteral(u"ВВОД"), &window);
    button->setGeometry(208, 168, 105, 33);
    button->setFont(Font("MS Sans Serif", 11));
    button->setAutoDefault(true);
    button->setAccessibleName(QStringLiteral(u"ВВОД"));
    button->setAccessibleDescription(
        QStringLiteral(u"Открывает окно лабораторной работы с таблицей измерений для введенного номера"));
    QWidget::setTabOrder(button, edit);
    button->setFocus();

    window.show();
    return application.exec();
}
