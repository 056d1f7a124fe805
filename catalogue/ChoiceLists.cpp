#include "catalogue/ChoiceLists.h"

namespace rp {

double DiskCapacityGB(std::string_view diskSizeText)
{
    // Part of every disk is lost to formatting; 93 % of the nominal size is usable.
    constexpr double kUsableFraction = 0.93;
    for (const DiskSize &size : DiskSizeItems) {
        if (size.text == diskSizeText)
            return kUsableFraction * size.nominalGB;
    }
    return 0.0;
}

} // namespace rp
