// Input: the model's light-sub-stream flag, channel count, the two stream
// flags, capacity, maximum total bitrate, decimal separator, the number of
// rows (0..32), then per row an enabled flag and a bitrate text. See
// ByteReader for how each is read.

#include "FuzzSupport.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NvrEstimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using rp::fuzz::sameValue;

constexpr std::array<std::string_view, 8> kBitrates = {"1.0Mbps", "1.5Mbps", "2.0Mbps", "3.0Mbps",
                                                       "4.0Mbps", "6.0Mbps", "8.0Mbps", "512Kbps"};

rp::NvrEstimateInput readInput(rp::fuzz::ByteReader &in)
{
    rp::NvrEstimateInput input;
    input.lightSubStream = in.flag();
    input.channelCount = in.count();
    input.recordSubStream = in.flag();
    input.recordMobileStream = in.flag();
    input.capacityGB = rp::fuzz::diskCapacity(in);
    input.maxBitRate = in.byte() < 192 ? 16 * (in.byte() % 5) : in.int32();
    input.decimalSeparator = in.separator();
    const int rows = in.byte() % 33;
    for (int i = 0; i < rows; ++i) {
        rp::NvrChannelInput row;
        row.enabled = in.flag();
        row.bitrateText = in.choiceOrText(kBitrates, 24);
        input.rows.push_back(row);
    }
    return input;
}

bool sameResult(const rp::NvrEstimateResult &a, const rp::NvrEstimateResult &b)
{
    return rp::fuzz::sameValues(a.rowGBPerHour, b.rowGBPerHour) && a.rowTexts == b.rowTexts
           && rp::fuzz::sameTotals(a.totals, b.totals)
           && sameValue(a.bitrateSumMbps, b.bitrateSumMbps)
           && a.bitrate.overLimit == b.bitrate.overLimit && a.bitrate.text == b.bitrate.text
           && a.bitrate.warningText == b.bitrate.warningText;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using rp::fuzz::gbPerHour;
    using rp::fuzz::near;
    rp::fuzz::ByteReader in(data, size);
    rp::NvrEstimateInput input = readInput(in);
    const rp::NvrEstimateResult result = rp::NvrEstimate(input);
    const std::string &separator = input.decimalSeparator;

    const std::size_t rows = rp::fuzz::rowsTakingPart(input.channelCount, input.rows);
    FUZZ_CHECK(result.rowGBPerHour.size() == rows);
    FUZZ_CHECK(result.rowTexts.size() == rows);

    // Every figure again, in long double from the page's rates: a sub stream
    // of 512 kbit/s (192 on a light model), a mobile stream of 100 kbit/s, and
    // 16 kbit/s per enabled channel, at most four of them on a light model.
    const bool light = input.lightSubStream;
    const long double sub = input.recordSubStream ? gbPerHour(light ? 192'000 : 512'000) : 0;
    const long double mobile = input.recordMobileStream ? gbPerHour(100'000) : 0;

    int enabled = 0;
    long double sum = 0;
    long double sumScale = 0;
    long double bitrateSum = 0;
    long double bitrateScale = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const double row = result.rowGBPerHour[i];
        if (input.rows[i].enabled) {
            const double mbps = rp::fuzz::referenceNumber(input.rows[i].bitrateText, separator);
            const long double own = gbPerHour(mbps * 1e6L);
            FUZZ_CHECK(near(row, own + sub + mobile, std::fabs(own) + sub + mobile));
            sum += own + sub + mobile;
            sumScale += std::fabs(own) + sub + mobile;
            bitrateSum += mbps;
            bitrateScale += std::fabs(mbps);
            ++enabled;
        } else {
            FUZZ_CHECK(sameValue(row, 0.0));
        }
        FUZZ_CHECK(rp::fuzz::showsValue(result.rowTexts[i], row, 3, separator));
    }
    const long double allowance = gbPerHour(16'000.0L * (light ? std::min(enabled, 4) : enabled));
    rp::fuzz::checkTotals(result.totals, sum + allowance, sumScale + allowance, input.capacityGB,
                          separator);

    // The bitrate line: the channels' own bitrates against the model's maximum.
    FUZZ_CHECK(near(result.bitrateSumMbps, bitrateSum, bitrateScale));
    if (std::isnan(bitrateSum))
        FUZZ_CHECK(result.bitrate.overLimit);
    else if (bitrateScale <= 1e290L
             && std::fabs(bitrateSum - input.maxBitRate) > 1e-9L * bitrateScale)
        FUZZ_CHECK(result.bitrate.overLimit == (bitrateSum > input.maxBitRate));
    const std::string maxText = rp::fuzz::wholeWithOneDecimal(input.maxBitRate, separator);
    const std::string tail = "Mbps / " + maxText + "Mbps";
    const std::string &line = result.bitrate.text;
    FUZZ_CHECK(line.size() > tail.size() && line.ends_with(tail));
    FUZZ_CHECK(rp::fuzz::showsValue(line.substr(0, line.size() - tail.size()),
                                    result.bitrateSumMbps, 1, separator));
    FUZZ_CHECK(rp::english(result.bitrate.warningText)
               == "Total Bitrate is " + maxText + "Mbps, please reset.");

    // Rows past the channel count take no part, and nothing is remembered
    // between estimates: without them the same result comes out again.
    input.rows.resize(rows);
    FUZZ_CHECK(sameResult(rp::NvrEstimate(input), result));
    return 0;
}
