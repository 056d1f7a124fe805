// "Save Report as PDF..." as a user reaches it: the Report menu opened with a
// right click or the Menu key, the entry clicked, a file name typed into the
// file dialog. The saved text, read back with pdftotext, must show the
// window's own figures; a save that fails must say so and leave an older
// file as it was.

#include "tests/support/ModalSupport.h"
#include "tests/window/WindowFixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

using namespace testsupport;

namespace {

// What the file dialog offered.
struct FileDialogSeen {
    QString title;
    QString folder;
    QString name;
    bool closed = false;
};

// Clicks "Save" in the open file dialog, keeping the name it offers, and
// confirms the replacement of an existing file when asked.
void answerFileDialog(FileDialogSeen &seen)
{
    whenModalOpens<QFileDialog>([&seen](QFileDialog *dialog) {
        seen.title = dialog->windowTitle();
        seen.folder = dialog->directory().path();
        QLineEdit *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (!name)
            qFatal("the file dialog has no name field");
        seen.name = name->text();
        if (QFileInfo::exists(dialog->selectedFiles().value(0)))
            whenModalOpens<QMessageBox>(
                [](QMessageBox *ask) {
                    QTest::mouseClick(ask->button(QMessageBox::Yes), Qt::LeftButton);
                },
                dialog);
        // The dialog drops the odd first click just after it opens, as a list
        // does; a user clicks again.
        QAbstractButton *save =
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
        for (int clicks = 0; clicks < 3 && dialog->isVisible(); ++clicks)
            QTest::mouseClick(save, Qt::LeftButton);
        seen.closed = !dialog->isVisible();
        // Left open, it would hold the test forever.
        if (dialog->isVisible())
            dialog->reject();
    });
}

QString pdfText(const QString &path, const QStringList &options = {"-layout"})
{
    QProcess process;
    process.start("pdftotext", options + QStringList{path, "-"});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return "pdftotext failed: " + process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString &path)
{
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The line of the text that starts with the caption, blanks collapsed.
QString lineOf(const QString &text, const QString &caption)
{
    for (const QString &line : text.split('\n')) {
        const QString simple = line.simplified();
        if (simple.startsWith(caption))
            return simple;
    }
    return QString();
}

// While it lives, a write past the given size fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = SIG_DFL;
};

} // namespace

class ReportPdfTest : public WindowTest
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    QGroupBox *report(const QString &page)
    {
        return find<QGroupBox>(*form, pagePrefix(page) + "ReportGroupBox");
    }

    QString figure(const QString &page, const QString &name)
    {
        return find<QLabel>(*form, pagePrefix(page) + name)->text();
    }

    // One estimate per page, entered as a user would; the Hybrid one is over
    // its model's maximum.
    void estimate(const QString &page)
    {
        showPage(*form, page);
        if (page == "NVR_Page") {
            pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-104");
            pick(find<EditComboBox>(*form, "NVRComboBox" + two(3)), "4.0Mbps");
            click(find<QCheckBox>(*form, "NVRCheckBox" + two(2)));
            pick(find<EditComboBox>(*form, "DiskSizeComboBox"), "1.0TB");
            click(find<QPushButton>(*form, "NVRCalculateBtn"));
        } else if (page == "Hybrid_Page") {
            pick(find<EditComboBox>(*form, "HYBRIDMachineComboBox"), "MT-301");
            pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(1)), "IP-Camera");
            pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(1)), "8.0MKbps");
            pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(2)), "IP-Camera");
            pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(2)), "8.0MKbps");
            pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(4)), "512Kbps(Medium)");
            click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));
        } else {
            pick(find<EditComboBox>(*form, "DVRMachineComboBox"), "MT-501");
            pick(find<EditComboBox>(*form, "DVRResolutionComboBox" + two(2)), "Half-D1");
            click(find<QCheckBox>(*form, "DVRCheckBox" + two(4)));
            click(find<QRadioButton>(*form, "DVRPALRB"));
            click(find<QPushButton>(*form, "DVRCalculateBtn"));
        }
    }

    // Opens the page's Report menu (a right click on the report, or the Menu
    // key in the model field) and clicks "Save Report as PDF...".
    void saveAs(const QString &page, bool byKey, FileDialogSeen &seen)
    {
        QMenu *menu = nullptr;
        regainActivation(form.get());
        if (byKey) {
            QTest::mouseClick(
                find<EditComboBox>(*form, pagePrefix(page) + "MachineComboBox")->lineEdit(),
                Qt::LeftButton);
            menu = keyMenu();
        } else {
            QGroupBox *group = report(page);
            menu = rightClickMenu(group, QPoint(group->width() - 4, group->height() - 4));
        }
        QVERIFY(menu);
        QAction *save = menuEntry(menu, "Save Report as PDF...");
        QVERIFY(save);
        QVERIFY(save->isEnabled());
        answerFileDialog(seen);
        clickEntry(menu, save);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
    }

private slots:
    QString documents() const { return folder.filePath("Documents"); }

    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // A home of its own, whose documents folder the file dialog opens in.
        qputenv("HOME", QFile::encodeName(folder.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(folder.path()).mkpath("Documents"));
        // RP_KEEP_PDF=1 keeps the PDFs to look at them.
        if (qEnvironmentVariableIsSet("RP_KEEP_PDF")) {
            folder.setAutoRemove(false);
            qInfo("PDFs kept in %s", qPrintable(documents()));
        }
    }

    void savedTextShowsTheWindowsFigures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("NVR, right click")
            << "NVR_Page" << false << "NVR MT-104.pdf"
            << QStringList{"Record SubStream Yes", "Record MobileStream Yes"};
        QTest::newRow("Hybrid, Menu key")
            << "Hybrid_Page" << true << "Hybrid MT-301.pdf"
            << QStringList{"Record SubStream Yes", "Record MobileStream Yes"};
        QTest::newRow("DVR, right click")
            << "DVR_Page" << false << "DVR MT-501.pdf"
            << QStringList{"Record MobileStream Yes", "Video System PAL"};
    }

    void savedTextShowsTheWindowsFigures()
    {
        QFETCH(QString, page);
        QFETCH(bool, byKey);
        QFETCH(QString, offered);
        QFETCH(QStringList, settings);
        WarningRecorder warnings;
        estimate(page);
        FileDialogSeen seen;
        saveAs(page, byKey, seen);
        QCOMPARE(seen.title, "Save Report as PDF");
        QCOMPARE(seen.folder, documents());
        QCOMPARE(seen.name, offered);
        QVERIFY(seen.closed);
        QVERIFY(warnings.seen().size() == (page == "Hybrid_Page" ? 1u : 0u));
        const QString path = QDir(documents()).filePath(offered);

        const QString info = pdfInfo(path);
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        // The C locale's paper.
        QVERIFY2(info.contains("(A4)"), qPrintable(info));

        const QString text = pdfText(path);
        const QString model =
            find<EditComboBox>(*form, pagePrefix(page) + "MachineComboBox")->text();
        QVERIFY2(text.contains("Recording Planner 1.0.2"), qPrintable(text));
        QCOMPARE(lineOf(text, "Model"), "Model " + model);
        for (const QString &setting : settings)
            QCOMPARE(lineOf(text, setting.section(' ', 0, -2)), setting);
        for (int ch = 1; ch <= 4; ++ch) {
            const QString row = lineOf(text, "CH" + two(ch));
            if (find<QCheckBox>(*form, pagePrefix(page) + "CheckBox" + two(ch))->isChecked())
                QVERIFY2(row.endsWith(' ' + figure(page, "HourDataLabel" + two(ch))),
                         qPrintable(row));
            else
                QVERIFY2(row.isEmpty(), qPrintable(row));
        }
        const QStringList pairs = {
            "Total Data/Hour (GB)",   "HourTotalDataValueLabel", "Total Data/Day (GB)",
            "DayTotalDataValueLabel", "Full Record Time (Hour)", "FullRecordTimeValueLabel",
            "Full Record Time (Day)", "FullRecordDayValueLabel",
        };
        for (int i = 0; i < pairs.size(); i += 2)
            QCOMPARE(lineOf(text, pairs[i]), pairs[i] + ' ' + figure(page, pairs[i + 1]));
        // The limit line: the window shows "sum / maximum".
        const QString limit =
            figure(page, page == "DVR_Page" ? "TotalCIFValueLabel" : "TotalBitRateValueLabel");
        const QString sum = limit.section(' ', 0, 0).remove(QRegularExpression("[A-Za-z]+$"));
        const QString max = limit.section(' ', 2, 2).remove(QRegularExpression("[A-Za-z]+$"));
        const QString unit = page == "DVR_Page" ? "CIF" : "BitRate (Mbps)";
        QCOMPARE(lineOf(text, "Total " + unit), "Total " + unit + ' ' + sum);
        QCOMPARE(lineOf(text, "Max " + unit), "Max " + unit + ' ' + max);
        // The Hybrid estimate is over its maximum: the page says so in words.
        QCOMPARE(text.contains("Warning: Total BitRate is above the model's maximum."),
                 page == "Hybrid_Page");
        // Its text is text: found by a plain search without layout too.
        QVERIFY(pdfText(path, {}).contains(figure(page, "HourTotalDataValueLabel")));
    }

    // The longest report, 25 channels, still fits one page.
    void twentyFiveChannelsOnOnePage()
    {
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-109");
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
        FileDialogSeen seen;
        saveAs("NVR_Page", false, seen);
        const QString path = QDir(documents()).filePath("NVR MT-109.pdf");
        QVERIFY2(pdfInfo(path).contains(QRegularExpression("Pages:\\s+1\\n")),
                 qPrintable(pdfInfo(path)));
        const QString text = pdfText(path);
        for (int ch = 1; ch <= 25; ++ch)
            QCOMPARE(lineOf(text, "CH" + two(ch)),
                     "CH" + two(ch) + " 1.0Mbps " + figure("NVR_Page", "HourDataLabel" + two(ch)));
        QCOMPARE(lineOf(text, "Full Record Time (Day)"),
                 "Full Record Time (Day) " + figure("NVR_Page", "FullRecordDayValueLabel"));
    }

    // The new entries are enabled exactly when "Copy Report" is: not before a
    // "Calculate", and no longer once the model changes.
    void entriesFollowCopyReport_data()
    {
        addPagesWithAnotherModel();
    }

    void entriesFollowCopyReport()
    {
        QFETCH(QString, page);
        QFETCH(QString, otherModel);
        WarningRecorder warnings;
        EditComboBox *model = find<EditComboBox>(*form, pagePrefix(page) + "MachineComboBox");
        const auto enabledEntries = [this, model]() {
            regainActivation(form.get());
            QTest::mouseClick(model->lineEdit(), Qt::LeftButton);
            QMenu *menu = keyMenu(Qt::Key_F10, Qt::ShiftModifier);
            QStringList enabled;
            if (!menu)
                return QStringList{"no menu"};
            for (QAction *action : menu->actions()) {
                if (action->isEnabled() && !action->isSeparator())
                    enabled << entryName(action);
            }
            closeMenu(menu);
            return enabled;
        };
        const QStringList all = {"Copy Report", "Print Report...", "Save Report as PDF...",
                                 "Disk for a Retention Period..."};
        showPage(*form, page);
        QCOMPARE(enabledEntries(), QStringList());
        // Ctrl+P does nothing while there is nothing to print.
        QTest::keyClick(model->lineEdit(), Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(200);
        QVERIFY(!QApplication::activeModalWidget());
        estimate(page);
        QCOMPARE(enabledEntries(), all);
        pick(model, otherModel);
        QCOMPARE(enabledEntries(), QStringList());
    }

    // Ctrl+P on the page opens the system's print dialog; printed to a file
    // from there, the report is the same page.
    void printsThroughThePrintDialog()
    {
        WarningRecorder warnings;
        estimate("NVR_Page");
        regainActivation(form.get());
        QTest::mouseClick(find<EditComboBox>(*form, "NVRMachineComboBox")->lineEdit(),
                          Qt::LeftButton);
        const QString path = folder.filePath("printed.pdf");
        QString title;
        QString printer;
        whenModalOpens<QDialog>([&](QDialog *dialog) {
            title = dialog->windowTitle();
            // Without a print server the dialog offers only printing to a file.
            printer = dialog->findChild<QComboBox *>("printers")->currentText();
            QLineEdit *file = dialog->findChild<QLineEdit *>("filename");
            file->selectAll();
            QTest::keyClick(file, Qt::Key_Delete);
            QTest::keyClicks(file, path);
            QAbstractButton *print =
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            for (int clicks = 0; clicks < 3 && dialog->isVisible(); ++clicks)
                QTest::mouseClick(print, Qt::LeftButton);
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(title, "Print Report");
        QCOMPARE(printer, "Print to File (PDF)");
        QVERIFY2(pdfInfo(path).contains(QRegularExpression("Pages:\\s+1\\n")),
                 qPrintable(pdfInfo(path)));
        const QString text = pdfText(path);
        QCOMPARE(lineOf(text, "Total Data/Hour (GB)"),
                 "Total Data/Hour (GB) " + figure("NVR_Page", "HourTotalDataValueLabel"));
        QCOMPARE(lineOf(text, "Full Record Time (Day)"),
                 "Full Record Time (Day) " + figure("NVR_Page", "FullRecordDayValueLabel"));
    }

    // A disk that fills up while the PDF is written, as a limit on the size
    // of the files the test may write: it stops root as it stops anyone.
    void failedSaveKeepsTheOlderFile()
    {
        WarningRecorder warnings;
        estimate("NVR_Page");
        const QString path = QDir(documents()).filePath("NVR MT-104.pdf");
        {
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
            older.write("older report");
        }
        const QStringList before = QDir(documents()).entryList(QDir::Files);
        FileDialogSeen seen;
        {
            const FileSizeLimit full(4096);
            saveAs("NVR_Page", false, seen);
        }
        QVERIFY(seen.closed);

        QCOMPARE(warnings.seen().size(), std::size_t(1));
        const QString message = warnings.seen().front().text;
        QVERIFY2(message.startsWith("The report could not be saved as " + path + " ("),
                 qPrintable(message));
        QVERIFY2(message.endsWith("). Nothing was written: an older file of that name is "
                                  "unchanged."),
                 qPrintable(message));
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older report"));
        QCOMPARE(QDir(documents()).entryList(QDir::Files), before);
    }
};

QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
