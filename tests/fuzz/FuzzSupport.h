#pragma once

// Shared by the fuzz targets: turning the fuzzer's bytes into typed inputs,
// and the checks every report figure must pass. A failed check prints what
// failed and aborts, which libFuzzer records as a crash with its input.

#include "catalogue/ChoiceLists.h"
#include "estimate/NumberFormat.h"
#include "estimate/ReportTotals.h"
#include "estimate/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition) \
    do { \
        if (!(condition)) \
            ::rp::fuzz::fail(#condition, __FILE__, __LINE__); \
    } while (false)

namespace rp::fuzz {

[[noreturn]] inline void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property violated: %s\n", file, line, what);
    std::abort();
}

// Reads typed values off the front of the input. Once the bytes run out every
// read gives 0 or an empty text, so any input, even an empty one, is usable.
class ByteReader
{
public:
    ByteReader(const std::uint8_t *data, std::size_t size)
        : m_data(data),
          m_size(size)
    { }

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    bool flag() { return (byte() & 1) != 0; }

    std::int32_t int32()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(byte()) << (8 * i);
        std::int32_t value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    double float64()
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(byte()) << (8 * i);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A length byte, then that many bytes (fewer when the input ends).
    std::string text(std::size_t maxLength)
    {
        const std::size_t length = std::min<std::size_t>(byte() % (maxLength + 1), m_size - m_pos);
        std::string result(reinterpret_cast<const char *>(m_data + m_pos), length);
        m_pos += length;
        return result;
    }

    std::string rest(std::size_t maxLength = std::numeric_limits<std::size_t>::max())
    {
        const std::size_t length = std::min(maxLength, m_size - m_pos);
        std::string result(reinterpret_cast<const char *>(m_data + m_pos), length);
        m_pos += length;
        return result;
    }

    // Mostly a text the selectors offer, so the fuzzer reaches the real
    // paths at once; otherwise anything at all.
    template <std::size_t N>
    std::string choiceOrText(const std::array<std::string_view, N> &choices, std::size_t maxLength)
    {
        const std::uint8_t selector = byte();
        if (selector < 192)
            return std::string(choices[selector % N]);
        return text(maxLength);
    }

    // A channel count: mostly near the real ones (negative included),
    // sometimes any int at all.
    int count()
    {
        const std::uint8_t selector = byte();
        if (selector < 224)
            return static_cast<int>(selector % 40) - 4;
        return int32();
    }

    // A double that is often one of the values where arithmetic goes wrong.
    double number()
    {
        static constexpr std::array<double, 16> edges = {0.0,
                                                         -0.0,
                                                         1.0,
                                                         -1.0,
                                                         25.0,
                                                         30.0,
                                                         0.5,
                                                         2.5e-4,
                                                         std::numeric_limits<double>::infinity(),
                                                         -std::numeric_limits<double>::infinity(),
                                                         std::numeric_limits<double>::quiet_NaN(),
                                                         std::numeric_limits<double>::max(),
                                                         -std::numeric_limits<double>::max(),
                                                         std::numeric_limits<double>::denorm_min(),
                                                         232.5,
                                                         1e300};
        const std::uint8_t selector = byte();
        if (selector < 2 * edges.size())
            return edges[selector % edges.size()];
        if (selector < 160)
            return static_cast<double>(static_cast<int>(selector) - 64); // whole frame rates
        return float64();
    }

    // ".", "," or an arbitrary separator of a few bytes.
    std::string separator()
    {
        const std::uint8_t selector = byte();
        if (selector < 128)
            return ".";
        if (selector < 192)
            return ",";
        return text(4);
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// The same double: equal with the same sign, or both NaN.
inline bool sameValue(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

inline bool isDigits(std::string_view text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// "INF", "-INF", "NAN", or: optional "-", at least one digit, then (for a
// pattern with decimals) the separator and exactly that many digits.
inline bool matchesPattern(std::string_view text, int decimals, std::string_view separator)
{
    if (text == "INF" || text == "-INF" || text == "NAN")
        return true;
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const std::size_t tail =
        decimals > 0 ? separator.size() + static_cast<std::size_t>(decimals) : 0;
    if (text.size() < tail + 1)
        return false;
    const std::string_view integer = text.substr(0, text.size() - tail);
    if (!isDigits(integer))
        return false;
    if (decimals == 0)
        return true;
    const std::string_view rest = text.substr(integer.size());
    return rest.substr(0, separator.size()) == separator && isDigits(rest.substr(separator.size()));
}

inline std::string threeDecimals(double value, std::string_view separator)
{
    return formatFloat(value, NumberPattern::ThreeDecimals, separator);
}

// A listed disk size, none (a text that names no size), or any number.
inline std::optional<double> diskCapacity(ByteReader &in)
{
    const std::uint8_t disk = in.byte();
    if (disk < 128)
        return listedDiskCapacityGB(DiskSizeItems[disk % DiskSizeItems.size()].text);
    if (disk < 144)
        return std::nullopt;
    return in.number();
}

// The report tail for a given total per hour and capacity: the day total,
// no recording time without a capacity, and "MAX" exactly when the total per
// hour is 0, else capacity / total.
inline void checkTotals(const ReportTotals &totals, double expectedHour,
                        std::optional<double> capacityGB, FullDaysRule rule,
                        std::string_view separator)
{
    FUZZ_CHECK(sameValue(totals.totalHour, expectedHour));
    FUZZ_CHECK(sameValue(totals.totalDay, expectedHour * HoursPerDay));
    FUZZ_CHECK(totals.totalHourText == threeDecimals(totals.totalHour, separator));
    FUZZ_CHECK(totals.totalDayText == threeDecimals(totals.totalDay, separator));
    FUZZ_CHECK(matchesPattern(totals.totalHourText, 3, separator));
    FUZZ_CHECK(matchesPattern(totals.totalDayText, 3, separator));

    if (!capacityGB) {
        FUZZ_CHECK(!totals.fullHours.has_value() && !totals.fullDays.has_value());
        FUZZ_CHECK(totals.fullHoursText.empty() && totals.fullDaysText.empty());
        return;
    }
    if (expectedHour == 0.0) {
        FUZZ_CHECK(!totals.fullHours.has_value() && !totals.fullDays.has_value());
        FUZZ_CHECK(totals.fullHoursText == UnlimitedRecordText);
        FUZZ_CHECK(totals.fullDaysText == UnlimitedRecordText);
        return;
    }
    FUZZ_CHECK(totals.fullHours.has_value() && totals.fullDays.has_value());
    const double hours = *capacityGB / expectedHour;
    FUZZ_CHECK(sameValue(*totals.fullHours, hours));
    const double days =
        rule == FullDaysRule::TimesDaysPerHour ? hours * DaysPerHour : hours / HoursPerDay;
    FUZZ_CHECK(sameValue(*totals.fullDays, days));
    FUZZ_CHECK(totals.fullHoursText == threeDecimals(hours, separator));
    FUZZ_CHECK(totals.fullDaysText == threeDecimals(days, separator));
    FUZZ_CHECK(matchesPattern(totals.fullHoursText, 3, separator));
    FUZZ_CHECK(matchesPattern(totals.fullDaysText, 3, separator));
}

inline bool sameTotals(const ReportTotals &a, const ReportTotals &b)
{
    const auto sameOptional = [](const std::optional<double> &x, const std::optional<double> &y) {
        return x.has_value() == y.has_value() && (!x || sameValue(*x, *y));
    };
    return sameValue(a.totalHour, b.totalHour) && sameValue(a.totalDay, b.totalDay)
           && sameOptional(a.fullHours, b.fullHours) && sameOptional(a.fullDays, b.fullDays)
           && a.totalHourText == b.totalHourText && a.totalDayText == b.totalDayText
           && a.fullHoursText == b.fullHoursText && a.fullDaysText == b.fullDaysText;
}

template <typename Vector>
bool sameValues(const Vector &a, const Vector &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameValue(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace rp::fuzz
