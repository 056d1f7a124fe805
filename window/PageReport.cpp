/*
 * Keeps a page's last report and the retention request made for it, and emits availabilityChanged
 * and currentChanged as these change. set and setRetentionDays both append the retention lines, so
 * whichever call comes second completes the report.
 */
#include "window/PageReport.h"

void PageReport::set(rp::Report report, double totalGBPerHour, std::string decimalSeparator,
                     std::optional<double> capacityGB)
{
    m_last = std::move(report);
    m_totalGBPerHour = totalGBPerHour;
    m_decimalSeparator = std::move(decimalSeparator);
    m_capacityGB = capacityGB;
    // The total is stored before this call because the retention disk is worked out from it.
    addRetentionLines();
    m_current = true;
    emit availabilityChanged(true);
    emit currentChanged(true);
}

void PageReport::forget()
{
    m_last.reset();
    m_days.reset();
    // Clearing the days means later reports carry no retention lines until they are asked for
    // again.
    m_schedule = {};
    m_current = true;
    emit availabilityChanged(false);
    emit currentChanged(true);
}

void PageReport::setCurrent(bool current)
{
    // Without a report this does nothing, so m_current stays true.
    if (!m_last || current == m_current)
        return;
    m_current = current;
    emit currentChanged(current);
}

QString PageReport::staleReason()
{
    return tr("Settings changed: press Calculate");
}

int PageReport::retentionDays() const
{
    return m_days.value_or(rp::DefaultRetentionDays);
}

void PageReport::setRetentionDays(int days, rp::RecordingSchedule schedule)
{
    m_days = days;
    m_schedule = schedule;
    addRetentionLines();
    emit retentionDaysChanged();
}

void PageReport::addRetentionLines()
{
    if (m_last && m_days)
        rp::addRetention(*m_last, rp::diskForRetention(*m_days, m_totalGBPerHour, m_schedule),
                         m_decimalSeparator, m_capacityGB);
}
