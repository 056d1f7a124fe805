// Input: the whole input is one text, as typed into an NVR bitrate selector
// or shown on a DVR frame-rate panel.

#include "FuzzSupport.h"

#include "catalogue/SelectorReadings.h"
#include "estimate/DvrEstimate.h"
#include "estimate/NvrEstimate.h"

#include <cmath>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using rp::fuzz::sameValue;
    const std::string text(reinterpret_cast<const char *>(data), size);

    const double mbps = rp::NVRChannelMbps(text);
    FUZZ_CHECK(!std::isnan(mbps));
    FUZZ_CHECK(sameValue(mbps, rp::fuzz::referenceNumber(text)));
    FUZZ_CHECK(sameValue(mbps, rp::readLeadingNumber(text)));

    // No unit letter can continue a number: a unit after the text changes
    // nothing, and one before it leaves no number at all.
    FUZZ_CHECK(sameValue(rp::NVRChannelMbps(text + "Mbps"), mbps));
    FUZZ_CHECK(sameValue(rp::NVRChannelMbps("Mbps" + text), 0.0));

    // Under a "," locale the comma is read as the point as well.
    FUZZ_CHECK(sameValue(rp::NVRChannelMbps(text, ","), rp::fuzz::referenceNumber(text, ",")));
    // A text marked readable says a bitrate of 0 or more, and that is all it
    // says: past the number only blanks and the unit.
    for (const std::string_view separator : {".", ","}) {
        if (rp::NVRChannelReadable(text, separator)) {
            const double value = rp::NVRChannelMbps(text, separator);
            FUZZ_CHECK(std::isfinite(value) && value >= 0);
        }
    }

    // A frame-rate panel is read by the same rules.
    FUZZ_CHECK(sameValue(rp::DVRPanelFps(text), mbps));
    return 0;
}
