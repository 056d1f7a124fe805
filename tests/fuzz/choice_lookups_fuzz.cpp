// Input: a length byte and that many bytes for the first text, the rest for
// the second. Each lookup gets either text (and the two-text ones both orders).

#include "FuzzSupport.h"

#include "catalogue/ChoiceLists.h"
#include "catalogue/SelectorReadings.h"
#include "estimate/DvrEstimate.h"
#include "estimate/HybridEstimate.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using rp::fuzz::sameValue;

// A listed quality text names its own rate: the number, then "M" (Mbit/s,
// also in "MKbps") or "K" (kbit/s).
void checkHybridQuality(const std::string &text)
{
    const double rate = rp::HYBRIDQualityBitRate(text);
    const bool listed = rp::indexOf(rp::HYBRIDAnalogQualityItems, text) >= 0
                        || rp::indexOf(rp::HYBRIDIPQualityItems, text) >= 0;
    if (!listed) {
        FUZZ_CHECK(sameValue(rate, 0.0));
        return;
    }
    char *unit = nullptr;
    const double number = std::strtod(text.c_str(), &unit);
    FUZZ_CHECK(*unit == 'M' || *unit == 'K');
    FUZZ_CHECK(rate == number * (*unit == 'M' ? 1e6 : 1e3));
}

void checkDvr(const std::string &quality, const std::string &resolution)
{
    const int q = rp::indexOf(rp::DVRQualityItems, quality);
    const int r = rp::indexOf(rp::DVRResolutionItems, resolution);

    const double mobile = rp::DVRMobileBitRate(quality);
    const double base = rp::DVRBitRate(quality, resolution);
    const double base16 = rp::DVRBitRate16CH(quality, resolution);
    const double weight = rp::DVRCIFWeight(resolution);

    FUZZ_CHECK(q >= 0 ? mobile == rp::DVRMobileBitRates[static_cast<std::size_t>(q)]
                      : sameValue(mobile, 0.0));
    FUZZ_CHECK(r >= 0 ? weight == (r == 0 ? 4 : r == 1 ? 2 : 1) : sameValue(weight, 0.0));
    if (q < 0 || r < 0) {
        FUZZ_CHECK(sameValue(base, 0.0) && sameValue(base16, 0.0));
        return;
    }
    const auto row = static_cast<std::size_t>(r);
    const auto column = static_cast<std::size_t>(q);
    FUZZ_CHECK(base == rp::DVRBitRateTable[row][column]);
    FUZZ_CHECK(base16 == rp::DVRBitRateTable16CH[row][column]);
    // Every rate is a positive multiple of 2^17 bit/s; only D1 differs
    // between the two tables; a better quality never costs less.
    FUZZ_CHECK(base > 0 && std::fmod(base, 131072.0) == 0.0);
    FUZZ_CHECK(base16 > 0 && std::fmod(base16, 131072.0) == 0.0);
    FUZZ_CHECK(r == 0 || base16 == base);
    if (q + 1 < static_cast<int>(rp::DVRQualityItems.size())) {
        const std::string_view lower = rp::DVRQualityItems[column + 1];
        FUZZ_CHECK(rp::DVRBitRate(lower, resolution) <= base);
        FUZZ_CHECK(rp::DVRBitRate16CH(lower, resolution) <= base16);
        FUZZ_CHECK(rp::DVRMobileBitRate(lower) < mobile);
    }
}

// A listed disk text names its own size: the number in GB, or in TB of 1024 GB.
void checkDisk(const std::string &text)
{
    const double capacity = rp::listedDiskCapacityGB(text);
    bool listed = false;
    for (const rp::DiskSize &size : rp::DiskSizeItems)
        listed = listed || size.text == text;
    if (!listed) {
        FUZZ_CHECK(sameValue(capacity, 0.0));
        return;
    }
    char *unit = nullptr;
    const double number = std::strtod(text.c_str(), &unit);
    const std::string_view suffix(unit);
    FUZZ_CHECK(suffix == "GB" || suffix == "TB");
    const double nominal = suffix == "TB" ? number * 1024 : number;
    FUZZ_CHECK(capacity == 0.93 * nominal);
}

// A typed disk size names its own size too: a plain number in GB, or in TB
// of 1024 GB, of which 93 % is usable.
void checkTypedDisk(const std::string &text)
{
    const std::optional<double> capacity = rp::readDiskCapacityGB(text);
    if (!capacity)
        return;
    FUZZ_CHECK(std::isfinite(*capacity) && *capacity > 0);
    char *unit = nullptr;
    const double number = std::strtod(text.c_str(), &unit);
    std::string suffix(unit);
    while (!suffix.empty() && (suffix.back() == ' ' || suffix.back() == '\t'))
        suffix.pop_back();
    while (!suffix.empty() && (suffix.front() == ' ' || suffix.front() == '\t'))
        suffix.erase(0, 1);
    for (char &c : suffix)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    FUZZ_CHECK(suffix == "GB" || suffix == "TB");
    const double nominal = suffix == "TB" ? number * 1024 : number;
    FUZZ_CHECK(std::fabs(*capacity - 0.93 * nominal) <= 1e-12 * *capacity);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    rp::fuzz::ByteReader in(data, size);
    const std::string first = in.text(255);
    const std::string second = in.rest();

    for (const std::string *text : {&first, &second}) {
        checkHybridQuality(*text);
        checkDisk(*text);
        checkTypedDisk(*text);
    }
    checkDvr(first, second);
    checkDvr(second, first);
    return 0;
}
