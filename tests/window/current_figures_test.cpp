// Figures the window stands behind: "Calculate" stops at a field it cannot
// read and says which; a change after "Calculate" marks the figures as no
// longer current until it runs again; a retention period the page's disk
// falls short of is warned of in the copy; the over-limit box gives both
// numbers.

#include "tests/support/ModalSupport.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

using namespace testsupport;

namespace {

// Kept as the one expected status text after a change, and also the tooltip each disabled Report
// entry must carry while the figures are not current; the tests compare both to it verbatim.
const QString kStale = "Settings changed: press Calculate";
// Listed in the order reportEntries visits the menu, so a run with every entry enabled yields this
// exact list and can be compared whole; any disabled entry makes the enabled list shorter.
const QStringList kEntries = {"Copy Report", "Print Report...", "Save Report as PDF...",
                              "Save Report as Spreadsheet...",
                              "Disk for a Retention Period..."};

// Any page name other than the NVR and Hybrid pages falls through to MT-501, the DVR page's model.
QString modelOf(const QString &page)
{
    return page == "NVR_Page" ? "MT-101" : page == "Hybrid_Page" ? "MT-301" : "MT-501";
}

// The darkest ink of a control as the window draws it, 0 black to 1 white.
double darkestInk(QWidget *control)
{
    // The control's rectangle is grabbed from its top-level window at the mapped position, so the
    // pixels are those the window paints there, ancestors' drawing included.
    QWidget *window = control->window();
    const QImage image =
        window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size())).toImage();
    // Starting at 1.0 means a control of zero size, with no pixels, reports white: no ink at all.
    double darkest = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, double(QColor(image.pixel(x, y)).lightnessF()));
    }
    return darkest;
}

} // namespace

// Declared ahead so the Change type below can take a pointer to the test and its lambdas can reach
// the test's helpers.
class CurrentFiguresTest;
using Change = std::function<void(CurrentFiguresTest *)>;
// Lets QTest::addColumn and QFETCH carry a std::function as a data row's value.
Q_DECLARE_METATYPE(Change)

class CurrentFiguresTest : public WindowTest
{
    Q_OBJECT

private:
    EditComboBox *box(const QString &name) { return find<EditComboBox>(*form, name); }
    QLabel *label(const QString &name) { return find<QLabel>(*form, name); }
    QPushButton *button(const QString &name) { return find<QPushButton>(*form, name); }
    // Each page has its own status line, named from the page prefix; the tests read an empty text
    // as figures that are current and readable.
    QLabel *status(const QString &page) { return label(pagePrefix(page) + "StatusLabel"); }
    QLabel *hourTotal(const QString &page)
    {
        return label(pagePrefix(page) + "HourTotalDataValueLabel");
    }
    void calculate(const QString &page) { click(button(pagePrefix(page) + "CalculateBtn")); }

    // The page is shown before the pick so the model box being filled is the visible one; model
    // then "Calculate" gives the baseline every test starts from, with an empty status line.
    void estimate(const QString &page)
    {
        showPage(*form, page);
        pick(box(pagePrefix(page) + "MachineComboBox"), modelOf(page));
        calculate(page);
    }

    // The Report menu's entries, opened with a right click on the report:
    // which are enabled, and what the others say.
    struct Entries {
        QStringList enabled;
        // Holds the disabled entries' tooltips, one per disabled entry, in the same order as
        // kEntries.
        QStringList reasons;
    };
    Entries reportEntries(const QString &page)
    {
        // Called before the right click, as in every other menu this test opens after a dialog or
        // earlier menu.
        regainActivation(form.get());
        auto *group = find<QGroupBox>(*form, pagePrefix(page) + "ReportGroupBox");
        // Four pixels in from the group's bottom-right corner, the same point copied() and
        // aRetentionTheDiskFallsShortOfIsWarned use.
        QMenu *menu = rightClickMenu(group, QPoint(group->width() - 4, group->height() - 4));
        Entries entries;
        // No menu gives an empty Entries, so a comparison against kEntries fails instead of a null
        // menu being used.
        if (!menu)
            return entries;
        for (const QString &name : kEntries) {
            // The entry is used without a null check, so every name in kEntries must be present in
            // the menu.
            QAction *entry = menuEntry(menu, name);
            if (entry->isEnabled())
                entries.enabled << name;
            else
                entries.reasons << entry->toolTip();
        }
        // Closed here so the next right click or key press opens a fresh menu rather than acting
        // on this one.
        closeMenu(menu);
        return entries;
    }

    // The report's leading figures and a row's, drawn faded or not.
    bool dimmed(const QString &page, double plainInk)
    {
        // Faded means the darkest pixel is more than 0.3 lighter than on current figures: with
        // plainInk 0.1, a darkest ink of 0.45 counts as dimmed and 0.35 does not.
        return darkestInk(hourTotal(page)) > plainInk + 0.3;
    }

    QString copied(const QString &page)
    {
        // Cleared first so a copy that never happens returns an empty string, not text left from
        // an earlier step.
        QApplication::clipboard()->clear();
        regainActivation(form.get());
        auto *group = find<QGroupBox>(*form, pagePrefix(page) + "ReportGroupBox");
        QMenu *menu = rightClickMenu(group, QPoint(group->width() - 4, group->height() - 4));
        if (!menu)
            return {};
        clickEntry(menu, menuEntry(menu, "Copy Report"));
        // Called once the entry has been clicked and the menu closed, before the clipboard is
        // read.
        regainActivation(form.get());
        return QApplication::clipboard()->text();
    }

private slots:
    void calculateStopsAtAnUnreadableField_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("mended");
        QTest::addColumn<QString>("figure"); // the mended row's, or the full-record days
        QTest::addColumn<QString>("figureLabel");
        // All four NVR rows spoil CH02, so they share this status text.
        const QString bitrate = "CH02: a bitrate such as 2.0Mbps";
        // MT-101, both streams: 4.0Mbps writes 1.933 GB an hour.
        for (const auto &[kind, typed] :
             {std::pair<const char *, const char *>{"negative", "-8Mbps"},
              {"another unit", "1500kbps"},
              {"text", "abc"},
              {"empty", ""}})
            QTest::newRow(QByteArray("NVR, ") + kind)
                << "NVR_Page"
                << "NVRComboBox02" << typed << bitrate << "4.0Mbps"
                << "1.933"
                << "NVRHourDataLabel02";
        // A disk size changes no row figure, so this row checks the full-record days instead.
        QTest::newRow("NVR, a disk size that names none")
            << "NVR_Page"
            << "DiskSizeComboBox"
            << "big"
            << "Hard Disk Size: a disk size such as 250GB or 2.0TB"
            << "1.0TB"
            << "14.539" // 952.32 GB usable at 2.729 GB an hour
            << "NVRFullRecordDayValueLabel";
        // MT-301, analog rows at 2.0Mbps(Best) with the mobile stream: 1.696.
        QTest::newRow("Hybrid, a camera type as text")
            << "Hybrid_Page"
            << "HYBRIDCameraComboBox02"
            << "Dome"
            << "CH02 camera type: Analog-Camera or IP-Camera"
            << "Analog-Camera"
            << "1.696"
            << "HYBRIDHourDataLabel02";
        QTest::newRow("Hybrid, an empty quality")
            << "Hybrid_Page"
            << "HYBRIDComboBox03"
            << ""
            << "CH03 quality: an Analog-Camera quality such as 2.0Mbps(Best)"
            << "1.0Mbps(Standard)"
            << "1.277"
            << "HYBRIDHourDataLabel03";
        // MT-501, D1, Best at 15 fps: 1.501.
        QTest::newRow("DVR, an unknown resolution")
            << "DVR_Page"
            << "DVRResolutionComboBox04"
            << "D120"
            << "CH04 resolution: D1, Half-D1 or CIF"
            << "D1"
            << "1.501"
            << "DVRHourDataLabel04";
        // The tests expect "cif" to stop "Calculate": a choice is read only in its listed case,
        // although CIF is among the choices.
        QTest::newRow("DVR, a lower-case choice")
            << "DVR_Page"
            << "DVRResolutionComboBox01"
            << "cif"
            << "CH01 resolution: D1, Half-D1 or CIF"
            << "D1"
            << "1.501"
            << "DVRHourDataLabel01";
        QTest::newRow("DVR, a lower-case quality")
            << "DVR_Page"
            << "DVRQualityComboBox03"
            << "best"
            << "CH03 quality: Best, High, Standard, Medium or Low"
            << "Best"
            << "1.501"
            << "DVRHourDataLabel03";
    }

    // Neither "Calculate" nor Enter in another field changes a figure while
    // the field cannot be read; the focus goes to it and the status line says
    // what it expects. Mended, "Calculate" runs.
    void calculateStopsAtAnUnreadableField()
    {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        QFETCH(QString, mended);
        QFETCH(QString, figure);
        QFETCH(QString, figureLabel);
        // Created before the estimate so any warning box from here on is counted; the checks below
        // expect none.
        WarningRecorder warnings;
        estimate(page);
        QCOMPARE(status(page)->text(), QString());
        // Both figures are taken before the bad text so the tests can show that "Calculate" left
        // them as they were.
        const QString shownBefore = label(figureLabel)->text();
        const QString totalBefore = hourTotal(page)->text();

        EditComboBox *unreadable = box(field);
        // When the mended text equals this, the settings match the last "Calculate" again and the
        // status line goes blank rather than showing kStale.
        const QString readBefore = unreadable->text();
        typeInto(unreadable, typed);
        calculate(page);
        QCOMPARE(label(figureLabel)->text(), shownBefore);
        QCOMPARE(hourTotal(page)->text(), totalBefore);
        QCOMPARE(status(page)->text(), says);
        // A stop moves the focus to the field that cannot be read, so the user can retype it at
        // once.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(unreadable));
        QVERIFY(!unreadable->accessibleDescription().isEmpty());

        // Enter in the model field stops alike.
        EditComboBox *model = box(pagePrefix(page) + "MachineComboBox");
        // The keys go to the model box's line edit, as a user's Enter in that field would.
        model->lineEdit()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(hourTotal(page)->text(), totalBefore);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(unreadable));
        QCOMPARE(status(page)->text(), says);
        // The page's own figures were never touched: no warning came.
        QCOMPARE(warnings.seen().size(), std::size_t(0));

        // Mending alone runs nothing: the status line then shows kStale (or nothing, if the
        // original text is back) until "Calculate" is pressed.
        typeInto(unreadable, mended);
        QCOMPARE(status(page)->text(), mended == readBefore ? QString() : kStale);
        calculate(page);
        QCOMPARE(label(figureLabel)->text(), figure);
        QCOMPARE(status(page)->text(), QString());
        // After the mended run every Report entry is enabled again.
        QCOMPARE(reportEntries(page).enabled, kEntries);
    }

    // A marked field of an unticked row is not read, and stops nothing.
    void anUntickedRowIsNotRead()
    {
        estimate("NVR_Page");
        typeInto(box("NVRComboBox02"), "abc");
        // The row is unticked after its text is spoiled, so "Calculate" must skip it rather than
        // stop at it.
        click(find<QCheckBox>(*form, "NVRCheckBox02"));
        calculate("NVR_Page");
        QCOMPARE(status("NVR_Page")->text(), QString());
        // An unticked row shows 0.000 after "Calculate".
        QCOMPARE(label("NVRHourDataLabel02")->text(), "0.000");
        // Ticked again, it stops "Calculate".
        click(find<QCheckBox>(*form, "NVRCheckBox02"));
        calculate("NVR_Page");
        QCOMPARE(status("NVR_Page")->text(), "CH02: a bitrate such as 2.0Mbps");
        // Still 0.000: the stopped "Calculate" did not run, so the row gets no figure from the
        // mended settings.
        QCOMPARE(label("NVRHourDataLabel02")->text(), "0.000");
    }

    void aChangeMarksTheFiguresNotCurrent_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("stale");
        // The name is a string literal captured by pointer, so it outlives the data function and
        // is still valid when the row runs.
        const auto tick = [](const char *name) {
            return Change([name](CurrentFiguresTest *t) {
                click(find<QCheckBox>(*t->form, name));
            });
        };
        const auto choose = [](const char *name, const char *entry) {
            return Change([name, entry](CurrentFiguresTest *t) { pick(t->box(name), entry); });
        };
        QTest::newRow("NVR tick") << "NVR_Page" << tick("NVRCheckBox03") << true;
        // Two clicks put the box back as it was; the test expects no stale mark, so the marking
        // depends on the settings differing from those of the last "Calculate", not on a click
        // having happened.
        QTest::newRow("NVR tick and back")
            << "NVR_Page" << Change([tick](CurrentFiguresTest *t) {
                   tick("NVRCheckBox03")(t);
                   tick("NVRCheckBox03")(t);
               })
            << false;
        QTest::newRow("NVR All Channel") << "NVR_Page" << tick("NVRSetAllCheckBox") << true;
        QTest::newRow("NVR row text") << "NVR_Page" << choose("NVRComboBox02", "2.0Mbps") << true;
        QTest::newRow("NVR typed row text")
            << "NVR_Page" << Change([](CurrentFiguresTest *t) {
                   typeInto(t->box("NVRComboBox04"), "1.5Mbps");
               })
            << true;
        QTest::newRow("NVR sub stream")
            << "NVR_Page" << tick("NVRRecordSubStreamCheckBox") << true;
        // Choosing in the all-channels box alone changes no row, so the figures stay current; only
        // pressing its set button applies it.
        QTest::newRow("NVR hot key chosen, not set")
            << "NVR_Page" << choose("NVRSelectALLComboBox", "3.0Mbps") << false;
        QTest::newRow("NVR hot key set") << "NVR_Page" << Change([](CurrentFiguresTest *t) {
            pick(t->box("NVRSelectALLComboBox"), "3.0Mbps");
            click(t->button("NVRSetAllButton"));
        }) << true;
        QTest::newRow("NVR disk size") << "NVR_Page" << choose("DiskSizeComboBox", "1.0TB") << true;
        QTest::newRow("Hybrid camera")
            << "Hybrid_Page" << choose("HYBRIDCameraComboBox02", "IP-Camera") << true;
        QTest::newRow("Hybrid mobile stream")
            << "Hybrid_Page" << tick("HYBRIDRecordMobileStreamCheckBox") << true;
        QTest::newRow("DVR frame rate") << "DVR_Page" << Change([](CurrentFiguresTest *t) {
            // Lowers CH02's frame rate one step, through its up-down control.
            stepDown(find<UpDown>(*t->form, "DVRCHFPSUP02"));
        }) << true;
        QTest::newRow("DVR PAL") << "DVR_Page" << Change([](CurrentFiguresTest *t) {
            click(find<QRadioButton>(*t->form, "DVRPALRB"));
        }) << true;
        QTest::newRow("DVR quality hot key set") << "DVR_Page" << Change([](CurrentFiguresTest *t) {
            pick(t->box("DVRSelectALLQuality"), "Low");
            click(t->button("DVRSetAllQualityButton"));
        }) << true;
        QTest::newRow("DVR disk size")
            << "DVR_Page" << choose("DVRDiskSizeComboBox", "2.0TB") << true;
    }

    // Dimmed figures, the status line and the waiting report entries, until
    // "Calculate" runs again.
    void aChangeMarksTheFiguresNotCurrent()
    {
        QFETCH(QString, page);
        QFETCH(Change, change);
        QFETCH(bool, stale);
        WarningRecorder warnings;
        estimate(page);
        // Measured on current figures, as the baseline for dimmed().
        const double plainInk = darkestInk(hourTotal(page));
        // Below 0.4 so the 0.3 fade still fits under white: 0.4 + 0.3 = 0.7, leaving room for a
        // dimmed reading.
        QVERIFY(plainInk < 0.4);
        QCOMPARE(reportEntries(page).enabled, kEntries);

        change(this);
        QCOMPARE(status(page)->text(), stale ? kStale : QString());
        QCOMPARE(dimmed(page, plainInk), stale);
        const Entries entries = reportEntries(page);
        QCOMPARE(entries.enabled, stale ? QStringList() : kEntries);
        // Each disabled entry must explain itself with the stale text.
        for (const QString &reason : entries.reasons)
            QCOMPARE(reason, kStale);
        if (stale) {
            // Ctrl+P prints nothing: no dialog opens.
            box(pagePrefix(page) + "MachineComboBox")->lineEdit()->setFocus();
            ModalSpy opened;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
            // An empty list means no dialog opened.
            QCOMPARE(opened.seen(), QStringList());
        }

        // Running "Calculate" again clears the status, the fading and the disabled entries
        // together.
        calculate(page);
        QCOMPARE(status(page)->text(), QString());
        QVERIFY(!dimmed(page, plainInk));
        QCOMPARE(reportEntries(page).enabled, kEntries);
    }

    // A new model forgets the report: nothing is left to call not current.
    void aNewModelLeavesNoStatus()
    {
        estimate("NVR_Page");
        click(find<QCheckBox>(*form, "NVRCheckBox01"));
        // Unticking CH01 after "Calculate" marks the figures as not current.
        QCOMPARE(status("NVR_Page")->text(), kStale);
        pick(box("NVRMachineComboBox"), "MT-104");
        // A model change drops the report, so the stale status line goes blank instead of staying.
        QCOMPARE(status("NVR_Page")->text(), QString());
    }

    // Days asked for in the dialog, then more channels than the disk holds
    // them for: the copy warns, naming both figures and the size that would
    // do; on that size the warning goes.
    void aRetentionTheDiskFallsShortOfIsWarned()
    {
        WarningRecorder warnings;
        showPage(*form, "NVR_Page");
        pick(box("NVRMachineComboBox"), "MT-104");
        calculate("NVR_Page");
        regainActivation(form.get());
        auto *group = find<QGroupBox>(*form, "NVRReportGroupBox");
        QMenu *menu = rightClickMenu(group, QPoint(group->width() - 4, group->height() - 4));
        QVERIFY(menu);
        // Registered before the entry is clicked, since the dialog it answers is modal and opens
        // inside that click.
        whenModalOpens<QDialog>([](QDialog *dialog) {
            auto *days = dialog->findChild<QSpinBox *>("RetentionDays");
            // The whole value is selected so typing "7" replaces it rather than adding to it.
            days->selectAll();
            QTest::keyClicks(days, "7");
            click(dialog->findChild<QPushButton *>("RetentionUseButton"));
        });
        clickEntry(menu, menuEntry(menu, "Disk for a Retention Period..."));
        // The dialog is closed by its button; this waits until no modal widget is left before
        // reading the disk box.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // 4 x 1.0Mbps: 2.729 GB an hour, 7 days on 250GB.
        QCOMPARE(box("DiskSizeComboBox")->text(), "500GB");
        // The chosen size holds the seven days, so the copy has no warning line.
        QVERIFY(!copied("NVR_Page").contains("Warning"));

        // Every channel is raised to 4.0Mbps and recalculated, so the same disk now falls short of
        // the seven days.
        pick(box("NVRSelectALLComboBox"), "4.0Mbps");
        click(button("NVRSetAllButton"));
        calculate("NVR_Page");
        const QString held = label("NVRFullRecordDayValueLabel")->text();
        QCOMPARE(held, "2.497"); // 465 GB usable at some 7.76 GB an hour
        QStringList lines = copied("NVR_Page").split('\n');
        // The asked-for retention is part of the copy whether or not the disk holds it.
        QVERIFY2(lines.contains("Retention (Day)\t7"), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains("Warning\tThe disk holds " + held
                                + " days, fewer than the 7 days asked for; 1.5TB would hold them."),
                 qPrintable(lines.join('\n')));

        // The size the warning named: on it the retention line stays and the warning goes.
        pick(box("DiskSizeComboBox"), "1.5TB");
        calculate("NVR_Page");
        lines = copied("NVR_Page").split('\n');
        QVERIFY2(lines.contains("Retention (Day)\t7"), qPrintable(lines.join('\n')));
        QVERIFY2(!lines.join('\n').contains("Warning"), qPrintable(lines.join('\n')));
    }

    void overLimitBoxGivesBothNumbers_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        QTest::newRow("NVR") << "NVR_Page"
                             << "Total Bitrate is 16.0Mbps, please reset."
                             << "The ticked channels add up to 32.0Mbps; MT-101 records at "
                                "most 16.0Mbps.";
        QTest::newRow("DVR") << "DVR_Page"
                             << "It exceeded the maxmum recording performance (240 CIF).Please "
                                "input again."
                             << "The ticked channels add up to 244.0CIF; MT-501 records at most "
                                "240.0CIF.";
    }

    // Each row goes past its model's limit, then expects exactly one warning box carrying both the
    // limit text and the detail.
    void overLimitBoxGivesBothNumbers()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        showPage(*form, page);
        // The model is picked without "Calculate" here, so the first "Calculate" is the one that
        // goes over the limit.
        pick(box(pagePrefix(page) + "MachineComboBox"), modelOf(page));
        if (page == "NVR_Page") {
            typeInto(box("NVRSelectALLComboBox"), "8.0Mbps"); // typed: MT-101 lists up to 4.0Mbps
            click(button("NVRSetAllButton"));
        } else {
            stepUp(find<UpDown>(*form, "DVRCHFPSUP01")); // 16 fps on a D1 row: 4 CIF more
        }
        // Created only after the settings are in place, so only the box raised by "Calculate" is
        // counted.
        WarningRecorder warnings;
        calculate(page);
        // One box, not one per channel or a second for the detail: the detail belongs to the same
        // warning.
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        QCOMPARE(warnings.seen()[0].title, "Warning");
        QCOMPARE(warnings.seen()[0].text, text);
        QCOMPARE(warnings.seen()[0].detail, detail);
    }
};

RP_TEST_MAIN(CurrentFiguresTest)
#include "current_figures_test.moc"
