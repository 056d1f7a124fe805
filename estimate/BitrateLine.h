#pragma once

#include <string>
#include <string_view>

namespace rp {

// The network pages' comparison of the channels' own bitrates with the
// model's maximum total bitrate.
struct BitrateLine {
    bool overLimit = false; // the line turns red and the warning is shown
    std::string text;       // "16.0Mbps / 24.0Mbps"
    std::string
        warningText; // "Total Bitrate is 24.0Mbps, please reset."; names the maximum, not the sum
};

// A sum equal to the maximum is within it. A sum that is not a number
// (infinite bitrates of opposite signs) cannot be shown to be within, so it is over.
BitrateLine makeBitrateLine(double sumMbps, int maxMbps, std::string_view decimalSeparator);

} // namespace rp
