// A page's plan: what the user set, read from the page as a value, kept in a
// plan file that a fresh window opens, as when the program is given it, and
// read back the same; and the figures "Calculate" shows for it, the same
// whether the user set the page or the opened plan did.

#include "estimate/PlanFile.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

using namespace testsupport;

namespace {

// Presses the right arrow until the position reads target (it wraps).
bool stepTo(UpDown *upDown, int target)
{
    for (int presses = 0; presses <= 40; ++presses) {
        if (upDown->position() == target)
            return true;
        stepUp(upDown);
    }
    return false;
}

struct Figures {
    QString hourTotal;
    QString dayTotal;
    QString fullHours;
    QString fullDays;
    QString limit;
    bool operator==(const Figures &) const = default;
};

} // namespace

Q_DECLARE_METATYPE(Figures)

namespace QTest {
template <>
char *toString(const Figures &f)
{
    return qstrdup(QStringList{f.hourTotal, f.dayTotal, f.fullHours, f.fullDays, f.limit}
                       .join(" | ")
                       .toUtf8()
                       .constData());
}
} // namespace QTest

namespace {

// One case: the page, what the user does there, the plan that gives, and the figures.
struct Case {
    QString page;
    std::function<void(MainWindow &)> userSets;
    rp::WindowPlan expected; // only the case's own page is compared
    QString limitName;       // the report's limit figure
    Figures figures;
    bool warned;
};

std::vector<rp::NvrRowPlan> nvrRows(int count, const char *bitrate)
{
    return std::vector<rp::NvrRowPlan>(std::size_t(count), {true, bitrate});
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> table = [] {
        std::vector<Case> c;

        // MT-101, no extra streams, every row at 4.0Mbps by the hot key, the
        // fourth typed lower.
        rp::WindowPlan nvr;
        nvr.current = rp::Page::NVR;
        nvr.nvr = {"MT-101", false, false, nvrRows(4, "4.0Mbps"), "250GB"};
        nvr.nvr.rows[3].bitrate = "1.0Mbps";
        c.push_back({"NVR_Page",
                     [](MainWindow &w) {
                         pick(find<EditComboBox>(w, "NVRMachineComboBox"), "MT-101");
                         click(find<QCheckBox>(w, "NVRRecordSubStreamCheckBox"));
                         click(find<QCheckBox>(w, "NVRRecordMobileStreamCheckBox"));
                         pick(find<EditComboBox>(w, "NVRSelectALLComboBox"), "4.0Mbps");
                         click(find<QPushButton>(w, "NVRSetAllButton"));
                         typeInto(find<EditComboBox>(w, "NVRComboBox04"), "1.0Mbps");
                     },
                     nvr,
                     "NVRTotalBitRateValueLabel",
                     {"5.475", "131.401", "42.465", "1.769", "13.0Mbps / 16.0Mbps"},
                     false});

        // MT-303 with three IP cameras, three analog ones and ten rows off, on 1.0TB.
        rp::WindowPlan hybrid;
        hybrid.current = rp::Page::HYBRID;
        hybrid.hybrid.model = "MT-303";
        for (int i = 1; i <= 16; ++i) {
            if (i <= 3)
                hybrid.hybrid.rows.push_back({true, "IP-Camera", "8.0MKbps"});
            else if (i <= 6)
                hybrid.hybrid.rows.push_back({true, "Analog-Camera", "256Kbps(Low)"});
            else
                hybrid.hybrid.rows.push_back({false, "Analog-Camera", "2.0Mbps(Best)"});
        }
        hybrid.hybrid.diskSize = "1.0TB";
        c.push_back({"Hybrid_Page",
                     [](MainWindow &w) {
                         pick(find<EditComboBox>(w, "HYBRIDMachineComboBox"), "MT-303");
                         for (int i = 1; i <= 16; ++i) {
                             const QString row = two(i);
                             if (i > 6) {
                                 click(find<QCheckBox>(w, "HYBRIDCheckBox" + row));
                                 continue;
                             }
                             pick(find<EditComboBox>(w, "HYBRIDCameraComboBox" + row),
                                  i <= 3 ? "IP-Camera" : "Analog-Camera");
                             pick(find<EditComboBox>(w, "HYBRIDComboBox" + row),
                                  i <= 3 ? "8.0MKbps" : "256Kbps(Low)");
                         }
                         // The disk size sits in the report, which the first press shows.
                         click(find<QPushButton>(w, "HYBRIDCalculateBtn"));
                         pick(find<EditComboBox>(w, "HYBRIDDiskSizeComboBox"), "1.0TB");
                     },
                     hybrid,
                     "HYBRIDTotalBitRateValueLabel",
                     {"15.798", "379.157", "60.280", "2.512", "24.8Mbps / 24.0Mbps"},
                     true});

        // QV-504 (typed), every row at 7 fps by the hot key, rows 1 to 4 off.
        rp::WindowPlan dvr;
        dvr.current = rp::Page::DVR;
        dvr.dvr = {"QV-504", true, false, {}, "250GB"};
        for (int i = 1; i <= 8; ++i)
            dvr.dvr.rows.push_back({i > 4, "D1", "Best", 7});
        c.push_back({"DVR_Page",
                     [](MainWindow &w) {
                         typeInto(find<EditComboBox>(w, "DVRMachineComboBox"), "QV-504");
                         if (!stepTo(find<UpDown>(w, "DVRSelectALLFPSUP"), 7))
                             qFatal("the hot key's frame rate did not reach 7");
                         click(find<QPushButton>(w, "DVRSelectALLFPSBtn"));
                         for (int i = 1; i <= 4; ++i)
                             click(find<QCheckBox>(w, "DVRCheckBox" + two(i)));
                     },
                     dvr,
                     "DVRTotalCIFValueLabel",
                     {"4.756", "114.141", "48.887", "2.037", "112.0CIF / 240.0CIF"},
                     false});

        // MT-501 under PAL at 25 fps: over the recording performance.
        rp::WindowPlan pal;
        pal.current = rp::Page::DVR;
        pal.dvr = {"MT-501", true, true, {}, "250GB"};
        for (int i = 1; i <= 4; ++i)
            pal.dvr.rows.push_back({true, "D1", "Best", 25});
        c.push_back({"DVR_Page",
                     [](MainWindow &w) {
                         pick(find<EditComboBox>(w, "DVRMachineComboBox"), "MT-501");
                         click(find<QRadioButton>(w, "DVRPALRB"));
                         if (!stepTo(find<UpDown>(w, "DVRSelectALLFPSUP"), 25))
                             qFatal("the hot key's frame rate did not reach 25");
                         click(find<QPushButton>(w, "DVRSelectALLFPSBtn"));
                     },
                     pal,
                     "DVRTotalCIFValueLabel",
                     {"8.363", "200.712", "27.801", "1.158", "400.0CIF / 200.0CIF"},
                     true});
        return c;
    }();
    return table;
}

bool samePagePlan(const rp::WindowPlan &a, const rp::WindowPlan &b)
{
    if (a.current != b.current)
        return false;
    switch (a.current) {
    case rp::Page::NVR:
        return a.nvr == b.nvr;
    case rp::Page::HYBRID:
        return a.hybrid == b.hybrid;
    case rp::Page::DVR:
        return a.dvr == b.dvr;
    }
    return false;
}

} // namespace

class PlanTest : public WindowTest
{
    Q_OBJECT

    QTemporaryDir folder;

    // The plan in a file of its own, opened as the program opens the file it is given.
    [[nodiscard]] bool open(const rp::WindowPlan &plan)
    {
        const QString path = folder.filePath("plan.rplan");
        QFile file(path);
        const QByteArray bytes =
            QByteArray::fromStdString(rp::writePlanFile({plan, {}, {}}, "Recording Planner test"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            return false;
        file.close();
        return form->openPlan(path);
    }

    Figures shownFigures(const Case &c)
    {
        const QString prefix = pagePrefix(c.page);
        const auto text = [this, &prefix](const char *role) {
            return find<QLabel>(*form, prefix + QLatin1String(role))->text();
        };
        return {text("HourTotalDataValueLabel"), text("DayTotalDataValueLabel"),
                text("FullRecordTimeValueLabel"), text("FullRecordDayValueLabel"),
                find<QLabel>(*form, c.limitName)->text()};
    }

    // Presses the page's "Calculate"; whether a warning box came, as the case expects.
    [[nodiscard]] bool calculate(const Case &c)
    {
        WarningRecorder warnings;
        click(find<QPushButton>(*form, pagePrefix(c.page) + QStringLiteral("CalculateBtn")));
        return warnings.seen().size() == (c.warned ? 1u : 0u);
    }

private slots:
    void userSetPageThenPlan_data()
    {
        QTest::addColumn<int>("index");
        const QString names[] = {"NVR MT-101", "Hybrid MT-303 mixed on 1.0TB",
                                 "DVR QV-504 typed, rows 1-4 off", "DVR MT-501 PAL over"};
        for (int i = 0; i < int(cases().size()); ++i)
            QTest::newRow(qPrintable(names[i])) << i;
    }

    void userSetPageThenPlan()
    {
        QFETCH(int, index);
        const Case &c = cases()[std::size_t(index)];

        showPage(*form, c.page);
        {
            WarningRecorder early; // the Hybrid case's first press may warn
            c.userSets(*form);
        }
        QVERIFY(calculate(c));
        QCOMPARE(shownFigures(c), c.figures);
        const rp::WindowPlan read = form->plan();
        QVERIFY(samePagePlan(read, c.expected));

        // The plan opened in a fresh window shows the same page, and the same figures.
        finish();
        QVERIFY(start());
        QVERIFY(open(read));
        QVERIFY(form->plan() == read);
        QCOMPARE(find<QTabWidget>(*form, "MachinePage")->currentWidget()->objectName(), c.page);
        QCOMPARE(chosenModel(*form), read.current == rp::Page::NVR      ? read.nvr.model
                                     : read.current == rp::Page::HYBRID ? read.hybrid.model
                                                                        : read.dvr.model);
        QVERIFY(calculate(c));
        QCOMPARE(shownFigures(c), c.figures);
    }

    // "Record SubStream" and "Record MobileStream" each as the plan's own field says.
    void streamOptionsOpenedEachFromItsField_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("subStream");
        QTest::addColumn<bool>("mobileStream");
        QTest::newRow("NVR, sub-stream only") << "NVR_Page" << true << false;
        QTest::newRow("NVR, mobile stream only") << "NVR_Page" << false << true;
        QTest::newRow("Hybrid, sub-stream only") << "Hybrid_Page" << true << false;
        QTest::newRow("Hybrid, mobile stream only") << "Hybrid_Page" << false << true;
    }

    void streamOptionsOpenedEachFromItsField()
    {
        QFETCH(QString, page);
        QFETCH(bool, subStream);
        QFETCH(bool, mobileStream);
        rp::WindowPlan plan;
        if (page == "NVR_Page") {
            plan.current = rp::Page::NVR;
            plan.nvr = {"MT-101", subStream, mobileStream, {4, {true, "2.0Mbps"}}, "250GB"};
        } else {
            plan.current = rp::Page::HYBRID;
            plan.hybrid = {
                "MT-301", subStream, mobileStream, {4, {true, "Analog-Camera", "High"}}, "250GB"};
        }
        QVERIFY(open(plan));
        const QString prefix = pagePrefix(page);
        QCOMPARE(find<QCheckBox>(*form, prefix + "RecordSubStreamCheckBox")->isChecked(),
                 subStream);
        QCOMPARE(find<QCheckBox>(*form, prefix + "RecordMobileStreamCheckBox")->isChecked(),
                 mobileStream);
    }

    // A Hybrid row opened as an IP camera's offers the IP cameras' qualities.
    void ipCameraRowOpenedOffersIpQualities()
    {
        rp::WindowPlan plan;
        plan.current = rp::Page::HYBRID;
        plan.hybrid = {"MT-301",
                       true,
                       true,
                       {{true, "IP-Camera", "4.0MKbps"}, {true, "Analog-Camera", "High"}},
                       "250GB"};
        QVERIFY(open(plan));
        const auto offered = [this](int row) {
            EditComboBox *box = HYBRIDComboBoxes(*form)[row];
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            return items;
        };
        QCOMPARE(HYBRIDComboBoxes(*form)[1]->text(), "4.0MKbps");
        QVERIFY2(offered(1).contains("8.0MKbps") && !offered(1).contains("512Kbps(Medium)"),
                 qPrintable(offered(1).join(", ")));
        QVERIFY2(offered(2).contains("512Kbps(Medium)") && !offered(2).contains("8.0MKbps"),
                 qPrintable(offered(2).join(", ")));
    }

    // Every page's plan survives the write and read, the pages not shown too.
    void wholeWindowRoundTrip()
    {
        rp::WindowPlan plan;
        plan.current = rp::Page::HYBRID;
        for (const Case &c : cases()) {
            if (c.expected.current == rp::Page::NVR)
                plan.nvr = c.expected.nvr;
            else if (c.expected.current == rp::Page::HYBRID)
                plan.hybrid = c.expected.hybrid;
            else
                plan.dvr = c.expected.dvr;
        }
        QVERIFY(open(plan));
        QVERIFY(form->plan() == plan);
        QCOMPARE(chosenModel(*form), std::string("MT-303"));
        QCOMPARE(shownRows(*form), 16);
        // A typed text that names nothing is kept as typed.
        plan.nvr.rows[1].bitrate = "fast";
        plan.dvr.rows[0].resolution = "4K";
        QVERIFY(open(plan));
        QVERIFY(form->plan() == plan);
    }
};

RP_TEST_MAIN(PlanTest)
#include "plan_test.moc"
