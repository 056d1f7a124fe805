#include "window/RecentPlans.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("recentPlans");

// The program sets no organisation: the settings are named here, the same in every build.
// In the default format, as UserSettings, so that a test can keep them in a folder of its own.
QSettings settings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope,
                     QStringLiteral("recording-planner"), QStringLiteral("recording-planner"));
}

void store(const QStringList &paths)
{
    QSettings s = settings();
    s.setValue(Key, paths);
}

} // namespace

QStringList RecentPlans::list()
{
    QStringList paths = settings().value(Key).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, Count);
}

void RecentPlans::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = list();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    store(paths.mid(0, Count));
}

void RecentPlans::remove(const QString &path)
{
    QStringList paths = list();
    paths.removeAll(path);
    store(paths);
}
