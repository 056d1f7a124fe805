#include "estimate/ReportText.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NumberFormat.h"
#include "estimate/ReportCaptions.h"
#include "estimate/Working.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace rp {

namespace {

const char *yesNo(bool on)
{
    return on ? "Yes" : "No";
}

// A tab or line break typed or pasted into a selector would split a line or
// add a column: each becomes a space.
std::string oneCell(std::string text)
{
    for (char &c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

// The thousandths a "0.000" text shows; none for "INF", "NAN" or a figure too
// long to add up exactly.
std::optional<long long> thousandths(std::string_view text, std::string_view separator)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos || at == 0 || text.size() != at + separator.size() + 3
        || at > 15)
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i >= at && i < at + separator.size())
            continue;
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string thousandthsText(long long value, std::string_view separator)
{
    const unsigned long long magnitude = value < 0 ? -static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "%03llu", magnitude % 1000);
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 1000) + std::string(separator)
           + fraction;
}

// The shown total less the shown channel figures, so that the figure column
// adds up to the total to the last decimal; it holds the channel allowance.
std::string restFigure(const std::vector<std::string> &shownRows, const ReportTotals &totals,
                       double rowSum, std::string_view separator)
{
    std::optional<long long> rest = thousandths(totals.totalHourText, separator);
    for (const std::string &row : shownRows) {
        const std::optional<long long> figure = thousandths(row, separator);
        if (!rest || !figure)
            return formatFloat(totals.totalHour - rowSum, NumberPattern::ThreeDecimals, separator);
        *rest -= *figure;
    }
    if (!rest)
        return formatFloat(totals.totalHour - rowSum, NumberPattern::ThreeDecimals, separator);
    return thousandthsText(*rest, separator);
}

// Nominal GB of the disk the figures used: the listed size's own number, or
// what the usable capacity stands for; nothing for a text that names no size.
std::string diskSizeGB(const std::string &diskSize, std::optional<double> capacityGB,
                       std::string_view separator)
{
    for (const DiskSize &size : DiskSizeItems) {
        if (size.text == diskSize)
            return std::to_string(size.nominalGB);
    }
    if (!capacityGB)
        return {};
    return formatFloat(*capacityGB / UsableDiskShare, NumberPattern::ThreeDecimals, separator);
}

std::string withUnit(std::string_view caption, std::string_view unit)
{
    return std::string(caption) + " (" + std::string(unit) + ')';
}

std::string usableShareNote()
{
    return "Full Record Time uses the disk's usable share, "
           + formatFloat(UsableDiskShare * 100, NumberPattern::Whole)
           + " % of its size (1 TB counts as 1024 GB, 1 GB as 2^30 bytes).";
}

// The parts every page fills alike. cells(row) gives a ticked channel's
// settings, one per column between the channel and its figure.
template <typename Rows, typename Result, typename Cells>
Report commonReport(const ReportHeading &heading, std::string_view page, const Rows &rows,
                    const Result &result, std::optional<double> capacityGB,
                    const std::string &separator, std::vector<std::string> columns, Cells cells)
{
    Report report;
    report.program = {oneCell(heading.program), oneCell(heading.version)};
    report.settings = {{"Page", std::string(page)}, {"Model", oneCell(heading.model)}};
    report.columns = std::move(columns);
    std::vector<std::string> shownRows;
    double rowSum = 0.0;
    for (std::size_t i = 0; i < result.rowTexts.size() && i < rows.size(); ++i) {
        if (!rows[i].enabled)
            continue;
        std::vector<std::string> line{channelCaption(int(i) + 1)};
        for (std::string &cell : cells(rows[i]))
            line.push_back(oneCell(std::move(cell)));
        line.push_back(result.rowTexts[i]);
        report.channels.push_back(std::move(line));
        shownRows.push_back(result.rowTexts[i]);
        rowSum += result.rowGBPerHour[i];
    }
    report.rest.assign(report.columns.size(), std::string());
    report.rest.front() = "Allowance and rounding";
    report.rest.back() = restFigure(shownRows, result.totals, rowSum, separator);
    const ReportTotals &totals = result.totals;
    report.figures = {
        {std::string(TotalHourCaption), totals.totalHourText},
        {tidyCaption(TotalDayCaption), totals.totalDayText},
        {withUnit(DiskSizeCaption, "GB"), diskSizeGB(heading.diskSize, capacityGB, separator)},
        {std::string(FullHoursCaption), totals.fullHoursText},
        {std::string(FullDaysCaption), totals.fullDaysText},
    };
    report.notes.push_back(usableShareNote());
    report.totals = totals;
    report.capacityGB = capacityGB;
    report.decimalSeparator = separator;
    return report;
}

std::vector<std::string> columns(std::initializer_list<std::string_view> settings)
{
    std::vector<std::string> names{"Channel"};
    for (std::string_view setting : settings)
        names.emplace_back(setting);
    names.emplace_back(HourDataCaption);
    return names;
}

std::string oneDecimal(double value, const std::string &separator)
{
    return formatFloat(value, NumberPattern::OneDecimal, separator);
}

void addStreams(Report &report, bool subStream, bool mobileStream)
{
    report.settings.push_back({std::string(RecordSubStreamCaption), yesNo(subStream)});
    report.settings.push_back({std::string(RecordMobileStreamCaption), yesNo(mobileStream)});
}

// The limit and the model's maximum come first among the figures.
void addLimit(Report &report, std::string_view totalCaption, std::string_view unit,
              std::string total, std::string maximum)
{
    // "Total BitRate" has "Max BitRate" beside it, "Total CIF" "Max CIF".
    std::string maxCaption = "Max" + std::string(totalCaption.substr(totalCaption.find(' ')));
    std::string caption(totalCaption);
    if (!unit.empty()) {
        caption = withUnit(caption, unit);
        maxCaption = withUnit(maxCaption, unit);
    }
    report.figures.insert(report.figures.begin(),
                          {{caption, std::move(total)}, {maxCaption, std::move(maximum)}});
}

const char *const BitrateOverLimit = "Total BitRate is above the model's maximum.";

// What the two network pages add alike: their streams and their bitrate limit.
template <typename Input, typename Result>
void addNetworkStreamsAndLimit(Report &report, const Input &input, const Result &result)
{
    const std::string &separator = input.decimalSeparator;
    addStreams(report, input.recordSubStream, input.recordMobileStream);
    addLimit(report, TotalBitRateCaption, "Mbps", oneDecimal(result.bitrateSumMbps, separator),
             oneDecimal(input.maxBitRate, separator));
    if (result.bitrate.overLimit)
        report.overLimit = {"Warning", BitrateOverLimit};
}

} // namespace

Report nvrReport(const ReportHeading &heading, const NvrEstimateInput &input,
                 const NvrEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    Report report =
        commonReport(heading, NvrPageName, input.rows, result, input.capacityGB, separator,
                     columns({QualityCaption}), [](const NvrChannelInput &row) {
                         return std::vector<std::string>{row.bitrateText};
                     });
    addNetworkStreamsAndLimit(report, input, result);
    report.working = nvrWorking(input, result, heading.diskSize);
    report.notes.insert(report.notes.begin(),
                        "A channel's Data/Hour includes its sub stream and mobile stream when they "
                        "are recorded; the total per hour also holds an allowance for each ticked "
                        "channel, on the line \"Allowance and rounding\".");
    return report;
}

Report hybridReport(const ReportHeading &heading, const HybridEstimateInput &input,
                    const HybridEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    Report report =
        commonReport(heading, HybridPageName, input.rows, result, input.capacityGB, separator,
                     columns({CameraCaption, QualityCaption}), [](const HybridChannelInput &row) {
                         return std::vector<std::string>{row.cameraType, row.quality};
                     });
    addNetworkStreamsAndLimit(report, input, result);
    report.working = hybridWorking(input, result, heading.diskSize);
    report.notes.insert(report.notes.begin(),
                        "A channel's Data/Hour includes its mobile stream when it is recorded, and "
                        "on an IP camera its sub stream; the total per hour also holds an "
                        "allowance for each ticked channel, on the line \"Allowance and "
                        "rounding\".");
    return report;
}

Report dvrReport(const ReportHeading &heading, const DvrEstimateInput &input,
                 const DvrEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    Report report = commonReport(
        heading, DvrPageName, input.rows, result, input.capacityGB, separator,
        columns({ResolutionCaption, QualityCaption, FpsCaption}), [](const DvrChannelInput &row) {
            return std::vector<std::string>{row.resolution, row.quality,
                                            formatFloat(row.fps, NumberPattern::Whole)};
        });
    report.settings.push_back(
        {std::string(RecordMobileStreamCaption), yesNo(input.recordMobileStream)});
    report.settings.push_back({"Video System", std::string(input.pal ? PalCaption : NtscCaption)});
    addLimit(report, TotalCifCaption, "", oneDecimal(result.totalCIF, separator),
             oneDecimal(result.maxCIF, separator));
    if (result.overLimit)
        report.overLimit = {"Warning",
                            "Total CIF is above the model's maximum recording performance."};
    report.working = dvrWorking(input, result, heading.diskSize);
    report.notes.insert(report.notes.begin(),
                        "A channel's Data/Hour includes its mobile stream when it is recorded; the "
                        "total per hour also holds an allowance for each ticked channel among "
                        "CH01 to CH04, on the line \"Allowance and rounding\".");
    return report;
}

namespace {

// "11 x 24.0TB": how many of the largest listed size hold the days.
std::string largestDisks(const RetentionNeed &need)
{
    return std::to_string(need.largestCount) + " x " + std::string(DiskSizeItems.back().text);
}

// "8 hours a day, 30% of them recorded".
std::string scheduleText(const RecordingSchedule &schedule)
{
    const int hours = schedule.hoursPerDay;
    const std::string text = std::to_string(hours) + (hours == 1 ? " hour a day" : " hours a day");
    if (schedule.sharePercent == MaxRecordedShare)
        return text + ", all recorded";
    return text + ", " + std::to_string(schedule.sharePercent) + "% of "
           + (hours == 1 ? "it" : "them") + " recorded";
}

// What the days asked for need that the page's disk lacks, or nothing.
ReportLine retentionShortfall(const Report &report, const RetentionNeed &need,
                              const std::string &separator, std::optional<double> capacityGB)
{
    if (!capacityGB || need.nothingRecorded || *capacityGB >= need.capacityGB)
        return {};
    // The days the disk holds as the report's own figure says them; on a
    // schedule that figure, worked out around the clock, is not the count.
    std::string heldDays;
    for (const ReportLine &line : report.figures) {
        if (line.caption == FullDaysCaption && need.schedule.aroundTheClock())
            heldDays = line.value;
    }
    if (heldDays.empty())
        heldDays = formatFloat(*capacityGB / (need.capacityGB / need.days),
                               NumberPattern::ThreeDecimals, separator);
    const std::string enough =
        need.smallestListed.empty() ? largestDisks(need) : std::string(need.smallestListed);
    return {"Warning", "The disk holds " + heldDays + " days, fewer than the "
                           + std::to_string(need.days) + (need.days == 1 ? " day" : " days")
                           + " asked for; " + enough + " would hold them."};
}

} // namespace

void addRetention(Report &report, const RetentionNeed &need, const std::string &decimalSeparator,
                  std::optional<double> capacityGB)
{
    report.retentionShort = retentionShortfall(report, need, decimalSeparator, capacityGB);
    const auto figure = [&decimalSeparator](double value) {
        return formatFloat(value, NumberPattern::ThreeDecimals, decimalSeparator);
    };
    report.retention = {{std::string(RetentionDaysCaption), std::to_string(need.days)}};
    if (!need.schedule.aroundTheClock())
        report.retention.push_back(
            {std::string(RecordingScheduleCaption), scheduleText(need.schedule)});
    report.retention.insert(
        report.retention.end(),
        {
            {std::string(RetentionCapacityCaption), figure(need.capacityGB)},
            {std::string(RetentionDiskCaption), figure(need.diskGB)},
            {std::string(RetentionListedCaption),
             need.smallestListed.empty() ? "none alone is enough: " + largestDisks(need)
                                         : std::string(need.smallestListed)},
        });
}

std::string reportText(const Report &report)
{
    std::string text;
    const auto cells = [&text](const std::vector<std::string> &line) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            text += i == 0 ? "" : "\t";
            text += line[i];
        }
        text += '\n';
    };
    const auto lines = [&cells](const std::vector<ReportLine> &items) {
        for (const ReportLine &item : items)
            cells({item.caption, item.value});
    };
    lines(report.quote);
    cells({report.program.caption, report.program.value});
    lines(report.settings);
    cells(report.columns);
    for (const std::vector<std::string> &channel : report.channels)
        cells(channel);
    cells(report.rest);
    lines(report.figures);
    if (!report.overLimit.caption.empty())
        lines({report.overLimit});
    lines(report.retention);
    if (!report.retentionShort.caption.empty())
        lines({report.retentionShort});
    return text;
}

} // namespace rp
