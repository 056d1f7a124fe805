// The real window, built as the program builds it, shown and closed at its
// first frame. The program itself has no such switch; this executable is the
// start-up benchmark's stand-in for it.

#include "StartupProbe.h"

#include "window/MainWindow.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    try {
        MainWindow form;
        form.show();
        rpbench::QuitWhenExposed quit(form, rpbench::hasArg(argc, argv, "--census"));
        application.exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
