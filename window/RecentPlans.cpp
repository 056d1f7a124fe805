/*
 * Keeps the recent-plan list in the user settings. list() reads it, drops empty entries and caps
 * it at Count; add() and remove() rewrite it through store(), each starting from list()'s cleaned
 * copy.
 */
#include "window/RecentPlans.h"

#include "window/UserSettings.h"

#include <QFileInfo>

namespace {

void store(const QStringList &paths)
{
    UserSettings().set(UserSettings::Key::RecentPlans, paths);
}

} // namespace

QStringList RecentPlans::list()
{
    QStringList paths = UserSettings().get<QStringList>(UserSettings::Key::RecentPlans);
    paths.removeAll(QString());
    return paths.mid(0, Count);
}

void RecentPlans::add(const QString &path)
{
    // Stored as an absolute path, so one file reached through two relative paths is listed once.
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
