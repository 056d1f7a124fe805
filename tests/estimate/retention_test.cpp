#include "estimate/Retention.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace rp {
namespace {

struct RetentionCase {
    const char *name;
    int days;
    int hoursPerDay;
    int sharePercent;
    double totalGBPerHour;
    int expectedDays;
    RecordingSchedule expectedSchedule;
    double capacityGB;
    double diskGB;
    std::string_view smallestListed; // empty: no listed size is enough
    int largestCount;                // how many 24.0TB (22,855.68 GB usable) hold it then
    bool nothingRecorded;
};

// 0.4258... GB/h is one NVR channel at 1.0Mbps with its allowance: "250GB"
// lasts it 22.751 days, so 22 days fit on it and 23 do not.
constexpr double kOneChannel = 0.41909515857696533 + 0.006705522537231445;

// capacity = GB/h x hours a day x share x days; disk = capacity / 0.93; the
// listed sizes hold 0.93 x their nominal GB (250GB: 232.5, 24.0TB: 22,855.68).
TEST(DiskForRetentionTest, Table)
{
    const std::vector<RetentionCase> cases = {
        // Around the clock.
        {"a month at 1 GB/h needs more than 750GB holds", 30, 24, 100, 1.0, 30, {24, 100}, 720.0,
         774.19354838709677, "1.0TB", 0, false},
        {"usable capacity exactly that of 250GB is enough", 1, 24, 100, 9.6875, 1, {24, 100},
         232.5, 250.0, "250GB", 0, false},
        {"a little more takes the next size", 1, 24, 100, 9.6876, 1, {24, 100}, 232.5024,
         250.00258064516129, "500GB", 0, false},
        {"days below the full-record figure fit", 22, 24, 100, kOneChannel, 22, {24, 100},
         224.82275962829590, 241.74490282612462, "250GB", 0, false},
        {"days above it do not", 23, 24, 100, kOneChannel, 23, {24, 100}, 235.04197597503662,
         252.73330750003936, "500GB", 0, false},
        {"exactly the largest size", 1, 24, 100, 952.32, 1, {24, 100}, 22855.68, 24576.0, "24.0TB",
         0, false},
        {"a little more than the largest: two of them", 1, 24, 100, 952.33, 1, {24, 100}, 22855.92,
         24576.258064516129, "", 2, false},
        // 45,711.36 GB is two of the largest to the byte; 952.33 GB/h over two days is not.
        {"exactly two of the largest", 2, 24, 100, 952.32, 2, {24, 100}, 45711.36, 49152.0, "", 2,
         false},
        {"a little more than two: three", 2, 24, 100, 952.33, 2, {24, 100}, 45711.84,
         49152.516129032258, "", 3, false},
        // 8,760,000 / 22,855.68 = 383.3
        {"ten years of a large recorder", 3650, 24, 100, 100.0, 3650, {24, 100}, 8760000.0,
         9419354.8387096766, "", 384, false},
        {"nothing recorded: any disk holds it", 30, 24, 100, 0.0, 30, {24, 100}, 0.0, 0.0, "250GB",
         0, true},
        {"no days below one", 0, 24, 100, 1.0, 1, {24, 100}, 24.0, 25.806451612903224, "250GB", 0,
         false},
        // 87,600 / 22,855.68 = 3.8
        {"no days above ten years", 4000, 24, 100, 1.0, 3650, {24, 100}, 87600.0,
         94193.548387096773, "", 4, false},

        // Part of the day: 8 h x 30 days x 1 GB/h = 240 GB, more than 250GB's 232.5.
        {"office hours", 30, 8, 100, 1.0, 30, {8, 100}, 240.0, 258.06451612903226, "500GB", 0,
         false},
        // 8 h x 30 % = 2.4 h a day; x 30 days = 72 GB.
        {"office hours on motion", 30, 8, 30, 1.0, 30, {8, 30}, 72.0, 77.41935483870968, "250GB",
         0, false},
        // 24 h x 50 % = 12 h a day; x 30 days = 360 GB.
        {"half of every hour", 30, 24, 50, 1.0, 30, {24, 50}, 360.0, 387.09677419354836, "500GB",
         0, false},
        // 23 days fill 500GB around the clock; 23 h a day x 23 days = 529 h,
        // 225.249 GB, fit on 250GB.
        {"an hour off a day takes the smaller disk", 23, 23, 100, kOneChannel, 23, {23, 100},
         225.2485603094101, 242.20275302087106, "250GB", 0, false},
        // 1 h x 1 % = 0.01 h a day; x 3650 days x 100 GB/h = 3,650 GB:
        // more than 3.0TB holds (2,856.96), less than 4.0TB (3,809.28).
        {"the least schedule", 3650, 1, 1, 100.0, 3650, {1, 1}, 3650.0, 3924.7311827956987,
         "4.0TB", 0, false},
        // 12 h x 3 days x 1,000 GB/h = 36,000 GB: 1.6 of the largest.
        {"a large recorder half the day", 3, 12, 100, 1000.0, 3, {12, 100}, 36000.0,
         38709.67741935483, "", 2, false},
        {"nothing recorded on a schedule", 7, 8, 30, 0.0, 7, {8, 30}, 0.0, 0.0, "250GB", 0, true},
        // Out of range: the nearest end.
        {"no hours below one, no share below one", 30, 0, 0, 100.0, 30, {1, 1}, 30.0,
         32.258064516129032, "250GB", 0, false},
        {"no hours above 24, no share above 100", 30, 25, 101, 1.0, 30, {24, 100}, 720.0,
         774.19354838709677, "1.0TB", 0, false},
    };
    for (const RetentionCase &c : cases) {
        SCOPED_TRACE(c.name);
        const RetentionNeed need =
            diskForRetention(c.days, c.totalGBPerHour, {c.hoursPerDay, c.sharePercent});
        EXPECT_EQ(need.days, c.expectedDays);
        EXPECT_EQ(need.schedule, c.expectedSchedule);
        EXPECT_NEAR(need.capacityGB, c.capacityGB, 1e-9 * c.capacityGB);
        EXPECT_NEAR(need.diskGB, c.diskGB, 1e-9 * c.diskGB);
        EXPECT_EQ(need.smallestListed, c.smallestListed);
        EXPECT_EQ(need.largestCount, c.largestCount);
        EXPECT_EQ(need.nothingRecorded, c.nothingRecorded);
    }
}

// Around the clock, the capacity is the page's day total times the days to
// the last bit, as before there was a schedule: copied figures agree.
TEST(DiskForRetentionTest, AroundTheClockIsTheDayTotalExactly)
{
    for (const double perHour : {kOneChannel, 3.3041, 0.1, 952.33}) {
        for (const int days : {1, 7, 30, 91, 3650}) {
            EXPECT_EQ(diskForRetention(days, perHour).capacityGB, perHour * 24 * days);
            EXPECT_EQ(diskForRetention(days, perHour, {24, 100}).capacityGB,
                      perHour * 24 * days);
        }
    }
}

} // namespace
} // namespace rp
