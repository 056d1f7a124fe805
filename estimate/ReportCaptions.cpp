/*
 * Formats a channel row's label with at least two digits: 7 gives "CH07".
 */
#include "estimate/ReportCaptions.h"

#include <cstdio>

namespace rp {

std::string channelCaption(int channel)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "CH%02d", channel);
    return buffer;
}

} // namespace rp
