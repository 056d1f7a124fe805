#include "estimate/Retention.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace rp {
namespace {

struct RetentionCase {
    const char *name;
    int days;
    double totalGBPerHour;
    int expectedDays;
    double capacityGB;
    double diskGB;
    std::string_view smallestListed; // empty: no listed size is enough
    bool nothingRecorded;
};

// 0.4258... GB/h is one NVR channel at 1.0Mbps with its allowance: "250GB"
// lasts it 22.751 days, so 22 days fit on it and 23 do not.
constexpr double kOneChannel = 0.41909515857696533 + 0.006705522537231445;

TEST(DiskForRetentionTest, Table)
{
    const std::vector<RetentionCase> cases = {
        {"a month at 1 GB/h needs more than 750GB holds", 30, 1.0, 30, 720.0, 774.19354838709677,
         "1.0TB", false},
        {"usable capacity exactly that of 250GB is enough", 1, 9.6875, 1, 232.5, 250.0, "250GB",
         false},
        {"a little more takes the next size", 1, 9.6876, 1, 232.5024, 250.00258064516129, "500GB",
         false},
        {"days below the full-record figure fit", 22, kOneChannel, 22, 224.82275962829590,
         241.74490282612462, "250GB", false},
        {"days above it do not", 23, kOneChannel, 23, 235.04197597503662, 252.73330750003936,
         "500GB", false},
        {"exactly the largest size", 1, 952.32, 1, 22855.68, 24576.0, "24.0TB", false},
        {"more than the largest size", 1, 952.33, 1, 22855.92, 24576.258064516129, "", false},
        {"ten years of a large recorder", 3650, 100.0, 3650, 8760000.0, 9419354.8387096766, "",
         false},
        {"nothing recorded: any disk holds it", 30, 0.0, 30, 0.0, 0.0, "250GB", true},
        {"no days below one", 0, 1.0, 1, 24.0, 25.806451612903224, "250GB", false},
        {"no days above ten years", 4000, 1.0, 3650, 87600.0, 94193.548387096773, "", false},
    };
    for (const RetentionCase &c : cases) {
        SCOPED_TRACE(c.name);
        const RetentionNeed need = diskForRetention(c.days, c.totalGBPerHour);
        EXPECT_EQ(need.days, c.expectedDays);
        EXPECT_NEAR(need.capacityGB, c.capacityGB, 1e-9 * c.capacityGB);
        EXPECT_NEAR(need.diskGB, c.diskGB, 1e-9 * c.diskGB);
        EXPECT_EQ(need.smallestListed, c.smallestListed);
        EXPECT_EQ(need.nothingRecorded, c.nothingRecorded);
    }
}

} // namespace
} // namespace rp
