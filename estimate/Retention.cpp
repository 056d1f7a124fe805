#include "estimate/Retention.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/Units.h"

#include <algorithm>
#include <cmath>

namespace rp {

RetentionNeed diskForRetention(int days, double totalGBPerHour, RecordingSchedule schedule)
{
    RetentionNeed need;
    need.days = std::clamp(days, MinRetentionDays, MaxRetentionDays);
    need.schedule.hoursPerDay =
        std::clamp(schedule.hoursPerDay, MinRecordingHours, MaxRecordingHours);
    need.schedule.sharePercent =
        std::clamp(schedule.sharePercent, MinRecordedShare, MaxRecordedShare);
    need.nothingRecorded = totalGBPerHour == 0.0;
    // Hours times percent is a whole number, so the recorded hours are the
    // nearest double to their true value, and exactly 24 around the clock:
    // the figures then agree to the bit with the page's day total.
    const double recordedHoursPerDay =
        need.schedule.aroundTheClock()
            ? HoursPerDay
            : double(need.schedule.hoursPerDay * need.schedule.sharePercent) / 100.0;
    need.capacityGB = totalGBPerHour * recordedHoursPerDay * need.days;
    need.diskGB = need.capacityGB / UsableDiskShare;
    for (const DiskSize &size : DiskSizeItems) {
        if (listedDiskCapacityGB(size.text) >= need.capacityGB) {
            need.smallestListed = size.text;
            break;
        }
    }
    if (need.smallestListed.empty())
        need.largestCount =
            int(std::ceil(need.capacityGB / listedDiskCapacityGB(DiskSizeItems.back().text)));
    return need;
}

} // namespace rp
