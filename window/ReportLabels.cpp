#include "window/ReportLabels.h"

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

void ReportLabels::setLimitColour(QLabel *label, bool overLimit)
{
    // Within the limit the label sets no colour of its own, so it inherits the
    // text colour of whatever palette is in use, also one changed later. Above
    // it only the text colour is set; every other role still follows along.
    QPalette palette;
    if (overLimit)
        palette.setColor(QPalette::WindowText, QColor(Qt::red));
    label->setPalette(palette);
}

void ReportLabels::writeRow(QLabel *label, const std::string &text)
{
    label->setVisible(true);
    label->setText(ReportLabels::text(text));
}

void ReportLabels::writeBitrateLine(QLabel *label, const rp::BitrateLine &line)
{
    label->setText(text(line.text));
    setLimitColour(label, line.overLimit);
}
