/*
 * Pulls the file version out of the raw bytes of a Windows version block and trims a version text
 * to what the caption shows. fileVersion checks the buffer size, the block's own lengths, its key
 * and the fixed-info signature before it reads any field. A short or foreign buffer therefore
 * gives an empty text instead of a read past its end.
 */
#include "window/VersionBlock.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>

#include <iterator>

namespace {

// VS_VERSIONINFO: three 16-bit lengths and type, the key "VS_VERSION_INFO" in
// UTF-16 with its terminator, padding to 32 bits, then VS_FIXEDFILEINFO.
constexpr qsizetype KeyOffset = 6;
constexpr char16_t Key[] = u"VS_VERSION_INFO";
// The header takes 6 bytes for its lengths and type, the key takes 32 for its 16 UTF-16 units with
// the terminator, and 2 bytes of padding follow, making 40.
constexpr qsizetype FixedInfoOffset = 40;
constexpr qsizetype FixedInfoSize = 52;
constexpr quint32 FixedInfoSignature = 0xFEEF04BD;

quint16 word(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

quint32 dword(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

bool hasVersionInfoKey(QByteArrayView block)
{
    for (qsizetype i = 0; i < qsizetype(std::size(Key)); ++i) {
        if (word(block, KeyOffset + 2 * i) != Key[i])
            return false;
    }
    return true;
}

} // namespace

QString VersionBlock::fileVersion(QByteArrayView block)
{
    if (block.size() < FixedInfoOffset + FixedInfoSize)
        return {};
    const quint16 length = word(block, 0);
    const quint16 valueLength = word(block, 2);
    if (length > block.size() || length < FixedInfoOffset + FixedInfoSize
        || valueLength < FixedInfoSize || !hasVersionInfoKey(block)
        || dword(block, FixedInfoOffset) != FixedInfoSignature)
        return {};
    // File version: most significant word first; major and minor, then release and build.
    const quint32 high = dword(block, FixedInfoOffset + 8);
    const quint32 low = dword(block, FixedInfoOffset + 12);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(high >> 16)
        .arg(high & 0xFFFF)
        .arg(low >> 16)
        .arg(low & 0xFFFF);
}

QString VersionBlock::shownVersion(const QString &fileVersion)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})(?:\\.(\\d{1,5}))?$"));
    const QRegularExpressionMatch match = pattern.match(fileVersion);
    if (!match.hasMatch())
        return {};
    QStringList parts;
    for (int i = 1; i <= 3; ++i) {
        const uint value = match.captured(i).toUInt();
        if (value > 0xFFFF)
            return {};
        parts << QString::number(value);
    }
    return parts.join(QLatin1Char('.'));
}
