// Windows: the version block of an executable, through the system's version API.

#include "window/VersionBlock.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

QByteArray VersionBlock::read(const QString &path)
{
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    // Zero means the file has no version block or could not be read; otherwise the size sizes the
    // buffer that the next call fills.
    if (size == 0)
        return {};
    QByteArray block(qsizetype(size), '\0');
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data()))
        return {};
    return block;
}

QString VersionBlock::programFileVersion()
{
    // An empty block fails fileVersion's size check, so the version comes back empty.
    return fileVersion(read(QCoreApplication::applicationFilePath()));
}
