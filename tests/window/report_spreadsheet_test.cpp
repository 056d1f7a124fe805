// "Save Report as Spreadsheet..." as a user reaches it, from the page's Report
// menu or the menu bar's, a name taken or typed in the file dialog. The
// workbook is read back with openpyxl (tests/support/xlsx_check.py): every
// line of what "Copy Report" copies is a row, the totals are formulas whose
// values, worked out from the cells and as saved, show the window's figures.
// Many plans go straight through the writer, with and without quote lines. A
// save that fails says so and leaves an older file as it was.

#include "tests/support/FileSupport.h"
#include "tests/support/ModalSupport.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/Plan.h"
#include "estimate/Quote.h"
#include "window/ReportSpreadsheet.h"

#include <QClipboard>
#include <QGroupBox>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <random>

using namespace testsupport;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A whole .xlsx: a zip archive that holds its one sheet and ends in the
// archive's closing record.
bool isWorkbook(const QString &path)
{
    const QByteArray bytes = fileBytes(path);
    return bytes.startsWith("PK\x03\x04") && bytes.contains("xl/worksheets/sheet1.xml")
           && bytes.contains("xl/workbook.xml") && bytes.contains("PK\x05\x06");
}

#ifndef Q_OS_WIN
// Each workbook against its report's text; what differs, empty when nothing does.
QString readBack(const QStringList &workbooksAndTexts)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(RP_PYTHON3), QStringList{RP_XLSX_CHECK} + workbooksAndTexts);
    if (!process.waitForFinished(120000))
        return "the check did not finish";
    const QString said = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? QString()
               : said.isEmpty() ? QStringLiteral("the check failed") : said;
}
#endif

// The copied report with quote lines after the program's line, as the
// workbook lists them, unless the copy has them already.
QByteArray expectedText(const rp::Report &report)
{
    return QByteArray::fromStdString(rp::reportText(report));
}

// A plan of the page drawn from the generator: a model it offers, rows ticked
// and set at random, now and then a typed text, a disk size listed, typed or
// naming none, and some days of retention.
rp::Report randomReport(rp::Page page, std::mt19937 &random, const rp::Catalogue &catalogue)
{
    const auto pickOf = [&random](const auto &items) {
        return std::string(items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)]);
    };
    const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    const std::vector<std::string> models = catalogue.offeredModels(page);
    const std::string model = pickOf(models);
    const int rows = catalogue.channelCount(model);
    std::vector<std::string> disks;
    for (const rp::DiskSize &size : rp::DiskSizeItems)
        disks.emplace_back(size.text);
    disks.insert(disks.end(), {"3.3TB", "700GB", "10TB", "0.37TB", "lots"});
    const std::string disk = pickOf(disks);
    const std::string separator = ".";
    const rp::ReportHeading heading{"Recording Planner", "1.1.0", model, disk};
    rp::Report report;
    std::optional<double> capacity;
    double totalHour = 0.0;
    if (page == rp::Page::NVR) {
        rp::NvrPlan plan{model, chance(0.7), chance(0.7), {}, disk};
        const std::vector<std::string> rates{"1.0Mbps", "2.0Mbps", "4.0Mbps", "6.0Mbps",
                                             "8.0Mbps", "1.5Mbps", "3.0Mbps", "2500Kbps"};
        for (int i = 0; i < rows; ++i)
            plan.rows.push_back({chance(0.75), pickOf(rates)});
        const rp::NvrEstimateInput input = rp::estimateInput(plan, catalogue, separator);
        const rp::NvrEstimateResult result = rp::NvrEstimate(input);
        report = rp::nvrReport(heading, input, result);
        capacity = input.capacityGB;
        totalHour = result.totals.totalHour;
    } else if (page == rp::Page::HYBRID) {
        rp::HybridPlan plan{model, chance(0.7), chance(0.7), {}, disk};
        for (int i = 0; i < rows; ++i) {
            const bool ip = chance(0.5);
            plan.rows.push_back({chance(0.75), std::string(ip ? rp::IPCamera : rp::AnalogCamera),
                                 ip ? pickOf(rp::HYBRIDIPQualityItems)
                                    : pickOf(rp::HYBRIDAnalogQualityItems)});
        }
        const rp::HybridEstimateInput input = rp::estimateInput(plan, catalogue, separator);
        const rp::HybridEstimateResult result = rp::HybridEstimate(input);
        report = rp::hybridReport(heading, input, result);
        capacity = input.capacityGB;
        totalHour = result.totals.totalHour;
    } else {
        rp::DvrPlan plan{model, chance(0.7), chance(0.5), {}, disk};
        for (int i = 0; i < rows; ++i)
            plan.rows.push_back({chance(0.75), pickOf(rp::DVRResolutionItems),
                                 pickOf(rp::DVRQualityItems),
                                 std::uniform_int_distribution<int>(0, plan.pal ? 25 : 30)(random)});
        const rp::DvrEstimateInput input = rp::estimateInput(plan, catalogue, separator);
        const rp::DvrEstimateResult result = rp::DvrEstimate(input);
        report = rp::dvrReport(heading, input, result);
        capacity = input.capacityGB;
        totalHour = result.totals.totalHour;
    }
    if (chance(0.3))
        rp::addRetention(report,
                         rp::diskForRetention(std::uniform_int_distribution<int>(1, 3650)(random),
                                              totalHour),
                         separator, capacity);
    return report;
}

} // namespace

class ReportSpreadsheetTest : public WindowTest
{
    Q_OBJECT

private:
    QTemporaryDir folder;

#ifdef Q_OS_WIN
    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
#else
    QString documents() const { return folder.filePath("Documents"); }
#endif

    // One estimate per page, entered as a user would: all 25 NVR channels on
    // a typed disk size, a Hybrid page over its limit, a DVR page on PAL.
    void estimate(const QString &page)
    {
        showPage(*form, page);
        if (page == "NVR_Page") {
            pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-109");
            typeInto(find<EditComboBox>(*form, "NVRSelectALLComboBox"), "4.0Mbps");
            click(find<QPushButton>(*form, "NVRSetAllButton"));
            pick(find<EditComboBox>(*form, "NVRComboBox" + two(7)), "1.0Mbps");
            click(find<QCheckBox>(*form, "NVRCheckBox" + two(12)));
            typeInto(find<EditComboBox>(*form, "DiskSizeComboBox"), "3.3TB");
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

    // The Report menu opened as named: "right click" on the page's report,
    // "menu key" on a check box, or a click on the menu bar's "Report".
    QMenu *reportMenu(const QString &page, const QString &how)
    {
        regainActivation(form.get());
        if (how == "menu key")
            return keyMenuFrom(
                find<QCheckBox>(*form, pagePrefix(page) + "RecordMobileStreamCheckBox"));
        if (how == "right click") {
            auto *group = find<QGroupBox>(*form, pagePrefix(page) + "ReportGroupBox");
            return rightClickMenu(group, QPoint(group->width() - 4, group->height() - 4));
        }
        auto *bar = find<QMenuBar>(*form, "MenuBar");
        auto *menu = find<QMenu>(*form, "ReportMenu");
        const QPoint at = bar->actionGeometry(menu->menuAction()).center();
        QTest::mouseMove(bar, at);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }

    // What "Copy Report" of that menu copies.
    QString copyReport(const QString &page, const QString &how)
    {
        QGuiApplication::clipboard()->setText("before");
        QMenu *menu = reportMenu(page, how);
        if (!menu)
            return "no Report menu";
        clickEntry(menu, menuEntry(menu, "Copy Report"));
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
            return "the menu stayed open";
        return QGuiApplication::clipboard()->text();
    }

    // "Save Report as Spreadsheet..." taken from that menu, the file dialog answered.
    void saveSpreadsheet(const QString &page, const QString &how, FileDialogSeen &seen,
                         const QString &typed = {})
    {
        QMenu *menu = reportMenu(page, how);
        QVERIFY(menu);
        QAction *save = menuEntry(menu, "Save Report as Spreadsheet...");
        QVERIFY(save);
        QVERIFY(save->isEnabled());
        answerFileDialog(seen, typed);
        clickEntry(menu, save);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        qputenv("HOME", QFile::encodeName(folder.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(folder.path()).mkpath("Documents"));
#ifdef Q_OS_WIN
        // Windows' own file dialog is not made of Qt widgets; Qt's takes the
        // same path through the program.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(QDir().mkpath(documents()));
#endif
    }

    void savedThroughTheMenus_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("offered");
        QTest::newRow("NVR, 25 channels, right click") << "NVR_Page" << "right click"
                                                       << "NVR MT-109.xlsx";
        QTest::newRow("Hybrid over the limit, menu key") << "Hybrid_Page" << "menu key"
                                                         << "Hybrid MT-301.xlsx";
        QTest::newRow("DVR, menu bar") << "DVR_Page" << "menu bar" << "DVR MT-501.xlsx";
    }

    void savedThroughTheMenus()
    {
        QFETCH(QString, page);
        QFETCH(QString, how);
        QFETCH(QString, offered);
        WarningRecorder warnings;
        estimate(page);
        const QString copied = copyReport(page, how);
        QVERIFY2(copied.startsWith("Recording Planner\t"), qPrintable(copied));
        // The copy holds the window's own figures.
        const QString hourTotal = find<QLabel>(*form, pagePrefix(page) + "HourTotalDataValueLabel")->text();
        QVERIFY2(copied.contains("\nTotal Data/Hour (GB)\t" + hourTotal + '\n'), qPrintable(copied));

        FileDialogSeen seen;
        saveSpreadsheet(page, how, seen);
        QCOMPARE(seen.title, "Save Report as Spreadsheet");
        QCOMPARE(seen.folder, documents());
        QCOMPARE(seen.name, offered);
        QVERIFY(seen.closed);
        QCOMPARE(warnings.seen().size(), page == "Hybrid_Page" ? std::size_t(1) : std::size_t(0));
        const QString path = QDir(documents()).filePath(offered);
        QVERIFY(isWorkbook(path));
#ifdef Q_OS_WIN
        QSKIP("the workbook is written; openpyxl, which reads it back, runs in the Linux run");
#else
        const QString text = folder.filePath(offered + ".txt");
        QVERIFY(writeFile(text, copied.toUtf8()));
        const QString differs = readBack({path, text});
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
#endif
    }

    // Plans of every page drawn from a seeded generator, written straight
    // through the writer, with and without quote lines; all are read back in
    // one run of the check.
    void manyPlansAddUp()
    {
        std::mt19937 random(20261217);
        const rp::Catalogue catalogue;
        QStringList files;
        for (int n = 0; n < 90; ++n) {
            const rp::Page page = n % 3 == 0 ? rp::Page::NVR : n % 3 == 1 ? rp::Page::HYBRID
                                                                          : rp::Page::DVR;
            rp::Report report = randomReport(page, random, catalogue);
            if (n % 4 == 0)
                report.quote = {{rp::CompanyCaption, rp::Phrase::literal("Northwind Security Ltd"),
                                 rp::LineKind::Company},
                                {rp::CustomerCaption, rp::Phrase::literal("=HYPERLINK(\"x\")"),
                                 rp::LineKind::Customer},
                                {rp::QuoteNumberCaption, rp::Phrase::literal("Q-2026-0042"),
                                 rp::LineKind::QuoteNumber},
                                {rp::QuoteDateCaption, rp::Phrase::literal("17 December 2026"),
                                 rp::LineKind::QuoteDate}};
            const QString name = folder.filePath(QString("plan-%1").arg(n));
            QCOMPARE(ReportSpreadsheet::save(report, name + ".xlsx"), QString());
            QVERIFY(writeFile(name + ".txt", expectedText(report)));
            QVERIFY(isWorkbook(name + ".xlsx"));
            files << name + ".xlsx" << name + ".txt";
        }
#ifdef Q_OS_WIN
        // tests/windows/run-tests.sh reads them back on the Linux side, where openpyxl is.
        const QString forLinux = qEnvironmentVariable("RP_WORKBOOKS_FOR_LINUX");
        if (!forLinux.isEmpty()) {
            QVERIFY(QDir().mkpath(forLinux));
            for (const QString &file : files) {
                const QString copy = QDir(forLinux).filePath(QFileInfo(file).fileName());
                QFile::remove(copy);
                QVERIFY(QFile::copy(file, copy));
            }
        }
        QSKIP("the workbooks are written; openpyxl reads them back after the tests under Wine");
#else
        const QString differs = readBack(files);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
#endif
    }

    // A disk size typed in GB is saved as that number of GB, as typed.
    void typedDiskSizeSavedAsTyped()
    {
#ifdef Q_OS_WIN
        QSKIP("the workbook is written; openpyxl, which reads it back, runs in the Linux run");
#else
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-101");
        typeInto(find<EditComboBox>(*form, "DiskSizeComboBox"), "27GB");
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
        FileDialogSeen seen;
        saveSpreadsheet("NVR_Page", "right click", seen, "typed disk.xlsx");
        QVERIFY(seen.closed);
        QProcess read;
        read.setProcessChannelMode(QProcess::MergedChannels);
        read.start(QStringLiteral(RP_PYTHON3),
                   {"-c",
                    "import sys, openpyxl\n"
                    "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():\n"
                    "    if str(row[0].value).startswith('Hard Disk'):\n"
                    "        print(row[0].value, repr(row[1].value), row[1].number_format)\n",
                    QDir(documents()).filePath("typed disk.xlsx")});
        QVERIFY(read.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(read.readAll()), "Hard Disk Size (GB) 27 0.000\n");
#endif
    }

    // A save that cannot be made: the user is told why, and an older file of
    // that name keeps its bytes; no partial or temporary file is left beside it.
    void aFailedSaveKeepsTheOlderFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason"); // as Linux gives it; empty: not checked
#ifndef Q_OS_WIN
        QTest::newRow("folder takes no new file") << "refused" << "Permission denied";
#endif
        QTest::newRow("disk full, or the file held open") << "blocked" << "";
    }

    void aFailedSaveKeepsTheOlderFile()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        WarningRecorder warnings;
        estimate("DVR_Page");
        const QString shared = QDir(documents()).filePath("Shared");
        QVERIFY(QDir().mkpath(shared));
        const QString path = QDir(shared).filePath("DVR MT-501.xlsx");
        QVERIFY(writeFile(path, "older report"));
        FileDialogSeen seen;
        if (how == "refused") {
#ifndef Q_OS_WIN
            const NewFilesRefused refused(shared, {folder.path(), documents()});
            QVERIFY(refused.holds());
            saveSpreadsheet("DVR_Page", "right click", seen, path);
#endif
        } else {
            const SaveBlocker blocker(path, 1024);
            QVERIFY(blocker.holds());
            saveSpreadsheet("DVR_Page", "right click", seen, path);
        }
        QVERIFY(seen.closed);
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        const QString message = warnings.seen().front().text;
        const QString start = "The report could not be saved as " + QDir::toNativeSeparators(path) + " (";
        const QString end = "). Nothing was written: an older file of that name is unchanged.";
        if (reason.isEmpty())
            QVERIFY2(message.startsWith(start) && message.endsWith(end), qPrintable(message));
        else
            QCOMPARE(message, start + reason + end);
        QCOMPARE(fileBytes(path), QByteArray("older report"));
        QCOMPARE(QDir(shared).entryList(QDir::Files), QStringList{"DVR MT-501.xlsx"});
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
        estimate("DVR_Page");
        FaultyFolder faulty(fault, folder.filePath("faulty"), "DVR MT-501.xlsx", "older report");
        QVERIFY2(faulty.problem().isEmpty(), qPrintable(faulty.problem()));
        FileDialogSeen seen;
        QVERIFY(faulty.during(
            [&] { saveSpreadsheet("DVR_Page", "right click", seen, faulty.file()); }));
        QVERIFY(seen.closed);
        QCOMPARE(faulty.changes(), QString());
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        const QString message = warnings.seen().front().text;
        // The library first writes the workbook's parts to temporary files of
        // its own, elsewhere: a fault on every file stops it there, in its words.
        QVERIFY2(saysWhy(message,
                         "The report could not be saved as "
                             + QDir::toNativeSeparators(faulty.file()) + " (",
                         faulty.everyFile() ? QString() : faulty.reason(),
                         "). Nothing was written: an older file of that name is unchanged."),
                 qPrintable(message));
    }
};

RP_TEST_MAIN(ReportSpreadsheetTest)
#include "report_spreadsheet_test.moc"
