/*
 * Builds one page's "Report" group: the constructor creates the group and its caption and figure
 * labels in focus order, and connectPage() must follow once the page's model selector and
 * "Calculate" exist, because it creates the ReportActions, registers the figures for selecting and
 * dimming, attaches the ReportMenu and installs the hide filter. Until then actions() is null. The
 * estimate itself lives in the PageReport; setReport(), forget(), setCurrent() and the retention
 * calls pass straight through to it, and hiding the group itself forgets it.
 */
#include "window/ReportPanel.h"

#include "catalogue/ChoiceLists.h"
#include "controls/EditComboBox.h"
#include "estimate/ReportCaptions.h"
#include "window/DecimalSeparator.h"
#include "window/PageReport.h"
#include "window/ReportActions.h"
#include "window/ReportLabels.h"
#include "window/ReportMenu.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QLabel>

#include <tuple>

namespace {

// The lines of every page's "Report" group; the first one shows the page's limit.
constexpr ReportLineText BitRateLine{"TotalBitRate", rp::TotalBitRateCaption, "BitRateValue"};
constexpr ReportLineText CifLine{"TotalCIF", rp::TotalCifCaption, "CIFValue"};
constexpr ReportLineText HourTotalLine{"HourTotalData", rp::TotalHourCaption, "HourValue"};
constexpr ReportLineText DayTotalLine{"DayTotalData", rp::TotalDayCaption, "DayValue"};
constexpr ReportLineText FullHoursLine{"FullRecordTime", rp::FullHoursCaption, "HourValue"};
constexpr ReportLineText FullDaysLine{"FullRecordDay", rp::FullDaysCaption, "DayValue"};

} // namespace

// The group's object name is the prefix plus "ReportGroupBox", so a prefix of "NVR" gives
// "NVRReportGroupBox".
ReportPanel::ReportPanel(QWidget *page, const Placement &layout, const ReportPanelLayout &where,
                         std::string program, std::string version)
    : QObject(page),
      m_page(page),
      m_program(std::move(program)),
      m_version(std::move(version)),
      m_group(layout.group(page, QLatin1String(where.prefix) + QLatin1String("ReportGroupBox"),
                           tr("Report"), where.left, where.top, where.width, where.height)),
      m_figures(new SelectableFigures(this)),
      m_report(new PageReport(this))
{
    // Forwarded so that the page listens to the panel alone and never reaches into the PageReport.
    connect(m_report, &PageReport::retentionDaysChanged, this, &ReportPanel::retentionDaysChanged);
    const QString prefix = QLatin1String(where.prefix);
    // Builds one caption and figure pair at its place in the group; the result is taken apart with
    // std::tie into the matching members.
    const auto line = [&](const ReportLineText &text, const ReportLineAt &at) {
        return layout.reportLine(m_group, prefix, text, at.top, at.value);
    };
    // Kept as a lambda so the disk-size line is created either second or fourth; widgets made
    // earlier come earlier in Qt's default tab order.
    const auto diskSizeLine = [&] {
        std::tie(m_diskSizeCaption, m_diskSize) =
            layout.diskSizeLine(m_group, prefix, where.diskSize.top,
                                QLatin1String(where.diskSizeName), where.diskSize.value);
    };
    // The limit line is always made first, showing CIF when where.cifLimit is set and the total
    // bitrate otherwise.
    std::tie(m_limitCaption, m_limit) = line(where.cifLimit ? CifLine : BitRateLine, where.limit);
    emphasise(m_limit, page->font());
    // Exactly one of this call and the one below runs, depending on diskSizeSecond.
    if (where.diskSizeSecond)
        diskSizeLine();
    std::tie(m_hourTotalCaption, m_hourTotal) = line(HourTotalLine, where.hourTotal);
    std::tie(m_dayTotalCaption, m_dayTotal) = line(DayTotalLine, where.dayTotal);
    if (!where.diskSizeSecond)
        diskSizeLine();
    std::tie(m_fullHoursCaption, m_fullHours) = line(FullHoursLine, where.fullHours);
    std::tie(m_fullDaysCaption, m_fullDays) = line(FullDaysLine, where.fullDays);
}

void ReportPanel::connectPage(EditComboBox *model, QPushButton *calculate)
{
    // ReportActions needs m_report and m_diskSize from the constructor, and ReportMenu below needs
    // m_actions, so this order must hold.
    m_actions = new ReportActions(m_page, m_report, m_diskSize, calculate);
    for (QLabel *figure : {m_limit, m_hourTotal, m_dayTotal, m_fullHours, m_fullDays})
        addFigure(figure);
    // A stale report dims every registered figure; becoming current again lifts the fade.
    connect(m_report, &PageReport::currentChanged, this,
            [this](bool current) { dimFigures(!current); });
    m_menu = new ReportMenu(m_page, m_group, m_actions);
    // Hidden by a handler, not merely with its page.
    m_group->installEventFilter(this);
    connect(model, &EditComboBox::changed, this, &ReportPanel::forget);
}

void ReportPanel::setVisible(bool visible)
{
    m_group->setVisible(visible);
}

void ReportPanel::placeBelow(const QWidget *above)
{
    // Only y changes: a control at y 200 and 30 pixels high puts the group at y 240.
    m_group->move(m_group->x(), above->y() + above->height() + 10);
}

void ReportPanel::explain(const QString &limitHolds, const QString &hourTotalHolds)
{
    // The share is shown as a whole percent, so a share of 0.9 would read "90 %"; both full-time
    // captions carry this same tooltip.
    const QString usable =
        tr("How long the disk's usable share (%1 % of its size) lasts at the total per hour")
            .arg(qRound(rp::UsableDiskShare * 100));
    m_limitCaption->setToolTip(limitHolds);
    m_hourTotalCaption->setToolTip(hourTotalHolds);
    m_dayTotalCaption->setToolTip(tr("The total per hour, times 24"));
    m_fullHoursCaption->setToolTip(usable);
    m_fullDaysCaption->setToolTip(usable);
}

rp::ReportContext ReportPanel::reportContext() const
{
    // The last two members of the context are left value-initialised here.
    return {m_program, m_version, decimalSeparator(), {}, {}};
}

void ReportPanel::writeTotals(const rp::ReportTotals &totals)
{
    ReportLabels::writeTotals(totals, m_hourTotal, m_dayTotal, m_fullHours, m_fullDays);
}

void ReportPanel::writeLimit(const std::string &text, bool overLimit)
{
    m_limit->setText(ReportLabels::text(text));
    ReportLabels::setLimitColour(m_limit, overLimit);
}

void ReportPanel::setReport(rp::Report report, double totalGBPerHour, std::string decimalSeparator,
                            std::optional<double> capacityGB)
{
    m_report->set(std::move(report), totalGBPerHour, std::move(decimalSeparator), capacityGB);
}

void ReportPanel::setCurrent(bool current)
{
    m_report->setCurrent(current);
}

// Each figure goes to SelectableFigures for selecting and to m_figureLabels for dimming, whether
// it sits in the group or in a row.
void ReportPanel::addFigure(QLabel *figure)
{
    m_figures->add(figure);
    m_figureLabels.push_back(figure);
}

void ReportPanel::dimFigures(bool dim)
{
    // Faded as a whole, so that an over-limit red fades with the rest; the
    // status line says why in words.
    for (QLabel *figure : m_figureLabels) {
        // Passing nullptr removes the fade. A new one is added only when none is set, so repeated
        // dim calls keep the existing fade.
        if (!dim) {
            figure->setGraphicsEffect(nullptr);
        } else if (!figure->graphicsEffect()) {
            auto *fade = new QGraphicsOpacityEffect(figure);
            fade->setOpacity(0.35);
            figure->setGraphicsEffect(fade);
        }
    }
}

void ReportPanel::forget()
{
    m_report->forget();
}

std::optional<int> ReportPanel::retentionDays() const
{
    return m_report->askedRetentionDays();
}

rp::RecordingSchedule ReportPanel::recordingSchedule() const
{
    return m_report->recordingSchedule();
}

void ReportPanel::setRetentionDays(int days, rp::RecordingSchedule schedule)
{
    m_report->setRetentionDays(days, schedule);
}

bool ReportPanel::eventFilter(QObject *watched, QEvent *event)
{
    // HideToParent comes only when the group itself is hidden, not when its page is, so leaving
    // the page keeps the report. The base call lets the event reach the group unchanged.
    if (watched == m_group && event->type() == QEvent::HideToParent)
        forget();
    return QObject::eventFilter(watched, event);
}
