// An estimate on each page with the keyboard alone: every key goes to the
// control that has the focus, as it would from a user without a mouse. Tab
// must visit the shown controls of the page in their designed order.

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>
#include <memory>

using namespace testsupport;

namespace {

// The control that has the keyboard focus, by name; the edit field of a
// selector counts as the selector, the page tabs as "tabs".
QString focusedControl()
{
    // The walk climbs from the focused widget through its parents, so unnamed or "qt_"-named inner
    // widgets resolve to the nearest named control, and any widget under a QTabBar resolves to
    // "tabs".
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QTabBar *>(w))
            return QStringLiteral("tabs");
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            return w->objectName();
    }
    return QStringLiteral("(nothing)");
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        // The focus is read again for every press, because a key such as Tab moves it to another
        // control.
        QWidget *target = QApplication::focusWidget();
        // qFatal ends the whole run, since without a focused control no key could be delivered.
        if (!target)
            qFatal("no control has the keyboard focus");
        QTest::keyClick(target, key, modifiers);
    }
}

void type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        qFatal("no control has the keyboard focus");
    // keyClicks sends every character to the one widget, the way typing into a selector's edit
    // field would.
    QTest::keyClicks(target, text);
}

// Tabs forward until the named control has the focus; false when a whole
// round of the window does not reach it.
bool tabTo(const QString &name, Qt::Key key = Qt::Key_Tab)
{
    // Two hundred presses is the cap that stops the search when the named control is never
    // reached.
    for (int i = 0; i < 200 && focusedControl() != name; ++i)
        press(key);
    return focusedControl() == name;
}

// One round of Tab (or Backtab) through the window, from the page tabs on.
QStringList tabRound(Qt::Key key)
{
    QStringList round;
    // The failure is returned as the round's only entry, so the QCOMPARE that follows prints it.
    if (!tabTo("tabs", key))
        return {"(the page tabs cannot be reached)"};
    do {
        round << focusedControl();
        press(key);
    } while (focusedControl() != "tabs" && round.size() < 200);
    return round;
}

// The order Tab visits, checked against the order Backtab visits backwards.
QStringList tabOrder()
{
    const QStringList forward = tabRound(Qt::Key_Tab);
    QStringList backward = tabRound(Qt::Key_Backtab);
    // Both rounds start at "tabs"; forward [tabs,a,b,c] against backward [tabs,c,b,a] reversed
    // from index 1 gives [tabs,a,b,c].
    std::reverse(backward.begin() + 1, backward.end());
    if (forward != backward)
        return {"Backtab differs: " + backward.join(", ")};
    return forward;
}

// The figures of the first rows of a column, such as "NVRHourDataLabel".
QStringList texts(const MainWindow &form, const QString &column, int count)
{
    QStringList shown;
    // Channels count from 1 so that they match the two-digit suffixes of the labels.
    for (int ch = 1; ch <= count; ++ch)
        shown << find<QLabel>(form, column + two(ch))->text();
    return shown;
}

QStringList texts(std::initializer_list<QLabel *> labels)
{
    QStringList shown;
    for (QLabel *l : labels)
        shown << l->text();
    return shown;
}

} // namespace

class KeyboardTest : public WindowTest
{
    Q_OBJECT

private slots:
    void pageKeysSwitchPages_data();
    void pageKeysSwitchPages();
    void nvrEstimate();
    void hybridEstimate();
    void dvrEstimate();
};

void KeyboardTest::pageKeysSwitchPages_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("pages");

    // The tab order is NVR, DVR, Hybrid; Ctrl+Tab from NVR therefore wraps around to NVR on the
    // third press, and Ctrl+Shift+Tab runs the other way.
    const QStringList forward{"DVR_Page", "Hybrid_Page", "NVR_Page"};
    const QStringList backward{"Hybrid_Page", "DVR_Page", "NVR_Page"};
    // From inside a selector's edit field, where the keys could be swallowed.
    QTest::newRow("Ctrl+Tab in a selector")
        << "NVRMachineComboBox" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << forward;
    QTest::newRow("Ctrl+Shift+Tab in a selector")
        << "NVRMachineComboBox" << int(Qt::Key_Backtab)
        << int(Qt::ControlModifier | Qt::ShiftModifier) << backward;
    QTest::newRow("Ctrl+Tab on a button")
        << "NVRCalculateBtn" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << forward;
    // The arrow keys stop at the last tab instead of wrapping, so the third press stays on Hybrid.
    QTest::newRow("Right on the tabs") << "tabs" << int(Qt::Key_Right) << int(Qt::NoModifier)
                                       << QStringList{"DVR_Page", "Hybrid_Page", "Hybrid_Page"};
}

void KeyboardTest::pageKeysSwitchPages()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, pages);

    // A model is chosen on NVR first, so the last check can show which page's model is reported.
    QVERIFY(tabTo("NVRMachineComboBox"));
    type("MT-101");
    QCOMPARE(shownRows(*form), 4);
    QVERIFY(tabTo(from));
    QStringList shown;
    for (int i = 0; i < pages.size(); ++i) {
        // The key and modifiers travel through the data table as int and are cast back here.
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        shown << find<QTabWidget>(*form, "MachinePage")->currentWidget()->objectName();
        // The focus stays on the tabs or goes along to the page now shown.
        QWidget *page = find<QTabWidget>(*form, "MachinePage")->currentWidget();
        QVERIFY2(page->isAncestorOf(QApplication::focusWidget())
                     || QApplication::focusWidget()
                            == find<QTabWidget>(*form, "MachinePage")->tabBar(),
                 qPrintable(focusedControl()));
    }
    QCOMPARE(shown, pages);
    // Each page shown takes up its own model, as after a click on a tab.
    QCOMPARE(chosenModel(*form),
             pages.last() == "NVR_Page" ? std::string("MT-101") : std::string());
}

void KeyboardTest::nvrEstimate()
{
    WarningRecorder warnings;
    // "Calculate" waits for a model, out of the tab order.
    QCOMPARE(tabOrder(), (QStringList{"tabs", "NVRRecordMobileStreamCheckBox",
                                      "NVRRecordSubStreamCheckBox", "NVRMachineComboBox"}));

    QVERIFY(tabTo("NVRMachineComboBox"));
    type("MT-101");
    QCOMPARE(chosenModel(*form), std::string("MT-101"));

    // After the model, Tab runs through the row ticks, then the quality selectors, then the
    // controls below them, and the model selector comes last.
    const QStringList chosen = QStringList{"tabs"} + rowNames("NVRCheckBox", 4)
                               + rowNames("NVRComboBox", 4)
                               + QStringList{"NVRRecordMobileStreamCheckBox",
                                             "NVRRecordSubStreamCheckBox",
                                             "NVRCalculateBtn",
                                             "NVRSelectALLComboBox",
                                             "NVRSetAllButton",
                                             "NVRSetAllCheckBox",
                                             "NVRMachineComboBox"};
    QCOMPARE(tabOrder(), chosen);

    // Channel 2 one choice further down its list.
    QVERIFY(tabTo("NVRComboBox02"));
    // Down moves to the next entry of the list, after "1.0Mbps", without opening it.
    press(Qt::Key_Down);
    QCOMPARE(find<EditComboBox>(*form, "NVRComboBox" + two(2))->text(), QString("1.5Mbps"));

    QVERIFY(tabTo("NVRCalculateBtn"));
    press(Qt::Key_Space);
    QVERIFY(find<QGroupBox>(*form, "NVRReportGroupBox")->isVisible());
    QCOMPARE(texts(*form, "NVRHourDataLabel", 4),
             (QStringList{"0.676", "0.885", "0.676", "0.676"}));
    // 4.5Mbps is 1.5 for channel 2 plus 1.0 for each of the other three, against an allowance of
    // 16.0.
    QCOMPARE(texts({find<QLabel>(*form, "NVRTotalBitRateValueLabel"),
                    find<QLabel>(*form, "NVRHourTotalDataValueLabel"),
                    find<QLabel>(*form, "NVRDayTotalDataValueLabel"),
                    find<QLabel>(*form, "NVRFullRecordTimeValueLabel"),
                    find<QLabel>(*form, "NVRFullRecordDayValueLabel")}),
             (QStringList{"4.5Mbps / 16.0Mbps", "2.939", "70.529", "79.117", "3.297"}));

    // The report's disk-size selector joins the round, before the model.
    QStringList withReport = chosen;
    // The insert at size() - 1 places the disk selector just before the model selector, the last
    // entry of the round.
    withReport.insert(withReport.size() - 1, "DiskSizeComboBox");
    QCOMPARE(tabOrder(), withReport);

    // A larger disk, then "Calculate" again, this time with Enter.
    QVERIFY(tabTo("DiskSizeComboBox"));
    press(Qt::Key_Down);
    QCOMPARE(find<EditComboBox>(*form, "DiskSizeComboBox")->text(), QString("500GB"));
    // The button comes before the disk selector in the round, so Backtab reaches it without going
    // around the whole window.
    QVERIFY(tabTo("NVRCalculateBtn", Qt::Key_Backtab));
    press(Qt::Key_Return);
    // Doubling the disk doubles the record time within rounding: 2 × 79.117 = 158.234 and 2 ×
    // 3.297 = 6.594.
    QCOMPARE(texts({find<QLabel>(*form, "NVRFullRecordTimeValueLabel"),
                    find<QLabel>(*form, "NVRFullRecordDayValueLabel")}),
             (QStringList{"158.233", "6.593"}));
    QCOMPARE(warnings.seen().size(), std::size_t(0));
}

void KeyboardTest::hybridEstimate()
{
    WarningRecorder warnings;
    // From NVR, Ctrl+Shift+Tab wraps back to Hybrid, the last tab.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(find<QTabWidget>(*form, "MachinePage")->currentWidget()->objectName(), QString("Hybrid_Page"));
    QCOMPARE(tabOrder(),
             (QStringList{"tabs", "HYBRIDMachineComboBox", "HYBRIDRecordSubStreamCheckBox",
                          "HYBRIDRecordMobileStreamCheckBox"}));

    QVERIFY(tabTo("HYBRIDMachineComboBox"));
    type("MT-301");
    QCOMPARE(chosenModel(*form), std::string("MT-301"));
    // On the Hybrid page the model selector comes first after the tabs, and "Calculate" comes
    // last.
    const QStringList chosen = QStringList{"tabs", "HYBRIDMachineComboBox"}
                               + rowNames("HYBRIDCheckBox", 4) + rowNames("HYBRIDComboBox", 4)
                               + rowNames("HYBRIDCameraComboBox", 4)
                               + QStringList{"HYBRIDRecordSubStreamCheckBox",
                                             "HYBRIDRecordMobileStreamCheckBox",
                                             "HYBRIDSelectALLComboBox",
                                             "HYBRIDSetAllButton",
                                             "HYBRIDSetAllCheckBox",
                                             "HYBRIDSelectALLCameraComboBox",
                                             "HYBRIDCalculateBtn"};
    QCOMPARE(tabOrder(), chosen);

    // Channel 1 gets an IP camera through its drop-down list.
    QVERIFY(tabTo("HYBRIDCameraComboBox01"));
    // Alt+Down opens the drop-down list; Down then moves to its second entry and Return takes it
    // and closes the list.
    press(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(1))->view();
    QVERIFY(list->isVisible());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QVERIFY(!list->isVisible());
    // The focus goes back to the selector once the list closes.
    QCOMPARE(focusedControl(), QString("HYBRIDCameraComboBox01"));
    QCOMPARE(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(1))->text(),
             QString("IP-Camera"));
    // Taking IP refills row 1's quality list and selects its first entry.
    QCOMPARE(find<EditComboBox>(*form, "HYBRIDComboBox" + two(1))->text(), QString("1.0Mbps"));

    QVERIFY(tabTo("HYBRIDCalculateBtn"));
    press(Qt::Key_Space);
    QCOMPARE(texts(*form, "HYBRIDHourDataLabel", 4),
             (QStringList{"1.492", "1.696", "1.696", "1.696"}));
    // 7.0Mbps is 1.0 for the IP row plus 2.0 for each of the three analog rows.
    QCOMPARE(texts({find<QLabel>(*form, "HYBRIDTotalBitRateValueLabel"),
                    find<QLabel>(*form, "HYBRIDHourTotalDataValueLabel"),
                    find<QLabel>(*form, "HYBRIDDayTotalDataValueLabel"),
                    find<QLabel>(*form, "HYBRIDFullRecordTimeValueLabel"),
                    find<QLabel>(*form, "HYBRIDFullRecordDayValueLabel")}),
             (QStringList{"7.0Mbps / 16.0Mbps", "6.608", "158.599", "35.183", "1.466"}));
    QCOMPARE(warnings.seen().size(), std::size_t(0));
}

void KeyboardTest::dvrEstimate()
{
    WarningRecorder warnings;
    // From NVR, Ctrl+Tab moves forward to DVR.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(find<QTabWidget>(*form, "MachinePage")->currentWidget()->objectName(), QString("DVR_Page"));
    // Tab stops at the chosen video system only; the arrows move between them.
    QCOMPARE(tabOrder(), (QStringList{"tabs", "DVRMachineComboBox", "DVRRecordMobileStreamCheckBox",
                                      "DVRNTSCRB"}));

    QVERIFY(tabTo("DVRMachineComboBox"));
    type("MT-501");
    QCOMPARE(chosenModel(*form), std::string("MT-501"));
    const QStringList chosen =
        QStringList{"tabs", "DVRMachineComboBox"} + rowNames("DVRCheckBox", 4)
        + rowNames("DVRResolutionComboBox", 4) + rowNames("DVRQualityComboBox", 4)
        + rowNames("DVRCHFPSUP", 4)
        + QStringList{
            "DVRSelectALLResolution", "DVRSetAllResolutionButton",     "DVRSetAllCheckBox",
            "DVRSelectALLQuality",    "DVRSetAllQualityButton",        "DVRSelectALLFPSUP",
            "DVRSelectALLFPSBtn",     "DVRRecordMobileStreamCheckBox", "DVRNTSCRB",
            "DVRCalculateBtn"};
    QCOMPARE(tabOrder(), chosen);

    // Channel 4 off, channel 1 from 15 up to 30 frames per second.
    QVERIFY(tabTo("DVRCheckBox04"));
    // Space toggles the focused check box, so channel 4 goes off.
    press(Qt::Key_Space);
    QVERIFY(!find<QCheckBox>(*form, "DVRCheckBox" + two(4))->isChecked());
    QVERIFY(tabTo("DVRCHFPSUP01"));
    // Each press raises the rate by one step, so 15 presses take it from 15 to 30.
    press(Qt::Key_Right, Qt::NoModifier, 15);
    QCOMPARE(find<Panel>(*form, "DVRFPSPanel" + two(1))->caption(), QString("30"));

    // PAL and back to NTSC with the arrows.
    QVERIFY(tabTo("DVRNTSCRB"));
    // Right moves both the focus and the choice to PAL, and the window's plan follows it.
    press(Qt::Key_Right);
    QCOMPARE(focusedControl(), QString("DVRPALRB"));
    QVERIFY(find<QRadioButton>(*form, "DVRPALRB")->isChecked());
    QVERIFY(form->plan().dvr.pal);
    // Under PAL the rate of channel 1 shows 25.
    QCOMPARE(find<Panel>(*form, "DVRFPSPanel" + two(1))->caption(), QString("25"));
    // Back on NTSC the rate stays at 25, so five Up presses bring it back to 30.
    press(Qt::Key_Left);
    QVERIFY(find<QRadioButton>(*form, "DVRNTSCRB")->isChecked());
    QVERIFY(!form->plan().dvr.pal);
    QVERIFY(tabTo("DVRCHFPSUP01", Qt::Key_Backtab));
    press(Qt::Key_Up, Qt::NoModifier, 5);
    QCOMPARE(find<Panel>(*form, "DVRFPSPanel" + two(1))->caption(), QString("30"));

    QVERIFY(tabTo("DVRCalculateBtn"));
    press(Qt::Key_Space);
    // Channel 1 at 30 frames per second records more than channels 2 and 3, and the unticked
    // channel 4 shows 0.000.
    QCOMPARE(texts(*form, "DVRHourDataLabel", 4),
             (QStringList{"2.087", "1.501", "1.501", "0.000"}));
    QCOMPARE(texts({find<QLabel>(*form, "DVRTotalCIFValueLabel"),
                    find<QLabel>(*form, "DVRHourTotalDataValueLabel"),
                    find<QLabel>(*form, "DVRDayTotalDataValueLabel"),
                    find<QLabel>(*form, "DVRFullRecordTimeValueLabel"),
                    find<QLabel>(*form, "DVRFullRecordDayValueLabel")}),
             (QStringList{"240.0CIF / 240.0CIF", "5.100", "122.409", "45.585", "1.899"}));
    QCOMPARE(warnings.seen().size(), std::size_t(0));
}

RP_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
