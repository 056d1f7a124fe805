#include "estimate/ReportText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace rp {
namespace {

ReportTotals totals(std::string hour, std::string day, std::string fullHours, std::string fullDays)
{
    ReportTotals t;
    t.totalHourText = std::move(hour);
    t.totalDayText = std::move(day);
    t.fullHoursText = std::move(fullHours);
    t.fullDaysText = std::move(fullDays);
    return t;
}

struct TextCase {
    const char *name;
    ReportCopy report;
    std::string expected;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

ReportCopy copy(std::string page, std::string model, std::vector<ReportChannel> channels,
                std::string limitCaption, std::string limitLine, std::string diskSize)
{
    ReportCopy r;
    r.page = std::move(page);
    r.model = std::move(model);
    r.channels = std::move(channels);
    r.limitCaption = std::move(limitCaption);
    r.limitLine = std::move(limitLine);
    r.totalHour = "2.198";
    r.totalDay = "52.752";
    r.diskSize = std::move(diskSize);
    r.fullHours = "105.891";
    r.fullDays = "4.412";
    return r;
}

const TextCase kTextCases[] = {
    {"no_channel_no_heading", copy("DVR", "MT-501", {}, "Total CIF", "0.0CIF / 240.0CIF", "1TB"),
     "DVR\tMT-501\n"
     "Total CIF\t0.0CIF / 240.0CIF\n"
     "Total Data/Hour (GB)\t2.198\n"
     "Total Data/Day (GB)\t52.752\n"
     "Hard Disk Size\t1TB\n"
     "Full Record Time (Hour)\t105.891\n"
     "Full Record Time (Day)\t4.412\n"},
    {"two_digit_channel",
     copy("Hybrid", "MT-303", {{16, "IP-Camera 8.0MKbps", "3.354"}}, "Total BitRate",
          "8.0Mbps / 24.0Mbps", "250GB"),
     "Hybrid\tMT-303\n"
     "Channel\tData/Hour(GB)\n"
     "CH16 IP-Camera 8.0MKbps\t3.354\n"
     "Total BitRate\t8.0Mbps / 24.0Mbps\n"
     "Total Data/Hour (GB)\t2.198\n"
     "Total Data/Day (GB)\t52.752\n"
     "Hard Disk Size\t250GB\n"
     "Full Record Time (Hour)\t105.891\n"
     "Full Record Time (Day)\t4.412\n"},
    // Typed or pasted into a selector, a tab would add a column and a line
    // break a line: each stays in its one cell as a space.
    {"tab_and_breaks_stay_in_their_cell",
     copy("NVR", "MT-\r\n101", {{1, "4.0\tMbps", "1.717"}}, "Total BitRate", "4.0Mbps / 16.0Mbps",
          "250\tGB\n"),
     "NVR\tMT-  101\n"
     "Channel\tData/Hour(GB)\n"
     "CH01 4.0 Mbps\t1.717\n"
     "Total BitRate\t4.0Mbps / 16.0Mbps\n"
     "Total Data/Hour (GB)\t2.198\n"
     "Total Data/Day (GB)\t52.752\n"
     "Hard Disk Size\t250 GB \n"
     "Full Record Time (Hour)\t105.891\n"
     "Full Record Time (Day)\t4.412\n"},
    // Blanks the user typed are kept as typed.
    {"typed_blanks_kept",
     copy("NVR", "MT-101", {{2, "2.0  Mbps", "0.838"}}, "Total BitRate", "2.0Mbps / 16.0Mbps",
          " 250GB"),
     "NVR\tMT-101\n"
     "Channel\tData/Hour(GB)\n"
     "CH02 2.0  Mbps\t0.838\n"
     "Total BitRate\t2.0Mbps / 16.0Mbps\n"
     "Total Data/Hour (GB)\t2.198\n"
     "Total Data/Day (GB)\t52.752\n"
     "Hard Disk Size\t 250GB\n"
     "Full Record Time (Hour)\t105.891\n"
     "Full Record Time (Day)\t4.412\n"},
};

class ReportTextTest : public testing::TestWithParam<TextCase>
{
};

TEST_P(ReportTextTest, LinesOfCaptionTabValue)
{
    EXPECT_EQ(reportText(GetParam().report), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase> &info) {
                             return std::string(info.param.name);
                         });

// What each page's copy takes from its estimate: the ticked channels among
// those taking part, each with its settings as the row shows them.
TEST(ReportCopyTest, NvrListsTickedChannelsTakingPart)
{
    NvrEstimateInput input;
    input.channelCount = 3;
    input.rows = {{true, "4.0Mbps"}, {false, "2.0Mbps"}, {true, "1.0Mbps"}, {true, "8.0Mbps"}};
    NvrEstimateResult result;
    result.rowTexts = {"1.717", "0.000", "0.419"};
    result.totals = totals("2.198", "52.752", "105.891", "4.412");
    result.bitrate.text = "5.0Mbps / 16.0Mbps";

    EXPECT_EQ(reportText(nvrReportCopy("MT-101", input, result, "250GB")),
              "NVR\tMT-101\n"
              "Channel\tData/Hour(GB)\n"
              "CH01 4.0Mbps\t1.717\n"
              "CH03 1.0Mbps\t0.419\n"
              "Total BitRate\t5.0Mbps / 16.0Mbps\n"
              "Total Data/Hour (GB)\t2.198\n"
              "Total Data/Day (GB)\t52.752\n"
              "Hard Disk Size\t250GB\n"
              "Full Record Time (Hour)\t105.891\n"
              "Full Record Time (Day)\t4.412\n");
}

TEST(ReportCopyTest, HybridNamesCameraAndQuality)
{
    HybridEstimateInput input;
    input.channelCount = 2;
    input.rows = {{true, "IP-Camera", "8.0MKbps"}, {true, "Analog-Camera", "256Kbps(Low)"}};
    HybridEstimateResult result;
    result.rowTexts = {"3.354", "0.107"};
    result.totals = totals("3.463", "83.112", "67.207", "0.809");
    result.bitrate.text = "8.3Mbps / 16.0Mbps";

    EXPECT_EQ(reportText(hybridReportCopy("MT-301", input, result, "250GB")),
              "Hybrid\tMT-301\n"
              "Channel\tData/Hour(GB)\n"
              "CH01 IP-Camera 8.0MKbps\t3.354\n"
              "CH02 Analog-Camera 256Kbps(Low)\t0.107\n"
              "Total BitRate\t8.3Mbps / 16.0Mbps\n"
              "Total Data/Hour (GB)\t3.463\n"
              "Total Data/Day (GB)\t83.112\n"
              "Hard Disk Size\t250GB\n"
              "Full Record Time (Hour)\t67.207\n"
              "Full Record Time (Day)\t0.809\n");
}

TEST(ReportCopyTest, DvrNamesResolutionQualityAndFrameRate)
{
    DvrEstimateInput input;
    input.channelCount = 2;
    input.rows = {{true, "D1", "Best", 15.0}, {true, "CIF", "Low", 7.5}};
    DvrEstimateResult result;
    result.rowTexts = {"0.503", "0.034"};
    result.cifLineText = "67.5CIF / 240.0CIF";
    result.totals = totals("0.544", "0.023", "427.574", "17.816");

    EXPECT_EQ(reportText(dvrReportCopy("MT-501", input, result, "250GB")),
              "DVR\tMT-501\n"
              "Channel\tData/Hour(GB)\n"
              "CH01 D1 Best 15fps\t0.503\n"
              "CH02 CIF Low 8fps\t0.034\n"
              "Total CIF\t67.5CIF / 240.0CIF\n"
              "Total Data/Hour (GB)\t0.544\n"
              "Total Data/Day (GB)\t0.023\n"
              "Hard Disk Size\t250GB\n"
              "Full Record Time (Hour)\t427.574\n"
              "Full Record Time (Day)\t17.816\n");
}

} // namespace
} // namespace rp
