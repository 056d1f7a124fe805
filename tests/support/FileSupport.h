#pragma once

// Files as the tests meet them: Qt's own file dialog answered as a user does,
// and a save that cannot finish.

#include "tests/support/ModalSupport.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

namespace testsupport {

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

} // namespace testsupport
