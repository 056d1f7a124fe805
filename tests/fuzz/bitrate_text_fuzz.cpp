// Input: the whole input is one text, as typed into an NVR bitrate selector
// or shown on a DVR frame-rate panel.

#include "FuzzSupport.h"

#include "estimate/DvrEstimate.h"
#include "catalogue/SelectorReadings.h"
#include "estimate/NvrEstimate.h"

#include <cstdlib>
#include <string>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A second reading of the leading number, written independently: scan the
// grammar, copy the accepted characters and let the C library convert them.
// strtod sees only a plain decimal number, so its locale and its wider
// grammar ("inf", hexadecimal) never come into play.
double referenceLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        number += text[i];
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
            number += text[i];
    }
    if (digits == 0)
        return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                exponent += text[j];
            number += exponent;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

// The text with a "," that stands where the number's point could stand
// written as ".": how a reader under a "," locale must see it.
std::string commaAsPoint(std::string text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == ',')
        text[i] = '.';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using rp::fuzz::sameValue;
    const std::string text(reinterpret_cast<const char *>(data), size);

    const double mbps = rp::NVRChannelMbps(text);
    FUZZ_CHECK(!std::isnan(mbps));
    FUZZ_CHECK(sameValue(mbps, referenceLeadingNumber(text)));
    FUZZ_CHECK(sameValue(mbps, rp::readLeadingNumber(text)));

    // No unit letter can continue a number: a unit after the text changes
    // nothing, and one before it leaves no number at all.
    FUZZ_CHECK(sameValue(rp::NVRChannelMbps(text + "Mbps"), mbps));
    FUZZ_CHECK(sameValue(rp::NVRChannelMbps("Mbps" + text), 0.0));

    // Under a "," locale the comma is read as the point as well.
    FUZZ_CHECK(
        sameValue(rp::NVRChannelMbps(text, ","), referenceLeadingNumber(commaAsPoint(text))));
    // A text marked readable says a bitrate of 0 or more.
    if (rp::NVRChannelReadable(text))
        FUZZ_CHECK(std::isfinite(mbps) && mbps >= 0);

    // A frame-rate panel is read by the same rules.
    FUZZ_CHECK(sameValue(rp::DVRPanelFps(text), mbps));
    return 0;
}
