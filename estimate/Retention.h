#pragma once

#include <string_view>

namespace rp {

// How many days of recording the customer wants kept.
inline constexpr int MinRetentionDays = 1;
inline constexpr int MaxRetentionDays = 3650;
inline constexpr int DefaultRetentionDays = 30;

// The disk a retention period needs at an estimate's hourly total: the
// inverse of the full-record figure, with the usable share of the listed sizes.
struct RetentionNeed {
    int days = 0;            // within MinRetentionDays..MaxRetentionDays
    double capacityGB = 0.0; // usable GB the days fill
    double diskGB = 0.0;     // nominal size whose usable share is capacityGB
    // The smallest entry of DiskSizeItems whose usable capacity holds the
    // days; empty when even the largest does not.
    std::string_view smallestListed;
    bool nothingRecorded = false; // an hourly total of 0: any disk holds it
};

// Days outside the range are taken as its nearest end.
RetentionNeed diskForRetention(int days, double totalGBPerHour);

} // namespace rp
