#include "estimate/HybridEstimate.h"

#include "estimate/NumberFormat.h"
#include "estimate/NetworkStreams.h"
#include "estimate/Units.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace rp {

namespace {

struct QualityRate {
    std::string_view text;
    double bitsPerSecond;
};

// Both quality lists; "MKbps" in the IP texts means Mbit/s.
constexpr std::array<QualityRate, 11> kQualityRates = {{
    {"2.0Mbps(Best)", 2'000'000},
    {"1.5Mbps(High)", 1'500'000},
    {"1.0Mbps(Standard)", 1'000'000},
    {"512Kbps(Medium)", 512'000},
    {"256Kbps(Low)", 256'000},
    {"1.0Mbps", 1'000'000},
    {"1.5Mbps", 1'500'000},
    {"2.0Mbps", 2'000'000},
    {"3.0MKbps", 3'000'000},
    {"4.0MKbps", 4'000'000},
    {"8.0MKbps", 8'000'000},
}};

// These models record a lighter sub stream and earn the allowance for at
// most four channels.
bool isLightSubStreamModel(std::string_view model)
{
    return model == "MT-303" || model == "QV-303";
}

constexpr std::string_view kAnalogCamera = "Analog-Camera";
constexpr std::string_view kIPCamera = "IP-Camera";
constexpr int kMobileStreamKbps = 2048;
constexpr double kBitsPerMbit = 1'000'000;

} // namespace

double HYBRIDQualityBitRate(std::string_view qualityText)
{
    for (const QualityRate &rate : kQualityRates) {
        if (rate.text == qualityText)
            return rate.bitsPerSecond;
    }
    return 0.0;
}

HybridEstimateResult HybridEstimate(const HybridEstimateInput &input)
{
    // Every enabled row earns the allowance, whatever its camera type reads.
    const NetworkStreams streams =
        networkStreams(input.rows, input.channelCount, isLightSubStreamModel(input.modelName),
                       input.recordSubStream, input.recordMobileStream, kMobileStreamKbps);

    HybridEstimateResult result;
    result.rowGBPerHour.reserve(streams.rowCount);
    result.rowTexts.reserve(streams.rowCount);
    double sum = 0.0;
    for (std::size_t i = 0; i < streams.rowCount; ++i) {
        const HybridChannelInput &channel = input.rows[i];
        double row = 0.0;
        // Analog cameras have no sub stream; an unknown camera type records nothing.
        const bool analog = channel.cameraType == kAnalogCamera;
        const bool ip = channel.cameraType == kIPCamera;
        if (channel.enabled && (analog || ip)) {
            const double bitrate = HYBRIDQualityBitRate(channel.quality);
            row = streams.mobile + GBPerHour(bitrate);
            if (ip)
                row = streams.sub + row;
            result.bitrateSum += bitrate;
        }
        sum += row;
        result.rowGBPerHour.push_back(row);
        result.rowTexts.push_back(formatFloat(row, NumberPattern::ThreeDecimals, input.decimalSeparator));
    }

    result.totals =
        makeReportTotals(streams.allowance + sum, input.capacityGB, FullDaysRule::TimesDaysPerHour, input.decimalSeparator);
    result.bitrate = makeBitrateLine(result.bitrateSum / kBitsPerMbit, input.maxBitRate, input.decimalSeparator);
    return result;
}

} // namespace rp
