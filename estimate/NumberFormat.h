#pragma once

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

} // namespace rp
