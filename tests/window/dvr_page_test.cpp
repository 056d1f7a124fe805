// The DVR page driven as a user would: model choice and its rows, the
// frame-rate up-downs, the video system, the hot keys, and "Calculate".

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

using namespace testsupport;

namespace {

// Drives the DVR page of the window through its widgets as a user would and checks what each step
// leaves on screen and in the form's plan. Each test starts from a freshly started window showing
// the DVR page, picks or types a recorder model, then presses up-downs, radio buttons, check boxes
// and buttons looked up by object name. Row widgets are found by a name family plus a
// two-character channel suffix across 16 possible rows, of which only the chosen model's rows are
// shown. Each data-driven test has a _data function whose rows it fetches in the same column
// order. The two texts are the exact warnings expected when the computed load passes the limit
// under NTSC and under PAL.
const QString OverLimitText240 =
    QStringLiteral("It exceeded the maxmum recording performance (240 CIF).Please input again.");
const QString OverLimitText200 =
    QStringLiteral("It exceeded the maxmum recording performance (200 CIF).Please input again.");

// Presses the right arrow until the position reads target (it wraps).
bool stepTo(UpDown *upDown, int target)
{
    // The position is checked before each press, so a target already reached costs no press. With
    // a range of 0..30, any target is reached within 30 presses; the bound of 40 leaves room for
    // the wrap. For example, from 15 to 12 it takes 15 presses to reach 30, one more to wrap to 0,
    // then 12 more, 28 in all.
    for (int presses = 0; presses <= 40; ++presses) {
        if (upDown->position() == target)
            return true;
        stepUp(upDown);
    }
    // The target lies outside the up-down's range, for example 28 while PAL limits it to 25.
    return false;
}

} // namespace

class DvrPageTest : public WindowTest
{
    Q_OBJECT

private:
    template <typename T>
    T *row(const char *family, int channel) const
    {
        // Row names follow the pattern the data rows spell out, such as DVRCHFPSUP01, so channel 1
        // to 16 map to one widget of each family.
        return find<T>(*form, QLatin1String(family) + two(channel));
    }
    UpDown *rowUp(int channel) const { return row<UpDown>("DVRCHFPSUP", channel); }
    Panel *rowPanel(int channel) const { return row<Panel>("DVRFPSPanel", channel); }
    QCheckBox *rowBox(int channel) const { return row<QCheckBox>("DVRCheckBox", channel); }
    EditComboBox *rowResolution(int channel) const
    {
        return row<EditComboBox>("DVRResolutionComboBox", channel);
    }
    EditComboBox *rowQuality(int channel) const
    {
        return row<EditComboBox>("DVRQualityComboBox", channel);
    }
    QLabel *rowHour(int channel) const { return row<QLabel>("DVRHourDataLabel", channel); }
    UpDown *hotUp() const { return find<UpDown>(*form, "DVRSelectALLFPSUP"); }
    Panel *hotPanel() const { return find<Panel>(*form, "DVRSelectALLFPSPanel"); }
    QRadioButton *ntsc() const { return find<QRadioButton>(*form, "DVRNTSCRB"); }
    QRadioButton *pal() const { return find<QRadioButton>(*form, "DVRPALRB"); }
    QLabel *label(const char *name) const { return find<QLabel>(*form, name); }
    QPushButton *button(const char *name) const { return find<QPushButton>(*form, name); }

    void choose(const QString &model)
    {
        // The name is typed rather than picked, so texts outside the offered list, and partial or
        // wrong names, go through the same path.
        typeInto(find<EditComboBox>(*form, "DVRMachineComboBox"), model);
    }

    // Every row's frame rate through the hot key and its "Set"; whether the
    // hot key reached the rate.
    [[nodiscard]] bool setAllFrameRates(int fps)
    {
        // The Set button is not pressed when the hot key cannot reach the rate, so a false result
        // leaves every row untouched.
        if (!stepTo(hotUp(), fps))
            return false;
        click(button("DVRSelectALLFPSBtn"));
        return true;
    }

private slots:
    // QtTest calls this before every test function, so each test gets a new window and no model or
    // video system carries over.
    void init()
    {
        QVERIFY(start());
        showPage(*form, "DVR_Page");
    }

    void modelChoiceBuildsRows_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QList<int>>("frameRates");
        QTest::addColumn<int>("hotKeyFps");

        // Sixteen entries, each 15.
        const QList<int> fifteen16(16, 15);
        QTest::newRow("offered 4-channel model, picked")
            << "MT-501" << false << QList<int>{15, 15, 15, 15} << 15;
        // The 8-channel model is expected to split its rates 8 for rows 1 to 4 and 7 for rows 5 to
        // 8, with the hot key at 7.
        QTest::newRow("8-channel model, typed")
            << "QV-504" << true << QList<int>{8, 8, 8, 8, 7, 7, 7, 7} << 7;
        QTest::newRow("16-channel model, typed") << "QV-503" << true << fifteen16 << 15;
        // A name of more channels than the page has rows still builds all 16 rows.
        QTest::newRow("25-channel NVR name, typed: 16 rows") << "MT-109" << true << fifteen16 << 15;
    }

    void modelChoiceBuildsRows()
    {
        QFETCH(QString, model);
        QFETCH(bool, typed);
        QFETCH(QList<int>, frameRates);
        QFETCH(int, hotKeyFps);

        // A 16-row model first, with a changed row, so the reset of every row shows.
        choose("QV-507");
        // One step moves row 16 off its default and the click unchecks row 12, so the checks below
        // show that the new choice resets both.
        stepUp(rowUp(16));
        click(rowBox(12));

        auto *machine = find<EditComboBox>(*form, "DVRMachineComboBox");
        // Picking from the list and typing the full name are expected to give the same result.
        if (typed)
            typeInto(machine, model);
        else
            pick(machine, model);

        const int n = int(frameRates.size());
        // The number of rows shown equals the number of rates listed for the model.
        QCOMPARE(shownRows(*form), n);
        QCOMPARE(QString::fromStdString(chosenModel(*form)), model);
        for (int ch = 1; ch <= n; ++ch) {
            QVERIFY2(shown(rowBox(ch)) && rowBox(ch)->isChecked(), qPrintable(two(ch)));
            QVERIFY(shown(rowResolution(ch)) && shown(rowQuality(ch)));
            QCOMPARE(rowResolution(ch)->text(), "D1");
            QCOMPARE(rowResolution(ch)->count(), 3);
            QCOMPARE(rowQuality(ch)->text(), "Best");
            QCOMPARE(rowQuality(ch)->count(), 5);
            QVERIFY(shown(rowUp(ch)) && shown(rowPanel(ch)));
            QCOMPARE(rowUp(ch)->position(), frameRates[ch - 1]);
            QCOMPARE(rowUp(ch)->min(), 0);
            QCOMPARE(rowUp(ch)->max(), 30);
            QCOMPARE(rowPanel(ch)->caption(), QString::number(frameRates[ch - 1]));
            QVERIFY(!shown(rowHour(ch)));
        }
        // Rows past the model's count are hidden, unchecked, emptied of choices and set back to 0
        // with a blank caption.
        for (int ch = n + 1; ch <= 16; ++ch) {
            QVERIFY2(!shown(rowBox(ch)) && !rowBox(ch)->isChecked(), qPrintable(two(ch)));
            QVERIFY(!shown(rowResolution(ch)) && rowResolution(ch)->count() == 0);
            QVERIFY(!shown(rowQuality(ch)) && rowQuality(ch)->count() == 0);
            QVERIFY(!shown(rowUp(ch)) && rowUp(ch)->position() == 0);
            QVERIFY(!shown(rowPanel(ch)) && rowPanel(ch)->caption().isEmpty());
        }
        for (const char *name :
             {"DVRResolutionLabel", "DVRQualityLabel", "DVRFPSLabel", "DVRHourInfoLabel1"})
            QVERIFY2(shown(label(name)), name);
        QVERIFY(shown(find<QGroupBox>(*form, "DVRSetAllGroup")));
        auto *hotResolution = find<EditComboBox>(*form, "DVRSelectALLResolution");
        auto *hotQuality = find<EditComboBox>(*form, "DVRSelectALLQuality");
        QCOMPARE(hotResolution->text(), "D1");
        QCOMPARE(hotResolution->count(), 3);
        QCOMPARE(hotQuality->text(), "Best");
        QCOMPARE(hotQuality->count(), 5);
        // The hot key's caption and position follow the model's lowest row rate in these rows, 7
        // for the 8-channel model.
        QCOMPARE(hotPanel()->caption(), QString::number(hotKeyFps));
        QCOMPARE(hotUp()->position(), hotKeyFps);
        // Each model choice selects NTSC, and the plan records the same.
        QVERIFY(ntsc()->isChecked());
        QVERIFY(!form->plan().dvr.pal);
    }

    void nameTypedLetterByLetter()
    {
        auto *machine = find<EditComboBox>(*form, "DVRMachineComboBox");
        struct Step {
            QString text;
            int count;
            int shownRows;
            QString hotKey;
        };
        std::vector<Step> steps;
        // Connected after the window's own handler, so it sees the result of each keystroke.
        connect(machine, &EditComboBox::changed, this, [&] {
            // Rows are counted from the visible check boxes, separately from shownRows, so both
            // views of the page must agree.
            int rows = 0;
            for (int ch = 1; ch <= 16; ++ch)
                rows += shown(rowBox(ch)) ? 1 : 0;
            steps.push_back({machine->text(), shownRows(*form), rows, hotPanel()->caption()});
        });

        typeInto(machine, "QV-504");
        // The backspace produces a seventh change, back to a partial name.
        QTest::keyClick(machine->lineEdit(), Qt::Key_Backspace);

        // Six typed letters give six changes, and the backspace gives the seventh.
        const QStringList texts = {"Q", "QV", "QV-", "QV-5", "QV-50", "QV-504", "QV-50"};
        QCOMPARE(int(steps.size()), int(texts.size()));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step &step = steps[i];
            QCOMPARE(step.text, texts[int(i)]);
            // Only the complete name is a model: partial names show no rows and leave the hot key
            // at 0, while the full name shows 8 rows with the hot key at 7.
            const bool whole = step.text == "QV-504";
            QCOMPARE(step.count, whole ? 8 : 0);
            QCOMPARE(step.shownRows, whole ? 8 : 0);
            QCOMPARE(step.hotKey, whole ? QString("7") : QString("0"));
        }

        // "Calculate" with a name that is no model does nothing.
        WarningRecorder warnings;
        click(button("DVRCalculateBtn"));
        // With no model chosen, no warning is raised, the report stays hidden and no row shows
        // hours.
        QVERIFY(warnings.seen().empty());
        QVERIFY(!shown(find<QGroupBox>(*form, "DVRReportGroupBox")));
        QVERIFY(chosenModel(*form).empty());
        for (int ch = 1; ch <= 16; ++ch)
            QVERIFY(!shown(rowHour(ch)));
    }

    void upDownWraps_data()
    {
        QTest::addColumn<QString>("upDown");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("palSystem");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");

        // NTSC rows run 0..30 and PAL rows 0..25; each step past either end wraps to the other
        // end.
        QTest::newRow("row 1, NTSC, up from 30") << "DVRCHFPSUP01"
                                                 << "DVRFPSPanel01" << false << 30 << true << 0;
        QTest::newRow("row 4, NTSC, down from 0") << "DVRCHFPSUP04"
                                                  << "DVRFPSPanel04" << false << 0 << false << 30;
        QTest::newRow("row 2, PAL, down from 0") << "DVRCHFPSUP02"
                                                 << "DVRFPSPanel02" << true << 0 << false << 25;
        QTest::newRow("row 3, PAL, up from 25") << "DVRCHFPSUP03"
                                                << "DVRFPSPanel03" << true << 25 << true << 0;
        // The hot key wraps the same way as the rows.
        QTest::newRow("hot key, NTSC, up from 30")
            << "DVRSelectALLFPSUP"
            << "DVRSelectALLFPSPanel" << false << 30 << true << 0;
        QTest::newRow("hot key, PAL, down from 0")
            << "DVRSelectALLFPSUP"
            << "DVRSelectALLFPSPanel" << true << 0 << false << 25;
    }

    void upDownWraps()
    {
        QFETCH(QString, upDown);
        QFETCH(QString, panel);
        QFETCH(bool, palSystem);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, expected);

        choose("MT-501");
        if (palSystem)
            click(pal());
        QCOMPARE(form->plan().dvr.pal, palSystem);
        auto *target = find<UpDown>(*form, upDown);
        // stepTo only presses up, so reaching the start value may pass through the wrap once.
        QVERIFY(stepTo(target, start));
        QCOMPARE(find<Panel>(*form, panel)->caption(), QString::number(start));

        // Each row's caption is saved so the rows that were not pressed can be checked for change
        // afterwards.
        QStringList others;
        for (int ch = 1; ch <= 4; ++ch)
            others << rowPanel(ch)->caption();

        up ? stepUp(target) : stepDown(target);
        QCOMPARE(target->position(), expected);
        QCOMPARE(find<Panel>(*form, panel)->caption(), QString::number(expected));
        // Only the pressed up-down's own panel follows it.
        for (int ch = 1; ch <= 4; ++ch) {
            // When the hot key is pressed its panel is no row panel, so all four row captions are
            // compared.
            if (rowPanel(ch)->objectName() != panel)
                QCOMPARE(rowPanel(ch)->caption(), others[ch - 1]);
        }
    }

    void palLowersRatesAndNtscKeepsThem()
    {
        choose("MT-501");
        // Two values above PAL's 25, one equal to it and one below.
        const QList<int> before = {26, 30, 25, 15};
        for (int ch = 1; ch <= 4; ++ch)
            QVERIFY(stepTo(rowUp(ch), before[ch - 1]));
        // The hot key is set to 28, which is above the PAL limit, to show that it is clamped as
        // well.
        QVERIFY(stepTo(hotUp(), 28));

        click(pal());
        QVERIFY(form->plan().dvr.pal);
        QVERIFY(!ntsc()->isChecked());
        // PAL clamps each value above 25 down to 25: 26 and 30 become 25, while 25 and 15 keep
        // their values.
        const QList<int> lowered = {25, 25, 25, 15};
        for (int ch = 1; ch <= 4; ++ch) {
            QCOMPARE(rowUp(ch)->position(), lowered[ch - 1]);
            QCOMPARE(rowPanel(ch)->caption(), QString::number(lowered[ch - 1]));
            QCOMPARE(rowUp(ch)->max(), 25);
        }
        QCOMPARE(hotUp()->position(), 25);
        QCOMPARE(hotPanel()->caption(), "25");
        QCOMPARE(hotUp()->max(), 25);

        click(ntsc());
        QVERIFY(!form->plan().dvr.pal);
        for (int ch = 1; ch <= 4; ++ch) {
            // The switch back to NTSC widens the range to 30 again but does not restore the rates
            // that were lowered.
            QCOMPARE(rowUp(ch)->position(), lowered[ch - 1]);
            QCOMPARE(rowPanel(ch)->caption(), QString::number(lowered[ch - 1]));
            QCOMPARE(rowUp(ch)->max(), 30);
        }
        QCOMPARE(hotUp()->position(), 25);
        QCOMPARE(hotUp()->max(), 30);
        // One step up from 25 reads 26, which shows that the wider range is really in effect.
        stepUp(rowUp(1));
        QCOMPARE(rowPanel(1)->caption(), "26");
    }

    void modelChoiceUnderPalSelectsNtsc()
    {
        choose("QV-503");
        // PAL lowers the range of all 16 rows of the model and of the hot key.
        click(pal());
        for (int ch = 1; ch <= 16; ++ch)
            QCOMPARE(rowUp(ch)->max(), 25);
        QCOMPARE(hotUp()->max(), 25);

        choose("QV-501");
        QVERIFY(ntsc()->isChecked());
        QVERIFY(!pal()->isChecked());
        QVERIFY(!form->plan().dvr.pal);
        // The switch back to NTSC runs over the previous model's 16 rows, so
        // even the rows now hidden have the full range again.
        for (int ch = 1; ch <= 16; ++ch) {
            QCOMPARE(rowUp(ch)->min(), 0);
            QCOMPARE(rowUp(ch)->max(), 30);
        }
        QCOMPARE(hotUp()->min(), 0);
        QCOMPARE(hotUp()->max(), 30);
        // Reaching 30 on row 1 shows the NTSC range is in effect after the choice.
        QVERIFY(stepTo(rowUp(1), 30));
        QCOMPARE(rowPanel(1)->caption(), "30");
    }

    void setSelectorIntoEveryRow_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("setButton");
        QTest::addColumn<QString>("rowFamily");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("typed");

        QTest::newRow("resolution, picked") << "DVRSelectALLResolution"
                                            << "DVRSetAllResolutionButton"
                                            << "DVRResolutionComboBox"
                                            << "Half-D1" << false;
        // A typed text is copied exactly as entered, in lower case here, even though it is not one
        // of the offered entries.
        QTest::newRow("resolution, typed text copied as it is") << "DVRSelectALLResolution"
                                                                << "DVRSetAllResolutionButton"
                                                                << "DVRResolutionComboBox"
                                                                << "cif" << true;
        QTest::newRow("quality, picked") << "DVRSelectALLQuality"
                                         << "DVRSetAllQualityButton"
                                         << "DVRQualityComboBox"
                                         << "Low" << false;
        // The trailing space is kept in the copied text.
        QTest::newRow("quality, typed text copied as it is") << "DVRSelectALLQuality"
                                                             << "DVRSetAllQualityButton"
                                                             << "DVRQualityComboBox"
                                                             << "Best " << true;
    }

    void setSelectorIntoEveryRow()
    {
        QFETCH(QString, selector);
        QFETCH(QString, setButton);
        QFETCH(QString, rowFamily);
        QFETCH(QString, value);
        QFETCH(bool, typed);

        choose("QV-504");
        click(rowBox(3)); // unchecked rows are set too
        auto *hot = find<EditComboBox>(*form, selector);
        // Typing and picking go through the selector's own text, and Set copies that text.
        if (typed)
            typeInto(hot, value);
        else
            pick(hot, value);
        click(find<QPushButton>(*form, setButton));

        // All 8 rows of the model get the value. Rows 9 to 16, which are hidden, keep their empty
        // text.
        for (int ch = 1; ch <= 8; ++ch)
            QCOMPARE(find<EditComboBox>(*form, rowFamily + two(ch))->text(), value);
        for (int ch = 9; ch <= 16; ++ch)
            QCOMPARE(find<EditComboBox>(*form, rowFamily + two(ch))->text(), QString());
    }

    void frameRateSetCopiesIntoEveryRow()
    {
        choose("QV-504");
        // Row 2 is unchecked first, to show that the rate reaches unchecked rows as well.
        click(rowBox(2));
        // From the model's hot key value of 7, reaching 12 goes up through the wrap.
        QVERIFY(stepTo(hotUp(), 12));
        QCOMPARE(hotPanel()->caption(), "12");
        click(button("DVRSelectALLFPSBtn"));
        for (int ch = 1; ch <= 8; ++ch) {
            QCOMPARE(rowUp(ch)->position(), 12);
            QCOMPARE(rowPanel(ch)->caption(), "12");
        }
        // Hidden rows keep position 0 and a blank caption and are not set to 12.
        for (int ch = 9; ch <= 16; ++ch) {
            QCOMPARE(rowUp(ch)->position(), 0);
            QCOMPARE(rowPanel(ch)->caption(), QString());
        }
    }

    void allChannelChecksTheModelsRows()
    {
        choose("QV-504");
        auto *all = find<QCheckBox>(*form, "DVRSetAllCheckBox");
        // A model choice leaves the all-channel box checked, which matches every row being
        // checked.
        QVERIFY(all->isChecked());
        // Each click toggles rows 1 to 8 together.
        click(all);
        for (int ch = 1; ch <= 8; ++ch)
            QVERIFY(!rowBox(ch)->isChecked());
        click(all);
        for (int ch = 1; ch <= 8; ++ch)
            QVERIFY(rowBox(ch)->isChecked());
        // Hidden rows are never checked by the all-channel box.
        for (int ch = 9; ch <= 16; ++ch)
            QVERIFY2(!rowBox(ch)->isChecked() && !shown(rowBox(ch)), qPrintable(two(ch)));
    }

    // The page keeps its model across a page change (tests/window/form_test):
    // a video system chosen then moves the rows' range with the hot key's.
    void videoSystemAfterAPageChangeMovesTheRowsToo()
    {
        choose("MT-501");
        // Leaving the page and coming back keeps the model and its rows.
        showPage(*form, "NVR_Page");
        showPage(*form, "DVR_Page");
        click(pal());
        for (int ch = 1; ch <= 4; ++ch) {
            // A rate of 15 is already within PAL's 0..25, so only the range changes and the
            // position and caption stay.
            QCOMPARE(rowUp(ch)->position(), 15);
            QCOMPARE(rowUp(ch)->max(), 25);
            QCOMPARE(rowPanel(ch)->caption(), "15");
        }
        QCOMPARE(hotUp()->max(), 25);
        // A model chosen again selects NTSC.
        choose("MT-501");
        QVERIFY(ntsc()->isChecked());
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("palSystem");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QList<int>>("unchecked");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("rowText"); // of every checked row
        QTest::addColumn<QString>("cifLine");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("totals"); // hour, day, full hours, full days

        // The load line grows with checked rows times rate, by a factor of 4 per row and frame: 4
        // rows at 15 give 240. The day total is 24 times the hour total, the full hours times the
        // hour total come to about 232.5, and the full days are the full hours over 24. For
        // example, 38.626 × 6.019 ≈ 232.5 and 38.626 / 24 ≈ 1.609.
        QTest::newRow("4 channels at 15 fps: equal to the maximum")
            << "MT-501" << false << 15 << QList<int>{} << 4 << "1.501"
            << "240.0CIF / 240.0CIF" << false << QString()
            << QStringList{"6.019", "144.462", "38.626", "1.609"};
        // 4 × 30 × 4 gives 480, which is over the 240 limit, so the line turns red and a warning
        // is raised.
        QTest::newRow("4 channels at 30 fps: over the maximum")
            << "MT-501" << false << 30 << QList<int>{} << 4 << "2.087"
            << "480.0CIF / 240.0CIF" << true << OverLimitText240
            << QStringList{"8.363", "200.712", "27.801", "1.158"};
        // Under PAL the limit is 200 and 4 × 25 × 4 gives 400. The per-row and total figures equal
        // those of NTSC at 30 fps.
        QTest::newRow("PAL, 4 channels at 25 fps: over the maximum")
            << "MT-501" << true << 25 << QList<int>{} << 4 << "2.087"
            << "400.0CIF / 200.0CIF" << true << OverLimitText200
            << QStringList{"8.363", "200.712", "27.801", "1.158"};
        // 16 × 15 × 4 gives 960, which equals this model's limit and so raises no warning.
        QTest::newRow("16 channels: rate fixed, performance 960")
            << "QV-503" << false << 15 << QList<int>{} << 16 << "1.648"
            << "960.0CIF / 960.0CIF" << false << QString()
            << QStringList{"26.381", "633.134", "8.813", "0.367"};
        // The typed 25-channel name is expected to give the same results as the 16-channel model.
        QTest::newRow("typed 25-channel name: its first 16 rows")
            << "MT-109" << false << 15 << QList<int>{} << 16 << "1.648"
            << "960.0CIF / 960.0CIF" << false << QString()
            << QStringList{"26.381", "633.134", "8.813", "0.367"};
        // With no row checked the load is 0, and a zero hour total reads "MAX" for the full-time
        // figures.
        QTest::newRow("all unchecked: nothing recorded")
            << "MT-501" << false << 15 << QList<int>{1, 2, 3, 4} << 4 << ""
            << "0.0CIF / 240.0CIF" << false << QString()
            << QStringList{"0.000", "0.000", "MAX", "MAX"};
        // Only rows 5 to 8 count: 4 × 7 × 4 gives 112. Each unchecked row shows 0.000 rather than
        // its rate's figure.
        QTest::newRow("8 channels, 1 to 4 unchecked: no allowance from 5 to 8")
            << "QV-504" << false << 7 << QList<int>{1, 2, 3, 4} << 8 << "1.189"
            << "112.0CIF / 240.0CIF" << false << QString()
            << QStringList{"4.756", "114.141", "48.887", "2.037"};
    }

    void calculate()
    {
        QFETCH(QString, model);
        QFETCH(bool, palSystem);
        QFETCH(int, fps);
        QFETCH(QList<int>, unchecked);
        QFETCH(int, rows);
        QFETCH(QString, rowText);
        QFETCH(QString, cifLine);
        QFETCH(bool, red);
        QFETCH(QString, warning);
        QFETCH(QStringList, totals);

        choose(model);
        if (palSystem)
            click(pal());
        // Rates are set for every row through the hot key, and then the listed rows are unchecked,
        // because a model choice starts with every row checked.
        QVERIFY(setAllFrameRates(fps));
        for (int ch : unchecked)
            click(rowBox(ch));

        QLabel *cif = label("DVRTotalCIFValueLabel");
        QLabel *hourTotal = label("DVRHourTotalDataValueLabel");
        // The hour total is saved beforehand so the test can show it was still unchanged while the
        // warning was open.
        const QString hourTotalBefore = hourTotal->text();
        WarningRecorder warnings;
        QString cifWhileOpen, hourTotalWhileOpen, row1WhileOpen;
        QString inkWhileOpen;
        // The callback runs while the modal warning is open and saves what the labels showed at
        // that moment.
        warnings.whileOpen([&] {
            cifWhileOpen = cif->text();
            inkWhileOpen = ink(cif);
            hourTotalWhileOpen = hourTotal->text();
            row1WhileOpen = rowHour(1)->text();
        });

        click(button("DVRCalculateBtn"));

        QVERIFY(shown(find<QGroupBox>(*form, "DVRReportGroupBox")));
        for (int ch = 1; ch <= rows; ++ch) {
            QVERIFY2(shown(rowHour(ch)), qPrintable(two(ch)));
            // A checked row shows the row figure, while an unchecked row within the model shows
            // 0.000.
            QCOMPARE(rowHour(ch)->text(), unchecked.contains(ch) ? QString("0.000") : rowText);
        }
        for (int ch = rows + 1; ch <= 16; ++ch)
            QVERIFY(!shown(rowHour(ch)) && rowHour(ch)->text().isEmpty());
        QCOMPARE(cif->text(), cifLine);
        // ink reports "red" only when the load is over the limit, and "text" otherwise.
        QCOMPARE(ink(cif), red ? "red" : "text");

        // An empty warning in the data means no message box at all.
        if (warning.isEmpty()) {
            QVERIFY(warnings.seen().empty());
        } else {
            QCOMPARE(int(warnings.seen().size()), 1);
            const WarningRecorder::Seen &box = warnings.seen().front();
            QCOMPARE(box.title, "Warning");
            QCOMPARE(box.text, warning);
            // The box is owned by the window itself, is modal, has one button and shows no icon.
            QCOMPARE(box.owner, static_cast<QWidget *>(form.get()));
            QVERIFY(box.modal);
            QCOMPARE(box.buttonCount, 1);
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            // While the box is open the load is shown, the totals are not yet.
            QCOMPARE(cifWhileOpen, cifLine);
            QCOMPARE(inkWhileOpen, "red");
            QCOMPARE(row1WhileOpen, rowText);
            QCOMPARE(hourTotalWhileOpen, hourTotalBefore);
        }

        // Totals are in the order of the data column: hour, day, full hours, full days.
        QCOMPARE(hourTotal->text(), totals[0]);
        QCOMPARE(label("DVRDayTotalDataValueLabel")->text(), totals[1]);
        QCOMPARE(label("DVRFullRecordTimeValueLabel")->text(), totals[2]);
        QCOMPARE(label("DVRFullRecordDayValueLabel")->text(), totals[3]);
    }

    // After a good estimate, a text that names no model chooses nothing:
    // "Calculate" and the "Set" buttons leave the report and the rows alone.
    // A catalogued name of more channels than rows still chooses 16 rows.
    void textNamingNoModelKeepsTheReport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::newRow("wrong case") << "mt-501" << 0;
        QTest::newRow("letter for a digit") << "MT-5O1" << 0;
        QTest::newRow("one digit short") << "MT-50" << 0;
        QTest::newRow("trailing space") << "MT-501 " << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("25-channel name") << "MT-109" << 16;
    }

    void textNamingNoModelKeepsTheReport()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        // A valid 4-channel estimate is made first, so the report holds values that a later no-op
        // must leave unchanged.
        choose("MT-501");
        WarningRecorder warnings;
        click(button("DVRCalculateBtn"));
        const QStringList names = {"DVRTotalCIFValueLabel", "DVRHourTotalDataValueLabel",
                                   "DVRDayTotalDataValueLabel", "DVRFullRecordTimeValueLabel",
                                   "DVRFullRecordDayValueLabel"};
        QStringList before;
        for (const QString &name : names)
            before << label(qPrintable(name))->text();
        // 4 x D1, Best, 15 fps with the mobile stream, on 250GB.
        QCOMPARE(before, (QStringList{"240.0CIF / 240.0CIF", "6.019", "144.462", "38.626",
                                      "1.609"}));

        // The text is typed, so the wrong and empty names reach the machine box exactly as listed.
        choose(text);
        // A name that is not a model leaves no model chosen and shows no rows, while the
        // 25-channel name is kept as the chosen model.
        QCOMPARE(chosenModel(*form), rows ? text.toStdString() : std::string());
        QCOMPARE(shownRows(*form), rows);
        for (int ch = 1; ch <= 16; ++ch)
            QCOMPARE(shown(rowBox(ch)), ch <= rows);
        // The first row's resolution is saved to show that Set leaves it alone when no model is
        // chosen.
        const QString firstRowResolution = rowResolution(1)->text();
        pick(find<EditComboBox>(*form, "DVRSelectALLResolution"), "CIF");
        click(button("DVRSetAllResolutionButton"));
        // Each of the three buttons is pressed once with no model chosen, and none of them may
        // change the report.
        click(button("DVRSelectALLFPSBtn"));
        click(button("DVRCalculateBtn"));
        QStringList after;
        for (const QString &name : names)
            after << label(qPrintable(name))->text();
        if (rows == 0) {
            QCOMPARE(after, before);
            // "Set" copied nothing into the rows.
            QCOMPARE(rowResolution(1)->text(), firstRowResolution);
            // After a model choice the first row holds a different resolution, so this test could
            // tell if CIF had been copied in.
            QVERIFY(firstRowResolution != "CIF");
        } else {
            // With 16 rows chosen, Set reaches the last row, and Calculate shows its hours and
            // changes the report.
            QCOMPARE(rowResolution(16)->text(), QString("CIF"));
            QVERIFY(shown(rowHour(16)));
            QVERIFY(after != before);
        }
    }
};

RP_TEST_MAIN(DvrPageTest)
#include "dvr_page_test.moc"
