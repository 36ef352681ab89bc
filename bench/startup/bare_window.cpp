// The start-up baseline: a bare Qt Widgets program with one window the size
// of lab5's entry window, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(534, 277);
    window.show();
    return application.exec();
}
