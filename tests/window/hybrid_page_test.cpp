// The Hybrid page driven as a user drives it: model choice, camera types,
// the hot-key shortcuts, the page-change rule and "Calculate".

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QGroupBox>

#include <memory>

using namespace testsupport;

namespace {

// The expected selector lists, in the order the window must show them; QStringList equality is
// order-sensitive, so the tests also check that order.
const QStringList CameraTypes = {"Analog-Camera", "IP-Camera"};
const QStringList AnalogQualities = {"2.0Mbps(Best)", "1.5Mbps(High)", "1.0Mbps(Standard)",
                                     "512Kbps(Medium)", "256Kbps(Low)"};
const QStringList IPQualities = {"1.0Mbps",  "1.5Mbps",  "2.0Mbps",
                                 "3.0MKbps", "4.0MKbps", "8.0MKbps"};

// What a user sees of one Hybrid row.
struct HybridRow {
    // The fields are declared in the order that hybridRow's brace list fills them by position, so
    // reordering them would put values in the wrong fields without any compile error.
    bool checkShown = false;
    bool checked = false;
    bool cameraShown = false;
    QString camera;
    QStringList cameras;
    bool qualityShown = false;
    QString quality;
    QStringList qualities;
    bool figureShown = false;
    QString figure;

    // The defaulted comparison checks every field in turn, so one QCOMPARE of a row, or of a QList
    // of rows, covers visibility, ticks, selections, whole lists and figure text at once.
    bool operator==(const HybridRow &) const = default;
};

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString shownText(bool shown)
{
    return shown ? QStringLiteral("shown") : QStringLiteral("hidden");
}

// QTest picks this overload to print both sides of a failed QCOMPARE and frees the returned buffer
// with delete[], which matches the new[] allocation that qstrdup makes.
char *toString(const HybridRow &row)
{
    // The first arg call fills %1 to %9; the second then replaces %10, because a single-argument
    // arg replaces the lowest-numbered placeholder that is left.
    const QString text =
        QStringLiteral("check %1 %2, camera %3 \"%4\" of [%5], quality %6 \"%7\" of [%8], "
                       "figure %9 \"%10\"")
            .arg(shownText(row.checkShown), onOff(row.checked), shownText(row.cameraShown),
                 row.camera, row.cameras.join(','), shownText(row.qualityShown), row.quality,
                 row.qualities.join(','), shownText(row.figureShown))
            .arg(row.figure);
    return qstrdup(text.toUtf8().constData());
}

// For a failure message that QVERIFY2 does not free, unlike QCOMPARE's.
QByteArray described(const HybridRow &row)
{
    // The unique_ptr<char[]> frees the qstrdup buffer with delete[] once its bytes have been
    // copied into the returned QByteArray.
    const std::unique_ptr<char[]> text(toString(row));
    return QByteArray(text.get());
}

// Row i is read by object name, so i runs from 1, while the list index that callers use runs from
// 0.
HybridRow hybridRow(const MainWindow &form, int i)
{
    const QCheckBox *check = find<QCheckBox>(form, "HYBRIDCheckBox" + two(i));
    const EditComboBox *camera = find<EditComboBox>(form, "HYBRIDCameraComboBox" + two(i));
    const EditComboBox *quality = find<EditComboBox>(form, "HYBRIDComboBox" + two(i));
    const QLabel *label = find<QLabel>(form, "HYBRIDHourDataLabel" + two(i));
    // The brace list fills HybridRow's fields by position, so it must follow their declaration
    // order.
    return {shown(check),   check->isChecked(), shown(camera),  camera->text(), items(camera),
            shown(quality), quality->text(),    items(quality), shown(label),   label->text()};
}

// A row as a model choice leaves it: hidden, clear and without choices.
bool unused(const HybridRow &row)
{
    // The figure's visibility and text are not checked, so a row counts as unused whatever its
    // hour label still shows.
    return !row.checkShown && !row.checked && !row.cameraShown && row.cameras.isEmpty()
           && !row.qualityShown && row.qualities.isEmpty();
}

QList<HybridRow> hybridRows(const MainWindow &form)
{
    QList<HybridRow> rows;
    // Row 1 lands at index 0, so widget suffix two(i) matches list index i - 1 throughout the
    // tests.
    for (int i = 1; i <= PageRows; ++i)
        rows << hybridRow(form, i);
    return rows;
}

// What a user sees of one DVR row.
struct DvrRow {
    // This mirrors HybridRow for the DVR page, so a Hybrid action can be shown to leave every DVR
    // row exactly as it was.
    bool resolutionShown = false;
    QString resolution;
    QStringList resolutions;
    bool qualityShown = false;
    QString quality;
    QStringList qualities;
    bool checked = false;
    // The frame rate is the caption of the row's FPS panel, compared as text such as "30".
    QString frameRate;

    bool operator==(const DvrRow &) const = default;
};

char *toString(const DvrRow &row)
{
    const QString text =
        QStringLiteral("resolution %1 \"%2\" of [%3], quality %4 \"%5\" of [%6], %7, fps %8")
            .arg(shownText(row.resolutionShown), row.resolution, row.resolutions.join(','),
                 shownText(row.qualityShown), row.quality, row.qualities.join(','),
                 onOff(row.checked), row.frameRate);
    return qstrdup(text.toUtf8().constData());
}

QList<DvrRow> dvrRows(const MainWindow &form)
{
    QList<DvrRow> rows;
    // The DVR widgets are read by name even while another page is current, so this snapshot works
    // from any page.
    for (int i = 1; i <= PageRows; ++i) {
        const EditComboBox *resolution = find<EditComboBox>(form, "DVRResolutionComboBox" + two(i));
        const EditComboBox *quality = find<EditComboBox>(form, "DVRQualityComboBox" + two(i));
        rows << DvrRow{shown(resolution),
                       resolution->text(),
                       items(resolution),
                       shown(quality),
                       quality->text(),
                       items(quality),
                       find<QCheckBox>(form, "DVRCheckBox" + two(i))->isChecked(),
                       find<Panel>(form, "DVRFPSPanel" + two(i))->caption()};
    }
    return rows;
}

// What a user sees of the Hybrid hot keys.
struct HotKeys {
    QString camera;
    QStringList cameras;
    QString quality;
    QStringList qualities;
    // This is the tick of HYBRIDSetAllCheckBox, which a model choice leaves on, as
    // modelChoiceStartsEveryRowOver expects.
    bool allChannel = false;

    bool operator==(const HotKeys &) const = default;
};

char *toString(const HotKeys &keys)
{
    const QString text = QStringLiteral("camera \"%1\" of [%2], quality \"%3\" of [%4], all %5")
                             .arg(keys.camera, keys.cameras.join(','), keys.quality,
                                  keys.qualities.join(','), onOff(keys.allChannel));
    return qstrdup(text.toUtf8().constData());
}

HotKeys hotKeys(const MainWindow &form)
{
    const EditComboBox *camera = find<EditComboBox>(form, "HYBRIDSelectALLCameraComboBox");
    const EditComboBox *quality = find<EditComboBox>(form, "HYBRIDSelectALLComboBox");
    return {camera->text(), items(camera), quality->text(), items(quality),
            find<QCheckBox>(form, "HYBRIDSetAllCheckBox")->isChecked()};
}

// The states are "on"/"off" strings so that they compare directly with repeated(...) lists and
// print readably on failure.
QStringList checkStates(const MainWindow &form)
{
    QStringList states;
    for (int i = 1; i <= PageRows; ++i)
        states << (find<QCheckBox>(form, "HYBRIDCheckBox" + two(i))->isChecked() ? "on" : "off");
    return states;
}

QStringList reportTotals(const MainWindow &form)
{
    // The order here (hour total, day total, full record time, full record days) is the order of
    // the "totals" column in calculateFillsTheReport_data.
    return {find<QLabel>(form, "HYBRIDHourTotalDataValueLabel")->text(),
            find<QLabel>(form, "HYBRIDDayTotalDataValueLabel")->text(),
            find<QLabel>(form, "HYBRIDFullRecordTimeValueLabel")->text(),
            find<QLabel>(form, "HYBRIDFullRecordDayValueLabel")->text()};
}

template <typename Row>
QList<Row> repeatedRow(const Row &row, int count)
{
    // This uses QList's (count, value) constructor to build count copies of one expected row.
    return QList<Row>(count, row);
}

QStringList repeated(const QString &text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

} // namespace

class HybridPageTest : public WindowTest
{
    Q_OBJECT

private slots:
    // Each test starts from a window made by start() and then opens the Hybrid page; a failed
    // QVERIFY here fails that test before its body runs.
    void init();

    void modelChoiceStartsEveryRowOver();
    void rowCameraTypeRefillsOnlyItsRow();
    void hotKeyCameraAndSetWithIPCamera();
    void setWithUnknownCameraTextKeepsTheLists();
    void allChannelReachesOnlyTheModelsRows();
    void aRowStillRefillsAfterAPageChange();
    void typedModelWithMoreChannelsUsesSixteenRows();
    void dvrResolutionChangeTouchesNothing();
    void calculateFillsTheReport_data();
    void calculateFillsTheReport();

private:
    // It is marked nodiscard because a model that is not taken is only reported by the return
    // value, and every caller wraps it in QVERIFY.
    [[nodiscard]] bool choose(const QString &model);
};

void HybridPageTest::init()
{
    QVERIFY(start());
    showPage(*form, "Hybrid_Page");
}

// Picks the model from the list; whether the window took it.
bool HybridPageTest::choose(const QString &model)
{
    // pick selects an entry of the list; the result is then read back from the window, so a name
    // the list lacks yields false rather than a silent pass.
    pick(find<EditComboBox>(*form, "HYBRIDMachineComboBox"), model);
    return chosenModel(*form) == model.toStdString();
}

void HybridPageTest::modelChoiceStartsEveryRowOver()
{
    QVERIFY(choose("MT-301"));
    // This is the state every row of the model has right after a choice: ticked, "Analog-Camera"
    // with its first quality selected, and the figure hidden and empty.
    const HybridRow used{.checkShown = true,
                         .checked = true,
                         .cameraShown = true,
                         .camera = "Analog-Camera",
                         .cameras = CameraTypes,
                         .qualityShown = true,
                         .quality = "2.0Mbps(Best)",
                         .qualities = AnalogQualities,
                         .figureShown = false,
                         .figure = ""};
    const QList<HybridRow> rows = hybridRows(*form);
    // MT-301 uses the first four rows; indexes 4 to 15 are rows 5 to 16, which must be hidden,
    // clear and without choices.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rows[i], used);
    for (int i = 4; i < 16; ++i) {
        QVERIFY2(unused(rows[i]), described(rows[i]).constData());
        // The widget suffix is i + 1 because the rows list is 0-based and the object names are
        // 1-based.
        QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(i + 1))),
                 QStringList());
        QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDComboBox" + two(i + 1))), QStringList());
    }
    // The hot-key group and the camera label appear with a model, while the report stays hidden
    // until "Calculate" is pressed.
    QVERIFY(!find<QGroupBox>(*form, "HYBRIDSetAllGroup")->isHidden());
    QVERIFY(!find<QLabel>(*form, "HYBRIDCameraLabel")->isHidden());
    QVERIFY(find<QGroupBox>(*form, "HYBRIDReportGroupBox")->isHidden());

    // A second choice refills rather than appends: each list holds its own entries once.
    pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(2)), "IP-Camera");
    // Row 2 was switched to IP before this second choice, so expecting all 16 rows to equal used
    // proves that the choice resets a row's camera type and qualities too.
    QVERIFY(choose("MT-303"));
    // Whole-list equality would fail on any entry added twice, which covers the refill-not-append
    // rule.
    QCOMPARE(hybridRows(*form), repeatedRow(used, 16));
    QCOMPARE(hotKeys(*form), (HotKeys{.camera = "Analog-Camera",
                                      .cameras = CameraTypes,
                                      .quality = "2.0Mbps(Best)",
                                      .qualities = AnalogQualities,
                                      .allChannel = true}));

    // A smaller model hides and empties the rows it does not have.
    QVERIFY(choose("MT-302"));
    // After MT-302, rows 1 to 9 are used; only row 10 is then checked for being emptied.
    const QList<HybridRow> smaller = hybridRows(*form);
    QCOMPARE(smaller.mid(0, 9), repeatedRow(used, 9));
    QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDComboBox" + two(10))), QStringList());
    QVERIFY2(unused(smaller[9]), described(smaller[9]).constData());
}

void HybridPageTest::rowCameraTypeRefillsOnlyItsRow()
{
    QVERIFY(choose("MT-301"));
    EditComboBox *camera = find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(3));
    EditComboBox *quality = find<EditComboBox>(*form, "HYBRIDComboBox" + two(3));
    // The quality is moved away from the first entry, so a refill, which reselects the first
    // entry, becomes visible.
    pick(quality, "512Kbps(Medium)");
    // This snapshot leaves out row 3 (index 2), so the final comparison covers every other row, in
    // case a row change leaks into them.
    QList<HybridRow> others = hybridRows(*form);
    others.removeAt(2);

    pick(camera, "IP-Camera");
    // Switching to IP refills the quality list with the IP entries and selects the first,
    // "1.0Mbps".
    QCOMPARE(items(quality), IPQualities);
    QCOMPARE(quality->text(), QString("1.0Mbps"));

    pick(quality, "8.0MKbps");
    // Going back to analog does not keep "8.0MKbps"; the list is replaced and "2.0Mbps(Best)" is
    // selected.
    pick(camera, "Analog-Camera");
    QCOMPARE(items(quality), AnalogQualities);
    QCOMPARE(quality->text(), QString("2.0Mbps(Best)"));

    // Texts that name no camera type, including every partial one typed on the
    // way, leave the quality selector as it is.
    pick(quality, "256Kbps(Low)");
    // The match is exact: a different case ("ip-camera") or a leading space does not trigger a
    // refill.
    for (const QString typed : {"ip-camera", " IP-Camera", "Analog"}) {
        typeInto(camera, typed);
        QCOMPARE(items(quality), AnalogQualities);
        QCOMPARE(quality->text(), QString("256Kbps(Low)"));
    }
    // Only the exact type name refills the list, which again resets the selection to its first
    // entry.
    typeInto(camera, "IP-Camera");
    QCOMPARE(items(quality), IPQualities);
    QCOMPARE(quality->text(), QString("1.0Mbps"));

    QList<HybridRow> after = hybridRows(*form);
    after.removeAt(2);
    QCOMPARE(after, others);
    // The hot-key quality is untouched by a row's camera change and keeps its first entry.
    QCOMPARE(hotKeys(*form).quality, QString("2.0Mbps(Best)"));
}

void HybridPageTest::hotKeyCameraAndSetWithIPCamera()
{
    QVERIFY(choose("MT-301"));
    // The model choice left row 2 ticked, so this click unticks it; Set later still reaches that
    // row.
    click(find<QCheckBox>(*form, "HYBRIDCheckBox" + two(2)));
    const QStringList checks = checkStates(*form);
    // The snapshot starts at row 5 (index 4) to show that Set leaves the rows outside the model
    // alone.
    const QList<HybridRow> unusedRows = hybridRows(*form).mid(4);

    // Picking IP in the hot-key camera selector refills the hot-key quality list, as a row's
    // camera selector does.
    pick(find<EditComboBox>(*form, "HYBRIDSelectALLCameraComboBox"), "IP-Camera");
    QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox")), IPQualities);
    QCOMPARE(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox")->text(), QString("1.0Mbps"));
    pick(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox"), "8.0MKbps");
    click(find<QPushButton>(*form, "HYBRIDSetAllButton"));

    // All four rows, the unticked row 2 included, take both texts, so Set ignores the tick state.
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(i))->text(),
                 QString("IP-Camera"));
        QCOMPARE(find<EditComboBox>(*form, "HYBRIDComboBox" + two(i))->text(), QString("8.0MKbps"));
        // Set also refills each row's quality list to match the copied camera type, while the
        // camera list keeps its two entries.
        QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDComboBox" + two(i))), IPQualities);
        QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(i))), CameraTypes);
    }
    QCOMPARE(checkStates(*form), checks);
    QCOMPARE(hybridRows(*form).mid(4), unusedRows);
}

void HybridPageTest::setWithUnknownCameraTextKeepsTheLists()
{
    QVERIFY(choose("MT-301"));
    pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(3)), "IP-Camera");
    pick(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox"), "512Kbps(Medium)");
    // "Thermal" names no camera type, so the hot-key quality list and its selection stay as they
    // were.
    typeInto(find<EditComboBox>(*form, "HYBRIDSelectALLCameraComboBox"), "Thermal");
    QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox")), AnalogQualities);
    QCOMPARE(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox")->text(),
             QString("512Kbps(Medium)"));

    // Set copies the texts as they stand but refills no list for an unknown type, so row 3 keeps
    // the IP list it had and the other rows keep the analog one.
    click(find<QPushButton>(*form, "HYBRIDSetAllButton"));
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(i))->text(),
                 QString("Thermal"));
        QCOMPARE(find<EditComboBox>(*form, "HYBRIDComboBox" + two(i))->text(),
                 QString("512Kbps(Medium)"));
        QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDComboBox" + two(i))),
                 i == 3 ? IPQualities : AnalogQualities);
    }

    // A typed quality text is copied as it stands too.
    typeInto(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox"), "9Mbps");
    // "9Mbps" is in no list, yet row 4 shows it after Set.
    click(find<QPushButton>(*form, "HYBRIDSetAllButton"));
    QCOMPARE(find<EditComboBox>(*form, "HYBRIDComboBox" + two(4))->text(), QString("9Mbps"));
}

void HybridPageTest::allChannelReachesOnlyTheModelsRows()
{
    QVERIFY(choose("MT-301"));
    // The set-all box starts ticked after a model choice, so the first click unticks it and clears
    // the ticks of all 16 rows.
    click(find<QCheckBox>(*form, "HYBRIDSetAllCheckBox"));
    QCOMPARE(checkStates(*form), repeated("off", 16));
    // The second click ticks only the model's four rows; rows 5 to 16 stay off and row 5 stays
    // hidden.
    click(find<QCheckBox>(*form, "HYBRIDSetAllCheckBox"));
    QCOMPARE(checkStates(*form), repeated("on", 4) + repeated("off", 12));
    QVERIFY(find<QCheckBox>(*form, "HYBRIDCheckBox" + two(5))->isHidden());
}

// The page keeps its model across a page change (tests/window/form_test), and
// a row's own camera type refills its row as before.
void HybridPageTest::aRowStillRefillsAfterAPageChange()
{
    QVERIFY(choose("MT-303"));
    showPage(*form, "NVR_Page");
    showPage(*form, "Hybrid_Page");
    // Row 5 exists only because MT-303 has more than four rows, so this also shows that the model
    // survived the page change.
    pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(5)), "IP-Camera");
    QCOMPARE(items(find<EditComboBox>(*form, "HYBRIDComboBox" + two(5))), IPQualities);
}

void HybridPageTest::typedModelWithMoreChannelsUsesSixteenRows()
{
    // The recorder collects the message boxes shown while it exists; none is expected here.
    WarningRecorder warnings;
    typeInto(find<EditComboBox>(*form, "HYBRIDMachineComboBox"), "MT-109");
    QCOMPARE(chosenModel(*form), std::string("MT-109"));
    // The typed model is taken, and all 16 rows are shown for it.
    QCOMPARE(shownRows(*form), 16);
    for (int i = 1; i <= 16; ++i)
        QVERIFY(!find<QCheckBox>(*form, "HYBRIDCheckBox" + two(i))->isHidden());

    // Off, then on again, which leaves all 16 ticks on.
    click(find<QCheckBox>(*form, "HYBRIDSetAllCheckBox"));
    click(find<QCheckBox>(*form, "HYBRIDSetAllCheckBox"));
    QCOMPARE(checkStates(*form), repeated("on", 16));
    click(find<QPushButton>(*form, "HYBRIDSetAllButton"));

    click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));
    for (int i = 1; i <= 16; ++i)
        QCOMPARE(find<QLabel>(*form, "HYBRIDHourDataLabel" + two(i))->text(), QString("1.696"));
    // Each row shows the same figure as an MT-301 analog row at "2.0Mbps(Best)", and the bitrate
    // is 16 × 2.0 = 32.0Mbps against an allowance of 100.0Mbps, so there is no warning and the
    // line keeps its ordinary ink.
    QCOMPARE(reportTotals(*form), (QStringList{"27.251", "654.030", "8.532", "0.355"}));
    QCOMPARE(find<QLabel>(*form, "HYBRIDTotalBitRateValueLabel")->text(),
             QString("32.0Mbps / 100.0Mbps"));
    QCOMPARE(ink(find<QLabel>(*form, "HYBRIDTotalBitRateValueLabel")), "text");
    QCOMPARE(warnings.seen().size(), std::size_t(0));
}

void HybridPageTest::dvrResolutionChangeTouchesNothing()
{
    // Qualities away from the first choice show any refill.
    QVERIFY(choose("MT-301"));
    // Rows 1 and 2 and the hot keys are set away from their first entries, so any stray refill
    // would change them.
    pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(1)), "512Kbps(Medium)");
    pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(2)), "IP-Camera");
    pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(2)), "3.0MKbps");
    pick(find<EditComboBox>(*form, "HYBRIDSelectALLCameraComboBox"), "IP-Camera");
    pick(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox"), "8.0MKbps");
    // The DVR page gets its own model, so the chosen model now reported is the DVR one and is
    // snapshot as such.
    showPage(*form, "DVR_Page");
    pick(find<EditComboBox>(*form, "DVRMachineComboBox"), "MT-501");
    const QList<HybridRow> hybrid = hybridRows(*form);
    const HotKeys keys = hotKeys(*form);
    const std::string machine = chosenModel(*form);
    const int count = shownRows(*form);

    // Channels 1 and 16 are the first and last rows of the DVR page.
    for (int channel : {1, 16}) {
        EditComboBox *resolution =
            find<EditComboBox>(*form, "DVRResolutionComboBox" + two(channel));
        QList<DvrRow> dvr = dvrRows(*form);
        // Only the row being typed into is left out, since its resolution text changes on purpose.
        dvr.removeAt(channel - 1);
        // Hybrid camera-type names typed into a DVR resolution selector must refill nothing; each
        // text stays exactly as typed.
        for (const QString typed : {"IP-Camera", "Analog-Camera", "CIF"}) {
            typeInto(resolution, typed);
            QCOMPARE(resolution->text(), typed);
        }
        QList<DvrRow> dvrAfter = dvrRows(*form);
        dvrAfter.removeAt(channel - 1);
        QCOMPARE(dvrAfter, dvr);
    }
    QCOMPARE(hybridRows(*form), hybrid);
    QCOMPARE(hotKeys(*form), keys);
    QCOMPARE(chosenModel(*form), machine);
    QCOMPARE(shownRows(*form), count);
}

void HybridPageTest::calculateFillsTheReport_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("disk");
    // One entry per row of the model: "camera/quality", or "off" to untick it.
    QTest::addColumn<QStringList>("setup");
    // This holds the hour figure expected for each of the model's rows; any later rows must be
    // empty and hidden.
    QTest::addColumn<QStringList>("rowTexts");
    QTest::addColumn<QStringList>("totals");
    // The expected bitrate line reads "used / allowed".
    QTest::addColumn<QString>("line");
    // This is the expected warning text; an empty string means no box may appear and the line
    // stays in ordinary ink.
    QTest::addColumn<QString>("warning");

    // 4 rows × 2.0 = 8.0Mbps of 16.0.
    QTest::newRow("MT-301 analog, as chosen")
        << "MT-301"
        << "250GB" << repeated("Analog-Camera/2.0Mbps(Best)", 4) << repeated("1.696", 4)
        << QStringList{"6.813", "163.507", "34.127", "1.422"} << "8.0Mbps / 16.0Mbps"
        << "";
    // 4 × 4.0 = 16.0 equals the allowance and still draws no warning, so only going over the
    // allowance warns.
    QTest::newRow("MT-301 IP at the maximum is within")
        << "MT-301"
        << "250GB" << repeated("IP-Camera/4.0MKbps", 4) << repeated("2.749", 4)
        << QStringList{"11.024", "264.573", "21.091", "0.879"} << "16.0Mbps / 16.0Mbps"
        << "";
    // 3 × 4.0 + 8.0 = 20.0 is over 16.0, so exactly one warning appears.
    QTest::newRow("MT-301 IP above the maximum")
        << "MT-301"
        << "250GB" << repeated("IP-Camera/4.0MKbps", 3) + QStringList{"IP-Camera/8.0MKbps"}
        << repeated("2.749", 3) + QStringList{"4.426"}
        << QStringList{"12.700", "304.806", "18.307", "0.763"} << "20.0Mbps / 16.0Mbps"
        << "Total Bitrate is 16.0Mbps, please reset.";
    // 3 × 8.0 + 3 × 0.256 = 24.768, shown as 24.8Mbps against 24.0; the 10 unticked rows show
    // 0.000.
    QTest::newRow("MT-303 mix, light sub stream, capped allowance, 1.0TB")
        << "MT-303"
        << "1.0TB"
        << repeated("IP-Camera/8.0MKbps", 3) + repeated("Analog-Camera/256Kbps(Low)", 3)
               + repeated("off", 10)
        << repeated("4.292", 3) + repeated("0.966", 3) + repeated("0.000", 10)
        << QStringList{"15.798", "379.157", "60.280", "2.512"} << "24.8Mbps / 24.0Mbps"
        << "Total Bitrate is 24.0Mbps, please reset.";
    // With no row ticked both totals are 0.000 and both record times read "MAX".
    QTest::newRow("MT-302 no row enabled")
        << "MT-302"
        << "250GB" << repeated("off", 9) << repeated("0.000", 9)
        << QStringList{"0.000", "0.000", "MAX", "MAX"} << "0.0Mbps / 27.0Mbps"
        << "";
}

void HybridPageTest::calculateFillsTheReport()
{
    QFETCH(QString, model);
    QFETCH(QString, disk);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, rowTexts);
    QFETCH(QStringList, totals);
    QFETCH(QString, line);
    QFETCH(QString, warning);

    QVERIFY(choose(model));
    // The setup must name every row of the model, no more and no fewer.
    QCOMPARE(setup.size(), shownRows(*form));
    for (int i = 1; i <= setup.size(); ++i) {
        const QString &row = setup[i - 1];
        // "off" works because the model choice left every row ticked, so one click unticks it.
        if (row == "off") {
            click(find<QCheckBox>(*form, "HYBRIDCheckBox" + two(i)));
            continue;
        }
        // The camera is picked before the quality because a camera change refills the quality list
        // and resets its selection.
        pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(i)), row.section('/', 0, 0));
        pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(i)), row.section('/', 1));
    }
    // The disk size sits in the report, which the first press shows.
    if (disk != "250GB") {
        // The first press only exists to show the report's disk selector; its own recorder keeps
        // any warning from it out of the count checked below.
        WarningRecorder first;
        click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));
        pick(find<EditComboBox>(*form, "HYBRIDDiskSizeComboBox"), disk);
    }

    // What the report shows while the warning box is open.
    WarningRecorder warnings;
    QStringList totalsWhileOpen;
    QString lineWhileOpen;
    QString inkWhileOpen;
    // The values are captured inside the open box but compared only for cases that expect a
    // warning, showing that the report is filled before the box is dismissed.
    warnings.whileOpen([&] {
        totalsWhileOpen = reportTotals(*form);
        lineWhileOpen = find<QLabel>(*form, "HYBRIDTotalBitRateValueLabel")->text();
        inkWhileOpen = ink(find<QLabel>(*form, "HYBRIDTotalBitRateValueLabel"));
    });
    click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));

    QVERIFY(!find<QGroupBox>(*form, "HYBRIDReportGroupBox")->isHidden());
    // All 16 rows are checked, so rows beyond the model must be empty and hidden.
    for (int i = 1; i <= 16; ++i) {
        const QLabel *label = find<QLabel>(*form, "HYBRIDHourDataLabel" + two(i));
        QCOMPARE(label->text(), i <= rowTexts.size() ? rowTexts[i - 1] : QString());
        QCOMPARE(label->isHidden(), i > rowTexts.size());
    }
    QCOMPARE(reportTotals(*form), totals);
    QCOMPARE(find<QLabel>(*form, "HYBRIDTotalBitRateValueLabel")->text(), line);
    QCOMPARE(ink(find<QLabel>(*form, "HYBRIDTotalBitRateValueLabel")),
             warning.isEmpty() ? "text" : "red");
    if (warning.isEmpty()) {
        QCOMPARE(warnings.seen().size(), std::size_t(0));
        return;
    }
    // One press must raise exactly one box, titled "Warning".
    QCOMPARE(warnings.seen().size(), std::size_t(1));
    QCOMPARE(warnings.seen()[0].title, QString("Warning"));
    QCOMPARE(warnings.seen()[0].text, warning);
    QCOMPARE(lineWhileOpen, line);
    QCOMPARE(totalsWhileOpen, totals);
    QCOMPARE(inkWhileOpen, "red");
}

RP_TEST_MAIN(HybridPageTest)
#include "hybrid_page_test.moc"
