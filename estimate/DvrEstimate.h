#pragma once

#include "catalogue/ChoiceLists.h"
#include "estimate/Phrase.h"
#include "estimate/ReportTotals.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rp {

// Base data rates in bit/s, row by position in DVRResolutionItems, column by
// position in DVRQualityItems. Models with fewer than 16 channels:
using DVRRateTable =
    std::array<std::array<double, DVRQualityItems.size()>, DVRResolutionItems.size()>;
inline constexpr DVRRateTable DVRBitRateTable = {{
    {4194304, 3145728, 2097152, 1048576, 524288},
    {2097152, 1572864, 1048576, 524288, 262144},
    {1048576, 786432, 524288, 262144, 131072},
}};
// Models with 16 or more channels record D1 at other rates:
inline constexpr DVRRateTable DVRBitRateTable16CH = {{
    {3145728, 2621440, 2097152, 1572864, 1048576},
    {2097152, 1572864, 1048576, 524288, 262144},
    {1048576, 786432, 524288, 262144, 131072},
}};
// Mobile-stream rate by quality; the last is a plain 25000, not a power of two.
inline constexpr std::array<double, DVRQualityItems.size()> DVRMobileBitRates = {
    786432, 524288, 262144, 32768, 25000};

// The allowance per ticked channel among the first four, and the channel
// count from which a model records at a fixed rate whatever the frame rate.
inline constexpr int DvrAllowanceKbps = 8;
inline constexpr int DvrManyChannels = 16;

// Lookups by exact choice text; a text that is not listed gives 0.
double DVRMobileBitRate(std::string_view quality);
double DVRBitRate(std::string_view quality, std::string_view resolution);
double DVRBitRate16CH(std::string_view quality, std::string_view resolution);
double DVRCIFWeight(std::string_view resolution); // D1 4, Half-D1 2, CIF 1

// Recording performance in CIF: 240 / 960 (NTSC), 200 / 800 (PAL), the
// larger for 16 or more channels.
double DVRMaxRecordingCIF(int channelCount, bool pal);

// Highest frame rate of the video system: 30 (NTSC) or 25 (PAL).
int DVRMaxFrameRate(bool pal);

// The video system the DVR page opens with and selects again with every
// model choice: NTSC.
inline constexpr bool DVRStartsWithPal = false;

// The frame rates a model's rows start with: the NTSC recording performance
// shared out at D1 (4 CIF a frame). Every row gets `base`; rows 1 to `rem`
// get one more, so the shares add up to it exactly. No rows, no rates.
struct DVRFrameRateShares {
    int base = 0;
    int rem = 0;
};
DVRFrameRateShares DVRInitialFrameRates(int channelCount);

// A third of the base rate is fixed; the rest grows with the frame rate up to
// the full rate at DVRMaxFrameRate. fps is not clamped.
double DVRFrameRateBitRate(double base, double fps, bool pal);

// Frame rate shown by a row's panel; 0 for an empty or non-numeric text.
double DVRPanelFps(std::string_view panelText);

struct DvrChannelInput {
    bool enabled = false;
    std::string resolution;
    std::string quality;
    double fps = 0.0;
};

struct DvrEstimateInput {
    int channelCount = 0; // N; rows beyond it, or beyond rows.size(), take no part
    bool pal = DVRStartsWithPal;
    bool recordMobileStream = false;
    // Check boxes of channels 1 to 4, read even when N is below 4: they alone
    // decide the channel allowance.
    std::array<bool, 4> firstFourEnabled{};
    std::vector<DvrChannelInput> rows; // channel 1 first
    // Usable size of the chosen disk; none when its text names no size.
    std::optional<double> capacityGB = 0.0;
    std::string decimalSeparator = ".";
};

struct DvrEstimateResult {
    std::vector<double> rowGBPerHour;  // one per channel taking part
    std::vector<std::string> rowTexts; // "0.000"
    double totalCIF = 0.0;
    int maxCIF = 0;
    bool overLimit = false;  // totalCIF above maxCIF: red line and warning
    std::string cifLineText; // "240.0CIF / 240.0CIF"
    Phrase warningText;      // names maxCIF in "0"
    ReportTotals totals;
};

DvrEstimateResult DvrEstimate(const DvrEstimateInput &input);

} // namespace rp
