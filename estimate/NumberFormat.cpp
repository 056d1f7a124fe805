#include "estimate/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace rp {

namespace {

// A double is M * 2^k with M below 2^53, so its exact decimal expansion has
// at most max(0, 53 - binary exponent) fractional digits, never more than 1074.
constexpr int kMantissaBits = 53;
constexpr int kMaxFractionDigits = 1074;
// Sign, up to 309 integer digits, the point and 1074 fractional digits.
constexpr std::size_t kBufferSize = 1 + 309 + 1 + kMaxFractionDigits + 16;

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The exact value of a finite double rounded to the pattern's decimals,
// halves away from zero: its integer and kept fractional digits as one string.
struct Rounded {
    std::string digits;
    bool negative = false;
};

Rounded roundExactly(double value, int decimals)
{
    const double magnitude = std::fabs(value);

    // Print every digit of the exact binary value, so the rounding below sees
    // the true remainder and not one already rounded by the conversion.
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    const int precision =
        std::clamp(kMantissaBits - binaryExponent, decimals + 1, kMaxFractionDigits);

    std::array<char, kBufferSize> buffer;
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::fixed, precision);
    if (ec != std::errc{})
        return {"0", false}; // cannot happen: the buffer holds the longest expansion
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    const std::size_t point = text.find('.');
    const std::string_view integerPart = text.substr(0, point);
    const std::string_view fraction = text.substr(point + 1);

    // Integer and kept fractional digits as one number, rounded as a whole so
    // a carry runs into the integer part ("9.9996" -> "10.000").
    Rounded rounded;
    std::string &digits = rounded.digits;
    digits.reserve(integerPart.size() + static_cast<std::size_t>(decimals) + 1);
    digits.append(integerPart);
    digits.append(fraction.substr(0, static_cast<std::size_t>(decimals)));
    // The expansion is exact, so a next digit of 5 or more means the remainder
    // is at least half a unit: round away from zero, exact halves included.
    if (fraction[static_cast<std::size_t>(decimals)] >= '5')
        incrementDigits(digits);

    // A value that rounds to zero shows no sign: "-0.000" would read as a
    // negative amount where there is none.
    rounded.negative = std::signbit(value) && std::any_of(digits.begin(), digits.end(), [](char c) {
                           return c != '0';
                       });
    return rounded;
}

std::string shown(const Rounded &rounded, int decimals, std::string_view decimalSeparator)
{
    const std::string &digits = rounded.digits;
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string result;
    result.reserve(digits.size() + decimalSeparator.size() + 1);
    if (rounded.negative)
        result.push_back('-');
    result.append(digits, 0, integerDigits);
    if (decimals > 0) {
        result.append(decimalSeparator);
        result.append(digits, integerDigits);
    }
    return result;
}

} // namespace

std::string formatFloat(double value, NumberPattern pattern, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const int decimals = static_cast<int>(pattern);
    return shown(roundExactly(value, decimals), decimals, decimalSeparator);
}

std::optional<long long> roundedUnits(double value, NumberPattern pattern)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const int decimals = static_cast<int>(pattern);
    const Rounded rounded = roundExactly(value, decimals);
    if (rounded.digits.size() > MaxUnitIntegerDigits + static_cast<std::size_t>(decimals))
        return std::nullopt;
    long long units = 0;
    for (const char digit : rounded.digits)
        units = units * 10 + (digit - '0');
    return rounded.negative ? -units : units;
}

std::string formatUnits(long long units, NumberPattern pattern, std::string_view decimalSeparator)
{
    const int decimals = static_cast<int>(pattern);
    const unsigned long long magnitude = units < 0 ? -static_cast<unsigned long long>(units)
                                                   : static_cast<unsigned long long>(units);
    Rounded rounded{std::to_string(magnitude), units < 0};
    // At least one integer digit before the decimals: 5 thousandths are "0.005".
    if (rounded.digits.size() <= static_cast<std::size_t>(decimals))
        rounded.digits.insert(0, static_cast<std::size_t>(decimals) + 1 - rounded.digits.size(),
                              '0');
    return shown(rounded, decimals, decimalSeparator);
}

} // namespace rp
