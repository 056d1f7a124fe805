// The window as designed: every control, its name, caption, place and state.
// Controls are created in each page's keyboard focus order, because Qt's
// focus chain follows creation order.

#include "controls/EditComboBox.h"
#include "controls/Panel.h"
#include "estimate/ReportCaptions.h"
#include "window/Placement.h"
#include "window/TForm1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <tuple>

namespace {

// The lines of every page's "Report" group; the first one shows the page's limit.
constexpr ReportLineText BitRateLine{"TotalBitRate", rp::TotalBitRateCaption, "BitRateValue"};
// The DVR report's first line totals CIF where the other two pages total bit rate.
constexpr ReportLineText CifLine{"TotalCIF", rp::TotalCifCaption, "CIFValue"};
constexpr ReportLineText HourTotalLine{"HourTotalData", rp::TotalHourCaption, "HourValue"};
constexpr ReportLineText DayTotalLine{"DayTotalData", rp::TotalDayCaption, "DayValue"};
constexpr ReportLineText FullHoursLine{"FullRecordTime", rp::FullHoursCaption, "HourValue"};
constexpr ReportLineText FullDaysLine{"FullRecordDay", rp::FullDaysCaption, "DayValue"};

} // namespace

// Sets the 11-pixel window font and builds one Placement from the 13-pixel page font. It then
// creates the tab widget and the three pages and fills each page. The window's fixed size is read
// back from the tab widget as placed.
void TForm1::createControls()
{
#ifdef Q_OS_WIN
    // Windows has no family "Sans Serif", and with it editable selectors draw no text;
    // its own UI face, else the one older systems and Wine carry.
    QFont windowFont;
    windowFont.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Tahoma")});
#else
    QFont windowFont(QStringLiteral("Sans Serif"));
#endif
    // The style hint lets Qt fall back to any sans-serif face when none of the named families is
    // installed.
    windowFont.setStyleHint(QFont::SansSerif);
    windowFont.setPixelSize(11);
    setFont(windowFont);

    QFont pageFont = windowFont;
    pageFont.setPixelSize(13);
    // The Placement measures with the page font, which is the font every control on the pages
    // inherits, together with this window's style.
    const Placement layout = Placement::forFont(pageFont, *style());

    // The tab widget must be placed before setFixedSize at the end, which reads its position and
    // size back.
    MachinePage = layout.place(new QTabWidget(this), QStringLiteral("MachinePage"), 0, 0, 665, 689);
    MachinePage->setAccessibleName(QStringLiteral("Recorder type"));

    // Pages are created without a parent; addTab below reparents each page into the tab widget,
    // which then owns it.
    NVR_Page = new QWidget;
    NVR_Page->setObjectName(QStringLiteral("NVR_Page"));
    DVR_Page = new QWidget;
    DVR_Page->setObjectName(QStringLiteral("DVR_Page"));
    Hybrid_Page = new QWidget;
    Hybrid_Page->setObjectName(QStringLiteral("Hybrid_Page"));
    // A font set on a page propagates to every control later created on it, so the rows and groups
    // use 13 pixels rather than the window's 11.
    for (QWidget *page : {NVR_Page, DVR_Page, Hybrid_Page})
        page->setFont(pageFont);
    // The tabs read NVR, DVR, Hybrid, while the pages are filled below in the order NVR, Hybrid,
    // DVR.
    MachinePage->addTab(NVR_Page, fromView(rp::NvrPageName));
    MachinePage->addTab(DVR_Page, fromView(rp::DvrPageName));
    MachinePage->addTab(Hybrid_Page, fromView(rp::HybridPageName));
    MachinePage->setCurrentWidget(NVR_Page);

    createNvrPage(layout);
    createHybridPage(layout);
    createDvrPage(layout);

    // Neither wider nor taller than the pages.
    setFixedSize(MachinePage->width(), MachinePage->y() + MachinePage->height());
}

void TForm1::createNvrPage(const Placement &layout)
{
    QWidget *page = NVR_Page;
    // Channels 1-16 in the left columns, 17-25 in the right ones.
    layout.rows(page, NVRRowCount,
                {column(NVRCheckBoxes, "NVRCheckBox", 16, 65),
                 column(NVRComboBoxes, "NVRComboBox", 80, 121, "bitrate"),
                 column(NVRHourDataLabels, "NVRHourDataLabel", 232, 80, "data per hour",
                        RowPass::WithPrevious)});

    // The column captions sit at y 56, above the rows. The second hourly-data caption at x 536 is
    // 312 to the right of the first at 224, over the right-hand rows.
    NVRQualityLabel = layout.label(page, "NVRQualityLabel", fromView(rp::QualityCaption), 120, 56);
    NVRHourInfoLabel1 =
        layout.label(page, "NVRHourInfoLabel1", fromView(rp::HourDataCaption), 224, 56);
    NVRHourInfoLabel2 =
        layout.label(page, "NVRHourInfoLabel2", fromView(rp::HourDataCaption), 536, 56);

    // The stream group runs from x 200 to 505, between the model group (8 to 193) and Calculate at
    // 512.
    NVRSelectStreamGB = layout.group(page, "NVRSelectStreamGB", "Select Record", 200, 0, 305, 49);
    // The mobile-stream box is created before the sub-stream box although it sits to the right of
    // it (x 144 against 8). It therefore comes first in the focus chain, unlike on the Hybrid
    // page.
    NVRRecordMobileStreamCheckBox =
        layout.checkBox(NVRSelectStreamGB, "NVRRecordMobileStreamCheckBox",
                        fromView(rp::RecordMobileStreamCaption), 144, 24, 153, 17, true);
    NVRRecordSubStreamCheckBox =
        layout.checkBox(NVRSelectStreamGB, "NVRRecordSubStreamCheckBox",
                        fromView(rp::RecordSubStreamCaption), 8, 24, 137, 17, true);

    NVRCalculateBtn = layout.button(page, "NVRCalculateBtn", "Calculate", 512, 8, 121, 41,
                                    "Calculate NVR estimate");

    // The hot-key group holds one selector and one Set button for bitrate, plus the "All Channel"
    // box below them.
    NVRSetAllGroup = layout.group(page, "NVRSetAllGroup", "Hot Key", 16, 464, 201, 81);
    NVRSelectALLComboBox = layout.comboBox(NVRSetAllGroup, "NVRSelectALLComboBox", 16, 24, 113,
                                           "Bitrate for all channels");
    NVRSetAllButton = layout.button(NVRSetAllGroup, "NVRSetAllButton", "Set", 136, 24, 49, 21,
                                    "Set bitrate on all channels");
    NVRSetAllCheckBox =
        layout.checkBox(NVRSetAllGroup, "NVRSetAllCheckBox", "All Channel", 16, 56, 97, 17, true);

    // Designed further down; until a model of over 16 channels moves it under
    // the right column, it fills the empty column below "Select Record".
    NVRReportGroupBox =
        layout.group(page, "NVRReportGroupBox", "Report", 328,
                     NVRSelectStreamGB->y() + NVRSelectStreamGB->height() + 10, 313, 225);
    QWidget *r = NVRReportGroupBox;
    // reportLine returns the caption label and the figure label as a pair, and std::tie unpacks
    // them into the two members. The braced numbers give the figure's x, y and width; here y
    // equals the line's 32, so figure and caption share a line.
    std::tie(NVRTotalBitRateLabel, NVRTotalBitRateValueLabel) =
        layout.reportLine(r, "NVR", BitRateLine, 32, {136, 32, 170});
    // Only the first line's figure is emphasised, starting from the page's 13-pixel font.
    emphasise(NVRTotalBitRateValueLabel, page->font());
    std::tie(NVRHourTotalDataLabel, NVRHourTotalDataValueLabel) =
        layout.reportLine(r, "NVR", HourTotalLine, 64, {200, 64, 106});
    std::tie(NVRDayTotalDataLabel, NVRDayTotalDataValueLabel) =
        layout.reportLine(r, "NVR", DayTotalLine, 96, {200, 96, 106});
    // The fourth line holds the editable disk-size selector instead of a figure. This is the
    // selector DiskCapacityGB reads while this page is active, and its y of 124 is four above the
    // line's 128.
    std::tie(NVRDiskSizeLabel, DiskSizeComboBox) =
        layout.diskSizeLine(r, "NVR", 128, "DiskSizeComboBox", {152, 124, 113});
    std::tie(NVRFullRecordTimeLabel, NVRFullRecordTimeValueLabel) =
        layout.reportLine(r, "NVR", FullHoursLine, 160, {200, 160, 106});
    std::tie(NVRFullRecordDayLabel, NVRFullRecordDayValueLabel) =
        layout.reportLine(r, "NVR", FullDaysLine, 192, {200, 192, 106});

    // The model selector is created last, so it ends this page's focus chain although it is drawn
    // at the top left.
    SelectNVRGB = layout.group(page, "SelectNVRGB", "Select NVR", 8, 0, 185, 49);
    NVRMachineComboBox =
        layout.comboBox(SelectNVRGB, "NVRMachineComboBox", 8, 20, 169, "NVR model");

    // The column captions, the report and the hot-key group stay hidden until a model is chosen.
    // The channel rows are not listed here; resetNvrRows handles those.
    hideUntilModelChosen(
        {NVRQualityLabel, NVRHourInfoLabel1, NVRHourInfoLabel2, NVRReportGroupBox, NVRSetAllGroup});
}

void TForm1::createHybridPage(const Placement &layout)
{
    QWidget *page = Hybrid_Page;

    // On this page the model selector is created first, so focus starts at it. The rows, the
    // captions, the stream choices, the hot keys, Calculate and the report follow in that order.
    SelectHYBRIDGB = layout.group(page, "SelectHYBRIDGB", "Select HYBRID", 8, 0, 185, 49);
    HYBRIDMachineComboBox =
        layout.comboBox(SelectHYBRIDGB, "HYBRIDMachineComboBox", 8, 20, 169, "Hybrid model");

    // The quality column is wider than designed so that "1.0Mbps(Standard)" shows whole.
    layout.rows(page, PageRowCount,
                {column(HYBRIDCheckBoxes, "HYBRIDCheckBox", 8, 65),
                 column(HYBRIDComboBoxes, "HYBRIDComboBox", 208, 150, "quality"),
                 column(HYBRIDCameraComboBoxes, "HYBRIDCameraComboBox", 72, 121, "camera type"),
                 column(HYBRIDHourDataLabels, "HYBRIDHourDataLabel", 376, 80, "data per hour",
                        RowPass::WithPrevious)});

    HYBRIDCameraLabel =
        layout.label(page, "HYBRIDCameraLabel", fromView(rp::CameraCaption), 104, 56);
    HYBRIDQualityLabel =
        layout.label(page, "HYBRIDQualityLabel", fromView(rp::QualityCaption), 248, 56);
    HYBRIDHourInfoLabel1 =
        layout.label(page, "HYBRIDHourInfoLabel1", fromView(rp::HourDataCaption), 368, 56);

    HYBRIDSelectStreamGB =
        layout.group(page, "HYBRIDSelectStreamGB", "Select Record", 200, 0, 305, 49);
    // Here the sub-stream box comes before the mobile-stream box, matching their left-to-right
    // order.
    HYBRIDRecordSubStreamCheckBox =
        layout.checkBox(HYBRIDSelectStreamGB, "HYBRIDRecordSubStreamCheckBox",
                        fromView(rp::RecordSubStreamCaption), 8, 24, 137, 17, true);
    HYBRIDRecordMobileStreamCheckBox =
        layout.checkBox(HYBRIDSelectStreamGB, "HYBRIDRecordMobileStreamCheckBox",
                        fromView(rp::RecordMobileStreamCaption), 144, 24, 153, 17, true);

    HYBRIDSetAllGroup = layout.group(page, "HYBRIDSetAllGroup", "Hot Key", 16, 480, 385, 81);
    QWidget *g = HYBRIDSetAllGroup;
    // The quality selector is created before the camera-type selector although it sits right of it
    // (x 168 against 16). Quality is therefore reached first in focus order.
    HYBRIDSelectALLComboBox =
        layout.comboBox(g, "HYBRIDSelectALLComboBox", 168, 24, 148, "Quality for all channels");
    // The group has a single Set for both of its selectors, which is why its description names
    // camera type and quality together.
    HYBRIDSetAllButton = layout.button(g, "HYBRIDSetAllButton", "Set", 320, 24, 49, 21,
                                       "Set camera type and quality on all channels");
    HYBRIDSetAllCheckBox =
        layout.checkBox(g, "HYBRIDSetAllCheckBox", "All Channel", 16, 56, 97, 17, true);
    HYBRIDSelectALLCameraComboBox = layout.comboBox(g, "HYBRIDSelectALLCameraComboBox", 16, 24, 137,
                                                    "Camera type for all channels");

    HYBRIDCalculateBtn = layout.button(page, "HYBRIDCalculateBtn", "Calculate", 512, 8, 121, 41,
                                       "Calculate Hybrid estimate");

    // A narrow report: each figure goes under its caption.
    HYBRIDReportGroupBox = layout.group(page, "HYBRIDReportGroupBox", "Report", 464, 80, 185, 369);
    QWidget *r = HYBRIDReportGroupBox;
    // Each figure's y is its caption's plus 24 (32 to 56 here), so figures sit under their
    // captions rather than beside them.
    std::tie(HYBRIDTotalBitRateLabel, HYBRIDTotalBitRateValueLabel) =
        layout.reportLine(r, "HYBRID", BitRateLine, 32, {24, 56, 156});
    emphasise(HYBRIDTotalBitRateValueLabel, page->font());
    std::tie(HYBRIDHourTotalDataLabel, HYBRIDHourTotalDataValueLabel) =
        layout.reportLine(r, "HYBRID", HourTotalLine, 80, {24, 104, 156});
    std::tie(HYBRIDDayTotalDataLabel, HYBRIDDayTotalDataValueLabel) =
        layout.reportLine(r, "HYBRID", DayTotalLine, 128, {24, 152, 156});
    // The disk-size selector follows the same rule at y 200, which is 176 + 24, so the one typed
    // size sits under its caption like the figures.
    std::tie(HYBRIDDiskSizeLabel, HYBRIDDiskSizeComboBox) =
        layout.diskSizeLine(r, "HYBRID", 176, "HYBRIDDiskSizeComboBox", {24, 200, 113});
    std::tie(HYBRIDFullRecordTimeLabel, HYBRIDFullRecordTimeValueLabel) =
        layout.reportLine(r, "HYBRID", FullHoursLine, 232, {24, 256, 156});
    std::tie(HYBRIDFullRecordDayLabel, HYBRIDFullRecordDayValueLabel) =
        layout.reportLine(r, "HYBRID", FullDaysLine, 288, {24, 312, 156});

    // As on the NVR page, the channel rows are not in this list, and resetHybridRows handles them.
    hideUntilModelChosen({HYBRIDCameraLabel, HYBRIDQualityLabel, HYBRIDHourInfoLabel1,
                          HYBRIDReportGroupBox, HYBRIDSetAllGroup});
}

void TForm1::createDvrPage(const Placement &layout)
{
    QWidget *page = DVR_Page;

    // The DVR page's model group is captioned "Select NVR" by design; it is
    // kept as it stands, not corrected.
    SelectDVRGB = layout.group(page, "SelectDVRGB", "Select NVR", 8, 0, 185, 49);
    DVRMachineComboBox =
        layout.comboBox(SelectDVRGB, "DVRMachineComboBox", 8, 20, 169, "DVR model");

    // The DVR rows have six columns. The up-down at x 416 is listed before the frame-rate panel at
    // 352, and it starts 7 pixels past the panel's end at 409.
    layout.rows(page, PageRowCount,
                {column(DVRCheckBoxes, "DVRCheckBox", 8, 65),
                 column(DVRResolutionComboBoxes, "DVRResolutionComboBox", 72, 121, "resolution"),
                 column(DVRQualityComboBoxes, "DVRQualityComboBox", 208, 137, "quality"),
                 column(DVRCHFPSUPs, "DVRCHFPSUP", 416, 35, "frames per second"),
                 column(DVRFPSPanels, "DVRFPSPanel", 352, 57, "frame rate"),
                 column(DVRHourDataLabels, "DVRHourDataLabel", 480, 80, "data per hour",
                        RowPass::WithPrevious)});

    // Four column captions sit at y 56, one over each setting and one over the hourly data.
    DVRResolutionLabel =
        layout.label(page, "DVRResolutionLabel", fromView(rp::ResolutionCaption), 104, 56);
    DVRQualityLabel = layout.label(page, "DVRQualityLabel", fromView(rp::QualityCaption), 248, 56);
    DVRFPSLabel = layout.label(page, "DVRFPSLabel", fromView(rp::FpsCaption), 368, 56);
    DVRHourInfoLabel1 =
        layout.label(page, "DVRHourInfoLabel1", fromView(rp::HourDataCaption), 472, 56);

    // The group is 169 high because it stacks three settings at y 24, 56 and 88, each with its own
    // Set, and puts "All Channel" at 128.
    DVRSetAllGroup = layout.group(page, "DVRSetAllGroup", "Hot Key", 16, 472, 201, 169);
    QWidget *g = DVRSetAllGroup;
    DVRSelectALLResolution =
        layout.comboBox(g, "DVRSelectALLResolution", 16, 24, 113, "Resolution for all channels");
    DVRSetAllResolutionButton = layout.button(g, "DVRSetAllResolutionButton", "Set", 136, 24, 49,
                                              21, "Set resolution on all channels");
    DVRSetAllCheckBox =
        layout.checkBox(g, "DVRSetAllCheckBox", "All Channel", 16, 128, 97, 17, true);
    DVRSelectALLQuality =
        layout.comboBox(g, "DVRSelectALLQuality", 16, 56, 113, "Quality for all channels");
    DVRSetAllQualityButton = layout.button(g, "DVRSetAllQualityButton", "Set", 136, 56, 49, 21,
                                           "Set quality on all channels");
    // The all-channels frame rate repeats a row's pattern: a panel showing the value and, at x 88,
    // an up-down that changes it.
    DVRSelectALLFPSPanel =
        layout.panel(g, "DVRSelectALLFPSPanel", 16, 88, 65, "Frame rate for all channels");
    DVRSelectALLFPSUP = layout.frameRateUpDown(g, "DVRSelectALLFPSUP", 88, 88, 35,
                                               "Frames per second for all channels");
    // This Set button is 24 high, against 21 for the other two, matching the height of the panel
    // and up-down beside it.
    DVRSelectALLFPSBtn = layout.button(g, "DVRSelectALLFPSBtn", "Set", 136, 88, 49, 24,
                                       "Set frame rate on all channels");

    // This stream group is 169 wide, not 305, because it holds only the mobile-stream box.
    DVRSelectStreamGB = layout.group(page, "DVRSelectStreamGB", "Select Record", 200, 0, 169, 49);
    DVRRecordMobileStreamCheckBox =
        layout.checkBox(DVRSelectStreamGB, "DVRRecordMobileStreamCheckBox",
                        fromView(rp::RecordMobileStreamCaption), 8, 24, 153, 17, true);

    DVRSelectVideoSystemGB =
        layout.group(page, "DVRSelectVideoSystemGB", "Select Video System", 376, 0, 145, 49);
    // The radio buttons are created here and handed to place(), which names and positions them.
    // Being children of the one group box, they are exclusive, so checking one clears the other.
    DVRNTSCRB = layout.place(new QRadioButton(fromView(rp::NtscCaption), DVRSelectVideoSystemGB),
                             "DVRNTSCRB", 8, 24, 65, 17);
    // The button checked next follows rp::DVRStartsWithPal, the same constant that initialises
    // PALSelected, so the selection and the flag agree at start.
    DVRPALRB = layout.place(new QRadioButton(fromView(rp::PalCaption), DVRSelectVideoSystemGB),
                            "DVRPALRB", 72, 24, 57, 17);
    (rp::DVRStartsWithPal ? DVRPALRB : DVRNTSCRB)->setChecked(true);

    // Calculate sits at x 528 instead of the other pages' 512 because the video-system group ends
    // at 376 + 145 = 521.
    DVRCalculateBtn = layout.button(page, "DVRCalculateBtn", "Calculate", 528, 8, 121, 41,
                                    "Calculate DVR estimate");

    // The report sits at the bottom, beside the hot-key group, which ends at 16 + 201 = 217.
    DVRReportGroupBox = layout.group(page, "DVRReportGroupBox", "Report", 232, 464, 329, 185);
    QWidget *r = DVRReportGroupBox;
    std::tie(DVRTotalCIFLabel, DVRTotalCIFValueLabel) =
        layout.reportLine(r, "DVR", CifLine, 24, {120, 24, 200});
    emphasise(DVRTotalCIFValueLabel, page->font());
    // Disk size is this report's second line, ahead of the totals. Its selector's y of 46 is two
    // above the line's 48.
    std::tie(DVRDiskSizeLabel, DVRDiskSizeComboBox) =
        layout.diskSizeLine(r, "DVR", 48, "DVRDiskSizeComboBox", {120, 46, 113});
    // From here the figures start at x 192 and are 130 wide, ending at 322 inside the group's 329.
    std::tie(DVRHourTotalDataLabel, DVRHourTotalDataValueLabel) =
        layout.reportLine(r, "DVR", HourTotalLine, 80, {192, 80, 130});
    std::tie(DVRDayTotalDataLabel, DVRDayTotalDataValueLabel) =
        layout.reportLine(r, "DVR", DayTotalLine, 104, {192, 104, 130});
    std::tie(DVRFullRecordTimeLabel, DVRFullRecordTimeValueLabel) =
        layout.reportLine(r, "DVR", FullHoursLine, 128, {192, 128, 130});
    std::tie(DVRFullRecordDayLabel, DVRFullRecordDayValueLabel) =
        layout.reportLine(r, "DVR", FullDaysLine, 152, {192, 152, 130});

    // As on the other pages, the channel rows are not in this list, and resetDvrRows handles them.
    hideUntilModelChosen({DVRResolutionLabel, DVRQualityLabel, DVRFPSLabel, DVRHourInfoLabel1,
                          DVRReportGroupBox, DVRSetAllGroup});
}
