#include "app/CommandLine.h"
#include "app/Console.h"
#include "window/CompanyLogo.h"
#include "window/MainWindow.h"
#include "window/UserSettings.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

int failedToStart(const QString &reason)
{
    QMessageBox::critical(nullptr, QString::fromLatin1(MainWindow::Title), reason);
    return 1;
}

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Standard error of a run without a window is what scripts read: the
// program's own messages. Qt's warnings about the session it runs in (no
// XDG_RUNTIME_DIR under cron, say) are left out unless its logging rules are
// set; its critical and fatal messages always pass.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// A report, the help or the version: no window, and no display needed. A
// text report needs no GUI at all; a PDF lays out its page with fonts, which
// a platform that needs no display provides, unless the user chose another.
int runWithoutWindow(int argc, char *argv[], bool drawsPages)
{
    Console::attachToParent();
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qInstallMessageHandler(keepQtQuiet);
    std::unique_ptr<QCoreApplication> application;
    if (drawsPages) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && *Console::pagePlatform() != '\0')
            qputenv("QT_QPA_PLATFORM", Console::pagePlatform());
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Read again from the application, which has the arguments in full Unicode
    // on every system.
    return CommandLine::run(
        CommandLine::parse(CommandLine::withoutQtOptions(QCoreApplication::arguments())));
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything reads a setting or the program's data folder.
    UserSettings::nameApplication();
    {
        const CommandLine::Request request =
            CommandLine::parse(CommandLine::withoutQtOptions(argumentList(argc, argv)));
        if (request.action != CommandLine::Request::Action::Window)
            return runWithoutWindow(argc, argv,
                                    request.action == CommandLine::Request::Action::Report
                                        && request.format == QStringLiteral("pdf"));
    }
    QApplication application(argc, argv);
    // What is left once Qt has taken its own options (-platform, -style, ...).
    const CommandLine::Request request =
        CommandLine::parse(CommandLine::withoutQtOptions(QCoreApplication::arguments()));
    if (request.action != CommandLine::Request::Action::Window) {
        Console::attachToParent();
        return CommandLine::run(request);
    }
    // A logo kept by version 1.1.0 goes to its file once the application
    // names the data folder, before the window reads it.
    CompanyLogo::moveFromSettings();
#ifdef Q_OS_WIN
    // Qt's native Windows style draws check-box text in the scheme's light colour on its
    // own white box under a dark scheme; Fusion follows the scheme throughout.
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    // Lets the desktop match the window to its installed entry, icon and AppStream data,
    // which all carry this id (set in app/CMakeLists.txt).
    const QString applicationId = QStringLiteral(RP_APP_ID);
    QGuiApplication::setDesktopFileName(applicationId);
    QGuiApplication::setWindowIcon(QIcon::fromTheme(applicationId));
    // A window that cannot be built leaves nothing to run: say why and stop.
    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>();
        window->show();
    } catch (const std::exception &error) {
        return failedToStart(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return failedToStart(QString());
    }
    // A plan that cannot be read is explained in the window, which stays open.
    if (!request.plan.isEmpty())
        window->openPlan(request.plan);
    return application.exec();
}
