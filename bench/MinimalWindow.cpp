// The yardstick for the program's start-up: the least a Qt Widgets program
// does to put a window of the start page's size (661 x 508, frameless) on
// the screen, filled with the page's green.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(661, 508);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return application.exec();
}
