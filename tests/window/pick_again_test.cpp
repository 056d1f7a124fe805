// Picking an entry from a list acts even when that entry is the text already
// shown: each case leaves a selector showing an entry, changes what that pick
// set up, picks the same entry again from the open list and checks that the
// pick did its work once more.

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include "controls/Panel.h"

#include <QGroupBox>

#include <memory>

using namespace testsupport;

namespace {

// Each data row names a Case, a page, the entry to pick and whether to pick it by keys; the test
// shows that page, gathers its widgets into a Page with page() and runs the branch for its Case.
// Every branch sets a selector to the entry, changes what that pick set up, picks the same entry
// again through pickAgain and checks the state the pick restores. Case travels through the data
// table as an int and is cast back in the switch.
enum class Case {
    ModelAfterPageChange, // "Calculate" works again
    TypedModelThenPicked, // rows ticked again, first choice shown
    RowCameraType,        // quality back to the first entry of the list
    HotKeyCameraType,
    RowCameraTypeWrittenBySet,
    DvrFrameRates, // the initial frame rates come back
};

// Widgets one page's cases need; check and quality turn a row number into that row's box.
struct Page {
    QString name;
    EditComboBox *machine;
    QPushButton *calculate;
    QGroupBox *report;
    QLabel *hourTotal;
    std::function<QCheckBox *(int)> check;
    std::function<EditComboBox *(int)> quality;
};

// Names start with pagePrefix(name), and only the DVR page calls its row boxes QualityComboBox.
// The lambdas hold f by reference, so a Page must not outlive the window.
Page page(MainWindow &f, const QString &name)
{
    const QString prefix = pagePrefix(name);
    const QString quality = prefix + (name == "DVR_Page" ? "QualityComboBox" : "ComboBox");
    return {name,
            find<EditComboBox>(f, prefix + "MachineComboBox"),
            find<QPushButton>(f, prefix + "CalculateBtn"),
            find<QGroupBox>(f, prefix + "ReportGroupBox"),
            find<QLabel>(f, prefix + "HourTotalDataValueLabel"),
            [&f, prefix](int i) { return find<QCheckBox>(f, prefix + "CheckBox" + two(i)); },
            [&f, quality](int i) { return find<EditComboBox>(f, quality + two(i)); }};
}

// Captions of DVRFPSPanel rows 1 to rows, in row order.
QStringList frameRates(const MainWindow &f, int rows)
{
    QStringList rates;
    for (int i = 1; i <= rows; ++i)
        rates << find<Panel>(f, "DVRFPSPanel" + two(i))->caption();
    return rates;
}

} // namespace

class PickAgainTest : public WindowTest
{
    Q_OBJECT

private slots:
    void pickingTheShownEntryAgainActs_data();
    void pickingTheShownEntryAgainActs();

private:
    // Lets one case run either with a mouse pick or with a key pick of the same entry.
    void pickAgain(EditComboBox *box, const QString &text, bool byKeys)
    {
        if (byKeys)
            pickWithKeys(box, text);
        else
            pick(box, text);
    }
};

void PickAgainTest::pickingTheShownEntryAgainActs_data()
{
    // The Case goes into the table as an int column and is cast back before the switch.
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("byKeys");
    // Adds one data row; a case may appear twice, once picked by mouse and once by keys.
    const auto row = [](const char *name, Case what, const char *pageName, const char *entry,
                        bool byKeys) {
        QTest::newRow(name) << int(what) << QString(pageName) << QString(entry) << byKeys;
    };
    row("NVR model after a page change", Case::ModelAfterPageChange, "NVR_Page", "MT-102", false);
    row("NVR model after a page change, keys", Case::ModelAfterPageChange, "NVR_Page", "MT-102",
        true);
    row("Hybrid model after a page change", Case::ModelAfterPageChange, "Hybrid_Page", "MT-301",
        false);
    row("DVR model after a page change", Case::ModelAfterPageChange, "DVR_Page", "MT-501", false);
    row("NVR model typed, then picked", Case::TypedModelThenPicked, "NVR_Page", "MT-104", false);
    row("Hybrid model typed, then picked", Case::TypedModelThenPicked, "Hybrid_Page", "MT-302",
        false);
    row("DVR model typed, then picked", Case::TypedModelThenPicked, "DVR_Page", "MT-502", true);
    row("row camera, analog", Case::RowCameraType, "Hybrid_Page", "Analog-Camera", false);
    row("row camera, IP", Case::RowCameraType, "Hybrid_Page", "IP-Camera", false);
    row("row camera, IP, keys", Case::RowCameraType, "Hybrid_Page", "IP-Camera", true);
    row("hot-key camera, analog", Case::HotKeyCameraType, "Hybrid_Page", "Analog-Camera", false);
    row("hot-key camera, IP, keys", Case::HotKeyCameraType, "Hybrid_Page", "IP-Camera", true);
    row("row camera written by Set", Case::RowCameraTypeWrittenBySet, "Hybrid_Page", "IP-Camera",
        false);
    row("DVR model restores the frame rates", Case::DvrFrameRates, "DVR_Page", "MT-501", false);
    row("DVR model restores the frame rates, keys", Case::DvrFrameRates, "DVR_Page", "MT-501",
        true);
}

void PickAgainTest::pickingTheShownEntryAgainActs()
{
    QFETCH(int, what);
    QFETCH(QString, pageName);
    QFETCH(QString, entry);
    QFETCH(bool, byKeys);
    WarningRecorder warnings;
    showPage(*form, pageName);
    // Taken after showPage, so every widget belongs to the page under test.
    const Page p = page(*form, pageName);

    switch (Case(what)) {
    case Case::ModelAfterPageChange: {
        // The model's rows as chosen: 16 x (1,000 + 192 + 100) kbit/s and
        // 64 kbit/s; 4 x 2.0Mbps(Best) analog; 4 x D1, Best, 15 fps.
        const QString hourTotal = pageName == "NVR_Page"      ? "8.690"
                                  : pageName == "Hybrid_Page" ? "6.813"
                                                              : "6.019";
        pick(p.machine, entry);
        click(p.check(2));
        // The DVR page leaves for the NVR page and back; every other page leaves for the DVR page.
        showPage(*form, pageName == "DVR_Page" ? "NVR_Page" : "DVR_Page");
        showPage(*form, pageName);
        // The page kept its model and the row cleared; picking the model
        // again ticks every row afresh.
        QCOMPARE(chosenModel(*form), entry.toStdString());
        QVERIFY(!p.check(2)->isChecked());
        // The entry is already shown, yet the pick must still act.
        pickAgain(p.machine, entry, byKeys);
        QCOMPARE(chosenModel(*form), entry.toStdString());
        QVERIFY(p.check(2)->isChecked());
        click(p.calculate);
        QVERIFY(!p.report->isHidden());
        // The hour total shows that Calculate worked on the re-ticked rows.
        QCOMPARE(p.hourTotal->text(), hourTotal);
        break;
    }
    case Case::TypedModelThenPicked: {
        // Typing sets the model before any pick, which chosenModel confirms.
        typeInto(p.machine, entry);
        QCOMPARE(chosenModel(*form), entry.toStdString());
        const QString first = p.quality(1)->itemText(0);
        click(p.check(2));
        // A second quality entry and a cleared row 2, both of which the later pick must undo.
        pick(p.quality(1), p.quality(1)->itemText(1));
        QVERIFY(!p.check(2)->isChecked());
        pickAgain(p.machine, entry, byKeys);
        QVERIFY(p.check(2)->isChecked());
        QCOMPARE(p.quality(1)->text(), first);
        break;
    }
    case Case::RowCameraType: {
        // MT-301 provides the row 3 camera and quality boxes used below.
        pick(p.machine, "MT-301");
        EditComboBox *camera = find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(3));
        EditComboBox *quality = find<EditComboBox>(*form, "HYBRIDComboBox" + two(3));
        pick(camera, entry);
        const QString first = quality->itemText(0);
        // The last entry differs from the first whenever the list holds more than one entry.
        pick(quality, quality->itemText(quality->count() - 1));
        pickAgain(camera, entry, byKeys);
        QCOMPARE(camera->text(), entry);
        QCOMPARE(quality->text(), first);
        break;
    }
    case Case::HotKeyCameraType: {
        pick(p.machine, "MT-301");
        EditComboBox *camera = find<EditComboBox>(*form, "HYBRIDSelectALLCameraComboBox");
        EditComboBox *quality = find<EditComboBox>(*form, "HYBRIDSelectALLComboBox");
        pick(camera, entry);
        const QString first = quality->itemText(0);
        // Index 3 requires at least four hot-key quality entries.
        pick(quality, quality->itemText(3));
        pickAgain(camera, entry, byKeys);
        QCOMPARE(quality->text(), first);
        break;
    }
    case Case::RowCameraTypeWrittenBySet: {
        pick(p.machine, "MT-301");
        // Set copies the hot-key camera and quality into the rows, so row 2 shows both before the
        // pick.
        pick(find<EditComboBox>(*form, "HYBRIDSelectALLCameraComboBox"), entry);
        pick(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox"), "8.0MKbps");
        click(find<QPushButton>(*form, "HYBRIDSetAllButton"));
        EditComboBox *camera = find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(2));
        EditComboBox *quality = find<EditComboBox>(*form, "HYBRIDComboBox" + two(2));
        QCOMPARE(camera->text(), entry);
        QCOMPARE(quality->text(), QString("8.0MKbps"));
        pickAgain(camera, entry, byKeys);
        // Picking the camera again replaces the copied 8.0MKbps with 1.0Mbps.
        QCOMPARE(quality->text(), QString("1.0Mbps"));
        break;
    }
    case Case::DvrFrameRates: {
        pick(p.machine, entry);
        const QStringList initial = {"15", "15", "15", "15"};
        QCOMPARE(frameRates(*form, 4), initial);
        stepUp(find<UpDown>(*form, "DVRCHFPSUP" + two(1)));
        stepDown(find<UpDown>(*form, "DVRCHFPSUP" + two(4)));
        // The hot-key step moves only its own panel: rows 2 and 3 stay at 15.
        stepUp(find<UpDown>(*form, "DVRSelectALLFPSUP"));
        QCOMPARE(frameRates(*form, 4), (QStringList{"16", "15", "15", "14"}));
        QCOMPARE(find<Panel>(*form, "DVRSelectALLFPSPanel")->caption(), QString("16"));
        // Picking again returns the rows and the hot-key panel to 15.
        pickAgain(p.machine, entry, byKeys);
        QCOMPARE(frameRates(*form, 4), initial);
        QCOMPARE(find<Panel>(*form, "DVRSelectALLFPSPanel")->caption(), QString("15"));
        break;
    }
    }
}

RP_TEST_MAIN(PickAgainTest)
#include "pick_again_test.moc"
