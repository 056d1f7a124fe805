// Input: channel count, PAL flag, mobile-stream flag, the four check boxes of
// channels 1 to 4, capacity, decimal separator, the number of rows (0..32),
// then per row an enabled flag, a resolution, a quality and a frame rate.

#include "FuzzSupport.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/DvrEstimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

using rp::fuzz::sameValue;

rp::DvrEstimateInput readInput(rp::fuzz::ByteReader &in)
{
    rp::DvrEstimateInput input;
    input.channelCount = in.count();
    input.pal = in.flag();
    input.recordMobileStream = in.flag();
    for (bool &box : input.firstFourEnabled)
        box = in.flag();
    input.capacityGB = rp::fuzz::diskCapacity(in);
    input.decimalSeparator = in.separator();
    const int rows = in.byte() % 33;
    for (int i = 0; i < rows; ++i) {
        rp::DvrChannelInput row;
        row.enabled = in.flag();
        row.resolution = in.choiceOrText(rp::DVRResolutionItems, 12);
        row.quality = in.choiceOrText(rp::DVRQualityItems, 12);
        row.fps = in.number();
        input.rows.push_back(row);
    }
    return input;
}

bool sameResult(const rp::DvrEstimateResult &a, const rp::DvrEstimateResult &b)
{
    return rp::fuzz::sameValues(a.rowGBPerHour, b.rowGBPerHour) && a.rowTexts == b.rowTexts
           && sameValue(a.totalCIF, b.totalCIF) && a.maxCIF == b.maxCIF
           && a.overLimit == b.overLimit && a.cifLineText == b.cifLineText
           && a.warningText == b.warningText && rp::fuzz::sameTotals(a.totals, b.totals);
}

// Where a text stands in its choice list, or -1.
template <std::size_t N>
int position(const std::array<std::string_view, N> &names, const std::string &text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

constexpr std::array<std::string_view, 3> kResolutions = {"D1", "Half-D1", "CIF"};
constexpr std::array<std::string_view, 5> kQualities = {"Best", "High", "Standard", "Medium",
                                                        "Low"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using rp::fuzz::gbPerHour;
    using rp::fuzz::near;
    rp::fuzz::ByteReader in(data, size);
    rp::DvrEstimateInput input = readInput(in);
    const rp::DvrEstimateResult result = rp::DvrEstimate(input);
    const std::string &separator = input.decimalSeparator;

    const std::size_t rows = rp::fuzz::rowsTakingPart(input.channelCount, input.rows);
    FUZZ_CHECK(result.rowGBPerHour.size() == rows);
    FUZZ_CHECK(result.rowTexts.size() == rows);

    // Every figure again, in long double: the rate tables' entries (checked
    // against their lookups by the choice_lookups target), a third of the
    // base rate fixed and two thirds in proportion to the frame rate up to 30
    // (NTSC) or 25 (PAL) on models under 16 channels, and a load of 4, 2 or 1
    // CIF per frame for D1, Half-D1 and CIF.
    const bool manyChannels = input.channelCount >= 16;
    const long double maxFps = input.pal ? 25 : 30;
    long double sum = 0;
    long double sumScale = 0;
    long double totalCIF = 0;
    long double cifScale = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const rp::DvrChannelInput &channel = input.rows[i];
        const double row = result.rowGBPerHour[i];
        if (channel.enabled) {
            const int r = position(kResolutions, channel.resolution);
            const int q = position(kQualities, channel.quality);
            const long double mobileRate =
                input.recordMobileStream && q >= 0 ? rp::DVRMobileBitRates[std::size_t(q)] : 0;
            long double base = 0;
            if (r >= 0 && q >= 0)
                base = (manyChannels ? rp::DVRBitRateTable16CH
                                     : rp::DVRBitRateTable)[std::size_t(r)][std::size_t(q)];
            const long double fixed = manyChannels ? base : base / 3;
            const long double moving = manyChannels ? 0 : base * 2 / 3 * channel.fps / maxFps;
            const long double expected = gbPerHour(mobileRate + fixed + moving);
            const long double scale = gbPerHour(mobileRate + fixed + std::fabs(moving));
            FUZZ_CHECK(near(row, expected, scale));
            sum += expected;
            sumScale += scale;
            const long double weight = r == 0 ? 4 : r == 1 ? 2 : r == 2 ? 1 : 0;
            totalCIF += weight * channel.fps;
            cifScale += std::fabs(weight * channel.fps);
        } else {
            FUZZ_CHECK(sameValue(row, 0.0));
        }
        // Any frame rate a panel could hold gives a finite figure.
        if (std::fabs(channel.fps) <= 1e200)
            FUZZ_CHECK(std::isfinite(row));
        FUZZ_CHECK(rp::fuzz::showsValue(result.rowTexts[i], row, 3, separator));
    }

    // 8 kbit/s for each of channels 1 to 4 that is ticked, whatever the count.
    const int enabledOfFirstFour = static_cast<int>(
        std::count(input.firstFourEnabled.begin(), input.firstFourEnabled.end(), true));
    const long double allowance = gbPerHour(8'000.0L * enabledOfFirstFour);
    rp::fuzz::checkTotals(result.totals, sum + allowance, sumScale + allowance, input.capacityGB,
                          separator);

    const int maxCIF = manyChannels ? (input.pal ? 800 : 960) : (input.pal ? 200 : 240);
    FUZZ_CHECK(result.maxCIF == maxCIF);
    FUZZ_CHECK(near(result.totalCIF, totalCIF, cifScale));
    if (std::isnan(totalCIF))
        FUZZ_CHECK(result.overLimit);
    else if (cifScale <= 1e290L && std::fabs(totalCIF - maxCIF) > 1e-9L * cifScale)
        FUZZ_CHECK(result.overLimit == (totalCIF > maxCIF));
    const std::string tail = "CIF / " + rp::fuzz::wholeWithOneDecimal(maxCIF, separator) + "CIF";
    const std::string &line = result.cifLineText;
    FUZZ_CHECK(line.size() > tail.size() && line.ends_with(tail));
    FUZZ_CHECK(rp::fuzz::showsValue(line.substr(0, line.size() - tail.size()), result.totalCIF, 1,
                                    separator));
    FUZZ_CHECK(rp::english(result.warningText)
               == "It exceeded the maxmum recording performance (" + std::to_string(maxCIF)
                      + " CIF).Please input again.");

    // Rows past the channel count take no part.
    input.rows.resize(rows);
    FUZZ_CHECK(sameResult(rp::DvrEstimate(input), result));

    // Models of 16 or more channels record at a fixed rate: the frame rate
    // moves the CIF load only.
    if (manyChannels) {
        for (rp::DvrChannelInput &channel : input.rows)
            channel.fps = 0.0;
        const rp::DvrEstimateResult still = rp::DvrEstimate(input);
        FUZZ_CHECK(rp::fuzz::sameValues(still.rowGBPerHour, result.rowGBPerHour));
        FUZZ_CHECK(rp::fuzz::sameTotals(still.totals, result.totals));
    }
    return 0;
}
