#pragma once

#include <QString>

// Where a file dialog opens: the folder it is given while that folder is
// there, else the user's documents folder, else the home folder.
namespace DialogFolder {

QString startIn(const QString &folder);

} // namespace DialogFolder
