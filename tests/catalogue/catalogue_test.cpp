/*
 * Checks the model catalogue against a fixed table of 47 expected models. The table holds each
 * model's channel count, bitrate limit, machine type and light-sub-stream flag. A fresh
 * default-built Catalogue is looked up by name for every row. Further tests check that the light
 * flag holds only on the model's own page, and that the table itself is complete. They also check
 * that each page offers only its MT- models, in selector order, with the expected types. Unknown
 * or near-miss names must fall back to zero counts, the NVR_4MBPS type and no light sub stream.
 */
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace rp {
namespace {

using T = MACHINE_TYPE;
// Marks a row whose model has no bitrate limit entry. The catalogue reports such a model's limit
// as 0, and the loop below maps the marker to 0 before comparing.
constexpr int kNoEntry = -1;

// One expected catalogue row. Because lightSubStream defaults to false, only the four light models
// (MT-102, QV-101, MT-303, QV-303) spell it out.
struct ModelCase {
    const char *name;
    int channels;
    int maxBitRate; // kNoEntry: DVR models have no limit entry
    MACHINE_TYPE type;
    bool lightSubStream = false;
};

// Gives the optional fifth field a name, so a row that sets it reads as "light" rather than as a
// bare true.
constexpr bool kLight = true;

// The 47 rows fall into three groups: NVR models (types NVR_4MBPS or NVR_8MBPS), hybrid models
// (HYBRID_A or HYBRID_B) and 14 DVR models with no limit. ExpectedTableIsComplete pins both
// counts, so adding or removing a row means updating that test too.
constexpr std::array<ModelCase, 47> kExpectedModels = {{
    {"MT-101", 4, 16, T::NVR_4MBPS},         {"MT-102", 16, 24, T::NVR_4MBPS, kLight},
    {"MT-103", 9, 36, T::NVR_4MBPS},         {"MT-104", 4, 24, T::NVR_8MBPS},
    {"MT-105", 4, 24, T::NVR_8MBPS},         {"MT-106", 9, 45, T::NVR_8MBPS},
    {"MT-107", 9, 24, T::NVR_8MBPS},         {"MT-108", 16, 64, T::NVR_8MBPS},
    {"MT-109", 25, 100, T::NVR_8MBPS},       {"QV-101", 16, 24, T::NVR_4MBPS, kLight},
    {"QV-102", 4, 16, T::NVR_4MBPS},         {"QV-103", 4, 14, T::NVR_4MBPS},
    {"QV-104", 9, 36, T::NVR_4MBPS},         {"QV-105", 25, 100, T::NVR_8MBPS},
    {"QV-106", 16, 64, T::NVR_8MBPS},        {"QV-107", 9, 45, T::NVR_8MBPS},
    {"QV-108", 6, 36, T::NVR_8MBPS},         {"QV-109", 12, 54, T::NVR_8MBPS},
    {"QV-110", 16, 100, T::NVR_8MBPS},       {"QV-111", 4, 24, T::NVR_8MBPS},
    {"QV-112", 4, 24, T::NVR_8MBPS},         {"QV-113", 9, 24, T::NVR_8MBPS},
    {"MT-301", 4, 16, T::HYBRID_A},          {"MT-302", 9, 27, T::HYBRID_A},
    {"MT-303", 16, 24, T::HYBRID_A, kLight}, {"MT-304", 16, 64, T::HYBRID_B},
    {"MT-305", 9, 45, T::HYBRID_B},          {"QV-301", 4, 16, T::HYBRID_A},
    {"QV-302", 9, 27, T::HYBRID_A},          {"QV-303", 16, 24, T::HYBRID_A, kLight},
    {"QV-304", 16, 64, T::HYBRID_B},         {"QV-305", 9, 45, T::HYBRID_B},
    {"QV-306", 4, 24, T::HYBRID_B},          {"MT-501", 4, kNoEntry, T::DVR_MODEL},
    {"MT-502", 4, kNoEntry, T::DVR_MODEL},   {"QV-501", 4, kNoEntry, T::DVR_MODEL},
    {"QV-502", 4, kNoEntry, T::DVR_MODEL},   {"QV-503", 16, kNoEntry, T::DVR_MODEL},
    {"QV-504", 8, kNoEntry, T::DVR_MODEL},   {"QV-505", 4, kNoEntry, T::DVR_MODEL},
    {"QV-506", 8, kNoEntry, T::DVR_MODEL},   {"QV-507", 16, kNoEntry, T::DVR_MODEL},
    {"QV-508", 16, kNoEntry, T::DVR_MODEL},  {"QV-509", 4, kNoEntry, T::DVR_MODEL},
    {"QV-510", 4, kNoEntry, T::DVR_MODEL},   {"QV-511", 8, kNoEntry, T::DVR_MODEL},
    {"QV-512", 16, kNoEntry, T::DVR_MODEL},
}};

// Each test gets its own default-constructed, read-only Catalogue, so no lookup can be affected by
// an earlier test.
class CatalogueTest : public ::testing::Test
{
protected:
    const Catalogue catalogue;
};

TEST_F(CatalogueTest, EveryModelHasItsChannelsLimitAndType)
{
    for (const ModelCase &m : kExpectedModels) {
        // Tags any failure in this loop with the model name. Without it, a failure in a 47-row
        // loop would not say which model broke.
        SCOPED_TRACE(m.name);
        // ASSERT stops the test at the first unknown name. The lookups after it would otherwise
        // only report the unknown-name defaults and bury the real cause.
        ASSERT_TRUE(catalogue.knows(m.name));
        // A DVR row such as MT-501 carries kNoEntry, so the catalogue is expected to return 0 for
        // it.
        EXPECT_EQ(catalogue.maxBitRate(m.name), m.maxBitRate == kNoEntry ? 0 : m.maxBitRate);
        EXPECT_EQ(catalogue.channelCount(m.name), m.channels);
        EXPECT_EQ(catalogue.machineType(m.name), m.type);
        // Derives the model's own page from its type: DVR_MODEL goes to the DVR page, either
        // hybrid type to the HYBRID page, and anything else to the NVR page. For example, MT-303,
        // which is HYBRID_A, is checked on Page::HYBRID.
        const Page own = m.type == T::DVR_MODEL                             ? Page::DVR
                         : (m.type == T::HYBRID_A || m.type == T::HYBRID_B) ? Page::HYBRID
                                                                            : Page::NVR;
        EXPECT_EQ(catalogue.lightSubStream(m.name, own), m.lightSubStream);
    }
}

// A light model typed on another page records the full sub stream there.
TEST_F(CatalogueTest, LightSubStreamOnlyOnTheModelsOwnPage)
{
    // MT-102 is light only on the NVR page and MT-303 only on the HYBRID page. MT-108 and MT-301
    // are non-light models checked on their own pages, which shows the flag is per model and not
    // per page.
    const struct {
        const char *name;
        Page page;
        bool light;
    } cases[] = {
        {"MT-102", Page::NVR, true},  {"MT-102", Page::HYBRID, false},
        {"MT-102", Page::DVR, false}, {"MT-303", Page::HYBRID, true},
        {"MT-303", Page::NVR, false}, {"MT-303", Page::DVR, false},
        {"MT-108", Page::NVR, false}, {"MT-301", Page::HYBRID, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(catalogue.lightSubStream(c.name, c.page), c.light);
    }
}

// The expected table above is the whole catalogue: 47 models, 33 of them with a limit.
TEST_F(CatalogueTest, ExpectedTableIsComplete)
{
    // 47 rows, of which the 14 DVR rows carry kNoEntry, leaving 33 with a limit.
    EXPECT_EQ(std::size(kExpectedModels), 47u);
    EXPECT_EQ(std::count_if(std::begin(kExpectedModels), std::end(kExpectedModels),
                            [](const ModelCase &m) { return m.maxBitRate != kNoEntry; }),
              33);
}

// Only the MT- names are offered, in the order listed here: 9 NVR, 5 hybrid and 2 DVR. The QV-
// models are known to the catalogue but appear in no offered list.
TEST_F(CatalogueTest, ModelListsKeepSelectorOrder)
{
    using Names = std::vector<std::string>;
    EXPECT_EQ(catalogue.offeredModels(Page::NVR),
              (Names{"MT-101", "MT-102", "MT-103", "MT-104", "MT-105", "MT-106", "MT-107",
                     "MT-108", "MT-109"}));
    EXPECT_EQ(catalogue.offeredModels(Page::HYBRID),
              (Names{"MT-301", "MT-302", "MT-303", "MT-304", "MT-305"}));
    EXPECT_EQ(catalogue.offeredModels(Page::DVR), (Names{"MT-501", "MT-502"}));
}

// The first of a page's lists offers the lighter class, the second the other,
// or the NVR page would offer the wrong bitrates.
TEST_F(CatalogueTest, OfferedModelsFollowMachineType)
{
    // For each page, gives the expected machine type of each offered model by position, and
    // whether those models report a bitrate limit above zero.
    const struct {
        Page page;
        std::vector<MACHINE_TYPE> types; // of the offered models, in order
        bool hasLimit;
    } pages[] = {
        {Page::NVR,
         {T::NVR_4MBPS, T::NVR_4MBPS, T::NVR_4MBPS, T::NVR_8MBPS, T::NVR_8MBPS, T::NVR_8MBPS,
          T::NVR_8MBPS, T::NVR_8MBPS, T::NVR_8MBPS},
         true},
        {Page::HYBRID, {T::HYBRID_A, T::HYBRID_A, T::HYBRID_A, T::HYBRID_B, T::HYBRID_B}, true},
        {Page::DVR, {T::DVR_MODEL, T::DVR_MODEL}, false},
    };
    for (const auto &p : pages) {
        const std::vector<std::string> offered = catalogue.offeredModels(p.page);
        // The sizes must match before the loop indexes p.types[i] with positions taken from the
        // offered list.
        ASSERT_EQ(offered.size(), p.types.size());
        for (std::size_t i = 0; i < offered.size(); ++i) {
            SCOPED_TRACE(offered[i]);
            EXPECT_EQ(catalogue.machineType(offered[i]), p.types[i]);
            EXPECT_GT(catalogue.channelCount(offered[i]), 0);
            // DVR models report a limit of 0, so the comparison yields false, which matches
            // hasLimit for that page.
            EXPECT_EQ(catalogue.maxBitRate(offered[i]) > 0, p.hasLimit);
        }
    }
}

// Each near miss must be treated as unknown. The cases cover letter case, outer blanks and a tab,
// truncation, an extra digit, an underscore, and QV numbers just outside the known range.
TEST_F(CatalogueTest, UnknownNamesGiveDefaults)
{
    // The length argument keeps the trailing NUL, making a seven-character name. A bare literal
    // would stop at the NUL and equal the known "MT-101".
    const std::string unknown[] = {
        "",      "mt-101", "Mt-101",  " MT-101", "MT-101 ", "MT-101\t", "MT-",
        "MT-10", "MT",     "MT-1010", "MT_101",  "QV-100",  "QV-513",   std::string("MT-101\0", 7),
    };
    for (const std::string &name : unknown) {
        SCOPED_TRACE("\"" + name + "\"");
        EXPECT_EQ(catalogue.channelCount(name), 0);
        EXPECT_EQ(catalogue.maxBitRate(name), 0);
        EXPECT_EQ(catalogue.machineType(name), T::NVR_4MBPS);
        EXPECT_FALSE(catalogue.lightSubStream(name, Page::NVR));
    }
}

} // namespace
} // namespace rp
