/*
 * Checks that writePlanFile and readPlanFile agree with each other. Each test either builds a
 * PlanDocument in code or edits one spot in the text of a written file. It then compares the exact
 * JSON text, or reads the file back and compares the whole document with operator==, or expects no
 * document and one exact English error. samplePlan is the shared base, and scheduledPlan adds days
 * and schedules to every page. The round-trip and bad-file cases are parameterised tables whose
 * names become test names. Byte numbers in the expected errors are 1-based, since a file that
 * fails on its first byte is reported at byte 1.
 */
#include "estimate/PlanFile.h"
#include "estimate/Retention.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace std::string_literals;

namespace {

// Each page gets a model, two ticks, rows and a disk size, and the current page is Hybrid. Only
// the NVR page asks for days, so the other two pages write no retentionDays. Many bad-file cases
// find their edit point by texts written from here, such as "MT-104", "frameRate": 25 or "NTSC",
// so changing a value here can move or break them.
rp::PlanDocument samplePlan()
{
    rp::PlanDocument document;
    document.plan.current = rp::Page::HYBRID;
    document.plan.nvr = {"MT-104", true, false, {{true, "2.0Mbps"}, {false, "8.0Mbps"}}, "2.0TB"};
    document.plan.hybrid = {"MT-201",
                            false,
                            true,
                            {{true, "Analog-Camera", "High"}, {true, "IP-Camera", "4.0Mbps"}},
                            "500GB"};
    document.plan.dvr = {
        "MT-301", true, false, {{true, "D1", "Best", 25}, {false, "CIF", "Low", 0}}, "1.0TB"};
    // Days are indexed by the page cast to an index. A page left at zero asks for no days, as the
    // DVR check in AScheduleWithoutDaysIsNotKept shows.
    document.retentionDays[std::size_t(rp::Page::NVR)] = 30;
    return document;
}

std::string sampleFile()
{
    // The second argument is the text written as writtenBy.
    return rp::writePlanFile(samplePlan(), "Recording Planner 1.1.0");
}

// Days asked for on every page, each on another schedule: one part of the
// day recorded in full, one around the clock on motion, one both.
rp::PlanDocument scheduledPlan()
{
    rp::PlanDocument document = samplePlan();
    // One value per page, in the order NVR, Hybrid, DVR, matching the disk sizes 2.0TB, 500GB and
    // 1.0TB that the schedule test looks for.
    document.retentionDays = {30, 14, 7};
    // Each pair is hours per day, then recorded share in percent, and 24 with 100 is around the
    // clock. So NVR {8, 100} writes only the hours, Hybrid {24, 25} only the share, and DVR {12,
    // 40} both.
    document.recordingSchedules = {{{8, 100}, {24, 25}, {12, 40}}};
    return document;
}

// Builds runs of nested openings for the depth tests; a times of zero or less gives an empty
// string.
std::string repeated(const std::string &text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The same file with one text replaced, for the bad-file table.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    // Only the first occurrence is replaced, so an edit point must be unique or come first in the
    // file, as "\"hybrid\": {" does under pages.
    const std::size_t at = text.find(from);
    // A failed find marks the test as failed and names the text that was looked for, instead of
    // stopping.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

} // namespace

// A default document still writes every field of every page, including empty models and empty
// rows. Only the DVR page has videoSystem (NTSC by default) instead of recordSubStream.
// retentionDays appears only on the page with nonzero days, here DVR. An empty quote writes no
// quote key, and the file ends with a newline after the closing brace.
TEST(PlanFile, WritesTheDocumentedLayout)
{
    rp::PlanDocument document;
    document.plan.nvr = {"MT-101", true, true, {{true, "2.0Mbps"}}, "250GB"};
    document.plan.dvr.diskSize = "250GB";
    document.plan.hybrid.diskSize = "250GB";
    document.retentionDays[std::size_t(rp::Page::DVR)] = 7;
    EXPECT_EQ(rp::writePlanFile(document, "Recording Planner 1.1.0"),
              "{\n"
              "  \"format\": \"recording-planner-plan\",\n"
              "  \"formatVersion\": 1,\n"
              "  \"writtenBy\": \"Recording Planner 1.1.0\",\n"
              "  \"catalogueVersion\": 1,\n"
              "  \"currentPage\": \"nvr\",\n"
              "  \"pages\": {\n"
              "    \"nvr\": {\n"
              "      \"model\": \"MT-101\",\n"
              "      \"recordSubStream\": true,\n"
              "      \"recordMobileStream\": true,\n"
              "      \"rows\": [\n"
              "        { \"ticked\": true, \"bitrate\": \"2.0Mbps\" }\n"
              "      ],\n"
              "      \"diskSize\": \"250GB\"\n"
              "    },\n"
              "    \"hybrid\": {\n"
              "      \"model\": \"\",\n"
              "      \"recordSubStream\": true,\n"
              "      \"recordMobileStream\": true,\n"
              "      \"rows\": [],\n"
              "      \"diskSize\": \"250GB\"\n"
              "    },\n"
              "    \"dvr\": {\n"
              "      \"model\": \"\",\n"
              "      \"recordMobileStream\": true,\n"
              "      \"videoSystem\": \"NTSC\",\n"
              "      \"rows\": [],\n"
              "      \"diskSize\": \"250GB\",\n"
              "      \"retentionDays\": 7\n"
              "    }\n"
              "  }\n"
              "}\n");
}

// Only what differs from around the clock is written, after the days; a
// file without a schedule reads as before.
TEST(PlanFile, WritesTheScheduleBesideTheDays)
{
    // The schedule keys come after retentionDays on each page, hours before share, and a key is
    // left out when its value is the around-the-clock default.
    const std::string file = rp::writePlanFile(scheduledPlan(), "x");
    EXPECT_NE(file.find("\"diskSize\": \"2.0TB\",\n"
                        "      \"retentionDays\": 30,\n"
                        "      \"recordingHoursPerDay\": 8\n"
                        "    },"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\"diskSize\": \"500GB\",\n"
                        "      \"retentionDays\": 14,\n"
                        "      \"recordedSharePercent\": 25\n"
                        "    },"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\"diskSize\": \"1.0TB\",\n"
                        "      \"retentionDays\": 7,\n"
                        "      \"recordingHoursPerDay\": 12,\n"
                        "      \"recordedSharePercent\": 40\n"
                        "    }\n"),
              std::string::npos)
        << file;

    // With every schedule emptied, neither key is written, and the file reads back with
    // around-the-clock schedules on all pages.
    rp::PlanDocument aroundTheClock = scheduledPlan();
    aroundTheClock.recordingSchedules = {};
    const std::string plain = rp::writePlanFile(aroundTheClock, "x");
    EXPECT_EQ(plain.find("recordingHoursPerDay"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("recordedSharePercent"), std::string::npos) << plain;
    const rp::PlanReading reading = rp::readPlanFile(plain);
    ASSERT_TRUE(reading.document) << english(reading.error);
    for (const rp::RecordingSchedule &schedule : reading.document->recordingSchedules)
        EXPECT_TRUE(schedule.aroundTheClock());
}

// A schedule belongs to the days; without them it is checked but not kept.
TEST(PlanFile, AScheduleWithoutDaysIsNotKept)
{
    // The sample gives the DVR page no days, so schedule keys are inserted where there are no days
    // to go with them.
    const std::string file = replaced(sampleFile(), "\"diskSize\": \"1.0TB\"",
                                      "\"diskSize\": \"1.0TB\", \"recordingHoursPerDay\": 8, "
                                      "\"recordedSharePercent\": 50");
    const rp::PlanReading reading = rp::readPlanFile(file);
    ASSERT_TRUE(reading.document) << english(reading.error);
    // The DVR page still has zero days after reading.
    EXPECT_FALSE(reading.document->retentionDays[std::size_t(rp::Page::DVR)]);
    // The schedule that was read is dropped and replaced by the around-the-clock default.
    EXPECT_TRUE(reading.document->recordingSchedules[std::size_t(rp::Page::DVR)].aroundTheClock());

    // Dropped schedules are still range-checked: 0 hours is refused even on a page without days.
    const rp::PlanReading bad =
        rp::readPlanFile(replaced(sampleFile(), "\"diskSize\": \"1.0TB\"",
                                  "\"diskSize\": \"1.0TB\", \"recordingHoursPerDay\": 0"));
    EXPECT_EQ(english(bad.error),
              "\"pages.dvr.recordingHoursPerDay\" should be a whole number from 1 to 24");
}

// name becomes the test name suffix through the lambda at the instantiation, so it may hold only
// letters, digits and underscores.
struct RoundTrip {
    const char *name;
    rp::PlanDocument document;
};

class PlanFileRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

// Writes the document, reads that text back, and compares the whole document, so any field the
// writer leaves out or the reader misreads fails here.
TEST_P(PlanFileRoundTrip, ReadsBackEqual)
{
    const rp::PlanDocument &document = GetParam().document;
    const rp::PlanReading reading = rp::readPlanFile(rp::writePlanFile(document, "x"));
    ASSERT_TRUE(reading.document) << english(reading.error);
    EXPECT_EQ(*reading.document, document);
}

// Puts the same text into three kinds of field on three pages: an NVR row's bitrate, the Hybrid
// model and the DVR disk size.
rp::PlanDocument withText(const std::string &text)
{
    rp::PlanDocument document = samplePlan();
    document.plan.nvr.rows[0].bitrate = text;
    document.plan.hybrid.model = text;
    document.plan.dvr.diskSize = text;
    return document;
}

// Fills every page up to its row limit, sets every page to the most days, and makes DVR the
// current page. Frame rate 30 is allowed only because pal is false; the bad-file table shows that
// PAL allows at most 25.
rp::PlanDocument fullPages()
{
    rp::PlanDocument document = samplePlan();
    document.plan.current = rp::Page::DVR;
    document.plan.nvr.rows.assign(rp::NvrPlanRowLimit, {true, "8.0Mbps"});
    document.plan.hybrid.rows.assign(rp::PagePlanRowLimit, {false, "IP-Camera", "1.0Mbps"});
    document.plan.dvr.rows.assign(rp::PagePlanRowLimit, {true, "Half-D1", "Medium", 30});
    document.plan.dvr.pal = false;
    for (auto &days : document.retentionDays)
        days = rp::MaxRetentionDays;
    return document;
}

// The cases cover an empty default document, schedules, full pages, text that needs escaping,
// control bytes, multi-byte UTF-8, text at exactly PlanTextMaxBytes, and a model in lower case.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanFileRoundTrip,
    testing::Values(RoundTrip{"empty_window", rp::PlanDocument{}},
                    RoundTrip{"sample", samplePlan()},
                    RoundTrip{"recording_schedules", scheduledPlan()},
                    RoundTrip{"every_row_of_every_page", fullPages()},
                    RoundTrip{"quotes_backslashes_and_breaks", withText("a\"b\\c\td\ne\rf/")},
                    RoundTrip{"control_characters", withText("\x01\x1f\x7f")},
                    RoundTrip{"non_ascii_text", withText("4,0 Мбит/с — 🎥")},
                    RoundTrip{"longest_text", withText(std::string(rp::PlanTextMaxBytes, 'x'))},
                    RoundTrip{"typed_unknown_model", withText("mt-105")}),
    [](const testing::TestParamInfo<RoundTrip> &info) { return std::string(info.param.name); });

// A few thousand plans from a seeded generator: any texts the selectors can
// hold, any ticks, rows and frame rates a page can show.
TEST(PlanFile, RandomPlansReadBackEqual)
{
    // A fixed seed means every run generates the same 3000 plans, so a failure reported by its
    // plan number can be repeated.
    std::mt19937 random(20261216);
    auto number = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Each text joins zero to four pieces, so texts can be empty or hold quotes, backslashes, line
    // breaks, non-ASCII, a control byte and digits in any mix.
    auto text = [&] {
        static const std::string pieces[] = {
            "2.0Mbps", "MT-109", "Analog-Camera", "D1", "\"", "\\", "\n",
            "é",       "🎥",      "\x01",          " ",  "TB", "",   "0"};
        std::string out;
        for (int n = number(0, 4); n > 0; --n)
            out += pieces[number(0, int(std::size(pieces)) - 1)];
        return out;
    };
    for (int i = 0; i < 3000; ++i) {
        rp::PlanDocument document;
        document.plan.current = rp::Page(number(0, 2));
        document.plan.nvr = {text(), number(0, 1) == 1, number(0, 1) == 1, {}, text()};
        for (int n = number(0, int(rp::NvrPlanRowLimit)); n > 0; --n)
            document.plan.nvr.rows.push_back({number(0, 1) == 1, text()});
        document.plan.hybrid = {text(), number(0, 1) == 1, number(0, 1) == 1, {}, text()};
        for (int n = number(0, int(rp::PagePlanRowLimit)); n > 0; --n)
            document.plan.hybrid.rows.push_back({number(0, 1) == 1, text(), text()});
        document.plan.dvr = {text(), number(0, 1) == 1, number(0, 1) == 1, {}, text()};
        for (int n = number(0, int(rp::PagePlanRowLimit)); n > 0; --n)
            document.plan.dvr.rows.push_back(
                {number(0, 1) == 1, text(), text(), number(0, document.plan.dvr.pal ? 25 : 30)});
        // About half the pages get days in the allowed range, and the rest stay at zero.
        for (auto &days : document.retentionDays) {
            if (number(0, 1) == 1)
                days = number(rp::MinRetentionDays, rp::MaxRetentionDays);
        }
        if (number(0, 1) == 1)
            document.quote = {text(), text(), text(), text() + "\n" + text()};
        // A schedule only beside days, either part at its default or not.
        for (std::size_t page = 0; page < 3; ++page) {
            // Without days the reader drops the schedule, so a schedule there would not read back
            // equal. The coin flips set each part at its default in about half the cases, which
            // tests leaving out one key or both.
            if (document.retentionDays[page] && number(0, 1) == 1)
                document.recordingSchedules[page] = {
                    number(0, 1) == 1 ? 24 : number(rp::MinRecordingHours, rp::MaxRecordingHours),
                    number(0, 1) == 1 ? 100 : number(rp::MinRecordedShare, rp::MaxRecordedShare)};
        }
        // The writtenBy text is random too, which shows that the reader accepts any text there.
        const std::string file = rp::writePlanFile(document, text());
        const rp::PlanReading reading = rp::readPlanFile(file);
        // ASSERT stops at the first bad plan and prints its number and the whole file.
        ASSERT_TRUE(reading.document) << "plan " << i << ": " << english(reading.error) << "\n"
                                      << file;
        ASSERT_EQ(*reading.document, document) << "plan " << i << "\n" << file;
    }
}

// bytes is fed to the reader as it is, and error is the English message it must give.
struct BadFile {
    const char *name;
    std::string bytes;
    std::string error;
};

class PlanFileBad : public testing::TestWithParam<BadFile>
{
};

// A refused file must give no document, not even a partial one, and exactly the expected message.
TEST_P(PlanFileBad, SaysWhatIsWrongAndGivesNoPlan)
{
    const rp::PlanReading reading = rp::readPlanFile(GetParam().bytes);
    EXPECT_FALSE(reading.document);
    EXPECT_EQ(english(reading.error), GetParam().error);
}

// The sample with 17 rows on the Hybrid or the DVR page, one more than it shows.
std::string seventeenRows(rp::Page page)
{
    // The NVR page allows 25 rows and the other pages 16, so 17 rows on Hybrid or DVR fails only
    // the row limit.
    rp::PlanDocument document = samplePlan();
    if (page == rp::Page::HYBRID)
        document.plan.hybrid.rows.assign(17, {true, "Analog-Camera", "High"});
    else
        document.plan.dvr.rows.assign(17, {true, "D1", "Best", 25});
    return rp::writePlanFile(document, "x");
}

// Most edits keep the text before the edit point unchanged, so a position found in the good file
// also holds in the edited one. Adding 1 to a 0-based find result gives the 1-based byte the
// reader reports.
std::vector<BadFile> badFiles()
{
    const std::string good = sampleFile();
    // The schedule cases edit a file that has hours and shares on every page, since the sample has
    // none.
    const std::string scheduled = rp::writePlanFile(scheduledPlan(), "x");
    return {
        {"empty", "", "it is empty"},
        {"plain_text", "MT-104 with 4 cameras\n",
         "it is not a Recording Planner plan (not JSON at byte 1)"},
        {"another_json_document", "{\"name\": \"a spreadsheet\"}",
         "it is not a Recording Planner plan"},
        {"a_list", "[1, 2]", "it is not a Recording Planner plan"},
        {"cut_off", good.substr(0, good.size() / 2), "it is cut off"},
        {"cut_off_inside_a_text", good.substr(0, good.find("MT-104") + 3), "it is cut off"},
        {"trailing_garbage", good + "}",
         "it is not a Recording Planner plan (not JSON at byte " + std::to_string(good.size() + 1)
             + ")"},
        {"larger_than_1_MiB", good + std::string(rp::PlanFileMaxBytes, ' '),
         "it is larger than 1 MiB"},
        {"not_utf8", replaced(good, "MT-104", "MT-\xff"),
         "it is not a Recording Planner plan (not UTF-8 text)"},
        {"newer_format", replaced(good, "\"formatVersion\": 1", "\"formatVersion\": 3"),
         "it was made by a newer Recording Planner (format 3); this one reads format 1"},
        {"format_version_as_text",
         replaced(good, "\"formatVersion\": 1", "\"formatVersion\": \"1\""),
         "\"formatVersion\" should be a whole number from 1 to 1000000"},
        {"unknown_current_page",
         replaced(good, "\"currentPage\": \"hybrid\"", "\"currentPage\": \"ip\""),
         "\"currentPage\" names no page: \"ip\""},
        {"unknown_page", replaced(good, "\"pages\": {", "\"pages\": { \"analog\": {},"),
         "\"pages\" names an unknown page: \"analog\""},
        {"missing_page", replaced(good, "\"hybrid\": {", "\"hybrids\": {"),
         "\"pages.hybrid\" is missing"},
        {"tick_as_text", replaced(good, "\"ticked\": true", "\"ticked\": \"yes\""),
         "\"pages.nvr.rows[0].ticked\" should be true or false"},
        {"model_as_number", replaced(good, "\"model\": \"MT-104\"", "\"model\": 104"),
         "\"pages.nvr.model\" should be text"},
        {"rows_as_text",
         replaced(rp::writePlanFile(rp::PlanDocument{}, "x"), "\"rows\": []", "\"rows\": \"none\""),
         "\"pages.nvr.rows\" should be a list"},
        {"row_as_list", replaced(good, "{ \"ticked\": true, \"bitrate\": \"2.0Mbps\" }", "[]"),
         "\"pages.nvr.rows[0]\" should be an object"},
        {"frame_rate_over_ntsc", replaced(good, "\"frameRate\": 25", "\"frameRate\": 31"),
         "\"pages.dvr.rows[0].frameRate\" should be a whole number from 0 to 30"},
        {"frame_rate_over_pal",
         replaced(replaced(good, "\"frameRate\": 25", "\"frameRate\": 26"), "\"NTSC\"", "\"PAL\""),
         "\"pages.dvr.rows[0].frameRate\" should be a whole number from 0 to 25"},
        {"frame_rate_with_fraction", replaced(good, "\"frameRate\": 25", "\"frameRate\": 2.5"),
         "\"pages.dvr.rows[0].frameRate\" should be a whole number from 0 to 30"},
        {"unknown_video_system", replaced(good, "\"NTSC\"", "\"SECAM\""),
         "\"pages.dvr.videoSystem\" should be \"NTSC\" or \"PAL\""},
        {"retention_of_no_days", replaced(good, "\"retentionDays\": 30", "\"retentionDays\": 0"),
         "\"pages.nvr.retentionDays\" should be a whole number from 1 to 3650"},
        {"no_recording_hours",
         replaced(scheduled, "\"recordingHoursPerDay\": 8", "\"recordingHoursPerDay\": 0"),
         "\"pages.nvr.recordingHoursPerDay\" should be a whole number from 1 to 24"},
        {"more_than_a_day_of_recording_hours",
         replaced(scheduled, "\"recordingHoursPerDay\": 8", "\"recordingHoursPerDay\": 25"),
         "\"pages.nvr.recordingHoursPerDay\" should be a whole number from 1 to 24"},
        {"recording_hours_as_text",
         replaced(scheduled, "\"recordingHoursPerDay\": 8", "\"recordingHoursPerDay\": \"8\""),
         "\"pages.nvr.recordingHoursPerDay\" should be a whole number from 1 to 24"},
        {"no_share_recorded",
         replaced(scheduled, "\"recordedSharePercent\": 25", "\"recordedSharePercent\": 0"),
         "\"pages.hybrid.recordedSharePercent\" should be a whole number from 1 to 100"},
        {"more_than_all_recorded",
         replaced(scheduled, "\"recordedSharePercent\": 40", "\"recordedSharePercent\": 101"),
         "\"pages.dvr.recordedSharePercent\" should be a whole number from 1 to 100"},
        {"share_with_fraction",
         replaced(scheduled, "\"recordedSharePercent\": 40", "\"recordedSharePercent\": 40.5"),
         "\"pages.dvr.recordedSharePercent\" should be a whole number from 1 to 100"},
        {"too_many_rows",
         replaced(good, "{ \"ticked\": true, \"bitrate\": \"2.0Mbps\" }",
                  [] {
                      // The 26 rows replace the first of the sample's two NVR rows, giving 27, two
                      // over the limit of 25.
                      std::string rows;
                      for (int i = 0; i < 26; ++i)
                          rows += "{ \"ticked\": true, \"bitrate\": \"2.0Mbps\" },";
                      // Drops the trailing comma so that only the row count is wrong.
                      return rows.substr(0, rows.size() - 1);
                  }()),
         "the NVR page has 27 rows; it can show at most 25"},
        {"too_many_hybrid_rows", seventeenRows(rp::Page::HYBRID),
         "the Hybrid page has 17 rows; it can show at most 16"},
        {"too_many_dvr_rows", seventeenRows(rp::Page::DVR),
         "the DVR page has 17 rows; it can show at most 16"},
        {"number_with_a_leading_zero", replaced(good, "\"frameRate\": 25", "\"frameRate\": 015"),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("\"frameRate\": 25") + 15) + ")"},
        {"text_too_long", replaced(good, "MT-104", std::string(rp::PlanTextMaxBytes + 1, 'x')),
         "\"pages.nvr.model\" is longer than 1000 bytes"},
        {"null_character", replaced(good, "MT-104", "MT\\u0000104"),
         "\"pages.nvr.model\" holds a null character"},
        {"duplicate_key",
         replaced(good, "\"model\": \"MT-104\"", "\"model\": \"MT-104\", \"model\": \"MT-109\""),
         "it names \"model\" twice in one place"},
        {"lone_surrogate", replaced(good, "MT-104", "MT\\ud800-104"),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("MT-104") + 9) + ")"},
        {"nested_too_deep",
         replaced(good, "\"pages\": {",
                  "\"x\": " + std::string(40, '[') + std::string(40, ']') + ", \"pages\": {"),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("\"pages\": {") + 6 + 16) + ")"},
        // 16 objects under the file's, the last with a member: its value
        // would be the 17th level, refused just after the ':'.
        {"nested_too_deep_in_objects",
         replaced(good, "\"pages\": {",
                  "\"x\": " + repeated("{\"a\": ", 16) + "1" + std::string(16, '}')
                      + ", \"pages\": {"),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("\"pages\": {") + 5 + 15 * 6 + 6) + ")"},
        {"low_surrogate_alone", replaced(good, "MT-104", "MT\\udc00-104"),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("MT-104") + 9) + ")"},
        {"leading_zero", replaced(good, "\"frameRate\": 25", "\"frameRate\": 025"),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("\"frameRate\": 25") + 15) + ")"},
        // A token out of place is named by its first byte, whole or not.
        {"name_without_colon", replaced(good, "\"model\": \"MT-104\"", "\"model\" \"MT-104\""),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("\"model\": \"MT-104\"") + 9) + ")"},
        {"missing_comma",
         replaced(good, "\"recordSubStream\": true,", "\"recordSubStream\": true "),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("\"recordMobileStream\"") + 1) + ")"},
        {"word_for_a_name", replaced(good, "\"recordSubStream\"", "truly"),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("\"recordSubStream\"") + 1) + ")"},
        // JSON ends with the plan's object; a null byte there is not an end.
        {"null_byte_after_the_plan", good + std::string(1, '\0'),
         "it is not a Recording Planner plan (not JSON at byte " + std::to_string(good.size() + 1)
             + ")"},
        {"second_byte_order_mark", "\xEF\xBB\xBF\xEF\xBB\xBF" + good,
         "it is not a Recording Planner plan (not JSON at byte 1)"},
        // Beyond a double's range (about 1.8e308), named by its first byte.
        {"number_too_large", replaced(good, "\"retentionDays\": 30", "\"retentionDays\": 1e400"),
         "it is not a Recording Planner plan (not JSON at byte "
             + std::to_string(good.find("\"retentionDays\": 30") + 18) + ")"},
    };
}

// badFiles runs once, when the suite is registered, and each entry's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Files, PlanFileBad, testing::ValuesIn(badFiles()),
                         [](const testing::TestParamInfo<BadFile> &info) {
                             return std::string(info.param.name);
                         });

// A file of exactly the largest size is read: blanks fill it to 1 MiB.
TEST(PlanFile, ReadsAFileOfExactly1MiB)
{
    // Blanks after the closing brace are JSON whitespace, so they add size without changing the
    // plan.
    const std::string good = sampleFile();
    const std::string file = good + std::string(rp::PlanFileMaxBytes - good.size(), ' ');
    // 1048576 is 1024 × 1024, which confirms that PlanFileMaxBytes is 1 MiB. One more byte gives
    // the larger-than-1-MiB error from the bad-file table.
    ASSERT_EQ(file.size(), 1048576u);
    const rp::PlanReading reading = rp::readPlanFile(file);
    ASSERT_TRUE(reading.document) << english(reading.error);
    EXPECT_EQ(*reading.document, samplePlan());
}

// Wherever a file is cut, the reader refuses it and says so.
TEST(PlanFile, EveryCutIsRefused)
{
    const std::string good = sampleFile();
    // Length 0 is skipped because an empty file gives "it is empty". Length size-1 is skipped
    // because it drops only the final newline and leaves a whole document.
    for (std::size_t length = 1; length + 1 < good.size(); ++length) {
        const rp::PlanReading reading = rp::readPlanFile(good.substr(0, length));
        ASSERT_FALSE(reading.document) << "cut at " << length;
        ASSERT_EQ(english(reading.error), "it is cut off") << "cut at " << length;
    }
}

TEST(PlanFile, ReadsEscapesAndAByteOrderMark)
{
    std::string file = replaced(sampleFile(), "\"MT-104\"", "\"MT\\u002d104 \\ud83c\\udfa5\\/\"");
    // One byte order mark at the start is skipped; a second one is refused at byte 1 in the
    // bad-file table, so byte positions are counted after the first.
    const rp::PlanReading reading = rp::readPlanFile("\xEF\xBB\xBF" + file);
    ASSERT_TRUE(reading.document) << english(reading.error);
    EXPECT_EQ(reading.document->plan.nvr.model, "MT-104 🎥/");
}

// What JSON allows beyond the plan is read past: fields of any type the
// reader does not know, nested as deep as a file may go.
TEST(PlanFile, ReadsPastUnknownFieldsToTheDepthLimit)
{
    // Fifteen arrays around 1 and fifteen objects around null reach the deepest level allowed; one
    // more level is refused in the bad-file table. The z list holds numbers the plan never uses:
    // negative zero, an exponent, one near the top of a double's range, and one past 64-bit
    // integers.
    const std::string file =
        replaced(sampleFile(), "\"pages\": {",
                 "\"x\": " + std::string(15, '[') + "1" + std::string(15, ']')
                     + ", \"y\": " + repeated("{\"a\": ", 15) + "null" + std::string(15, '}')
                     + ", \"z\": [-0, 2.5e-3, 1.5e300, 18446744073709551616, \"\\u00e9\", {}],"
                       " \"pages\": {");
    const rp::PlanReading reading = rp::readPlanFile(file);
    ASSERT_TRUE(reading.document) << english(reading.error);
    // Unknown fields are read past and leave the document equal to the sample.
    EXPECT_EQ(*reading.document, samplePlan());
}

// What a text becomes in the file: the escapes JSON needs and no others, and
// each byte that is not UTF-8 a U+FFFD, so that the file always reads back.
TEST(PlanFile, WritesTextsEscapedAndAsUtf8)
{
    // written is the exact text between the model's quotes in the file.
    const struct {
        const char *name;
        std::string text;
        std::string written;
    } cases[] = {
        {"quotes, backslashes and slashes", "a\"b\\c/d", "a\\\"b\\\\c/d"},
        {"line breaks and tabs", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"other control characters", "\x01\b\f\x1f\x7f", "\\u0001\\b\\f\\u001f\x7f"},
        {"non-ASCII as it is", "4,0 Мбит/с — 🎥", "4,0 Мбит/с — 🎥"},
        {"a byte that starts nothing", "a\x80z", "a\xEF\xBF\xBDz"},
        {"a sequence cut short", "\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an overlong form", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rp::PlanDocument document;
        document.plan.nvr.model = c.text;
        const std::string file = rp::writePlanFile(document, "x");
        EXPECT_NE(file.find("      \"model\": \"" + c.written + "\",\n"), std::string::npos)
            << file;
        // Each written file must still read, which shows that the replacements make it valid
        // UTF-8.
        EXPECT_TRUE(rp::readPlanFile(file).document) << file;
    }
}

TEST(PlanFile, NamesPagesBothWays)
{
    // Turning each page into its key and back gives the same page.
    for (rp::Page page : {rp::Page::NVR, rp::Page::HYBRID, rp::Page::DVR})
        EXPECT_EQ(rp::planPageFromKey(rp::planPageKey(page)), page);
    EXPECT_EQ(rp::planPageKey(rp::Page::HYBRID), "hybrid");
    // Keys are lower case and matched exactly, so "NVR" names no page.
    EXPECT_FALSE(rp::planPageFromKey("NVR"));
}
