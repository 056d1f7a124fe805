/*
 * Checks the hybrid-recorder estimate against fixed report texts. HYBRIDQualityBitRate is tested
 * on its own as an exact lookup from quality text to bit/s. The other tests build
 * HybridEstimateInput values through the rows, join, texts and input helpers, then compare each
 * text HybridEstimate returns: per-row GB/h, hourly and daily totals, how long the disk lasts, and
 * the bitrate line with its over-limit flag. The model's light-sub-stream flag comes from one
 * shared Catalogue, so a case's figures depend on its model's catalogue entry as well as on its
 * rows.
 */
#include "estimate/HybridEstimate.h"

#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rp {
namespace {

// Capacities in GB given as the disk size. Each full-hours figure below is one of these divided by
// the unrounded hourly total.
constexpr double k250GB = 232.5;
constexpr double k500GB = 465.0;
constexpr double k1TB = 952.32;
// Camera type texts must match exactly, so "ip-camera" in a case below counts as an unknown type.
const std::string kAnalog = "Analog-Camera";
const std::string kIP = "IP-Camera";

struct QualityCase {
    std::string text;
    double bitsPerSecond;
};

TEST(HYBRIDQualityBitRateTest, ExactTextsOnly)
{
    // Matching is exact and case-sensitive, with no trimming. A leading or trailing blank, lower
    // case or a missing bracket gives 0, and so does a well-formed rate that is not listed, such
    // as 3.0Mbps. The MKbps forms count as megabits, so 3.0MKbps gives 3,000,000.
    const std::vector<QualityCase> cases = {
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
        // Anything else is not understood, however close.
        {"3.0Mbps", 0},
        {"8.0Mbps", 0},
        {"1.0Mbps ", 0},
        {" 1.0Mbps", 0},
        {"2.0mbps(best)", 0},
        {"8.0mkbps", 0},
        {"2.0Mbps(Best", 0},
        {"", 0},
    };
    for (const QualityCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HYBRIDQualityBitRate(c.text), c.bitsPerSecond);
    }
}

// Returns count identical rows. count must not be negative, because it is cast to size_t.
std::vector<HybridChannelInput> rows(int count, bool enabled, const std::string &camera,
                                     const std::string &quality)
{
    return std::vector<HybridChannelInput>(static_cast<std::size_t>(count),
                                           HybridChannelInput{enabled, camera, quality});
}

// a is taken by value, so the joined vector is built and returned without changing the caller's
// vector.
std::vector<HybridChannelInput> join(std::vector<HybridChannelInput> a,
                                     const std::vector<HybridChannelInput> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Expands (count, text) runs into the flat list the estimate returns, one entry per row; {{3,
// "4.292"}, {1, "4.426"}} gives four strings.
std::vector<std::string> texts(std::initializer_list<std::pair<int, const char *>> runs)
{
    std::vector<std::string> result;
    for (const auto &[count, text] : runs)
        result.insert(result.end(), static_cast<std::size_t>(count), text);
    return result;
}

// The model's sub-stream class comes from the catalogue, as the page takes it.
HybridEstimateInput input(const char *model, int n, std::vector<HybridChannelInput> channelRows,
                          bool sub, bool mobile, std::optional<double> capacity, int max)
{
    // Constructed on the first call and shared by every later case.
    static const Catalogue catalogue;
    // The braced list follows the member order of HybridEstimateInput: light-sub-stream flag,
    // channel count, rows, sub and mobile flags, capacity, maximum, then the decimal separator.
    return {catalogue.lightSubStream(model, Page::HYBRID),
            n,
            std::move(channelRows),
            sub,
            mobile,
            capacity,
            max,
            "."};
}

// One expected report: the row texts, the four totals, the "sum / maximum" line and whether the
// sum is over the maximum.
struct ReportCase {
    const char *name;
    HybridEstimateInput input;
    std::vector<std::string> rowTexts;
    std::string hour, day, fullHours, fullDays;
    std::string bitrateLine;
    bool overLimit;
};

TEST(HybridEstimateTest, ReportTexts)
{
    // Disabled rows. Each shows 0.000 and adds nothing to the totals, not even an allowance,
    // whatever its quality says.
    const auto unused = [](int count) { return rows(count, false, kAnalog, "2.0Mbps(Best)"); };
    // Traced for the first case: a 2,000,000 bit/s main stream is 0.838 GB/h (bit/s × 3600 /
    // 2^33), and the analog row also keeps the 0.858 it shows for its mobile stream, so it shows
    // 1.696. Four rows plus four 16 kbit/s allowances of 0.0067 give 6.813 per hour, 163.507 per
    // day, 232.5 / 6.813 ≈ 34.127 hours and 1.422 days. In the capped case six enabled rows sum to
    // 15.774, and a total of 15.798 leaves room for about four allowances, not six.
    const std::vector<ReportCase> cases = {
        {"analog rows carry no sub stream",
         input("MT-301", 4, rows(4, true, kAnalog, "2.0Mbps(Best)"), true, true, k250GB, 16),
         texts({{4, "1.696"}}), "6.813", "163.507", "34.127", "1.422", "8.0Mbps / 16.0Mbps", false},
        {"sum equal to the maximum is within",
         input("MT-301", 4, rows(4, true, kIP, "4.0MKbps"), true, true, k250GB, 16),
         texts({{4, "2.749"}}), "11.024", "264.573", "21.091", "0.879", "16.0Mbps / 16.0Mbps",
         false},
        {"sum above the maximum",
         input("MT-301", 4, join(rows(3, true, kIP, "4.0MKbps"), rows(1, true, kIP, "8.0MKbps")),
               true, true, k250GB, 16),
         texts({{3, "2.749"}, {1, "4.426"}}), "12.700", "304.806", "18.307", "0.763",
         "20.0Mbps / 16.0Mbps", true},
        {"light sub stream and capped allowance",
         input("MT-303", 16,
               join(join(rows(3, true, kIP, "8.0MKbps"), rows(3, true, kAnalog, "256Kbps(Low)")),
                    unused(10)),
               true, true, k1TB, 24),
         texts({{3, "4.292"}, {3, "0.966"}, {10, "0.000"}}), "15.798", "379.157", "60.280", "2.512",
         "24.8Mbps / 24.0Mbps", true},
        {"other light model",
         input("QV-303", 16,
               join(join(rows(3, true, kIP, "8.0MKbps"), rows(3, true, kAnalog, "256Kbps(Low)")),
                    unused(10)),
               true, true, k1TB, 24),
         texts({{3, "4.292"}, {3, "0.966"}, {10, "0.000"}}), "15.798", "379.157", "60.280", "2.512",
         "24.8Mbps / 24.0Mbps", true},
        {"light sub stream on IP rows",
         input("MT-303", 16, join(rows(4, true, kIP, "1.0Mbps"), unused(12)), true, true, k250GB,
               24),
         texts({{4, "1.358"}, {12, "0.000"}}), "5.458", "130.999", "42.596", "1.775",
         "4.0Mbps / 24.0Mbps", false},
        {"full sub stream on IP rows",
         input("MT-304", 16, join(rows(4, true, kIP, "1.0Mbps"), unused(12)), true, true, k250GB,
               64),
         texts({{4, "1.492"}, {12, "0.000"}}), "5.995", "143.874", "38.784", "1.616",
         "4.0Mbps / 64.0Mbps", false},
        {"analog without mobile stream",
         input("MT-305", 9, rows(9, true, kAnalog, "1.0Mbps(Standard)"), true, false, k500GB, 45),
         texts({{9, "0.419"}}), "3.832", "91.973", "121.340", "5.056", "9.0Mbps / 45.0Mbps", false},
        {"IP without mobile stream",
         input("MT-305", 9, rows(9, true, kIP, "1.0Mbps"), true, false, k500GB, 45),
         texts({{9, "0.634"}}), "5.763", "138.322", "80.682", "3.362", "9.0Mbps / 45.0Mbps", false},
        {"nothing enabled", input("MT-302", 9, unused(9), true, true, k250GB, 27),
         texts({{9, "0.000"}}), "0.000", "0.000", "MAX", "MAX", "0.0Mbps / 27.0Mbps", false},
        {"unknown quality keeps the mobile stream",
         input("MT-301", 4, join(rows(1, true, kAnalog, "3.0Mbps"), unused(3)), true, true, k250GB,
               16),
         texts({{1, "0.858"}, {3, "0.000"}}), "0.865", "20.760", "268.782", "11.199",
         "0.0Mbps / 16.0Mbps", false},
        // 232.5 GB over the allowance of 16 kbit/s (0.006705522537231445 GB/h), then over 24.
        {"unknown camera type earns only the allowance",
         input("MT-301", 4, join(rows(1, true, "ip-camera", "2.0Mbps(Best)"), unused(3)), true,
               true, k250GB, 16),
         texts({{4, "0.000"}}), "0.007", "0.161", "34672.913", "1444.705", "0.0Mbps / 16.0Mbps",
         false},
        {"disk text that names no size",
         input("MT-301", 4, rows(4, true, kAnalog, "2.0Mbps(Best)"), true, true, std::nullopt, 16),
         texts({{4, "1.696"}}), "6.813", "163.507", "", "", "8.0Mbps / 16.0Mbps", false},
        {"unknown model",
         input("XX-1", 0, {}, true, true, k250GB, 0),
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
        const HybridEstimateResult result = HybridEstimate(c.input);
        EXPECT_EQ(result.rowTexts, c.rowTexts);
        EXPECT_EQ(result.totals.totalHourText, c.hour);
        EXPECT_EQ(result.totals.totalDayText, c.day);
        EXPECT_EQ(result.totals.fullHoursText, c.fullHours);
        EXPECT_EQ(result.totals.fullDaysText, c.fullDays);
        EXPECT_EQ(result.bitrate.text, c.bitrateLine);
        EXPECT_EQ(result.bitrate.overLimit, c.overLimit);
    }
}

TEST(HybridEstimateTest, WarningNamesTheMaximum)
{
    // Sixteen 2.0Mbps IP rows sum to 32.0, above MT-303's 24. The warning quotes the 24 limit,
    // while bitrateSumMbps keeps the true sum.
    const HybridEstimateResult result =
        HybridEstimate(input("MT-303", 16, rows(16, true, kIP, "2.0Mbps"), true, true, k250GB, 24));
    EXPECT_TRUE(result.bitrate.overLimit);
    EXPECT_EQ(english(result.bitrate.warningText), "Total Bitrate is 24.0Mbps, please reset.");
    EXPECT_EQ(result.bitrateSumMbps, 32.0);
}

TEST(HybridEstimateTest, ChannelCountAboveTheRowsReadsOnlyTheRows)
{
    // A typed 25-channel model name: the page has only 16 rows to give.
    const HybridEstimateResult result = HybridEstimate(
        input("MT-109", 25, rows(16, true, kAnalog, "1.0Mbps(Standard)"), false, false, k250GB, 0));
    // Only the 16 given rows are read, so the row count is 16 and not 25, and the sum is 16 × 1.0.
    ASSERT_EQ(result.rowTexts.size(), 16u);
    EXPECT_EQ(result.bitrateSumMbps, 16.0);
    EXPECT_EQ(result.totals.totalHourText, "6.813"); // 16 x 0.419 + 16 allowances
}

TEST(HybridEstimateTest, RowsAboveTheChannelCountAreIgnored)
{
    // Only the first four of the sixteen rows count. Their 4 × 8.0 = 32.0 is shown against
    // MT-301's maximum of 16.
    const HybridEstimateResult result = HybridEstimate(
        input("MT-301", 4, rows(16, true, kIP, "8.0MKbps"), false, false, k250GB, 16));
    EXPECT_EQ(result.rowTexts.size(), 4u);
    EXPECT_EQ(result.bitrateSumMbps, 32.0);
    EXPECT_EQ(result.bitrate.text, "32.0Mbps / 16.0Mbps");
}

} // namespace
} // namespace rp
