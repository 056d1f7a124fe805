#pragma once

// The program's file version, which the caption shows. Windows executables
// carry it in their version block; elsewhere it is the version the build was
// made with.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace VersionBlock {

// "major.minor.release.build" from the fixed part of a version block's bytes
// (VS_VERSIONINFO with its VS_FIXEDFILEINFO), empty when the bytes are not one.
QString fileVersion(QByteArrayView block);

// The version block of the file at path; empty when the file has none, it
// cannot be read, or the platform's executables carry none.
QByteArray read(const QString &path);

// The running program's file version, empty when it cannot be read.
QString programFileVersion();

// The version as the caption and the reports show it: major, minor and
// release of a file version ("1.1.0" for "1.1.0.0"), each a 16-bit number
// without leading zeros; empty when the version is missing or malformed.
QString shownVersion(const QString &fileVersion);

} // namespace VersionBlock
