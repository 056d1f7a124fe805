/*
 * Works out the DVR page's storage per channel in GB per hour, its CIF recording load against the
 * model's performance limit, and the report totals. The lookups turn choice texts into positions
 * in the choice lists and read the rate tables at those positions. DvrEstimate walks the rows
 * taking part and adds the mobile and main stream rates of each enabled one. It also adds up that
 * row's CIF load. It then formats the CIF line and warning, and passes the row sum plus the
 * first-four allowance to makeReportTotals.
 */
#include "estimate/DvrEstimate.h"

#include "catalogue/ChoiceLists.h"
#include "catalogue/SelectorReadings.h"
#include "estimate/NumberFormat.h"
#include "estimate/Units.h"

#include <algorithm>
#include <cstddef>

namespace rp {

namespace {

// The resolution picks the table row and the quality picks the column, matching the table layout.
// If either text is not listed, the result is 0 and the table is not read.
double tableRate(const DVRRateTable &table, std::string_view quality, std::string_view resolution)
{
    const int r = indexOf(DVRResolutionItems, resolution);
    const int q = indexOf(DVRQualityItems, quality);
    if (r < 0 || q < 0)
        return 0.0;
    return table[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)];
}

} // namespace

double DVRMobileBitRate(std::string_view quality)
{
    const int q = indexOf(DVRQualityItems, quality);
    return q < 0 ? 0.0 : DVRMobileBitRates[static_cast<std::size_t>(q)];
}

double DVRBitRate(std::string_view quality, std::string_view resolution)
{
    return tableRate(DVRBitRateTable, quality, resolution);
}

double DVRBitRate16CH(std::string_view quality, std::string_view resolution)
{
    return tableRate(DVRBitRateTable16CH, quality, resolution);
}

double DVRCIFWeight(std::string_view resolution)
{
    constexpr std::array<double, DVRResolutionItems.size()> weights = {4, 2, 1};
    const int r = indexOf(DVRResolutionItems, resolution);
    return r < 0 ? 0.0 : weights[static_cast<std::size_t>(r)];
}

double DVRMaxRecordingCIF(int channelCount, bool pal)
{
    if (channelCount >= DvrManyChannels)
        return pal ? 800 : 960;
    return pal ? 200 : 240;
}

int DVRMaxFrameRate(bool pal)
{
    return pal ? 25 : 30;
}

DVRFrameRateShares DVRInitialFrameRates(int channelCount)
{
    // An unknown name (each keystroke of a name being typed) has no rows:
    // nothing to share out, and no division by zero.
    if (channelCount <= 0)
        return {};
    // This is always the NTSC figure, whatever video system the page has selected.
    const int totalCIF = static_cast<int>(DVRMaxRecordingCIF(channelCount, false));
    const int cifPerFrame = static_cast<int>(DVRCIFWeight(DVRResolutionItems.front())); // D1
    const int totalFps = totalCIF / cifPerFrame;
    // For 7 channels, 240 CIF is 60 D1 frames. The base is 240 / 28 = 8 and the remainder is 60 %
    // 7 = 4, so four rows get 9 and three get 8, which adds up to 60.
    return {totalCIF / (cifPerFrame * channelCount), totalFps % channelCount};
}

double DVRFrameRateBitRate(double base, double fps, bool pal)
{
    const double maxFps = DVRMaxFrameRate(pal);
    // At 0 fps the result is a third of base. At half the maximum (15 of 30 NTSC) it is two
    // thirds, and at the maximum it is the full base.
    return base * (1.0 / 3) + (base * 2 * (1.0 / 3)) * fps / maxFps;
}

double DVRPanelFps(std::string_view panelText)
{
    return readLeadingNumber(panelText);
}

DvrEstimateResult DvrEstimate(const DvrEstimateInput &input)
{
    const int n = input.channelCount;
    const std::size_t rowCount = participatingRows(n, input.rows.size());
    const bool manyChannels = n >= DvrManyChannels;

    const int firstFour = static_cast<int>(
        std::count(input.firstFourEnabled.begin(), input.firstFourEnabled.end(), true));
    const double allowance = ChannelAllowanceGBPerHour(DvrAllowanceKbps, firstFour);

    DvrEstimateResult result;
    result.rowGBPerHour.reserve(rowCount);
    result.rowTexts.reserve(rowCount);
    double sum = 0.0;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const DvrChannelInput &channel = input.rows[i];
        double value = 0.0;
        // A disabled row adds no CIF but still gets a 0 value and a "0.000" text, so the result
        // vectors stay in step with the rows.
        if (channel.enabled) {
            const double mobile =
                input.recordMobileStream ? GBPerHour(DVRMobileBitRate(channel.quality)) : 0.0;
            // Models of 16 or more channels record at a fixed rate whatever the frame rate.
            const double main =
                manyChannels
                    ? GBPerHour(DVRBitRate16CH(channel.quality, channel.resolution))
                    : GBPerHour(DVRFrameRateBitRate(DVRBitRate(channel.quality, channel.resolution),
                                                    channel.fps, input.pal));
            value = mobile + main;
            // The CIF load counts the frame rate even on 16-channel models, whose bitrate ignores
            // it. For example, D1 at 15 fps adds 60 CIF.
            result.totalCIF += DVRCIFWeight(channel.resolution) * channel.fps;
        }
        sum += value;
        result.rowGBPerHour.push_back(value);
        result.rowTexts.push_back(
            formatFloat(value, NumberPattern::ThreeDecimals, input.decimalSeparator));
    }

    // Unlike the initial frame rates, the limit follows the selected video system.
    result.maxCIF = static_cast<int>(DVRMaxRecordingCIF(n, input.pal));
    const double max = result.maxCIF;
    result.cifLineText =
        formatFloat(result.totalCIF, NumberPattern::OneDecimal, input.decimalSeparator) + "CIF / "
        + formatFloat(max, NumberPattern::OneDecimal, input.decimalSeparator) + "CIF";
    // A load that is not a number cannot be shown to be within the limit.
    result.overLimit = !(result.totalCIF <= max);
    // "maxmum" is the warning's designed wording, kept letter for letter, not a
    // slip to correct.
    result.warningText = {
        RP_TRANSLATE_NOOP("Estimate",
                          "It exceeded the maxmum recording performance (%1 CIF).Please input "
                          "again."),
        {Phrase::literal(formatFloat(max, NumberPattern::Whole, input.decimalSeparator))}};

    // The allowance is added once here, so no row text includes it.
    result.totals = makeReportTotals(sum + allowance, input.capacityGB,
                                     FullDaysRule::DividedByHoursPerDay, input.decimalSeparator);
    return result;
}

} // namespace rp
