// Typed numbers under the user's decimal separator in the estimates, and
// reports for a disk text that names no size.

#include "estimate/DvrEstimate.h"
#include "estimate/HybridEstimate.h"
#include "estimate/NvrEstimate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rp {
namespace {

// Each case feeds NVRChannelMbps a typed bitrate and the locale's decimal separator. Both the
// point and that separator act as the decimal mark, but only one mark is taken: "1,2,3" and
// "1.2,3" both stop at 1.2. A separator that holds a digit, or is empty, is not taken as a mark,
// so "2x15" under "x1" reads 2. Text with no leading number reads 0.
TEST(TypedNumbersTest, BitratesTakeTheLocaleSeparatorAsWellAsThePoint)
{
    // separator may be several bytes long, as in the multi-byte case; mbps is the exact double
    // expected back.
    const struct {
        const char *name;
        std::string text;
        std::string separator;
        double mbps;
    } cases[] = {
        {"comma under a comma locale", "2,5Mbps", ",", 2.5},
        {"point under a comma locale", "2.5Mbps", ",", 2.5},
        {"signed, comma under a comma locale", "+2,5Mbps", ",", 2.5},
        {"negative, comma under a comma locale", "-2,5Mbps", ",", -2.5},
        {"listed text under a comma locale", "8.0Mbps", ",", 8.0},
        {"comma under a point locale stops the number", "2,5Mbps", ".", 2.0},
        {"leading comma", ",5Mbps", ",", 0.5},
        {"comma and exponent", "2,5e1", ",", 25.0},
        {"second comma stops", "1,2,3", ",", 1.2},
        {"comma after the point stops", "1.2,3", ",", 1.2},
        {"separator of several bytes", "2\u066b5Mbps", "\u066b", 2.5},
        {"separator with a digit is ignored", "2x15", "x1", 2.0},
        {"empty separator is ignored", "2,5", "", 2.0},
        {"no number", "abc", ",", 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_EQ compares the doubles exactly, so the parse must land on the same double as the
        // literal, 1.2 included.
        EXPECT_EQ(NVRChannelMbps(c.text, c.separator), c.mbps);
    }
}

TEST(TypedNumbersTest, NvrRowsReadTheLocaleSeparator)
{
    NvrEstimateInput in;
    in.channelCount = 1;
    in.rows = {{true, "2,5Mbps"}};
    in.capacityGB = 232.5;
    in.maxBitRate = 16;
    in.decimalSeparator = ",";
    const NvrEstimateResult result = NvrEstimate(in);
    EXPECT_EQ(result.bitrateSumMbps, 2.5);
    EXPECT_EQ(result.rowTexts, std::vector<std::string>{"1,048"});
    EXPECT_EQ(result.bitrate.text, "2,5Mbps / 16,0Mbps");
}

// A disk text that names no size gives no recording time rather than one
// computed from 0 GB, whether or not anything is recorded.
TEST(TypedNumbersTest, NoDiskSizeLeavesBothFullRecordTextsEmpty)
{
    // All three pages get capacityGB = std::nullopt. The Hybrid row is unticked, so that page
    // covers the case where nothing is recorded.
    NvrEstimateInput nvr;
    nvr.channelCount = 1;
    nvr.rows = {{true, "1.0Mbps"}};
    nvr.capacityGB = std::nullopt;
    HybridEstimateInput hybrid;
    hybrid.channelCount = 1;
    hybrid.rows = {{false, "Analog-Camera", "2.0Mbps(Best)"}};
    hybrid.capacityGB = std::nullopt;
    DvrEstimateInput dvr;
    dvr.channelCount = 1;
    dvr.rows = {{true, "D1", "Best", 15}};
    dvr.firstFourEnabled = {true, false, false, false};
    dvr.capacityGB = std::nullopt;
    // The hour totals still appear. NVR is 0.419 + 0.0067 allowance = 0.426. The unticked Hybrid
    // row gives 0.000. DVR is D1 Best at 15 FPS, 1.171875, plus 8 kbit/s, 0.003353, which gives
    // 1.175. Only the full-record texts and values stay empty.
    const struct {
        const char *name;
        ReportTotals totals;
        std::string hour;
    } cases[] = {
        {"NVR, recording", NvrEstimate(nvr).totals, "0.426"},
        {"Hybrid, nothing recorded", HybridEstimate(hybrid).totals, "0.000"},
        {"DVR, recording", DvrEstimate(dvr).totals, "1.175"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.totals.totalHourText, c.hour);
        EXPECT_EQ(c.totals.fullHoursText, "");
        EXPECT_EQ(c.totals.fullDaysText, "");
        EXPECT_FALSE(c.totals.fullHours.has_value());
        EXPECT_FALSE(c.totals.fullDays.has_value());
    }
}

} // namespace
} // namespace rp
