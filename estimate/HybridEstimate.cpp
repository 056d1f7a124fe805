#include "estimate/HybridEstimate.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NetworkStreams.h"
#include "estimate/NumberFormat.h"
#include "estimate/Units.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace rp {

namespace {

constexpr int kMobileStreamKbps = 2048;

} // namespace

double HYBRIDQualityBitRate(std::string_view qualityText)
{
    for (const auto &rates : {std::span<const QualityRate>(HYBRIDAnalogQualityRates),
                              std::span<const QualityRate>(HYBRIDIPQualityRates)}) {
        for (const QualityRate &rate : rates) {
            if (rate.text == qualityText)
                return rate.bitsPerSecond;
        }
    }
    return 0.0;
}

HybridEstimateResult HybridEstimate(const HybridEstimateInput &input)
{
    // Every enabled row earns the allowance, whatever its camera type reads.
    const NetworkStreams streams =
        networkStreams(input.rows, input.channelCount, input.lightSubStream, input.recordSubStream,
                       input.recordMobileStream, kMobileStreamKbps);

    HybridEstimateResult result;
    result.rowGBPerHour.reserve(streams.rowCount);
    result.rowTexts.reserve(streams.rowCount);
    double sum = 0.0;
    for (std::size_t i = 0; i < streams.rowCount; ++i) {
        const HybridChannelInput &channel = input.rows[i];
        double row = 0.0;
        // Analog cameras have no sub stream; an unknown camera type records nothing.
        const bool analog = channel.cameraType == AnalogCamera;
        const bool ip = channel.cameraType == IPCamera;
        if (channel.enabled && (analog || ip)) {
            const double bitrate = HYBRIDQualityBitRate(channel.quality);
            row = streams.mobile + GBPerHour(bitrate);
            if (ip)
                row = streams.sub + row;
            result.bitrateSum += bitrate;
        }
        sum += row;
        result.rowGBPerHour.push_back(row);
        result.rowTexts.push_back(
            formatFloat(row, NumberPattern::ThreeDecimals, input.decimalSeparator));
    }

    result.totals = makeReportTotals(streams.allowance + sum, input.capacityGB,
                                     FullDaysRule::TimesDaysPerHour, input.decimalSeparator);
    result.bitrate =
        makeBitrateLine(result.bitrateSum / BitsPerMbit, input.maxBitRate, input.decimalSeparator);
    return result;
}

} // namespace rp
