/*
 * Builds the translatable estimate report for the NVR, Hybrid and DVR pages and writes it as
 * tab-separated text. A cell holds either a Figure, whose text is fixed, or a Phrase rendered
 * through the Translate given to reportText, so one Report can be written in more than one
 * language. Each page function fills the shared lines through commonReport, then adds its own
 * settings, limit pair, warning, working and leading note. addRetention then adds the retention
 * lines and a shortfall warning; it reads the figures the page set, so it must run after the page
 * function. reportText writes every part except the notes and the working, in a fixed order.
 */
#include "estimate/ReportText.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NumberFormat.h"
#include "estimate/ReportCaptions.h"
#include "estimate/Working.h"

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace rp {

std::string render(const Cell &cell, const Translate &translate)
{
    // A Figure renders the same whatever the translation; only a Phrase goes through translate.
    if (const Figure *figure = std::get_if<Figure>(&cell))
        return figure->text();
    return render(std::get<Phrase>(cell), translate);
}

std::string english(const Cell &cell)
{
    // Passes no translation function, which is how the untranslated text is asked for.
    return render(cell, nullptr);
}

const ReportLine *findLine(const std::vector<ReportLine> &lines, LineKind kind)
{
    // Returns the first line of that kind; the pointer is into the vector and holds only while the
    // vector is not changed.
    for (const ReportLine &line : lines) {
        if (line.kind == kind)
            return &line;
    }
    return nullptr;
}

namespace {

Phrase yesNo(bool on)
{
    return on ? YesText : NoText;
}

// A tab or line break typed or pasted into a selector would split a line or
// add a column: each becomes a space.
Phrase oneCell(std::string text)
{
    for (char &c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    // Marked literal, so a user's text is shown as typed rather than looked up for translation.
    return Phrase::literal(std::move(text));
}

Figure threeDecimals(double value, std::string_view separator)
{
    return Figure(value, NumberPattern::ThreeDecimals, separator);
}

Figure oneDecimal(double value, std::string_view separator)
{
    return Figure(value, NumberPattern::OneDecimal, separator);
}

// The shown total less the shown channel figures, counted in thousandths, so
// that the figure column adds up to the total to the last decimal; it holds
// the channel allowance. Figures that cannot be counted so (an infinite
// total, a figure of more digits than a count holds) leave it to doubles.
Figure restFigure(const std::vector<ChannelLine> &channels, const Figure &total,
                  double unroundedRest, std::string_view separator)
{
    // Worked out once, up front, as the fallback for every case that cannot be counted.
    const Figure unrounded = threeDecimals(unroundedRest, separator);
    std::optional<long long> rest = total.units();
    for (const ChannelLine &channel : channels) {
        const std::optional<long long> figure = channel.figure.units();
        if (!rest || !figure)
            return unrounded;
        constexpr long long most = std::numeric_limits<long long>::max();
        // Guards the subtraction: for a positive figure rest must stay at or above -most + figure,
        // for a negative one at or below most + figure, so rest - figure stays within -most..most.
        if ((*figure > 0 && *rest < -most + *figure) || (*figure < 0 && *rest > most + *figure))
            return unrounded;
        *rest -= *figure;
    }
    if (!rest)
        return unrounded;
    // Example: total 10.000 with channel figures 4.123 and 5.000 leaves 877 thousandths, shown
    // 0.877.
    return Figure::ofUnits(*rest, NumberPattern::ThreeDecimals, separator);
}

// The recording time: none without a disk size, "MAX" when nothing is recorded.
Figure recordTime(const std::optional<double> &value, const std::string &word,
                  std::string_view separator)
{
    // Without a value the figure is the word the totals carry as text, in place of a number.
    return value ? threeDecimals(*value, separator) : Figure::word(word);
}

Phrase usableShareNote()
{
    // The percentage goes in as a literal, so translators see only %1.
    return {RP_TRANSLATE_NOOP("Report", "Full Record Time uses the disk's usable share, %1 % of "
                                        "its size (1 TB counts as 1024 GB, 1 GB as 2^30 bytes)."),
            {Phrase::literal(formatFloat(UsableDiskShare * 100, NumberPattern::Whole))}};
}

// The parts every page fills alike. cells(row) gives a ticked channel's
// settings, one per column between the channel and its figure.
template <typename Rows, typename Result, typename Cells>
Report commonReport(const ReportHeading &heading, std::string_view page, const Rows &rows,
                    const Result &result, std::optional<double> capacityGB,
                    const std::string &separator, std::vector<Phrase> columns, Cells cells)
{
    Report report;
    report.program = {oneCell(heading.program), oneCell(heading.version)};
    report.settings = {{PageCaption, Phrase::literal(std::string(page)), LineKind::Page},
                       {ModelCaption, oneCell(heading.model), LineKind::Model}};
    report.columns = std::move(columns);
    double rowSum = 0.0;
    // Bounded by the result's per-row figures and the page's rows, whichever is shorter.
    for (std::size_t i = 0; i < result.rowGBPerHour.size() && i < rows.size(); ++i) {
        // An unticked channel adds no line and nothing to rowSum.
        if (!rows[i].enabled)
            continue;
        // The channel caption keeps the row's position, e.g. CH03 after an unticked CH02; the
        // figure is rounded from the same double that is added to rowSum.
        report.channels.push_back({channelCaption(int(i) + 1), cells(rows[i]),
                                   threeDecimals(result.rowGBPerHour[i], separator)});
        rowSum += result.rowGBPerHour[i];
    }
    const ReportTotals &totals = result.totals;
    // Made once so the rest works from exactly the total that is shown.
    const Figure hourTotal = threeDecimals(totals.totalHour, separator);
    // The unrounded rest, total less the summed row figures, is used only when the shown figures
    // cannot be counted.
    report.rest = restFigure(report.channels, hourTotal, totals.totalHour - rowSum, separator);
    const DiskSizeFigure disk = diskSizeFigure(heading.diskSize, separator);
    report.figures = {
        {TotalHourCaption, hourTotal, LineKind::TotalHour},
        {TotalDayLineCaption, threeDecimals(totals.totalDay, separator), LineKind::TotalDay},
        {DiskSizeLineCaption, disk.shown, LineKind::DiskSize},
        {FullHoursCaption, recordTime(totals.fullHours, totals.fullHoursText, separator),
         LineKind::FullHours},
        {FullDaysCaption, recordTime(totals.fullDays, totals.fullDaysText, separator),
         LineKind::FullDays},
    };
    report.notes.push_back(usableShareNote());
    // Totals, capacity, nominal disk size and separator are kept on the report for use after it is
    // built.
    report.totals = totals;
    report.capacityGB = capacityGB;
    report.diskGB = disk.nominalGB;
    report.decimalSeparator = separator;
    return report;
}

std::vector<Phrase> columns(std::initializer_list<Source> settings)
{
    // Channel first and the hour figure last, so the column count is two more than the settings;
    // each page's cells function must give one cell per setting.
    std::vector<Phrase> names{ChannelCaption};
    for (const Source &setting : settings)
        names.emplace_back(setting);
    names.emplace_back(HourDataCaption);
    return names;
}

void addStreams(Report &report, bool subStream, bool mobileStream)
{
    report.settings.push_back({RecordSubStreamCaption, yesNo(subStream), LineKind::Setting});
    report.settings.push_back({RecordMobileStreamCaption, yesNo(mobileStream), LineKind::Setting});
}

// The limit and the model's maximum come first among the figures.
void addLimit(Report &report, ReportLine total, ReportLine maximum)
{
    // Inserting the braced pair keeps total before maximum.
    report.figures.insert(report.figures.begin(), {std::move(total), std::move(maximum)});
}

ReportLine warning(Source text)
{
    return {WarningCaption, Phrase(text), LineKind::Text};
}

// What the two network pages add alike: their streams and their bitrate limit.
template <typename Input, typename Result>
void addNetworkStreamsAndLimit(Report &report, const Input &input, const Result &result)
{
    const std::string &separator = input.decimalSeparator;
    addStreams(report, input.recordSubStream, input.recordMobileStream);
    addLimit(
        report,
        {TotalBitRateLineCaption, oneDecimal(result.bitrateSumMbps, separator),
         LineKind::TotalBitRate},
        {MaxBitRateLineCaption, oneDecimal(input.maxBitRate, separator), LineKind::MaxBitRate});
    // No warning line is set when the total is within the limit.
    if (result.bitrate.overLimit)
        report.overLimit =
            warning(RP_TRANSLATE_NOOP("Report", "Total BitRate is above the model's maximum."));
}

} // namespace

Report nvrReport(const ReportHeading &heading, const NvrEstimateInput &input,
                 const NvrEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    Report report =
        commonReport(heading, NvrPageName, input.rows, result, input.capacityGB, separator,
                     columns({QualityCaption}), [](const NvrChannelInput &row) {
                         return std::vector<Cell>{oneCell(row.bitrateText)};
                     });
    addNetworkStreamsAndLimit(report, input, result);
    // The working is built from the same input, result and disk size as the report.
    report.working = nvrWorking(input, result, heading.diskSize);
    // The page's own note goes ahead of the usable-share note set by commonReport.
    report.notes.insert(
        report.notes.begin(),
        RP_TRANSLATE_NOOP("Report",
                          "A channel's Data/Hour includes its sub stream and mobile stream when "
                          "they are recorded; the total per hour also holds an allowance for each "
                          "ticked channel, on the line \"Allowance and rounding\"."));
    return report;
}

Report hybridReport(const ReportHeading &heading, const HybridEstimateInput &input,
                    const HybridEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    Report report =
        commonReport(heading, HybridPageName, input.rows, result, input.capacityGB, separator,
                     columns({CameraCaption, QualityCaption}), [](const HybridChannelInput &row) {
                         return std::vector<Cell>{oneCell(row.cameraType), oneCell(row.quality)};
                     });
    addNetworkStreamsAndLimit(report, input, result);
    report.working = hybridWorking(input, result, heading.diskSize);
    report.notes.insert(
        report.notes.begin(),
        RP_TRANSLATE_NOOP("Report",
                          "A channel's Data/Hour includes its mobile stream when it is recorded, "
                          "and on an IP camera its sub stream; the total per hour also holds an "
                          "allowance for each ticked channel, on the line \"Allowance and "
                          "rounding\"."));
    return report;
}

Report dvrReport(const ReportHeading &heading, const DvrEstimateInput &input,
                 const DvrEstimateResult &result)
{
    const std::string &separator = input.decimalSeparator;
    Report report = commonReport(
        heading, DvrPageName, input.rows, result, input.capacityGB, separator,
        columns({ResolutionCaption, QualityCaption, FpsCaption}), [](const DvrChannelInput &row) {
            return std::vector<Cell>{oneCell(row.resolution), oneCell(row.quality),
                                     Figure(row.fps, NumberPattern::Whole, ".")};
        });
    // The DVR page has no sub stream setting; mobile stream and the video system follow Page and
    // Model.
    report.settings.push_back(
        {RecordMobileStreamCaption, yesNo(input.recordMobileStream), LineKind::Setting});
    report.settings.push_back({VideoSystemCaption,
                               Phrase::literal(std::string(input.pal ? PalCaption : NtscCaption)),
                               LineKind::Setting});
    // Total CIF then Max CIF lead the figures.
    addLimit(report, {TotalCifCaption, oneDecimal(result.totalCIF, separator), LineKind::TotalCif},
             {MaxCifLineCaption, oneDecimal(result.maxCIF, separator), LineKind::MaxCif});
    if (result.overLimit)
        report.overLimit = warning(RP_TRANSLATE_NOOP(
            "Report", "Total CIF is above the model's maximum recording performance."));
    report.working = dvrWorking(input, result, heading.diskSize);
    report.notes.insert(
        report.notes.begin(),
        RP_TRANSLATE_NOOP("Report",
                          "A channel's Data/Hour includes its mobile stream when it is recorded; "
                          "the total per hour also holds an allowance for each ticked channel "
                          "among CH01 to CH04, on the line \"Allowance and rounding\"."));
    return report;
}

namespace {

Phrase count(long long value)
{
    return Phrase::literal(std::to_string(value));
}

// "8 hours a day, 30% of them recorded".
Phrase scheduleText(const RecordingSchedule &schedule)
{
    const Phrase hours = count(schedule.hoursPerDay);
    const bool one = schedule.hoursPerDay == 1;
    // Example: 8 hours at the full share gives "8 hours a day, all recorded"; at 30 it gives "8
    // hours a day, 30% of them recorded"; 1 hour picks the singular.
    if (schedule.sharePercent == MaxRecordedShare)
        return {one ? RP_TRANSLATE_NOOP("Report", "%1 hour a day, all recorded")
                    : RP_TRANSLATE_NOOP("Report", "%1 hours a day, all recorded"),
                {hours}};
    return {one ? RP_TRANSLATE_NOOP("Report", "%1 hour a day, %2% of it recorded")
                : RP_TRANSLATE_NOOP("Report", "%1 hours a day, %2% of them recorded"),
            {hours, count(schedule.sharePercent)}};
}

// The smallest listed size that holds the days, or how many of the largest do.
Phrase listedSize(const RetentionNeed &need)
{
    // With no listed size big enough, the line says how many of the last listed size would hold
    // the days.
    if (!need.smallestListed.empty())
        return Phrase::literal(std::string(need.smallestListed));
    return {RP_TRANSLATE_NOOP("Report", "none alone is enough: %1 x %2"),
            {count(need.largestCount), Phrase::literal(std::string(DiskSizeItems.back().text))}};
}

// The warning's sentence: by whether one day or more were asked for, and
// whether a listed size holds them or a number of the largest.
Phrase shortfallSentence(const RetentionNeed &need, const Figure &heldDays)
{
    const Phrase held = Phrase::literal(heldDays.text());
    const Phrase days = count(need.days);
    const bool one = need.days == 1;
    // The second argument's wording follows the count asked for, so 1 gives "day" and any other
    // count "days".
    if (!need.smallestListed.empty())
        return {one ? RP_TRANSLATE_NOOP("Report",
                                        "The disk holds %1 days, fewer than the %2 day asked "
                                        "for; %3 would hold them.")
                    : RP_TRANSLATE_NOOP("Report",
                                        "The disk holds %1 days, fewer than the %2 days asked "
                                        "for; %3 would hold them."),
                {held, days, Phrase::literal(std::string(need.smallestListed))}};
    return {one ? RP_TRANSLATE_NOOP("Report",
                                    "The disk holds %1 days, fewer than the %2 day asked for; "
                                    "%3 x %4 would hold them.")
                : RP_TRANSLATE_NOOP("Report",
                                    "The disk holds %1 days, fewer than the %2 days asked for; "
                                    "%3 x %4 would hold them."),
            {held, days, count(need.largestCount),
             Phrase::literal(std::string(DiskSizeItems.back().text))}};
}

// What the days asked for need that the page's disk lacks, or nothing.
std::optional<ReportLine> retentionShortfall(const Report &report, const RetentionNeed &need,
                                             const std::string &separator,
                                             std::optional<double> capacityGB)
{
    // No warning without a disk capacity, when nothing is recorded, or when the capacity covers
    // the need.
    if (!capacityGB || need.nothingRecorded || *capacityGB >= need.capacityGB)
        return std::nullopt;
    // The days the disk holds as the report's own figure gives them; on a
    // schedule that figure, worked out around the clock, is not the count.
    const ReportLine *fullDays = findLine(report.figures, LineKind::FullDays);
    // Falls back when the figure is missing, is not a number (a word such as MAX), or the schedule
    // is not around the clock.
    const Figure *shown = fullDays ? fullDays->figure() : nullptr;
    const Figure heldDays =
        shown && shown->number() && need.schedule.aroundTheClock()
            ? *shown
            : threeDecimals(*capacityGB / (need.capacityGB / need.days), separator);
    return ReportLine{WarningCaption, shortfallSentence(need, heldDays), LineKind::Text};
}

} // namespace

void addRetention(Report &report, const RetentionNeed &need, const std::string &decimalSeparator,
                  std::optional<double> capacityGB)
{
    // Worked out first, from the page's figures; it does not depend on the retention lines below.
    report.retentionShort = retentionShortfall(report, need, decimalSeparator, capacityGB);
    report.retention = {{RetentionDaysCaption, Figure::whole(need.days), LineKind::RetentionDays}};
    // The schedule line is added only when recording is not around the clock.
    if (!need.schedule.aroundTheClock())
        report.retention.push_back(
            {RecordingScheduleCaption, scheduleText(need.schedule), LineKind::RecordingSchedule});
    // Capacity, disk size and listed size follow the days and any schedule line, in that order.
    report.retention.insert(
        report.retention.end(),
        {
            {RetentionCapacityCaption, threeDecimals(need.capacityGB, decimalSeparator),
             LineKind::RetentionCapacity},
            {RetentionDiskCaption, threeDecimals(need.diskGB, decimalSeparator),
             LineKind::RetentionDisk},
            {RetentionListedCaption, listedSize(need), LineKind::RetentionListed},
        });
}

std::string reportText(const Report &report, const Translate &translate)
{
    std::string text;
    const auto cells = [&text](const std::vector<std::string> &line) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A tab goes between cells and none before the first; every line ends in a line break,
            // even an empty one.
            text += i == 0 ? "" : "\t";
            text += line[i];
        }
        text += '\n';
    };
    const auto line = [&](const ReportLine &item) {
        cells({render(item.caption, translate), render(item.value, translate)});
    };
    const auto lines = [&line](const std::vector<ReportLine> &items) {
        for (const ReportLine &item : items)
            line(item);
    };
    // The order here is the report's layout: quote lines, program, settings, column heads,
    // channels, rest, figures, warning, retention, shortfall.
    lines(report.quote);
    line(report.program);
    lines(report.settings);
    std::vector<std::string> header;
    for (const Phrase &column : report.columns)
        header.push_back(render(column, translate));
    cells(header);
    for (const ChannelLine &channel : report.channels) {
        // The channel caption is written as it is, untranslated.
        std::vector<std::string> row{channel.channel};
        for (const Cell &setting : channel.settings)
            row.push_back(render(setting, translate));
        row.push_back(channel.figure.text());
        cells(row);
    }
    // One cell per column so the rest figure sits under the channel figures; with a single column
    // the figure takes the caption's cell.
    std::vector<std::string> rest(report.columns.size(), std::string());
    if (!rest.empty()) {
        rest.front() = render(Phrase(RestCaption), translate);
        rest.back() = report.rest.text();
    }
    // Written even when there are no columns, then as an empty line.
    cells(rest);
    lines(report.figures);
    if (report.overLimit)
        line(*report.overLimit);
    lines(report.retention);
    // The shortfall warning comes last, after every retention line.
    if (report.retentionShort)
        line(*report.retentionShort);
    return text;
}

} // namespace rp
