#pragma once

// The main of every Qt test: RP_TEST_MAIN(Class) in place of QTEST_MAIN.
// Before the application or any settings object is made, the program's
// settings and its data folder are sent to a folder of the test's own,
// removed at its end (on Windows, the data folder to one apart from the
// user's), so that no test reads the user's company, logo, report folder or
// recent plans, nor changes them: a test that hangs or fails half-way loses
// nothing.

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

class PrivateSettings
{
public:
    PrivateSettings()
    {
        if (!m_folder.isValid())
            qFatal("no folder for the test's settings: %s", qPrintable(m_folder.errorString()));
        // The program opens its settings in the default format. Where that is
        // the registry (Windows) or the system's preferences (macOS), which
        // stay where they are, it is told to use a file; elsewhere it is a
        // file already, the one a program the test starts reads too.
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, m_folder.filePath("user"));
            QSettings::setPath(format, QSettings::SystemScope, m_folder.filePath("system"));
        }
        // The data folder (the company's logo): on Linux through XDG_DATA_HOME,
        // which a program the test starts inherits. Windows takes it from the
        // system, where Qt's test mode gives it a folder apart from the user's
        // (the Wine session empties it before each test).
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        QStandardPaths::setTestModeEnabled(true);
#else
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath("data")));
#endif
    }

private:
    QTemporaryDir m_folder;
};

} // namespace testsupport

#define RP_TEST_MAIN(TestObject)                                                                   \
    QTEST_MAIN_WRAPPER(TestObject, const testsupport::PrivateSettings rpPrivateSettings;           \
                       QTEST_MAIN_SETUP())
