/*
 * Converts a listed disk-size text to usable gigabytes by exact match against DiskSizeItems.
 */
#include "catalogue/ChoiceLists.h"

namespace rp {

double listedDiskCapacityGB(std::string_view diskSizeText)
{
    for (const DiskSize &size : DiskSizeItems) {
        if (size.text == diskSizeText)
            return UsableDiskShare * size.nominalGB;
    }
    return 0.0;
}

} // namespace rp
