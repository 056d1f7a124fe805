#pragma once

#include "estimate/Phrase.h"

#include <string>
#include <string_view>

namespace rp {

// The network pages' comparison of the channels' own bitrates with the
// model's maximum total bitrate.
struct BitrateLine {
    bool overLimit = false; // the line turns red and the warning is shown
    std::string text;       // "16.0Mbps / 24.0Mbps"
    // "Total Bitrate is 24.0Mbps, please reset."; names the maximum, not the sum.
    Phrase warningText;
};

// A sum equal to the maximum is within it. A sum that is not a number
// (infinite bitrates of opposite signs) cannot be shown to be within, so it is over.
BitrateLine makeBitrateLine(double sumMbps, int maxMbps, std::string_view decimalSeparator);

// Both numbers of an over-limit warning, for a line under its text: "The ticked
// channels add up to 200.0Mbps; MT-109 records at most 100.0Mbps." The unit
// follows each number as the report line shows it ("Mbps", "CIF").
Phrase overLimitDetail(double sum, double maximum, std::string_view unit, std::string_view model,
                       std::string_view decimalSeparator);

} // namespace rp
