/*
 * Builds and runs the DVR page: a model choice, up to RowCount channel rows, a hot-key group that
 * copies one setting to many rows, a record option, a video-system choice and a report panel. The
 * constructor runs createControls before build, so every control exists by the time build runs.
 * showModel sets m_rows from the chosen model, and plan, setPlan and channelFields all walk only
 * those first m_rows rows, indexed from 1. The video system bounds every frame-rate up-down, and
 * each up-down's rate is mirrored as digits in the panel beside it.
 */
#include "window/DvrPage.h"

#include "catalogue/ChoiceLists.h"
#include "controls/EditComboBox.h"
#include "controls/Panel.h"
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
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>

namespace {

// QString::number gives plain digits with no locale grouping, so a rate of 25 shows as "25".
QString decimal(int value)
{
    return QString::number(value);
}

} // namespace

// The page passes its object name and its page name to PlanPage.
DvrPage::DvrPage(const PageContext &context)
    : PlanPage(context, QStringLiteral("DVR_Page"), rp::DvrPageName)
{
    createControls(*context.layout, context);
    build(rp::Page::DVR);
}

void DvrPage::createControls(const Placement &layout, const PageContext &context)
{
    // The DVR page's model group is captioned "Select NVR" by design; it is
    // kept as it stands, not corrected.
    m_modelGroup = layout.group(this, "SelectDVRGB", tr("Select NVR"), 8, 0, 185, 49);
    // The combo box's position is relative to the model group that holds it.
    m_model = layout.comboBox(m_modelGroup, "DVRMachineComboBox", 8, 20, 169, tr("DVR model"));

    // Each column gives the member array it fills, an object name, an x position, a width and an
    // accessible-name pattern. QT_TRANSLATE_NOOP only marks the pattern for translation in the
    // "Placement" context and leaves it untranslated here. The frame-rate panel sits at x 352, to
    // the left of its up-down at 416.
    layout.rows(
        this, RowCount,
        {column(m_ticks, "DVRCheckBox", 8, 65),
         column(m_resolutions, "DVRResolutionComboBox", 72, 121,
                QT_TRANSLATE_NOOP("Placement", "%1 resolution")),
         column(m_qualities, "DVRQualityComboBox", 208, 137,
                QT_TRANSLATE_NOOP("Placement", "%1 quality")),
         column(m_frameRates, "DVRCHFPSUP", 416, 35,
                QT_TRANSLATE_NOOP("Placement", "%1 frames per second")),
         column(m_frameRatePanels, "DVRFPSPanel", 352, 57,
                QT_TRANSLATE_NOOP("Placement", "%1 frame rate")),
         column(m_hourFigures, "DVRHourDataLabel", 480, 80,
                QT_TRANSLATE_NOOP("Placement", "%1 data per hour"), RowPass::WithPrevious)});

    // The four headers sit at y 56, above the rows, and are hidden until a model is chosen.
    m_resolutionHeader =
        layout.label(this, "DVRResolutionLabel", Translated::text(rp::ResolutionCaption), 104, 56);
    m_qualityHeader =
        layout.label(this, "DVRQualityLabel", Translated::text(rp::QualityCaption), 248, 56);
    m_frameRateHeader =
        layout.label(this, "DVRFPSLabel", Translated::text(rp::FpsCaption), 368, 56);
    m_hourHeader =
        layout.label(this, "DVRHourInfoLabel1", Translated::text(rp::HourDataCaption), 472, 56);

    m_hotKeyGroup = layout.group(this, "DVRSetAllGroup", tr("Hot Key"), 16, 472, 201, 169);
    QWidget *g = m_hotKeyGroup;
    m_hotKeyResolution = layout.comboBox(g, "DVRSelectALLResolution", 16, 24, 113,
                                         tr("Resolution for all channels"));
    m_hotKeySetResolution = layout.button(g, "DVRSetAllResolutionButton", tr("Set"), 136, 24, 49,
                                          21, tr("Set resolution on all channels"));
    m_hotKeyAll = layout.checkBox(g, "DVRSetAllCheckBox", tr("All Channel"), 16, 128, 97, 17, true);
    m_hotKeyQuality =
        layout.comboBox(g, "DVRSelectALLQuality", 16, 56, 113, tr("Quality for all channels"));
    m_hotKeySetQuality = layout.button(g, "DVRSetAllQualityButton", tr("Set"), 136, 56, 49, 21,
                                       tr("Set quality on all channels"));
    // The panel shows the hot key's rate to the left of its up-down, as on each row.
    m_hotKeyFrameRatePanel =
        layout.panel(g, "DVRSelectALLFPSPanel", 16, 88, 65, tr("Frame rate for all channels"));
    m_hotKeyFrameRate = layout.frameRateUpDown(g, "DVRSelectALLFPSUP", 88, 88, 35,
                                               tr("Frames per second for all channels"));
    m_hotKeySetFrameRate = layout.button(g, "DVRSelectALLFPSBtn", tr("Set"), 136, 88, 49, 24,
                                         tr("Set frame rate on all channels"));

    m_streamGroup = layout.group(this, "DVRSelectStreamGB", tr("Select Record"), 200, 0, 169, 49);
    m_mobileStream =
        layout.checkBox(m_streamGroup, "DVRRecordMobileStreamCheckBox",
                        Translated::text(rp::RecordMobileStreamCaption), 8, 24, 153, 17, true);

    m_videoSystemGroup =
        layout.group(this, "DVRSelectVideoSystemGB", tr("Select Video System"), 376, 0, 145, 49);
    // Both radio buttons share one parent group, so Qt's auto-exclusion lets only one of them be
    // checked.
    m_ntsc = layout.place(new QRadioButton(fromView(rp::NtscCaption), m_videoSystemGroup),
                          "DVRNTSCRB", 8, 24, 65, 17);
    m_pal = layout.place(new QRadioButton(fromView(rp::PalCaption), m_videoSystemGroup), "DVRPALRB",
                         72, 24, 57, 17);
    (rp::DVRStartsWithPal ? m_pal : m_ntsc)->setChecked(true);

    m_calculate = layout.button(this, "DVRCalculateBtn", tr("Calculate"), 528, 8, 121, 41,
                                tr("Calculate DVR estimate"));

    const ReportPanelLayout report{"DVR",
                                   232,
                                   464,
                                   329,
                                   185,
                                   /*cifLimit=*/true,
                                   "DVRDiskSizeComboBox",
                                   /*diskSizeSecond=*/true,
                                   {24, {120, 24, 200}},
                                   {80, {192, 80, 130}},
                                   {104, {192, 104, 130}},
                                   {48, {120, 46, 113}},
                                   {128, {192, 128, 130}},
                                   {152, {192, 152, 130}}};
    // The report panel takes its place from the layout above and the program and version from the
    // page context.
    m_report = new ReportPanel(this, layout, report, context.program, context.version);
    // Under "Calculate", right of the rows.
    createStatusLine(layout, QStringLiteral("DVRStatusLabel"), 568, 56, 92, 160);

    // The report panel is hidden separately on the next line, since it is not one of these
    // widgets.
    hideUntilModelChosen(
        {m_resolutionHeader, m_qualityHeader, m_frameRateHeader, m_hourHeader, m_hotKeyGroup});
    m_report->setVisible(false);
}

void DvrPage::connectControls()
{
    // Every one of the RowCount rows is connected once here, shown or not, so showModel never has
    // to connect a row again.
    for (int channel = 1; channel <= RowCount; ++channel) {
        followFrameRate(m_frameRates[channel], m_frameRatePanels[channel]);
    }
    followFrameRate(m_hotKeyFrameRate, m_hotKeyFrameRatePanel);
    connect(m_hotKeySetResolution, &QPushButton::clicked, this, &DvrPage::applyHotKeyResolution);
    connect(m_hotKeySetQuality, &QPushButton::clicked, this, &DvrPage::applyHotKeyQuality);
    connect(m_hotKeySetFrameRate, &QPushButton::clicked, this, &DvrPage::applyHotKeyFrameRate);
    // A video system's choice runs when it becomes checked, by the user or by code.
    connect(m_ntsc, &QRadioButton::toggled, this, [this](bool checked) {
        // toggled fires for the button that is unchecked too; testing checked runs exactly one
        // choose function for each switch.
        if (checked)
            chooseNtsc();
    });
    connect(m_pal, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            choosePal();
    });
    // The report explains its two totals: the recording load against the model's limit, and the
    // data figure.
    m_report->makeRowsSelectable(m_hourFigures);
    m_report->explain(tr("The ticked channels' load (resolution weight times "
                         "frames per second), against the model's recording "
                         "performance"),
                      tr("The ticked channels with their mobile streams, plus "
                         "an allowance for each of channels 1 to 4 ticked"));
}

// Fills every row's resolution and quality lists, and the hot key's, from Signs, then hands the
// buttons that need a model to waitForModel.
void DvrPage::readSelectors()
{
    for (int i = 1; i <= RowCount; ++i) {
        Signs::readResolutions(m_resolutions[i]);
        Signs::readDvrQualities(m_qualities[i]);
    }
    Signs::readResolutions(m_hotKeyResolution);
    Signs::readDvrQualities(m_hotKeyQuality);
    waitForModel({m_calculate, m_hotKeySetResolution, m_hotKeySetQuality, m_hotKeySetFrameRate});
}

void DvrPage::resetRows()
{
    RowControls::clearRows(m_ticks, m_resolutions, m_qualities, m_frameRates, m_frameRatePanels,
                           m_hourFigures);
}

void DvrPage::showModel(const std::string &name)
{
    // The headers and hot-key group hidden in createControls are shown once a model is chosen.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_resolutionHeader, m_qualityHeader, m_frameRateHeader, m_hourHeader, m_hotKeyGroup})
        w->setVisible(true);

    m_hotKeyResolution->clearItems();
    m_hotKeyQuality->clearItems();

    // Runs chooseNtsc, over the previous model's rows, when PAL was chosen.
    (rp::DVRStartsWithPal ? m_pal : m_ntsc)->setChecked(true);

    // A channel count above RowCount shows RowCount rows, and a negative count shows none.
    m_rows = std::clamp(catalogue().channelCount(name), 0, RowCount);
    // The initial rates split into a base and a remainder, rem, which set the rows' starting rates
    // below.
    const rp::DVRFrameRateShares rates = rp::DVRInitialFrameRates(m_rows);

    // All RowCount rows are cleared before only the first m_rows are shown again, so no row left
    // over from an earlier model with more channels stays set up.
    resetRows();

    for (int i = 1; i <= m_rows; ++i) {
        m_ticks[i]->setVisible(true);
        // Every shown row starts ticked.
        m_ticks[i]->setChecked(true);
        m_resolutions[i]->setVisible(true);
        m_resolutions[i]->resetChoices(rp::DVRResolutionItems);
        m_qualities[i]->setVisible(true);
        m_qualities[i]->resetChoices(rp::DVRQualityItems);
        UpDown *up = m_frameRates[i];
        up->setVisible(true);
        // The range uses the starting video system's limit, because the radio button was just
        // reset to that system.
        up->setRange(0, rp::DVRMaxFrameRate(rp::DVRStartsWithPal));
        // The first rem rows get one frame more than the rest: with base 7 and rem 2 over four
        // rows, the rates are 8, 8, 7, 7.
        up->setPosition(i <= rates.rem ? rates.base + 1 : rates.base);
        showFrameRate(up, m_frameRatePanels[i]);
    }

    m_hotKeyResolution->resetChoices(rp::DVRResolutionItems);
    m_hotKeyQuality->resetChoices(rp::DVRQualityItems);

    // The hot key starts at base, the smaller of the two row rates.
    m_hotKeyFrameRate->setPosition(rates.base);
    showFrameRate(m_hotKeyFrameRate, m_hotKeyFrameRatePanel);
}

void DvrPage::followFrameRate(const UpDown *upDown, Panel *panel)
{
    // The panel is the connection's context, so the connection ends when the panel is destroyed.
    connect(upDown, &UpDown::valueChanged, panel,
            [panel](int rate) { panel->setCaption(decimal(rate)); });
}

void DvrPage::showFrameRate(const UpDown *upDown, Panel *panel)
{
    // The caption is set directly from the current position rather than left to the valueChanged
    // connection.
    panel->setCaption(decimal(upDown->position()));
    panel->setVisible(true);
}

void DvrPage::applyHotKeyResolution()
{
    const QString text = m_hotKeyResolution->text();
    // Only the first hotKeyRowCount() rows are set, and each one's text is checked after it is
    // written.
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        m_resolutions[i]->setText(text);
        m_resolutions[i]->checkReadable();
    }
}

void DvrPage::applyHotKeyQuality()
{
    const QString text = m_hotKeyQuality->text();
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        m_qualities[i]->setText(text);
        m_qualities[i]->checkReadable();
    }
}

// The frame-rate "Set", as "All Channel", is designed without the model test
// of the other hot keys. It shares hotKeyRowCount() with them all the same:
// the page chooses a model exactly when it has rows, so the test changes nothing.
void DvrPage::applyHotKeyFrameRate()
{
    // Each counted row takes the hot key's position, whether it is ticked or not.
    for (int i = 1; i <= hotKeyRowCount(); ++i)
        m_frameRates[i]->setPosition(m_hotKeyFrameRate->position());
}

// The rows of the model chosen last on this page (none since a change of
// page) follow the video system; the hot key's rate always does.
void DvrPage::chooseNtsc()
{
    // Rows outside selectedRows() keep their range; limitFrameRates always narrows the hot key's.
    limitFrameRates(rp::DVRMaxFrameRate(/*pal=*/false), selectedRows());
}

void DvrPage::choosePal()
{
    limitFrameRates(rp::DVRMaxFrameRate(/*pal=*/true), selectedRows());
}

int DvrPage::selectedRows() const
{
    // The selection's channel count is capped at RowCount, since no row beyond that exists.
    return isCurrent() ? std::min(selection().channelCount(), int(RowCount)) : 0;
}

void DvrPage::limitFrameRates(int limit, int rows)
{
    // When rows is 0, only the hot key's range changes.
    for (int i = 1; i <= rows; ++i)
        m_frameRates[i]->setRange(0, limit);
    m_hotKeyFrameRate->setRange(0, limit);
}

rp::DvrPlan DvrPage::plan() const
{
    // One entry per shown row, unticked rows included with ticked set to false; a false pal stands
    // for NTSC.
    rp::DvrPlan plan;
    plan.model = m_model->textUtf8();
    plan.recordMobileStream = m_mobileStream->isChecked();
    plan.pal = m_pal->isChecked();
    for (int i = 1; i <= m_rows; ++i)
        plan.rows.push_back({m_ticks[i]->isChecked(), m_resolutions[i]->textUtf8(),
                             m_qualities[i]->textUtf8(), m_frameRates[i]->position()});
    plan.diskSize = m_report->diskSize()->textUtf8();
    return plan;
}

void DvrPage::setPlan(const rp::DvrPlan &plan)
{
    m_model->setText(QString::fromStdString(plan.model));
    // showModel rebuilds the rows with their defaults and resets the video system, so the plan's
    // values are written over them afterwards.
    showModel(plan.model);
    m_report->forget();
    (plan.pal ? m_pal : m_ntsc)->setChecked(true);
    // The choose functions reach only selectedRows(), which is 0 when the page is not current. The
    // plan's limit is therefore applied to all m_rows rows here, before their positions are set.
    const int limit = rp::DVRMaxFrameRate(plan.pal);
    limitFrameRates(limit, m_rows);
    // A plan with more rows than the model has loses the extra rows, and a plan with fewer leaves
    // the remaining rows at showModel's defaults.
    const int rows = std::min(m_rows, int(plan.rows.size()));
    for (int i = 1; i <= rows; ++i) {
        // Plan rows count from 0, while the controls count from 1.
        const rp::DvrRowPlan &row = plan.rows[std::size_t(i - 1)];
        m_ticks[i]->setChecked(row.ticked);
        m_resolutions[i]->setText(QString::fromStdString(row.resolution));
        m_resolutions[i]->checkReadable();
        m_qualities[i]->setText(QString::fromStdString(row.quality));
        m_qualities[i]->checkReadable();
        m_frameRates[i]->setPosition(row.frameRate);
    }
    m_mobileStream->setChecked(plan.recordMobileStream);
    m_report->diskSize()->setText(QString::fromStdString(plan.diskSize));
    m_report->diskSize()->checkReadable();
    if (isCurrent())
        selectShownModel();
}

std::vector<RecorderPage::ReadField> DvrPage::channelFields() const
{
    // Each ticked row adds two fields, resolution then quality, tagged with its 1-based channel
    // number. The list is empty when no shown row is ticked.
    std::vector<ReadField> fields;
    for (int i = 1; i <= m_rows; ++i) {
        if (m_ticks[i]->isChecked()) {
            fields.push_back({m_resolutions[i],
                              m_resolutions[i]->accessibleName(),
                              {rp::PageField::Kind::Resolution, i}});
            fields.push_back({m_qualities[i],
                              m_qualities[i]->accessibleName(),
                              {rp::PageField::Kind::Quality, i}});
        }
    }
    return fields;
}

void DvrPage::writeRows(const std::vector<std::string> &rowTexts)
{
    ReportLabels::writeRows(m_hourFigures, rowTexts);
}

DvrPage::LimitLine DvrPage::limitLine(const rp::DvrFigures &figures) const
{
    const auto &[input, result, report] = figures;
    // The detail compares the total CIF load with the model's maximum, names the reported model
    // and uses the input's decimal separator.
    return {result.cifLineText, result.overLimit, result.warningText,
            rp::overLimitDetail(result.totalCIF, result.maxCIF, "CIF", reported().model,
                                input.decimalSeparator)};
}
