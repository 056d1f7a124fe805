/*
 * Pins the exact texts and order of the fixed selector choice lists, including the disk sizes and
 * their default. It also checks that indexOf finds only whole, exact texts. Finally it checks that
 * listedDiskCapacityGB gives 93 % of a listed size's nominal gigabytes, counting a terabyte as
 * 1024 GB, and gives 0 for any text not in the list.
 */
#include "catalogue/ChoiceLists.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace rp {
namespace {

// Copies a fixed-size list of views into a vector, so that lists of any length can be compared
// with a braced list of expected texts.
template <std::size_t N>
std::vector<std::string_view> items(const std::array<std::string_view, N> &list)
{
    return {list.begin(), list.end()};
}

using Texts = std::vector<std::string_view>;

TEST(ChoiceListsTest, ListsHoldTheirExactTextsInOrder)
{
    // Both NVR quality lists have five entries; the first tops out at 4.0Mbps and the second at
    // 8.0Mbps.
    EXPECT_EQ(items(NVRQualityItemsType0),
              (Texts{"1.0Mbps", "1.5Mbps", "2.0Mbps", "3.0Mbps", "4.0Mbps"}));
    EXPECT_EQ(items(NVRQualityItemsType1),
              (Texts{"1.0Mbps", "2.0Mbps", "4.0Mbps", "6.0Mbps", "8.0Mbps"}));
    EXPECT_EQ(items(HYBRIDAnalogQualityItems),
              (Texts{"2.0Mbps(Best)", "1.5Mbps(High)", "1.0Mbps(Standard)", "512Kbps(Medium)",
                     "256Kbps(Low)"}));
    // The odd "MKbps" spelling is what the user sees and what the Hybrid
    // estimate parses; it must not be "corrected".
    EXPECT_EQ(items(HYBRIDIPQualityItems),
              (Texts{"1.0Mbps", "1.5Mbps", "2.0Mbps", "3.0MKbps", "4.0MKbps", "8.0MKbps"}));
    EXPECT_EQ(items(CameraTypeItems), (Texts{"Analog-Camera", "IP-Camera"}));
    EXPECT_EQ(items(DVRResolutionItems), (Texts{"D1", "Half-D1", "CIF"}));
    EXPECT_EQ(items(DVRQualityItems), (Texts{"Best", "High", "Standard", "Medium", "Low"}));
}

TEST(ChoiceListsTest, DiskSizesAndDefault)
{
    // Gathers only the display text of each disk size entry, in list order.
    Texts texts;
    for (const DiskSize &size : DiskSizeItems)
        texts.push_back(size.text);
    EXPECT_EQ(texts, (Texts{"250GB", "500GB", "750GB", "1.0TB", "1.5TB", "2.0TB", "3.0TB", "4.0TB",
                            "6.0TB", "8.0TB", "12.0TB", "16.0TB", "24.0TB"}));
    // The default is the first listed size.
    EXPECT_EQ(DefaultDiskSize, "250GB");
}

// indexOf returns the zero-based position of an exact match and -1 otherwise. A different case
// ("d1"), a prefix ("Half"), a trailing blank and an empty text all miss.
TEST(ChoiceListsTest, IndexOfMatchesWholeTextsOnly)
{
    EXPECT_EQ(indexOf(DVRResolutionItems, "D1"), 0);
    EXPECT_EQ(indexOf(DVRResolutionItems, "CIF"), 2);
    EXPECT_EQ(indexOf(DVRQualityItems, "Low"), 4);
    EXPECT_EQ(indexOf(DVRResolutionItems, "d1"), -1);
    EXPECT_EQ(indexOf(DVRResolutionItems, "Half"), -1);
    EXPECT_EQ(indexOf(DVRQualityItems, "Best "), -1);
    EXPECT_EQ(indexOf(DVRQualityItems, ""), -1);
}

TEST(DiskCapacityTest, KnownTextsGiveNinetyThreePercentOfNominal)
{
    const struct {
        std::string_view text;
        double nominalGB;
    } cases[] = {
        {"250GB", 250},    {"500GB", 500},    {"750GB", 750},    {"1.0TB", 1024}, {"1.5TB", 1536},
        {"2.0TB", 2048},   {"3.0TB", 3072},   {"4.0TB", 4096},   {"6.0TB", 6144}, {"8.0TB", 8192},
        {"12.0TB", 12288}, {"16.0TB", 16384}, {"24.0TB", 24576},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text));
        // Exact double equality, so the function must compute nominal × 0.93 and nothing else; for
        // example "1.0TB" must give 1024 × 0.93.
        EXPECT_EQ(listedDiskCapacityGB(c.text), c.nominalGB * 0.93); // bit for bit, not just close
    }
}

TEST(DiskCapacityTest, WorkedValues)
{
    // 250 × 0.93 = 232.5, 750 × 0.93 = 697.5 and 1024 × 0.93 = 952.32.
    EXPECT_DOUBLE_EQ(listedDiskCapacityGB("250GB"), 232.5);
    EXPECT_DOUBLE_EQ(listedDiskCapacityGB("750GB"), 697.5);
    EXPECT_DOUBLE_EQ(listedDiskCapacityGB("1.0TB"), 952.32);
}

TEST(DiskCapacityTest, NearMissesGiveZero)
{
    // Only the exact listed spellings count, so a blank, a different case, a missing ".0", a
    // missing unit, a comma or a trailing newline each give 0. The last view is six characters
    // long and ends in a NUL.
    const std::string_view misses[] = {
        "250 GB", "250gb",  "250Gb",    "1TB",    "",
        "250GB ", " 250GB", "1.0tb",    "1.0 TB", "250",
        "GB",     "12TB",   "24.0TB\n", "1,0TB",  std::string_view("250GB\0", 6),
    };
    for (const std::string_view text : misses) {
        SCOPED_TRACE("\"" + std::string(text) + "\"");
        EXPECT_EQ(listedDiskCapacityGB(text), 0.0);
    }
}

} // namespace
} // namespace rp
