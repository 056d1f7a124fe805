#include "window/TForm1.h"

#include "catalogue/ChoiceLists.h"
#include "controls/EditComboBox.h"
#include "estimate/NvrEstimate.h"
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

namespace {

// Fills a bitrate selector with its model class's choices and shows the first.
// Classes without NVR choices leave the selector empty, keeping its text.
void showBitrateChoices(EditComboBox *box, rp::MACHINE_TYPE type)
{
    if (type == rp::MACHINE_TYPE::NVR_4MBPS)
        box->resetChoices(rp::NVRQualityItemsType0);
    else if (type == rp::MACHINE_TYPE::NVR_8MBPS)
        box->resetChoices(rp::NVRQualityItemsType1);
}

rp::NvrEstimateInput nvrEstimateInput(const TForm1 &form)
{
    rp::NvrEstimateInput input;
    readNetworkPage(input, form, rp::Page::NVR, form.NVRRecordSubStreamCheckBox,
                    form.NVRRecordMobileStreamCheckBox);
    for (int i = 1; i <= input.channelCount; ++i) {
        const bool enabled = form.NVRCheckBoxes[i]->isChecked();
        input.rows.push_back(
            {enabled, enabled ? form.NVRComboBoxes[i]->textUtf8() : std::string()});
    }
    return input;
}

} // namespace

void TForm1::bindNvrPage()
{
    connect(NVRMachineComboBox, &EditComboBox::changed, this, &TForm1::NVRMachineComboBoxChange);
    connect(NVRSetAllButton, &QPushButton::clicked, this, &TForm1::NVRSetAllButtonClick);
    connect(NVRSetAllCheckBox, &QCheckBox::toggled, this, &TForm1::NVRSetAllCheckBoxClick);
    connect(NVRCalculateBtn, &QPushButton::clicked, this, &TForm1::NVRCalculateBtnClick);
    NVRReportMenu = new ReportMenu(NVR_Page, NVRReportGroupBox, NVRMachineComboBox,
                                   DiskSizeComboBox, NVRCalculateBtn);
    NVRReportMenu->makeRowsSelectable(NVRHourDataLabels);
    Signs::enterCalculates(NVR_Page, NVRCalculateBtn);
    Signs::explainReport({NVRTotalBitRateLabel, NVRHourTotalDataLabel, NVRDayTotalDataLabel,
                          NVRFullRecordTimeLabel, NVRFullRecordDayLabel},
                         QStringLiteral("The ticked channels' own bitrates, against the "
                                        "model's maximum"),
                         QStringLiteral("The ticked channels with their sub and mobile "
                                        "streams, plus an allowance per ticked channel"));
}

void TForm1::readNvrPage()
{
    Signs::readModels(NVRMachineComboBox, catalogue(), rp::Page::NVR);
    for (int i = 1; i <= NVRRowCount; ++i)
        Signs::readBitrates(NVRComboBoxes[i]);
    Signs::readBitrates(NVRSelectALLComboBox);
    Signs::readDiskSizes(DiskSizeComboBox);
}

void TForm1::resetNvrRows()
{
    RowControls::clearRows(NVRCheckBoxes, NVRComboBoxes, NVRHourDataLabels);
}

void TForm1::NVRMachineComboBoxChange()
{
    if (activePage() != NVR_Page)
        return;
    NVRQualityLabel->setVisible(true);
    NVRHourInfoLabel1->setVisible(true);
    NVRReportGroupBox->setVisible(false);
    NVRSetAllGroup->setVisible(true);
    NVRSelectALLComboBox->clearItems();

    // A text that names no model (a typo, a name half typed) chooses nothing,
    // so "Calculate" cannot report on a page without rows. The page has 25
    // rows; no count may reach past them.
    const std::string name = NVRMachineComboBox->textUtf8();
    SelectedMachine = catalogue().knows(name) ? name : std::string();
    SelectedChannelCount = std::clamp(catalogue().channelCount(name), 0, NVRRowCount);
    updatePageActions();

    // Over 16 channels the right column is in use and the report goes under
    // its last row; otherwise it fills the empty column below "Select Record".
    const bool twoColumns = SelectedChannelCount > PageRowCount;
    NVRHourInfoLabel2->setVisible(twoColumns);
    const QWidget *above = twoColumns ? static_cast<QWidget *>(NVRComboBoxes[NVRRowCount])
                                      : static_cast<QWidget *>(NVRSelectStreamGB);
    NVRReportGroupBox->move(NVRReportGroupBox->x(), above->y() + above->height() + 10);

    const rp::MACHINE_TYPE type = catalogue().machineType(SelectedMachine);
    resetNvrRows();
    for (int i = 1; i <= SelectedChannelCount; ++i) {
        NVRCheckBoxes[i]->setVisible(true);
        NVRCheckBoxes[i]->setChecked(true);
        NVRComboBoxes[i]->setVisible(true);
        showBitrateChoices(NVRComboBoxes[i], type);
    }
    showBitrateChoices(NVRSelectALLComboBox, type);
}

void TForm1::NVRSetAllButtonClick()
{
    // Copied as it stands, also a typed text that is not among the choices.
    const QString text = NVRSelectALLComboBox->text();
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        NVRComboBoxes[i]->setText(text);
        NVRComboBoxes[i]->checkReadable();
    }
}

void TForm1::NVRSetAllCheckBoxClick()
{
    const bool checked = NVRSetAllCheckBox->isChecked();
    for (int i = 1; i <= hotKeyRowCount(); ++i)
        NVRCheckBoxes[i]->setChecked(checked);
}

void TForm1::NVRCalculateBtnClick()
{
    if (activePage() != NVR_Page || SelectedMachine.empty())
        return;
    NVRReportGroupBox->setVisible(true);

    const rp::NvrEstimateInput input = nvrEstimateInput(*this);
    const rp::NvrEstimateResult result = rp::NvrEstimate(input);
    ReportLabels::writeRows(NVRHourDataLabels, result.rowTexts);
    ReportLabels::writeTotals(result.totals, NVRHourTotalDataValueLabel, NVRDayTotalDataValueLabel,
                              NVRFullRecordTimeValueLabel, NVRFullRecordDayValueLabel);
    ReportLabels::writeBitrateLine(NVRTotalBitRateValueLabel, result.bitrate);
    NVRReportMenu->setReport(
        rp::nvrReportCopy(ReportActions::heading(SelectedMachine, DiskSizeComboBox->textUtf8()),
                          input, result),
        result.totals.totalHour, input.decimalSeparator);
    // The report is complete behind the box.
    if (result.bitrate.overLimit)
        showWarning(ReportLabels::text(result.bitrate.warningText));
}
