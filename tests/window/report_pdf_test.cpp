// "Save Report as PDF..." as a user reaches it: the Report menu opened with a
// right click or the Menu key, the entry clicked, a file name typed into the
// file dialog. The saved text, read back with pdftotext, must show the
// window's own figures; a save that fails must say so and leave an older
// file as it was.

#include "tests/support/FileSupport.h"
#include "tests/support/ModalSupport.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include "window/ReportPrinter.h"
#include "window/UserSettings.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

#ifdef Q_OS_WIN
// Poppler's pdfinfo and pdftotext, which read the PDFs back, are Linux
// programs; under Wine the test checks that a PDF was written and stops there.
constexpr const char *ReadBackOnLinux =
    "the PDF is written; reading its text back needs poppler's pdftotext, a Linux program "
    "that a Windows test cannot start: the same figures are checked in the Linux run";
#endif

// The file is a whole PDF: its header, and the end-of-file mark a writer
// leaves last.
bool isWholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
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

// How a text stands on the printed page, as pdftohtml reads it: its colour,
// and " bold" when it is; empty when the page does not hold the text alone.
QString printedStyle(const QString &path, const QString &text)
{
    QProcess process;
    process.start("pdftohtml", {"-xml", "-i", "-stdout", path});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return "pdftohtml failed: " + process.readAllStandardError();
    const QString xml = QString::fromUtf8(process.readAllStandardOutput());
    QMap<QString, QString> colours;
    static const QRegularExpression font(
        "<fontspec id=\"(\\d+)\"[^>]*color=\"(#[0-9a-f]{6})\"");
    for (const QRegularExpressionMatch &m : font.globalMatch(xml))
        colours[m.captured(1)] = m.captured(2);
    const QRegularExpression placed("font=\"(\\d+)\">(<b>)?"
                                    + QRegularExpression::escape(text.toHtmlEscaped())
                                    + "(</b>)?</text>");
    const QRegularExpressionMatch m = placed.match(xml);
    if (!m.hasMatch())
        return QString();
    return colours.value(m.captured(1)) + (m.captured(2).isEmpty() ? "" : " bold");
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

// The text with every run of blanks and line breaks as one blank, so that a
// sentence the page wraps reads whole.
QString paragraphs(const QString &text)
{
    return text.simplified();
}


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

    // "Disk for a Retention Period..." from the Menu key on a check box:
    // the days typed, the hours and share after a Tab each, then Close.
    void askRetention(const QString &page, int days, int hours = 24, int share = 100)
    {
        regainActivation(form.get());
        QMenu *menu =
            keyMenuFrom(find<QCheckBox>(*form, pagePrefix(page) + "RecordMobileStreamCheckBox"));
        QVERIFY(menu);
        whenModalOpens<QDialog>([days, hours, share](QDialog *dialog) {
            QSpinBox *field = dialog->findChild<QSpinBox *>("RetentionDays");
            field->selectAll();
            QTest::keyClicks(field, QString::number(days));
            for (const int value : {hours, share}) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClicks(QApplication::focusWidget(), QString::number(value));
            }
            QTest::mouseClick(
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close),
                Qt::LeftButton);
        });
        clickEntry(menu, menuEntry(menu, "Disk for a Retention Period..."));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
    }

    // Opens the page's Report menu (a right click on the report, or the Menu
    // key on a check box) and clicks "Save Report as PDF...".
    void saveAs(const QString &page, bool byKey, FileDialogSeen &seen, const QString &typed = {})
    {
        QMenu *menu = nullptr;
        regainActivation(form.get());
        if (byKey) {
            menu = keyMenuFrom(
                find<QCheckBox>(*form, pagePrefix(page) + "RecordMobileStreamCheckBox"));
        } else {
            QGroupBox *group = report(page);
            menu = rightClickMenu(group, QPoint(group->width() - 4, group->height() - 4));
        }
        QVERIFY(menu);
        QAction *save = menuEntry(menu, "Save Report as PDF...");
        QVERIFY(save);
        QVERIFY(save->isEnabled());
        answerFileDialog(seen, typed);
        clickEntry(menu, save);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
    }

private slots:
#ifdef Q_OS_WIN
    // Windows names the documents folder itself; the tests run in a Wine
    // prefix of their own, so its folder holds nothing but theirs.
    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
#else
    QString documents() const
    {
        return folder.filePath("Documents");
    }
#endif

    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // A home of its own, whose documents folder the file dialog opens in.
        qputenv("HOME", QFile::encodeName(folder.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(folder.path()).mkpath("Documents"));
#ifdef Q_OS_WIN
        // Windows' own file dialog is not made of Qt widgets, so a test cannot
        // type into it; Qt's dialog takes the same path through the program.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(QDir().mkpath(documents()));
#endif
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
        // The title is the offered name: the page and the model.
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
        QVERIFY(isWholePdf(path));
#ifdef Q_OS_WIN
        QSKIP(ReadBackOnLinux);
#endif

        const QString info = pdfInfo(path);
        QCOMPARE(lineOf(info, "Pages:"), "Pages: 1");
        // The C locale's paper.
        QCOMPARE(lineOf(info, "Page size:"), "Page size: 595 x 842 pts (A4)");
        QCOMPARE(lineOf(info, "Title:"), "Title: " + offered.chopped(4));
        QCOMPARE(lineOf(info, "Creator:"), "Creator: Recording Planner " RP_SHOWN_VERSION);

        const QString text = pdfText(path);
        const QString model =
            find<EditComboBox>(*form, pagePrefix(page) + "MachineComboBox")->text();
        QCOMPARE(lineOf(text, "Recording Planner"), "Recording Planner " RP_SHOWN_VERSION);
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
        // The Hybrid estimate is over its maximum: the page says so in words,
        // and both limit lines in red and bold, as the window shows it.
        const bool over = page == "Hybrid_Page";
        QCOMPARE(lineOf(text, "Warning"),
                 over ? "Warning: Total BitRate is above the model's maximum." : "");
        const QString limitStyle = over ? "#b00020 bold" : "#000000";
        QCOMPARE(printedStyle(path, "Total " + unit), limitStyle);
        QCOMPARE(printedStyle(path, "Max " + unit), limitStyle);
        QCOMPARE(printedStyle(path, "Total Data/Hour (GB)"), "#000000");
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
        QVERIFY(isWholePdf(path));
#ifdef Q_OS_WIN
        QSKIP(ReadBackOnLinux);
#endif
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
        const auto enabledEntries = [this, page]() {
            regainActivation(form.get());
            QMenu *menu = keyMenuFrom(
                find<QCheckBox>(*form, pagePrefix(page) + "RecordMobileStreamCheckBox"),
                Qt::Key_F10, Qt::ShiftModifier);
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
        // "Quote Details..." needs no report: it is there throughout.
        const QStringList none = {"Quote Details..."};
        const QStringList all = {"Copy Report", "Print Report...", "Save Report as PDF...",
                                 "Save Report as Spreadsheet...", "Disk for a Retention Period...",
                                 "Quote Details..."};
        showPage(*form, page);
        QCOMPARE(enabledEntries(), none);
        // Ctrl+P does nothing while there is nothing to print.
        {
            ModalSpy opened;
            QTest::keyClick(model->lineEdit(), Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(opened.seen(), QStringList());
        }
        estimate(page);
        QCOMPARE(enabledEntries(), all);
        pick(model, otherModel);
        QCOMPARE(enabledEntries(), none);
    }

    // Ctrl+P on the page opens the system's print dialog; printed to a file
    // from there, the report is the same page, the period asked for included.
    void printsThroughThePrintDialog()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows' print dialog is the system's own, not Qt widgets: a test cannot choose a "
              "printer or a file in it. Printing is checked in the Linux run");
#endif
        WarningRecorder warnings;
        estimate("NVR_Page");
        askRetention("NVR_Page", 30);
        const QString path = folder.filePath("printed.pdf");
        QString title;
        QString printer;
        QVERIFY(printToFile(path, &title, &printer));
        QCOMPARE(title, "Print Report");
        QCOMPARE(printer, "Print to File (PDF)");
        QVERIFY2(pdfInfo(path).contains(QRegularExpression("Pages:\\s+1\\n")),
                 qPrintable(pdfInfo(path)));
        const QString text = pdfText(path);
        QCOMPARE(lineOf(text, "Total Data/Hour (GB)"),
                 "Total Data/Hour (GB) " + figure("NVR_Page", "HourTotalDataValueLabel"));
        QCOMPARE(lineOf(text, "Full Record Time (Day)"),
                 "Full Record Time (Day) " + figure("NVR_Page", "FullRecordDayValueLabel"));
        // 3.304 GB per hour for 30 days.
        QCOMPARE(lineOf(text, "Retention (Day)"), "Retention (Day) 30");
        QCOMPARE(lineOf(text, "Smallest Listed Hard Disk Size"),
                 "Smallest Listed Hard Disk Size 3.0TB");
        // 1.0TB holds fewer days than asked for.
        QVERIFY2(paragraphs(text).contains(
                     "Warning: The disk holds " + figure("NVR_Page", "FullRecordDayValueLabel")
                     + " days, fewer than the 30 days asked for; 3.0TB would hold them."),
                 qPrintable(text));
    }

    // Ctrl+P on the NVR page, printed to a file from the print dialog: what
    // the dialog was called and which printer it offered; whether it printed.
    bool printToFile(const QString &path, QString *title, QString *printer)
    {
        regainActivation(form.get());
        QTest::mouseClick(find<EditComboBox>(*form, "NVRMachineComboBox")->lineEdit(),
                          Qt::LeftButton);
        bool printed = false;
        whenModalOpens<QDialog>([&](QDialog *dialog) {
            *title = dialog->windowTitle();
            // Without a print server the dialog offers only printing to a file.
            *printer = dialog->findChild<QComboBox *>("printers")->currentText();
            QLineEdit *file = dialog->findChild<QLineEdit *>("filename");
            file->selectAll();
            QTest::keyClick(file, Qt::Key_Delete);
            QTest::keyClicks(file, path);
            QAbstractButton *print =
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            if (!QTest::qWaitFor([print] { return print->isEnabled(); }, 2000))
                qFatal("Print stayed disabled");
            QTest::mouseClick(print, Qt::LeftButton);
            printed = !dialog->isVisible();
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
            return false;
        return printed;
    }

    // The period asked for is part of the saved report, after the figures.
    void retentionIsInTheSavedReport()
    {
        WarningRecorder warnings;
        estimate("NVR_Page");
        askRetention("NVR_Page", 30);
        FileDialogSeen seen;
        saveAs("NVR_Page", false, seen);
        const QString path = QDir(documents()).filePath("NVR MT-104.pdf");
        QVERIFY(isWholePdf(path));
#ifdef Q_OS_WIN
        QSKIP(ReadBackOnLinux);
#endif
        // 3.304 GB per hour for 30 days.
        const QString text = pdfText(path);
        QCOMPARE(lineOf(text, "Retention Period"), "Retention Period");
        QCOMPARE(lineOf(text, "Retention (Day)"), "Retention (Day) 30");
        QCOMPARE(lineOf(text, "Usable Capacity Needed (GB)"),
                 "Usable Capacity Needed (GB) 2378.985");
        QCOMPARE(lineOf(text, "Hard Disk Size Needed (GB)"), "Hard Disk Size Needed (GB) 2558.049");
        QCOMPARE(lineOf(text, "Smallest Listed Hard Disk Size"),
                 "Smallest Listed Hard Disk Size 3.0TB");
        // 1.0TB holds 12.009 days; on 3.0TB the warning goes.
        QVERIFY2(paragraphs(text).contains("Warning: The disk holds 12.009 days, fewer than the "
                                           "30 days asked for; 3.0TB would hold them."),
                 qPrintable(text));
        pick(find<EditComboBox>(*form, "DiskSizeComboBox"), "3.0TB");
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
        FileDialogSeen again;
        saveAs("NVR_Page", false, again);
        const QString onLarger = pdfText(path);
        QCOMPARE(lineOf(onLarger, "Retention (Day)"), "Retention (Day) 30");
        QVERIFY2(!onLarger.contains("Warning"), qPrintable(onLarger));
    }

    // A recording schedule is in the saved report, and the warning counts the
    // days the disk holds on it, not the page's figure around the clock.
    void aScheduleIsInTheSavedReport()
    {
        WarningRecorder warnings;
        estimate("NVR_Page");
        askRetention("NVR_Page", 60, 12, 50);
        FileDialogSeen seen;
        saveAs("NVR_Page", false, seen);
        const QString path = QDir(documents()).filePath("NVR MT-104.pdf");
        QVERIFY(isWholePdf(path));
#ifdef Q_OS_WIN
        QSKIP(ReadBackOnLinux);
#endif
        // 3.3041 GB per hour x 6 recorded hours a day x 60 days.
        const QString text = pdfText(path);
        QCOMPARE(lineOf(text, "Retention (Day)"), "Retention (Day) 60");
        QCOMPARE(lineOf(text, "Recording Schedule"),
                 "Recording Schedule 12 hours a day, 50% of them recorded");
        QCOMPARE(lineOf(text, "Usable Capacity Needed (GB)"),
                 "Usable Capacity Needed (GB) 1189.493");
        QCOMPARE(lineOf(text, "Smallest Listed Hard Disk Size"),
                 "Smallest Listed Hard Disk Size 1.5TB");
        // 1.0TB's 952.32 GB last 48.037 days at 19.825 GB a day.
        QVERIFY2(paragraphs(text).contains("Warning: The disk holds 48.037 days, fewer than the "
                                           "60 days asked for; 1.5TB would hold them."),
                 qPrintable(text));
    }

    // The longest report there is, some 60 lines (25 channels over the
    // limit, with a retention period), is shrunk onto its one page: down to
    // its last line, which a report that fits as it is ends with too.
    void longestReportShrunkOntoOnePage()
    {
        WarningRecorder warnings;
        estimate("NVR_Page");
        FileDialogSeen shortSeen;
        saveAs("NVR_Page", false, shortSeen);
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-109");
        typeInto(find<EditComboBox>(*form, "NVRSelectALLComboBox"), "8.0Mbps");
        click(find<QPushButton>(*form, "NVRSetAllButton"));
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        askRetention("NVR_Page", 3650);
        FileDialogSeen seen;
        saveAs("NVR_Page", false, seen);
        const QString path = QDir(documents()).filePath("NVR MT-109.pdf");
        QVERIFY(isWholePdf(path));
#ifdef Q_OS_WIN
        QSKIP(ReadBackOnLinux);
#endif
        QCOMPARE(lineOf(pdfInfo(path), "Pages:"), "Pages: 1");
        const QStringList lines = pdfText(path).split('\n', Qt::SkipEmptyParts);
        const QStringList shortLines =
            pdfText(QDir(documents()).filePath("NVR MT-104.pdf")).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.last().simplified(), shortLines.last().simplified());
        QCOMPARE(lineOf(lines.join('\n'), "CH25"),
                 "CH25 8.0Mbps " + figure("NVR_Page", "HourDataLabel25"));
        // 25 x (8,000 + 512 + 100 + 16) kbit/s = 90.399 GB/h; x 24 h x 3,650 days
        // / 22,855.68 GB = 346.5 of the largest.
        QCOMPARE(lineOf(lines.join('\n'), "Smallest Listed Hard Disk Size"),
                 "Smallest Listed Hard Disk Size none alone is enough: 347 x 24.0TB");
    }

    // The file dialog opens in the documents folder, or in the home folder
    // when there is none.
    void withoutADocumentsFolderTheHomeFolderIsOffered()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows always has a documents folder; the fallback is checked in the Linux run");
#endif
        WarningRecorder warnings;
        estimate("NVR_Page");
        QVERIFY(QDir(folder.path()).rename("Documents", "Documents.away"));
        FileDialogSeen seen;
        saveAs("NVR_Page", false, seen);
        QVERIFY(QDir(folder.path()).rename("Documents.away", "Documents"));
        QCOMPARE(seen.folder, folder.path());
        QCOMPARE(seen.name, "NVR MT-104.pdf");
        QVERIFY(seen.closed);
        QVERIFY(isWholePdf(folder.filePath("NVR MT-104.pdf")));
        QCOMPARE(warnings.seen().size(), std::size_t(0));
    }

    // A name whose folder is a file, or is not there: the PDF cannot be
    // opened, and the user is told so, and of no older file, there being none.
    void aFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason"); // as Linux gives it
        QTest::newRow("folder is a file") << "notes.txt"
                                          << "Not a directory";
        QTest::newRow("no such folder") << "Quotes 2026"
                                        << "No such file or directory";
    }

    void aFileThatCannotBeOpened()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        WarningRecorder warnings;
        estimate("NVR_Page");
        const QString notes = QDir(documents()).filePath("notes.txt");
        {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString path = QDir(documents()).filePath(folder) + "/NVR MT-104.pdf";
        FileDialogSeen seen;
        saveAs("NVR_Page", false, seen, path);
        QVERIFY(seen.closed);
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        const QString message = warnings.seen().front().text;
        const QString start = "The report could not be saved as " + QDir::toNativeSeparators(path);
        const QString end = "). Nothing was written.";
#ifdef Q_OS_WIN
        Q_UNUSED(reason);
        QVERIFY2(message.startsWith(start + " (") && message.endsWith(end), qPrintable(message));
#else
        QCOMPARE(message, start + " (" + reason + end);
#endif
        QCOMPARE(QFileInfo(notes).size(), 0);
        QVERIFY(!QFileInfo::exists(QDir(documents()).filePath("Quotes 2026")));
    }

    // The file dialog opens where the last report was saved, in this run or
    // the one before, while that folder is there; a failed save moves it
    // nowhere.
    void theNextSaveStartsInTheLastFolder()
    {
        UserSettings().remove(UserSettings::Key::ReportFolder);
        WarningRecorder warnings;
        estimate("NVR_Page");
        const QString quotes = QDir(documents()).filePath("Quotes");
        QVERIFY(QDir().mkpath(quotes));
        FileDialogSeen first;
        saveAs("NVR_Page", false, first, QDir(quotes).filePath("first.pdf"));
        QCOMPARE(first.folder, documents());
        QVERIFY(isWholePdf(QDir(quotes).filePath("first.pdf")));

        FileDialogSeen failed;
        saveAs("NVR_Page", false, failed, QDir(documents()).filePath("missing/x.pdf"));
        QCOMPARE(failed.folder, quotes);
        QCOMPARE(warnings.seen().size(), std::size_t(1));

        // The program started again.
        finish();
        QVERIFY(start());
        estimate("NVR_Page");
        FileDialogSeen again;
        saveAs("NVR_Page", false, again);
        QCOMPARE(again.folder, quotes);
        QVERIFY(isWholePdf(QDir(quotes).filePath("NVR MT-104.pdf")));

        // Gone, it gives way to the documents folder.
        QVERIFY(QDir(quotes).removeRecursively());
        FileDialogSeen gone;
        saveAs("NVR_Page", false, gone);
        QCOMPARE(gone.folder, documents());
        UserSettings().remove(UserSettings::Key::ReportFolder);
    }

    // Each entry of the Report menu has a letter of its own, which takes it.
    void eachEntryHasALetterOfItsOwn_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("opens"); // the dialog's title, empty for none
        QTest::newRow("Copy Report") << int(Qt::Key_R) << "";
#ifndef Q_OS_WIN
        // Windows' print dialog is the system's own, which a test cannot close.
        QTest::newRow("Print Report...") << int(Qt::Key_P) << "Print Report";
#endif
        QTest::newRow("Save Report as PDF...") << int(Qt::Key_D) << "Save Report as PDF";
        QTest::newRow("Save Report as Spreadsheet...")
            << int(Qt::Key_S) << "Save Report as Spreadsheet";
        QTest::newRow("Disk for a Retention Period...")
            << int(Qt::Key_T) << "Disk for a Retention Period";
        QTest::newRow("Quote Details...") << int(Qt::Key_Q) << "Quote Details";
    }

    void eachEntryHasALetterOfItsOwn()
    {
        QFETCH(int, letter);
        QFETCH(QString, opens);
        WarningRecorder warnings;
        estimate("NVR_Page");
        QGuiApplication::clipboard()->setText("untouched");
        QMenu *menu =
            keyMenuFrom(find<QCheckBox>(*form, "NVRRecordMobileStreamCheckBox"));
        QVERIFY(menu);
        // The mnemonics among the entries are all different.
        QStringList letters;
        for (QAction *action : menu->actions()) {
            const int at = action->text().indexOf('&');
            if (at >= 0)
                letters << action->text().mid(at + 1, 1).toUpper();
        }
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
        ModalSpy opened;
        QTest::keyClick(menu, Qt::Key(letter));
        QCOMPARE(opened.seen(), opens.isEmpty() ? QStringList() : QStringList{opens});
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (opens.isEmpty())
            QVERIFY(QGuiApplication::clipboard()->text().startsWith("Recording Planner"));
    }

#ifndef Q_OS_WIN
    // A folder that takes no new file, while the older report in it could be
    // written over: the save fails and leaves that file's bytes as they were.
    void aFolderThatRefusesNewFilesKeepsTheOlderFile()
    {
        WarningRecorder warnings;
        estimate("NVR_Page");
        const QString shared = QDir(documents()).filePath("Shared");
        QVERIFY(QDir().mkpath(shared));
        const QString path = QDir(shared).filePath("NVR MT-104.pdf");
        {
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
            older.write("older report");
        }
        FileDialogSeen seen;
        {
            const NewFilesRefused refused(shared, {folder.path(), documents()});
            QVERIFY(refused.holds());
            saveAs("NVR_Page", false, seen, path);
        }
        QVERIFY(seen.closed);
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        QCOMPARE(warnings.seen().front().text,
                 "The report could not be saved as " + path
                     + " (Permission denied). Nothing was written: an older file of that name "
                       "is unchanged.");
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older report"));
        QCOMPARE(QDir(shared).entryList(QDir::Files), QStringList{"NVR MT-104.pdf"});
    }
#endif

    // The paper is the one of the user's country, from the locale the program
    // starts with: so each locale runs in a program of its own, this one
    // started again for paperOfThisLocale().
    void paperFollowsTheCountry_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pageSize"); // as pdfinfo reads it
        const QString letter = "612 x 792 pts (letter)";
        const QString a4 = "595 x 842 pts (A4)";
        QTest::newRow("United States") << "en_US" << letter;
        QTest::newRow("Mexico") << "es_MX" << letter;
        QTest::newRow("Germany") << "de_DE" << a4;
        QTest::newRow("United Kingdom") << "en_GB" << a4;
    }

    void paperFollowsTheCountry()
    {
#ifdef Q_OS_WIN
        QSKIP("the locales come from the Unix side of Wine, which has only the one "
              "tests/windows/run-tests.sh compiles; the paper by country is checked in the Linux "
              "run");
#else
        QFETCH(QString, locale);
        QFETCH(QString, pageSize);
        // The C library's own paper for the locale, compiled here, as it is on
        // a system that has the locale.
        QTemporaryDir locales;
        QProcess compile;
        compile.start("localedef", {"-i", locale, "-f", "UTF-8", "-c",
                                    locales.filePath(locale + ".UTF-8")});
        if (!compile.waitForFinished(60000) || compile.exitCode() != 0)
            QSKIP(qPrintable("localedef cannot compile " + locale + " here: "
                             + compile.readAllStandardError()));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", locale + ".UTF-8");
        env.insert("LOCPATH", locales.path());
        env.insert("RP_EXPECTED_PAGE_SIZE", pageSize);
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {"paperOfThisLocale"});
        QVERIFY(run.waitForFinished(60000));
        const QString output = QString::fromUtf8(run.readAll());
        QVERIFY2(run.exitCode() == 0
                     && output.contains("PASS   : ReportPdfTest::paperOfThisLocale()"),
                 qPrintable(output));
#endif
    }

    // Run by paperFollowsTheCountry() under each locale.
    void paperOfThisLocale()
    {
        if (!qEnvironmentVariableIsSet("RP_EXPECTED_PAGE_SIZE"))
            QSKIP("started with a locale by paperFollowsTheCountry");
        WarningRecorder warnings;
        estimate("NVR_Page");
        FileDialogSeen seen;
        saveAs("NVR_Page", false, seen);
        const QString path = QDir(documents()).filePath("NVR MT-104.pdf");
        QVERIFY(isWholePdf(path));
        QCOMPARE(lineOf(pdfInfo(path), "Page size:"),
                 "Page size: " + qEnvironmentVariable("RP_EXPECTED_PAGE_SIZE"));
        // Printed to a file, the same paper.
        const QString printed = folder.filePath("printed.pdf");
        QString title;
        QString printer;
        QVERIFY(printToFile(printed, &title, &printer));
        QCOMPARE(printer, "Print to File (PDF)");
        QCOMPARE(lineOf(pdfInfo(printed), "Page size:"),
                 "Page size: " + qEnvironmentVariable("RP_EXPECTED_PAGE_SIZE"));
    }

    // A save that cannot finish: on Linux the disk fills up while the PDF is
    // written; on Windows the older report is open in a viewer.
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
            const SaveBlocker blocker(path);
            QVERIFY(blocker.holds());
            saveAs("NVR_Page", false, seen);
        }
        QVERIFY(seen.closed);

        QCOMPARE(warnings.seen().size(), std::size_t(1));
        const QString message = warnings.seen().front().text;
        QVERIFY2(message.startsWith("The report could not be saved as "
                                    + QDir::toNativeSeparators(path) + " ("),
                 qPrintable(message));
        QVERIFY2(message.endsWith("). Nothing was written: an older file of that name is "
                                  "unchanged."),
                 qPrintable(message));
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older report"));
        QCOMPARE(QDir(documents()).entryList(QDir::Files), before);
    }

    // A page whose painter cannot start (here a PDF in a folder that is not
    // there) is told, not drawn on.
    void aPageThatCannotStartIsNotDrawn()
    {
        const QString path = folder.filePath("missing/report.pdf");
        QPdfWriter writer(path);
        rp::Report report;
        report.program = {rp::Phrase::literal("Recording Planner"), rp::Phrase::literal("1.1.0")};
        QVERIFY(!ReportPrinter::render(report, &writer));
        QVERIFY(!QFileInfo::exists(folder.filePath("missing")));
    }

    // A save onto a file system that cannot take it says why, and leaves the
    // older file byte for byte and no temporary file beside it.
    void savedOntoAFaultKeepsTheOlderFile_data()
    {
        addWriteFaults();
    }

    void savedOntoAFaultKeepsTheOlderFile()
    {
        QFETCH(QString, fault);
        WarningRecorder warnings;
        estimate("NVR_Page");
        FaultyFolder faulty(fault, folder.filePath("faulty"), "NVR MT-104.pdf", "older report");
        QVERIFY2(faulty.problem().isEmpty(), qPrintable(faulty.problem()));
        FileDialogSeen seen;
        QVERIFY(faulty.during([&] { saveAs("NVR_Page", false, seen, faulty.file()); }));
        QVERIFY(seen.closed);
        QCOMPARE(faulty.changes(), QString());
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        const QString message = warnings.seen().front().text;
        QVERIFY2(saysWhy(message,
                         "The report could not be saved as "
                             + QDir::toNativeSeparators(faulty.file()) + " (",
                         faulty.reason(),
                         "). Nothing was written: an older file of that name is unchanged."),
                 qPrintable(message));
    }
};

RP_TEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
