#pragma once

#include "estimate/ReportText.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

// Whether a page has a report, and which: the estimate the last "Calculate"
// showed, for the Report menu's entries to copy, print or save. There is none
// until the first estimate, and none again once the model changes or the
// report is hidden. A report stops being current once the page's settings no
// longer give its figures, and is current again with the next "Calculate".
//
// Once the user has asked for a retention period, every later report of the
// page carries the days, the recording schedule and the disk they need at its
// own total, until the model changes.
class PageReport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // capacityGB is the usable GB of the disk the figures were worked out for.
    void set(rp::Report report, double totalGBPerHour, std::string decimalSeparator,
             std::optional<double> capacityGB);
    void forget();

    bool available() const { return m_last.has_value(); }
    bool current() const { return m_current; }
    // A report whose figures the page's settings still give.
    bool usable() const { return available() && m_current; }
    // Marks the report as (not) matching the settings; nothing without one.
    void setCurrent(bool current);
    // Why the report's entries wait while it is not current.
    static QString staleReason();

    // The last report, with the retention lines when they were asked for.
    const std::optional<rp::Report> &last() const { return m_last; }
    double totalGBPerHour() const { return m_totalGBPerHour; }
    const std::string &decimalSeparator() const { return m_decimalSeparator; }

    // The days asked for last, or the usual period when none were.
    int retentionDays() const;
    // The days asked for last; none when none were since the model changed.
    std::optional<int> askedRetentionDays() const { return m_days; }
    // The schedule asked for with those days; around the clock when none were.
    const rp::RecordingSchedule &recordingSchedule() const { return m_schedule; }
    void setRetentionDays(int days, rp::RecordingSchedule schedule = {});

signals:
    void availabilityChanged(bool available);
    void currentChanged(bool current);
    void retentionDaysChanged();

private:
    void addRetentionLines();

    std::optional<rp::Report> m_last;
    bool m_current = true;
    double m_totalGBPerHour = 0.0;
    std::string m_decimalSeparator;
    std::optional<double> m_capacityGB;
    std::optional<int> m_days;
    rp::RecordingSchedule m_schedule;
};
