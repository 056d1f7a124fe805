#include "estimate/ReportCaptions.h"

#include <cstdio>

namespace rp {

std::string channelCaption(int channel)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "CH%02d", channel);
    return buffer;
}

std::string tidyCaption(std::string_view caption)
{
    std::string text;
    for (const char c : caption) {
        if (c != ' ' || text.empty() || text.back() != ' ')
            text += c;
    }
    return text;
}

} // namespace rp
