#include "window/TForm1.h"

#include "catalogue/ChoiceLists.h"
#include "controls/EditComboBox.h"
#include "controls/Panel.h"
#include "estimate/DvrEstimate.h"
#include "window/ReportActions.h"
#include "window/ReportLabels.h"
#include "window/ReportMenu.h"
#include "window/RowControls.h"
#include "window/Signs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

QString decimal(int value)
{
    return QString::number(value);
}

// Lowers every frame rate above the video system's limit and narrows the
// ranges to it; rates below the limit are kept.
void limitFrameRates(TForm1 &form, int limit)
{
    for (int i = 1; i <= form.selectedChannelCount(); ++i) {
        UpDown *up = form.DVRCHFPSUPs[i];
        if (up->position() > limit) {
            up->setPosition(limit);
            form.DVRFPSPanels[i]->setCaption(decimal(up->position()));
        }
        up->setMin(0);
        up->setMax(limit);
    }
    UpDown *all = form.DVRSelectALLFPSUP;
    if (all->position() > limit) {
        all->setPosition(limit);
        form.DVRSelectALLFPSPanel->setCaption(decimal(limit));
    }
    all->setMin(0);
    all->setMax(limit);
}

rp::DvrEstimateInput dvrEstimateInput(const TForm1 &form)
{
    rp::DvrEstimateInput input;
    input.channelCount = form.selectedChannelCount();
    input.pal = form.palSelected();
    input.recordMobileStream = form.DVRRecordMobileStreamCheckBox->isChecked();
    // The allowance counts the first four boxes whatever the model's size.
    for (int i = 1; i <= 4; ++i)
        input.firstFourEnabled[std::size_t(i - 1)] = form.DVRCheckBoxes[i]->isChecked();
    for (int i = 1; i <= input.channelCount; ++i) {
        input.rows.push_back({form.DVRCheckBoxes[i]->isChecked(),
                              form.DVRResolutionComboBoxes[i]->textUtf8(),
                              form.DVRQualityComboBoxes[i]->textUtf8(),
                              rp::DVRPanelFps(form.DVRFPSPanels[i]->caption().toStdString())});
    }
    input.capacityGB = form.DiskCapacityGB();
    input.decimalSeparator = TForm1::decimalSeparator();
    return input;
}

} // namespace

void TForm1::bindDvrPage()
{
    connect(DVRMachineComboBox, &EditComboBox::changed, this, &TForm1::DVRMachineComboBoxChange);
    auto bindFrameRateStep = [this](UpDown *up, int channel) {
        connect(up, &UpDown::clicked, this,
                [this, channel](UpDown::Button button) { DVRCHFPSUPClick(channel, button); });
    };
    for (int channel = 1; channel <= PageRowCount; ++channel)
        bindFrameRateStep(DVRCHFPSUPs[channel], channel);
    bindFrameRateStep(DVRSelectALLFPSUP, HotKeyChannel);
    // The resolution selectors share the Hybrid camera-type handler, which
    // leaves everything alone for them.
    for (int channel = 1; channel <= PageRowCount; ++channel) {
        connect(DVRResolutionComboBoxes[channel], &EditComboBox::changed, this,
                [this] { HYBRIDCameraComboBoxChange(NoHybridChannel); });
    }
    connect(DVRSetAllResolutionButton, &QPushButton::clicked, this,
            &TForm1::DVRSetAllResolutionButtonClick);
    connect(DVRSetAllQualityButton, &QPushButton::clicked, this,
            &TForm1::DVRSetAllQualityButtonClick);
    connect(DVRSelectALLFPSBtn, &QPushButton::clicked, this, &TForm1::DVRSelectALLFPSBtnClick);
    connect(DVRSetAllCheckBox, &QCheckBox::toggled, this, &TForm1::DVRSetAllCheckBoxClick);
    // A radio button's click runs when it becomes checked, by the user or by code.
    connect(DVRNTSCRB, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            DVRNTSCRBClick();
    });
    connect(DVRPALRB, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            DVRPALRBClick();
    });
    connect(DVRCalculateBtn, &QPushButton::clicked, this, &TForm1::DVRCalculateBtnClick);
    DVRReportMenu = new ReportMenu(DVR_Page, DVRReportGroupBox, DVRMachineComboBox,
                                   DVRDiskSizeComboBox, DVRCalculateBtn);
    DVRReportMenu->makeRowsSelectable(DVRHourDataLabels);
    Signs::enterCalculates(DVR_Page, DVRCalculateBtn);
    Signs::explainReport({DVRTotalCIFLabel, DVRHourTotalDataLabel, DVRDayTotalDataLabel,
                          DVRFullRecordTimeLabel, DVRFullRecordDayLabel},
                         QStringLiteral("The ticked channels' load (resolution weight times "
                                        "frames per second), against the model's recording "
                                        "performance"),
                         QStringLiteral("The ticked channels with their mobile streams, plus "
                                        "an allowance for each of channels 1 to 4 ticked"));
}

void TForm1::readDvrPage()
{
    Signs::readModels(DVRMachineComboBox, catalogue(), rp::Page::DVR);
    for (int i = 1; i <= PageRowCount; ++i) {
        Signs::readResolutions(DVRResolutionComboBoxes[i]);
        Signs::readDvrQualities(DVRQualityComboBoxes[i]);
    }
    Signs::readResolutions(DVRSelectALLResolution);
    Signs::readDvrQualities(DVRSelectALLQuality);
    Signs::readDiskSizes(DVRDiskSizeComboBox);
}

void TForm1::resetDvrRows()
{
    RowControls::clearRows(DVRCheckBoxes, DVRResolutionComboBoxes, DVRQualityComboBoxes,
                           DVRCHFPSUPs, DVRFPSPanels, DVRHourDataLabels);
}

void TForm1::DVRMachineComboBoxChange()
{
    if (activePage() != DVR_Page)
        return;

    for (QWidget *w : std::initializer_list<QWidget *>{
             DVRResolutionLabel, DVRQualityLabel, DVRFPSLabel, DVRHourInfoLabel1, DVRSetAllGroup})
        w->setVisible(true);

    DVRSelectALLResolution->clearItems();
    DVRSelectALLQuality->clearItems();

    // Runs DVRNTSCRBClick, over the previous model's rows, when PAL was chosen.
    (rp::DVRStartsWithPal ? DVRPALRB : DVRNTSCRB)->setChecked(true);
    PALSelected = rp::DVRStartsWithPal;

    // The page has 16 rows; a typed name of a larger model gets all of them.
    // A text that names no model (a typo, a name half typed) chooses nothing,
    // so "Calculate" and "Set" leave the page and its report alone.
    const std::string name = DVRMachineComboBox->textUtf8();
    const int n = std::clamp(m_catalogue.channelCount(name), 0, int(PageRowCount));
    SelectedMachine = n > 0 ? name : std::string();
    SelectedChannelCount = n;
    updatePageActions();

    const rp::DVRFrameRateShares rates = rp::DVRInitialFrameRates(n);

    resetDvrRows();

    for (int i = 1; i <= n; ++i) {
        DVRCheckBoxes[i]->setVisible(true);
        DVRCheckBoxes[i]->setChecked(true);
        DVRResolutionComboBoxes[i]->setVisible(true);
        DVRResolutionComboBoxes[i]->resetChoices(rp::DVRResolutionItems);
        DVRQualityComboBoxes[i]->setVisible(true);
        DVRQualityComboBoxes[i]->resetChoices(rp::DVRQualityItems);
        UpDown *up = DVRCHFPSUPs[i];
        up->setVisible(true);
        up->setPosition(i <= rates.rem ? rates.base + 1 : rates.base);
        up->setMin(0);
        up->setMax(rp::DVRMaxFrameRate(rp::DVRStartsWithPal));
        DVRFPSPanels[i]->setVisible(true);
        DVRFPSPanels[i]->setCaption(decimal(up->position()));
    }

    DVRSelectALLResolution->resetChoices(rp::DVRResolutionItems);
    DVRSelectALLQuality->resetChoices(rp::DVRQualityItems);

    DVRSelectALLFPSPanel->setCaption(decimal(rates.base));
    DVRSelectALLFPSUP->setPosition(DVRSelectALLFPSPanel->caption().toInt());
}

void TForm1::DVRCHFPSUPClick(int channel, UpDown::Button /*button: already stepped*/)
{
    if (channel == HotKeyChannel)
        DVRSelectALLFPSPanel->setCaption(decimal(DVRSelectALLFPSUP->position()));
    else
        DVRFPSPanels[channel]->setCaption(decimal(DVRCHFPSUPs[channel]->position()));
}

void TForm1::DVRSetAllResolutionButtonClick()
{
    const QString text = DVRSelectALLResolution->text();
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        DVRResolutionComboBoxes[i]->setText(text);
        DVRResolutionComboBoxes[i]->checkReadable();
    }
}

void TForm1::DVRSetAllQualityButtonClick()
{
    const QString text = DVRSelectALLQuality->text();
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        DVRQualityComboBoxes[i]->setText(text);
        DVRQualityComboBoxes[i]->checkReadable();
    }
}

// "All Channel" and the frame-rate "Set" are designed without the model test of
// the other hot keys. They share hotKeyRowCount() with them all the same: this
// page chooses a model exactly when it has rows, so the test changes nothing.
void TForm1::DVRSetAllCheckBoxClick()
{
    const bool checked = DVRSetAllCheckBox->isChecked();
    for (int i = 1; i <= hotKeyRowCount(); ++i)
        DVRCheckBoxes[i]->setChecked(checked);
}

void TForm1::DVRSelectALLFPSBtnClick()
{
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        DVRCHFPSUPs[i]->setPosition(DVRSelectALLFPSUP->position());
        DVRFPSPanels[i]->setCaption(DVRSelectALLFPSPanel->caption());
    }
}

void TForm1::DVRNTSCRBClick()
{
    PALSelected = false;
    limitFrameRates(*this, rp::DVRMaxFrameRate(/*pal=*/false));
}

void TForm1::DVRPALRBClick()
{
    PALSelected = true;
    limitFrameRates(*this, rp::DVRMaxFrameRate(/*pal=*/true));
}

void TForm1::DVRCalculateBtnClick()
{
    if (activePage() != DVR_Page || SelectedMachine.empty())
        return;
    DVRReportGroupBox->setVisible(true);

    const rp::DvrEstimateInput input = dvrEstimateInput(*this);
    const rp::DvrEstimateResult result = rp::DvrEstimate(input);
    ReportLabels::writeRows(DVRHourDataLabels, result.rowTexts);
    DVRTotalCIFValueLabel->setText(ReportLabels::text(result.cifLineText));
    ReportLabels::setLimitColour(DVRTotalCIFValueLabel, result.overLimit);
    // The box comes before the totals: they are written once it is closed.
    if (result.overLimit)
        showWarning(ReportLabels::text(result.warningText));

    ReportLabels::writeTotals(result.totals, DVRHourTotalDataValueLabel, DVRDayTotalDataValueLabel,
                              DVRFullRecordTimeValueLabel, DVRFullRecordDayValueLabel);
    DVRReportMenu->setReport(
        rp::dvrReportCopy(ReportActions::heading(SelectedMachine, DVRDiskSizeComboBox->textUtf8()),
                          input, result),
        result.totals.totalHour, input.decimalSeparator);
}
