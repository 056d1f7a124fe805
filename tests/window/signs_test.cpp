// What the window tells a user it cannot read or do, on every page it
// concerns: buttons that wait for a model, marks on unreadable selectors,
// typed disk sizes, and the keyboard and mouse where a desktop user expects.

#include "tests/support/ColourSchemes.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QClipboard>
#include <QGroupBox>
#include <QMenu>

using namespace testsupport;

namespace {

// Text that `waiting()` expects as both the tooltip and the accessible description of every button
// still waiting for a model; `acting()` expects both to be empty once a model is chosen.
const QString kChooseFirst = "Choose a model first";

// A model of each page, as offered.
QString modelOf(const QString &page)
{
    // Each page gets one model that its selector is known to list. `NVR_Page` gets MT-101,
    // `Hybrid_Page` gets MT-301, and any other page name falls through to the DVR model MT-501.
    if (page == "NVR_Page")
        return "MT-101";
    if (page == "Hybrid_Page")
        return "MT-301";
    return "MT-501";
}

// The "Calculate" and hot-key "Set" buttons of a page.
QStringList waitingButtons(const QString &page)
{
    // Object names are built as the page's prefix plus a suffix, as in `NVRCalculateBtn` from
    // "NVR" and "CalculateBtn".
    const QString p = pagePrefix(page);
    // The DVR page has three hot-key buttons, for resolution, quality and frames per second, and
    // they follow no common pattern, so they are listed by name. The other pages each have one
    // `SetAllButton` beside "Calculate".
    if (page == "DVR_Page")
        return {"DVRCalculateBtn", "DVRSetAllResolutionButton", "DVRSetAllQualityButton",
                "DVRSelectALLFPSBtn"};
    return {p + "CalculateBtn", p + "SetAllButton"};
}

// The NVR page's disk-size selector is the one control here named without the page prefix. Every
// other page uses its prefix, as in `DVRDiskSizeComboBox`.
QString diskSizeName(const QString &page)
{
    return page == "NVR_Page" ? QString("DiskSizeComboBox") : pagePrefix(page) + "DiskSizeComboBox";
}

} // namespace

// Each private slot is a Qt Test function, run against the fixture's `form`. A slot ending in
// `_data` supplies the rows its namesake runs once each, read back with `QFETCH` under the same
// column names.
class SignsTest : public WindowTest
{
    Q_OBJECT

private slots:
    // The declarations come in pairs wherever a test takes rows. Tests without a `_data` slot run
    // once, on the window as the fixture starts it.
    void buttonsWaitForAModel_data();
    void buttonsWaitForAModel();
    void aTextNamingNoModelChoosesNothing_data();
    void aTextNamingNoModelChoosesNothing();
    void unreadableSelectorsAreMarked_data();
    void unreadableSelectorsAreMarked();
    void aCameraChangeRereadsItsQuality_data();
    void aCameraChangeRereadsItsQuality();
    void setMarksTheRowsItWritesUnreadable_data();
    void setMarksTheRowsItWritesUnreadable();
    void keysGoOnFromWhatSetWrote_data();
    void keysGoOnFromWhatSetWrote();
    void typedDiskSizes_data();
    void typedDiskSizes();
    void theModelSelectorHasTheFocusAtStart();
    void enterInAFieldCalculates_data();
    void enterInAFieldCalculates();
    void enterMarksTheFieldBeforeTheWarning();
    void menuKeyThenEnterCopiesTheReport();
    void aDoubleClickSelectsTheWholeFigure();
    void reportCaptionsSayWhatTheFiguresHold_data();
    void reportCaptionsSayWhatTheFiguresHold();

private:
    // These accessors look a control up by object name in the window. They spare each test the
    // template argument.
    QPushButton *button(const QString &name) { return find<QPushButton>(*form, name); }
    EditComboBox *box(const QString &name) { return find<EditComboBox>(*form, name); }
    QLabel *label(const QString &name) { return find<QLabel>(*form, name); }
    // Leaves the field as a user does, with Tab.
    static void leave(EditComboBox *field) { QTest::keyClick(field->lineEdit(), Qt::Key_Tab); }
    // Shows the page, then picks its listed model in the page's model selector. After this,
    // "Calculate" and the hot-key buttons should act.
    void choose(const QString &page)
    {
        showPage(*form, page);
        pick(box(pagePrefix(page) + "MachineComboBox"), modelOf(page));
    }
    // True only if every waiting button is disabled and carries the hint in both places. A single
    // enabled button, or a missing tooltip, makes it false.
    bool waiting(const QString &page)
    {
        for (const QString &name : waitingButtons(page)) {
            QPushButton *b = button(name);
            if (b->isEnabled() || b->toolTip() != kChooseFirst
                || b->accessibleDescription() != kChooseFirst)
                return false;
        }
        return true;
    }
    // This is not simply the negation of `waiting()`: with mixed buttons both return false. That
    // is why tests compare both against the expected state.
    bool acting(const QString &page)
    {
        for (const QString &name : waitingButtons(page)) {
            QPushButton *b = button(name);
            if (!b->isEnabled() || !b->toolTip().isEmpty() || !b->accessibleDescription().isEmpty())
                return false;
        }
        return true;
    }
    // Adds a `page` column with one row per page. It is shared by the `_data` slots whose rows
    // differ only in the page.
    static void pages()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"NVR_Page", "Hybrid_Page", "DVR_Page"})
            QTest::newRow(page) << page;
    }
};

// One row per page, so the whole sequence below runs on the NVR, Hybrid and DVR pages in turn.
void SignsTest::buttonsWaitForAModel_data()
{
    pages();
}

// At start and while the model text names no model, also after a page
// change; a page change keeps a chosen model acting.
void SignsTest::buttonsWaitForAModel()
{
    QFETCH(QString, page);
    // Any page other than the one under test works for a round trip. The NVR page maps to DVR and
    // every other page maps to NVR, so the two never match.
    const QString otherPage = page == "NVR_Page" ? "DVR_Page" : "NVR_Page";
    // Before any model is chosen, the buttons must already be waiting.
    showPage(*form, page);
    QVERIFY(waiting(page));
    choose(page);
    QVERIFY(acting(page));
    // Leaving and returning must not reset the buttons of a page whose model is still chosen.
    showPage(*form, otherPage);
    showPage(*form, page);
    QVERIFY(acting(page));
    // "MT-" is only part of a model name. It leaves no model chosen, so the buttons go back to
    // waiting and stay so across a page change.
    typeInto(box(pagePrefix(page) + "MachineComboBox"), "MT-");
    QVERIFY(waiting(page));
    showPage(*form, otherPage);
    showPage(*form, page);
    QVERIFY(waiting(page));
    // A click on the disabled "Calculate" shows no report.
    click(button(pagePrefix(page) + "CalculateBtn"));
    QVERIFY(!find<QGroupBox>(*form, pagePrefix(page) + "ReportGroupBox")->isVisible());
    choose(page);
    QVERIFY(acting(page));
}

// Three rows for each page give text that names no model: nonsense, a prefix of a real name, and a
// real name in lower case. Two more rows type a model of another page, which the data expects to
// count as chosen.
void SignsTest::aTextNamingNoModelChoosesNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("chosen");
    for (const char *page : {"NVR_Page", "Hybrid_Page", "DVR_Page"}) {
        const QByteArray name(page);
        QTest::newRow(name + ", zzz") << page << "zzz" << false;
        QTest::newRow(name + ", half a name") << page << "MT-10" << false;
        QTest::newRow(name + ", lower case") << page << "mt-105" << false;
    }
    QTest::newRow("Hybrid_Page, an NVR model") << "Hybrid_Page"
                                               << "MT-109" << true;
    QTest::newRow("NVR_Page, a DVR model") << "NVR_Page"
                                           << "MT-501" << true;
}

// No rows and no report of "0.0Mbps / 0.0Mbps": "Calculate" waits for a model.
void SignsTest::aTextNamingNoModelChoosesNothing()
{
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(bool, chosen);
    // A model is chosen first, so each row checks whether typing over a working choice keeps it or
    // drops it.
    choose(page);
    typeInto(box(pagePrefix(page) + "MachineComboBox"), typed);
    QCOMPARE(acting(page), chosen);
    QCOMPARE(waiting(page), !chosen);
    // Three checks must agree with the button state: the fixture's view of the chosen model, and
    // whether the first channel's check box is shown at all.
    QCOMPARE(chosenModel(*form).empty(), !chosen);
    QCOMPARE(shown(find<QCheckBox>(*form, pagePrefix(page) + "CheckBox01")), chosen);
}

// Each row pairs a selector with text it cannot read and the exact hint it must then carry. Model
// rows distinguish wrong case, which names the intended model, from unknown text, which names an
// example model of the page.
void SignsTest::unreadableSelectorsAreMarked_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");
    QTest::newRow("NVR model, other case") << "NVR_Page"
                                           << "NVRMachineComboBox"
                                           << "mt-105"
                                           << "Model names are case-sensitive: MT-105?";
    QTest::newRow("NVR model, unknown") << "NVR_Page"
                                        << "NVRMachineComboBox"
                                        << "zzz"
                                        << "a model of this page, such as MT-105";
    QTest::newRow("NVR bitrate") << "NVR_Page"
                                 << "NVRComboBox01"
                                 << "abc"
                                 << "a bitrate such as 2.0Mbps";
    QTest::newRow("NVR hot-key bitrate") << "NVR_Page"
                                         << "NVRSelectALLComboBox"
                                         << "Mbps"
                                         << "a bitrate such as 2.0Mbps";
    QTest::newRow("NVR disk size") << "NVR_Page"
                                   << "DiskSizeComboBox"
                                   << "big"
                                   << "a disk size such as 250GB or 2.0TB";
    QTest::newRow("Hybrid model") << "Hybrid_Page"
                                  << "HYBRIDMachineComboBox"
                                  << "MT-3"
                                  << "a model of this page, such as MT-301";
    QTest::newRow("Hybrid camera") << "Hybrid_Page"
                                   << "HYBRIDCameraComboBox02"
                                   << "Dome"
                                   << "Analog-Camera or IP-Camera";
    QTest::newRow("Hybrid quality, analog row") << "Hybrid_Page"
                                                << "HYBRIDComboBox03"
                                                << "8.0Mbps"
                                                << "an Analog-Camera quality such as 2.0Mbps(Best)";
    QTest::newRow("DVR resolution") << "DVR_Page"
                                    << "DVRResolutionComboBox04"
                                    << "D120"
                                    << "D1, Half-D1 or CIF";
    QTest::newRow("DVR hot-key quality") << "DVR_Page"
                                         << "DVRSelectALLQuality"
                                         << "best"
                                         << "Best, High, Standard, Medium or Low";
    QTest::newRow("DVR disk size") << "DVR_Page"
                                   << "DVRDiskSizeComboBox"
                                   << "TB"
                                   << "a disk size such as 250GB or 2.0TB";
}

// Marked once the user leaves the field, unmarked at once when readable.
void SignsTest::unreadableSelectorsAreMarked()
{
    QFETCH(QString, page);
    QFETCH(QString, selector);
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    choose(page);
    click(button(pagePrefix(page) + "CalculateBtn")); // shows the disk-size selector
    EditComboBox *field = box(selector);
    // The text the selector held before typing is kept. Typing it back later must clear the mark
    // without leaving the field.
    const QString readable = field->text();
    typeInto(field, typed);
    // While the user is still typing, nothing is marked yet.
    QCOMPARE(field->accessibleDescription(), QString());
    leave(field);
    // The same hint must reach three places: the box's accessible description, its line edit's
    // accessible description, and the tooltip.
    QCOMPARE(field->accessibleDescription(), hint);
    QCOMPARE(field->lineEdit()->accessibleDescription(), hint);
    QCOMPARE(field->toolTip(), hint);
    typeInto(field, readable);
    QCOMPARE(field->accessibleDescription(), QString());
    QCOMPARE(field->toolTip(), QString());
}

// Each row first types a quality into row 2 and leaves it; while the camera is analog, all three
// rows expect the analog hint. Typing a camera into the same row must then give the quality the
// row's last-column hint straight away.
void SignsTest::aCameraChangeRereadsItsQuality_data()
{
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("analogHint");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("hint");
    const QString analog = "an Analog-Camera quality such as 2.0Mbps(Best)";
    // With an unreadable camera type the quality is not marked in this row, though it was marked
    // as analog quality a moment before.
    QTest::newRow("an IP quality, then no camera type")
        << "8.0MKbps" << analog << "Dome" << "";
    // Unreadable text stays marked after the change, but the hint widens to qualities of either
    // camera type.
    QTest::newRow("no quality, then no camera type")
        << "zzz" << analog << "Dome"
        << "a quality such as 2.0Mbps(Best) or 1.0Mbps";
    QTest::newRow("no quality, then IP-Camera") << "zzz" << analog << "IP-Camera" << "";
}

// What a row's quality can be depends on its camera type: a change of the
// type reads the quality again at once, whether or not its list changes.
void SignsTest::aCameraChangeRereadsItsQuality()
{
    QFETCH(QString, quality);
    QFETCH(QString, analogHint);
    QFETCH(QString, camera);
    QFETCH(QString, hint);
    // Row 2 of the Hybrid page is used because both its quality and its camera selector are edited
    // here.
    choose("Hybrid_Page");
    EditComboBox *qualityBox = box("HYBRIDComboBox02");
    typeInto(qualityBox, quality);
    leave(qualityBox);
    QCOMPARE(qualityBox->accessibleDescription(), analogHint);
    typeInto(box("HYBRIDCameraComboBox02"), camera);
    QCOMPARE(qualityBox->accessibleDescription(), hint);
    QCOMPARE(qualityBox->toolTip(), hint);
}

// For each page, a hot-key selector and its "Set" button write into channels 1 to 4 of the named
// row selectors. The hint is what each written row must then carry.
void SignsTest::setMarksTheRowsItWritesUnreadable_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("hotKey");
    QTest::addColumn<QString>("setButton");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("hint");
    QTest::newRow("NVR") << "NVR_Page"
                         << "NVRSelectALLComboBox"
                         << "NVRSetAllButton"
                         << "NVRComboBox"
                         << "a bitrate such as 2.0Mbps";
    QTest::newRow("Hybrid") << "Hybrid_Page"
                            << "HYBRIDSelectALLCameraComboBox"
                            << "HYBRIDSetAllButton"
                            << "HYBRIDCameraComboBox"
                            << "Analog-Camera or IP-Camera";
    QTest::newRow("DVR") << "DVR_Page"
                         << "DVRSelectALLResolution"
                         << "DVRSetAllResolutionButton"
                         << "DVRResolutionComboBox"
                         << "D1, Half-D1 or CIF";
}

void SignsTest::setMarksTheRowsItWritesUnreadable()
{
    QFETCH(QString, page);
    QFETCH(QString, hotKey);
    QFETCH(QString, setButton);
    QFETCH(QString, row);
    QFETCH(QString, hint);
    choose(page);
    // "zzz" is unreadable in every hot-key selector used here. "Set" must still write it, and mark
    // each row it wrote.
    typeInto(box(hotKey), "zzz");
    click(button(setButton));
    // Row names end in the channel's number, built by `two()`, as in `NVRComboBox02`. Channels 1
    // to 4 are checked.
    for (int ch = 1; ch <= 4; ++ch) {
        QCOMPARE(box(row + two(ch))->text(), "zzz");
        QCOMPARE(box(row + two(ch))->accessibleDescription(), hint);
    }
    // A readable text set over it takes the marks away.
    const QString readable = page == "NVR_Page"   ? "2.0Mbps"
                             : page == "DVR_Page" ? "CIF"
                                                  : "IP-Camera";
    typeInto(box(hotKey), readable);
    click(button(setButton));
    for (int ch = 1; ch <= 4; ++ch)
        QCOMPARE(box(row + two(ch))->accessibleDescription(), QString());
}

// Each row sets a value through the hot key. It then expects the named channel to hold it, and
// Down to move to the entry listed after it.
void SignsTest::keysGoOnFromWhatSetWrote_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("hotKey");
    QTest::addColumn<QString>("setButton");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("next");
    QTest::newRow("NVR bitrate") << "NVR_Page"
                                 << "NVRSelectALLComboBox"
                                 << "NVRSetAllButton"
                                 << "NVRComboBox02"
                                 << "3.0Mbps"
                                 << "4.0Mbps";
    QTest::newRow("Hybrid quality") << "Hybrid_Page"
                                    << "HYBRIDSelectALLComboBox"
                                    << "HYBRIDSetAllButton"
                                    << "HYBRIDComboBox03"
                                    << "1.0Mbps(Standard)"
                                    << "512Kbps(Medium)";
    QTest::newRow("DVR quality") << "DVR_Page"
                                 << "DVRSelectALLQuality"
                                 << "DVRSetAllQualityButton"
                                 << "DVRQualityComboBox04"
                                 << "Medium"
                                 << "Low";
}

// After "Set" writes a row, Down goes to the entry after it, and an opened
// list highlights it.
void SignsTest::keysGoOnFromWhatSetWrote()
{
    QFETCH(QString, page);
    QFETCH(QString, hotKey);
    QFETCH(QString, setButton);
    QFETCH(QString, row);
    QFETCH(QString, set);
    QFETCH(QString, next);
    choose(page);
    // `pick()` selects from the hot key's list rather than typing. The set value is therefore an
    // existing entry with a known successor.
    pick(box(hotKey), set);
    click(button(setButton));
    EditComboBox *field = box(row);
    QCOMPARE(field->text(), set);
    field->lineEdit()->setFocus();
    // F4 opens the list from the line edit. The entry highlighted there must be the one "Set"
    // wrote, not the list's first.
    QTest::keyClick(field->lineEdit(), Qt::Key_F4);
    waitForList(field, true);
    QCOMPARE(field->view()->currentIndex().data().toString(), set);
    // Escape goes to whatever has the focus while the list is open, closing it without changing
    // the text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    waitForList(field, false);
    // Closing the popup can leave the window inactive. Activation is restored first so that Down
    // reaches the field.
    regainActivation(form.get());
    QTest::keyClick(field->lineEdit(), Qt::Key_Down);
    QCOMPARE(field->text(), next);
}

// Disk text is typed on each page. Readable rows give the full-record hours and the nominal GB
// line of the copied report. Unreadable rows expect the previous figures kept, a mark, and nothing
// copied.
void SignsTest::typedDiskSizes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("fullHours"); // when the size can be read
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("diskLine"); // of the copied report: the nominal size
    // MT-101 at 4 x 1.0Mbps with both streams: 2.729 GB per hour.
    QTest::newRow("NVR, 10TB") << "NVR_Page"
                               << "10TB"
                               << "3489.441" << false << "10240.000";
    // 1024 GB times 0.93 is 952.32 usable, over 348.944 hours. A listed "1.0TB" appears in the
    // report as "1024", while typed sizes appear with three decimals.
    QTest::newRow("NVR, listed 1.0TB") << "NVR_Page"
                                       << "1.0TB"
                                       << "348.944" << false << "1024";
    QTest::newRow("NVR, 1024 gb") << "NVR_Page"
                                  << "1024 gb"
                                  << "348.944" << false << "1024.000";
    QTest::newRow("NVR, no size") << "NVR_Page"
                                  << "huge"
                                  << "" << true << "";
    QTest::newRow("Hybrid, no size") << "Hybrid_Page"
                                     << "2 TB disk"
                                     << "" << true << "";
    // An empty disk field is treated as unreadable, like "huge" and "2 TB disk".
    QTest::newRow("DVR, no size") << "DVR_Page"
                                  << ""
                                  << "" << true << "";
}

void SignsTest::typedDiskSizes()
{
    QFETCH(QString, page);
    QFETCH(QString, disk);
    QFETCH(QString, fullHours);
    QFETCH(bool, marked);
    QFETCH(QString, diskLine);
    choose(page);
    QPushButton *calculate = button(pagePrefix(page) + "CalculateBtn");
    // A first "Calculate" with the default size fills the figures. Those are what an unreadable
    // size must leave in place.
    click(calculate);
    const QString prefix = pagePrefix(page);
    const QString hoursBefore = label(prefix + "FullRecordTimeValueLabel")->text();
    const QString daysBefore = label(prefix + "FullRecordDayValueLabel")->text();
    typeInto(box(diskSizeName(page)), disk);
    click(calculate);
    // A size that cannot be read stops "Calculate": the figures of the default
    // size stay, named as not current, and the status line names the field.
    QCOMPARE(label(prefix + "FullRecordTimeValueLabel")->text(), marked ? hoursBefore : fullHours);
    if (marked) {
        QCOMPARE(label(prefix + "FullRecordDayValueLabel")->text(), daysBefore);
        // The focus is moved to the field that stopped the estimate, so the user can mend it at
        // once.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box(diskSizeName(page))));
    }
    QCOMPARE(label(prefix + "StatusLabel")->text(),
             marked ? "Hard Disk Size: a disk size such as 250GB or 2.0TB" : "");
    QCOMPARE(box(diskSizeName(page))->accessibleDescription(),
             marked ? "a disk size such as 250GB or 2.0TB" : "");
    // Copied with the Menu key in the report's disk size and Enter, "Copy
    // Report" being the first entry.
    QApplication::clipboard()->clear();
    box(diskSizeName(page))->lineEdit()->setFocus();
    // The Menu key is sent to whatever holds the focus, which for an unreadable size is the disk
    // box itself. The popup opens asynchronously, hence the wait.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    // Figures that are not current are not handed on.
    if (marked) {
        // The clipboard was cleared before the menu opened, so empty text proves that nothing was
        // copied.
        QCOMPARE(QApplication::clipboard()->text(), QString());
        return;
    }
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    // Only the disk-size line is checked; the whole report is printed on failure.
    QVERIFY2(lines.contains("Hard Disk Size (GB)\t" + diskLine), qPrintable(lines.join('\n')));
}

void SignsTest::theModelSelectorHasTheFocusAtStart()
{
    // At start the model selector and its line edit both hold the focus, without any click by the
    // test.
    QCOMPARE(QApplication::focusWidget(), box("NVRMachineComboBox"));
    QVERIFY(box("NVRMachineComboBox")->lineEdit()->hasFocus());
}

// Each row presses Enter in one field after the page's model is chosen. The hour total expected is
// that of the rows as the model leaves them, whichever field is used.
void SignsTest::enterInAFieldCalculates_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hourTotal");
    // The models' rows as chosen: MT-101 at 4 x 1.0Mbps with both streams,
    // MT-301 at 4 x 2.0Mbps(Best) analog, MT-501 at 4 x D1, Best, 15 fps.
    QTest::newRow("NVR row") << "NVR_Page"
                             << "NVRComboBox02"
                             << "2.729";
    QTest::newRow("NVR model") << "NVR_Page"
                               << "NVRMachineComboBox"
                               << "2.729";
    QTest::newRow("Hybrid quality") << "Hybrid_Page"
                                    << "HYBRIDComboBox01"
                                    << "6.813";
    QTest::newRow("DVR hot-key resolution") << "DVR_Page"
                                            << "DVRSelectALLResolution"
                                            << "6.019";
}

void SignsTest::enterInAFieldCalculates()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, hourTotal);
    choose(page);
    auto *report = find<QGroupBox>(*form, pagePrefix(page) + "ReportGroupBox");
    QVERIFY(!report->isVisible());
    EditComboBox *box = this->box(field);
    // Enter on the open list picks the entry and calculates nothing.
    box->lineEdit()->setFocus();
    // The list is opened first. This proves that Enter there only picks an entry, and that the
    // report stays hidden.
    QTest::keyClick(box->lineEdit(), Qt::Key_F4);
    waitForList(box, true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    waitForList(box, false);
    QVERIFY(!report->isVisible());
    regainActivation(form.get());
    // With the list closed and the window active again, Enter in the line edit runs the estimate.
    // The report appears with the hour total.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QVERIFY(report->isVisible());
    QCOMPARE(label(pagePrefix(page) + "HourTotalDataValueLabel")->text(), hourTotal);
}

// Enter marks the field it was pressed in before the estimate runs, and a
// field that cannot be read stops it there: no over-limit box opens over
// figures that were not worked out, the status line names the field, which
// keeps the focus. Mended, Enter calculates and the box opens.
void SignsTest::enterMarksTheFieldBeforeTheWarning()
{
    choose("NVR_Page");
    // The hour total from a readable run is kept. The stopped Enter below must leave it as it is.
    click(button("NVRCalculateBtn"));
    const QString hourTotal = label("NVRHourTotalDataValueLabel")->text();
    typeInto(box("NVRSelectALLComboBox"), "8.0Mbps");
    click(button("NVRSetAllButton")); // 4 x 8.0Mbps, over the 16.0Mbps of MT-101
    EditComboBox *disk = box(diskSizeName("NVR_Page"));
    typeInto(disk, "huge");
    // The recorder is created before Enter, so any over-limit box that opens is counted. None is
    // expected while the disk size is unreadable, and exactly one once it is mended.
    WarningRecorder warnings;
    // Where a key goes: the box, which hands it to its field. (Sent to the
    // field itself, Enter would reach the box after it and press again.)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(warnings.seen().empty());
    QCOMPARE(disk->accessibleDescription(), "a disk size such as 250GB or 2.0TB");
    QCOMPARE(label("NVRStatusLabel")->text(), "Hard Disk Size: a disk size such as 250GB or 2.0TB");
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(disk));
    // The figures are not recomputed, since the estimate stopped at the disk field.
    QCOMPARE(label("NVRHourTotalDataValueLabel")->text(), hourTotal);

    typeInto(disk, "250GB");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(warnings.seen().size(), std::size_t(1));
    QCOMPARE(disk->accessibleDescription(), QString());
    QCOMPARE(label("NVRStatusLabel")->text(), QString());
    // A different hour total shows that the estimate ran with 4 x 8.0Mbps, not the earlier rows.
    QVERIFY(label("NVRHourTotalDataValueLabel")->text() != hourTotal);
}

void SignsTest::menuKeyThenEnterCopiesTheReport()
{
    choose("NVR_Page");
    click(button("NVRCalculateBtn"));
    QApplication::clipboard()->clear();
    // The focus is put in the NVR disk-size line edit, so that the Menu key opens the report's
    // context menu there.
    box("DiskSizeComboBox")->lineEdit()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    QMenu *menu = nullptr;
    // The wait both waits for the popup and captures it as a `QMenu`. A popup of any other kind
    // keeps the wait going until it times out.
    QVERIFY(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    // The first entry must already be highlighted, since Enter alone is meant to copy.
    QVERIFY(menu->activeAction() != nullptr);
    QCOMPARE(menu->activeAction()->text(), QString("Copy &Report"));
    QTest::keyClick(menu, Qt::Key_Return);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    // The report opens with the program's name and shown version, then the page, then the model,
    // one tab-separated pair per line.
    QCOMPARE(lines.mid(0, 3), (QStringList{"Recording Planner\t" RP_SHOWN_VERSION, "Page\tNVR",
                                           "Model\tMT-101"}));
    QVERIFY2(lines.contains("Total Data/Hour (GB)\t2.729"), qPrintable(lines.join('\n')));
}

void SignsTest::aDoubleClickSelectsTheWholeFigure()
{
    choose("NVR_Page");
    click(button("NVRCalculateBtn"));
    // 232.5 GB usable at 2.729 GB per hour; a channel's 0.676.
    for (const auto &[name, text] : {std::pair<QString, QString>("NVRFullRecordTimeValueLabel",
                                                                 "85.191"),
                                     std::pair<QString, QString>("NVRHourDataLabel01", "0.676")}) {
        QLabel *figure = label(name);
        QCOMPARE(figure->text(), text);
        // The double-click lands 4 pixels from the right edge, on the digits after the point. The
        // whole text, integer part included, must be selected rather than just the digits clicked.
        const QPoint onFraction(figure->width() - 4, figure->height() / 2);
        QTest::mouseDClick(figure, Qt::LeftButton, {}, onFraction);
        QCOMPARE(figure->selectedText(), figure->text());
    }
}

// Captions must explain each figure's source. The DVR limit is a load against recording
// performance, not a bitrate against a maximum. Its allowance counts only channels 1 to 4.
void SignsTest::reportCaptionsSayWhatTheFiguresHold_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("hourTotal");
    QTest::newRow("NVR") << "NVR_Page"
                         << "The ticked channels' own bitrates, against the model's maximum"
                         << "The ticked channels with their sub and mobile streams, plus an "
                            "allowance per ticked channel";
    QTest::newRow("Hybrid") << "Hybrid_Page"
                            << "The ticked channels' own bitrates, against the model's maximum"
                            << "The ticked channels with their sub (IP cameras) and mobile "
                               "streams, plus an allowance per ticked channel";
    QTest::newRow("DVR") << "DVR_Page"
                         << "The ticked channels' load (resolution weight times frames per "
                            "second), against the model's recording performance"
                         << "The ticked channels with their mobile streams, plus an allowance "
                            "for each of channels 1 to 4 ticked";
}

void SignsTest::reportCaptionsSayWhatTheFiguresHold()
{
    QFETCH(QString, page);
    QFETCH(QString, limit);
    QFETCH(QString, hourTotal);
    const QString p = pagePrefix(page);
    const QString usable =
        "How long the disk's usable share (93 % of its size) lasts at the total per hour";
    // The DVR page captions its limit on `TotalCIFLabel`, the other pages on `TotalBitRateLabel`.
    QCOMPARE(label(p + (page == "DVR_Page" ? "TotalCIFLabel" : "TotalBitRateLabel"))->toolTip(),
             limit);
    QCOMPARE(label(p + "HourTotalDataLabel")->toolTip(), hourTotal);
    QCOMPARE(label(p + "DayTotalDataLabel")->toolTip(), "The total per hour, times 24");
    // Both full-record captions share one text, since hours and days are the same usable share at
    // the same rate.
    QCOMPARE(label(p + "FullRecordTimeLabel")->toolTip(), usable);
    QCOMPARE(label(p + "FullRecordDayLabel")->toolTip(), usable);
}

RP_TEST_MAIN(SignsTest)
#include "signs_test.moc"
