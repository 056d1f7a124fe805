// Input: the model's light-sub-stream flag, channel count, the two stream
// flags, capacity, maximum total bitrate, decimal separator, the number of
// rows (0..32), then per row an enabled flag and a bitrate text. See
// ByteReader for how each is read.

#include "FuzzSupport.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NvrEstimate.h"

#include <array>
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
    rp::fuzz::ByteReader in(data, size);
    rp::NvrEstimateInput input = readInput(in);
    const rp::NvrEstimateResult result = rp::NvrEstimate(input);
    const std::string &separator = input.decimalSeparator;

    const std::size_t rows = rp::participatingRows(input.channelCount, input.rows.size());
    FUZZ_CHECK(result.rowGBPerHour.size() == rows);
    FUZZ_CHECK(result.rowTexts.size() == rows);

    // A light sub stream also caps the allowance at four channels.
    const bool light = input.lightSubStream;
    const double sub = input.recordSubStream ? rp::GBPerHour(light ? 192'000 : 512'000) : 0.0;
    const double mobile = input.recordMobileStream ? rp::GBPerHour(100'000) : 0.0;

    int enabled = 0;
    double sum = 0.0;
    double bitrateSum = 0.0;
    for (std::size_t i = 0; i < rows; ++i) {
        const double row = result.rowGBPerHour[i];
        if (input.rows[i].enabled) {
            const double mbps = rp::NVRChannelMbps(input.rows[i].bitrateText, separator);
            FUZZ_CHECK(sameValue(row, rp::GBPerHour(mbps * 1e6) + sub + mobile));
            bitrateSum += mbps;
            ++enabled;
        } else {
            FUZZ_CHECK(sameValue(row, 0.0));
        }
        FUZZ_CHECK(result.rowTexts[i] == rp::fuzz::threeDecimals(row, separator));
        FUZZ_CHECK(rp::fuzz::matchesPattern(result.rowTexts[i], 3, separator));
        sum += row;
    }
    const double allowance = rp::GBPerHour(16'000.0 * (light ? std::min(enabled, 4) : enabled));
    rp::fuzz::checkTotals(result.totals, allowance + sum, input.capacityGB,
                          rp::FullDaysRule::TimesDaysPerHour, separator);

    FUZZ_CHECK(sameValue(result.bitrateSumMbps, bitrateSum));
    const std::string maxText =
        rp::formatFloat(input.maxBitRate, rp::NumberPattern::OneDecimal, separator);
    FUZZ_CHECK(result.bitrate.overLimit == !(input.maxBitRate >= bitrateSum));
    FUZZ_CHECK(result.bitrate.text
               == rp::formatFloat(bitrateSum, rp::NumberPattern::OneDecimal, separator) + "Mbps / "
                      + maxText + "Mbps");
    FUZZ_CHECK(result.bitrate.warningText == "Total Bitrate is " + maxText + "Mbps, please reset.");

    // Rows past the channel count take no part, and nothing is remembered
    // between estimates: without them the same result comes out again.
    input.rows.resize(rows);
    FUZZ_CHECK(sameResult(rp::NvrEstimate(input), result));
    return 0;
}
