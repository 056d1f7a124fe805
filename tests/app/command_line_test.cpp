// The program run from a command line, as a script runs it: with no display
// and no platform chosen. Each invocation's exit status, output and error
// text; the text report equal to what "Copy Report" copies in the window for
// the same plan; the PDF report read back with pdftotext, the spreadsheet
// with openpyxl. And a plan handed to the window opening on its pages.

#include "estimate/PlanFile.h"
#include "tests/support/FileSupport.h"
#include "tests/support/ModalSupport.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"
#include "window/UserSettings.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

using namespace testsupport;

Q_DECLARE_METATYPE(rp::PlanDocument)

namespace {

struct Run {
    int status = -1;
    QByteArray output;
    QByteArray error;
};

// A home of the program's own, whose configuration folder holds this test's
// settings and whose data folder is this test's (XDG_DATA_HOME, inherited):
// what the test keeps there (a company, a logo) the program reads, and
// nothing it does reaches the user's. Windows programs keep their settings in
// the registry and their data where the system says, whatever the
// environment says; the tests run there in a Wine prefix of their own.
QProcessEnvironment privateHome()
{
    static QTemporaryDir home;
    if (!home.isValid())
        qFatal("no home for the program: %s", qPrintable(home.errorString()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The settings' file is <configuration folder>/recording-planner/recording-planner.conf.
    const QString config = QFileInfo(QSettings().fileName()).dir().absoluteFilePath("..");
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", QDir::cleanPath(config));
    for (const char *name : {"XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    return environment;
}

// The program as a script starts it: without a display, a platform or a
// window system to fall back on.
Run runProgram(const QStringList &arguments, const QStringList &variables = {})
{
    QProcessEnvironment environment = privateHome();
    for (const QString &variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(RP_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        run.error = "did not finish: " + process.readAllStandardError();
        return run;
    }
    run.status = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.error = process.readAllStandardError();
    return run;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QByteArray planBytes(const rp::PlanDocument &document)
{
    return QByteArray::fromStdString(rp::writePlanFile(document, "Recording Planner " RP_SHOWN_VERSION));
}

// A plan of four NVR channels with a model; a Hybrid page without one; a
// DVR page with a model this program does not know.
rp::PlanDocument fourChannelPlan()
{
    rp::PlanDocument document;
    document.plan.current = rp::Page::NVR;
    document.plan.nvr.model = "MT-104";
    document.plan.nvr.rows.assign(4, {true, "2.0Mbps"});
    document.plan.nvr.diskSize = "1.0TB";
    document.plan.hybrid.diskSize = "250GB";
    document.plan.dvr.model = "MT-999";
    document.plan.dvr.diskSize = "250GB";
    return document;
}

// The value of the report line with this caption; none when there is no such line.
QString lineValue(const QString &report, const QString &caption)
{
    for (const QString &line : report.split('\n'))
        if (line.startsWith(caption + '\t'))
            return line.mid(caption.size() + 1);
    return {};
}

#ifndef Q_OS_WIN
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return "pdftotext failed: " + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

} // namespace

class CommandLineTest : public WindowTest
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_plan;

    QString inFolder(const QString &name) const { return m_folder.filePath(name); }

    // The estimate of each page that the copy test also uses, entered as a
    // user would.
    void enterEstimate(const QString &page)
    {
        showPage(*form, page);
        const QString prefix = pagePrefix(page);
        EditComboBox *model = find<EditComboBox>(*form, prefix + "MachineComboBox");
        if (page == "NVR_Page") {
            pick(model, "MT-104");
            pick(find<EditComboBox>(*form, "NVRComboBox" + two(3)), "4.0Mbps");
            click(find<QCheckBox>(*form, "NVRCheckBox" + two(2)));
            pick(find<EditComboBox>(*form, "DiskSizeComboBox"), "1.0TB");
        } else if (page == "Hybrid_Page") {
            pick(model, "MT-301");
            pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(1)), "IP-Camera");
            pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(1)), "2.0Mbps");
            pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(4)), "512Kbps(Medium)");
        } else {
            pick(model, "MT-501");
            pick(find<EditComboBox>(*form, "DVRResolutionComboBox" + two(2)), "Half-D1");
            pick(find<EditComboBox>(*form, "DVRQualityComboBox" + two(3)), "Standard");
            click(find<QCheckBox>(*form, "DVRCheckBox" + two(4)));
            click(find<QRadioButton>(*form, "DVRPALRB"));
        }
        click(find<QPushButton>(*form, prefix + "CalculateBtn"));
    }

    // "Copy Report" from the page's Report menu, opened with Shift+F10 from
    // the model field; what the clipboard then holds.
    QString copyReport(const QString &page)
    {
        // From "Calculate", which has no menu of its own.
        auto *calculate = find<QPushButton>(*form, pagePrefix(page) + "CalculateBtn");
        calculate->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText("before");
        QMenu *menu = keyMenuFrom(calculate, Qt::Key_F10, Qt::ShiftModifier);
        if (!menu)
            return "no Report menu";
        QAction *copy = menuEntry(menu, "Copy Report");
        if (!copy || !copy->isEnabled())
            return "no Copy Report entry enabled";
        clickEntry(menu, copy);
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
            return "the menu stayed open";
        return QGuiApplication::clipboard()->text();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_plan = inFolder("four.rplan");
        QVERIFY(writeFile(m_plan, planBytes(fourChannelPlan())));
        QVERIFY(writeFile(inFolder("empty.rplan"), {}));
        QVERIFY(writeFile(inFolder("notes.rplan"), "shopping list\n"));
        QVERIFY(writeFile(inFolder("huge.rplan"),
                          QByteArray(qsizetype(rp::PlanFileMaxBytes) + 1, ' ')));
    }

    void invocations_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // The whole standard output, or its start when it ends in "...".
        QTest::addColumn<QString>("output");
        // What standard error holds; empty: nothing at all.
        QTest::addColumn<QString>("error");

        const QString plan = "@plan";
        const QString nvrStart = "Recording Planner\t" RP_SHOWN_VERSION "\nPage\tNVR\nModel\tMT-104\n...";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "Recording Planner " RP_SHOWN_VERSION "\n" << "";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: ..." << "";
        QTest::newRow("text report of the current page")
            << QStringList{"--report", "text", plan} << 0 << nvrStart << "";
        QTest::newRow("page named") << QStringList{"--report", "text", "--page", "nvr", plan} << 0
                                    << nvrStart << "";
        QTest::newRow("Qt's own option taken")
            << QStringList{"-platform", "minimal", "--report", "text", plan} << 0 << nvrStart << "";
        QTest::newRow("page without a model")
            << QStringList{"--report", "text", "--page", "hybrid", plan} << 1 << ""
            << "the Hybrid page has no recorder model";
        QTest::newRow("model this program does not know")
            << QStringList{"--report", "text", "--page", "dvr", plan} << 1 << ""
            << "the DVR page's model \"MT-999\" is not one this program knows";
        QTest::newRow("page named in capitals")
            << QStringList{"--report", "text", "--page", "DVR", plan} << 1 << ""
            << "the DVR page's model \"MT-999\" is not one this program knows";
        QTest::newRow("page named in mixed case")
            << QStringList{"--report", "text", "--page", "Nvr", plan} << 0 << nvrStart << "";
        QTest::newRow("unknown format") << QStringList{"--report", "html", plan} << 1 << ""
                                        << "unknown report format \"html\"; use text, pdf or xlsx";
        QTest::newRow("unknown page") << QStringList{"--report", "text", "--page", "tape", plan}
                                      << 1 << "" << "unknown page \"tape\"";
        QTest::newRow("no plan") << QStringList{"--report", "text"} << 1 << ""
                                 << "--report needs a plan file";
        QTest::newRow("two plans") << QStringList{"--report", "text", plan, plan} << 1 << ""
                                   << "one plan at a time";
        QTest::newRow("PDF without a file") << QStringList{"--report", "pdf", plan} << 1 << ""
                                            << "a PDF report needs --output FILE";
        QTest::newRow("spreadsheet without a file") << QStringList{"--report", "xlsx", plan} << 1
                                                    << "" << "a spreadsheet report needs --output FILE";
        QTest::newRow("spreadsheet of a page without a model")
            << QStringList{"--report", "xlsx", "--page", "hybrid", "-o", "@none.xlsx", plan} << 1
            << "" << "the Hybrid page has no recorder model";
        QTest::newRow("page without a report") << QStringList{"--page", "dvr", plan} << 1 << ""
                                               << "--page and --output go with --report";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 1 << ""
                                        << "Unknown option 'frobnicate'";
        QTest::newRow("missing plan file")
            << QStringList{"--report", "text", "@missing.rplan"} << 1 << ""
            << "missing.rplan cannot be opened: ";
        QTest::newRow("empty plan file") << QStringList{"--report", "text", "@empty.rplan"} << 1
                                         << "" << "empty.rplan cannot be opened: it is empty";
        QTest::newRow("not a plan") << QStringList{"--report", "text", "@notes.rplan"} << 1 << ""
                                    << "notes.rplan cannot be opened: it is not";
        QTest::newRow("too large") << QStringList{"--report", "text", "@huge.rplan"} << 1 << ""
                                   << "huge.rplan cannot be opened: it is larger than 1 MiB";
        QTest::newRow("text into a missing folder")
            << QStringList{"--report", "text", "--output", "@none/report.txt", plan} << 2 << ""
            << "report.txt cannot be written: ";
        QTest::newRow("PDF into a missing folder")
            << QStringList{"--report", "pdf", "-o", "@none/report.pdf", plan} << 2 << ""
            << "report.pdf cannot be written: ";
        QTest::newRow("spreadsheet into a missing folder")
            << QStringList{"--report", "xlsx", "-o", "@none/report.xlsx", plan} << 2 << ""
            << "report.xlsx cannot be written: ";
    }

    void invocations()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        for (QString &argument : arguments) {
            if (argument == "@plan")
                argument = m_plan;
            else if (argument.startsWith('@'))
                argument = inFolder(argument.mid(1));
        }
        const Run run = runProgram(arguments);
        QCOMPARE(run.status, status);
        const QString shown = QString::fromUtf8(run.output);
        if (output.endsWith("..."))
            QVERIFY2(shown.startsWith(output.chopped(3)), qPrintable(shown));
        else
            QCOMPARE(shown, output);
        const QString said = QString::fromLocal8Bit(run.error);
        if (error.isEmpty()) {
            QCOMPARE(said, QString());
        } else {
            QVERIFY2(said.startsWith("recording-planner: "), qPrintable(said));
            QVERIFY2(said.contains(error), qPrintable(said));
        }
        // A failed report leaves no file behind.
        QVERIFY(!QFileInfo::exists(inFolder("none")));
        QVERIFY(!QFileInfo::exists(inFolder("none.xlsx")));
    }

    // The plans the window refuses are refused alike: exit status 1, the
    // file named as given with what is wrong with it.
    void refusedPlanFiles_data()
    {
        QTest::addColumn<int>("index"); // in refusedPlans()
        const std::vector<RefusedPlan> plans = refusedPlans();
        for (std::size_t i = 0; i < plans.size(); ++i)
            QTest::newRow(plans[i].row) << int(i);
    }

    void refusedPlanFiles()
    {
        QFETCH(int, index);
        const RefusedPlan refused = refusedPlans().at(std::size_t(index));
        QVERIFY(QDir().mkpath(inFolder("refused")));
        const QString path = inFolder("refused/" + refused.name);
        QVERIFY(placeRefusedPlan(refused, path));
        const Run run = runProgram({"--report", "text", path});
        QCOMPARE(QString::fromLocal8Bit(run.error).trimmed(),
                 "recording-planner: " + QDir::toNativeSeparators(path)
                     + " cannot be opened: " + refused.reason);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.output, QByteArray());
    }

    // Each report written onto a file system that cannot take it: exit status
    // 2 with the reason, the older file byte for byte, no temporary file left.
    void reportOntoAFault_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fault");
        for (const QString format : {"text", "pdf", "xlsx"})
            for (const QString &fault : {FullFileSystem, WriteFault})
                QTest::addRow("%s, %s", qPrintable(format), qPrintable(fault)) << format << fault;
    }

    void reportOntoAFault()
    {
        QFETCH(QString, format);
        QFETCH(QString, fault);
        FaultyFolder faulty(fault, inFolder("faulty"),
                            "report." + (format == "text" ? QString("txt") : format),
                            "older report");
        QVERIFY2(faulty.problem().isEmpty(), qPrintable(faulty.problem()));
        Run run;
        QVERIFY(faulty.during([&] {
            run = runProgram({"--report", format, "--output", faulty.file(), m_plan});
        }));
        QCOMPARE(faulty.changes(), QString());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.output, QByteArray());
        const QString said = QString::fromLocal8Bit(run.error).trimmed();
        // The spreadsheet library first writes the workbook's parts to
        // temporary files of its own, elsewhere: a fault on every file stops
        // it there, and it says so in its words, on lines of its own first.
        const bool inLibrary = format == "xlsx" && faulty.everyFile();
        QVERIFY2(saysWhy(inLibrary ? said.section('\n', -1) : said,
                         "recording-planner: " + QDir::toNativeSeparators(faulty.file())
                             + " cannot be written: ",
                         inLibrary ? QString() : faulty.reason(), ""),
                 qPrintable(said));
    }

    // Entered on a page, copied there, saved as a plan with another page
    // shown: the command line reports that page as the window copied it.
    void textReportIsTheWindowsCopy_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shownWhenSaved");
        QTest::newRow("NVR, shown") << "NVR_Page" << "nvr" << "NVR_Page";
        QTest::newRow("Hybrid, shown") << "Hybrid_Page" << "hybrid" << "Hybrid_Page";
        QTest::newRow("DVR, shown") << "DVR_Page" << "dvr" << "DVR_Page";
        QTest::newRow("DVR, NVR shown") << "DVR_Page" << "dvr" << "NVR_Page";
        QTest::newRow("NVR, Hybrid shown") << "NVR_Page" << "nvr" << "Hybrid_Page";
    }

    // A plan with quote details, opened in the window and copied there: the
    // command line's report starts with the same lines.
    void textReportHasTheQuoteDetails()
    {
        enterEstimate("NVR_Page");
        const rp::QuoteDetails quote{"Jo Bloggs", "Warehouse 7", "Q-2026-041", "Gate\ncameras"};
        const QString plan = inFolder("quoted.rplan");
        QVERIFY(writeFile(plan, planBytes({form->plan(), {}, quote})));
        QVERIFY(form->openPlan(plan));
        const QString copied = copyReport("NVR_Page");
        const QString date = QDate::currentDate().toString(Qt::ISODate);
        QVERIFY2(copied.contains("Customer\tJo Bloggs\nSite\tWarehouse 7\n"
                                 "Quote Number\tQ-2026-041\nDate\t"
                                 + date + "\nNotes\tGate cameras\nRecording Planner\t"),
                 qPrintable(copied));

        const Run run = runProgram({"--report", "text", plan});
        QCOMPARE(QString::fromLocal8Bit(run.error), QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromUtf8(run.output), copied);
    }

    // Any detail of the user's company, the logo alone too, dates the report:
    // the quote lines then open it.
    void companyDetailsDateTheReport_data()
    {
        QTest::addColumn<bool>("logo");        // the logo's file, else the phone in the settings
        QTest::addColumn<QByteArray>("value"); // a PNG for the logo
        QTest::addColumn<QString>("lines");    // before the date
        QTest::newRow("the logo alone") << true << pngOf(Qt::darkBlue, {40, 20}) << "";
        QTest::newRow("the phone alone")
            << false << QByteArray("+1 555 0100") << "Phone\t+1 555 0100\n";
    }

    void companyDetailsDateTheReport()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows program reads its settings from the registry and its data from the "
              "system's folder, which the test's own do not reach: the Linux run checks this");
#endif
        QFETCH(bool, logo);
        QFETCH(QByteArray, value);
        QFETCH(QString, lines);
        if (logo) {
            QVERIFY(QDir().mkpath(QFileInfo(logoFile()).path()));
            QVERIFY(writeFile(logoFile(), value));
        } else {
            UserSettings().set(UserSettings::Key::CompanyPhone, QString::fromUtf8(value));
        }
        const Run run = runProgram({"--report", "text", m_plan});
        QFile::remove(logoFile());
        UserSettings().remove(UserSettings::Key::CompanyPhone);
        QCOMPARE(QString::fromLocal8Bit(run.error), QString());
        QCOMPARE(run.status, 0);
        const QString date = QDate::currentDate().toString(Qt::ISODate);
        const QString shown = QString::fromUtf8(run.output);
        QVERIFY2(shown.startsWith(lines + "Date\t" + date + "\nRecording Planner\t"),
                 qPrintable(shown));
    }

    // A logo that version 1.1.0 kept in the settings moves to its file at the
    // first start, with the window or for a report, and leaves the settings;
    // where the file cannot be written it stays there, and the report shows
    // it all the same.
    void olderLogoMovesToItsFile_data()
    {
        QTest::addColumn<bool>("window");   // started with its window, else for a report
        QTest::addColumn<bool>("writable"); // the data folder can be made
        QTest::newRow("report") << false << true;
        QTest::newRow("window") << true << true;
        QTest::newRow("report, data folder not writable") << false << false;
    }

    void olderLogoMovesToItsFile()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows program reads its settings from the registry, which the test's own "
              "settings file does not reach: the Linux run checks this");
#else
        QFETCH(bool, window);
        QFETCH(bool, writable);
        const QByteArray png = pngOf(Qt::darkGreen, {40, 20});
        QSettings().setValue("company/logo", png);
        const auto cleanUp = qScopeGuard([] {
            QFile::remove(logoFile());
            QSettings().remove("company/logo");
        });
        const auto olderLogo = [] {
            QSettings settings;
            return settings.value("company/logo").toByteArray();
        };
        QStringList variables;
        // Its data folder under a file, where no folder can be made.
        if (!writable) {
            QVERIFY(writeFile(inFolder("not-a-folder"), "a file"));
            variables << "XDG_DATA_HOME=" + inFolder("not-a-folder");
        }

        if (window) {
            QProcess program;
            QProcessEnvironment environment = privateHome();
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(RP_PROGRAM), QStringList());
            QVERIFY(program.waitForStarted());
            const bool moved = QTest::qWaitFor(
                [&] { return QFileInfo::exists(logoFile()) && olderLogo().isEmpty(); }, 30000);
            program.kill();
            program.waitForFinished();
            QVERIFY2(moved, program.readAllStandardError().constData());
        }
        const QString pdf = inFolder("logo.pdf");
        const Run run = runProgram({"--report", "pdf", "--output", pdf, m_plan}, variables);
        const QByteArray moved = fileBytes(logoFile());
        const QByteArray left = olderLogo();
        QCOMPARE(QString::fromLocal8Bit(run.error), QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(moved, writable ? png : QByteArray("(unreadable)"));
        QCOMPARE(left, writable ? QByteArray() : png);
        // The logo on the page: two header lines, the image, an empty last line.
        QProcess images;
        images.start("pdfimages", {"-list", pdf});
        QVERIFY(images.waitForFinished(20000));
        const QStringList listed = QString::fromUtf8(images.readAllStandardOutput()).split('\n');
        QCOMPARE(listed.size(), 4);
        QCOMPARE(listed[2].simplified().split(' ').mid(3, 2), (QStringList{"40", "20"}));
#endif
    }

    void textReportIsTheWindowsCopy()
    {
        QFETCH(QString, page);
        QFETCH(QString, key);
        QFETCH(QString, shownWhenSaved);
        enterEstimate(page);
        const QString copied = copyReport(page);
        QVERIFY2(copied.startsWith("Recording Planner\t" RP_SHOWN_VERSION "\n"), qPrintable(copied));
        showPage(*form, shownWhenSaved);
        const QString plan = inFolder("window-" + key + ".rplan");
        QVERIFY(writeFile(plan, planBytes({form->plan(), {}, {}})));

        QStringList arguments{"--report", "text", plan};
        if (page != shownWhenSaved)
            arguments << "--page" << key;
        const Run toOutput = runProgram(arguments);
        QCOMPARE(QString::fromLocal8Bit(toOutput.error), QString());
        QCOMPARE(toOutput.status, 0);
        QCOMPARE(QString::fromUtf8(toOutput.output), copied);

        // Into a file, replacing an older one.
        const QString report = inFolder("report-" + key + ".txt");
        QVERIFY(writeFile(report, "older report"));
        const Run toFile = runProgram(arguments + QStringList{"--output", report});
        QCOMPARE(QString::fromLocal8Bit(toFile.error), QString());
        QCOMPARE(toFile.status, 0);
        QCOMPARE(toFile.output, QByteArray());
        QCOMPARE(QString::fromUtf8(fileBytes(report)), copied);
    }

    // The same plan, opened in the window and "Calculate" pressed there, and
    // reported by the command line: the same report, or the same field named
    // as the one that keeps the page from being reported.
    void windowAndCommandLineAgree_data()
    {
        QTest::addColumn<rp::PlanDocument>("document");
        // The window's status line and the command line's message; empty
        // when the page is reported.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");

        const auto nvr = [](std::vector<std::string> bitrates, std::string disk = "1.0TB") {
            rp::PlanDocument document = fourChannelPlan();
            for (std::size_t i = 0; i < bitrates.size(); ++i)
                document.plan.nvr.rows[i].bitrate = bitrates[i];
            document.plan.nvr.diskSize = std::move(disk);
            return document;
        };
        const auto hybrid = [](std::string camera, std::string quality) {
            rp::PlanDocument document = fourChannelPlan();
            document.plan.current = rp::Page::HYBRID;
            document.plan.hybrid.model = "MT-301";
            document.plan.hybrid.rows.assign(4, {true, "IP-Camera", "2.0Mbps"});
            document.plan.hybrid.rows[1] = {true, std::move(camera), std::move(quality)};
            return document;
        };
        const auto dvr = [](std::string resolution, std::string disk = "250GB") {
            rp::PlanDocument document = fourChannelPlan();
            document.plan.current = rp::Page::DVR;
            document.plan.dvr.model = "MT-501";
            document.plan.dvr.rows.assign(4, {true, "D1", "Best", 15});
            document.plan.dvr.rows[2].resolution = std::move(resolution);
            document.plan.dvr.diskSize = std::move(disk);
            return document;
        };
        rp::PlanDocument unticked = nvr({"2.0Mbps", "abc"});
        unticked.plan.nvr.rows[1].ticked = false;
        rp::PlanDocument retention = nvr({"2.0Mbps", "6Mbps"});
        retention.retentionDays[std::size_t(rp::Page::NVR)] = 45;

        const QString bitrate = "CH02: a bitrate such as 2.0Mbps";
        QTest::newRow("NVR as listed") << nvr({"2.0Mbps", "4.0Mbps"}) << "" << "";
        QTest::newRow("NVR typed") << nvr({"3Mbps", " 2.5 mbps", "0Mbps"}) << "" << "";
        QTest::newRow("NVR unreadable row not ticked") << unticked << "" << "";
        QTest::newRow("NVR with a retention period") << retention << "" << "";
        QTest::newRow("NVR negative") << nvr({"2.0Mbps", "-8Mbps"}) << bitrate << "NVR " + bitrate;
        QTest::newRow("NVR letters") << nvr({"2.0Mbps", "abc"}) << bitrate << "NVR " + bitrate;
        QTest::newRow("NVR unit alone") << nvr({"2.0Mbps", "Mbps"}) << bitrate << "NVR " + bitrate;
        QTest::newRow("NVR beyond the double range")
            << nvr({"2.0Mbps", "1e999Mbps"}) << bitrate << "NVR " + bitrate;
        QTest::newRow("NVR decimal comma under a point")
            << nvr({"2.0Mbps", "2,5Mbps"}) << bitrate << "NVR " + bitrate;
        QTest::newRow("NVR disk that names no size")
            << nvr({"2.0Mbps"}, "big") << "Hard Disk Size: a disk size such as 250GB or 2.0TB"
            << "NVR Hard Disk Size: a disk size such as 250GB or 2.0TB";
        QTest::newRow("Hybrid as listed") << hybrid("Analog-Camera", "512Kbps(Medium)") << "" << "";
        QTest::newRow("Hybrid quality word")
            << hybrid("IP-Camera", "fast") << "CH02 quality: an IP-Camera quality such as 1.0Mbps"
            << "Hybrid CH02 quality: an IP-Camera quality such as 1.0Mbps";
        QTest::newRow("Hybrid empty quality")
            << hybrid("Analog-Camera", "")
            << "CH02 quality: an Analog-Camera quality such as 2.0Mbps(Best)"
            << "Hybrid CH02 quality: an Analog-Camera quality such as 2.0Mbps(Best)";
        QTest::newRow("DVR as listed") << dvr("CIF") << "" << "";
        QTest::newRow("DVR resolution in small letters")
            << dvr("d1") << "CH03 resolution: D1, Half-D1 or CIF"
            << "DVR CH03 resolution: D1, Half-D1 or CIF";
        QTest::newRow("DVR 4K") << dvr("4K") << "CH03 resolution: D1, Half-D1 or CIF"
                                << "DVR CH03 resolution: D1, Half-D1 or CIF";
        QTest::newRow("DVR disk of no size")
            << dvr("D1", "0TB") << "Hard Disk Size: a disk size such as 250GB or 2.0TB"
            << "DVR Hard Disk Size: a disk size such as 250GB or 2.0TB";
    }

    void windowAndCommandLineAgree()
    {
        QFETCH(rp::PlanDocument, document);
        QFETCH(QString, status);
        QFETCH(QString, message);
        const QString plan = inFolder("agree.rplan");
        QVERIFY(writeFile(plan, planBytes(document)));
        QVERIFY(form->openPlan(plan));
        const QString page = document.plan.current == rp::Page::NVR      ? "NVR_Page"
                             : document.plan.current == rp::Page::HYBRID ? "Hybrid_Page"
                                                                         : "DVR_Page";
        QCOMPARE(form->findChild<QTabWidget *>()->currentWidget()->objectName(), page);
        click(find<QPushButton>(*form, pagePrefix(page) + "CalculateBtn"));
        QCOMPARE(find<QLabel>(*form, pagePrefix(page) + "StatusLabel")->text(), status);

        const Run run = runProgram({"--report", "text", plan});
        if (message.isEmpty()) {
            QCOMPARE(QString::fromLocal8Bit(run.error), QString());
            QCOMPARE(run.status, 0);
            const QString copied = copyReport(page);
            QVERIFY2(copied.startsWith("Recording Planner\t"), qPrintable(copied));
            QCOMPARE(QString::fromUtf8(run.output), copied);
        } else {
            QCOMPARE(run.status, 1);
            QCOMPARE(run.output, QByteArray());
            // One line, ended as the system ends a line of text (CR LF on Windows).
            QCOMPARE(QString::fromLocal8Bit(run.error).replace("\r\n", "\n"),
                     QString("recording-planner: %1: %2\n").arg(QDir::toNativeSeparators(plan), message));
            QCOMPARE(copyReport(page), QString("no Copy Report entry enabled"));
        }
    }

    // The retention period a plan asked for is in its report, as in the
    // window's once the days were asked for; a disk that holds fewer days
    // says so, naming the days it holds as its own figure does.
    void retentionPeriodReported_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("tooFew");
        QTest::newRow("7 days, which the disk holds") << 7 << false;
        QTest::newRow("30 days, more than the disk holds") << 30 << true;
    }

    void retentionPeriodReported()
    {
        QFETCH(int, days);
        QFETCH(bool, tooFew);
        rp::PlanDocument document = fourChannelPlan();
        document.retentionDays[std::size_t(rp::Page::NVR)] = days;
        const QString plan = inFolder("retention.rplan");
        QVERIFY(writeFile(plan, planBytes(document)));
        const Run run = runProgram({"--report", "text", plan});
        QCOMPARE(run.status, 0);
        const QString text = QString::fromUtf8(run.output);
        QCOMPARE(lineValue(text, "Retention (Day)"), QString::number(days));
        const Run without = runProgram({"--report", "text", m_plan});
        QCOMPARE(without.status, 0);
        QVERIFY(run.output.startsWith(without.output));
        const QString warning = lineValue(text, "Warning");
        if (tooFew) {
            const QString held = lineValue(text, "Full Record Time (Day)");
            QVERIFY2(warning.startsWith(QString("The disk holds %1 days, fewer than the %2 days "
                                                "asked for; ")
                                            .arg(held)
                                            .arg(days))
                         && warning.endsWith(" would hold them."),
                     qPrintable(text));
        } else {
            QVERIFY2(warning.isNull(), qPrintable(text));
        }

        QVERIFY2(!run.output.contains("Recording Schedule"), run.output.constData());

        // On a schedule: a line saying it after the days, and the capacity
        // for 8 h x 30 % = 2.4 h a day, a tenth of the day around the clock.
        document.recordingSchedules[std::size_t(rp::Page::NVR)] = {8, 30};
        QVERIFY(writeFile(plan, planBytes(document)));
        const Run scheduled = runProgram({"--report", "text", plan});
        QCOMPARE(scheduled.status, 0);
        QVERIFY(scheduled.output.startsWith(without.output));
        QVERIFY2(scheduled.output.contains("Retention (Day)\t" + QByteArray::number(days)
                                           + "\nRecording Schedule\t8 hours a day, 30% of them "
                                             "recorded\nUsable Capacity Needed (GB)\t"),
                 scheduled.output.constData());
        const auto capacity = [](const QByteArray &output) {
            const QByteArray caption = "Usable Capacity Needed (GB)\t";
            const qsizetype at = output.indexOf(caption) + caption.size();
            return output.mid(at, output.indexOf('\n', at) - at).toDouble();
        };
        QVERIFY(capacity(run.output) > 1.0);
        QVERIFY2(qAbs(capacity(scheduled.output) - capacity(run.output) / 10) <= 0.001,
                 scheduled.output.constData());
    }

    // The PDF, made without a display, holds the text report's settings and
    // figures.
    void pdfReport()
    {
        const QString pdf = inFolder("four.pdf");
        const Run run = runProgram({"--report", "pdf", "--output", pdf, m_plan});
        QCOMPARE(QString::fromLocal8Bit(run.error), QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.output, QByteArray());
        QVERIFY(fileBytes(pdf).startsWith("%PDF-"));
#ifdef Q_OS_WIN
        QSKIP("the PDF is written; reading its text back needs poppler's pdftotext, a Linux "
              "program: the Linux run checks the text");
#else
        const Run text = runProgram({"--report", "text", m_plan});
        QCOMPARE(text.status, 0);
        const QString read = pdfText(pdf).simplified();
        for (const QString &line : QString::fromUtf8(text.output).split('\n', Qt::SkipEmptyParts)) {
            const QStringList cells = line.split('\t');
            // Settings and figures are a caption and a value: both on the page, in that order.
            if (cells.size() == 2)
                QVERIFY2(read.contains(cells[0] + ' ' + cells[1]) || read.contains(cells[0] + ": " + cells[1]),
                         qPrintable(line + " not in: " + read));
        }
#endif
    }

    // The spreadsheet of each page of a full plan, 25 NVR channels and 16
    // Hybrid ones, made without a display, holds the text report's lines with
    // the totals as formulas (tests/support/xlsx_check.py); it replaces an
    // older file.
    void spreadsheetReport_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("locale"); // empty: the C locale's
        QTest::newRow("NVR") << "nvr" << "";
        QTest::newRow("Hybrid") << "hybrid" << "";
        QTest::newRow("DVR") << "dvr" << "";
#ifndef Q_OS_WIN
        // Figures with a decimal comma; the file's numbers are the same.
        QTest::newRow("NVR, German") << "nvr" << "de_DE";
#endif
    }

    void spreadsheetReport()
    {
        QFETCH(QString, page);
        QFETCH(QString, locale);
        QStringList variables;
        if (!locale.isEmpty()) {
            QVERIFY(QDir().mkpath(inFolder("locales")));
            QProcess compile;
            compile.start("localedef", {"-i", locale, "-f", "UTF-8", "-c",
                                        inFolder("locales/" + locale + ".UTF-8")});
            if (!compile.waitForFinished(60000) || compile.exitCode() != 0)
                QSKIP(qPrintable("localedef cannot compile " + locale + " here: "
                                 + compile.readAllStandardError()));
            variables << "LC_ALL=" + locale + ".UTF-8" << "LOCPATH=" + inFolder("locales");
        }
        rp::PlanDocument document;
        document.plan.nvr = {"MT-109", true, true, {}, "3.3TB"};
        for (int i = 0; i < 25; ++i)
            document.plan.nvr.rows.push_back({i % 7 != 3, i % 3 ? "2.0Mbps" : "8.0Mbps"});
        document.plan.hybrid = {"MT-304", true, false, {}, "4.0TB"};
        for (int i = 0; i < 16; ++i)
            document.plan.hybrid.rows.push_back(
                {i != 5, i % 2 ? "IP-Camera" : "Analog-Camera", i % 2 ? "3.0MKbps" : "512Kbps(Medium)"});
        document.plan.dvr = {"MT-501", true, true, {}, "500GB"};
        for (int i = 0; i < 4; ++i)
            document.plan.dvr.rows.push_back({true, "D1", "High", 5 + 5 * i});
        document.retentionDays[std::size_t(rp::Page::HYBRID)] = 90;
        const QString plan = inFolder("full.rplan");
        QVERIFY(writeFile(plan, planBytes(document)));

        const Run text = runProgram({"--report", "text", "--page", page, plan}, variables);
        QCOMPARE(text.status, 0);
        const QRegularExpression comma("\nTotal Data/Hour \\(GB\\)\t[0-9]+,[0-9]{3}\n");
        QCOMPARE(QString::fromUtf8(text.output).contains(comma), !locale.isEmpty());
        const QString name = "full-" + page + locale;
        const QString textPath = inFolder(name + ".txt");
        QVERIFY(writeFile(textPath, text.output));
        const QString xlsx = inFolder(name + ".xlsx");
        QVERIFY(writeFile(xlsx, "older spreadsheet"));
        const Run run = runProgram({"--report", "xlsx", "--page", page, "--output", xlsx, plan},
                                   variables);
        QCOMPARE(QString::fromLocal8Bit(run.error), QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.output, QByteArray());
        QVERIFY(fileBytes(xlsx).startsWith("PK\x03\x04"));
#ifdef Q_OS_WIN
        QSKIP("the workbook is written; openpyxl, which reads it back, runs in the Linux run");
#else
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{RP_XLSX_CHECK, xlsx, textPath};
        if (!locale.isEmpty())
            arguments.insert(1, "--comma");
        check.start(QStringLiteral(RP_PYTHON3), arguments);
        QVERIFY(check.waitForFinished(60000));
        const QByteArray said = check.readAll();
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                 said.constData());
#endif
    }

    // A plan given to the window sets its pages; one it cannot read is
    // explained and changes nothing.
    void windowOpensAPlan()
    {
        const rp::PlanDocument document = fourChannelPlan();
        QVERIFY(form->openPlan(m_plan));
        QCOMPARE(form->plan().nvr, document.plan.nvr);
        QCOMPARE(form->plan().current, rp::Page::NVR);

        const rp::WindowPlan before = form->plan();
        QString said;
        whenModalOpens<QMessageBox>([&said](QMessageBox *box) {
            said = box->windowTitle() + ": " + box->text();
            box->accept();
        });
        QVERIFY(!form->openPlan(inFolder("notes.rplan")));
        const QString expected = "Warning: " + QDir::toNativeSeparators(inFolder("notes.rplan"))
                                 + " cannot be opened: it is not a Recording Planner plan";
        QVERIFY2(said.startsWith(expected), qPrintable(said));
        QVERIFY(form->plan() == before);
    }
};

RP_TEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
