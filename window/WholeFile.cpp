#include "window/WholeFile.h"

#include <QSaveFile>

namespace {

// The reason, taken before the writing is given up, which sets a reason of its own.
QString givenUp(QSaveFile &file)
{
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
}

} // namespace

QString WholeFile::write(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes beside the target and renames over it. Unbuffered, each
    // write reaches the file at once: Qt 6.4's commit() renames over the target
    // even when the flush it makes of buffered bytes fails (a full disk), which
    // left an empty file in place of the older one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A disk that takes part of a write says so only by the count, without a
    // reason: the rest is written again, and that write fails with the reason.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return givenUp(file);
        done += written;
    }
    if (!file.flush())
        return givenUp(file);
    // Not committed, the temporary file goes when `file` does.
    if (!file.commit())
        return file.errorString();
    return QString();
}
