#pragma once

// Shared by the fuzz targets: turning the fuzzer's bytes into typed inputs,
// and the checks every report figure must pass. A failed check prints what
// failed and aborts, which libFuzzer records as a crash with its input.

#include "catalogue/ChoiceLists.h"
#include "estimate/ReportTotals.h"

#include <algorithm>
#include <array>
#include <cctype>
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

    // ".", "," or an arbitrary separator of a few bytes. A locale's decimal
    // point is never a letter (the units' "Mbps" and an exponent's "e" are
    // letters), a digit, a sign or a blank, so those bytes are left out.
    std::string separator()
    {
        const std::uint8_t selector = byte();
        if (selector < 128)
            return ".";
        if (selector < 192)
            return ",";
        std::string any = text(4);
        std::erase_if(any, [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return std::isalnum(u) || c == '+' || c == '-' || std::isspace(u);
        });
        return any.empty() ? std::string(",") : any;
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

// The text a "0.0"-pattern figure of a whole number must read: its digits,
// the separator and "0".
inline std::string wholeWithOneDecimal(long long value, std::string_view separator)
{
    return std::to_string(value) + std::string(separator) + "0";
}

// A figure's text read back without the code that wrote it: it has the
// pattern's shape, says "INF", "-INF" or "NAN" for those values, and otherwise
// stands within half its last decimal of the value.
inline bool showsValue(std::string_view text, double value, int decimals,
                       std::string_view separator)
{
    if (!matchesPattern(text, decimals, separator))
        return false;
    if (std::isnan(value))
        return text == "NAN";
    if (std::isinf(value))
        return text == (value > 0 ? "INF" : "-INF");
    std::string plain(text);
    if (decimals > 0)
        plain.replace(plain.size() - static_cast<std::size_t>(decimals) - separator.size(),
                      separator.size(), ".");
    const double shown = std::strtod(plain.c_str(), nullptr);
    const double half = 0.5 * std::pow(10.0, -decimals);
    return std::fabs(shown - value) <= half * (1 + 1e-9) + std::fabs(value) * 1e-15;
}

// GB per hour of a stream of the given bit/s, worked out apart from the
// estimates: an hour is 3600 s and a GB 2^33 bits.
inline long double gbPerHour(long double bitsPerSecond)
{
    return bitsPerSecond * 3600.0L / 8589934592.0L;
}

// A double figure against the same worked out in long double from the parts
// it is made of, whose magnitudes add up to scale: within a relative 1e-12 of
// that scale, which any order of adding up to a few dozen parts keeps. Where
// the scale passes 1e290 the double arithmetic may overflow on the way, to
// infinity or to NaN, and no value is claimed; NaN is expected only where a
// NaN or an infinity came in.
inline bool near(double figure, long double expected, long double scale)
{
    if (std::isnan(expected))
        return std::isnan(figure);
    if (!(scale <= 1e290L))
        return true;
    // Below 1e-290 a double has lost its digits to underflow.
    return std::fabs(static_cast<long double>(figure) - expected) <= 1e-12L * scale + 1e-290L;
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

// The report tail against a total per hour worked out independently, from
// parts whose magnitudes add up to scale: a day is 24 hours; without a
// capacity there is no recording time; "MAX" exactly when the total per hour
// is 0; otherwise the hours times the total give the capacity back and a day
// is 24 of those hours; every text reads back as its figure.
inline void checkTotals(const ReportTotals &totals, long double expectedHour, long double scale,
                        std::optional<double> capacityGB, std::string_view separator)
{
    FUZZ_CHECK(near(totals.totalHour, expectedHour, scale));
    const long double hour = totals.totalHour;
    FUZZ_CHECK(near(totals.totalDay, 24 * hour, 24 * std::fabs(hour)));
    FUZZ_CHECK(showsValue(totals.totalHourText, totals.totalHour, 3, separator));
    FUZZ_CHECK(showsValue(totals.totalDayText, totals.totalDay, 3, separator));

    if (!capacityGB) {
        FUZZ_CHECK(!totals.fullHours.has_value() && !totals.fullDays.has_value());
        FUZZ_CHECK(totals.fullHoursText.empty() && totals.fullDaysText.empty());
        return;
    }
    if (totals.totalHour == 0.0) {
        FUZZ_CHECK(!totals.fullHours.has_value() && !totals.fullDays.has_value());
        FUZZ_CHECK(totals.fullHoursText == "MAX");
        FUZZ_CHECK(totals.fullDaysText == "MAX");
        return;
    }
    FUZZ_CHECK(totals.fullHours.has_value() && totals.fullDays.has_value());
    const long double hours = *capacityGB / hour;
    FUZZ_CHECK(near(*totals.fullHours, hours, std::fabs(hours)));
    FUZZ_CHECK(near(*totals.fullDays, hours / 24, std::fabs(hours / 24)));
    FUZZ_CHECK(showsValue(totals.fullHoursText, *totals.fullHours, 3, separator));
    FUZZ_CHECK(showsValue(totals.fullDaysText, *totals.fullDays, 3, separator));
}

// The rows of an estimate that take part: the channel count, within the rows given.
template <typename Rows>
std::size_t rowsTakingPart(int channelCount, const Rows &rows)
{
    return channelCount <= 0 ? 0 : std::min(static_cast<std::size_t>(channelCount), rows.size());
}

// A second reading of a typed number, written apart from the program's
// reader: scan the grammar, copy the accepted characters with the point as
// "." and let the C library convert them. strtod sees only a plain decimal
// number, so its locale and its wider grammar ("inf", hexadecimal) never
// come into play. A separator other than "." that is not empty and holds no
// digit stands for the point where the point could stand.
inline double referenceNumber(std::string_view text, std::string_view separator = ".")
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool separatorUsable = !separator.empty() && separator != "."
                                 && std::none_of(separator.begin(), separator.end(), isDigit);
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        number += text[i];
    std::size_t point = 0;
    if (separatorUsable && text.substr(i).substr(0, separator.size()) == separator)
        point = separator.size();
    else if (i < text.size() && text[i] == '.')
        point = 1;
    if (point > 0) {
        number += '.';
        for (i += point; i < text.size() && isDigit(text[i]); ++i, ++digits)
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
