#pragma once

#include "catalogue/Catalogue.h"
#include "controls/ChannelArray.h"
#include "controls/UpDown.h"
#include "estimate/DvrEstimate.h"

#include <QWidget>

#include <optional>
#include <string>

class EditComboBox;
class Placement;
class Panel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ReportMenu;
class QTabWidget;

// The one window. It holds the catalogue, the selection shared by the three
// pages, and every handler. The handlers of each page live in window/<Page>Page.cpp,
// the window description in window/WindowDescription.cpp.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *owner = nullptr);
    ~TForm1() override;

    static constexpr const char *Title = "Recording Planner";
    // "Recording Planner 1.0.2" for "1.0.2.0"; the bare title when the
    // version is missing or malformed.
    static QString captionFromVersion(const QString &fileVersion);

    const rp::Catalogue &catalogue() const { return m_catalogue; }
    const std::string &selectedMachine() const { return SelectedMachine; }
    int selectedChannelCount() const { return SelectedChannelCount; }
    bool palSelected() const { return PALSelected; }

    // Usable GB of the disk size written in the active page's selector
    // ("250GB", a typed "10TB"); none when the text names no size.
    std::optional<double> DiskCapacityGB() const;

    // The tab page shown: NVR_Page, Hybrid_Page or DVR_Page.
    const QWidget *activePage() const;

    // The decimal separator of the user's locale, for the report figures.
    static std::string decimalSeparator();

    // Controls that the handlers reach by name.
    QTabWidget *MachinePage = nullptr;
    QWidget *NVR_Page = nullptr;
    QWidget *DVR_Page = nullptr;
    QWidget *Hybrid_Page = nullptr;

    // NVR page
    QGroupBox *SelectNVRGB = nullptr;
    EditComboBox *NVRMachineComboBox = nullptr;
    QGroupBox *NVRSelectStreamGB = nullptr;
    QCheckBox *NVRRecordSubStreamCheckBox = nullptr;
    QCheckBox *NVRRecordMobileStreamCheckBox = nullptr;
    QPushButton *NVRCalculateBtn = nullptr;
    QLabel *NVRQualityLabel = nullptr;
    QLabel *NVRHourInfoLabel1 = nullptr;
    QLabel *NVRHourInfoLabel2 = nullptr;
    QGroupBox *NVRSetAllGroup = nullptr;
    EditComboBox *NVRSelectALLComboBox = nullptr;
    QPushButton *NVRSetAllButton = nullptr;
    QCheckBox *NVRSetAllCheckBox = nullptr;
    QGroupBox *NVRReportGroupBox = nullptr;
    QLabel *NVRTotalBitRateLabel = nullptr;
    QLabel *NVRTotalBitRateValueLabel = nullptr;
    QLabel *NVRHourTotalDataLabel = nullptr;
    QLabel *NVRHourTotalDataValueLabel = nullptr;
    QLabel *NVRDayTotalDataLabel = nullptr;
    QLabel *NVRDayTotalDataValueLabel = nullptr;
    QLabel *NVRDiskSizeLabel = nullptr;
    EditComboBox *DiskSizeComboBox = nullptr;
    QLabel *NVRFullRecordTimeLabel = nullptr;
    QLabel *NVRFullRecordTimeValueLabel = nullptr;
    QLabel *NVRFullRecordDayLabel = nullptr;
    QLabel *NVRFullRecordDayValueLabel = nullptr;

    // Hybrid page
    QGroupBox *SelectHYBRIDGB = nullptr;
    EditComboBox *HYBRIDMachineComboBox = nullptr;
    QGroupBox *HYBRIDSelectStreamGB = nullptr;
    QCheckBox *HYBRIDRecordSubStreamCheckBox = nullptr;
    QCheckBox *HYBRIDRecordMobileStreamCheckBox = nullptr;
    QPushButton *HYBRIDCalculateBtn = nullptr;
    QLabel *HYBRIDCameraLabel = nullptr;
    QLabel *HYBRIDQualityLabel = nullptr;
    QLabel *HYBRIDHourInfoLabel1 = nullptr;
    QGroupBox *HYBRIDSetAllGroup = nullptr;
    EditComboBox *HYBRIDSelectALLCameraComboBox = nullptr;
    EditComboBox *HYBRIDSelectALLComboBox = nullptr;
    QPushButton *HYBRIDSetAllButton = nullptr;
    QCheckBox *HYBRIDSetAllCheckBox = nullptr;
    QGroupBox *HYBRIDReportGroupBox = nullptr;
    QLabel *HYBRIDTotalBitRateLabel = nullptr;
    QLabel *HYBRIDTotalBitRateValueLabel = nullptr;
    QLabel *HYBRIDHourTotalDataLabel = nullptr;
    QLabel *HYBRIDHourTotalDataValueLabel = nullptr;
    QLabel *HYBRIDDayTotalDataLabel = nullptr;
    QLabel *HYBRIDDayTotalDataValueLabel = nullptr;
    QLabel *HYBRIDDiskSizeLabel = nullptr;
    EditComboBox *HYBRIDDiskSizeComboBox = nullptr;
    QLabel *HYBRIDFullRecordTimeLabel = nullptr;
    QLabel *HYBRIDFullRecordTimeValueLabel = nullptr;
    QLabel *HYBRIDFullRecordDayLabel = nullptr;
    QLabel *HYBRIDFullRecordDayValueLabel = nullptr;

    // DVR page
    QGroupBox *SelectDVRGB = nullptr;
    EditComboBox *DVRMachineComboBox = nullptr;
    QGroupBox *DVRSelectStreamGB = nullptr;
    QCheckBox *DVRRecordMobileStreamCheckBox = nullptr;
    QGroupBox *DVRSelectVideoSystemGB = nullptr;
    QRadioButton *DVRNTSCRB = nullptr;
    QRadioButton *DVRPALRB = nullptr;
    QPushButton *DVRCalculateBtn = nullptr;
    QLabel *DVRResolutionLabel = nullptr;
    QLabel *DVRQualityLabel = nullptr;
    QLabel *DVRFPSLabel = nullptr;
    QLabel *DVRHourInfoLabel1 = nullptr;
    QGroupBox *DVRSetAllGroup = nullptr;
    EditComboBox *DVRSelectALLResolution = nullptr;
    QPushButton *DVRSetAllResolutionButton = nullptr;
    EditComboBox *DVRSelectALLQuality = nullptr;
    QPushButton *DVRSetAllQualityButton = nullptr;
    Panel *DVRSelectALLFPSPanel = nullptr;
    UpDown *DVRSelectALLFPSUP = nullptr;
    QPushButton *DVRSelectALLFPSBtn = nullptr;
    QCheckBox *DVRSetAllCheckBox = nullptr;
    QGroupBox *DVRReportGroupBox = nullptr;
    QLabel *DVRTotalCIFLabel = nullptr;
    QLabel *DVRTotalCIFValueLabel = nullptr;
    QLabel *DVRHourTotalDataLabel = nullptr;
    QLabel *DVRHourTotalDataValueLabel = nullptr;
    QLabel *DVRDayTotalDataLabel = nullptr;
    QLabel *DVRDayTotalDataValueLabel = nullptr;
    QLabel *DVRDiskSizeLabel = nullptr;
    EditComboBox *DVRDiskSizeComboBox = nullptr;
    QLabel *DVRFullRecordTimeLabel = nullptr;
    QLabel *DVRFullRecordTimeValueLabel = nullptr;
    QLabel *DVRFullRecordDayLabel = nullptr;
    QLabel *DVRFullRecordDayValueLabel = nullptr;

    // The NVR page has two columns of rows; the other pages, and the NVR
    // page's left column, have 16.
    static constexpr int NVRRowCount = 25;
    static constexpr int PageRowCount = 16;

    // The channel rows, indexed by channel number from 1.
    ChannelArray<QCheckBox, NVRRowCount> NVRCheckBoxes;
    ChannelArray<QCheckBox, PageRowCount> HYBRIDCheckBoxes;
    ChannelArray<QCheckBox, PageRowCount> DVRCheckBoxes;
    ChannelArray<EditComboBox, NVRRowCount> NVRComboBoxes;
    ChannelArray<EditComboBox, PageRowCount> HYBRIDComboBoxes;
    ChannelArray<EditComboBox, PageRowCount> HYBRIDCameraComboBoxes;
    ChannelArray<EditComboBox, PageRowCount> DVRResolutionComboBoxes;
    ChannelArray<EditComboBox, PageRowCount> DVRQualityComboBoxes;
    ChannelArray<UpDown, PageRowCount> DVRCHFPSUPs;
    ChannelArray<Panel, PageRowCount> DVRFPSPanels;
    ChannelArray<QLabel, NVRRowCount> NVRHourDataLabels;
    ChannelArray<QLabel, PageRowCount> HYBRIDHourDataLabels;
    ChannelArray<QLabel, PageRowCount> DVRHourDataLabels;

    // Each page's "Copy Report" (window/ReportMenu.h).
    ReportMenu *NVRReportMenu = nullptr;
    ReportMenu *HYBRIDReportMenu = nullptr;
    ReportMenu *DVRReportMenu = nullptr;

    // What the handlers shared by a page's rows take instead of a row's channel:
    // the "Hot Key" group's control, or a DVR resolution selector, which shares
    // the Hybrid camera-type handler and has no Hybrid row.
    static constexpr int HotKeyChannel = 0;
    static constexpr int NoHybridChannel = -1;

    // Event handlers.
    void MachinePageChange();
    void NVRMachineComboBoxChange();
    void NVRSetAllButtonClick();
    void NVRSetAllCheckBoxClick();
    void NVRCalculateBtnClick();
    void HYBRIDMachineComboBoxChange();
    void HYBRIDCameraComboBoxChange(int channel);
    void HYBRIDSetAllButtonClick();
    void HYBRIDSetAllCheckBoxClick();
    void HYBRIDCalculateBtnClick();
    void DVRMachineComboBoxChange();
    void DVRCHFPSUPClick(int channel, UpDown::Button button);
    void DVRSetAllResolutionButtonClick();
    void DVRSetAllQualityButtonClick();
    void DVRSetAllCheckBoxClick();
    void DVRSelectALLFPSBtnClick();
    void DVRNTSCRBClick();
    void DVRPALRBClick();
    void DVRCalculateBtnClick();

private:
    // Window description (window/WindowDescription.cpp, placed by window/Placement.h).
    void createControls();
    void createNvrPage(const Placement &layout);
    void createHybridPage(const Placement &layout);
    void createDvrPage(const Placement &layout);

    // Each page binds its handlers to its controls (window/<Page>Page.cpp).
    void bindNvrPage();
    void bindHybridPage();
    void bindDvrPage();

    void InitMaxBitRateMap();
    void InitChannelCountMap();
    void InitMachineTypeMap();
    void InitModelLists();
    void fillModelSelectors();
    // Each page's channel rows hidden and emptied (window/<Page>Page.cpp).
    void resetNvrRows();
    void resetHybridRows();
    void resetDvrRows();
    void fillDiskSizeSelectors();
    void SetCaptionFromVersion();

    void showWarning(const QString &text);
    // Rows a hot key acts on: the model's, none while no model is chosen.
    int hotKeyRowCount() const;
    // "Calculate" and the hot keys' "Set" wait for a model on every page.
    void updatePageActions();
    // The readings behind each selector's mark (window/Signs.h).
    void readNvrPage();
    void readHybridPage();
    void readDvrPage();

    rp::Catalogue m_catalogue;
    std::string SelectedMachine;
    int SelectedChannelCount = 0;
    bool PALSelected = rp::DVRStartsWithPal;
};
