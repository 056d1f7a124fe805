#include "window/ReportLabels.h"

#include "controls/AlertRed.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

void ReportLabels::writeTotals(const rp::ReportTotals &totals, QLabel *hourTotal, QLabel *dayTotal,
                               QLabel *fullRecordHours, QLabel *fullRecordDays)
{
    hourTotal->setText(text(totals.totalHourText));
    dayTotal->setText(text(totals.totalDayText));
    fullRecordHours->setText(text(totals.fullHoursText));
    fullRecordDays->setText(text(totals.fullDaysText));
}

namespace {

// Dynamic properties of a limit figure: whether it is over the limit now, and
// whether it already follows scheme changes.
constexpr const char *kOverLimit = "rpOverLimit";
constexpr const char *kFollowsScheme = "rpFollowsScheme";

void applyLimitRed(QLabel *label)
{
    const QColor red = alertRed(label->palette());
    if (label->palette().color(QPalette::WindowText) == red)
        return;
    QPalette palette;
    palette.setColor(QPalette::WindowText, red);
    label->setPalette(palette);
}

// Keeps an over-limit figure's red legible when the colour scheme changes
// while the program runs.
class LimitRedKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange && watched->property(kOverLimit).toBool())
            applyLimitRed(static_cast<QLabel *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ReportLabels::setLimitColour(QLabel *label, bool overLimit)
{
    // Within the limit the label sets no colour of its own, so it inherits the
    // text colour of whatever palette is in use, also one changed later. Above
    // it only the text colour is set; every other role still follows along.
    label->setProperty(kOverLimit, overLimit);
    label->setPalette(QPalette());
    if (!overLimit)
        return;
    if (!label->property(kFollowsScheme).toBool()) {
        label->installEventFilter(new LimitRedKeeper(label));
        label->setProperty(kFollowsScheme, true);
    }
    applyLimitRed(label);
}

void ReportLabels::writeRow(QLabel *label, const std::string &text)
{
    label->setVisible(true);
    label->setText(ReportLabels::text(text));
}
