/*
 * Builds the plain-text estimate sheet for the NVR, Hybrid and DVR pages. Each page function fills
 * the shared parts through commonSheet, then adds its own settings, its limit pair, its warning
 * and its leading note. addRetention may then fill the retention lines, and reportSheetText writes
 * the sheet as tab-separated lines in a fixed order. Every value on the sheet is already text: the
 * channel lines take the result's own row texts, and the rest line is worked out from those same
 * texts so that the figure column adds up to the shown total. Notes are kept on the sheet, but
 * reportSheetText does not write them.
 */
#include "estimate/ReportSheet.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NumberFormat.h"
#include "estimate/Units.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

namespace rp {

namespace {

const char *yesNo(bool on)
{
    return on ? "Yes" : "No";
}

std::string channelCaption(int number)
{
    char buffer[16];
    // %02d pads to two digits, so channel 1 gives "CH01" and 12 gives "CH12"; the buffer leaves
    // room for any int.
    std::snprintf(buffer, sizeof buffer, "CH%02d", number);
    return buffer;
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
    // Works on the text rather than parsing a double, so a shown "12.345" counts exactly as 12345;
    // the sign is taken off first so the loop below sees only digits and the separator.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t at = text.find(separator);
    // Needs at least one digit before the separator and exactly three after it. At most 15 whole
    // digits keeps the count to 18 digits, below the long long limit. Example: "12.345" with "."
    // has at = 2 and size 6 = 2 + 1 + 3.
    if (at == std::string_view::npos || at == 0 || text.size() != at + separator.size() + 3
        || at > 15)
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips every character of the separator, so a separator of more than one character works
        // too; any other character that is not a digit rejects the text.
        if (i >= at && i < at + separator.size())
            continue;
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    // "-0.500" gives -500.
    return negative ? -value : value;
}

std::string thousandthsText(long long value, std::string_view separator)
{
    // Negating in unsigned arithmetic keeps the lowest long long value from overflowing.
    const unsigned long long magnitude = value < 0 ? -static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    char fraction[8];
    // %03llu keeps the fraction's leading zeros: 5 gives "0.005" and -1234 gives "-1.234".
    std::snprintf(fraction, sizeof fraction, "%03llu", magnitude % 1000);
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 1000) + std::string(separator)
           + fraction;
}

// The shown total less the shown channel figures, so that the figure column
// adds up to the total to the last decimal; it holds the channel allowance.
std::string restFigure(const std::vector<std::string> &shownRows, const ReportTotals &totals,
                       double rowSum, std::string_view separator)
{
    // Starts from the total as shown and takes off each shown row text. Example: total "10.000"
    // with rows "4.123" and "5.000" leaves 877, written "0.877".
    std::optional<long long> rest = thousandths(totals.totalHourText, separator);
    for (const std::string &row : shownRows) {
        const std::optional<long long> figure = thousandths(row, separator);
        // If the total or any row is not countable text (an "INF" total, say), the rest falls back
        // to the unrounded doubles: the total less the summed row figures.
        if (!rest || !figure)
            return formatFloat(totals.totalHour - rowSum, NumberPattern::ThreeDecimals, separator);
        *rest -= *figure;
    }
    if (!rest)
        return formatFloat(totals.totalHour - rowSum, NumberPattern::ThreeDecimals, separator);
    return thousandthsText(*rest, separator);
}

// Nominal GB of the disk the figures used: the listed size's own number, or
// what the usable capacity stands for.
std::string diskSizeGB(const std::string &diskSize, double capacityGB, std::string_view separator)
{
    // An exact match on the listed text gives that size's nominal GB; otherwise the capacity is
    // scaled back up by the usable share.
    for (const DiskSize &size : DiskSizeItems) {
        if (size.text == diskSize)
            return std::to_string(size.nominalGB);
    }
    return formatFloat(capacityGB / UsableDiskShare, NumberPattern::ThreeDecimals, separator);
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
ReportSheet commonSheet(const ReportHeading &heading, std::string page, const Rows &rows,
                        const Result &result, double capacityGB, const std::string &separator,
                        std::vector<std::string> columns, Cells cells)
{
    ReportSheet sheet;
    sheet.program = {oneCell(heading.program), oneCell(heading.version)};
    sheet.settings = {{"Page", std::move(page)}, {"Model", oneCell(heading.model)}};
    sheet.columns = std::move(columns);
    std::vector<std::string> shownRows;
    double rowSum = 0.0;
    // Stops at the shorter of the result's row texts and the page's rows, so rows without a result
    // text take no line.
    for (std::size_t i = 0; i < result.rowTexts.size() && i < rows.size(); ++i) {
        // An unticked channel takes no line and adds nothing to rowSum or to the rows the rest is
        // worked from.
        if (!rows[i].enabled)
            continue;
        // The caption keeps the channel's position, so skipped channels leave gaps, e.g. CH01 then
        // CH03.
        std::vector<std::string> line{channelCaption(int(i) + 1)};
        for (std::string &cell : cells(rows[i]))
            line.push_back(oneCell(std::move(cell)));
        // The figure text is taken as the result gives it, uncleaned, and the same text feeds the
        // rest below.
        line.push_back(result.rowTexts[i]);
        sheet.channels.push_back(std::move(line));
        shownRows.push_back(result.rowTexts[i]);
        rowSum += result.rowGBPerHour[i];
    }
    // The rest line has one cell per column so its figure sits under the channel figures; the
    // empty cells keep the tabs in place.
    sheet.rest.assign(sheet.columns.size(), std::string());
    sheet.rest.front() = "Allowance and rounding";
    // The shown texts give the exact rest; rowSum is only for the fallback.
    sheet.rest.back() = restFigure(shownRows, result.totals, rowSum, separator);
    const ReportTotals &totals = result.totals;
    sheet.figures = {
        {"Total Data/Hour (GB)", totals.totalHourText},
        {"Total Data/Day (GB)", totals.totalDayText},
        {"Hard Disk Size (GB)", diskSizeGB(heading.diskSize, capacityGB, separator)},
        {"Full Record Time (Hour)", totals.fullHoursText},
        {"Full Record Time (Day)", totals.fullDaysText},
    };
    sheet.notes.push_back(usableShareNote());
    return sheet;
}

void addLimit(ReportSheet &sheet, ReportLine total, ReportLine maximum)
{
    // Inserting the braced pair puts total then maximum, in that order, ahead of the common
    // figures.
    sheet.figures.insert(sheet.figures.begin(), {std::move(total), std::move(maximum)});
}

std::string oneDecimal(double value, const std::string &separator)
{
    return formatFloat(value, NumberPattern::OneDecimal, separator);
}

const char *const FigureColumn = "Data/Hour (GB)";

} // namespace

ReportSheet nvrReportSheet(const ReportHeading &heading, const NvrEstimateInput &input,
                           const NvrEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    ReportSheet sheet =
        commonSheet(heading, "NVR", input.rows, result, input.capacityGB, separator,
                    {"Channel", "Quality", FigureColumn}, [](const NvrChannelInput &row) {
                        return std::vector<std::string>{row.bitrateText};
                    });
    // These follow Page and Model, in the order written.
    sheet.settings.push_back({"Record SubStream", yesNo(input.recordSubStream)});
    sheet.settings.push_back({"Record MobileStream", yesNo(input.recordMobileStream)});
    addLimit(sheet, {"Total BitRate (Mbps)", oneDecimal(result.bitrateSumMbps, separator)},
             {"Max BitRate (Mbps)", oneDecimal(input.maxBitRate, separator)});
    // The warning line is written only when its caption is set, so leaving it empty means no
    // warning.
    if (result.bitrate.overLimit)
        sheet.overLimit = {"Warning", "Total BitRate is above the model's maximum."};
    sheet.notes.insert(sheet.notes.begin(),
                       "A channel's Data/Hour includes its sub stream and mobile stream when they "
                       "are recorded; the total per hour also holds an allowance for each ticked "
                       "channel, on the line \"Allowance and rounding\".");
    return sheet;
}

ReportSheet hybridReportSheet(const ReportHeading &heading, const HybridEstimateInput &input,
                              const HybridEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    ReportSheet sheet = commonSheet(
        heading, "Hybrid", input.rows, result, input.capacityGB, separator,
        {"Channel", "Camera", "Quality", FigureColumn}, [](const HybridChannelInput &row) {
            return std::vector<std::string>{row.cameraType, row.quality};
        });
    sheet.settings.push_back({"Record SubStream", yesNo(input.recordSubStream)});
    sheet.settings.push_back({"Record MobileStream", yesNo(input.recordMobileStream)});
    addLimit(sheet,
             {"Total BitRate (Mbps)", oneDecimal(result.bitrateSum / BitsPerMbit, separator)},
             {"Max BitRate (Mbps)", oneDecimal(input.maxBitRate, separator)});
    if (result.bitrate.overLimit)
        sheet.overLimit = {"Warning", "Total BitRate is above the model's maximum."};
    sheet.notes.insert(sheet.notes.begin(),
                       "A channel's Data/Hour includes its mobile stream when it is recorded, and "
                       "on an IP camera its sub stream; the total per hour also holds an allowance "
                       "for each ticked channel, on the line \"Allowance and rounding\".");
    return sheet;
}

ReportSheet dvrReportSheet(const ReportHeading &heading, const DvrEstimateInput &input,
                           const DvrEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    ReportSheet sheet = commonSheet(
        heading, "DVR", input.rows, result, input.capacityGB, separator,
        {"Channel", "Resolution", "Quality", "FPS", FigureColumn}, [](const DvrChannelInput &row) {
            // The frames per second show as a whole number.
            return std::vector<std::string>{row.resolution, row.quality,
                                            formatFloat(row.fps, NumberPattern::Whole)};
        });
    sheet.settings.push_back({"Record MobileStream", yesNo(input.recordMobileStream)});
    // The DVR page shows the video system and has no sub stream setting.
    sheet.settings.push_back({"Video System", input.pal ? "PAL" : "NTSC"});
    addLimit(sheet, {"Total CIF", oneDecimal(result.totalCIF, separator)},
             {"Max CIF", oneDecimal(result.maxCIF, separator)});
    if (result.overLimit)
        sheet.overLimit = {"Warning",
                           "Total CIF is above the model's maximum recording performance."};
    sheet.notes.insert(sheet.notes.begin(),
                       "A channel's Data/Hour includes its mobile stream when it is recorded; the "
                       "total per hour also holds an allowance for each ticked channel among "
                       "CH01 to CH04, on the line \"Allowance and rounding\".");
    return sheet;
}

void addRetention(ReportSheet &sheet, const RetentionNeed &need,
                  const std::string &decimalSeparator)
{
    const auto figure = [&decimalSeparator](double value) {
        return formatFloat(value, NumberPattern::ThreeDecimals, decimalSeparator);
    };
    // Assigning replaces any retention lines an earlier call set.
    sheet.retention = {
        {"Retention (Day)", std::to_string(need.days)},
        {"Usable Capacity Needed (GB)", figure(need.capacityGB)},
        {"Hard Disk Size Needed (GB)", figure(need.diskGB)},
        {"Smallest Listed Hard Disk Size", need.smallestListed.empty()
                                               ? "none: even the largest listed size is not enough"
                                               : std::string(need.smallestListed)},
    };
}

std::string reportSheetText(const ReportSheet &sheet)
{
    std::string text;
    const auto cells = [&text](const std::vector<std::string> &line) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A tab goes between cells and none before the first; every line ends in a line break,
            // even when it has no cells.
            text += i == 0 ? "" : "\t";
            text += line[i];
        }
        text += '\n';
    };
    const auto lines = [&cells](const std::vector<ReportLine> &items) {
        for (const ReportLine &item : items)
            cells({item.caption, item.value});
    };
    // The order here is the sheet's layout: program, settings, column heads, channels, rest,
    // figures, warning, retention.
    cells({sheet.program.caption, sheet.program.value});
    lines(sheet.settings);
    cells(sheet.columns);
    for (const std::vector<std::string> &channel : sheet.channels)
        cells(channel);
    cells(sheet.rest);
    lines(sheet.figures);
    if (!sheet.overLimit.caption.empty())
        lines({sheet.overLimit});
    lines(sheet.retention);
    return text;
}

} // namespace rp
