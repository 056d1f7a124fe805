// The real window, built as the program builds it, shown and closed at its
// first frame. The program itself has no such switch; this executable is the
// start-up benchmark's stand-in for it. With "--open PLAN" the window opens
// the plan as the program does for a plan on its command line, so the first
// frame shows the plan's figures.

#include "StartupProbe.h"

#include "window/CompanyLogo.h"
#include "window/MainWindow.h"
#include "window/UserSettings.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char *argv[])
{
    UserSettings::nameApplication();
    QApplication application(argc, argv);
    CompanyLogo::moveFromSettings();
    try {
        MainWindow form;
        form.show();
        for (int i = 1; i + 1 < argc; ++i)
            if (std::strcmp(argv[i], "--open") == 0 && !form.openPlan(QString::fromLocal8Bit(argv[i + 1])))
                return 1;
        rpbench::QuitWhenExposed quit(form, rpbench::hasArg(argc, argv, "--census"));
        application.exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
