// First floor of the start-up benchmark: an empty window of the program's size.

#include "StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(rpbench::sizeArg(argc, argv));
    window.show();
    rpbench::QuitWhenExposed quit(window, rpbench::hasArg(argc, argv, "--census"));
    application.exec();
    return 0;
}
