/*
 * Checks the DVR storage estimate: first the lookup functions (base, 16-channel and mobile bit
 * rates, CIF weights, CIF and frame-rate limits, frame-rate scaling, panel fps parsing), then
 * DvrEstimate, which turns per-channel rows into formatted texts. Most rows are built from
 * fourChannels and adjusted, then compared against expected texts. The lookups match names
 * exactly. Rates are bits per second; DvrEstimate converts them to GB per hour by multiplying by
 * 3600 and dividing by 2^33. The row texts, CIF line, totals and full-disk texts are all compared
 * after formatting to three decimals (one decimal for the CIF line).
 */
#include "estimate/DvrEstimate.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace rp {
namespace {

// Disk capacity in GB, shared by the estimate inputs; the full-hour and full-day texts are this
// capacity divided by the hourly and daily totals.
constexpr double k250GB = 232.5;

// Returns count copies of one expected text, for rows that should all read the same.
std::vector<std::string> texts(std::size_t count, const char *text)
{
    return std::vector<std::string>(count, text);
}

// One quality/resolution pair with its expected rate from DVRBitRate and from DVRBitRate16CH.
struct RateCase {
    const char *quality;
    const char *resolution;
    double small; // models below 16 channels
    double large; // 16 channels and more
};

TEST(DvrLookupTest, BaseRatesByQualityAndResolution)
{
    // Names are matched exactly. Lowercase, a trailing space, empty names and swapped arguments
    // all give a rate of 0, never a fallback.
    const std::vector<RateCase> cases = {
        {"Best", "D1", 4194304, 3145728},
        {"High", "D1", 3145728, 2621440},
        {"Standard", "D1", 2097152, 2097152},
        {"Medium", "D1", 1048576, 1572864},
        {"Low", "D1", 524288, 1048576},
        {"Best", "Half-D1", 2097152, 2097152},
        {"Low", "Half-D1", 262144, 262144},
        {"Best", "CIF", 1048576, 1048576},
        {"High", "CIF", 786432, 786432},
        {"Low", "CIF", 131072, 131072},
        {"best", "D1", 0, 0},
        {"Best", "d1", 0, 0},
        {"Best ", "D1", 0, 0},
        {"", "", 0, 0},
        {"D1", "Best", 0, 0}, // arguments swapped: quality first
    };
    for (const RateCase &c : cases) {
        SCOPED_TRACE(std::string(c.quality) + "/" + c.resolution);
        EXPECT_EQ(DVRBitRate(c.quality, c.resolution), c.small);
        EXPECT_EQ(DVRBitRate16CH(c.quality, c.resolution), c.large);
    }
}

TEST(DvrLookupTest, MobileRatesAndCIFWeights)
{
    // Lowercase and empty quality names give 0.
    const std::vector<std::pair<std::string, double>> mobile = {
        {"Best", 786432}, {"High", 524288}, {"Standard", 262144}, {"Medium", 32768}, {"Low", 25000},
        {"low", 0},       {"", 0},
    };
    for (const auto &[quality, rate] : mobile) {
        SCOPED_TRACE(quality);
        EXPECT_EQ(DVRMobileBitRate(quality), rate);
    }
    // The weight is the resolution's size in CIF units: D1 counts 4, Half-D1 counts 2. Unknown or
    // differently cased names weigh 0.
    const std::vector<std::pair<std::string, double>> weights = {
        {"D1", 4}, {"Half-D1", 2}, {"CIF", 1}, {"Half-d1", 0}, {"QCIF", 0}, {"", 0},
    };
    for (const auto &[resolution, weight] : weights) {
        SCOPED_TRACE(resolution);
        EXPECT_EQ(DVRCIFWeight(resolution), weight);
    }
}

TEST(DvrLookupTest, MaxRecordingCIF)
{
    // The limit is 240 CIF below 16 channels and 960 from 16 on (200 and 800 for PAL). Zero
    // channels falls in the lower band.
    EXPECT_EQ(DVRMaxRecordingCIF(4, false), 240);
    EXPECT_EQ(DVRMaxRecordingCIF(15, false), 240);
    EXPECT_EQ(DVRMaxRecordingCIF(16, false), 960);
    EXPECT_EQ(DVRMaxRecordingCIF(4, true), 200);
    EXPECT_EQ(DVRMaxRecordingCIF(16, true), 800);
    EXPECT_EQ(DVRMaxRecordingCIF(0, false), 240);
}

TEST(DvrLookupTest, FrameRateLimitsAndInitialRates)
{
    EXPECT_EQ(DVRMaxFrameRate(false), 30);
    EXPECT_EQ(DVRMaxFrameRate(true), 25);

    // The NTSC performance at D1: 60 frames below 16 channels, 240 from 16 on.
    const struct {
        int channels;
        int base;
        int rem;
    } cases[] = {
        {4, 15, 0},
        {8, 7, 4},
        {9, 6, 6},
        {15, 4, 0},
        {16, 15, 0},
        {25, 9, 15},
        {1, 60, 0}, // above the frame-rate limit: no model has one
                    // channel
        {0, 0, 0},
        {-3, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.channels);
        const DVRFrameRateShares shares = DVRInitialFrameRates(c.channels);
        EXPECT_EQ(shares.base, c.base);
        EXPECT_EQ(shares.rem, c.rem);
    }
}

TEST(DvrLookupTest, FrameRateScaling)
{
    const double base = 4194304;
    // These points fit rate × (1 + 2·fps/max) / 3, where max is 30 for NTSC and 25 for PAL. At 25
    // fps NTSC that is 1/3 + 5/9 = 8/9 of the rate, and 60 fps gives 5/3 because fps is not
    // limited.
    EXPECT_DOUBLE_EQ(DVRFrameRateBitRate(base, 0, false), base / 3);
    EXPECT_DOUBLE_EQ(DVRFrameRateBitRate(base, 15, false), base * 2 / 3);
    EXPECT_DOUBLE_EQ(DVRFrameRateBitRate(base, 30, false), base);
    EXPECT_DOUBLE_EQ(DVRFrameRateBitRate(base, 25, true), base);
    EXPECT_DOUBLE_EQ(DVRFrameRateBitRate(base, 25, false), base * 8 / 9);
    EXPECT_DOUBLE_EQ(DVRFrameRateBitRate(base, 60, false), base * 5 / 3); // not clamped
}

TEST(DvrLookupTest, PanelFps)
{
    // Leading spaces and decimals are parsed; empty or non-numeric text gives 0.
    const std::vector<std::pair<std::string, double>> cases = {
        {"15", 15}, {"0", 0}, {"30", 30}, {"", 0}, {"abc", 0}, {" 7", 7}, {"7.5", 7.5},
    };
    for (const auto &[text, fps] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DVRPanelFps(text), fps);
    }
}

// Four enabled D1/Best rows at one frame rate, with the mobile stream on and all of channels 1 to
// 4 ticked; tests modify copies of this input.
DvrEstimateInput fourChannels(double fps, bool pal = false)
{
    DvrEstimateInput in;
    in.channelCount = 4;
    in.pal = pal;
    in.recordMobileStream = true;
    in.firstFourEnabled = {true, true, true, true};
    in.rows.assign(4, DvrChannelInput{true, "D1", "Best", fps});
    in.capacityGB = k250GB;
    return in;
}

struct ReportCase {
    const char *name;
    DvrEstimateInput input;
    std::vector<std::string> rowTexts;
    std::string cifLine;
    bool overLimit;
    std::string hour, day, fullHours, fullDays;
};

// A worked trace for "at the limit": 4194304 × 2/3 at 15 fps gives 1.1719 GB/h, and the Best
// mobile stream adds 0.3296, so each row reads 1.501. Four rows plus 4 × 0.00335 allowance give
// 6.019 per hour and 144.462 per day. The CIF load is 4 channels × weight 4 × 15 fps = 240.
TEST(DvrEstimateTest, ReportTexts)
{
    DvrEstimateInput zeroFps = fourChannels(15);
    zeroFps.recordMobileStream = false;
    zeroFps.firstFourEnabled = {true, false, false, false};
    zeroFps.rows[0].fps = 0;
    for (int i = 1; i < 4; ++i)
        zeroFps.rows[static_cast<std::size_t>(i)].enabled = false;

    // Rows 1 to 4 run at 0, 10, 20 and 30 fps. That gives a CIF load of 4 × 60 = 240, yet each row
    // reads 1.648: the 16-channel rate 3145728 unscaled (1.3184) plus the mobile stream (0.3296).
    DvrEstimateInput sixteen = fourChannels(15);
    sixteen.channelCount = 16;
    sixteen.rows.assign(16, DvrChannelInput{false, "D1", "Best", 15});
    for (int i = 0; i < 4; ++i)
        sixteen.rows[static_cast<std::size_t>(i)] = {true, "D1", "Best",
                                                     static_cast<double>(i * 10)};

    DvrEstimateInput none = fourChannels(15);
    none.firstFourEnabled = {};
    for (DvrChannelInput &row : none.rows)
        row.enabled = false;

    DvrEstimateInput lowMobile = zeroFps;
    lowMobile.recordMobileStream = true;
    // The unknown resolution contributes no rate and no CIF. The row still shows the Low mobile
    // stream: 25000 × 3600 / 2^33 = 0.010.
    lowMobile.rows[0] = {true, "XX", "Low", 15}; // unknown resolution: no base rate, no CIF load

    DvrEstimateInput noDisk = fourChannels(15);
    noDisk.capacityGB = std::nullopt;

    // When the hourly total is 0 the full texts read "MAX". Without a capacity, they are empty
    // strings.
    const std::vector<ReportCase> cases = {
        {"at the limit", fourChannels(15), texts(4, "1.501"), "240.0CIF / 240.0CIF", false, "6.019",
         "144.462", "38.626", "1.609"},
        {"above the limit", fourChannels(30), texts(4, "2.087"), "480.0CIF / 240.0CIF", true,
         "8.363", "200.712", "27.801", "1.158"},
        {"PAL full rate at 25 fps", fourChannels(25, true), texts(4, "2.087"),
         "400.0CIF / 200.0CIF", true, "8.363", "200.712", "27.801", "1.158"},
        {"zero fps records a third",
         zeroFps,
         {"0.586", "0.000", "0.000", "0.000"},
         "0.0CIF / 240.0CIF",
         false,
         "0.589",
         "14.143",
         "394.542",
         "16.439"},
        {"16 channels ignore the frame rate", sixteen,
         [] {
             std::vector<std::string> t = texts(16, "0.000");
             std::fill_n(t.begin(), 4, "1.648");
             return t;
         }(),
         "240.0CIF / 960.0CIF", false, "6.605", "158.525", "35.199", "1.467"},
        {"nothing checked", none, texts(4, "0.000"), "0.0CIF / 240.0CIF", false, "0.000", "0.000",
         "MAX", "MAX"},
        {"low mobile stream alone",
         lowMobile,
         {"0.010", "0.000", "0.000", "0.000"},
         "0.0CIF / 240.0CIF",
         false,
         "0.014",
         "0.332",
         "16811.109",
         "700.463"},
        {"disk text that names no size", noDisk, texts(4, "1.501"), "240.0CIF / 240.0CIF", false,
         "6.019", "144.462", "", ""},
    };
    for (const ReportCase &c : cases) {
        SCOPED_TRACE(c.name);
        const DvrEstimateResult result = DvrEstimate(c.input);
        EXPECT_EQ(result.rowTexts, c.rowTexts);
        EXPECT_EQ(result.cifLineText, c.cifLine);
        EXPECT_EQ(result.overLimit, c.overLimit);
        EXPECT_EQ(result.totals.totalHourText, c.hour);
        EXPECT_EQ(result.totals.totalDayText, c.day);
        EXPECT_EQ(result.totals.fullHoursText, c.fullHours);
        EXPECT_EQ(result.totals.fullDaysText, c.fullDays);
    }
}

// The maximum is printed as a whole number without a decimal, unlike the CIF line.
TEST(DvrEstimateTest, WarningNamesTheMaximumAsAWholeNumber)
{
    EXPECT_EQ(english(DvrEstimate(fourChannels(30)).warningText),
              "It exceeded the maxmum recording performance (240 CIF).Please input again.");
    EXPECT_EQ(english(DvrEstimate(fourChannels(30, true)).warningText),
              "It exceeded the maxmum recording performance (200 CIF).Please input again.");
    EXPECT_EQ(DvrEstimate(fourChannels(30)).maxCIF, 240);
}

TEST(DvrEstimateTest, MediumAndLowD1UseTheirBaseRates)
{
    // At 30 fps without the mobile stream a channel records its full base rate.
    DvrEstimateInput in = fourChannels(30);
    in.recordMobileStream = false;
    in.rows[0].quality = "Medium";
    in.rows[1].quality = "Low";
    const DvrEstimateResult result = DvrEstimate(in);
    // Without the mobile stream, a 30 fps row is exactly its base rate converted: 1048576 × 3600 /
    // 2^33 ≈ 0.4395 GB/h.
    EXPECT_DOUBLE_EQ(result.rowGBPerHour[0], 1048576.0 * 3600 / 8589934592.0);
    EXPECT_DOUBLE_EQ(result.rowGBPerHour[1], 524288.0 * 3600 / 8589934592.0);
}

// The part of the hourly total that no row accounts for, which here is the per-channel allowance.
double surplus(const DvrEstimateResult &result)
{
    return result.totals.totalHour
           - std::accumulate(result.rowGBPerHour.begin(), result.rowGBPerHour.end(), 0.0);
}

// The allowance is counted from firstFourEnabled, not from the rows. Four ticks add 4 × 0.003353,
// ticked rows above 4 add nothing, and a 2-channel input with three ticks still adds 3 × 0.003353.
TEST(DvrEstimateTest, AllowanceComesFromChannelsOneToFourOnly)
{
    // 8000 bit/s per channel in GB per hour: 8000 x 3600 / 2^33.
    const double perChannel = 0.0033527612686157227;

    EXPECT_NEAR(surplus(DvrEstimate(fourChannels(15))), 4 * perChannel, 1e-12);

    DvrEstimateInput one = fourChannels(15);
    one.firstFourEnabled = {true, false, false, false};
    EXPECT_NEAR(surplus(DvrEstimate(one)), perChannel, 1e-12);

    // Channels 5 to 16 ticked, 1 to 4 clear: no allowance at all.
    DvrEstimateInput upper;
    upper.channelCount = 16;
    upper.rows.assign(16, DvrChannelInput{true, "CIF", "Low", 15});
    for (int i = 0; i < 4; ++i)
        upper.rows[static_cast<std::size_t>(i)].enabled = false;
    upper.capacityGB = k250GB;
    EXPECT_EQ(surplus(DvrEstimate(upper)), 0.0);

    // A 2-channel input still counts the ticked boxes among 1 to 4.
    DvrEstimateInput two;
    two.channelCount = 2;
    two.firstFourEnabled = {true, true, true, false};
    two.rows.assign(2, DvrChannelInput{false, "D1", "Best", 15});
    EXPECT_NEAR(DvrEstimate(two).totals.totalHour, 3 * perChannel, 1e-12);
}

// Rows are read only up to channelCount, but the CIF limit follows channelCount alone. With 16
// channels and 4 rows the limit becomes 960; with 2 channels only two rows count, so the load is 2
// × 4 × 15 = 120.
TEST(DvrEstimateTest, ChannelCountAndRowsMayDisagree)
{
    DvrEstimateInput in = fourChannels(15);
    in.channelCount = 16; // more channels than rows given
    const DvrEstimateResult result = DvrEstimate(in);
    EXPECT_EQ(result.rowTexts.size(), 4u);
    EXPECT_EQ(result.cifLineText, "240.0CIF / 960.0CIF");

    in.channelCount = 2; // fewer: the other rows take no part
    EXPECT_EQ(DvrEstimate(in).rowTexts.size(), 2u);
    EXPECT_EQ(DvrEstimate(in).cifLineText, "120.0CIF / 240.0CIF");
}

// The separator replaces the point in row texts, the CIF line and totals alike.
TEST(DvrEstimateTest, UsesTheGivenDecimalSeparator)
{
    DvrEstimateInput in = fourChannels(15);
    in.decimalSeparator = ",";
    const DvrEstimateResult result = DvrEstimate(in);
    EXPECT_EQ(result.rowTexts[0], "1,501");
    EXPECT_EQ(result.cifLineText, "240,0CIF / 240,0CIF");
    EXPECT_EQ(result.totals.totalDayText, "144,462");
}

} // namespace
} // namespace rp
