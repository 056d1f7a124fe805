// Second floor of the start-up benchmark: the plainest window of the program's
// kind, three tab pages and one text field, at the program's size. Start-up
// memory is judged against it: what the program adds beyond it is its own.

#include "StartupProbe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(rpbench::sizeArg(argc, argv));
    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, window.width(), window.height());
    auto *first = new QWidget;
    new QLineEdit(first);
    tabs->addTab(first, QStringLiteral("NVR"));
    tabs->addTab(new QWidget, QStringLiteral("Hybrid"));
    tabs->addTab(new QWidget, QStringLiteral("DVR"));
    window.show();
    rpbench::QuitWhenExposed quit(window, rpbench::hasArg(argc, argv, "--census"));
    application.exec();
    return 0;
}
