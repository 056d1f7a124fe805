#include "estimate/ReportText.h"

#include "estimate/NumberFormat.h"
#include "estimate/ReportCaptions.h"
#include "estimate/ReportTotals.h"

#include <cstddef>
#include <utility>

namespace rp {

namespace {

void copyTotals(ReportCopy &report, const ReportTotals &totals)
{
    report.totalHour = totals.totalHourText;
    report.totalDay = totals.totalDayText;
    report.fullHours = totals.fullHoursText;
    report.fullDays = totals.fullDaysText;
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

// The caption without the run of blanks the window's day total has.
std::string tidy(std::string_view caption)
{
    std::string text;
    for (const char c : caption) {
        if (c != ' ' || text.empty() || text.back() != ' ')
            text += c;
    }
    return text;
}

template <typename Rows, typename Settings>
std::vector<ReportChannel>
tickedChannels(const Rows &rows, const std::vector<std::string> &rowTexts, Settings settings)
{
    std::vector<ReportChannel> channels;
    // The estimate gives one text per channel taking part.
    for (std::size_t i = 0; i < rowTexts.size() && i < rows.size(); ++i) {
        if (rows[i].enabled)
            channels.push_back({int(i) + 1, settings(rows[i]), rowTexts[i]});
    }
    return channels;
}

// What every page's report holds; settings(row) says how a channel was set.
template <typename Rows, typename Result, typename Settings>
ReportCopy pageReport(std::string_view page, std::string model, const Rows &rows,
                      const Result &result, std::string_view limitCaption, std::string limitLine,
                      std::string diskSize, Settings settings)
{
    ReportCopy report;
    report.page = page;
    report.model = std::move(model);
    report.channels = tickedChannels(rows, result.rowTexts, settings);
    report.limitCaption = limitCaption;
    report.limitLine = std::move(limitLine);
    copyTotals(report, result.totals);
    report.diskSize = std::move(diskSize);
    return report;
}

} // namespace

ReportCopy nvrReportCopy(std::string model, const NvrEstimateInput &input,
                         const NvrEstimateResult &result, std::string diskSize)
{
    return pageReport(NvrPageName, std::move(model), input.rows, result, TotalBitRateCaption,
                      result.bitrate.text, std::move(diskSize),
                      [](const NvrChannelInput &row) { return row.bitrateText; });
}

ReportCopy hybridReportCopy(std::string model, const HybridEstimateInput &input,
                            const HybridEstimateResult &result, std::string diskSize)
{
    return pageReport(HybridPageName, std::move(model), input.rows, result, TotalBitRateCaption,
                      result.bitrate.text, std::move(diskSize), [](const HybridChannelInput &row) {
                          return row.cameraType + ' ' + row.quality;
                      });
}

ReportCopy dvrReportCopy(std::string model, const DvrEstimateInput &input,
                         const DvrEstimateResult &result, std::string diskSize)
{
    return pageReport(DvrPageName, std::move(model), input.rows, result, TotalCifCaption,
                      result.cifLineText, std::move(diskSize), [](const DvrChannelInput &row) {
                          return row.resolution + ' ' + row.quality + ' '
                                 + formatFloat(row.fps, NumberPattern::Whole) + "fps";
                      });
}

std::string reportText(const ReportCopy &report)
{
    std::string text;
    auto line = [&text](std::string_view caption, const std::string &value) {
        text += oneCell(std::string(caption));
        text += '\t';
        text += oneCell(value);
        text += '\n';
    };
    line(report.page, report.model);
    if (!report.channels.empty())
        line("Channel", std::string(HourDataCaption));
    for (const ReportChannel &channel : report.channels)
        line(channelCaption(channel.number) + ' ' + channel.settings, channel.gbPerHour);
    line(report.limitCaption, report.limitLine);
    line(TotalHourCaption, report.totalHour);
    line(tidy(TotalDayCaption), report.totalDay);
    line(DiskSizeCaption, report.diskSize);
    line(FullHoursCaption, report.fullHours);
    line(FullDaysCaption, report.fullDays);
    return text;
}

} // namespace rp
