// The NVR page driven as a user would: choosing or typing a model, the two
// hot-key shortcuts, and "Calculate" with its report and warning.

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QGroupBox>

#include <memory>

using namespace testsupport;

namespace {

// Drives the NVR page through the WindowTest helpers (pick, click, typeInto) and reads back
// widgets found by object name, so every expectation is a text, tick or visibility a user would
// see. The private helpers turn a channel number into its row widget through two(ch). rowMismatch
// sweeps all 25 rows against a model's row count, and shownReport packs the report labels into an
// NvrReport that QCOMPARE compares with the defaulted == and prints with toString. Nearly every
// slot picks a model first, because the rows and the report follow it. Type0 is the list MT-101
// offers; Type1 is the list of MT-109, MT-108 and QV-105.
const QStringList Type0 = {"1.0Mbps", "1.5Mbps", "2.0Mbps", "3.0Mbps", "4.0Mbps"};
const QStringList Type1 = {"1.0Mbps", "2.0Mbps", "4.0Mbps", "6.0Mbps", "8.0Mbps"};

// Everything "Calculate" writes on the NVR page for a four-channel model.
struct NvrReport {
    // Figures of rows 1 to 4 in channel order; a cleared row shows "0.000".
    QStringList rows;
    QString hourTotal;
    QString dayTotal;
    QString fullHours;
    QString fullDays;
    QString bitrateLine;
    QString ink; // of the bitrate line: "text" or "red"

    // Memberwise over all seven fields, so a changed colour alone fails a comparison just as a
    // changed figure does.
    bool operator==(const NvrReport &) const = default;
};

// QTest calls this overload to print both sides when a QCOMPARE of two NvrReport values fails;
// qstrdup allocates with new[], and QTest releases the string.
char *toString(const NvrReport &report)
{
    const QString text =
        QStringLiteral("rows [%1], hour %2, day %3, full %4 h %5 d, \"%6\" in %7")
            .arg(report.rows.join(','), report.hourTotal, report.dayTotal, report.fullHours,
                 report.fullDays, report.bitrateLine, report.ink);
    return qstrdup(text.toUtf8().constData());
}

} // namespace

// Lets limit_data declare an NvrReport column and QFETCH take it back out.
Q_DECLARE_METATYPE(NvrReport)

class NvrPageTest : public WindowTest
{
    Q_OBJECT

private:
    QCheckBox *checkBox(int ch) { return find<QCheckBox>(*form, "NVRCheckBox" + two(ch)); }
    EditComboBox *bitrate(int ch) { return find<EditComboBox>(*form, "NVRComboBox" + two(ch)); }
    QLabel *hourData(int ch) { return find<QLabel>(*form, "NVRHourDataLabel" + two(ch)); }
    QLabel *label(const char *name) { return find<QLabel>(*form, name); }
    EditComboBox *machine() { return find<EditComboBox>(*form, "NVRMachineComboBox"); }
    EditComboBox *hotKey() { return find<EditComboBox>(*form, "NVRSelectALLComboBox"); }
    EditComboBox *diskSize() { return find<EditComboBox>(*form, "DiskSizeComboBox"); }
    QPushButton *setButton() { return find<QPushButton>(*form, "NVRSetAllButton"); }
    QCheckBox *allChannel() { return find<QCheckBox>(*form, "NVRSetAllCheckBox"); }
    QGroupBox *report() { return find<QGroupBox>(*form, "NVRReportGroupBox"); }
    QLabel *bitrateLine() { return label("NVRTotalBitRateValueLabel"); }

    void calculate() { click(find<QPushButton>(*form, "NVRCalculateBtn")); }

    // A click toggles, so this clears both stream boxes only if both were ticked; every caller
    // runs it straight after picking a model.
    void clearStreams()
    {
        click(find<QCheckBox>(*form, "NVRRecordSubStreamCheckBox"));
        click(find<QCheckBox>(*form, "NVRRecordMobileStreamCheckBox"));
    }

    // Hides the NVR page and shows it again with nothing else changed in between.
    void leavePageAndReturn(const QString &otherPage)
    {
        showPage(*form, otherPage);
        showPage(*form, "NVR_Page");
    }

    // Rows 1..n shown, ticked, offering `choices` and showing `text`; every
    // row above n hidden, clear, without choices and with an empty figure.
    // The first row that differs, or an empty text.
    QString rowMismatch(int n, const QStringList &choices, const QString &text)
    {
        // Checks every row, not only rows 1..n, so rows a model does not use must be hidden, clear
        // and without choices; with n = 0 all 25 rows must be in that state.
        for (int ch = 1; ch <= 25; ++ch) {
            const bool used = ch <= n;
            const QString where = QStringLiteral("channel %1: ").arg(ch);
            if (checkBox(ch)->isVisible() != used || checkBox(ch)->isChecked() != used)
                return where + "check box";
            if (bitrate(ch)->isVisible() != used)
                return where + "bitrate shown";
            if (items(bitrate(ch)) != (used ? choices : QStringList()))
                return where + "choices " + items(bitrate(ch)).join(',');
            if (used && bitrate(ch)->text() != text)
                return where + "bitrate " + bitrate(ch)->text();
            // A row figure belongs to a computed report, so after a model change no row, used or
            // not, may show one.
            if (hourData(ch)->isVisible() || !hourData(ch)->text().isEmpty())
                return where + "figure " + hourData(ch)->text();
        }
        // Empty means all 25 rows matched; callers compare it with QString().
        return {};
    }

    // Reads rows 1 to 4 only, which fits the four-row MT-101 that its callers pick.
    NvrReport shownReport()
    {
        QStringList rows;
        for (int ch = 1; ch <= 4; ++ch)
            rows << hourData(ch)->text();
        return {rows,
                label("NVRHourTotalDataValueLabel")->text(),
                label("NVRDayTotalDataValueLabel")->text(),
                label("NVRFullRecordTimeValueLabel")->text(),
                label("NVRFullRecordDayValueLabel")->text(),
                bitrateLine()->text(),
                ink(bitrateLine())};
    }

private slots:
    void mt109ThenMt101()
    {
        const int reportLeft = report()->x(); // the model never moves it sideways
        pick(machine(), "MT-109");
        // MT-109 uses all 25 rows with the Type1 choices and its first entry shown.
        QCOMPARE(rowMismatch(25, Type1, "1.0Mbps"), QString());
        QVERIFY(label("NVRQualityLabel")->isVisible());
        QVERIFY(label("NVRHourInfoLabel1")->isVisible());
        QVERIFY(label("NVRHourInfoLabel2")->isVisible());
        QVERIFY(find<QGroupBox>(*form, "NVRSetAllGroup")->isVisible());
        QCOMPARE(items(hotKey()), Type1);
        QCOMPARE(hotKey()->text(), "1.0Mbps");
        QVERIFY(!report()->isVisible());
        // With 25 rows the report sits at y 298; a four-row model moves it up to 59.
        QCOMPARE(report()->pos(), QPoint(reportLeft, 298)); // under row 25

        calculate();
        // Row 25 now holds a figure, so the next model change must empty it, which rowMismatch
        // checks.
        QCOMPARE(hourData(25)->text(), "0.676");

        pick(machine(), "MT-101");
        QCOMPARE(rowMismatch(4, Type0, "1.0Mbps"), QString());
        QVERIFY(!label("NVRHourInfoLabel2")->isVisible());
        QVERIFY(label("NVRHourInfoLabel1")->isVisible());
        QCOMPARE(items(hotKey()), Type0);
        QVERIFY(!report()->isVisible());
        QCOMPARE(report()->pos(), QPoint(reportLeft, 59)); // below "Select Record"

        pick(machine(), "MT-109");
        pick(machine(), "MT-108"); // 16 rows still fit the left column
        // The second info label appears only above 16 rows, so 16 rows keep it hidden and the
        // report stays at 59.
        QVERIFY(!label("NVRHourInfoLabel2")->isVisible());
        QCOMPARE(report()->pos(), QPoint(reportLeft, 59));
    }

    // Each keystroke is a model change; prefixes are names the catalogue lacks.
    void nameTypedLetterByLetter()
    {
        // No model is chosen at start, so the hot-key group stays hidden until the first
        // keystroke.
        QVERIFY(!find<QGroupBox>(*form, "NVRSetAllGroup")->isVisible());
        QLineEdit *edit = machine()->lineEdit();
        edit->setFocus();
        const QString name = "MT-109";
        // Stops one letter short: each prefix names no model, so no row shows, yet the hot-key
        // group appears with the Type0 list.
        for (int length = 1; length < name.size(); ++length) {
            QTest::keyClick(edit, name.at(length - 1).toLatin1());
            QCOMPARE(machine()->text(), name.left(length));
            QCOMPARE(rowMismatch(0, {}, {}), QString());
            QVERIFY(label("NVRQualityLabel")->isVisible());
            QVERIFY(!label("NVRHourInfoLabel2")->isVisible());
            QVERIFY(find<QGroupBox>(*form, "NVRSetAllGroup")->isVisible());
            QCOMPARE(items(hotKey()), Type0);
        }
        // The last letter completes MT-109 and gives the same rows as picking it.
        QTest::keyClick(edit, name.back().toLatin1());
        QCOMPARE(rowMismatch(25, Type1, "1.0Mbps"), QString());
        QCOMPARE(items(hotKey()), Type1);
    }

    void typedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("rowText");

        QTest::newRow("catalogued but not offered") << "QV-105" << 25 << Type1 << "1.0Mbps";
        // A DVR model: its channel count, no choices, the rows keep their texts.
        QTest::newRow("DVR model") << "MT-501" << 4 << QStringList() << "7.7Mbps";
        // Names must match exactly: a change of case or a trailing blank names no model, so no row
        // is shown.
        QTest::newRow("lower case") << "mt-104" << 0 << QStringList() << QString();
        QTest::newRow("trailing blank") << "MT-104 " << 0 << QStringList() << QString();
    }

    void typedName()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(QStringList, choices);
        QFETCH(QString, rowText);

        // Every case starts with 7.7Mbps written into the MT-104 rows by Set, so a model that
        // keeps the row texts shows 7.7Mbps.
        pick(machine(), "MT-104");
        typeInto(hotKey(), "7.7Mbps");
        click(setButton());

        typeInto(machine(), name);
        QCOMPARE(rowMismatch(rows, choices, rowText), QString());
        // 25 rows show the second info label; 4 and 0 rows do not.
        QCOMPARE(label("NVRHourInfoLabel2")->isVisible(), rows > 16);
    }

    void setCopiesHotKeyTextToModelRows()
    {
        pick(machine(), "MT-109");
        pick(machine(), "MT-101"); // rows 5..25 hidden, still showing "1.0Mbps"
        click(checkBox(2));
        // Set copies the hot-key text to rows 1..4 but leaves their ticks, so row 2 stays clear.
        typeInto(hotKey(), "2.5Mbps");
        click(setButton());

        for (int ch = 1; ch <= 4; ++ch)
            QCOMPARE(bitrate(ch)->text(), "2.5Mbps");
        QVERIFY(!checkBox(2)->isChecked());
        for (int ch = 5; ch <= 25; ++ch) {
            QCOMPARE(bitrate(ch)->text(), "1.0Mbps");
            QVERIFY(!bitrate(ch)->isVisible());
        }

        calculate();
        // Three ticked rows at 2.5Mbps sum to 7.5Mbps; cleared row 2 adds nothing, and its figure
        // is 0.000.
        QCOMPARE(bitrateLine()->text(), "7.5Mbps / 16.0Mbps");
        QCOMPARE(hourData(1)->text(), "1.304");
        QCOMPARE(hourData(2)->text(), "0.000");
    }

    void allChannelTicksOrClearsModelRows()
    {
        pick(machine(), "MT-109");
        pick(machine(), "MT-101");

        // The box starts ticked after the model pick, so the first click clears rows 1..4 and the
        // second ticks them again; hidden rows 5..25 stay clear.
        click(allChannel());
        for (int ch = 1; ch <= 4; ++ch)
            QVERIFY(!checkBox(ch)->isChecked());
        click(allChannel());
        for (int ch = 1; ch <= 4; ++ch)
            QVERIFY(checkBox(ch)->isChecked());
        for (int ch = 5; ch <= 25; ++ch)
            QVERIFY(!checkBox(ch)->isChecked());

        // A model change ticks its rows whatever "All Channel" shows, and leaves it.
        click(allChannel());
        pick(machine(), "MT-108");
        QVERIFY(!allChannel()->isChecked());
        QCOMPARE(rowMismatch(16, Type1, "1.0Mbps"), QString());
    }

    void calculateWorksAfterPageChange()
    {
        pick(machine(), "MT-101");
        calculate();
        const NvrReport before = shownReport();
        // Four ticked rows at 1.0Mbps sum to 4.0Mbps.
        QCOMPARE(before.bitrateLine, "4.0Mbps / 16.0Mbps");

        // Shown again, the page has its model and the rows as left, and
        // "Calculate" reads the rows and the disk as they are now.
        leavePageAndReturn("DVR_Page");
        // Clearing row 1 leaves three rows at 1.0Mbps, so the sum drops to 3.0Mbps and row 1 shows
        // 0.000.
        click(checkBox(1));
        typeInto(diskSize(), "1.0TB");
        calculate();
        const NvrReport after{{"0.000", "0.676", "0.676", "0.676"}, "2.047", "49.125", "465.259",
                              "19.386", "3.0Mbps / 16.0Mbps", "text"};
        QCOMPARE(shownReport(), after);

        // The model typed again starts its rows afresh.
        typeInto(machine(), "MT-101");
        // Typing the model resets its rows: the report hides, and row 1 is ticked again, so its
        // figure returns to 0.676.
        QVERIFY(!report()->isVisible());
        QVERIFY(checkBox(1)->isChecked());
        calculate();
        QCOMPARE(hourData(1)->text(), "0.676");
    }

    void limit_data()
    {
        QTest::addColumn<QString>("fourthRow");
        QTest::addColumn<NvrReport>("expected");
        QTest::addColumn<bool>("warned");

        // Rows 1..3 stay at 4.0Mbps (1.676 each) and only row 4 changes: 12.0 + 4.5 = 16.5 exceeds
        // 16.0; 4.0 reaches it exactly and gives no warning; 1.0 gives 13.0.
        const QStringList three = {"1.676", "1.676", "1.676"};
        // The day figure is close to 24 times the hour total, and full days to full hours over 24:
        // 6.942 x 24 ≈ 166.605, 33.492 / 24 ≈ 1.396.
        QTest::newRow("over")
            << "4.5Mbps"
            << NvrReport{three + QStringList{"1.886"}, "6.942", "166.605", "33.492", "1.396",
                         "16.5Mbps / 16.0Mbps",        "red"}
            << true;
        QTest::newRow("equal to maximum")
            << "4.0Mbps"
            << NvrReport{three + QStringList{"1.676"}, "6.732", "161.576", "34.535", "1.439",
                         "16.0Mbps / 16.0Mbps",        "text"}
            << false;
        QTest::newRow("within")
            << "1.0Mbps"
            << NvrReport{three + QStringList{"0.419"}, "5.475", "131.401", "42.465", "1.769",
                         "13.0Mbps / 16.0Mbps",        "text"}
            << false;
    }

    void limit()
    {
        QFETCH(QString, fourthRow);
        QFETCH(NvrReport, expected);
        QFETCH(bool, warned);

        WarningRecorder warnings;
        NvrReport whileBoxOpen;
        // The recorder runs this while the warning box is open, so whileBoxOpen holds the report
        // as it stood behind the box.
        warnings.whileOpen([&] { whileBoxOpen = shownReport(); });

        pick(machine(), "MT-101");
        clearStreams();
        pick(hotKey(), "4.0Mbps");
        click(setButton());
        // A first press over the limit, so every case starts from other texts and red.
        typeInto(bitrate(4), "9Mbps");
        calculate();
        QCOMPARE(warnings.seen().size(), 1u);
        warnings.clear();

        typeInto(bitrate(4), fourthRow);
        calculate();
        QCOMPARE(shownReport(), expected);
        // Only a sum above 16.0Mbps warns; a sum equal to it does not.
        QCOMPARE(warnings.seen().size(), warned ? 1u : 0u);
        if (!warned)
            return;
        const WarningRecorder::Seen &box = warnings.seen().front();
        QCOMPARE(box.title, "Warning");
        QCOMPARE(box.text, "Total Bitrate is 16.0Mbps, please reset.");
        QCOMPARE(box.buttonCount, 1);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.owner, form.get());
        QVERIFY(box.modal);
        QCOMPARE(whileBoxOpen, expected); // the report was complete behind the box
    }

    void diskSizeText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("status"); // the page's status line afterwards

        // With no typed size only the first press runs; the no-unit row keeps these same 546.030
        // hours.
        QTest::newRow("first press uses 250GB") << QString() << "546.030"
                                                << "22.751" << QString();
        QTest::newRow("1.0TB") << "1.0TB"
                               << "2236.539"
                               << "93.189" << QString();
        QTest::newRow("500GB") << "500GB"
                               << "1092.060"
                               << "45.503" << QString();
        // Typed sizes read as the listed ones. A text naming no size stops
        // "Calculate": the last figures stay, not current, and the field is named.
        QTest::newRow("no decimals") << "1TB"
                                     << "2236.539"
                                     << "93.189" << QString();
        QTest::newRow("lower-case unit") << "1.0tb"
                                         << "2236.539"
                                         << "93.189" << QString();
        QTest::newRow("blank before unit") << "500 GB"
                                           << "1092.060"
                                           << "45.503" << QString();
        // Without a unit "500" names no size, so the first press's figures stay and the status
        // names the field.
        QTest::newRow("no unit") << "500"
                                 << "546.030"
                                 << "22.751"
                                 << "Hard Disk Size: a disk size such as 250GB or 2.0TB";
    }

    void diskSizeText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, hours);
        QFETCH(QString, days);
        QFETCH(QString, status);

        pick(machine(), "MT-101");
        clearStreams();
        for (int ch = 2; ch <= 4; ++ch)
            click(checkBox(ch));
        // This first press comes before any typing, so a rejected size still leaves figures that
        // must stay.
        calculate();
        if (!typed.isEmpty()) {
            typeInto(diskSize(), typed);
            calculate();
        }
        // One ticked row with both streams cleared gives 0.426 in every row, since only the disk
        // size changes.
        QCOMPARE(label("NVRHourTotalDataValueLabel")->text(), "0.426");
        QCOMPARE(label("NVRFullRecordTimeValueLabel")->text(), hours);
        QCOMPARE(label("NVRFullRecordDayValueLabel")->text(), days);
        QCOMPARE(label("NVRStatusLabel")->text(), status);
        // A size that cannot be read also moves the focus to the disk field.
        if (!status.isEmpty())
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(diskSize()));
    }

    // Numbers beyond the double range cannot be read: "Calculate" stops at the
    // first such row and writes no figure (and warns of no limit).
    void hugeBitrate_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("stoppedAt"); // the row named and given the focus

        // 1e400 lies beyond the largest double (about 1.8e308), as does -1e400 in the negative
        // direction; the stop comes at the first unreadable row, so row 2 is never reached when
        // row 1 fails.
        QTest::newRow("1e400") << "1e400Mbps"
                               << "1.0Mbps" << 1;
        QTest::newRow("-1e400") << "-1e400Mbps"
                                << "1.0Mbps" << 1;
        QTest::newRow("1e400 and -1e400") << "1e400Mbps"
                                          << "-1e400Mbps" << 1;
        QTest::newRow("1e400 second") << "1.0Mbps"
                                      << "1e400Mbps" << 2;
    }

    void hugeBitrate()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, stoppedAt);

        WarningRecorder warnings;
        pick(machine(), "MT-101");
        clearStreams();
        // Rows 3 and 4 are cleared, so only rows 1 and 2 are read.
        click(checkBox(3));
        click(checkBox(4));
        typeInto(bitrate(1), first);
        typeInto(bitrate(2), second);
        const NvrReport before = shownReport();
        calculate();

        // The report, taken before the press, must come out unchanged and hidden.
        QCOMPARE(shownReport(), before);
        QVERIFY(!report()->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bitrate(stoppedAt)));
        QCOMPARE(label("NVRStatusLabel")->text(),
                 QStringLiteral("CH%1: a bitrate such as 2.0Mbps").arg(two(stoppedAt)));
        QVERIFY(warnings.seen().empty());
    }

    // A finite sum whose figures per hour overflow: every digit of the sum shows.
    void largestFiniteBitrate()
    {
        WarningRecorder warnings;
        pick(machine(), "MT-101");
        // 1e308 still fits in a double, so the row reads, but its figure per hour overflows to
        // INF.
        typeInto(bitrate(1), "1e308Mbps");
        calculate();
        QCOMPARE(hourData(1)->text(), "INF");
        const QString line = bitrateLine()->text();
        // The sum appears as the double closest to 1e308, written out in full digits instead of
        // exponent form.
        QVERIFY2(
            line.startsWith("1000000000000000010979063629440455417404923096773118463368106829"),
            qPrintable(line));
        QVERIFY2(line.endsWith("885715430223118336.0Mbps / 16.0Mbps"), qPrintable(line));
        // The sum is far over 16.0Mbps, so exactly one warning appears.
        QCOMPARE(warnings.seen().size(), 1u);
    }
};

RP_TEST_MAIN(NvrPageTest)
#include "nvr_page_test.moc"
