// The start-up's second reference: a bare Qt Widgets program with one empty
// window the size of lab5's entry window. It shows no text, so it never
// loads a font.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(534, 277);
    window.show();
    return application.exec();
}
