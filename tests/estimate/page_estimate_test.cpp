/*
 * Tests the page step that turns a saved plan into either a Refusal, naming the first field it
 * cannot read, or a report. A parameterised suite runs estimatePage on NVR, Hybrid and DVR plans,
 * each built by a helper that changes one row. It also requires unreadableField to agree on
 * whether a refusal occurs. A separate test runs reportPage on a PlanDocument to check that a
 * retention period set for one page reaches only that page's report.
 */
#include "estimate/PageEstimate.h"

#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rp {
namespace {

// English context with a point separator. The name and version reappear as the report's program
// line.
const ReportContext English{"Recording Planner", "9.8.7", ".", std::nullopt, {}};

// MT-104 plan with one ticked row per bitrate text, in order, so the nth text is named CHnn in
// refusals.
NvrPlan nvrPlan(std::vector<std::string> bitrates, std::string diskSize = "1.0TB")
{
    NvrPlan plan;
    plan.model = "MT-104";
    for (std::string &bitrate : bitrates)
        plan.rows.push_back({true, std::move(bitrate)});
    plan.diskSize = std::move(diskSize);
    return plan;
}

struct RefusalCase {
    const char *name;
    std::variant<NvrPlan, HybridPlan, DvrPlan> plan;
    std::string separator;
    std::optional<std::string> refusal; // none: the page is reported
};

// MT-301 with four analog 2.0Mbps(Best) rows. The third is replaced, so any fault in it reads as
// CH03.
HybridPlan hybridPlan(std::string camera, std::string quality)
{
    HybridPlan plan;
    plan.model = "MT-301";
    plan.rows.assign(4, {true, "Analog-Camera", "2.0Mbps(Best)"});
    plan.rows[2] = {true, std::move(camera), std::move(quality)};
    plan.diskSize = "250GB";
    return plan;
}

// MT-501 with four D1 Best rows. The second is replaced, so any fault in it reads as CH02.
DvrPlan dvrPlan(std::string resolution, std::string quality, std::string diskSize = "250GB")
{
    DvrPlan plan;
    plan.model = "MT-501";
    plan.rows.assign(4, {true, "D1", "Best", 30});
    plan.rows[1] = {true, std::move(resolution), std::move(quality), 30};
    plan.diskSize = std::move(diskSize);
    return plan;
}

// The unreadable second row is unticked, so it is never checked and the plan is reported.
NvrPlan untickedUnreadable()
{
    NvrPlan plan = nvrPlan({"2.0Mbps", "abc", "2.0Mbps", "2.0Mbps"});
    plan.rows[1].ticked = false;
    return plan;
}

NvrPlan withModel(NvrPlan plan, std::string model)
{
    plan.model = std::move(model);
    return plan;
}

// A row past the model's channels is not read, whatever it holds.
NvrPlan extraRow()
{
    NvrPlan plan = nvrPlan({"2.0Mbps", "2.0Mbps", "2.0Mbps", "2.0Mbps", "abc"});
    return plan;
}

class RefusalTest : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(RefusalTest, NamesTheFirstFieldThatCannotBeRead)
{
    const RefusalCase &c = GetParam();
    const Catalogue catalogue;
    ReportContext context = English;
    // Only the separator differs from English between cases; a comma lets 2,5Mbps be read.
    context.decimalSeparator = c.separator;
    std::optional<std::string> refusal;
    bool reported = false;
    // std::visit instantiates the lambda for each of the three plan types, so one body covers
    // every page.
    std::visit(
        [&](const auto &plan) {
            auto estimated = estimatePage(plan, catalogue, context);
            // A refusal becomes its English text. Otherwise the report must list channels to count
            // as reported.
            if (const Refusal *r = std::get_if<Refusal>(&estimated))
                refusal = english(refusalText(*r));
            else
                reported = !std::get<1>(estimated).report.channels.empty();
            // The page's own check and its estimate say the same.
            const std::optional<Refusal> unreadable = unreadableField(plan, catalogue, c.separator);
            EXPECT_EQ(unreadable.has_value(), refusal.has_value());
        },
        c.plan);
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(reported, !c.refusal.has_value());
}

// gtest parameter names may hold only letters, digits and underscores, so every other character
// becomes '_'. The unsigned char cast keeps isalnum defined for bytes above 127.
std::string caseName(const testing::TestParamInfo<RefusalCase> &info)
{
    std::string name = info.param.name;
    for (char &ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// The readable NVR case accepts a lower-case unit after a blank and a zero bitrate, but a negative
// bitrate or 1e999 is refused. Channels are checked before the disk, so a bad CH01 is named even
// when the disk text is bad too. DVR resolutions must match exactly: d1 fails where D1 passes.
INSTANTIATE_TEST_SUITE_P(
    Pages, RefusalTest,
    testing::Values(
        RefusalCase{"nvr readable", nvrPlan({"2.0Mbps", "4Mbps", "1.5 mbps", "0Mbps"}), ".",
                    std::nullopt},
        RefusalCase{"nvr negative", nvrPlan({"2.0Mbps", "-8Mbps"}), ".",
                    "NVR CH02: a bitrate such as 2.0Mbps"},
        RefusalCase{"nvr letters", nvrPlan({"abc"}), ".", "NVR CH01: a bitrate such as 2.0Mbps"},
        RefusalCase{"nvr unit alone", nvrPlan({"2.0Mbps", "2.0Mbps", "Mbps"}), ".",
                    "NVR CH03: a bitrate such as 2.0Mbps"},
        RefusalCase{"nvr beyond the double range", nvrPlan({"1e999Mbps"}), ".",
                    "NVR CH01: a bitrate such as 2.0Mbps"},
        RefusalCase{"nvr comma under a point locale", nvrPlan({"2,5Mbps"}), ".",
                    "NVR CH01: a bitrate such as 2.0Mbps"},
        RefusalCase{"nvr comma under a comma locale", nvrPlan({"2,5Mbps"}), ",", std::nullopt},
        RefusalCase{"nvr first of two", nvrPlan({"2.0Mbps", "x", "y"}), ".",
                    "NVR CH02: a bitrate such as 2.0Mbps"},
        RefusalCase{"nvr unticked row is not read", untickedUnreadable(), ".", std::nullopt},
        RefusalCase{"nvr row past the model", extraRow(), ".", std::nullopt},
        RefusalCase{"nvr disk that names no size", nvrPlan({"2.0Mbps"}, "big"), ".",
                    "NVR Hard Disk Size: a disk size such as 250GB or 2.0TB"},
        RefusalCase{"nvr channel before the disk", nvrPlan({"abc"}, "big"), ".",
                    "NVR CH01: a bitrate such as 2.0Mbps"},
        RefusalCase{"nvr no model", withModel(nvrPlan({"2.0Mbps"}), ""), ".",
                    "the NVR page has no recorder model"},
        RefusalCase{"nvr unknown model", withModel(nvrPlan({"2.0Mbps"}), "MT-110"), ".",
                    "the NVR page's model \"MT-110\" is not one this program knows"},
        RefusalCase{"hybrid readable", hybridPlan("IP-Camera", "1.0Mbps"), ".", std::nullopt},
        RefusalCase{"hybrid quality word", hybridPlan("Analog-Camera", "fast"), ".",
                    "Hybrid CH03 quality: an Analog-Camera quality such as 2.0Mbps(Best)"},
        RefusalCase{"hybrid empty quality", hybridPlan("IP-Camera", ""), ".",
                    "Hybrid CH03 quality: an IP-Camera quality such as 1.0Mbps"},
        RefusalCase{"hybrid camera type", hybridPlan("PTZ", "1.0Mbps"), ".",
                    "Hybrid CH03 camera type: Analog-Camera or IP-Camera"},
        RefusalCase{"dvr readable", dvrPlan("CIF", "Low"), ".", std::nullopt},
        RefusalCase{"dvr resolution in small letters", dvrPlan("d1", "Best"), ".",
                    "DVR CH02 resolution: D1, Half-D1 or CIF"},
        RefusalCase{"dvr resolution not listed", dvrPlan("4K", "Best"), ".",
                    "DVR CH02 resolution: D1, Half-D1 or CIF"},
        RefusalCase{"dvr quality", dvrPlan("D1", "Great"), ".",
                    "DVR CH02 quality: Best, High, Standard, Medium or Low"},
        RefusalCase{"dvr disk", dvrPlan("D1", "Best", "0GB"), ".",
                    "DVR Hard Disk Size: a disk size such as 250GB or 2.0TB"}),
    caseName);

// The report of a plan file's page carries the retention period the file
// asked for on that page, and only there.
TEST(ReportPageTest, CarriesThePagesRetentionPeriod)
{
    PlanDocument document;
    document.plan.nvr = nvrPlan({"2.0Mbps", "2.0Mbps", "2.0Mbps", "2.0Mbps"});
    document.plan.dvr = dvrPlan("D1", "Best");
    // Retention days are stored per page, indexed by Page. Only the NVR page asks for 400.
    document.retentionDays[std::size_t(Page::NVR)] = 400;
    const Catalogue catalogue;

    const auto nvr = reportPage(document, Page::NVR, catalogue, English);
    ASSERT_TRUE(std::holds_alternative<Report>(nvr));
    const Report &nvrReport = std::get<Report>(nvr);
    // Four 2.0Mbps channels alone write about 3.35 GB/h (4 × 0.838), so 952.32 usable GB lasts
    // about 284 hours, under 12 days and far short of the 400 asked. A Warning line is expected
    // alongside.
    ASSERT_FALSE(nvrReport.retention.empty());
    EXPECT_EQ(english(nvrReport.retention.front().caption), "Retention (Day)");
    EXPECT_EQ(english(nvrReport.retention.front().value), "400");
    ASSERT_TRUE(nvrReport.retentionShort.has_value());
    EXPECT_EQ(english(nvrReport.retentionShort->caption), "Warning");
    EXPECT_EQ(english(nvrReport.program.caption), "Recording Planner");
    EXPECT_EQ(english(nvrReport.program.value), "9.8.7");

    // The DVR plan asks for no retention period, so its report has no retention lines.
    const auto dvr = reportPage(document, Page::DVR, catalogue, English);
    ASSERT_TRUE(std::holds_alternative<Report>(dvr));
    EXPECT_TRUE(std::get<Report>(dvr).retention.empty());

    // The Hybrid plan is left at its defaults with no model, so the page is refused instead of
    // reported.
    const auto hybrid = reportPage(document, Page::HYBRID, catalogue, English);
    ASSERT_TRUE(std::holds_alternative<Refusal>(hybrid));
    EXPECT_EQ(english(refusalText(std::get<Refusal>(hybrid))),
              "the Hybrid page has no recorder model");
}

} // namespace
} // namespace rp
