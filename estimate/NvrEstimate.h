#pragma once

#include "estimate/BitrateLine.h"
#include "estimate/ReportTotals.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rp {

// Bitrate of an NVR channel text in Mbit/s: the number it begins with
// ("1.5Mbps" 1.5, "512Kbps" 512, "" 0). No unit is recognised. The point is
// "." or the user's decimal separator ("2,5Mbps" 2.5 under ",").
double NVRChannelMbps(std::string_view text, std::string_view decimalSeparator = ".");

struct NvrChannelInput {
    bool enabled = false;
    std::string bitrateText; // the row selector's text, typed or picked
};

struct NvrEstimateInput {
    bool lightSubStream = false;       // the model's, from the catalogue
    int channelCount = 0;              // rows beyond it, or beyond rows.size(), take no part
    std::vector<NvrChannelInput> rows; // channel 1 first
    bool recordSubStream = false;
    bool recordMobileStream = false;
    // Usable size of the chosen disk; none when its text names no size.
    std::optional<double> capacityGB = 0.0;
    int maxBitRate = 0; // the model's maximum total, Mbit/s
    std::string decimalSeparator = ".";
};

struct NvrEstimateResult {
    std::vector<double> rowGBPerHour;  // one per channel taking part; 0 when not enabled
    std::vector<std::string> rowTexts; // the same in "0.000"
    ReportTotals totals;
    double bitrateSumMbps = 0.0; // the enabled channels' own bitrates only
    BitrateLine bitrate;
};

NvrEstimateResult NvrEstimate(const NvrEstimateInput &input);

} // namespace rp
