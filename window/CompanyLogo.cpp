#include "window/CompanyLogo.h"

#include "window/UserSettings.h"
#include "window/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QByteArray oldLogo()
{
    return UserSettings().get<QByteArray>(UserSettings::Key::OldCompanyLogo);
}

} // namespace

QString CompanyLogo::path()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("company-logo.png"));
}

QImage CompanyLogo::read()
{
    const QByteArray old = oldLogo();
    if (!old.isEmpty())
        return QImage::fromData(old, "PNG");
    const QString file = path();
    QFile kept(file);
    if (file.isEmpty() || !kept.open(QIODevice::ReadOnly))
        return QImage();
    return QImage::fromData(kept.readAll(), "PNG");
}

QString CompanyLogo::write(const QByteArray &png)
{
    const QString file = path();
    if (file.isEmpty())
        return QCoreApplication::translate("CompanyLogo",
                                           "the system names no folder for the program's data");
    // The folder is made here, the first time a logo is kept; a folder that
    // cannot be made gives the reason when the file is opened in it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString reason = WholeFile::write(file, png);
    if (reason.isEmpty())
        UserSettings().remove(UserSettings::Key::OldCompanyLogo);
    return reason;
}

QString CompanyLogo::remove()
{
    UserSettings().remove(UserSettings::Key::OldCompanyLogo);
    const QString file = path();
    QFile kept(file);
    if (file.isEmpty() || !kept.exists() || kept.remove())
        return QString();
    return kept.errorString();
}

void CompanyLogo::moveFromSettings()
{
    // Left where it is when the file cannot be written; read() then finds it there.
    const QByteArray old = oldLogo();
    if (!old.isEmpty())
        CompanyLogo::write(old);
}
