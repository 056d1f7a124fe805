#include "window/PageReport.h"

void PageReport::set(rp::Report report, double totalGBPerHour, std::string decimalSeparator)
{
    m_last = std::move(report);
    m_totalGBPerHour = totalGBPerHour;
    m_decimalSeparator = std::move(decimalSeparator);
    addRetentionLines();
    emit availabilityChanged(true);
}

void PageReport::forget()
{
    m_last.reset();
    m_days.reset();
    emit availabilityChanged(false);
}

int PageReport::retentionDays() const
{
    return m_days.value_or(rp::DefaultRetentionDays);
}

void PageReport::setRetentionDays(int days)
{
    m_days = days;
    addRetentionLines();
}

void PageReport::addRetentionLines()
{
    if (m_last && m_days)
        rp::addRetention(*m_last, rp::diskForRetention(*m_days, m_totalGBPerHour),
                         m_decimalSeparator);
}
