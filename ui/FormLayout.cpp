// The window as designed: every control, its name, caption, place and state.
// Controls are created in each page's keyboard focus order, because Qt's
// focus chain follows creation order.

#include "app/TForm1.h"
#include "estimate/DvrEstimate.h"
#include "ui/EditComboBox.h"
#include "ui/Panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

namespace {

// Horizontal positions and widths are scaled to the font's metrics, so that
// the designed captions fit whatever sans-serif face the system supplies.
double g_scaleX = 1.0;

// Rounds half up: a designed 153 with g_scaleX at 1.2 gives 183.6 + 0.5, truncated to 184. It
// reads g_scaleX on each call, so only controls placed after createControls sets the scale are
// widened.
int scaledX(int designed)
{
    return int(designed * g_scaleX + 0.5);
}

// Top of the first channel row, just below the column captions placed at 56.
constexpr int RowTop = 72;
// Each row sits one combo box height below the last, so rows touch without overlapping.
constexpr int RowPitch = 24;
constexpr int ComboHeight = 24;

// Rows count from 1: row 1 is at 72, row 9 at 72 + 24 * 8 = 264, and row 16 at 432. Vertical
// positions are never scaled.
int rowTop(int row)
{
    return RowTop + RowPitch * (row - 1);
}

// Two digits with a leading zero, so channel 7 gives "07" and object names such as NVRCheckBox07;
// from 100 up it gives three digits.
QString channelSuffix(int channel)
{
    return QString::asprintf("%02d", channel);
}

// Channel 7 gives "CH07". It is used as the check box caption and as the start of each accessible
// name in that row.
QString channelCaption(int channel)
{
    return QStringLiteral("CH") + channelSuffix(channel);
}

// Names the widget and sets its geometry, scaling only left and width, while top and height pass
// through as designed. It returns the same pointer typed as W, so callers keep the concrete class.
template <typename W>
W *place(W *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(scaledX(left), top, scaledX(width), height);
    return widget;
}

// Only the position is scaled. adjustSize then fits the label to its text in the font it inherits,
// so that font must already be set on the page.
QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(scaledX(left), top);
    l->adjustSize();
    return l;
}

// A label whose text changes later: it gets the room up to the given width.
// It keeps no accessible name of its own, so that a screen reader speaks the
// figure it shows; what the figure is comes from its caption or description.
QLabel *valueLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                   int width, int height = 17)
{
    // The default height of 17 suits the report lines; the channel grid passes ComboHeight so the
    // figure lines up with its row.
    auto *l = place(new QLabel(text, parent), name, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &text, int left, int top,
                    int width, int height, bool checked)
{
    auto *c = place(new QCheckBox(text, parent), name, left, top, width, height);
    c->setChecked(checked);
    return c;
}

EditComboBox *comboBox(QWidget *parent, const QString &name, int left, int top, int width,
                       const QString &accessibleName)
{
    // Height is always ComboHeight, so every combo box matches the 24-pixel channel rows.
    auto *c = place(new EditComboBox(parent), name, left, top, width, ComboHeight);
    c->setAccessibleName(accessibleName);
    // Screen readers on Unix speak a combo box by its text and the field that
    // takes the typing by its own name.
    c->lineEdit()->setAccessibleName(accessibleName);
    return c;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, int left, int top,
                    int width, int height, const QString &accessibleName = {})
{
    auto *b = place(new QPushButton(text, parent), name, left, top, width, height);
    // Enter presses the focused button, as Space does; outside a dialog Qt
    // leaves that off.
    b->setAutoDefault(true);
    // An empty name leaves the button's accessible name as Qt derives it.
    if (!accessibleName.isEmpty())
        b->setAccessibleName(accessibleName);
    return b;
}

QGroupBox *group(QWidget *parent, const QString &name, const QString &title, int left, int top,
                 int width, int height)
{
    return place(new QGroupBox(title, parent), name, left, top, width, height);
}

// Copies the given font and only adds bold, keeping its family and pixel size.
QFont boldValueFont(const QFont &pageFont)
{
    QFont f = pageFont;
    f.setBold(true);
    return f;
}

// Each caption of a "Report" group labels its figure or the disk-size
// selector beside it, for screen readers.
void labelReportLines(QWidget *report)
{
    // Only direct children are visited, and every caption among them gets a buddy. So this must
    // run after the whole report is built; labels added later get none.
    for (QLabel *caption : report->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QString name = caption->objectName();
        // Value labels are the targets, not captions.
        if (name.endsWith(QLatin1String("ValueLabel")))
            continue;
        // Strips the trailing "Label": NVRTotalBitRateLabel gives NVRTotalBitRate, whose figure is
        // NVRTotalBitRateValueLabel.
        const QString role = name.chopped(int(QLatin1String("Label").size()));
        // The disk-size caption's buddy is found by type, not by name, so the selector's own
        // object name, such as DiskSizeComboBox with no page prefix, does not matter. Each report
        // holds one EditComboBox.
        if (role.endsWith(QLatin1String("DiskSize")))
            caption->setBuddy(report->findChild<EditComboBox *>());
        else
            caption->setBuddy(report->findChild<QLabel *>(role + QLatin1String("ValueLabel")));
    }
}

} // namespace

void TForm1::createControls()
{
    // The family name is only a request; the style hint lets font matching fall back to whatever
    // sans-serif face the system has.
    QFont windowFont(QStringLiteral("Sans Serif"));
    windowFont.setStyleHint(QFont::SansSerif);
    windowFont.setPixelSize(11);
    setFont(windowFont);

    // Pages use 13 pixels, while the tab captions keep the window's 11.
    QFont pageFont = windowFont;
    pageFont.setPixelSize(13);

    // "Record MobileStream" was designed to just fit its 153-pixel check box.
    const QFontMetrics metrics(pageFont);
    // The check box indicator and the gap after it, which the caption's text width does not
    // include.
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    const int needed = metrics.horizontalAdvance(QStringLiteral("Record MobileStream")) + indicator + 6;
    // The scale never drops below 1, so a narrow font never shrinks the layout. If the caption
    // needs 184 pixels, every x and width grows by 184/153, about 1.2, and the 665-pixel tab
    // widget becomes 800.
    g_scaleX = std::max(1.0, needed / 153.0);

    // Placed only after the scale is known, like every other control.
    MachinePage = place(new QTabWidget(this), QStringLiteral("MachinePage"), 0, 0, 665, 689);
    MachinePage->setAccessibleName(QStringLiteral("Recorder type"));

    // Pages are created without a parent; addTab below makes them children of MachinePage.
    NVR_Page = new QWidget;
    NVR_Page->setObjectName(QStringLiteral("NVR_Page"));
    DVR_Page = new QWidget;
    DVR_Page->setObjectName(QStringLiteral("DVR_Page"));
    Hybrid_Page = new QWidget;
    Hybrid_Page->setObjectName(QStringLiteral("Hybrid_Page"));
    // Set before any child exists, so every label's adjustSize measures in the page font.
    for (QWidget *page : {NVR_Page, DVR_Page, Hybrid_Page})
        page->setFont(pageFont);
    MachinePage->addTab(NVR_Page, QStringLiteral("NVR"));
    MachinePage->addTab(DVR_Page, QStringLiteral("DVR"));
    MachinePage->addTab(Hybrid_Page, QStringLiteral("Hybrid"));
    MachinePage->setCurrentWidget(NVR_Page);

    // Each page is filled only after its tab, its font and the final g_scaleX exist.
    createNvrPage();
    createHybridPage();
    createDvrPage();
}

void TForm1::createNvrPage()
{
    QWidget *page = NVR_Page;
    // Channels 1-16 in the left column, 17-25 in the right one.
    auto column = [](int channel) { return channel > 16 ? 1 : 0; };
    // Channel 17 goes to row 1 of the right column and 25 to row 9. The columns are 312 apart, so
    // channel 20 sits at x 328 before scaling, top rowTop(4) = 144.
    auto row = [](int channel) { return channel > 16 ? channel - 16 : channel; };

    // All check boxes are created before any combo box, so Tab walks every channel's check box
    // before reaching the first bitrate.
    for (int ch = 1; ch <= NVRRowCount; ++ch) {
        NVRCheckBoxes.bind(ch, checkBox(page, "NVRCheckBox" + channelSuffix(ch), channelCaption(ch),
                                        16 + 312 * column(ch), rowTop(row(ch)), 65, ComboHeight,
                                        false));
    }
    for (int ch = 1; ch <= NVRRowCount; ++ch) {
        NVRComboBoxes.bind(ch, comboBox(page, "NVRComboBox" + channelSuffix(ch),
                                        80 + 312 * column(ch), rowTop(row(ch)), 121,
                                        channelCaption(ch) + " bitrate"));
        // Placeholder text such as HourData07 stays until a figure replaces it. The description
        // tells a screen reader which channel the figure belongs to.
        auto *hour = valueLabel(page, "NVRHourDataLabel" + channelSuffix(ch),
                                "HourData" + channelSuffix(ch), 232 + 312 * column(ch),
                                rowTop(row(ch)), 80, ComboHeight);
        hour->setAccessibleDescription(channelCaption(ch) + " data per hour");
        NVRHourDataLabels.bind(ch, hour);
    }

    NVRQualityLabel = label(page, "NVRQualityLabel", "Quality", 120, 56);
    NVRHourInfoLabel1 = label(page, "NVRHourInfoLabel1", "Data/Hour(GB)", 224, 56);
    // The second data caption heads the right column, 312 pixels on from the first.
    NVRHourInfoLabel2 = label(page, "NVRHourInfoLabel2", "Data/Hour(GB)", 536, 56);

    // Created after the grid, so its check boxes follow the channels in focus order.
    NVRSelectStreamGB = group(page, "NVRSelectStreamGB", "Select Record", 200, 0, 305, 49);
    // Mobile is created before SubStream, so Tab reaches the right-hand box first on this page;
    // the Hybrid page creates them the other way round. Its 153-pixel width is the one the scale
    // is measured against.
    NVRRecordMobileStreamCheckBox = checkBox(NVRSelectStreamGB, "NVRRecordMobileStreamCheckBox",
                                             "Record MobileStream", 144, 24, 153, 17, true);
    NVRRecordSubStreamCheckBox = checkBox(NVRSelectStreamGB, "NVRRecordSubStreamCheckBox",
                                          "Record SubStream", 8, 24, 137, 17, true);

    NVRCalculateBtn = button(page, "NVRCalculateBtn", "Calculate", 512, 8, 121, 41,
                             "Calculate NVR estimate");

    NVRSetAllGroup = group(page, "NVRSetAllGroup", "Hot Key", 16, 464, 201, 81);
    NVRSelectALLComboBox = comboBox(NVRSetAllGroup, "NVRSelectALLComboBox", 16, 24, 113,
                                    "Bitrate for all channels");
    NVRSetAllButton = button(NVRSetAllGroup, "NVRSetAllButton", "Set", 136, 24, 49, 21,
                             "Set bitrate on all channels");
    NVRSetAllCheckBox = checkBox(NVRSetAllGroup, "NVRSetAllCheckBox", "All Channel", 16, 56, 97,
                                 17, true);

    NVRReportGroupBox = group(page, "NVRReportGroupBox", "Report", 328, 296, 313, 225);
    QWidget *r = NVRReportGroupBox;
    NVRTotalBitRateLabel = label(r, "NVRTotalBitRateLabel", "Total BitRate :", 16, 32);
    // The bitrate figure gets 170 pixels, wider than the other figures, and is drawn in bold.
    NVRTotalBitRateValueLabel = valueLabel(r, "NVRTotalBitRateValueLabel", "BitRateValue", 136,
                                           32, 170);
    NVRTotalBitRateValueLabel->setFont(boldValueFont(page->font()));
    NVRHourTotalDataLabel = label(r, "NVRHourTotalDataLabel", "Total Data/Hour (GB) :", 16, 64);
    NVRHourTotalDataValueLabel = valueLabel(r, "NVRHourTotalDataValueLabel", "HourValue", 200,
                                            64, 106);
    NVRDayTotalDataLabel = label(r, "NVRDayTotalDataLabel", "Total Data/Day  (GB) :", 16, 96);
    NVRDayTotalDataValueLabel = valueLabel(r, "NVRDayTotalDataValueLabel", "DayValue", 200, 96,
                                           106);
    NVRDiskSizeLabel = label(r, "NVRDiskSizeLabel", "Hard Disk Size :", 16, 128);
    // The report's only combo box, which labelReportLines picks out by type as the disk-size
    // caption's buddy.
    DiskSizeComboBox = comboBox(r, "DiskSizeComboBox", 152, 124, 113, "Hard Disk Size");
    NVRFullRecordTimeLabel = label(r, "NVRFullRecordTimeLabel", "Full Record Time (Hour) :", 16,
                                   160);
    NVRFullRecordTimeValueLabel = valueLabel(r, "NVRFullRecordTimeValueLabel", "HourValue", 200,
                                             160, 106);
    NVRFullRecordDayLabel = label(r, "NVRFullRecordDayLabel", "Full Record Time (Day) :", 16,
                                  192);
    NVRFullRecordDayValueLabel = valueLabel(r, "NVRFullRecordDayValueLabel", "DayValue", 200, 192,
                                            106);

    // Created last, so the model selector comes after the report in focus order, although it sits
    // at the top left.
    SelectNVRGB = group(page, "SelectNVRGB", "Select NVR", 8, 0, 185, 49);
    NVRMachineComboBox = comboBox(SelectNVRGB, "NVRMachineComboBox", 8, 20, 169, "NVR model");
    labelReportLines(NVRReportGroupBox);
}

void TForm1::createHybridPage()
{
    QWidget *page = Hybrid_Page;

    // Unlike on the NVR page, the model selector is created first here, so it leads the focus
    // chain.
    SelectHYBRIDGB = group(page, "SelectHYBRIDGB", "Select HYBRID", 8, 0, 185, 49);
    HYBRIDMachineComboBox = comboBox(SelectHYBRIDGB, "HYBRIDMachineComboBox", 8, 20, 169,
                                     "Hybrid model");

    // One column of channels, with channel ch at rowTop(ch).
    for (int ch = 1; ch <= PageRowCount; ++ch) {
        HYBRIDCheckBoxes.bind(ch, checkBox(page, "HYBRIDCheckBox" + channelSuffix(ch),
                                           channelCaption(ch), 8, rowTop(ch), 65, ComboHeight,
                                           false));
    }
    // Quality combo boxes are created before camera combo boxes, although they sit further right,
    // so Tab visits every quality before the first camera type.
    for (int ch = 1; ch <= PageRowCount; ++ch) {
        // Wider than designed so that "1.0Mbps(Standard)" shows whole.
        HYBRIDComboBoxes.bind(ch, comboBox(page, "HYBRIDComboBox" + channelSuffix(ch), 208,
                                           rowTop(ch), 150, channelCaption(ch) + " quality"));
    }
    for (int ch = 1; ch <= PageRowCount; ++ch) {
        HYBRIDCameraComboBoxes.bind(ch, comboBox(page, "HYBRIDCameraComboBox" + channelSuffix(ch),
                                                 72, rowTop(ch), 121,
                                                 channelCaption(ch) + " camera type"));
        auto *hour = valueLabel(page, "HYBRIDHourDataLabel" + channelSuffix(ch),
                                "HourData" + channelSuffix(ch), 376, rowTop(ch), 80, ComboHeight);
        hour->setAccessibleDescription(channelCaption(ch) + " data per hour");
        HYBRIDHourDataLabels.bind(ch, hour);
    }

    HYBRIDCameraLabel = label(page, "HYBRIDCameraLabel", "Camera", 104, 56);
    HYBRIDQualityLabel = label(page, "HYBRIDQualityLabel", "Quality", 248, 56);
    HYBRIDHourInfoLabel1 = label(page, "HYBRIDHourInfoLabel1", "Data/Hour(GB)", 368, 56);

    HYBRIDSelectStreamGB = group(page, "HYBRIDSelectStreamGB", "Select Record", 200, 0, 305, 49);
    // SubStream is created before MobileStream here, so Tab goes from left to right.
    HYBRIDRecordSubStreamCheckBox = checkBox(HYBRIDSelectStreamGB, "HYBRIDRecordSubStreamCheckBox",
                                             "Record SubStream", 8, 24, 137, 17, true);
    HYBRIDRecordMobileStreamCheckBox =
        checkBox(HYBRIDSelectStreamGB, "HYBRIDRecordMobileStreamCheckBox", "Record MobileStream",
                 144, 24, 153, 17, true);

    HYBRIDSetAllGroup = group(page, "HYBRIDSetAllGroup", "Hot Key", 16, 480, 385, 81);
    QWidget *g = HYBRIDSetAllGroup;
    // The quality box is created before the camera box to its left, so in this group Tab goes to
    // quality, Set, All Channel, then camera type.
    HYBRIDSelectALLComboBox = comboBox(g, "HYBRIDSelectALLComboBox", 168, 24, 148,
                                       "Quality for all channels");
    // The spoken name says one press applies both the camera type and the quality chosen in this
    // group.
    HYBRIDSetAllButton = button(g, "HYBRIDSetAllButton", "Set", 320, 24, 49, 21,
                                "Set camera type and quality on all channels");
    HYBRIDSetAllCheckBox = checkBox(g, "HYBRIDSetAllCheckBox", "All Channel", 16, 56, 97, 17,
                                    true);
    HYBRIDSelectALLCameraComboBox = comboBox(g, "HYBRIDSelectALLCameraComboBox", 16, 24, 137,
                                             "Camera type for all channels");

    HYBRIDCalculateBtn = button(page, "HYBRIDCalculateBtn", "Calculate", 512, 8, 121, 41,
                                "Calculate Hybrid estimate");

    // A tall, narrow report in which each figure sits on its own line below its caption, indented
    // to x 24.
    HYBRIDReportGroupBox = group(page, "HYBRIDReportGroupBox", "Report", 464, 80, 185, 369);
    QWidget *r = HYBRIDReportGroupBox;
    HYBRIDTotalBitRateLabel = label(r, "HYBRIDTotalBitRateLabel", "Total BitRate :", 16, 32);
    HYBRIDTotalBitRateValueLabel = valueLabel(r, "HYBRIDTotalBitRateValueLabel", "BitRateValue",
                                              24, 56, 156);
    HYBRIDTotalBitRateValueLabel->setFont(boldValueFont(page->font()));
    HYBRIDHourTotalDataLabel = label(r, "HYBRIDHourTotalDataLabel", "Total Data/Hour (GB) :", 16,
                                     80);
    HYBRIDHourTotalDataValueLabel = valueLabel(r, "HYBRIDHourTotalDataValueLabel", "HourValue",
                                               24, 104, 156);
    HYBRIDDayTotalDataLabel = label(r, "HYBRIDDayTotalDataLabel", "Total Data/Day  (GB) :", 16,
                                    128);
    HYBRIDDayTotalDataValueLabel = valueLabel(r, "HYBRIDDayTotalDataValueLabel", "DayValue", 24,
                                              152, 156);
    HYBRIDDiskSizeLabel = label(r, "HYBRIDDiskSizeLabel", "Hard Disk Size :", 16, 176);
    HYBRIDDiskSizeComboBox = comboBox(r, "HYBRIDDiskSizeComboBox", 24, 200, 113,
                                      "Hard Disk Size");
    HYBRIDFullRecordTimeLabel = label(r, "HYBRIDFullRecordTimeLabel", "Full Record Time (Hour) :",
                                      16, 232);
    HYBRIDFullRecordTimeValueLabel = valueLabel(r, "HYBRIDFullRecordTimeValueLabel", "HourValue",
                                                24, 256, 156);
    HYBRIDFullRecordDayLabel = label(r, "HYBRIDFullRecordDayLabel", "Full Record Time (Day) :",
                                     16, 288);
    HYBRIDFullRecordDayValueLabel = valueLabel(r, "HYBRIDFullRecordDayValueLabel", "DayValue", 24,
                                               312, 156);
    labelReportLines(r);
}

void TForm1::createDvrPage()
{
    QWidget *page = DVR_Page;

    SelectDVRGB = group(page, "SelectDVRGB", "Select NVR", 8, 0, 185, 49);
    DVRMachineComboBox = comboBox(SelectDVRGB, "DVRMachineComboBox", 8, 20, 169, "DVR model");

    // As on the other pages, each column is created whole before the next, so focus moves column
    // by column.
    for (int ch = 1; ch <= PageRowCount; ++ch) {
        DVRCheckBoxes.bind(ch, checkBox(page, "DVRCheckBox" + channelSuffix(ch),
                                        channelCaption(ch), 8, rowTop(ch), 65, ComboHeight,
                                        false));
    }
    for (int ch = 1; ch <= PageRowCount; ++ch) {
        DVRResolutionComboBoxes.bind(ch, comboBox(page, "DVRResolutionComboBox" + channelSuffix(ch),
                                                  72, rowTop(ch), 121,
                                                  channelCaption(ch) + " resolution"));
    }
    for (int ch = 1; ch <= PageRowCount; ++ch) {
        DVRQualityComboBoxes.bind(ch, comboBox(page, "DVRQualityComboBox" + channelSuffix(ch), 208,
                                               rowTop(ch), 137, channelCaption(ch) + " quality"));
    }
    for (int ch = 1; ch <= PageRowCount; ++ch) {
        auto *up = place(new UpDown(page), "DVRCHFPSUP" + channelSuffix(ch), 416, rowTop(ch), 35,
                         ComboHeight);
        up->setMin(0);
        // The range starts at the NTSC maximum, matching the NTSC button that is checked further
        // down.
        up->setMax(rp::DVRMaxFrameRate(/*pal=*/false));
        up->setWrap(true);
        up->setSpokenName(channelCaption(ch) + " frames per second");
        DVRCHFPSUPs.bind(ch, up);
    }
    for (int ch = 1; ch <= PageRowCount; ++ch) {
        auto *panel = place(new Panel(page), "DVRFPSPanel" + channelSuffix(ch), 352, rowTop(ch), 57,
                            ComboHeight);
        panel->setAccessibleDescription(channelCaption(ch) + " frame rate");
        DVRFPSPanels.bind(ch, panel);
        auto *hour = valueLabel(page, "DVRHourDataLabel" + channelSuffix(ch),
                                "HourData" + channelSuffix(ch), 480, rowTop(ch), 80, ComboHeight);
        hour->setAccessibleDescription(channelCaption(ch) + " data per hour");
        DVRHourDataLabels.bind(ch, hour);
    }

    DVRResolutionLabel = label(page, "DVRResolutionLabel", "Resolution", 104, 56);
    DVRQualityLabel = label(page, "DVRQualityLabel", "Quality", 248, 56);
    DVRFPSLabel = label(page, "DVRFPSLabel", "FPS", 368, 56);
    DVRHourInfoLabel1 = label(page, "DVRHourInfoLabel1", "Data/Hour(GB)", 472, 56);

    // Height 169 holds four rows, at 24, 56, 88 and 128.
    DVRSetAllGroup = group(page, "DVRSetAllGroup", "Hot Key", 16, 472, 201, 169);
    QWidget *g = DVRSetAllGroup;
    DVRSelectALLResolution = comboBox(g, "DVRSelectALLResolution", 16, 24, 113,
                                      "Resolution for all channels");
    DVRSetAllResolutionButton = button(g, "DVRSetAllResolutionButton", "Set", 136, 24, 49, 21,
                                       "Set resolution on all channels");
    // Created between the resolution and quality rows although it sits at the bottom, so it
    // precedes the quality selector in focus order.
    DVRSetAllCheckBox = checkBox(g, "DVRSetAllCheckBox", "All Channel", 16, 128, 97, 17, true);
    DVRSelectALLQuality = comboBox(g, "DVRSelectALLQuality", 16, 56, 113,
                                   "Quality for all channels");
    DVRSetAllQualityButton = button(g, "DVRSetAllQualityButton", "Set", 136, 56, 49, 21,
                                    "Set quality on all channels");
    // The all-channels panel and up-down share the channel up-downs' range, which starts at the
    // NTSC maximum.
    DVRSelectALLFPSPanel = place(new Panel(g), "DVRSelectALLFPSPanel", 16, 88, 65, 24);
    DVRSelectALLFPSPanel->setAccessibleDescription("Frame rate for all channels");
    DVRSelectALLFPSUP = place(new UpDown(g), "DVRSelectALLFPSUP", 88, 88, 35, 24);
    DVRSelectALLFPSUP->setMin(0);
    DVRSelectALLFPSUP->setMax(rp::DVRMaxFrameRate(/*pal=*/false));
    DVRSelectALLFPSUP->setWrap(true);
    DVRSelectALLFPSUP->setSpokenName("Frames per second for all channels");
    DVRSelectALLFPSBtn = button(g, "DVRSelectALLFPSBtn", "Set", 136, 88, 49, 24,
                                "Set frame rate on all channels");

    // This group holds only the mobile stream check box, so it is 169 wide instead of 305.
    DVRSelectStreamGB = group(page, "DVRSelectStreamGB", "Select Record", 200, 0, 169, 49);
    DVRRecordMobileStreamCheckBox = checkBox(DVRSelectStreamGB, "DVRRecordMobileStreamCheckBox",
                                             "Record MobileStream", 8, 24, 153, 17, true);

    DVRSelectVideoSystemGB = group(page, "DVRSelectVideoSystemGB", "Select Video System", 376, 0,
                                   145, 49);
    // Both radio buttons share one parent group, so Qt lets only one of them be checked at a time.
    DVRNTSCRB = place(new QRadioButton("NTSC", DVRSelectVideoSystemGB), "DVRNTSCRB", 8, 24, 65,
                      17);
    DVRPALRB = place(new QRadioButton("PAL", DVRSelectVideoSystemGB), "DVRPALRB", 72, 24, 57, 17);
    // NTSC starts checked, agreeing with the NTSC frame-rate maximum given to every up-down above.
    DVRNTSCRB->setChecked(true);

    DVRCalculateBtn = button(page, "DVRCalculateBtn", "Calculate", 528, 8, 121, 41,
                             "Calculate DVR estimate");

    // The CIF figure takes the place of the bitrate line in the other reports and is drawn in
    // bold.
    DVRReportGroupBox = group(page, "DVRReportGroupBox", "Report", 232, 464, 329, 185);
    QWidget *r = DVRReportGroupBox;
    DVRTotalCIFLabel = label(r, "DVRTotalCIFLabel", "Total CIF :", 16, 24);
    DVRTotalCIFValueLabel = valueLabel(r, "DVRTotalCIFValueLabel", "CIFValue", 120, 24, 200);
    DVRTotalCIFValueLabel->setFont(boldValueFont(page->font()));
    DVRDiskSizeLabel = label(r, "DVRDiskSizeLabel", "Hard Disk Size :", 16, 48);
    DVRDiskSizeComboBox = comboBox(r, "DVRDiskSizeComboBox", 120, 46, 113, "Hard Disk Size");
    DVRHourTotalDataLabel = label(r, "DVRHourTotalDataLabel", "Total Data/Hour (GB) :", 16, 80);
    DVRHourTotalDataValueLabel = valueLabel(r, "DVRHourTotalDataValueLabel", "HourValue", 192, 80,
                                            130);
    DVRDayTotalDataLabel = label(r, "DVRDayTotalDataLabel", "Total Data/Day  (GB) :", 16, 104);
    DVRDayTotalDataValueLabel = valueLabel(r, "DVRDayTotalDataValueLabel", "DayValue", 192, 104,
                                           130);
    DVRFullRecordTimeLabel = label(r, "DVRFullRecordTimeLabel", "Full Record Time (Hour) :", 16,
                                   128);
    DVRFullRecordTimeValueLabel = valueLabel(r, "DVRFullRecordTimeValueLabel", "HourValue", 192,
                                             128, 130);
    DVRFullRecordDayLabel = label(r, "DVRFullRecordDayLabel", "Full Record Time (Day) :", 16,
                                  152);
    DVRFullRecordDayValueLabel = valueLabel(r, "DVRFullRecordDayValueLabel", "DayValue", 192, 152,
                                            130);
    // Runs last, once every caption, figure and the disk-size selector of the report exist.
    labelReportLines(r);
}
