#include "catalogue/SelectorReadings.h"

#include "catalogue/ChoiceLists.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace rp {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos;
}

// Decimal exponent of the leading non-zero digit of a mantissa such as
// "0012.5" or ".0003": 1 and -4. Only called for a non-zero mantissa.
long long leadingDigitExponent(std::string_view integerDigits, std::string_view fractionDigits)
{
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        if (integerDigits[i] != '0')
            return static_cast<long long>(integerDigits.size() - i - 1);
    }
    for (std::size_t i = 0; i < fractionDigits.size(); ++i) {
        if (fractionDigits[i] != '0')
            return -static_cast<long long>(i + 1);
    }
    return 0;
}

// A locale's separator can stand for the point unless it could be read as
// part of the number itself.
bool usableSeparator(std::string_view separator)
{
    if (separator.empty() || separator == ".")
        return false;
    for (char c : separator) {
        if (isDigit(c))
            return false;
    }
    return true;
}

// The number at the start of the text with "." as its point.
LeadingNumber scanWithPoint(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t mantissaBegin = pos;

    const std::size_t integerEnd = skipDigits(text, pos);
    const std::string_view integerDigits = text.substr(mantissaBegin, integerEnd - mantissaBegin);
    pos = integerEnd;
    std::string_view fractionDigits;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionEnd = skipDigits(text, pos + 1);
        fractionDigits = text.substr(pos + 1, fractionEnd - pos - 1);
        pos = fractionEnd;
    }
    if (integerDigits.empty() && fractionDigits.empty())
        return {};

    // An "e" counts only when digits follow it (after an optional sign). Its
    // digits may run on without end; once the exponent outweighs any shift the
    // mantissa's digits can give, its exact size no longer matters.
    const long long exponentCap = static_cast<long long>(text.size()) + 400;
    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponentPos = pos + 1;
        bool exponentNegative = false;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            exponentNegative = text[exponentPos] == '-';
            ++exponentPos;
        }
        const std::size_t exponentEnd = skipDigits(text, exponentPos);
        if (exponentEnd > exponentPos) {
            for (std::size_t i = exponentPos; i < exponentEnd; ++i) {
                if (exponent < exponentCap)
                    exponent = exponent * 10 + (text[i] - '0');
            }
            if (exponentNegative)
                exponent = -exponent;
            pos = exponentEnd;
        }
    }

    // from_chars takes a '-' but no '+', so the span starts at the sign only
    // when it is a minus; it sees nothing but the digits validated above.
    const char *first = text.data() + (negative ? mantissaBegin - 1 : mantissaBegin);
    const char *last = text.data() + pos;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc{} && end == last)
        return {value, pos};
    if (ec == std::errc::result_out_of_range) {
        const bool overflow = leadingDigitExponent(integerDigits, fractionDigits) + exponent >= 0;
        const double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
        return {negative ? -magnitude : magnitude, pos};
    }
    return {}; // unreachable for a span of the grammar above
}

} // namespace

LeadingNumber scanLeadingNumber(std::string_view text, std::string_view decimalSeparator)
{
    if (!usableSeparator(decimalSeparator))
        return scanWithPoint(text);
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    pos = skipDigits(text, pos);
    // The separator where the point could stand is read as the point.
    if (!text.substr(pos).starts_with(decimalSeparator))
        return scanWithPoint(text);
    std::string withPoint(text.substr(0, pos));
    withPoint += '.';
    withPoint += text.substr(pos + decimalSeparator.size());
    LeadingNumber number = scanWithPoint(withPoint);
    if (number.length > pos)
        number.length += decimalSeparator.size() - 1;
    return number;
}

double readLeadingNumber(std::string_view text, std::string_view decimalSeparator)
{
    return scanLeadingNumber(text, decimalSeparator).value;
}

namespace {

// Blanks a disk size may carry around its number and unit.
bool isBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

template <typename IsBlank>
std::string_view trimmed(std::string_view text, IsBlank isBlank)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    return trimmed(text, isBlankOrTab);
}

// A disk size's number is plain: digits, optionally a point and more digits;
// no sign, no exponent, no point at either end.
bool isPlainNumber(std::string_view number)
{
    return !number.empty() && isDigit(number.front()) && isDigit(number.back())
           && number.find_first_of("eE") == std::string_view::npos;
}

bool sameLetters(std::string_view text, std::string_view upperCase)
{
    if (text.size() != upperCase.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
        if (c != upperCase[i])
            return false;
    }
    return true;
}

// The example each page's model hint gives.
std::string_view exampleModel(Page page)
{
    switch (page) {
    case Page::NVR:
        return "MT-105";
    case Page::HYBRID:
        return "MT-301";
    case Page::DVR:
        break;
    }
    return "MT-501";
}

} // namespace

bool NVRChannelReadable(std::string_view text, std::string_view decimalSeparator)
{
    const LeadingNumber number = scanLeadingNumber(text, decimalSeparator);
    if (number.length == 0 || !std::isfinite(number.value) || number.value < 0)
        return false;
    const std::string_view unit =
        trimmed(text.substr(number.length), [](char c) { return c == ' '; });
    return unit.empty() || sameLetters(unit, "MBPS");
}

bool readsAsCameraType(std::string_view text)
{
    return indexOf(CameraTypeItems, text) >= 0;
}

bool readsAsHybridQuality(std::string_view quality, std::string_view cameraType)
{
    const bool analog = indexOf(HYBRIDAnalogQualityItems, quality) >= 0;
    const bool ip = indexOf(HYBRIDIPQualityItems, quality) >= 0;
    if (cameraType == AnalogCamera)
        return analog;
    if (cameraType == IPCamera)
        return ip;
    return analog || ip;
}

Source hybridQualityHint(std::string_view cameraType)
{
    if (cameraType == AnalogCamera)
        return AnalogQualityHint;
    if (cameraType == IPCamera)
        return IPQualityHint;
    return AnyQualityHint;
}

bool readsAsResolution(std::string_view text)
{
    return indexOf(DVRResolutionItems, text) >= 0;
}

bool readsAsDvrQuality(std::string_view text)
{
    return indexOf(DVRQualityItems, text) >= 0;
}

bool readsAsModel(const Catalogue &catalogue, std::string_view text)
{
    return catalogue.knows(text);
}

ModelHint modelHint(const Catalogue &catalogue, std::string_view text, Page page)
{
    const std::string_view other = catalogue.sameNameOtherCase(text);
    if (!other.empty())
        return {RP_TRANSLATE_NOOP("Selector", "Model names are case-sensitive: %1?"),
                std::string(other)};
    return {RP_TRANSLATE_NOOP("Selector", "a model of this page, such as %1"),
            std::string(exampleModel(page))};
}

std::optional<double> readDiskNominalGB(std::string_view text, std::string_view decimalSeparator)
{
    const std::string_view typed = trimmed(text);
    const LeadingNumber number = scanLeadingNumber(typed, decimalSeparator);
    if (!isPlainNumber(typed.substr(0, number.length)))
        return std::nullopt;
    const std::string_view unit = trimmed(typed.substr(number.length));
    const bool terabytes = sameLetters(unit, "TB");
    if (!terabytes && !sameLetters(unit, "GB"))
        return std::nullopt;
    const double size = number.value;
    if (!std::isfinite(size) || size <= 0.0)
        return std::nullopt;
    const double nominalGB = terabytes ? size * GBPerTB : size;
    if (!std::isfinite(nominalGB))
        return std::nullopt;
    return nominalGB;
}

std::optional<double> readDiskCapacityGB(std::string_view text, std::string_view decimalSeparator)
{
    const std::optional<double> nominalGB = readDiskNominalGB(text, decimalSeparator);
    if (!nominalGB)
        return std::nullopt;
    return UsableDiskShare * *nominalGB;
}

} // namespace rp
