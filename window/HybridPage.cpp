/*
 * Builds the Hybrid page's controls, fills its rows when a model is shown, and moves row settings
 * between the widgets and an rp::HybridPlan. Rows are numbered from 1. showModel sets m_rows from
 * the catalogue's channel count, and plan, setPlan and channelFields walk only those first rows. A
 * row's quality list follows its camera type through qualityChoicesFor, whether the type is chosen
 * in the row, set by the hot key or restored from a plan. The constructor makes every control
 * before calling build, and the other members are overrides of the base page or slots connected
 * here.
 */
#include "window/HybridPage.h"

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
#include <initializer_list>
#include <span>

namespace {

// The quality choices a camera-type text selects; any other text selects none.
std::span<const std::string_view> qualityChoicesFor(const QString &cameraType)
{
    // The match is exact on the whole text. A typed type that differs in any character gets the
    // empty span.
    const std::string type = cameraType.toStdString();
    if (type == rp::AnalogCamera)
        return rp::HYBRIDAnalogQualityItems;
    if (type == rp::IPCamera)
        return rp::HYBRIDIPQualityItems;
    // An empty span tells every caller to leave the quality list as it is.
    return {};
}

} // namespace

HybridPage::HybridPage(const PageContext &context)
    : PlanPage(context, QStringLiteral("Hybrid_Page"), rp::HybridPageName)
{
    createControls(*context.layout, context);
    build(rp::Page::HYBRID);
}

void HybridPage::createControls(const Placement &layout, const PageContext &context)
{
    m_modelGroup = layout.group(this, "SelectHYBRIDGB", tr("Select HYBRID"), 8, 0, 185, 49);
    m_model =
        layout.comboBox(m_modelGroup, "HYBRIDMachineComboBox", 8, 20, 169, tr("Hybrid model"));

    // The quality column is wider than designed so that "1.0Mbps(Standard)" shows whole.
    layout.rows(
        this, RowCount,
        {column(m_ticks, "HYBRIDCheckBox", 8, 65),
         column(m_qualities, "HYBRIDComboBox", 208, 150,
                QT_TRANSLATE_NOOP("Placement", "%1 quality")),
         column(m_cameras, "HYBRIDCameraComboBox", 72, 121,
                QT_TRANSLATE_NOOP("Placement", "%1 camera type")),
         column(m_hourFigures, "HYBRIDHourDataLabel", 376, 80,
                QT_TRANSLATE_NOOP("Placement", "%1 data per hour"), RowPass::WithPrevious)});

    m_cameraHeader =
        layout.label(this, "HYBRIDCameraLabel", Translated::text(rp::CameraCaption), 104, 56);
    m_qualityHeader =
        layout.label(this, "HYBRIDQualityLabel", Translated::text(rp::QualityCaption), 248, 56);
    m_hourHeader =
        layout.label(this, "HYBRIDHourInfoLabel1", Translated::text(rp::HourDataCaption), 368, 56);

    m_streamGroup =
        layout.group(this, "HYBRIDSelectStreamGB", tr("Select Record"), 200, 0, 305, 49);
    m_subStream =
        layout.checkBox(m_streamGroup, "HYBRIDRecordSubStreamCheckBox",
                        Translated::text(rp::RecordSubStreamCaption), 8, 24, 137, 17, true);
    m_mobileStream =
        layout.checkBox(m_streamGroup, "HYBRIDRecordMobileStreamCheckBox",
                        Translated::text(rp::RecordMobileStreamCaption), 144, 24, 153, 17, true);

    m_hotKeyGroup = layout.group(this, "HYBRIDSetAllGroup", tr("Hot Key"), 16, 480, 385, 81);
    // The hot key group is the parent of each control placed below.
    QWidget *g = m_hotKeyGroup;
    m_hotKeyQuality =
        layout.comboBox(g, "HYBRIDSelectALLComboBox", 168, 24, 148, tr("Quality for all channels"));
    m_hotKeySet = layout.button(g, "HYBRIDSetAllButton", tr("Set"), 320, 24, 49, 21,
                                tr("Set camera type and quality on all channels"));
    m_hotKeyAll =
        layout.checkBox(g, "HYBRIDSetAllCheckBox", tr("All Channel"), 16, 56, 97, 17, true);
    m_hotKeyCamera = layout.comboBox(g, "HYBRIDSelectALLCameraComboBox", 16, 24, 137,
                                     tr("Camera type for all channels"));

    m_calculate = layout.button(this, "HYBRIDCalculateBtn", tr("Calculate"), 512, 8, 121, 41,
                                tr("Calculate Hybrid estimate"));

    // A narrow report: each figure goes under its caption.
    const ReportPanelLayout report{"HYBRID",
                                   464,
                                   80,
                                   185,
                                   369,
                                   /*cifLimit=*/false,
                                   "HYBRIDDiskSizeComboBox",
                                   /*diskSizeSecond=*/false,
                                   {32, {24, 56, 156}},
                                   {80, {24, 104, 156}},
                                   {128, {24, 152, 156}},
                                   {176, {24, 200, 113}},
                                   {232, {24, 256, 156}},
                                   {288, {24, 312, 156}}};
    m_report = new ReportPanel(this, layout, report, context.program, context.version);
    createStatusLine(layout, QStringLiteral("HYBRIDStatusLabel"), 16, 572, 625, 40);

    // The headers and the hot key group stay hidden until showModel makes them visible. The report
    // panel is hidden on its own line.
    hideUntilModelChosen({m_cameraHeader, m_qualityHeader, m_hourHeader, m_hotKeyGroup});
    m_report->setVisible(false);
}

void HybridPage::connectControls()
{
    // Every row is connected once here, shown or not. Rows that a later model reveals therefore
    // already answer a camera change.
    for (int channel = 1; channel <= RowCount; ++channel) {
        EditComboBox *camera = m_cameras[channel];
        EditComboBox *quality = m_qualities[channel];
        // The lambda captures this row's own pair of selectors, so a camera change only ever
        // resets the quality list beside it.
        connect(camera, &EditComboBox::changed, this,
                [this, camera, quality] { chooseCameraType(camera, quality); });
    }
    connect(m_hotKeyCamera, &EditComboBox::changed, this,
            [this] { chooseCameraType(m_hotKeyCamera, m_hotKeyQuality); });
    connect(m_hotKeySet, &QPushButton::clicked, this, &HybridPage::applyHotKey);
    m_report->makeRowsSelectable(m_hourFigures);
    m_report->explain(tr("The ticked channels' own bitrates, against the "
                         "model's maximum"),
                      tr("The ticked channels with their sub (IP cameras) and "
                         "mobile streams, plus an allowance per ticked channel"));
}

void HybridPage::readSelectors()
{
    for (int i = 1; i <= RowCount; ++i) {
        Signs::readCameraTypes(m_cameras[i]);
        Signs::readHybridQualities(m_qualities[i], m_cameras[i]);
    }
    Signs::readCameraTypes(m_hotKeyCamera);
    Signs::readHybridQualities(m_hotKeyQuality, m_hotKeyCamera);
    waitForModel({m_calculate, m_hotKeySet});
}

void HybridPage::resetRows()
{
    RowControls::clearRows(m_ticks, m_qualities, m_cameras, m_hourFigures);
}

void HybridPage::showModel(const std::string &name)
{
    // These are the same four widgets hidden at creation. Showing any model reveals them.
    for (QWidget *w : std::initializer_list<QWidget *>{m_cameraHeader, m_qualityHeader,
                                                       m_hourHeader, m_hotKeyGroup})
        w->setVisible(true);
    m_hotKeyCamera->clearItems();
    m_hotKeyQuality->clearItems();
    // A count above RowCount is cut to RowCount and a negative one to 0. No loop over m_rows then
    // reaches past the channel arrays.
    m_rows = std::clamp(catalogue().channelCount(name), 0, RowCount);

    // Every row is cleared first. Only the first m_rows are then shown, ticked and given fresh
    // lists, each starting with the analog qualities.
    resetRows();
    for (int i = 1; i <= m_rows; ++i) {
        m_ticks[i]->setVisible(true);
        m_ticks[i]->setChecked(true);
        m_qualities[i]->setVisible(true);
        m_qualities[i]->resetChoices(rp::HYBRIDAnalogQualityItems);
        m_cameras[i]->setVisible(true);
        m_cameras[i]->resetChoices(rp::CameraTypeItems);
    }
    m_hotKeyCamera->resetChoices(rp::CameraTypeItems);
    m_hotKeyQuality->resetChoices(rp::HYBRIDAnalogQualityItems);
}

void HybridPage::chooseCameraType(EditComboBox *camera, EditComboBox *quality)
{
    // Whatever the quality selector held, a recognised camera type starts it at
    // its first quality; any other text leaves it as it is.
    const std::span<const std::string_view> choices = qualityChoicesFor(camera->text());
    if (!choices.empty())
        quality->resetChoices(choices);
    // What the quality selector can read changes with the camera type.
    quality->checkReadable();
}

void HybridPage::applyHotKey()
{
    // The hot key texts are read once, so each row gets the same camera and quality.
    const QString cameraType = m_hotKeyCamera->text();
    const std::span<const std::string_view> choices = qualityChoicesFor(cameraType);
    const QString quality = m_hotKeyQuality->text();
    // Texts are copied as they stand, typed ones too; a quality need not suit its
    // camera, and a camera text that names no type leaves the row's list as it is.
    for (int i = 1; i <= hotKeyRowCount(); ++i) {
        m_cameras[i]->setText(cameraType);
        if (!choices.empty()) {
            // This differs from chooseCameraType. The list is rebuilt and then the hot key's
            // quality text is put in, instead of the row starting at the type's first quality.
            m_qualities[i]->clearItems();
            m_qualities[i]->addChoices(choices);
        }
        m_qualities[i]->setText(quality);
        m_cameras[i]->checkReadable();
        m_qualities[i]->checkReadable();
    }
}

rp::HybridPlan HybridPage::plan() const
{
    rp::HybridPlan plan;
    plan.model = m_model->textUtf8();
    plan.recordSubStream = m_subStream->isChecked();
    plan.recordMobileStream = m_mobileStream->isChecked();
    // The rows go in channel order, so plan.rows[i - 1] is channel i, which setPlan relies on.
    for (int i = 1; i <= m_rows; ++i)
        plan.rows.push_back(
            {m_ticks[i]->isChecked(), m_cameras[i]->textUtf8(), m_qualities[i]->textUtf8()});
    plan.diskSize = m_report->diskSize()->textUtf8();
    return plan;
}

void HybridPage::setPlan(const rp::HybridPlan &plan)
{
    m_model->setText(QString::fromStdString(plan.model));
    // showModel rebuilds the rows for the plan's model, which ticks each row and resets its lists.
    // The loop below then overwrites those defaults.
    showModel(plan.model);
    m_report->forget();
    // Suppose the model gives 8 rows. A plan holding 16 rows fills only the first 8. A plan
    // holding 4 rows fills rows 1 to 4 and leaves rows 5 to 8 as showModel set them: ticked, with
    // the analog quality list.
    const int rows = std::min(m_rows, int(plan.rows.size()));
    for (int i = 1; i <= rows; ++i) {
        const rp::HybridRowPlan &row = plan.rows[std::size_t(i - 1)];
        m_ticks[i]->setChecked(row.ticked);
        m_cameras[i]->setText(QString::fromStdString(row.cameraType));
        // The quality list is chosen from the camera text just set, before the quality text goes
        // in. The text is then checked against that type's list.
        const std::span<const std::string_view> choices = qualityChoicesFor(m_cameras[i]->text());
        if (!choices.empty())
            m_qualities[i]->resetChoices(choices);
        m_qualities[i]->setText(QString::fromStdString(row.quality));
        m_cameras[i]->checkReadable();
        m_qualities[i]->checkReadable();
    }
    m_subStream->setChecked(plan.recordSubStream);
    m_mobileStream->setChecked(plan.recordMobileStream);
    m_report->diskSize()->setText(QString::fromStdString(plan.diskSize));
    // The disk size text is restored as saved and then checked the same way as the row selectors.
    m_report->diskSize()->checkReadable();
    if (isCurrent())
        selectShownModel();
}

std::vector<RecorderPage::ReadField> HybridPage::channelFields() const
{
    std::vector<ReadField> fields;
    // Unticked rows add no fields. Each ticked row adds its camera field, then its quality field,
    // both tagged with channel number i.
    for (int i = 1; i <= m_rows; ++i) {
        if (m_ticks[i]->isChecked()) {
            fields.push_back({m_cameras[i],
                              m_cameras[i]->accessibleName(),
                              {rp::PageField::Kind::CameraType, i}});
            fields.push_back({m_qualities[i],
                              m_qualities[i]->accessibleName(),
                              {rp::PageField::Kind::Quality, i}});
        }
    }
    return fields;
}

void HybridPage::writeRows(const std::vector<std::string> &rowTexts)
{
    ReportLabels::writeRows(m_hourFigures, rowTexts);
}

HybridPage::LimitLine HybridPage::limitLine(const rp::HybridFigures &figures) const
{
    return bitrateLimit(figures, reported().model);
}
