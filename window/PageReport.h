#pragma once

#include "estimate/ReportText.h"

#include <QObject>

#include <optional>
#include <string>

// Whether a page has a report, and which: the estimate the last "Calculate"
// showed, for the Report menu's entries to copy, print or save. There is none
// until the first estimate, and none again once the model changes or the
// report is hidden.
//
// Once the user has asked for a retention period, every later report of the
// page carries the days and the disk they need at its own total, until the
// model changes.
class PageReport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void set(rp::Report report, double totalGBPerHour, std::string decimalSeparator);
    void forget();

    bool available() const { return m_last.has_value(); }
    // The last report, with the retention lines when they were asked for.
    const std::optional<rp::Report> &last() const { return m_last; }
    double totalGBPerHour() const { return m_totalGBPerHour; }
    const std::string &decimalSeparator() const { return m_decimalSeparator; }

    // The days asked for last, or the usual period when none were.
    int retentionDays() const;
    void setRetentionDays(int days);

signals:
    void availabilityChanged(bool available);

private:
    void addRetentionLines();

    std::optional<rp::Report> m_last;
    double m_totalGBPerHour = 0.0;
    std::string m_decimalSeparator;
    std::optional<int> m_days;
};
