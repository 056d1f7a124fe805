// Input: the model's light-sub-stream flag, channel count, the two stream
// flags, capacity, maximum total bitrate, decimal separator, the number of
// rows (0..32), then per row an enabled flag, a camera type and a quality
// text.

#include "FuzzSupport.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/HybridEstimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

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

// The stream bitrate of each quality text, bit/s, as the text itself says it
// ("MKbps" is Mbit/s); any other text, also "8.0Mbps", records no stream.
double qualityBitRate(std::string_view text)
{
    static constexpr std::pair<std::string_view, double> rates[] = {
        {"2.0Mbps(Best)", 2e6},     {"1.5Mbps(High)", 1.5e6}, {"1.0Mbps(Standard)", 1e6},
        {"512Kbps(Medium)", 512e3}, {"256Kbps(Low)", 256e3},  {"1.0Mbps", 1e6},
        {"1.5Mbps", 1.5e6},         {"2.0Mbps", 2e6},         {"3.0MKbps", 3e6},
        {"4.0MKbps", 4e6},          {"8.0MKbps", 8e6},
    };
    for (const auto &[quality, rate] : rates) {
        if (quality == text)
            return rate;
    }
    return 0.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using rp::fuzz::gbPerHour;
    using rp::fuzz::near;
    rp::fuzz::ByteReader in(data, size);
    rp::HybridEstimateInput input = readInput(in);
    const rp::HybridEstimateResult result = rp::HybridEstimate(input);
    const std::string &separator = input.decimalSeparator;

    const std::size_t rows = rp::fuzz::rowsTakingPart(input.channelCount, input.rows);
    FUZZ_CHECK(result.rowGBPerHour.size() == rows);
    FUZZ_CHECK(result.rowTexts.size() == rows);

    // Every figure again, in long double from the page's rates: a sub stream
    // of 512 kbit/s (192 on a light model) on IP cameras only, a mobile stream
    // of 2048 kbit/s, and 16 kbit/s per enabled channel, at most four of them
    // on a light model.
    const bool light = input.lightSubStream;
    const long double sub = input.recordSubStream ? gbPerHour(light ? 192'000 : 512'000) : 0;
    const long double mobile = input.recordMobileStream ? gbPerHour(2'048'000) : 0;

    int enabled = 0;
    long double sum = 0;
    long double bitrateSum = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const rp::HybridChannelInput &channel = input.rows[i];
        const double row = result.rowGBPerHour[i];
        // Every figure comes from fixed tables: never negative, never infinite.
        FUZZ_CHECK(std::isfinite(row) && row >= 0.0);
        const bool analog = channel.cameraType == "Analog-Camera";
        const bool ip = channel.cameraType == "IP-Camera";
        enabled += channel.enabled ? 1 : 0;
        long double expected = 0;
        if (channel.enabled && (analog || ip)) {
            const double bitrate = qualityBitRate(channel.quality);
            expected = (ip ? sub : 0) + mobile + gbPerHour(bitrate);
            bitrateSum += bitrate;
        }
        FUZZ_CHECK(near(row, expected, expected));
        FUZZ_CHECK(rp::fuzz::showsValue(result.rowTexts[i], row, 3, separator));
        sum += expected;
    }
    const long double allowance = gbPerHour(16'000.0L * (light ? std::min(enabled, 4) : enabled));
    rp::fuzz::checkTotals(result.totals, sum + allowance, sum + allowance, input.capacityGB,
                          separator);
    // Every enabled row earns the allowance, so only a page with none records
    // nothing; with no disk size named there is no full-record figure at all.
    if (input.capacityGB)
        FUZZ_CHECK((result.totals.fullHoursText == "MAX") == (enabled == 0));

    // The bitrate line: the rows' stream bitrates against the model's maximum.
    const long double sumMbps = bitrateSum / 1e6L;
    FUZZ_CHECK(near(result.bitrateSumMbps, sumMbps, sumMbps));
    if (std::fabs(sumMbps - input.maxBitRate) > 1e-9L * sumMbps)
        FUZZ_CHECK(result.bitrate.overLimit == (sumMbps > input.maxBitRate));
    const std::string maxText = rp::fuzz::wholeWithOneDecimal(input.maxBitRate, separator);
    const std::string tail = "Mbps / " + maxText + "Mbps";
    const std::string &line = result.bitrate.text;
    FUZZ_CHECK(line.size() > tail.size() && line.ends_with(tail));
    FUZZ_CHECK(rp::fuzz::showsValue(line.substr(0, line.size() - tail.size()),
                                    result.bitrateSumMbps, 1, separator));
    FUZZ_CHECK(rp::english(result.bitrate.warningText)
               == "Total Bitrate is " + maxText + "Mbps, please reset.");

    // Rows past the channel count take no part.
    input.rows.resize(rows);
    FUZZ_CHECK(sameResult(rp::HybridEstimate(input), result));
    return 0;
}
