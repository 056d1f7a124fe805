// Platforms whose executables carry no version block: the build's own version.

#include "rp_version.h"
#include "window/VersionBlock.h"

QByteArray VersionBlock::read(const QString &)
{
    return {};
}

QString VersionBlock::programFileVersion()
{
    return QStringLiteral(RP_FILE_VERSION);
}
