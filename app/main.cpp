#include "app/TForm1.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <exception>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its installed entry, icon and AppStream data,
    // which all carry this id.
    const QString applicationId = QStringLiteral("invalid.recording_planner.RecordingPlanner");
    QGuiApplication::setDesktopFileName(applicationId);
    QGuiApplication::setWindowIcon(QIcon::fromTheme(applicationId));
    try {
        TForm1 form;
        form.show();
        application.exec();
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QString::fromLatin1(TForm1::Title),
                              QString::fromLocal8Bit(error.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QString::fromLatin1(TForm1::Title), QString());
    }
    return 0;
}
