#pragma once

#include "estimate/BitrateLine.h"
#include "estimate/ReportTotals.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rp {

// Stream bitrate in bit/s of a Hybrid quality text, by exact whole-text
// match with the texts of both quality lists; any other text gives 0.
double HYBRIDQualityBitRate(std::string_view qualityText);

struct HybridChannelInput {
    bool enabled = false;
    std::string cameraType; // AnalogCamera, IPCamera or anything typed
    std::string quality;
};

struct HybridEstimateInput {
    bool lightSubStream = false;          // the model's, from the catalogue
    int channelCount = 0;                 // may exceed rows.size(); only given rows are read
    std::vector<HybridChannelInput> rows; // channel 1 first
    bool recordSubStream = false;
    bool recordMobileStream = false;
    // Usable size of the chosen disk; none when its text names no size.
    std::optional<double> capacityGB = 0.0;
    int maxBitRate = 0; // Mbit/s
    std::string decimalSeparator = ".";
};

struct HybridEstimateResult {
    std::vector<double> rowGBPerHour;  // one per channel taking part
    std::vector<std::string> rowTexts; // "0.000"
    ReportTotals totals;
    double bitrateSumMbps = 0.0; // the rows' own stream bitrates only
    BitrateLine bitrate;         // compares bitrateSumMbps with maxBitRate
};

HybridEstimateResult HybridEstimate(const HybridEstimateInput &input);

} // namespace rp
