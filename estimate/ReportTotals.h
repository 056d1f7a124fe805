#pragma once

#include "estimate/Figure.h"

#include <optional>
#include <string>
#include <string_view>

namespace rp {

// Shown instead of a recording time when nothing is recorded.
inline constexpr std::string_view UnlimitedRecordText = "MAX";

// How the days until the disk is full follow from the hours: the network
// pages multiply by the double nearest to 1/24, the DVR page divides by 24.
// The two can differ in the last bit, so each page keeps its own.
enum class FullDaysRule { TimesDaysPerHour, DividedByHoursPerDay };

// The tail every report shares: totals per hour and per day, and how long
// the usable disk lasts. Texts are in the "0.000" pattern.
struct ReportTotals {
    double totalHour = 0.0;
    double totalDay = 0.0;
    std::optional<double> fullHours; // absent when totalHour is exactly 0 or no capacity
    std::optional<double> fullDays;
    std::string totalHourText;
    std::string totalDayText;
    std::string fullHoursText; // "MAX" when nothing is recorded, empty without a disk size
    std::string fullDaysText;
};

// Without a capacity (a disk-size text that names no size) there is no
// recording time to give: both full-record texts stay empty.
ReportTotals makeReportTotals(double totalHour, std::optional<double> capacityGB, FullDaysRule rule,
                              std::string_view decimalSeparator);

// The nominal size of the disk the figures were worked out for, read once
// from its text: the GB the report's disk line shows, a listed size whole
// ("1024") and a typed one to the thousandth ("10240.000"), and their
// unrounded value, whose usable share is the capacity. Nothing for a text
// that names no size.
struct DiskSizeFigure {
    Figure shown;
    std::optional<double> nominalGB;
};
DiskSizeFigure diskSizeFigure(std::string_view diskSize, std::string_view decimalSeparator);

} // namespace rp
