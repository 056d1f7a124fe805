#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rp {

// The three number patterns of the report: "0.000", "0.0" and "0".
enum class NumberPattern { ThreeDecimals = 3, OneDecimal = 1, Whole = 0 };

// Rounds the exact value of the double to the pattern's decimals, halves away
// from zero; at least one integer digit, no thousands separator, and the given
// decimal separator (the user's locale supplies it). Infinite values give
// "INF" / "-INF" and NaN gives "NAN", never a crash.
std::string formatFloat(double value, NumberPattern pattern,
                        std::string_view decimalSeparator = ".");

// The longest integer part counted in units: with three decimals well within
// a long long, so that a column of such figures adds up exactly.
inline constexpr std::size_t MaxUnitIntegerDigits = 15;

// The value as formatFloat rounds it, counted in units of the pattern's last
// decimal (thousandths for "0.000"); none for infinity, NaN, or an integer part
// of more than MaxUnitIntegerDigits digits.
std::optional<long long> roundedUnits(double value, NumberPattern pattern);

// Such a count as formatFloat shows the value it came from.
std::string formatUnits(long long units, NumberPattern pattern,
                        std::string_view decimalSeparator = ".");

} // namespace rp
