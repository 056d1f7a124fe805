// The main window as built: every control, the channel arrays, the state after
// construction, the caption and the page change.

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include "controls/ChannelArray.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

using namespace testsupport;

namespace {

// One row of Controls, checked field by field in everyControlAsDesigned; a single table keeps the
// expected name, class, caption, parent, visibility and check state of each control in one place.
struct ControlRow {
    const char *name;
    // Compared with metaObject()->className(), the most derived class, so a control built from a
    // subclass of the named class fails the check rather than matching it.
    const char *className;
    const char *caption; // text, title or tab caption; nullptr where none applies
    // The object name of the direct parent widget, not of any further ancestor, so moving a
    // control into a nested group box changes this entry.
    const char *parent;
    // Compared with isHidden(), which reflects only the control's own hiding; init builds the
    // window without showing it, so a hidden group box leaves its children at true here.
    bool visible; // not hidden itself after construction (its group may be)
    // 1 or 0 is compared with isChecked() after a cast to QAbstractButton, so only button rows may
    // set it; -1 skips the check for every other class.
    int checked;  // -1 where it does not apply
};

// Every control that is not part of a channel row.
const ControlRow Controls[] = {
    {"SelectNVRGB", "QGroupBox", "Select NVR", "NVR_Page", true, -1},
    {"NVRMachineComboBox", "EditComboBox", "", "SelectNVRGB", true, -1},
    {"NVRSelectStreamGB", "QGroupBox", "Select Record", "NVR_Page", true, -1},
    {"NVRRecordSubStreamCheckBox", "QCheckBox", "Record SubStream", "NVRSelectStreamGB", true, 1},
    {"NVRRecordMobileStreamCheckBox", "QCheckBox", "Record MobileStream", "NVRSelectStreamGB", true,
     1},
    {"NVRCalculateBtn", "QPushButton", "Calculate", "NVR_Page", true, -1},
    {"NVRQualityLabel", "QLabel", "Quality", "NVR_Page", false, -1},
    {"NVRHourInfoLabel1", "QLabel", "Data/Hour(GB)", "NVR_Page", false, -1},
    {"NVRHourInfoLabel2", "QLabel", "Data/Hour(GB)", "NVR_Page", false, -1},
    {"NVRSetAllGroup", "QGroupBox", "Hot Key", "NVR_Page", false, -1},
    {"NVRSelectALLComboBox", "EditComboBox", "", "NVRSetAllGroup", true, -1},
    {"NVRSetAllButton", "QPushButton", "Set", "NVRSetAllGroup", true, -1},
    {"NVRSetAllCheckBox", "QCheckBox", "All Channel", "NVRSetAllGroup", true, 1},
    {"NVRReportGroupBox", "QGroupBox", "Report", "NVR_Page", false, -1},
    {"NVRTotalBitRateLabel", "QLabel", "Total BitRate :", "NVRReportGroupBox", true, -1},
    {"NVRTotalBitRateValueLabel", "QLabel", "BitRateValue", "NVRReportGroupBox", true, -1},
    {"NVRHourTotalDataLabel", "QLabel", "Total Data/Hour (GB) :", "NVRReportGroupBox", true, -1},
    {"NVRHourTotalDataValueLabel", "QLabel", "HourValue", "NVRReportGroupBox", true, -1},
    {"NVRDayTotalDataLabel", "QLabel", "Total Data/Day  (GB) :", "NVRReportGroupBox", true, -1},
    {"NVRDayTotalDataValueLabel", "QLabel", "DayValue", "NVRReportGroupBox", true, -1},
    {"NVRDiskSizeLabel", "QLabel", "Hard Disk Size :", "NVRReportGroupBox", true, -1},
    {"DiskSizeComboBox", "EditComboBox", "250GB", "NVRReportGroupBox", true, -1},
    {"NVRFullRecordTimeLabel", "QLabel", "Full Record Time (Hour) :", "NVRReportGroupBox", true,
     -1},
    {"NVRFullRecordTimeValueLabel", "QLabel", "HourValue", "NVRReportGroupBox", true, -1},
    {"NVRFullRecordDayLabel", "QLabel", "Full Record Time (Day) :", "NVRReportGroupBox", true, -1},
    {"NVRFullRecordDayValueLabel", "QLabel", "DayValue", "NVRReportGroupBox", true, -1},

    {"SelectHYBRIDGB", "QGroupBox", "Select HYBRID", "Hybrid_Page", true, -1},
    {"HYBRIDMachineComboBox", "EditComboBox", "", "SelectHYBRIDGB", true, -1},
    {"HYBRIDSelectStreamGB", "QGroupBox", "Select Record", "Hybrid_Page", true, -1},
    {"HYBRIDRecordSubStreamCheckBox", "QCheckBox", "Record SubStream", "HYBRIDSelectStreamGB", true,
     1},
    {"HYBRIDRecordMobileStreamCheckBox", "QCheckBox", "Record MobileStream", "HYBRIDSelectStreamGB",
     true, 1},
    {"HYBRIDCalculateBtn", "QPushButton", "Calculate", "Hybrid_Page", true, -1},
    {"HYBRIDCameraLabel", "QLabel", "Camera", "Hybrid_Page", false, -1},
    {"HYBRIDQualityLabel", "QLabel", "Quality", "Hybrid_Page", false, -1},
    {"HYBRIDHourInfoLabel1", "QLabel", "Data/Hour(GB)", "Hybrid_Page", false, -1},
    {"HYBRIDSetAllGroup", "QGroupBox", "Hot Key", "Hybrid_Page", false, -1},
    {"HYBRIDSelectALLCameraComboBox", "EditComboBox", "", "HYBRIDSetAllGroup", true, -1},
    {"HYBRIDSelectALLComboBox", "EditComboBox", "", "HYBRIDSetAllGroup", true, -1},
    {"HYBRIDSetAllButton", "QPushButton", "Set", "HYBRIDSetAllGroup", true, -1},
    {"HYBRIDSetAllCheckBox", "QCheckBox", "All Channel", "HYBRIDSetAllGroup", true, 1},
    {"HYBRIDReportGroupBox", "QGroupBox", "Report", "Hybrid_Page", false, -1},
    {"HYBRIDTotalBitRateLabel", "QLabel", "Total BitRate :", "HYBRIDReportGroupBox", true, -1},
    {"HYBRIDTotalBitRateValueLabel", "QLabel", "BitRateValue", "HYBRIDReportGroupBox", true, -1},
    {"HYBRIDHourTotalDataLabel", "QLabel", "Total Data/Hour (GB) :", "HYBRIDReportGroupBox", true,
     -1},
    {"HYBRIDHourTotalDataValueLabel", "QLabel", "HourValue", "HYBRIDReportGroupBox", true, -1},
    {"HYBRIDDayTotalDataLabel", "QLabel", "Total Data/Day  (GB) :", "HYBRIDReportGroupBox", true,
     -1},
    {"HYBRIDDayTotalDataValueLabel", "QLabel", "DayValue", "HYBRIDReportGroupBox", true, -1},
    {"HYBRIDDiskSizeLabel", "QLabel", "Hard Disk Size :", "HYBRIDReportGroupBox", true, -1},
    {"HYBRIDDiskSizeComboBox", "EditComboBox", "250GB", "HYBRIDReportGroupBox", true, -1},
    {"HYBRIDFullRecordTimeLabel", "QLabel", "Full Record Time (Hour) :", "HYBRIDReportGroupBox",
     true, -1},
    {"HYBRIDFullRecordTimeValueLabel", "QLabel", "HourValue", "HYBRIDReportGroupBox", true, -1},
    {"HYBRIDFullRecordDayLabel", "QLabel", "Full Record Time (Day) :", "HYBRIDReportGroupBox", true,
     -1},
    {"HYBRIDFullRecordDayValueLabel", "QLabel", "DayValue", "HYBRIDReportGroupBox", true, -1},

    {"SelectDVRGB", "QGroupBox", "Select NVR", "DVR_Page", true, -1},
    {"DVRMachineComboBox", "EditComboBox", "", "SelectDVRGB", true, -1},
    {"DVRSelectStreamGB", "QGroupBox", "Select Record", "DVR_Page", true, -1},
    {"DVRRecordMobileStreamCheckBox", "QCheckBox", "Record MobileStream", "DVRSelectStreamGB", true,
     1},
    {"DVRSelectVideoSystemGB", "QGroupBox", "Select Video System", "DVR_Page", true, -1},
    {"DVRNTSCRB", "QRadioButton", "NTSC", "DVRSelectVideoSystemGB", true, 1},
    {"DVRPALRB", "QRadioButton", "PAL", "DVRSelectVideoSystemGB", true, 0},
    {"DVRCalculateBtn", "QPushButton", "Calculate", "DVR_Page", true, -1},
    {"DVRResolutionLabel", "QLabel", "Resolution", "DVR_Page", false, -1},
    {"DVRQualityLabel", "QLabel", "Quality", "DVR_Page", false, -1},
    {"DVRFPSLabel", "QLabel", "FPS", "DVR_Page", false, -1},
    {"DVRHourInfoLabel1", "QLabel", "Data/Hour(GB)", "DVR_Page", false, -1},
    {"DVRSetAllGroup", "QGroupBox", "Hot Key", "DVR_Page", false, -1},
    {"DVRSelectALLResolution", "EditComboBox", "", "DVRSetAllGroup", true, -1},
    {"DVRSetAllResolutionButton", "QPushButton", "Set", "DVRSetAllGroup", true, -1},
    {"DVRSelectALLQuality", "EditComboBox", "", "DVRSetAllGroup", true, -1},
    {"DVRSetAllQualityButton", "QPushButton", "Set", "DVRSetAllGroup", true, -1},
    {"DVRSelectALLFPSPanel", "Panel", "", "DVRSetAllGroup", true, -1},
    {"DVRSelectALLFPSUP", "UpDown", nullptr, "DVRSetAllGroup", true, -1},
    {"DVRSelectALLFPSBtn", "QPushButton", "Set", "DVRSetAllGroup", true, -1},
    {"DVRSetAllCheckBox", "QCheckBox", "All Channel", "DVRSetAllGroup", true, 1},
    {"DVRReportGroupBox", "QGroupBox", "Report", "DVR_Page", false, -1},
    {"DVRTotalCIFLabel", "QLabel", "Total CIF :", "DVRReportGroupBox", true, -1},
    {"DVRTotalCIFValueLabel", "QLabel", "CIFValue", "DVRReportGroupBox", true, -1},
    {"DVRHourTotalDataLabel", "QLabel", "Total Data/Hour (GB) :", "DVRReportGroupBox", true, -1},
    {"DVRHourTotalDataValueLabel", "QLabel", "HourValue", "DVRReportGroupBox", true, -1},
    {"DVRDayTotalDataLabel", "QLabel", "Total Data/Day  (GB) :", "DVRReportGroupBox", true, -1},
    {"DVRDayTotalDataValueLabel", "QLabel", "DayValue", "DVRReportGroupBox", true, -1},
    {"DVRDiskSizeLabel", "QLabel", "Hard Disk Size :", "DVRReportGroupBox", true, -1},
    {"DVRDiskSizeComboBox", "EditComboBox", "250GB", "DVRReportGroupBox", true, -1},
    {"DVRFullRecordTimeLabel", "QLabel", "Full Record Time (Hour) :", "DVRReportGroupBox", true,
     -1},
    {"DVRFullRecordTimeValueLabel", "QLabel", "HourValue", "DVRReportGroupBox", true, -1},
    {"DVRFullRecordDayLabel", "QLabel", "Full Record Time (Day) :", "DVRReportGroupBox", true, -1},
    {"DVRFullRecordDayValueLabel", "QLabel", "DayValue", "DVRReportGroupBox", true, -1},
};

// Picks the text a user reads on the control, trying each kind in turn; a widget of none of these
// kinds gives an empty string, which is what a "" caption in Controls expects.
QString captionOf(const QWidget *widget)
{
    // Buttons come first: check boxes, radio buttons and push buttons all report their caption
    // through text().
    if (auto *w = qobject_cast<const QAbstractButton *>(widget))
        return w->text();
    if (auto *w = qobject_cast<const QGroupBox *>(widget))
        return w->title();
    // A combo box reports the text it currently shows, so a disk-size selector's caption is its
    // selected item, "250GB" after construction.
    if (auto *w = qobject_cast<const QComboBox *>(widget))
        return w->currentText();
    if (auto *w = qobject_cast<const QLabel *>(widget))
        return w->text();
    return {};
}

// The keyboard focus order of a page: its named tab stops in chain order.
QStringList focusOrder(QWidget *page)
{
    // Names in the order a user reaches them with Tab; any control added, removed or reordered on
    // a page shows up here.
    QStringList names;
    // Qt's focus chain is circular and runs through the whole window, so the walk starts just
    // after the page and ends when it comes back to it.
    QWidget *first = page->nextInFocusChain();
    for (QWidget *w = first; w != page; w = w->nextInFocusChain()) {
        // Drops widgets outside this page, since the chain also crosses the other pages, and
        // widgets whose policy lacks the Tab bit, such as labels and group boxes.
        if (!page->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // Unnamed widgets and Qt's own internal children, whose names start with "qt_", are not
        // controls of the design and would make the list depend on Qt internals.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        names << w->objectName();
    }
    return names;
}

// The caption names this build's version, from the same generated header as
// the program: its first three parts.
QString thisReleaseCaption()
{
    return "Recording Planner " + QString(RP_FILE_VERSION).section('.', 0, 2);
}

} // namespace

// The slot init runs before each test slot, so every test gets a freshly built window; the tests
// that call start() go further before they act.
class FormTest : public WindowTest
{
    Q_OBJECT

private slots:
    // The window as constructed, not yet shown.
    void init() { build(); }

    void everyControlAsDesigned();
    void pagesInTabOrder();
    void channelArraysReferToTheirRowsAndStartEmpty();
    void rowsSitInTheirColumnsAndRows();
    void stateAfterConstruction();
    void fixedWindowAsWideAsThePageControl();
    // Each newRow in a _data slot runs the test of the same name once, with the row's values read
    // back through QFETCH.
    void captionFromVersion_data();
    void captionFromVersion();
    void focusOrderOfEachPage();
    void aPageKeepsItsModelAcrossAPageChange_data();
    void aPageKeepsItsModelAcrossAPageChange();
    void theWheelAloneChangesNoSelector_data();
    void theWheelAloneChangesNoSelector();
};

// Walks the whole Controls table, so a control that has been renamed, re-parented, re-classed or
// given a new caption fails with that control's name.
void FormTest::everyControlAsDesigned()
{
    for (const ControlRow &row : Controls) {
        const QString name = QString::fromLatin1(row.name);
        QWidget *w = find<QWidget>(*form, name);
        QCOMPARE(QString(w->metaObject()->className()), QString(row.className));
        if (row.caption)
            QCOMPARE(captionOf(w), QString::fromLatin1(row.caption));
        QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        // A row marked visible must not be hidden, and a row marked not visible must be; the
        // control's name becomes the failure message.
        QVERIFY2(w->isHidden() != row.visible, row.name);
        // Only button rows carry 0 or 1; for any other class the cast would give null.
        if (row.checked >= 0)
            QVERIFY2(qobject_cast<QAbstractButton *>(w)->isChecked() == bool(row.checked),
                     row.name);
    }
}

// The tab order is NVR, DVR, Hybrid, though the channel arrays and Controls list Hybrid before
// DVR.
void FormTest::pagesInTabOrder()
{
    QCOMPARE(find<QTabWidget>(*form, "MachinePage")->count(), 3);
    const QStringList names{"NVR_Page", "DVR_Page", "Hybrid_Page"};
    const QStringList captions{"NVR", "DVR", "Hybrid"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(find<QTabWidget>(*form, "MachinePage")->widget(i)->objectName(), names[i]);
        QCOMPARE(find<QTabWidget>(*form, "MachinePage")->tabText(i), captions[i]);
    }
    // After construction the first tab, NVR, is the one shown.
    QCOMPARE(find<QTabWidget>(*form, "MachinePage")->currentWidget()->objectName(), QString("NVR_Page"));
}

// The channel arrays are indexed from 1: NVR has 25 rows, Hybrid and DVR 16 each. Every row must
// start hidden, unchecked and empty.
void FormTest::channelArraysReferToTheirRowsAndStartEmpty()
{
    for (int ch = 1; ch <= 25; ++ch) {
        QCOMPARE(NVRCheckBoxes(*form)[ch]->objectName(), "NVRCheckBox" + two(ch));
        // The check box caption is "CH" followed by the same suffix as its object name.
        QCOMPARE(NVRCheckBoxes(*form)[ch]->text(), "CH" + two(ch));
        QCOMPARE(NVRComboBoxes(*form)[ch]->objectName(), "NVRComboBox" + two(ch));
        QCOMPARE(NVRHourDataLabels(*form)[ch]->objectName(), "NVRHourDataLabel" + two(ch));
        QVERIFY(NVRCheckBoxes(*form)[ch]->isHidden() && !NVRCheckBoxes(*form)[ch]->isChecked());
        QVERIFY(NVRComboBoxes(*form)[ch]->isHidden() && NVRComboBoxes(*form)[ch]->count() == 0);
        QVERIFY(NVRComboBoxes(*form)[ch]->text().isEmpty());
        QVERIFY(NVRHourDataLabels(*form)[ch]->isHidden()
                && NVRHourDataLabels(*form)[ch]->text().isEmpty());
    }
    for (int ch = 1; ch <= 16; ++ch) {
        // Pairs each of the ten 16-row arrays with its name prefix, so one loop checks the names
        // and hiding of all of them.
        const std::pair<QWidget *, QString> named[] = {
            {HYBRIDCheckBoxes(*form)[ch], "HYBRIDCheckBox"},
            {DVRCheckBoxes(*form)[ch], "DVRCheckBox"},
            {HYBRIDComboBoxes(*form)[ch], "HYBRIDComboBox"},
            {HYBRIDCameraComboBoxes(*form)[ch], "HYBRIDCameraComboBox"},
            {DVRResolutionComboBoxes(*form)[ch], "DVRResolutionComboBox"},
            {DVRQualityComboBoxes(*form)[ch], "DVRQualityComboBox"},
            {DVRCHFPSUPs(*form)[ch], "DVRCHFPSUP"},
            {DVRFPSPanels(*form)[ch], "DVRFPSPanel"},
            {HYBRIDHourDataLabels(*form)[ch], "HYBRIDHourDataLabel"},
            {DVRHourDataLabels(*form)[ch], "DVRHourDataLabel"},
        };
        for (const auto &[widget, prefix] : named) {
            QCOMPARE(widget->objectName(), prefix + two(ch));
            QVERIFY2(widget->isHidden(), qPrintable(widget->objectName()));
        }
        QVERIFY(!HYBRIDCheckBoxes(*form)[ch]->isChecked() && !DVRCheckBoxes(*form)[ch]->isChecked());
        for (EditComboBox *box :
             {HYBRIDComboBoxes(*form)[ch], HYBRIDCameraComboBoxes(*form)[ch],
              DVRResolutionComboBoxes(*form)[ch], DVRQualityComboBoxes(*form)[ch]}) {
            QCOMPARE(box->count(), 0);
            QVERIFY(box->text().isEmpty());
        }
        // Every frame-rate up-down starts at 0 within 0 to 30 and wraps, while its panel shows no
        // caption yet.
        QCOMPARE(DVRCHFPSUPs(*form)[ch]->position(), 0);
        QCOMPARE(DVRCHFPSUPs(*form)[ch]->min(), 0);
        QCOMPARE(DVRCHFPSUPs(*form)[ch]->max(), 30);
        QVERIFY(DVRCHFPSUPs(*form)[ch]->wrap());
        QVERIFY(DVRFPSPanels(*form)[ch]->caption().isEmpty());
        QVERIFY(HYBRIDHourDataLabels(*form)[ch]->text().isEmpty());
        QVERIFY(DVRHourDataLabels(*form)[ch]->text().isEmpty());
    }
    // No row past the last, nor before the first; an index there throws.
    for (const char *name : {"NVRCheckBox26", "HYBRIDComboBox17", "DVRFPSPanel00"})
        QVERIFY2(!form->findChild<QWidget *>(name), name);
    // A default-constructed array not bound to the form: indices 0 and 26 both throw
    // std::out_of_range, so the range check holds even when no entries have been set.
    ChannelArray<QCheckBox, NvrRows> nvrRows;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, nvrRows[26]);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, nvrRows[0]);
}

// Rows are 24 pixels apart from y 72: channel r of a column sits at 72 + 24 * (r - 1).
void FormTest::rowsSitInTheirColumnsAndRows()
{
    // Channels 1-16 fill the left column, 17-25 the right one, one row apart.
    auto *ch1 = NVRCheckBoxes(*form)[1];
    auto *ch17 = NVRCheckBoxes(*form)[17];
    QCOMPARE(ch17->y(), ch1->y());
    QVERIFY(ch17->x() > NVRHourDataLabels(*form)[16]->x());
    // Channel 25 is row 9 of the right column: 72 + 24 * 8 = 264.
    QCOMPARE(NVRCheckBoxes(*form)[25]->y(), 264);
    QCOMPARE(NVRComboBoxes(*form)[25]->y(), 264);
    QCOMPARE(NVRCheckBoxes(*form)[16]->y(), 72 + 24 * 15);
    for (int ch = 1; ch <= 25; ++ch) {
        // Channels past 16 restart at the top of the right column: channel 20 is row 4, at y 72 +
        // 72 = 144.
        const int row = ch > 16 ? ch - 16 : ch;
        QCOMPARE(NVRCheckBoxes(*form)[ch]->y(), 72 + 24 * (row - 1));
        QCOMPARE(NVRComboBoxes(*form)[ch]->y(), NVRCheckBoxes(*form)[ch]->y());
        // geometry().right() is the last pixel inside the box, so a strict < means the selector
        // ends before its row's hour label begins, with no overlap.
        QVERIFY(NVRComboBoxes(*form)[ch]->geometry().right() < NVRHourDataLabels(*form)[ch]->x());
    }
    // Hybrid and DVR have a single column of 16 rows with the same spacing as NVR.
    for (int ch = 1; ch <= 16; ++ch) {
        const int top = 72 + 24 * (ch - 1);
        for (QWidget *w : std::initializer_list<QWidget *>{
                 HYBRIDCheckBoxes(*form)[ch], HYBRIDCameraComboBoxes(*form)[ch],
                 HYBRIDComboBoxes(*form)[ch], DVRCheckBoxes(*form)[ch],
                 DVRResolutionComboBoxes(*form)[ch], DVRQualityComboBoxes(*form)[ch],
                 DVRFPSPanels(*form)[ch], DVRCHFPSUPs(*form)[ch]}) {
            QCOMPARE(w->y(), top);
        }
        // Camera left of quality; panel left of its own up-down.
        QVERIFY(HYBRIDCameraComboBoxes(*form)[ch]->geometry().right()
                < HYBRIDComboBoxes(*form)[ch]->x());
        // Each DVR row runs panel, up-down, hour label from left to right, with no overlap between
        // them.
        QVERIFY(DVRFPSPanels(*form)[ch]->geometry().right() < DVRCHFPSUPs(*form)[ch]->x());
        QVERIFY(DVRCHFPSUPs(*form)[ch]->geometry().right() < DVRHourDataLabels(*form)[ch]->x());
    }
    // The last DVR row: 72 + 24 * 15 = 432, the same y as NVR channel 16.
    QCOMPARE(DVRCHFPSUPs(*form)[16]->y(), 432);
}

void FormTest::stateAfterConstruction()
{
    // No model is chosen and no row is shown until the user picks one; the plan starts on NTSC,
    // matching the checked NTSC radio button.
    QVERIFY(chosenModel(*form).empty());
    QCOMPARE(shownRows(*form), 0);
    QVERIFY(!form->plan().dvr.pal);
    // Each machine selector offers its fixed model list in order but shows no text, which is why
    // no model is chosen after construction.
    const std::pair<EditComboBox *, QStringList> selectors[] = {
        {find<EditComboBox>(*form, "NVRMachineComboBox"),
         {"MT-101", "MT-102", "MT-103", "MT-104", "MT-105", "MT-106", "MT-107", "MT-108",
          "MT-109"}},
        {find<EditComboBox>(*form, "HYBRIDMachineComboBox"),
         {"MT-301", "MT-302", "MT-303", "MT-304", "MT-305"}},
        {find<EditComboBox>(*form, "DVRMachineComboBox"), {"MT-501", "MT-502"}},
    };
    for (const auto &[box, models] : selectors) {
        QStringList offered;
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        QCOMPARE(offered, models);
        QVERIFY(box->text().isEmpty());
    }
    for (EditComboBox *box : {find<EditComboBox>(*form, "DiskSizeComboBox"),
                              find<EditComboBox>(*form, "HYBRIDDiskSizeComboBox"),
                              find<EditComboBox>(*form, "DVRDiskSizeComboBox")}) {
        // Thirteen disk sizes from "250GB" to "24.0TB", with the first one already shown.
        QCOMPARE(box->count(), 13);
        QCOMPARE(box->itemText(0), QString("250GB"));
        QCOMPARE(box->itemText(12), QString("24.0TB"));
        QCOMPARE(box->text(), QString("250GB"));
    }
    QVERIFY(find<QRadioButton>(*form, "DVRNTSCRB")->isChecked());
    QCOMPARE(find<QGroupBox>(*form, "NVRReportGroupBox")->y(), 59);
    // What an estimate of the page shown takes as the disk's usable size.
    QCOMPARE(rp::estimateInput(form->plan().nvr, rp::Catalogue(), ".").capacityGB,
             std::optional<double>(232.5));
}

// The window has a fixed size (minimum equals maximum), so a user can minimize it but neither
// maximize nor resize it.
void FormTest::fixedWindowAsWideAsThePageControl()
{
    QCOMPARE(form->width(), find<QTabWidget>(*form, "MachinePage")->width());
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The object name of the window itself is "Form1".
    QCOMPARE(form->objectName(), QString("Form1"));
}

void FormTest::captionFromVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("caption");
    // Ties the live RP_FILE_VERSION to the helper used by focusOrderOfEachPage for the window
    // title.
    QTest::newRow("this release") << QString(RP_FILE_VERSION) << thisReleaseCaption();
    QTest::newRow("build number never shown") << "2.15.0.7"
                                              << "Recording Planner 2.15.0";
    QTest::newRow("no leading zeros") << "01.002.3.4"
                                      << "Recording Planner 1.2.3";
    QTest::newRow("largest parts") << "65535.65535.65535.65535"
                                   << "Recording Planner 65535.65535.65535";
    // An empty, short, non-numeric or over-65535 version leaves the bare name with no number at
    // all, never a partial one.
    QTest::newRow("missing") << ""
                             << "Recording Planner";
    QTest::newRow("too few parts") << "1.0"
                                   << "Recording Planner";
    QTest::newRow("not a number") << "one.0.2.0"
                                  << "Recording Planner";
    QTest::newRow("above 16 bits") << "70000.0.2.0"
                                   << "Recording Planner";
}

// captionFromVersion is called on MainWindow itself, so it needs no built window.
void FormTest::captionFromVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, caption);
    QCOMPARE(MainWindow::captionFromVersion(version), caption);
}

void FormTest::focusOrderOfEachPage()
{
    // The built window's title must come from this build's version.
    QCOMPARE(form->windowTitle(), thisReleaseCaption());

    // NVR is the odd one out: its row controls come first and its machine selector comes last,
    // while Hybrid and DVR start with the machine selector.
    QStringList nvr = rowNames("NVRCheckBox", 25) + rowNames("NVRComboBox", 25);
    nvr << "NVRRecordMobileStreamCheckBox"
        << "NVRRecordSubStreamCheckBox"
        << "NVRCalculateBtn"
        << "NVRSelectALLComboBox"
        << "NVRSetAllButton"
        << "NVRSetAllCheckBox"
        << "DiskSizeComboBox"
        << "NVRMachineComboBox";
    // The order is compared exactly; labels, group boxes and panels are absent because focusOrder
    // keeps only widgets that accept Tab, while the DVR up-downs do accept it.
    QCOMPARE(focusOrder(find<QWidget>(*form, "NVR_Page")), nvr);

    QStringList hybrid{"HYBRIDMachineComboBox"};
    hybrid << rowNames("HYBRIDCheckBox", 16) << rowNames("HYBRIDComboBox", 16)
           << rowNames("HYBRIDCameraComboBox", 16) << "HYBRIDRecordSubStreamCheckBox"
           << "HYBRIDRecordMobileStreamCheckBox"
           << "HYBRIDSelectALLComboBox"
           << "HYBRIDSetAllButton"
           << "HYBRIDSetAllCheckBox"
           << "HYBRIDSelectALLCameraComboBox"
           << "HYBRIDCalculateBtn"
           << "HYBRIDDiskSizeComboBox";
    QCOMPARE(focusOrder(find<QWidget>(*form, "Hybrid_Page")), hybrid);

    QStringList dvr{"DVRMachineComboBox"};
    dvr << rowNames("DVRCheckBox", 16) << rowNames("DVRResolutionComboBox", 16)
        << rowNames("DVRQualityComboBox", 16) << rowNames("DVRCHFPSUP", 16)
        << "DVRSelectALLResolution"
        << "DVRSetAllResolutionButton"
        << "DVRSetAllCheckBox"
        << "DVRSelectALLQuality"
        << "DVRSetAllQualityButton"
        << "DVRSelectALLFPSUP"
        << "DVRSelectALLFPSBtn"
        << "DVRRecordMobileStreamCheckBox"
        << "DVRNTSCRB"
        << "DVRPALRB"
        << "DVRCalculateBtn"
        << "DVRDiskSizeComboBox";
    QCOMPARE(focusOrder(find<QWidget>(*form, "DVR_Page")), dvr);
}

// Everything a user can see of a page, one line per named control.
QStringList pageState(const QWidget &page)
{
    // A snapshot of one page for comparing before and after: two snapshots of the same page list
    // their children in the same order, so equal lists mean nothing visible changed.
    QStringList state;
    // findChildren searches all descendants, so controls inside group boxes are included.
    for (const QWidget *w : page.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        // isVisibleTo(&page) judges visibility relative to the page, so a snapshot of a page that
        // is not the current tab still tells shown rows from hidden ones.
        QString line = w->objectName() + (w->isVisibleTo(&page) ? " shown" : " hidden")
                       + (w->isEnabled() ? "" : " disabled");
        if (auto *box = qobject_cast<const QComboBox *>(w))
            line += " text " + box->currentText() + " items " + items(box).join(',');
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            line += button->isChecked() ? " checked" : " clear";
        else if (auto *label = qobject_cast<const QLabel *>(w))
            line += " text " + label->text() + ' ' + ink(label);
        else if (auto *panel = qobject_cast<const Panel *>(w))
            line += " caption " + panel->caption();
        else if (auto *upDown = qobject_cast<const UpDown *>(w))
            line += QString(" at %1 in %2..%3").arg(upDown->position()).arg(upDown->min()).arg(
                upDown->max());
        state << line;
    }
    return state;
}

// One row per page: the model to pick, hot-key selectors with their texts, the "Set" button to
// press, a row selector that button writes, and a row check box to clear.
void FormTest::aPageKeepsItsModelAcrossAPageChange_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("model");
    // Read in pairs: selector name, then its text; the last text is the value the "Set" button is
    // expected to write into setRow.
    QTest::addColumn<QStringList>("hotKeys"); // selector, then the text it is given
    QTest::addColumn<QString>("setButton");
    QTest::addColumn<QString>("setRow"); // a row selector that "Set" writes
    QTest::addColumn<QString>("tick");   // a row the user clears before the trip
    QTest::newRow("NVR") << "NVR_Page"
                         << "MT-101" << QStringList{"NVRSelectALLComboBox", "2.5Mbps"}
                         << "NVRSetAllButton"
                         << "NVRComboBox04"
                         << "NVRCheckBox02";
    QTest::newRow("Hybrid") << "Hybrid_Page"
                            << "MT-303"
                            << QStringList{"HYBRIDSelectALLCameraComboBox", "IP-Camera",
                                           "HYBRIDSelectALLComboBox", "8.0MKbps"}
                            << "HYBRIDSetAllButton"
                            << "HYBRIDComboBox16"
                            << "HYBRIDCheckBox03";
    // For DVR the quality "Set" button is the one pressed, so setRow is a quality selector and
    // "Low" is the value expected there.
    QTest::newRow("DVR") << "DVR_Page"
                         << "MT-501"
                         << QStringList{"DVRSelectALLResolution", "CIF", "DVRSelectALLQuality",
                                        "Low"}
                         << "DVRSetAllQualityButton"
                         << "DVRQualityComboBox04"
                         << "DVRCheckBox01";
}

// Leaving a page and coming back keeps its model: its rows, its report and
// every other control stay as they were, and "Calculate" and the hot keys
// work at once, with the figures of before. Picking the model again starts
// its rows afresh; a model text that names no model leaves the page idle.
void FormTest::aPageKeepsItsModelAcrossAPageChange()
{
    QFETCH(QString, page);
    QFETCH(QString, model);
    QFETCH(QStringList, hotKeys);
    QFETCH(QString, setButton);
    QFETCH(QString, setRow);
    QFETCH(QString, tick);
    // The test cannot go on without start(), so it stops here if that fails.
    QVERIFY(start());
    // The Hybrid estimate is over its model's maximum: its box is closed.
    WarningRecorder warnings;
    // The control names built from the prefix must exist, so for "Hybrid_Page" it has to give
    // "HYBRID", not the tab caption.
    const QString prefix = pagePrefix(page);
    QWidget *pageWidget = find<QWidget>(*form, page);
    auto *modelBox = find<EditComboBox>(*form, prefix + "MachineComboBox");
    auto *calculate = find<QPushButton>(*form, prefix + "CalculateBtn");
    showPage(*form, page);
    pick(modelBox, model);
    // Steps through hotKeys two at a time, typing each text into the selector named before it.
    for (int i = 0; i < hotKeys.size(); i += 2)
        typeInto(find<EditComboBox>(*form, hotKeys[i]), hotKeys[i + 1]);
    // Set writes the rows first, then one row is cleared, then Calculate runs, so the snapshot
    // holds a report figured without that row.
    click(find<QPushButton>(*form, setButton));
    click(find<QCheckBox>(*form, tick));
    click(calculate);
    const QStringList leaving = pageState(*pageWidget);
    // NVR goes to DVR and back; the other two pages go to NVR and back.
    const QString otherPage = page == "NVR_Page" ? "DVR_Page" : "NVR_Page";

    showPage(*form, otherPage);
    showPage(*form, page);
    // The round trip must leave every control as it was, and the model must still be chosen.
    QCOMPARE(pageState(*pageWidget), leaving);
    QCOMPARE(chosenModel(*form), model.toStdString());
    QVERIFY(calculate->isEnabled());
    click(calculate);
    // Calculating again right away gives the same figures as before the trip.
    QCOMPARE(pageState(*pageWidget), leaving);

    // The hot keys act at once: "All Channel" clears every row, "Set" writes.
    auto *all = find<QCheckBox>(*form, prefix + "SetAllCheckBox");
    // "All Channel" starts checked, so the first click clears every row and the second checks them
    // all again, the cleared row included.
    click(all);
    QVERIFY(!find<QCheckBox>(*form, prefix + "CheckBox04")->isChecked());
    click(all);
    QVERIFY(find<QCheckBox>(*form, tick)->isChecked());
    // Toggling the rows leaves the value "Set" wrote in its selector.
    QCOMPARE(find<EditComboBox>(*form, setRow)->text(), hotKeys.last());

    // Picking the model, even the one shown, starts the rows afresh.
    pick(modelBox, model);
    // Picking a model resets its rows, so the value "Set" wrote is gone.
    QVERIFY(find<EditComboBox>(*form, setRow)->text() != hotKeys.last());

    // A text that names no model chooses none, before the trip or after.
    typeInto(modelBox, model.toLower());
    showPage(*form, otherPage);
    showPage(*form, page);
    QVERIFY(chosenModel(*form).empty());
    QVERIFY(!calculate->isEnabled());
}

// One row per selector: model selectors, row selectors, a disk size and an up-down, each on a page
// with a model already picked.
void FormTest::theWheelAloneChangesNoSelector_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("control");
    QTest::newRow("NVR model") << "NVR_Page"
                               << "MT-105"
                               << "NVRMachineComboBox";
    QTest::newRow("NVR bitrate") << "NVR_Page"
                                 << "MT-105"
                                 << "NVRComboBox03";
    QTest::newRow("NVR disk size") << "NVR_Page"
                                   << "MT-105"
                                   << "DiskSizeComboBox";
    QTest::newRow("Hybrid camera") << "Hybrid_Page"
                                   << "MT-301"
                                   << "HYBRIDCameraComboBox02";
    QTest::newRow("DVR model") << "DVR_Page"
                               << "MT-501"
                               << "DVRMachineComboBox";
    QTest::newRow("DVR frame rate") << "DVR_Page"
                                    << "MT-501"
                                    << "DVRCHFPSUP01";
}

// Scrolling past a selector that has not the focus neither changes it nor
// gives it the focus: the rows and the figures stay.
void FormTest::theWheelAloneChangesNoSelector()
{
    QFETCH(QString, page);
    QFETCH(QString, model);
    QFETCH(QString, control);
    QVERIFY(start());
    QWidget *pageWidget = find<QWidget>(*form, page);
    showPage(*form, page);
    pick(find<EditComboBox>(*form, pagePrefix(page) + "MachineComboBox"), model);
    auto *calculate = find<QPushButton>(*form, pagePrefix(page) + "CalculateBtn");
    // Clicking Calculate puts the focus on it; the wheel must leave it there.
    click(calculate);
    QCOMPARE(QApplication::focusWidget(), calculate);
    const QStringList before = pageState(*pageWidget);
    QWidget *target = find<QWidget>(*form, control);
    // The notches net +1, so a selector that reacted to the wheel would end up a step off, and the
    // first two would already have moved it.
    for (int notches : {-1, -1, 1, 1, 1})
        turnWheel(target, target->rect().center(), notches);
    QCOMPARE(QApplication::focusWidget(), calculate);
    // Nothing on the page changes, and a model selector keeps its model.
    QCOMPARE(pageState(*pageWidget), before);
    QCOMPARE(chosenModel(*form), model.toStdString());
}

// FormTest is declared in this .cpp with Q_OBJECT, so its meta-object code comes from the
// form_test.moc included after it.
RP_TEST_MAIN(FormTest)
#include "form_test.moc"
