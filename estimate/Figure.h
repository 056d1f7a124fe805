#pragma once

#include "estimate/NumberFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace rp {

// A figure as the report shows it, and the number its text shows. Both come
// from one rounding, a count of units of the last shown decimal, so they agree
// to that decimal and figures add up as shown. A text that shows no number
// ("MAX", "INF", "NAN", a figure too long to count) has none.
class Figure
{
public:
    // No figure: an empty text.
    Figure() = default;
    Figure(double value, NumberPattern pattern, std::string_view decimalSeparator);
    // A count of units of the pattern's last decimal, shown as formatFloat would.
    static Figure ofUnits(long long units, NumberPattern pattern,
                          std::string_view decimalSeparator);
    static Figure whole(long long count);
    // Shown as it is, with no number: "MAX".
    static Figure word(std::string_view text);

    const std::string &text() const { return m_text; }
    // The number in units of its last decimal.
    std::optional<long long> units() const { return m_units; }
    // The double nearest to what the text shows.
    std::optional<double> number() const;
    int decimals() const { return static_cast<int>(m_pattern); }

    bool operator==(const Figure &) const = default;

private:
    std::string m_text;
    std::optional<long long> m_units;
    NumberPattern m_pattern = NumberPattern::Whole;
};

} // namespace rp
