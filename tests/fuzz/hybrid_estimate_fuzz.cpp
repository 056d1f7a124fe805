// Input: the model's light-sub-stream flag, channel count, the two stream
// flags, capacity, maximum total bitrate, decimal separator, the number of
// rows (0..32), then per row an enabled flag, a camera type and a quality
// text.

#include "FuzzSupport.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/HybridEstimate.h"

#include <array>
#include <string>

namespace {

using rp::fuzz::sameValue;

// Both quality lists, and IP texts as a user might mistype them.
constexpr std::array<std::string_view, 13> kQualities = [] {
    std::array<std::string_view, 13> texts{};
    auto out = texts.begin();
    for (const std::string_view text : rp::HYBRIDAnalogQualityItems)
        *out++ = text;
    for (const std::string_view text : rp::HYBRIDIPQualityItems)
        *out++ = text;
    *out++ = "8.0Mbps";
    *out++ = "";
    return texts;
}();

rp::HybridEstimateInput readInput(rp::fuzz::ByteReader &in)
{
    rp::HybridEstimateInput input;
    input.lightSubStream = in.flag();
    input.channelCount = in.count();
    input.recordSubStream = in.flag();
    input.recordMobileStream = in.flag();
    input.capacityGB = rp::fuzz::diskCapacity(in);
    input.maxBitRate = in.byte() < 192 ? 8 * (in.byte() % 9) : in.int32();
    input.decimalSeparator = in.separator();
    const int rows = in.byte() % 33;
    for (int i = 0; i < rows; ++i) {
        rp::HybridChannelInput row;
        row.enabled = in.flag();
        row.cameraType = in.choiceOrText(rp::CameraTypeItems, 16);
        row.quality = in.choiceOrText(kQualities, 24);
        input.rows.push_back(row);
    }
    return input;
}

bool sameResult(const rp::HybridEstimateResult &a, const rp::HybridEstimateResult &b)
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
    rp::HybridEstimateInput input = readInput(in);
    const rp::HybridEstimateResult result = rp::HybridEstimate(input);
    const std::string &separator = input.decimalSeparator;

    const std::size_t rows = rp::participatingRows(input.channelCount, input.rows.size());
    FUZZ_CHECK(result.rowGBPerHour.size() == rows);
    FUZZ_CHECK(result.rowTexts.size() == rows);

    const bool light = input.lightSubStream;
    const double sub = input.recordSubStream ? rp::GBPerHour(light ? 192'000 : 512'000) : 0.0;
    const double mobile = input.recordMobileStream ? rp::GBPerHour(2'048'000) : 0.0;

    int enabled = 0;
    double sum = 0.0;
    double bitrateSum = 0.0;
    for (std::size_t i = 0; i < rows; ++i) {
        const rp::HybridChannelInput &channel = input.rows[i];
        const double row = result.rowGBPerHour[i];
        // Every figure comes from fixed tables: never negative, never infinite.
        FUZZ_CHECK(std::isfinite(row) && row >= 0.0);
        const bool analog = channel.cameraType == rp::AnalogCamera;
        const bool ip = channel.cameraType == rp::IPCamera;
        enabled += channel.enabled ? 1 : 0;
        if (channel.enabled && (analog || ip)) {
            const double bitrate = rp::HYBRIDQualityBitRate(channel.quality);
            // Analog cameras never carry the sub stream.
            FUZZ_CHECK(sameValue(row, ip ? sub + (mobile + rp::GBPerHour(bitrate))
                                         : mobile + rp::GBPerHour(bitrate)));
            bitrateSum += bitrate;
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
    // Every enabled row earns the allowance, so only a page with none records
    // nothing; with no disk size named there is no full-record figure at all.
    if (input.capacityGB)
        FUZZ_CHECK((result.totals.fullHoursText == rp::UnlimitedRecordText) == (enabled == 0));

    FUZZ_CHECK(sameValue(result.bitrateSumMbps, bitrateSum / 1e6));
    const double sumMbps = bitrateSum / 1e6;
    const std::string maxText =
        rp::formatFloat(input.maxBitRate, rp::NumberPattern::OneDecimal, separator);
    FUZZ_CHECK(result.bitrate.overLimit == !(input.maxBitRate >= sumMbps));
    FUZZ_CHECK(result.bitrate.text
               == rp::formatFloat(sumMbps, rp::NumberPattern::OneDecimal, separator) + "Mbps / "
                      + maxText + "Mbps");
    FUZZ_CHECK(result.bitrate.warningText == "Total Bitrate is " + maxText + "Mbps, please reset.");

    // Rows past the channel count take no part.
    input.rows.resize(rows);
    FUZZ_CHECK(sameResult(rp::HybridEstimate(input), result));
    return 0;
}
