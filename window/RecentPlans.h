#pragma once

#include <QStringList>

// The plan files opened or saved last, newest first, kept in the user's
// settings so that every window and every later start offers them.
namespace RecentPlans {

inline constexpr int Count = 8;

QStringList list();
// Puts the file first, once, dropping the oldest beyond Count.
void add(const QString &path);
void remove(const QString &path);

} // namespace RecentPlans
