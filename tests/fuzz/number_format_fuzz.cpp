// Input: 8 bytes of a double (little-endian bit pattern), a byte choosing the
// pattern, then up to 8 bytes of decimal separator (possibly none).

#include "FuzzSupport.h"

#include "estimate/NumberFormat.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr std::array<rp::NumberPattern, 3> kPatterns = {
    rp::NumberPattern::ThreeDecimals, rp::NumberPattern::OneDecimal, rp::NumberPattern::Whole};

// Digits of |value| rounded to `decimals` places, halves away from zero, as
// one digit string with `decimals` fractional digits and no point. Built from
// the C library's exact expansion (1100 places cover every double), so it
// shares nothing with the formatter's own conversion.
std::string roundedDigits(double magnitude, int decimals)
{
    static std::array<char, 1600> buffer;
    std::snprintf(buffer.data(), buffer.size(), "%.1100f", magnitude);
    const std::string_view expansion(buffer.data());
    const std::size_t point = expansion.find('.');

    // Truncate one place past the kept ones, add half a unit, drop that place.
    std::string digits(expansion.substr(0, point));
    digits.append(expansion.substr(point + 1, static_cast<std::size_t>(decimals) + 1));
    int carry = 5;
    for (auto it = digits.rbegin(); it != digits.rend() && carry != 0; ++it) {
        const int sum = (*it - '0') + carry;
        *it = static_cast<char>('0' + sum % 10);
        carry = sum / 10;
    }
    if (carry != 0)
        digits.insert(digits.begin(), '1');
    digits.pop_back();

    // At least one integer digit, no other leading zeros.
    const std::size_t keep = static_cast<std::size_t>(decimals) + 1;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const std::size_t cut = std::min(
        firstNonZero == std::string::npos ? digits.size() : firstNonZero, digits.size() - keep);
    return digits.substr(cut);
}

std::string expectedText(double value, int decimals, const std::string &separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const std::string digits = roundedDigits(std::fabs(value), decimals);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = std::signbit(value) && !zero ? "-" : "";
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    text += digits.substr(0, integerDigits);
    if (decimals > 0)
        text += separator + digits.substr(integerDigits);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    rp::fuzz::ByteReader in(data, size);
    const double value = in.float64();
    const rp::NumberPattern pattern = kPatterns[in.byte() % kPatterns.size()];
    const std::string separator = in.rest(8);
    const int decimals = static_cast<int>(pattern);

    const std::string text = rp::formatFloat(value, pattern, separator);
    FUZZ_CHECK(rp::fuzz::matchesPattern(text, decimals, separator));
    FUZZ_CHECK(text == expectedText(value, decimals, separator));
    return 0;
}
