/*
 * Tests the NVR estimate in two layers. NVRChannelMbps turns a channel's bitrate text into
 * megabits per second by reading only its leading number, and its cases pin down the exact
 * grammar: what is skipped, where reading stops, and how overflow and underflow come out.
 * NvrEstimate is then run on inputs built by the rows, firstRowOnly and input helpers. The tests
 * compare every report text and also check rounding order, which rows are read, the decimal
 * separator and a NaN sum.
 */
#include "estimate/NvrEstimate.h"

#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace rp {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double k250GB = 232.5; // usable part of "250GB"
constexpr double k1TB = 952.32;  // usable part of "1.0TB"

struct ChannelTextCase {
    const char *name;
    std::string text;
    double mbps;
};

TEST(NVRChannelMbpsTest, ReadsTheLeadingNumber)
{
    // A 401-digit integer. It overflows on its own, so the trailing e-10 cannot bring it back into
    // range.
    const std::string manyDigits = "1" + std::string(400, '0');
    // Leading blanks are skipped. Then come an optional sign, digits with at most one point, and
    // an exponent only if digits follow the e; any other character ends the number. Units are
    // never read, so 512Kbps yields 512, and 0x10 reads only its 0. The words inf and nan give 0,
    // as does text with no digit before the stop. Values beyond the double range give ±infinity,
    // and values below it give 0.
    const std::vector<ChannelTextCase> cases = {
        {"listed choice", "1.0Mbps", 1.0},
        {"listed fraction", "1.5Mbps", 1.5},
        {"highest choice", "8.0Mbps", 8.0},
        {"comma stops the number", "4,0Mbps", 4.0},
        {"kilo unit is not understood", "512Kbps", 512.0},
        {"empty", "", 0.0},
        {"unit only", "Mbps", 0.0},
        {"bare integer", "3", 3.0},
        {"leading blanks", "  2.5Mbps", 2.5},
        {"leading tab and line breaks", "\t\r\n7Mbps", 7.0},
        {"exponent", "1e3", 1000.0},
        {"exponent with sign", "2.5E+2Mbps", 250.0},
        {"negative exponent", "15e-1Mbps", 1.5},
        {"e without digits", "1e", 1.0},
        {"e and sign without digits", "1e+Mbps", 1.0},
        {"no integer digits", ".5", 0.5},
        {"no fraction digits", "5.", 5.0},
        {"negative", "-1.5Mbps", -1.5},
        {"plus sign", "+2", 2.0},
        {"point alone", ".Mbps", 0.0},
        {"sign alone", "-", 0.0},
        {"two signs", "+-1", 0.0},
        {"second point stops", "1.2.3", 1.2},
        {"blank between sign and digits", "- 1", 0.0},
        {"infinity word", "inf", 0.0},
        {"nan word", "nan", 0.0},
        {"hexadecimal", "0x10", 0.0},
        {"overflow", "1e400", kInf},
        {"negative overflow", "-1e400Mbps", -kInf},
        {"huge exponent digits", "1e99999999999999999999", kInf},
        {"many digits overflow despite negative exponent", manyDigits + "e-10", kInf},
        {"zero mantissa with huge exponent", "0e99999", 0.0},
        {"underflow", "1e-400", 0.0},
        {"many fraction zeros", "0." + std::string(400, '0') + "1", 0.0},
    };
    for (const ChannelTextCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NVRChannelMbps(c.text), c.mbps);
    }
}

TEST(NVRChannelMbpsTest, UnderflowKeepsTheSign)
{
    // An underflow yields a zero with the text's sign: -0.0 for "-1e-400". EXPECT_EQ alone cannot
    // tell that apart from +0.0.
    EXPECT_FALSE(std::signbit(NVRChannelMbps("1e-400")));
    EXPECT_TRUE(std::signbit(NVRChannelMbps("-1e-400")));
}

// count identical rows, all enabled or all disabled, with the same bitrate text.
std::vector<NvrChannelInput> rows(int count, bool enabled, const std::string &text)
{
    return std::vector<NvrChannelInput>(static_cast<std::size_t>(count),
                                        NvrChannelInput{enabled, text});
}

// Every row is disabled except the first. count must be at least one, because result[0] is
// written.
std::vector<NvrChannelInput> firstRowOnly(int count, const std::string &text)
{
    auto result = rows(count, false, "1.0Mbps");
    result[0] = {true, text};
    return result;
}

std::vector<std::string> texts(int count, const std::string &text)
{
    return std::vector<std::string>(static_cast<std::size_t>(count), text);
}

struct ReportCase {
    const char *name;
    NvrEstimateInput input;
    std::vector<std::string> rowTexts;
    std::string hour, day, fullHours, fullDays;
    std::string bitrateLine;
    bool overLimit;
};

// The model's sub-stream class comes from the catalogue, as the page takes it.
NvrEstimateInput input(const char *model, int n, std::vector<NvrChannelInput> channelRows,
                       bool streams, std::optional<double> capacity, int max)
{
    static const Catalogue catalogue;
    // Both stream flags take the one streams argument, so a case records either both extra streams
    // or neither.
    return {catalogue.lightSubStream(model, Page::NVR),
            n,
            std::move(channelRows),
            streams,
            streams,
            capacity,
            max,
            "."};
}

TEST(NvrEstimateTest, ReportTexts)
{
    // A 4.0Mbps row shows 1.676 and the typed 4.5Mbps row shows 1.886. The four rows sum to
    // 16.5Mbps, above MT-101's 16.
    std::vector<std::string> quarterRows = {"1.676", "1.676", "1.676", "1.886"};
    auto fourthTyped = rows(4, true, "4.0Mbps");
    fourthTyped[3].bitrateText = "4.5Mbps";

    // One 1.0Mbps channel: 1,000,000 × 3600 / 2^33 = 0.419 GB/h. Adding the 0.0067 allowance gives
    // 0.426 per hour, 10.219 per day, 232.5 / 0.426 ≈ 546.030 hours and 22.751 days. Disabled rows
    // earn no allowance, so with nothing enabled the total is zero and shows MAX. An enabled empty
    // text still earns one, giving 232.5 / 0.0067 ≈ 34672.913 hours. mt-102 in lower case gets the
    // full-model figures. A maximum of 0 puts any nonzero sum over.
    const std::vector<ReportCase> cases = {
        {"nothing enabled", input("MT-101", 4, rows(4, false, "1.0Mbps"), false, k250GB, 16),
         texts(4, "0.000"), "0.000", "0.000", "MAX", "MAX", "0.0Mbps / 16.0Mbps", false},
        {"one channel, allowance in the total",
         input("MT-101", 4, firstRowOnly(4, "1.0Mbps"), false, k250GB, 16),
         {"0.419", "0.000", "0.000", "0.000"},
         "0.426",
         "10.219",
         "546.030",
         "22.751",
         "1.0Mbps / 16.0Mbps",
         false},
        {"one channel with both streams",
         input("MT-101", 4, firstRowOnly(4, "1.0Mbps"), true, k250GB, 16),
         {"0.676", "0.000", "0.000", "0.000"},
         "0.682",
         "16.375",
         "340.766",
         "14.199",
         "1.0Mbps / 16.0Mbps",
         false},
        {"light sub stream, allowance capped at four",
         input("MT-102", 16, rows(16, true, "1.0Mbps"), true, k1TB, 24), texts(16, "0.541"),
         "8.690", "208.569", "109.584", "4.566", "16.0Mbps / 24.0Mbps", false},
        {"other light model", input("QV-101", 16, rows(16, true, "1.0Mbps"), true, k1TB, 24),
         texts(16, "0.541"), "8.690", "208.569", "109.584", "4.566", "16.0Mbps / 24.0Mbps", false},
        {"full sub stream, allowance for all",
         input("MT-108", 16, rows(16, true, "1.0Mbps"), true, k1TB, 64), texts(16, "0.676"),
         "10.917", "261.998", "87.236", "3.635", "16.0Mbps / 64.0Mbps", false},
        {"light model name matched by case",
         input("mt-102", 16, rows(16, true, "1.0Mbps"), true, k1TB, 24), texts(16, "0.676"),
         "10.917", "261.998", "87.236", "3.635", "16.0Mbps / 24.0Mbps", false},
        {"sum equal to the maximum is within",
         input("MT-101", 4, rows(4, true, "4.0Mbps"), false, k250GB, 16), texts(4, "1.676"),
         "6.732", "161.576", "34.535", "1.439", "16.0Mbps / 16.0Mbps", false},
        {"typed bitrate above the maximum", input("MT-101", 4, fourthTyped, false, k250GB, 16),
         quarterRows, "6.942", "166.605", "33.492", "1.396", "16.5Mbps / 16.0Mbps", true},
        {"empty text still earns the allowance",
         input("MT-101", 4, firstRowOnly(4, ""), false, k250GB, 16),
         {"0.000", "0.000", "0.000", "0.000"},
         "0.007",
         "0.161",
         "34672.913",
         "1444.705",
         "0.0Mbps / 16.0Mbps",
         false},
        {"kilo text read as megabits",
         input("MT-108", 16, firstRowOnly(16, "512Kbps"), false, k250GB, 64),
         [] {
             // Only the first row is enabled. 512 read as megabits gives 512 × 0.419 = 214.577
             // GB/h, far above the 64 maximum.
             auto t = texts(16, "0.000");
             t[0] = "214.577";
             return t;
         }(),
         "214.583", "5150.002", "1.083", "0.045", "512.0Mbps / 64.0Mbps", true},
        {"model without a maximum", input("MT-501", 4, rows(4, true, "1.0Mbps"), false, k250GB, 0),
         texts(4, "0.419"), "1.703", "40.877", "136.508", "5.688", "4.0Mbps / 0.0Mbps", true},
        {"disk text that names no size",
         input("MT-101", 4, firstRowOnly(4, "1.0Mbps"), false, std::nullopt, 16),
         {"0.419", "0.000", "0.000", "0.000"},
         "0.426",
         "10.219",
         "",
         "",
         "1.0Mbps / 16.0Mbps",
         false},
        {"no model rows",
         input("MT-999", 0, {}, true, k250GB, 0),
         {},
         "0.000",
         "0.000",
         "MAX",
         "MAX",
         "0.0Mbps / 0.0Mbps",
         false},
    };
    for (const ReportCase &c : cases) {
        SCOPED_TRACE(c.name);
        const NvrEstimateResult result = NvrEstimate(c.input);
        EXPECT_EQ(result.rowTexts, c.rowTexts);
        EXPECT_EQ(result.totals.totalHourText, c.hour);
        EXPECT_EQ(result.totals.totalDayText, c.day);
        EXPECT_EQ(result.totals.fullHoursText, c.fullHours);
        EXPECT_EQ(result.totals.fullDaysText, c.fullDays);
        EXPECT_EQ(result.bitrate.text, c.bitrateLine);
        EXPECT_EQ(result.bitrate.overLimit, c.overLimit);
    }
}

// This bitrate writes 0.0025 GB per hour, just above the half when the
// factors are applied as bit/s x 60 x 60 x 2^-33; as bit/s x 3600 x 2^-33 it
// lands just below and would show 0.002.
TEST(NvrEstimateTest, ARowFigureKeepsTheOrderOfItsFactors)
{
    const NvrEstimateResult result =
        NvrEstimate(input("MT-101", 1, {{true, "0.005965232355555555Mbps"}}, false, k250GB, 16));
    EXPECT_EQ(result.rowTexts, std::vector<std::string>{"0.003"});
}

TEST(NvrEstimateTest, WarningNamesTheMaximumNotTheSum)
{
    // Sixteen 2.0Mbps rows sum to 32.0 against MT-102's 24. The line shows both numbers; the
    // warning shows only the maximum.
    NvrEstimateInput in = input("MT-102", 16, rows(16, true, "2.0Mbps"), false, k250GB, 24);
    const NvrEstimateResult result = NvrEstimate(in);
    EXPECT_TRUE(result.bitrate.overLimit);
    EXPECT_EQ(result.bitrate.text, "32.0Mbps / 24.0Mbps");
    EXPECT_EQ(english(result.bitrate.warningText), "Total Bitrate is 24.0Mbps, please reset.");
    EXPECT_EQ(result.bitrateSumMbps, 32.0);
}

TEST(NvrEstimateTest, NoFullRecordValueWhenNothingIsRecorded)
{
    const NvrEstimateResult result =
        NvrEstimate(input("MT-101", 4, rows(4, false, "1.0Mbps"), true, k250GB, 16));
    // With nothing recorded the hourly total is 0. The full-record values stay empty instead of
    // holding the capacity divided by zero, and their texts read MAX, as in the report cases.
    EXPECT_EQ(result.totals.totalHour, 0.0);
    EXPECT_FALSE(result.totals.fullHours.has_value());
    EXPECT_FALSE(result.totals.fullDays.has_value());
}

TEST(NvrEstimateTest, OnlyRowsOfTheModelAndOfTheInputTakePart)
{
    // Rows above the channel count are ignored, also for the allowance.
    const NvrEstimateResult fewer =
        NvrEstimate(input("MT-101", 2, rows(25, true, "1.0Mbps"), false, k250GB, 16));
    const NvrEstimateResult exact =
        NvrEstimate(input("MT-101", 2, rows(2, true, "1.0Mbps"), false, k250GB, 16));
    // The 23 extra rows change neither the total nor the sum, which stays 2 × 1.0 = 2.0.
    EXPECT_EQ(fewer.rowTexts.size(), 2u);
    EXPECT_EQ(fewer.totals.totalHour, exact.totals.totalHour);
    EXPECT_EQ(fewer.bitrateSumMbps, 2.0);

    // A channel count above the rows given never reads past them.
    const NvrEstimateResult truncated =
        NvrEstimate(input("MT-109", 25, rows(3, true, "1.0Mbps"), false, k250GB, 100));
    EXPECT_EQ(truncated.rowTexts.size(), 3u);
    EXPECT_EQ(truncated.bitrateSumMbps, 3.0);

    // A negative channel count reads no rows, which leaves a zero total shown as MAX.
    const NvrEstimateResult negative =
        NvrEstimate(input("MT-101", -1, rows(4, true, "1.0Mbps"), false, k250GB, 16));
    EXPECT_TRUE(negative.rowTexts.empty());
    EXPECT_EQ(negative.totals.fullHoursText, "MAX");
}

TEST(NvrEstimateTest, UsesTheGivenDecimalSeparator)
{
    NvrEstimateInput in = input("MT-101", 4, firstRowOnly(4, "1.0Mbps"), false, k250GB, 16);
    // The separator replaces the point in every number text: row figures, totals, the bitrate line
    // and the warning.
    in.decimalSeparator = ",";
    const NvrEstimateResult result = NvrEstimate(in);
    EXPECT_EQ(result.rowTexts[0], "0,419");
    EXPECT_EQ(result.totals.fullHoursText, "546,030");
    EXPECT_EQ(result.bitrate.text, "1,0Mbps / 16,0Mbps");
    EXPECT_EQ(english(result.bitrate.warningText), "Total Bitrate is 16,0Mbps, please reset.");
}

TEST(NvrEstimateTest, OppositeInfiniteBitratesAreOverTheLimit)
{
    // 1e400 and -1e400 read as +inf and -inf, and their sum is NaN. NaN > 16 is false, so
    // expecting over-limit to be true requires the check to count a NaN sum as over.
    auto channelRows = rows(2, true, "1e400");
    channelRows[1].bitrateText = "-1e400";
    const NvrEstimateResult result =
        NvrEstimate(input("MT-101", 2, channelRows, false, k250GB, 16));
    EXPECT_TRUE(std::isnan(result.bitrateSumMbps));
    EXPECT_TRUE(result.bitrate.overLimit);
}

} // namespace
} // namespace rp
