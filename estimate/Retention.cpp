#include "estimate/Retention.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/Units.h"

#include <algorithm>

namespace rp {

RetentionNeed diskForRetention(int days, double totalGBPerHour)
{
    RetentionNeed need;
    need.days = std::clamp(days, MinRetentionDays, MaxRetentionDays);
    need.nothingRecorded = totalGBPerHour == 0.0;
    need.capacityGB = totalGBPerHour * HoursPerDay * need.days;
    need.diskGB = need.capacityGB / UsableDiskShare;
    for (const DiskSize &size : DiskSizeItems) {
        if (listedDiskCapacityGB(size.text) >= need.capacityGB) {
            need.smallestListed = size.text;
            break;
        }
    }
    return need;
}

} // namespace rp
