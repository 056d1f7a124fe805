/*
 * Keeps a report figure's text and its count of units from a single rounding, and converts the
 * count back to a double on request.
 */
#include "estimate/Figure.h"

#include <charconv>
#include <cstdint>

namespace rp {

Figure::Figure(double value, NumberPattern pattern, std::string_view decimalSeparator)
    : m_units(roundedUnits(value, pattern)),
      m_pattern(pattern)
{
    // A value that cannot be counted (not finite, or too many digits) still gets a formatFloat
    // text, such as "INF", but no number.
    m_text = m_units ? formatUnits(*m_units, pattern, decimalSeparator)
                     : formatFloat(value, pattern, decimalSeparator);
}

Figure Figure::ofUnits(long long units, NumberPattern pattern, std::string_view decimalSeparator)
{
    Figure figure;
    figure.m_text = formatUnits(units, pattern, decimalSeparator);
    figure.m_units = units;
    figure.m_pattern = pattern;
    return figure;
}

Figure Figure::whole(long long count)
{
    // Whole has no decimals, so the separator is never written and an empty one does.
    return ofUnits(count, NumberPattern::Whole, {});
}

Figure Figure::word(std::string_view text)
{
    Figure figure;
    figure.m_text = std::string(text);
    return figure;
}

std::optional<double> Figure::number() const
{
    if (!m_units)
        return std::nullopt;
    // Below 2^53 the count is exact as a double and one division rounds it;
    // past that a decimal exponent lets the conversion round once, not twice.
    constexpr long long exact = 1LL << 53;
    const int decimals = this->decimals();
    if (*m_units > -exact && *m_units < exact) {
        double scale = 1.0;
        for (int i = 0; i < decimals; ++i)
            scale *= 10.0;
        return static_cast<double>(*m_units) / scale;
    }
    // With 3 decimals, units 9007199254740993 become "9007199254740993e-3", which from_chars
    // rounds once to the nearest double.
    const std::string text = std::to_string(*m_units) + "e-" + std::to_string(decimals);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace rp
