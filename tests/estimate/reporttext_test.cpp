/*
 * Checks the tab-separated copy of a page's report and the English of its lines. Each test builds
 * an estimate input, works it out with NvrEstimate, HybridEstimate or DvrEstimate, and hands input
 * and result with a heading to nvrReport, hybridReport or dvrReport. addRetention may then add the
 * retention block from diskForRetention, and reportText turns the sheet into lines of caption, tab
 * and value. Single lines are looked up with findLine and rendered with english. addRetention can
 * be called again on the same sheet, and its shortfall warning follows the latest call.
 */
#include "estimate/ReportText.h"

#include "estimate/BitrateLine.h"
#include "estimate/ReportCaptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace rp {
namespace {

// Program name, version, model and the disk text as chosen, in that order.
const ReportHeading kHeading{"Recording Planner", "1.1.0", "MT-104", "1.0TB"};

// MT-104 (maximum 24) with CH02 cleared, both streams, "1.0TB".
NvrEstimateInput nvrInput()
{
    NvrEstimateInput input;
    // Four rows; CH02 is cleared and so left out of the copy.
    input.channelCount = 4;
    input.rows = {{true, "1.0Mbps"}, {false, "1.0Mbps"}, {true, "4.0Mbps"}, {true, "1.0Mbps"}};
    input.recordSubStream = true;
    input.recordMobileStream = true;
    // 952.32 GB is the usable share of the listed 1.0TB: 1024 GB x 93 %.
    input.capacityGB = 952.32;
    input.maxBitRate = 24;
    return input;
}

TEST(ReportTextTest, NvrEstimate)
{
    const NvrEstimateInput input = nvrInput();
    // Only ticked rows count, so the total rate is 1 + 4 + 1 = 6.0 Mbps; the channel figures add
    // to 3.285, and the allowance line brings them to the 3.304 shown. 3.304 x 24 would give
    // 79.296, yet the day shows 79.300, so the day and full-record figures come from the unrounded
    // hourly total: 952.32 GB over it gives 288.220 hours, and 288.220 / 24 = 12.009 days. The
    // allowance line has an empty Quality cell, keeping its figure in the Data/Hour column.
    EXPECT_EQ(reportText(nvrReport(kHeading, input, NvrEstimate(input))),
              "Recording Planner\t1.1.0\n"
              "Page\tNVR\n"
              "Model\tMT-104\n"
              "Record SubStream\tYes\n"
              "Record MobileStream\tYes\n"
              "Channel\tQuality\tData/Hour(GB)\n"
              "CH01\t1.0Mbps\t0.676\n"
              "CH03\t4.0Mbps\t1.933\n"
              "CH04\t1.0Mbps\t0.676\n"
              "Allowance and rounding\t\t0.019\n"
              "Total BitRate (Mbps)\t6.0\n"
              "Max BitRate (Mbps)\t24.0\n"
              "Total Data/Hour (GB)\t3.304\n"
              "Total Data/Day (GB)\t79.300\n"
              "Hard Disk Size (GB)\t1024\n"
              "Full Record Time (Hour)\t288.220\n"
              "Full Record Time (Day)\t12.009\n");
}

TEST(ReportTextTest, HybridOverTheLimit)
{
    HybridEstimateInput input;
    input.channelCount = 4;
    // Rates are labels that pass through as written; the four IP cameras add up to 20 Mbps, above
    // the 16 allowed, so a Warning line closes the copy.
    input.rows = {{true, "IP-Camera", "4.0MKbps"},
                  {true, "IP-Camera", "4.0MKbps"},
                  {true, "IP-Camera", "4.0MKbps"},
                  {true, "IP-Camera", "8.0MKbps"}};
    input.recordSubStream = true;
    input.recordMobileStream = true;
    // 232.5 GB is 250 GB x 93 %, while the disk line shows the listed 250.
    input.capacityGB = 232.5;
    input.maxBitRate = 16;
    const ReportHeading heading{"Recording Planner", "1.1.0", "MT-301", "250GB"};
    // 2.749 x 3 + 4.426 = 12.673, and the 0.027 allowance makes 12.700; with an extra Camera
    // column, the allowance line has three tabs before its figure.
    EXPECT_EQ(reportText(hybridReport(heading, input, HybridEstimate(input))),
              "Recording Planner\t1.1.0\n"
              "Page\tHybrid\n"
              "Model\tMT-301\n"
              "Record SubStream\tYes\n"
              "Record MobileStream\tYes\n"
              "Channel\tCamera\tQuality\tData/Hour(GB)\n"
              "CH01\tIP-Camera\t4.0MKbps\t2.749\n"
              "CH02\tIP-Camera\t4.0MKbps\t2.749\n"
              "CH03\tIP-Camera\t4.0MKbps\t2.749\n"
              "CH04\tIP-Camera\t8.0MKbps\t4.426\n"
              "Allowance and rounding\t\t\t0.027\n"
              "Total BitRate (Mbps)\t20.0\n"
              "Max BitRate (Mbps)\t16.0\n"
              "Total Data/Hour (GB)\t12.700\n"
              "Total Data/Day (GB)\t304.806\n"
              "Hard Disk Size (GB)\t250\n"
              "Full Record Time (Hour)\t18.307\n"
              "Full Record Time (Day)\t0.763\n"
              "Warning\tTotal BitRate is above the model's maximum.\n");
}

// Four D1 "Best" channels at 15 fps, NTSC, with the mobile stream, "250GB";
// the window's decimal separator is a comma; thirty days asked for.
TEST(ReportTextTest, DvrWithCommaAndRetention)
{
    DvrEstimateInput input;
    input.channelCount = 4;
    input.recordMobileStream = true;
    input.firstFourEnabled = {true, true, true, true};
    // Four ticked D1 rows at Best and 15 fps; firstFourEnabled marks them among CH01 to CH04.
    input.rows.assign(4, {true, "D1", "Best", 15});
    input.capacityGB = 232.5;
    // The comma reaches every figure of the page and of the retention block, but not the listed
    // size "6.0TB", which is a name from the list.
    input.decimalSeparator = ",";
    const DvrEstimateResult result = DvrEstimate(input);
    Report sheet = dvrReport({"Recording Planner", "1.1.0", "MT-501", "250GB"}, input, result);
    // The block is worked from the result's unrounded hourly total: 30 days x 24 h at about 6.0193
    // GB/h gives 4333.875 GB usable, and 4333.875 / 0.93 = 4660.080 GB of disk.
    addRetention(sheet, diskForRetention(30, result.totals.totalHour), ",");
    // Video System shows NTSC though the input sets none, so it comes from the input's default.
    EXPECT_EQ(reportText(sheet), "Recording Planner\t1.1.0\n"
                                 "Page\tDVR\n"
                                 "Model\tMT-501\n"
                                 "Record MobileStream\tYes\n"
                                 "Video System\tNTSC\n"
                                 "Channel\tResolution\tQuality\tFPS\tData/Hour(GB)\n"
                                 "CH01\tD1\tBest\t15\t1,501\n"
                                 "CH02\tD1\tBest\t15\t1,501\n"
                                 "CH03\tD1\tBest\t15\t1,501\n"
                                 "CH04\tD1\tBest\t15\t1,501\n"
                                 "Allowance and rounding\t\t\t\t0,015\n"
                                 "Total CIF\t240,0\n"
                                 "Max CIF\t240,0\n"
                                 "Total Data/Hour (GB)\t6,019\n"
                                 "Total Data/Day (GB)\t144,462\n"
                                 "Hard Disk Size (GB)\t250\n"
                                 "Full Record Time (Hour)\t38,626\n"
                                 "Full Record Time (Day)\t1,609\n"
                                 "Retention (Day)\t30\n"
                                 "Usable Capacity Needed (GB)\t4333,875\n"
                                 "Hard Disk Size Needed (GB)\t4660,080\n"
                                 "Smallest Listed Hard Disk Size\t6.0TB\n");
}

TEST(ReportTextTest, TypedTabsAndLineBreaksStayInTheirCell)
{
    NvrEstimateInput input = nvrInput();
    // Each tab, carriage return and line feed the user typed becomes one blank in the copy, so
    // "1.0\tMbps\r\n" shows as "1.0 Mbps  ", and the row still yields 0.676.
    input.rows[0].bitrateText = "1.0\tMbps\r\n";
    input.rows[2].bitrateText = "4.0  Mbps"; // blanks the user typed are kept as typed
    // The model text is cleaned the same way: "MT\t104\n" shows as "MT 104 ".
    const Report sheet = nvrReport({"Recording Planner", "1.1.0", "MT\t104\n", "1.0TB"},
                                           input, NvrEstimate(input));
    EXPECT_EQ(reportText(sheet), "Recording Planner\t1.1.0\n"
                                 "Page\tNVR\n"
                                 "Model\tMT 104 \n"
                                 "Record SubStream\tYes\n"
                                 "Record MobileStream\tYes\n"
                                 "Channel\tQuality\tData/Hour(GB)\n"
                                 "CH01\t1.0 Mbps  \t0.676\n"
                                 "CH03\t4.0  Mbps\t1.933\n"
                                 "CH04\t1.0Mbps\t0.676\n"
                                 "Allowance and rounding\t\t0.019\n"
                                 "Total BitRate (Mbps)\t6.0\n"
                                 "Max BitRate (Mbps)\t24.0\n"
                                 "Total Data/Hour (GB)\t3.304\n"
                                 "Total Data/Day (GB)\t79.300\n"
                                 "Hard Disk Size (GB)\t1024\n"
                                 "Full Record Time (Hour)\t288.220\n"
                                 "Full Record Time (Day)\t12.009\n");
}

// The warning comes after the figures and before the retention lines.
TEST(ReportTextTest, WarningBeforeRetention)
{
    HybridEstimateInput input;
    // One IP camera at 8 Mbps against a maximum of 4; both stream flags keep their default, shown
    // as No.
    input.channelCount = 1;
    input.rows = {{true, "IP-Camera", "8.0MKbps"}};
    input.capacityGB = 232.5;
    input.maxBitRate = 4;
    const HybridEstimateResult result = HybridEstimate(input);
    Report sheet =
        hybridReport({"Recording Planner", "1.1.0", "MT-301", "250GB"}, input, result);
    // 720 h at about 3.3595 GB/h gives 2418.816 GB usable, and 2418.816 / 0.93 = 2600.878 GB of
    // disk, so the smallest listed size is 3.0TB.
    addRetention(sheet, diskForRetention(30, result.totals.totalHour), ".");
    EXPECT_EQ(reportText(sheet), "Recording Planner\t1.1.0\n"
                                 "Page\tHybrid\n"
                                 "Model\tMT-301\n"
                                 "Record SubStream\tNo\n"
                                 "Record MobileStream\tNo\n"
                                 "Channel\tCamera\tQuality\tData/Hour(GB)\n"
                                 "CH01\tIP-Camera\t8.0MKbps\t3.353\n"
                                 "Allowance and rounding\t\t\t0.006\n"
                                 "Total BitRate (Mbps)\t8.0\n"
                                 "Max BitRate (Mbps)\t4.0\n"
                                 "Total Data/Hour (GB)\t3.359\n"
                                 "Total Data/Day (GB)\t80.627\n"
                                 "Hard Disk Size (GB)\t250\n"
                                 "Full Record Time (Hour)\t69.207\n"
                                 "Full Record Time (Day)\t2.884\n"
                                 "Warning\tTotal BitRate is above the model's maximum.\n"
                                 "Retention (Day)\t30\n"
                                 "Usable Capacity Needed (GB)\t2418.816\n"
                                 "Hard Disk Size Needed (GB)\t2600.878\n"
                                 "Smallest Listed Hard Disk Size\t3.0TB\n");
}

// The value of the figure line of this kind; empty when there is none.
std::string figure(const Report &report, LineKind kind)
{
    // An empty string comes back both when the kind is missing and when its value renders empty.
    const ReportLine *line = findLine(report.figures, kind);
    return line ? english(line->value) : std::string();
}

// The disk line gives the nominal size the figures were worked out for: a
// listed choice's own number, a typed size in GB, nothing for a text that
// names no size.
TEST(ReportCopyTest, DiskLine)
{
    // A listed choice shows its own size as a whole number; a typed size shows usable capacity
    // over 93 % to three decimals: 9523.2 / 0.93 = 10240.000, and 2380.8 / 0.93 = 2560,000 with
    // the comma.
    const struct {
        const char *name;
        std::string diskSize;
        std::optional<double> capacityGB; // as the window reads the text
        std::string separator;
        std::string line;
    } cases[] = {
        {"listed choice", "1.0TB", 952.32, ".", "1024"},
        {"typed terabytes", "10TB", 9523.2, ".", "10240.000"},
        {"typed under a comma locale", "2,5 tb", 2380.8, ",", "2560,000"},
        {"typed gigabytes past the list", "2000GB", 1860.0, ".", "2000.000"},
        {"names no size", "big", std::nullopt, ".", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NvrEstimateInput input = nvrInput();
        input.capacityGB = c.capacityGB;
        input.decimalSeparator = c.separator;
        const Report report = nvrReport({"Recording Planner", "1.1.0", "MT-104", c.diskSize}, input,
                                        NvrEstimate(input));
        // Every case, "big" included, is expected to keep the disk line and its caption; only the
        // value goes empty.
        EXPECT_EQ(english(findLine(report.figures, LineKind::DiskSize)->caption),
                  "Hard Disk Size (GB)");
        EXPECT_EQ(figure(report, LineKind::DiskSize), c.line);
    }
}

TEST(ReportCopyTest, NotesSayWhatTheTotalsInclude)
{
    // The last note, shared by all three pages, ties the 93 % usable share to 1 TB = 1024 GB.
    const std::string usableShare = "Full Record Time uses the disk's usable share, 93 % of its "
                                    "size (1 TB counts as 1024 GB, 1 GB as 2^30 bytes).";
    const NvrEstimateInput nvr = nvrInput();
    HybridEstimateInput hybrid;
    // Hybrid and DVR use default inputs, since only the notes are checked.
    DvrEstimateInput dvr;
    const struct {
        const char *name;
        Report report;
        std::vector<std::string> notes;
    } cases[] = {
        {"NVR",
         nvrReport(kHeading, nvr, NvrEstimate(nvr)),
         {"A channel's Data/Hour includes its sub stream and mobile stream when they are "
          "recorded; the total per hour also holds an allowance for each ticked channel, on the "
          "line \"Allowance and rounding\".",
          usableShare}},
        {"Hybrid",
         hybridReport(kHeading, hybrid, HybridEstimate(hybrid)),
         {"A channel's Data/Hour includes its mobile stream when it is recorded, and on an IP "
          "camera its sub stream; the total per hour also holds an allowance for each ticked "
          "channel, on the line \"Allowance and rounding\".",
          usableShare}},
        {"DVR",
         dvrReport(kHeading, dvr, DvrEstimate(dvr)),
         {"A channel's Data/Hour includes its mobile stream when it is recorded; the total per "
          "hour also holds an allowance for each ticked channel among CH01 to CH04, on the line "
          "\"Allowance and rounding\".",
          usableShare}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        // Each note is compared in English, in the order the report keeps them.
        for (const Phrase &note : c.report.notes)
            notes.push_back(english(note));
        EXPECT_EQ(notes, c.notes);
    }
}

// A row of 1e20 Mbps gives a figure of twenty digits, too long to add up in
// thousandths: the line no channel shows is then worked out in doubles, where
// the allowance is lost beside such a total.
TEST(ReportCopyTest, RestBesideAnEnormousRow)
{
    NvrEstimateInput input = nvrInput();
    // The cleared CH02 leaves three channel lines, this enormous one first.
    input.rows[0].bitrateText = "1e20Mbps";
    const Report report = nvrReport(kHeading, input, NvrEstimate(input));
    ASSERT_EQ(report.channels.size(), 3u);
    EXPECT_EQ(report.channels[0].figure.text(), "41909515857696538624.000");
    EXPECT_EQ(report.rest.text(), "0.000");
}

// A typed bitrate too large for a double shows "INF"; the line no channel
// shows cannot be worked out from such texts and says so rather than a number.
TEST(ReportCopyTest, RestOfAnInfiniteTotalIsNotANumber)
{
    NvrEstimateInput input = nvrInput();
    // 1e400 is beyond the largest double, about 1.8e308, so the typed rate reads as infinite.
    input.rows[0].bitrateText = "1e400Mbps";
    const Report report = nvrReport(kHeading, input, NvrEstimate(input));
    ASSERT_EQ(report.channels.size(), 3u);
    EXPECT_EQ(report.channels[0].figure.text(), "INF");
    EXPECT_EQ(report.rest.text(), "NAN");
}

// The figure column of the channel lines and the line no channel shows.
double figureColumnSum(const Report &sheet)
{
    // The texts are read with stod, so this serves only reports using '.' as separator, as every
    // caller here does; rounding once at the end absorbs the float error of adding many
    // three-decimal texts.
    double thousandths = 0;
    for (const ChannelLine &line : sheet.channels)
        thousandths += std::stod(line.figure.text()) * 1000;
    thousandths += std::stod(sheet.rest.text()) * 1000;
    return std::round(thousandths);
}

struct SumCase {
    const char *name;
    int ticked;      // channels ticked from CH01 (NVR) or from firstTicked (DVR)
    int firstTicked; // DVR: the allowance counts only CH01 to CH04
    // The setting given to every row: a bitrate for NVR, a quality for DVR.
    std::string setting;
};

TEST(ReportCopyTest, NvrLinesAddUpToTheTotal)
{
    const std::vector<SumCase> cases = {
        {"nothing ticked", 0, 1, "1.0Mbps"},
        {"one channel", 1, 1, "1.0Mbps"},
        {"25 channels, each rounded up", 25, 1, "1.5Mbps"},
        {"25 channels, each rounded down", 25, 1, "1.0Mbps"},
        {"16 channels at 3.0Mbps", 16, 1, "3.0Mbps"},
    };
    for (const SumCase &c : cases) {
        SCOPED_TRACE(c.name);
        NvrEstimateInput input;
        input.channelCount = 25;
        // All 25 rows start cleared with the same setting; the loop then ticks the first c.ticked.
        input.rows.assign(25, {false, c.setting});
        for (int i = 0; i < c.ticked; ++i)
            input.rows[std::size_t(i)].enabled = true;
        input.recordSubStream = true;
        input.recordMobileStream = true;
        const NvrEstimateResult result = NvrEstimate(input);
        const Report sheet = nvrReport(kHeading, input, result);
        ASSERT_EQ(sheet.channels.size(), std::size_t(c.ticked));
        if (c.ticked == 25) {
            // Two-digit channel names run on past CH09: the sixteenth line is CH16.
            EXPECT_EQ(sheet.channels[15].channel, "CH16");
        }
        // The channel lines and the rest line add up, in thousandths, to the total per hour shown,
        // however each channel's figure was rounded; with nothing ticked, the rest line alone
        // carries the total.
        EXPECT_EQ(figureColumnSum(sheet),
                  std::round(std::stod(result.totals.totalHourText) * 1000));
    }
}

TEST(ReportCopyTest, DvrLinesAddUpToTheTotal)
{
    const std::vector<SumCase> cases = {
        {"sixteen channels", 16, 1, "Low"},
        {"no allowance: CH05 to CH16 only", 12, 5, "Medium"},
        {"one channel with the allowance", 1, 1, "High"},
    };
    for (const SumCase &c : cases) {
        SCOPED_TRACE(c.name);
        DvrEstimateInput input;
        input.channelCount = 16;
        input.recordMobileStream = true;
        input.rows.assign(16, {false, "Half-D1", c.setting, 7});
        // Rows from firstTicked on are ticked: {12, 5} ticks indexes 4 to 15, CH05 to CH16, so no
        // allowance applies.
        for (int i = c.firstTicked - 1; i < c.firstTicked - 1 + c.ticked; ++i) {
            input.rows[std::size_t(i)].enabled = true;
            // firstFourEnabled mirrors the ticked rows among the first four, the only ones the
            // allowance counts.
            if (i < 4)
                input.firstFourEnabled[std::size_t(i)] = true;
        }
        const DvrEstimateResult result = DvrEstimate(input);
        const Report sheet = dvrReport(kHeading, input, result);
        EXPECT_EQ(figureColumnSum(sheet),
                  std::round(std::stod(result.totals.totalHourText) * 1000));
    }
}

TEST(ReportCopyTest, RetentionWithNoListedSizeEnough)
{
    Report sheet;
    // 3650 days at 100 GB/h around the clock need 3650 x 24 x 100 = 8,760,000 GB usable.
    addRetention(sheet, diskForRetention(3650, 100.0), ".");
    // Four lines: days, usable capacity needed, disk size needed and smallest listed size; with no
    // size enough alone, the last gives a count of the largest.
    ASSERT_EQ(sheet.retention.size(), 4u);
    EXPECT_EQ(english(sheet.retention[0].value), "3650");
    // The count is this usable figure over the largest size's usable 24 x 1024 x 0.93 = 22,855.68
    // GB, rounded up from 383.3 to 384.
    EXPECT_EQ(english(sheet.retention[1].value), "8760000.000");
    // 8,760,000 GB / 22,855.68 GB = 383.3
    EXPECT_EQ(english(sheet.retention[3].value), "none alone is enough: 384 x 24.0TB");
}

// The schedule is a line of its own after the days, only when the recorder
// does not record around the clock; the figures follow it.
TEST(ReportCopyTest, RetentionSchedule)
{
    // A schedule is hours a day and percent of them recorded; {24, 100} is around the clock and
    // adds no line. One hour takes "hour" and "it", and 100 % reads "all recorded".
    const struct {
        RecordingSchedule schedule;
        const char *line; // none: no schedule line
    } cases[] = {
        {{24, 100}, nullptr},
        {{8, 100}, "8 hours a day, all recorded"},
        {{8, 30}, "8 hours a day, 30% of them recorded"},
        {{24, 50}, "24 hours a day, 50% of them recorded"},
        {{1, 100}, "1 hour a day, all recorded"},
        {{1, 1}, "1 hour a day, 1% of it recorded"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line ? c.line : "around the clock");
        Report sheet;
        addRetention(sheet, diskForRetention(30, 1.0, c.schedule), ".");
        const std::string text = reportText(sheet);
        const std::string days = "Retention (Day)\t30\n";
        const std::string schedule =
            c.line ? "Recording Schedule\t" + std::string(c.line) + "\n" : "";
        // The first "Retention (Day)" must open the whole expected block, so a schedule line sits
        // right between the days and the usable capacity.
        EXPECT_EQ(text.find(days + schedule + "Usable Capacity Needed (GB)\t"),
                  text.find("Retention (Day)"))
            << text;
        EXPECT_EQ(text.find("Recording Schedule") != std::string::npos, c.line != nullptr)
            << text;
    }

    // The whole block for office hours on motion: 8 h x 30 % x 30 days x 1 GB/h = 72 GB.
    Report sheet;
    // 72 GB / 0.93 = 77.419 GB, which 250GB, with 232.5 usable, holds; the comma reaches the
    // figures but not the size name.
    addRetention(sheet, diskForRetention(30, 1.0, {8, 30}), ",");
    const std::string text = reportText(sheet);
    EXPECT_EQ(text.substr(text.find("Retention")),
              "Retention (Day)\t30\n"
              "Recording Schedule\t8 hours a day, 30% of them recorded\n"
              "Usable Capacity Needed (GB)\t72,000\n"
              "Hard Disk Size Needed (GB)\t77,419\n"
              "Smallest Listed Hard Disk Size\t250GB\n");
}

// A full-record figure as a page's report shows it: "9.688", "MAX", or none.
Figure shownFigure(const std::string &text)
{
    // No text means no full-days figure at all, as with no disk size.
    if (text.empty())
        return Figure();
    // MAX is a word figure, as for nothing recorded, and carries no number.
    if (text == "MAX")
        return Figure::word(text);
    return Figure(std::stod(text), NumberPattern::ThreeDecimals, ".");
}

// Once days are asked for, a disk that holds fewer of them says so, with both
// figures and what would hold them; a disk that holds them says nothing.
TEST(ReportCopyTest, RetentionShortfall)
{
    // The days held come from the shown full-days figure when there is one; the case without one
    // works them out, 22,855.68 GB over 2400 GB a day giving 9.523. On a schedule they come from
    // the capacity instead: 232.5 GB at 9 GB a day last 25.833 days. Exactly 30.000 days, MAX or
    // no disk size bring no warning.
    const struct {
        const char *name;
        int days;
        double gbPerHour;
        std::optional<double> capacityGB;
        const char *fullDaysShown; // the report's own figure; none: worked out
        std::string warning;
        RecordingSchedule schedule = {};
    } cases[] = {
        {"short, a listed size holds them", 30, 1.0, 232.5, "9.688",
         "The disk holds 9.688 days, fewer than the 30 days asked for; 1.0TB would hold "
         "them."},
        {"short by one day", 1, 10.0, 232.5, "0.969",
         "The disk holds 0.969 days, fewer than the 1 day asked for; 500GB would hold them."},
        {"short of every listed size", 365, 100.0, 22855.68, nullptr,
         "The disk holds 9.523 days, fewer than the 365 days asked for; 39 x 24.0TB would "
         "hold them."},
        // The page's 9.688 days are around the clock; at 9 h a day 232.5 GB
        // last 25.833 days, and 30 of them need 270 GB.
        {"short on a schedule: the days it holds on that schedule", 30, 1.0, 232.5, "9.688",
         "The disk holds 25.833 days, fewer than the 30 days asked for; 500GB would hold "
         "them.",
         {9, 100}},
        // 365 days x 12 h x 50 % x 100 GB/h = 219,000 GB, 9.6 of the largest;
        // at 600 GB a day 22,855.68 GB last 38.093 days.
        {"short of every listed size on a schedule", 365, 100.0, 22855.68, "9.523",
         "The disk holds 38.093 days, fewer than the 365 days asked for; 10 x 24.0TB would "
         "hold them.",
         {12, 50}},
        {"enough on a schedule though not around the clock", 30, 1.0, 232.5, "9.688", "",
         {7, 100}},
        {"exactly enough", 30, 1.0, 720.0, "30.000", ""},
        {"more than enough", 30, 1.0, 952.32, "39.680", ""},
        {"nothing recorded", 30, 0.0, 232.5, "MAX", ""},
        {"no disk size", 30, 1.0, std::nullopt, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Report sheet;
        // Only a case with a shown figure gets a full-days line.
        if (c.fullDaysShown)
            sheet.figures.push_back(
                {FullDaysCaption, shownFigure(c.fullDaysShown), LineKind::FullDays});
        addRetention(sheet, diskForRetention(c.days, c.gbPerHour, c.schedule), ".", c.capacityGB);
        const std::string text = reportText(sheet);
        if (c.warning.empty()) {
            EXPECT_FALSE(sheet.retentionShort.has_value());
            EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
        } else {
            // The last line of the copy, after the retention lines.
            const std::string line = "Warning\t" + c.warning + "\n";
            // A warning longer than the copy would make substr throw, so the length is checked
            // first.
            ASSERT_GE(text.size(), line.size());
            EXPECT_EQ(text.substr(text.size() - line.size()), line) << text;
        }
    }
}

// A later estimate at another total is read against the same days: the
// warning comes and goes with it.
TEST(ReportCopyTest, RetentionShortfallFollowsTheTotal)
{
    Report sheet;
    // 30 days at 1 GB/h need 720 GB usable, more than 232.5, so the warning is set.
    addRetention(sheet, diskForRetention(30, 1.0), ".", 232.5);
    EXPECT_TRUE(sheet.retentionShort.has_value());
    // At 0.25 GB/h they need 180 GB, so this second call clears the warning the first one set.
    addRetention(sheet, diskForRetention(30, 0.25), ".", 232.5);
    EXPECT_FALSE(sheet.retentionShort.has_value());
}

TEST(OverLimitDetailTest, NamesTheSumAndTheMaximum)
{
    const struct {
        double sum;
        double maximum;
        const char *unit;
        const char *model;
        const char *separator;
        const char *detail;
    } cases[] = {
        {200.0, 100.0, "Mbps", "MT-109", ".",
         "The ticked channels add up to 200.0Mbps; MT-109 records at most 100.0Mbps."},
        {24.5, 24.0, "Mbps", "MT-104", ",",
         "The ticked channels add up to 24,5Mbps; MT-104 records at most 24,0Mbps."},
        {1020.0, 960.0, "CIF", "MT-503", ".",
         "The ticked channels add up to 1020.0CIF; MT-503 records at most 960.0CIF."},
    };
    // The sum and the maximum show one decimal with the given separator, the unit follows with no
    // blank, and the model is named between them.
    for (const auto &c : cases)
        EXPECT_EQ(english(overLimitDetail(c.sum, c.maximum, c.unit, c.model, c.separator)),
                  c.detail);
}

} // namespace
} // namespace rp
