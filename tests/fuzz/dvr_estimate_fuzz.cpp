// Input: channel count, PAL flag, mobile-stream flag, the four check boxes of
// channels 1 to 4, capacity, decimal separator, the number of rows (0..32),
// then per row an enabled flag, a resolution, a quality and a frame rate.

#include "FuzzSupport.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/DvrEstimate.h"

#include <algorithm>
#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    rp::fuzz::ByteReader in(data, size);
    rp::DvrEstimateInput input = readInput(in);
    const rp::DvrEstimateResult result = rp::DvrEstimate(input);
    const std::string &separator = input.decimalSeparator;

    const std::size_t rows = rp::participatingRows(input.channelCount, input.rows.size());
    FUZZ_CHECK(result.rowGBPerHour.size() == rows);
    FUZZ_CHECK(result.rowTexts.size() == rows);

    const bool manyChannels = input.channelCount >= 16;
    double sum = 0.0;
    double totalCIF = 0.0;
    for (std::size_t i = 0; i < rows; ++i) {
        const rp::DvrChannelInput &channel = input.rows[i];
        const double row = result.rowGBPerHour[i];
        if (channel.enabled) {
            const double mobile = input.recordMobileStream
                                      ? rp::GBPerHour(rp::DVRMobileBitRate(channel.quality))
                                      : 0.0;
            const double main =
                manyChannels
                    ? rp::GBPerHour(rp::DVRBitRate16CH(channel.quality, channel.resolution))
                    : rp::GBPerHour(
                        rp::DVRFrameRateBitRate(rp::DVRBitRate(channel.quality, channel.resolution),
                                                channel.fps, input.pal));
            FUZZ_CHECK(sameValue(row, mobile + main));
            totalCIF += rp::DVRCIFWeight(channel.resolution) * channel.fps;
        } else {
            FUZZ_CHECK(sameValue(row, 0.0));
        }
        // Any frame rate a panel could hold gives a finite figure.
        if (std::fabs(channel.fps) <= 1e200)
            FUZZ_CHECK(std::isfinite(row));
        FUZZ_CHECK(result.rowTexts[i] == rp::fuzz::threeDecimals(row, separator));
        FUZZ_CHECK(rp::fuzz::matchesPattern(result.rowTexts[i], 3, separator));
        sum += row;
    }

    const int enabledOfFirstFour = static_cast<int>(
        std::count(input.firstFourEnabled.begin(), input.firstFourEnabled.end(), true));
    rp::fuzz::checkTotals(result.totals, sum + rp::GBPerHour(8'000.0 * enabledOfFirstFour),
                          input.capacityGB, rp::FullDaysRule::DividedByHoursPerDay, separator);

    const int maxCIF = manyChannels ? (input.pal ? 800 : 960) : (input.pal ? 200 : 240);
    FUZZ_CHECK(result.maxCIF == maxCIF);
    FUZZ_CHECK(sameValue(result.totalCIF, totalCIF));
    FUZZ_CHECK(result.overLimit == !(totalCIF <= maxCIF));
    FUZZ_CHECK(result.cifLineText
               == rp::formatFloat(totalCIF, rp::NumberPattern::OneDecimal, separator) + "CIF / "
                      + rp::formatFloat(maxCIF, rp::NumberPattern::OneDecimal, separator) + "CIF");
    FUZZ_CHECK(result.warningText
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
