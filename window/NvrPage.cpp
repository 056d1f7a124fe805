/*
 * Builds the NVR page's controls and supplies the hooks its PlanPage base calls. Choosing a model
 * runs showModel, which shows as many rows as the catalogue gives that model, ticks them all and
 * loads the bitrate list of the model's class. The count it keeps in m_rows then bounds the loops
 * in plan, setPlan and channelFields, so rows beyond it are never read or written. setPlan runs
 * showModel before writing the saved values, so the rows exist and are visible when they are
 * filled.
 */
#include "window/NvrPage.h"

#include "catalogue/ChoiceLists.h"
#include "controls/EditComboBox.h"
#include "estimate/ReportCaptions.h"
#include "window/DecimalSeparator.h"
#include "window/Placement.h"
#include "window/ReportLabels.h"
#include "window/ReportPanel.h"
#include "window/RowControls.h"
#include "window/Selection.h"
#include "window/Signs.h"
#include "window/Translated.h"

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
    // Example: an NVR_8MBPS model gets the Type1 list, and any type other than these two reaches
    // neither call.
    if (type == rp::MACHINE_TYPE::NVR_4MBPS)
        box->resetChoices(rp::NVRQualityItemsType0);
    else if (type == rp::MACHINE_TYPE::NVR_8MBPS)
        box->resetChoices(rp::NVRQualityItemsType1);
}

} // namespace

// The base gets the object name "NVR_Page" and the page's display name; the context's Placement
// scales the design positions used below.
NvrPage::NvrPage(const PageContext &context)
    : PlanPage(context, QStringLiteral("NVR_Page"), rp::NvrPageName)
{
    createControls(*context.layout, context);
    build(rp::Page::NVR);
}

// Controls are created in the page's keyboard focus order, because Qt's focus
// chain follows creation order.
void NvrPage::createControls(const Placement &layout, const PageContext &context)
{
    // Channels 1-16 in the left columns, 17-25 in the right ones.
    layout.rows(
        this, RowCount,
        {column(m_ticks, "NVRCheckBox", 16, 65),
         column(m_bitrates, "NVRComboBox", 80, 121, QT_TRANSLATE_NOOP("Placement", "%1 bitrate")),
         column(m_hourFigures, "NVRHourDataLabel", 232, 80,
                QT_TRANSLATE_NOOP("Placement", "%1 data per hour"), RowPass::WithPrevious)});

    // The right header stands 312 to the right of the left one (224 + 312 = 536), which matches
    // the column pitch Placement uses for channels 17-25.
    m_qualityHeader =
        layout.label(this, "NVRQualityLabel", Translated::text(rp::QualityCaption), 120, 56);
    m_hourHeaderLeft =
        layout.label(this, "NVRHourInfoLabel1", Translated::text(rp::HourDataCaption), 224, 56);
    m_hourHeaderRight =
        layout.label(this, "NVRHourInfoLabel2", Translated::text(rp::HourDataCaption), 536, 56);

    // The group's bottom edge also sets where the report starts when it sits in the empty column.
    m_streamGroup = layout.group(this, "NVRSelectStreamGB", tr("Select Record"), 200, 0, 305, 49);
    // Although the mobile box sits to the right of the sub-stream box, it is created first, so
    // keyboard focus reaches it first.
    m_mobileStream =
        layout.checkBox(m_streamGroup, "NVRRecordMobileStreamCheckBox",
                        Translated::text(rp::RecordMobileStreamCaption), 144, 24, 153, 17, true);
    m_subStream =
        layout.checkBox(m_streamGroup, "NVRRecordSubStreamCheckBox",
                        Translated::text(rp::RecordSubStreamCaption), 8, 24, 137, 17, true);

    m_calculate = layout.button(this, "NVRCalculateBtn", tr("Calculate"), 512, 8, 121, 41,
                                tr("Calculate NVR estimate"));

    // Top 464 clears the left column: channel 16's row starts at 72 + 15 × 24 = 432 and ends at
    // 456.
    m_hotKeyGroup = layout.group(this, "NVRSetAllGroup", tr("Hot Key"), 16, 464, 201, 81);
    m_hotKeyBitrate = layout.comboBox(m_hotKeyGroup, "NVRSelectALLComboBox", 16, 24, 113,
                                      tr("Bitrate for all channels"));
    m_hotKeySet = layout.button(m_hotKeyGroup, "NVRSetAllButton", tr("Set"), 136, 24, 49, 21,
                                tr("Set bitrate on all channels"));
    m_hotKeyAll = layout.checkBox(m_hotKeyGroup, "NVRSetAllCheckBox", tr("All Channel"), 16, 56, 97,
                                  17, true);

    // Designed further down; until a model of over 16 channels moves it under
    // the right column, it fills the empty column below "Select Record".
    const ReportPanelLayout report{"NVR",
                                   328,
                                   m_streamGroup->y() + m_streamGroup->height() + 10,
                                   313,
                                   225,
                                   /*cifLimit=*/false,
                                   "DiskSizeComboBox",
                                   /*diskSizeSecond=*/false,
                                   {32, {136, 32, 170}},
                                   {64, {200, 64, 106}},
                                   {96, {200, 96, 106}},
                                   {128, {152, 124, 113}},
                                   {160, {200, 160, 106}},
                                   {192, {200, 192, 106}}};
    // The report panel takes the program name and version from the context along with its layout.
    m_report = new ReportPanel(this, layout, report, context.program, context.version);
    // Under the hot keys, clear of the report in either of its places.
    createStatusLine(layout, QStringLiteral("NVRStatusLabel"), 16, 556, 625, 40);

    // Created last, so the model selector comes last in the focus chain although it stands at the
    // top left.
    m_modelGroup = layout.group(this, "SelectNVRGB", tr("Select NVR"), 8, 0, 185, 49);
    m_model = layout.comboBox(m_modelGroup, "NVRMachineComboBox", 8, 20, 169, tr("NVR model"));

    // showModel shows these again, except the right header, which it shows only when the second
    // column is in use.
    hideUntilModelChosen({m_qualityHeader, m_hourHeaderLeft, m_hourHeaderRight, m_hotKeyGroup});
    m_report->setVisible(false);
}

void NvrPage::connectControls()
{
    connect(m_hotKeySet, &QPushButton::clicked, this, &NvrPage::applyHotKey);
    // The hour figures can be selected as the report's rows.
    m_report->makeRowsSelectable(m_hourFigures);
    m_report->explain(tr("The ticked channels' own bitrates, against the "
                         "model's maximum"),
                      tr("The ticked channels with their sub and mobile "
                         "streams, plus an allowance per ticked channel"));
}

void NvrPage::readSelectors()
{
    // Channels are indexed from 1, and all RowCount boxes are set up, not only the rows the
    // current model shows.
    for (int i = 1; i <= RowCount; ++i)
        Signs::readBitrates(m_bitrates[i]);
    Signs::readBitrates(m_hotKeyBitrate);
    waitForModel({m_calculate, m_hotKeySet});
}

void NvrPage::resetRows()
{
    RowControls::clearRows(m_ticks, m_bitrates, m_hourFigures);
}

void NvrPage::showModel(const std::string &name)
{
    m_qualityHeader->setVisible(true);
    m_hourHeaderLeft->setVisible(true);
    m_report->setVisible(false);
    m_hotKeyGroup->setVisible(true);
    m_hotKeyBitrate->clearItems();
    // A catalogue count above RowCount still shows only RowCount rows, and a negative count shows
    // none.
    m_rows = std::clamp(catalogue().channelCount(name), 0, RowCount);

    // Over 16 channels the right column is in use and the report goes under
    // its last row; otherwise it fills the empty column below "Select Record".
    const bool twoColumns = m_rows > PageRowCount;
    m_hourHeaderRight->setVisible(twoColumns);
    // With two columns the anchor is channel RowCount's box, at top 72 + 8 × 24 = 264 in the right
    // column, so the report sits below 288.
    m_report->placeBelow(twoColumns ? static_cast<QWidget *>(m_bitrates[RowCount])
                                    : static_cast<QWidget *>(m_streamGroup));

    const rp::MACHINE_TYPE type = catalogue().machineType(name);
    // Clearing all rows first means rows left over from a model with more channels do not stay
    // shown; every row that is then shown starts ticked.
    resetRows();
    for (int i = 1; i <= m_rows; ++i) {
        m_ticks[i]->setVisible(true);
        m_ticks[i]->setChecked(true);
        m_bitrates[i]->setVisible(true);
        showBitrateChoices(m_bitrates[i], type);
    }
    // The hot key selector gets the same list as the rows, after its items were cleared above.
    showBitrateChoices(m_hotKeyBitrate, type);
}

void NvrPage::applyHotKey()
{
    // Copied as it stands, also a typed text that is not among the choices.
    const QString text = m_hotKeyBitrate->text();
    // Each box gets the same text and is checked in turn, as setPlan does with values from a file.
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        m_bitrates[i]->setText(text);
        m_bitrates[i]->checkReadable();
    }
}

rp::NvrPlan NvrPage::plan() const
{
    rp::NvrPlan plan;
    plan.model = m_model->textUtf8();
    plan.recordSubStream = m_subStream->isChecked();
    plan.recordMobileStream = m_mobileStream->isChecked();
    // rows[0] is channel 1; only the m_rows rows now shown are saved, whether ticked or not.
    for (int i = 1; i <= m_rows; ++i)
        plan.rows.push_back({m_ticks[i]->isChecked(), m_bitrates[i]->textUtf8()});
    plan.diskSize = m_report->diskSize()->textUtf8();
    return plan;
}

void NvrPage::setPlan(const rp::NvrPlan &plan)
{
    m_model->setText(QString::fromStdString(plan.model));
    // showModel ticks every row. A file with fewer rows than the model leaves the rest ticked with
    // fresh choices, and rows beyond m_rows are ignored.
    showModel(plan.model);
    // The report is dropped after the model is shown, so no earlier estimate outlives the opened
    // plan.
    m_report->forget();
    const int rows = std::min(m_rows, int(plan.rows.size()));
    for (int i = 1; i <= rows; ++i) {
        const rp::NvrRowPlan &row = plan.rows[std::size_t(i - 1)];
        m_ticks[i]->setChecked(row.ticked);
        m_bitrates[i]->setText(QString::fromStdString(row.bitrate));
        m_bitrates[i]->checkReadable();
    }
    m_subStream->setChecked(plan.recordSubStream);
    m_mobileStream->setChecked(plan.recordMobileStream);
    m_report->diskSize()->setText(QString::fromStdString(plan.diskSize));
    m_report->diskSize()->checkReadable();
    if (isCurrent())
        selectShownModel();
}

std::vector<RecorderPage::ReadField> NvrPage::channelFields() const
{
    std::vector<ReadField> fields;
    // Only ticked rows are read. Each field carries its channel caption and a Bitrate key with the
    // channel number.
    for (int i = 1; i <= m_rows; ++i) {
        if (m_ticks[i]->isChecked())
            fields.push_back({m_bitrates[i],
                              fromView(rp::channelCaption(i)),
                              {rp::PageField::Kind::Bitrate, i}});
    }
    return fields;
}

void NvrPage::writeRows(const std::vector<std::string> &rowTexts)
{
    ReportLabels::writeRows(m_hourFigures, rowTexts);
}

NvrPage::LimitLine NvrPage::limitLine(const rp::NvrFigures &figures) const
{
    // The limit uses the model of the report shown, not the text now in the model selector.
    return bitrateLimit(figures, reported().model);
}
