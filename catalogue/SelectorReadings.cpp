#include "catalogue/SelectorReadings.h"

#include "catalogue/ChoiceLists.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace rp {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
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

// Digits with an optional fraction after "." or the separator, as a number
// with a "." point; an empty text when the start is no such number.
std::string plainNumber(std::string_view &text, std::string_view decimalSeparator)
{
    std::size_t pos = 0;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    if (pos == 0)
        return {};
    std::string number(text.substr(0, pos));
    std::size_t point = 0;
    if (text.substr(pos, 1) == ".")
        point = 1;
    else if (!decimalSeparator.empty() && text.substr(pos).starts_with(decimalSeparator))
        point = decimalSeparator.size();
    if (point > 0) {
        std::size_t end = pos + point;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        if (end == pos + point)
            return {};
        number += '.';
        number += text.substr(pos + point, end - pos - point);
        pos = end;
    }
    text.remove_prefix(pos);
    return number;
}

} // namespace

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

std::string_view hybridQualityHint(std::string_view cameraType)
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

std::string modelHint(const Catalogue &catalogue, std::string_view text, Page page)
{
    const std::string_view other = catalogue.sameNameOtherCase(text);
    if (!other.empty())
        return "Model names are case-sensitive: " + std::string(other) + "?";
    return "a model of this page, such as " + std::string(exampleModel(page));
}

std::optional<double> readDiskCapacityGB(std::string_view text, std::string_view decimalSeparator)
{
    std::string_view rest = trimmed(text);
    const std::string number = plainNumber(rest, decimalSeparator);
    if (number.empty())
        return std::nullopt;
    const std::string_view unit = trimmed(rest);
    const bool terabytes = sameLetters(unit, "TB");
    if (!terabytes && !sameLetters(unit, "GB"))
        return std::nullopt;
    double size = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), size);
    if (ec != std::errc{} || !std::isfinite(size) || size <= 0.0)
        return std::nullopt;
    const double nominalGB = terabytes ? size * GBPerTB : size;
    if (!std::isfinite(nominalGB))
        return std::nullopt;
    return UsableDiskShare * nominalGB;
}

} // namespace rp
