#pragma once

// Files as the tests meet them: Qt's own file dialog answered as a user does,
// plan files good and bad, a save that cannot finish, and the logo's file.

#include "estimate/PlanFile.h"
#include "tests/support/ModalSupport.h"

#include <QBuffer>
#include <QColor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

namespace testsupport {

// Where the program keeps the company's logo: company-logo.png in its data
// folder, which is the test's own (RP_TEST_MAIN).
// A PNG of one colour and this size, as a picture a user would choose for a logo.
inline QByteArray pngOf(QColor colour, QSize size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(&buffer, "PNG");
    return png;
}

inline QString logoFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/company-logo.png");
}

// A plan with only the NVR page set: the model, every row at its bitrate.
inline QByteArray nvrPlanFile(const char *model, int rows, const char *bitrate)
{
    rp::PlanDocument document;
    document.plan.nvr.model = model;
    document.plan.nvr.rows.assign(std::size_t(rows), {true, bitrate});
    document.plan.nvr.diskSize = "250GB";
    document.plan.hybrid.diskSize = "250GB";
    document.plan.dvr.diskSize = "250GB";
    return QByteArray::fromStdString(rp::writePlanFile(document, "Recording Planner test"));
}

inline QByteArray replaced(QByteArray bytes, const char *what, const char *with)
{
    const qsizetype at = bytes.indexOf(what);
    if (at < 0)
        qFatal("no %s in the plan", what);
    return bytes.replace(at, qsizetype(qstrlen(what)), with);
}

// A file that is no plan this program can read, and what is wrong with it
// as the message names it.
struct RefusedPlan {
    const char *row;
    QString name;
    QByteArray bytes;
    bool folder; // a folder of that name, not a file
    QString reason;
};

// The files every door that opens a plan refuses alike: Open..., Open
// Recent, a dropped file, the program's argument and --report.
inline std::vector<RefusedPlan> refusedPlans()
{
    const QByteArray good = nvrPlanFile("MT-104", 4, "2.0Mbps");
    return {
        {"not JSON", "notes.rplan", "Dear customer,", false,
         "it is not a Recording Planner plan (not JSON at byte 1)"},
        {"empty", "empty.rplan", QByteArray(), false, "it is empty"},
        {"cut off", "cut.rplan", good.left(good.size() / 2), false, "it is cut off"},
        {"too large", "large.rplan", good + QByteArray(qsizetype(rp::PlanFileMaxBytes), ' '), false,
         "it is larger than 1 MiB"},
        {"newer format", "newer.rplan",
         replaced(good, "\"formatVersion\": 1", "\"formatVersion\": 3"), false,
         "it was made by a newer Recording Planner (format 3); this one reads format 1"},
        {"wrong type", "type.rplan", replaced(good, "\"ticked\": true", "\"ticked\": \"yes\""),
         false, "\"pages.nvr.rows[0].ticked\" should be true or false"},
        {"unknown page", "page.rplan",
         replaced(good, "\"pages\": {", "\"pages\": { \"analog\": {},"), false,
         "\"pages\" names an unknown page: \"analog\""},
        {"a folder", "folder.rplan", QByteArray(), true, "it is not a file"},
    };
}

// Puts the refused plan at the path, in place of what is there; whether it could.
inline bool placeRefusedPlan(const RefusedPlan &plan, const QString &path)
{
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    if (plan.folder)
        return QDir().mkpath(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(plan.bytes) == plan.bytes.size();
}

// What the file dialog offered.
struct FileDialogSeen {
    QString title;
    QString folder;
    QString name;
    bool closed = false;
};

// Clicks "Save" in the open file dialog, keeping the name it offers unless
// `typed` replaces it, and confirms the replacement of an existing file when
// asked. The dialog enables "Save" from the name it holds; one click on it,
// once enabled, accepts the dialog, and the caller checks that it closed.
inline void answerFileDialog(FileDialogSeen &seen, const QString &typed = {})
{
    whenModalOpens<QFileDialog>([&seen, typed](QFileDialog *dialog) {
        seen.title = dialog->windowTitle();
        seen.folder = dialog->directory().path();
        QLineEdit *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (!name)
            qFatal("the file dialog has no name field");
        seen.name = name->text();
        if (!typed.isEmpty()) {
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Delete);
            QTest::keyClicks(name, typed);
        }
        const bool saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        if (saving && QFileInfo::exists(dialog->selectedFiles().value(0)))
            whenModalOpens<QMessageBox>(
                [](QMessageBox *ask) {
                    QTest::mouseClick(ask->button(QMessageBox::Yes), Qt::LeftButton);
                },
                dialog);
        QAbstractButton *save = dialog->findChild<QDialogButtonBox *>()->button(
            saving ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        if (!QTest::qWaitFor([save] { return save->isEnabled(); }, 2000))
            qFatal("%s stayed disabled for %s", saving ? "Save" : "Open", qPrintable(name->text()));
        QTest::mouseClick(save, Qt::LeftButton);
        seen.closed = !dialog->isVisible();
        // Left open, it would hold the test forever.
        if (dialog->isVisible())
            dialog->reject();
    });
}

#ifdef Q_OS_WIN
// While it lives, the file is held open with no sharing, as a PDF viewer
// holds the report it shows: nothing may replace it.
class SaveBlocker
{
public:
    explicit SaveBlocker(const QString &path, long long = 0)
        : m_handle(CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ, 0,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    { }
    ~SaveBlocker()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    SaveBlocker(const SaveBlocker &) = delete;
    SaveBlocker &operator=(const SaveBlocker &) = delete;
    bool holds() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};
#else
// While it lives, a write past `allowed` bytes fails as on a full disk. A
// limit on file size stops root as it stops anyone, where a read-only folder
// would not.
class SaveBlocker
{
public:
    explicit SaveBlocker(const QString &, long long allowed = 4096)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(allowed);
        m_holds = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~SaveBlocker()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    SaveBlocker(const SaveBlocker &) = delete;
    SaveBlocker &operator=(const SaveBlocker &) = delete;
    bool holds() const { return m_holds; }

private:
    bool m_holds = false;
    rlimit m_old{};
    void (*m_oldSignal)(int) = SIG_DFL;
};

// While it lives, the folder takes no new file while its files stay
// writable, as a shared folder may. Root is refused too: it gives up its
// rights on files for the time, and the folders above are opened to all.
class NewFilesRefused
{
public:
    NewFilesRefused(const QString &folder, const QStringList &above)
        : m_folder(folder),
          m_above(above)
    {
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        for (const QString &path : m_above)
            QFile::setPermissions(path, open);
        QFile::setPermissions(folder, open & ~QFile::WriteOwner);
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
            QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ReadOther | QFile::WriteOther);
        if (geteuid() == 0)
            setfsuid(65534);
        QFile probe(QDir(folder).filePath("probe"));
        m_holds = !probe.open(QIODevice::WriteOnly);
    }
    ~NewFilesRefused()
    {
        if (geteuid() == 0)
            setfsuid(0);
        const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(m_folder, owner);
        for (const QString &path : m_above)
            QFile::setPermissions(path, owner);
    }
    NewFilesRefused(const NewFilesRefused &) = delete;
    NewFilesRefused &operator=(const NewFilesRefused &) = delete;
    bool holds() const { return m_holds; }

private:
    QString m_folder;
    QStringList m_above;
    bool m_holds = false;
};
#endif

// The faults every save is tried against: the rows of a table whose column
// "fault" names one.
inline const QString FullFileSystem = QStringLiteral("full file system");
inline const QString WriteFault = QStringLiteral("write fault");

inline void addWriteFaults()
{
    QTest::addColumn<QString>("fault");
    for (const QString &fault : {FullFileSystem, WriteFault})
        QTest::newRow(qPrintable(fault)) << fault;
}

// Whether the message that names a failed save is `start`, the reason and
// `end`; an empty reason, where none is known, is not checked.
inline bool saysWhy(const QString &message, const QString &start, const QString &reason,
                    const QString &end)
{
    if (!reason.isEmpty())
        return message == start + reason + end;
    return message.startsWith(start) && message.endsWith(end)
           && message.size() > start.size() + end.size();
}

// A folder where a save meets a fault, holding an older file of the name it
// saves to; what the save left there is compared with what was there before.
//
// The full file system is a small tmpfs mounted on the folder and filled to
// its last block: that needs the right to mount, which root has (the tests
// run as root in CI). Where mounting is refused, and on Windows, the write
// fault stands in for it, and the test says so. The write fault: on Linux a
// limit on the size of every file that the test and the programs it starts
// write, past which each write fails as the system fails it ("File too
// large"); Windows has no such limit, and there the older file is held open
// without sharing, so that the temporary file is written but cannot replace it.
class FaultyFolder
{
public:
    FaultyFolder(const QString &fault, const QString &folder, const QString &name,
                 const QByteArray &older = "older file")
        : m_folder(folder),
          m_file(QDir(folder).filePath(name)),
          m_older(older)
    {
        if (!QDir().mkpath(folder)) {
            m_problem = "cannot make the folder " + folder;
            return;
        }
        m_full = fault == FullFileSystem && mount();
        QFile file(m_file);
        if (!file.open(QIODevice::WriteOnly) || file.write(older) != older.size()) {
            m_problem = "cannot write the older file: " + file.errorString();
            return;
        }
        file.close();
        if (m_full && !fill())
            return;
        m_before = entries();
    }

    ~FaultyFolder()
    {
#ifndef Q_OS_WIN
        if (m_full)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
        QDir(m_folder).removeRecursively();
    }

    FaultyFolder(const FaultyFolder &) = delete;
    FaultyFolder &operator=(const FaultyFolder &) = delete;

    // Why the folder could not be made ready; empty when it is.
    QString problem() const
    {
        return m_problem;
    }
    // The older file, which the save is to replace.
    QString file() const
    {
        return m_file;
    }

    // The system's reason for the failed write, as Linux words it; empty on
    // Windows, whose words differ from one version to another.
    QString reason() const
    {
#ifdef Q_OS_WIN
        return QString();
#else
        return m_full ? QStringLiteral("No space left on device")
                      : QStringLiteral("File too large");
#endif
    }

    // Whether the fault stops every file written, not only those in the
    // folder: then a save that writes elsewhere first may fail there first.
    bool everyFile() const
    {
#ifdef Q_OS_WIN
        return false;
#else
        return !m_full;
#endif
    }

    // Runs the save while the fault stands; whether it stood.
    [[nodiscard]] bool during(const std::function<void()> &save)
    {
        if (m_full) {
            save();
            return true;
        }
        // Past 100 bytes: no file the program saves is as short.
        const SaveBlocker blocker(m_file, 100);
        if (!blocker.holds())
            return false;
        save();
        return true;
    }

    // What the save changed in the folder: each entry added or gone (hidden
    // ones too, as a temporary file may be), and the older file's bytes if
    // they differ; empty when nothing changed.
    QString changes() const
    {
        QStringList said;
        const QStringList now = entries();
        for (const QString &entry : now)
            if (!m_before.contains(entry))
                said << "left: " + entry;
        for (const QString &entry : m_before)
            if (!now.contains(entry))
                said << "gone: " + entry;
        QFile file(m_file);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes != m_older)
            said << QString("the older file holds %1 bytes: %2")
                        .arg(bytes.size())
                        .arg(QString::fromLatin1(bytes.left(40).toPercentEncoding()));
        return said.join("; ");
    }

private:
    QStringList entries() const
    {
        return QDir(m_folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    bool mount()
    {
#ifdef Q_OS_WIN
        qInfo("A test on Windows mounts no file system: the write fault stands in for the full "
              "file system.");
        return false;
#else
        if (::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k")
            != 0) {
            qInfo("No tmpfs can be mounted here (%s): the write fault stands in for the full file "
                  "system.",
                  std::strerror(errno));
            return false;
        }
        return true;
#endif
    }

    // Writes a file of blocks until the file system takes no more.
    bool fill()
    {
        QFile filler(QDir(m_folder).filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            m_problem = "cannot start filling the file system: " + filler.errorString();
            return false;
        }
        const QByteArray block(4096, '\0');
        for (int i = 0; i < 1000 && filler.write(block) > 0; ++i) { }
        if (filler.error() != QFileDevice::ResourceError) {
            m_problem = "the file system did not fill up: " + filler.errorString();
            return false;
        }
        return true;
    }

    QString m_folder;
    QString m_file;
    QByteArray m_older;
    bool m_full = false; // on a tmpfs mounted for it
    QString m_problem;
    QStringList m_before;
};

} // namespace testsupport
