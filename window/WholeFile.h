#pragma once

#include <QByteArray>
#include <QString>

// The one way the program writes a file: the plan, the PDF, the spreadsheet
// and the command line's --output all go through here.
//
// The bytes go to a temporary file in the target's folder; every write and
// the flush are checked, and only then is the temporary file renamed over the
// target (on Windows too, where the rename replaces an existing file). On any
// failure the temporary file is removed and an older file of that name keeps
// every byte. A folder that takes no new file is a failure too: the older
// file is never written over in place.
namespace WholeFile {

// Why the file could not be written, in the system's words ("No space left
// on device"); an empty text once it is in place.
QString write(const QString &path, const QByteArray &bytes);

} // namespace WholeFile
