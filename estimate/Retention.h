#pragma once

#include <string_view>

namespace rp {

// How many days of recording the customer wants kept.
inline constexpr int MinRetentionDays = 1;
inline constexpr int MaxRetentionDays = 3650;
inline constexpr int DefaultRetentionDays = 30;

// When the recorder writes: some hours of the day, and of those only a share
// when it records on motion or events. Around the clock by default.
inline constexpr int MinRecordingHours = 1;
inline constexpr int MaxRecordingHours = 24;
inline constexpr int MinRecordedShare = 1; // percent
inline constexpr int MaxRecordedShare = 100;

struct RecordingSchedule {
    int hoursPerDay = MaxRecordingHours;
    int sharePercent = MaxRecordedShare;
    bool aroundTheClock() const
    {
        return hoursPerDay == MaxRecordingHours && sharePercent == MaxRecordedShare;
    }
    bool operator==(const RecordingSchedule &) const = default;
};

// The disk a retention period needs at an estimate's hourly total: the
// inverse of the full-record figure, with the usable share of the listed sizes.
struct RetentionNeed {
    int days = 0;               // within MinRetentionDays..MaxRetentionDays
    RecordingSchedule schedule; // within its ranges
    double capacityGB = 0.0;    // usable GB the days fill
    double diskGB = 0.0;        // nominal size whose usable share is capacityGB
    // The smallest entry of DiskSizeItems whose usable capacity holds the
    // days; empty when even the largest does not.
    std::string_view smallestListed;
    // When no listed size alone is enough: how many of the largest hold the
    // days between them; 0 otherwise.
    int largestCount = 0;
    bool nothingRecorded = false; // an hourly total of 0: any disk holds it
};

// Days and schedule outside their ranges are taken as the nearest end.
RetentionNeed diskForRetention(int days, double totalGBPerHour, RecordingSchedule schedule = {});

} // namespace rp
