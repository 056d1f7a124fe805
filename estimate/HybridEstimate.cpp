/*
 * Estimates the Hybrid page's storage per channel and in total, and compares its stream bitrate
 * with the model's maximum. The stream charges and the allowance come from networkStreams.
 * writeRowFigures visits the rows taking part and calls back here for each enabled one. In that
 * callback the camera type decides which charges apply. The quality's bitrate is both converted to
 * GB per hour and added to the sum behind the bitrate line.
 */
#include "estimate/HybridEstimate.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NetworkStreams.h"
#include "estimate/NumberFormat.h"
#include "estimate/Units.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace rp {

double HYBRIDQualityBitRate(std::string_view qualityText)
{
    // The analog list is searched first, so a text found in both lists takes its analog rate.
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
                       input.recordMobileStream, HybridMobileStreamKbps);

    HybridEstimateResult result;
    // Summed in bit/s, as the quality table gives them, and converted once.
    double bitrateSum = 0.0;
    const double sum = writeRowFigures(input.rows, streams.rowCount, input.decimalSeparator, result,
                                       [&](const HybridChannelInput &channel) {
                                           // Analog cameras have no sub stream; an unknown camera
                                           // type records nothing.
                                           const bool analog = channel.cameraType == AnalogCamera;
                                           const bool ip = channel.cameraType == IPCamera;
                                           if (!analog && !ip)
                                               return 0.0;
                                           const double bitrate =
                                               HYBRIDQualityBitRate(channel.quality);
                                           // Only rows with a known camera type add to the bitrate
                                           // sum, and the mobile and sub streams never do.
                                           bitrateSum += bitrate;
                                           const double row = streams.mobile + GBPerHour(bitrate);
                                           // An IP row at R bit/s costs mobile + sub +
                                           // GBPerHour(R); an analog row costs the same without
                                           // sub.
                                           return ip ? streams.sub + row : row;
                                       });

    result.totals = makeReportTotals(streams.allowance + sum, input.capacityGB,
                                     FullDaysRule::TimesDaysPerHour, input.decimalSeparator);
    result.bitrateSumMbps = bitrateSum / BitsPerMbit;
    result.bitrate =
        makeBitrateLine(result.bitrateSumMbps, input.maxBitRate, input.decimalSeparator);
    return result;
}

} // namespace rp
