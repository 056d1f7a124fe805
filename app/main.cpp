#include "window/MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <exception>
#include <memory>

namespace {

int failedToStart(const QString &reason)
{
    QMessageBox::critical(nullptr, QString::fromLatin1(MainWindow::Title), reason);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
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
    return application.exec();
}
