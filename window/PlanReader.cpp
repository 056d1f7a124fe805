#include "window/PlanReader.h"

#include "window/Translated.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace {

// The messages are the program's own texts, translated like the window's.
struct PlanReaderText {
    Q_DECLARE_TR_FUNCTIONS(PlanReader)
};

// The file's plan, or why there is none.
std::optional<rp::PlanDocument> readDocument(const QString &path, QString &reason)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        reason = PlanReaderText::tr("there is no such file");
        return std::nullopt;
    }
    if (!info.isFile()) {
        reason = PlanReaderText::tr("it is not a file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    // One byte past the limit is enough for the reader to refuse the file.
    const QByteArray bytes = file.read(qint64(rp::PlanFileMaxBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    rp::PlanReading reading =
        rp::readPlanFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.document)
        reason = Translated::text(reading.error);
    return std::move(reading.document);
}

} // namespace

PlanReader::Reading PlanReader::read(const QString &path)
{
    QString reason;
    std::optional<rp::PlanDocument> document = readDocument(path, reason);
    if (document)
        return {std::move(document), QString()};
    return {
        std::nullopt,
        PlanReaderText::tr("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), reason)};
}
