/*
 * Picks the folder a file dialog opens in, falling back step by step until some folder exists.
 */
#include "window/DialogFolder.h"

#include <QDir>
#include <QStandardPaths>

QString DialogFolder::startIn(const QString &folder)
{
    // The given folder is tried first and the documents folder second; the home folder is the
    // answer only when both are empty or absent.
    for (const QString &candidate :
         {folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!candidate.isEmpty() && QDir(candidate).exists())
            return candidate;
    }
    return QDir::homePath();
}
