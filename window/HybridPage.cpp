#include "window/TForm1.h"

#include "catalogue/ChoiceLists.h"
#include "controls/EditComboBox.h"
#include "estimate/HybridEstimate.h"
#include "window/NetworkPageInput.h"
#include "window/ReportActions.h"
#include "window/ReportLabels.h"
#include "window/ReportMenu.h"
#include "window/RowControls.h"
#include "window/Signs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <span>

namespace {

// The quality choices a camera-type text selects; any other text selects none.
std::span<const std::string_view> qualityChoicesFor(const QString &cameraType)
{
    const std::string type = cameraType.toStdString();
    if (type == rp::AnalogCamera)
        return rp::HYBRIDAnalogQualityItems;
    if (type == rp::IPCamera)
        return rp::HYBRIDIPQualityItems;
    return {};
}

rp::HybridEstimateInput hybridEstimateInput(const TForm1 &form)
{
    rp::HybridEstimateInput input;
    readNetworkPage(input, form, rp::Page::HYBRID, form.HYBRIDRecordSubStreamCheckBox,
                    form.HYBRIDRecordMobileStreamCheckBox);
    for (int i = 1; i <= input.channelCount; ++i) {
        input.rows.push_back({form.HYBRIDCheckBoxes[i]->isChecked(),
                              form.HYBRIDCameraComboBoxes[i]->textUtf8(),
                              form.HYBRIDComboBoxes[i]->textUtf8()});
    }
    return input;
}

} // namespace

void TForm1::bindHybridPage()
{
    connect(HYBRIDMachineComboBox, &EditComboBox::changed, this,
            &TForm1::HYBRIDMachineComboBoxChange);
    auto bindCameraChange = [this](EditComboBox *box, int channel) {
        connect(box, &EditComboBox::changed, this,
                [this, channel] { HYBRIDCameraComboBoxChange(channel); });
    };
    for (int channel = 1; channel <= PageRowCount; ++channel)
        bindCameraChange(HYBRIDCameraComboBoxes[channel], channel);
    bindCameraChange(HYBRIDSelectALLCameraComboBox, HotKeyChannel);
    connect(HYBRIDSetAllButton, &QPushButton::clicked, this, &TForm1::HYBRIDSetAllButtonClick);
    connect(HYBRIDSetAllCheckBox, &QCheckBox::toggled, this, &TForm1::HYBRIDSetAllCheckBoxClick);
    connect(HYBRIDCalculateBtn, &QPushButton::clicked, this, &TForm1::HYBRIDCalculateBtnClick);
    HYBRIDReportMenu = new ReportMenu(Hybrid_Page, HYBRIDReportGroupBox, HYBRIDMachineComboBox,
                                      HYBRIDDiskSizeComboBox, HYBRIDCalculateBtn);
    HYBRIDReportMenu->makeRowsSelectable(HYBRIDHourDataLabels);
    Signs::enterCalculates(Hybrid_Page, HYBRIDCalculateBtn);
    Signs::explainReport({HYBRIDTotalBitRateLabel, HYBRIDHourTotalDataLabel,
                          HYBRIDDayTotalDataLabel, HYBRIDFullRecordTimeLabel,
                          HYBRIDFullRecordDayLabel},
                         QStringLiteral("The ticked channels' own bitrates, against the "
                                        "model's maximum"),
                         QStringLiteral("The ticked channels with their sub (IP cameras) and "
                                        "mobile streams, plus an allowance per ticked channel"));
}

void TForm1::readHybridPage()
{
    Signs::readModels(HYBRIDMachineComboBox, catalogue(), rp::Page::HYBRID);
    for (int i = 1; i <= PageRowCount; ++i) {
        Signs::readCameraTypes(HYBRIDCameraComboBoxes[i]);
        Signs::readHybridQualities(HYBRIDComboBoxes[i], HYBRIDCameraComboBoxes[i]);
    }
    Signs::readCameraTypes(HYBRIDSelectALLCameraComboBox);
    Signs::readHybridQualities(HYBRIDSelectALLComboBox, HYBRIDSelectALLCameraComboBox);
    Signs::readDiskSizes(HYBRIDDiskSizeComboBox);
}

void TForm1::resetHybridRows()
{
    RowControls::clearRows(HYBRIDCheckBoxes, HYBRIDComboBoxes, HYBRIDCameraComboBoxes,
                           HYBRIDHourDataLabels);
}

void TForm1::HYBRIDMachineComboBoxChange()
{
    if (activePage() != Hybrid_Page)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{HYBRIDCameraLabel, HYBRIDQualityLabel,
                                                       HYBRIDHourInfoLabel1, HYBRIDSetAllGroup})
        w->setVisible(true);
    HYBRIDSelectALLCameraComboBox->clearItems();
    HYBRIDSelectALLComboBox->clearItems();
    // A text that names no model chooses nothing, as on the other pages; a
    // typed name of a larger (NVR) model uses all 16 rows.
    const std::string name = HYBRIDMachineComboBox->textUtf8();
    SelectedMachine = catalogue().knows(name) ? name : std::string();
    SelectedChannelCount = std::clamp(catalogue().channelCount(name), 0, PageRowCount);
    updatePageActions();

    resetHybridRows();
    for (int i = 1; i <= SelectedChannelCount; ++i) {
        HYBRIDCheckBoxes[i]->setVisible(true);
        HYBRIDCheckBoxes[i]->setChecked(true);
        HYBRIDComboBoxes[i]->setVisible(true);
        HYBRIDComboBoxes[i]->resetChoices(rp::HYBRIDAnalogQualityItems);
        HYBRIDCameraComboBoxes[i]->setVisible(true);
        HYBRIDCameraComboBoxes[i]->resetChoices(rp::CameraTypeItems);
    }
    HYBRIDSelectALLCameraComboBox->resetChoices(rp::CameraTypeItems);
    HYBRIDSelectALLComboBox->resetChoices(rp::HYBRIDAnalogQualityItems);
}

void TForm1::HYBRIDCameraComboBoxChange(int channel)
{
    // A DVR resolution selector has no quality selector here to refill.
    if (channel == NoHybridChannel)
        return;
    const bool hotKey = channel == HotKeyChannel;
    EditComboBox *camera = hotKey ? HYBRIDSelectALLCameraComboBox : HYBRIDCameraComboBoxes[channel];
    EditComboBox *target = hotKey ? HYBRIDSelectALLComboBox : HYBRIDComboBoxes[channel];
    // Whatever the target held, a recognised camera type starts it at its first
    // quality; any other text leaves it as it is.
    const std::span<const std::string_view> choices = qualityChoicesFor(camera->text());
    if (!choices.empty())
        target->resetChoices(choices);
    // What the target can read changes with the camera type.
    target->checkReadable();
}

void TForm1::HYBRIDSetAllButtonClick()
{
    const QString cameraType = HYBRIDSelectALLCameraComboBox->text();
    const std::span<const std::string_view> choices = qualityChoicesFor(cameraType);
    const QString quality = HYBRIDSelectALLComboBox->text();
    // Texts are copied as they stand, typed ones too; a quality need not suit its
    // camera, and a camera text that names no type leaves the row's list as it is.
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        HYBRIDCameraComboBoxes[i]->setText(cameraType);
        if (!choices.empty()) {
            HYBRIDComboBoxes[i]->clearItems();
            HYBRIDComboBoxes[i]->addChoices(choices);
        }
        HYBRIDComboBoxes[i]->setText(quality);
        HYBRIDCameraComboBoxes[i]->checkReadable();
        HYBRIDComboBoxes[i]->checkReadable();
    }
}

void TForm1::HYBRIDSetAllCheckBoxClick()
{
    const bool checked = HYBRIDSetAllCheckBox->isChecked();
    for (int i = 1; i <= hotKeyRowCount(); ++i)
        HYBRIDCheckBoxes[i]->setChecked(checked);
}

void TForm1::HYBRIDCalculateBtnClick()
{
    if (activePage() != Hybrid_Page || SelectedMachine.empty())
        return;
    HYBRIDReportGroupBox->setVisible(true);

    const rp::HybridEstimateInput input = hybridEstimateInput(*this);
    const rp::HybridEstimateResult result = rp::HybridEstimate(input);
    ReportLabels::writeRows(HYBRIDHourDataLabels, result.rowTexts);
    ReportLabels::writeTotals(result.totals, HYBRIDHourTotalDataValueLabel,
                              HYBRIDDayTotalDataValueLabel, HYBRIDFullRecordTimeValueLabel,
                              HYBRIDFullRecordDayValueLabel);
    ReportLabels::writeBitrateLine(HYBRIDTotalBitRateValueLabel, result.bitrate);
    HYBRIDReportMenu->setReport(
        rp::hybridReportCopy(
            ReportActions::heading(SelectedMachine, HYBRIDDiskSizeComboBox->textUtf8()), input,
            result),
        result.totals.totalHour, input.decimalSeparator);
    if (result.bitrate.overLimit)
        showWarning(ReportLabels::text(result.bitrate.warningText));
}
