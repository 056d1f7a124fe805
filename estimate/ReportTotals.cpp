/*
 * Turns an estimate's GB per hour into the totals every report ends with, and reads a disk-size
 * text into the GB figure the disk line shows. makeReportTotals always fills the day total; the
 * hours and days until the disk fills come only when a capacity is given. All texts use three
 * decimals in the report's separator.
 */
#include "estimate/ReportTotals.h"

#include "catalogue/ChoiceLists.h"
#include "catalogue/SelectorReadings.h"
#include "estimate/NumberFormat.h"
#include "estimate/Units.h"

namespace rp {

ReportTotals makeReportTotals(double totalHour, std::optional<double> capacityGB, FullDaysRule rule,
                              std::string_view decimalSeparator)
{
    ReportTotals totals;
    totals.totalHour = totalHour;
    totals.totalDay = totalHour * HoursPerDay;
    totals.totalHourText =
        formatFloat(totals.totalHour, NumberPattern::ThreeDecimals, decimalSeparator);
    totals.totalDayText =
        formatFloat(totals.totalDay, NumberPattern::ThreeDecimals, decimalSeparator);

    if (!capacityGB)
        return totals;
    // Nothing recorded: the disk never fills, and there is nothing to divide by.
    if (totalHour == 0.0) {
        totals.fullHoursText = std::string(UnlimitedRecordText);
        totals.fullDaysText = std::string(UnlimitedRecordText);
        return totals;
    }
    // Example: 1000 usable GB at 2 GB/h lasts 500 hours, and 500 times DaysPerHour or 500 / 24
    // gives about 20.833 days. The two rules can differ in the last bit.
    const double hours = *capacityGB / totalHour;
    const double days =
        rule == FullDaysRule::TimesDaysPerHour ? hours * DaysPerHour : hours / HoursPerDay;
    totals.fullHours = hours;
    totals.fullDays = days;
    totals.fullHoursText = formatFloat(hours, NumberPattern::ThreeDecimals, decimalSeparator);
    totals.fullDaysText = formatFloat(days, NumberPattern::ThreeDecimals, decimalSeparator);
    return totals;
}

DiskSizeFigure diskSizeFigure(std::string_view diskSize, std::string_view decimalSeparator)
{
    DiskSizeFigure disk;
    disk.nominalGB = readDiskNominalGB(diskSize, decimalSeparator);
    for (const DiskSize &size : DiskSizeItems) {
        if (size.text == diskSize)
            disk.shown = Figure::whole(size.nominalGB);
    }
    // A listed match wins and shows whole. A typed text that reads as a size but matches no entry
    // gets three decimals.
    if (disk.nominalGB && disk.shown.text().empty())
        disk.shown = Figure(*disk.nominalGB, NumberPattern::ThreeDecimals, decimalSeparator);
    return disk;
}

} // namespace rp
