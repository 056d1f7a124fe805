/*
 * Turns an NVR page's input into each channel's GB per hour, the report totals and a bitrate line.
 * networkStreams supplies the shared sub-stream, mobile-stream and allowance figures.
 * writeRowFigures calls the row lambda, which reads each channel's bitrate text and also adds to
 * result.bitrateSumMbps, so the bitrate line can only be made after writeRowFigures returns.
 */
#include "estimate/NvrEstimate.h"

#include "catalogue/SelectorReadings.h"
#include "estimate/NetworkStreams.h"
#include "estimate/NumberFormat.h"
#include "estimate/Units.h"

#include <cstddef>

namespace rp {

namespace {

bool isUnitLetter(char c)
{
    return c == 'M' || c == 'b' || c == 'p' || c == 's';
}

} // namespace

double NVRChannelMbps(std::string_view text, std::string_view decimalSeparator)
{
    // Cut the unit off: past any leading unit letters, the text ends at the
    // next one. The number reader would stop there anyway.
    std::size_t pos = 0;
    // "1.5Mbps" stops at 'M', leaving "1.5"; "512Kbps" stops at 'b', leaving "512K", whose leading
    // number is 512.
    while (pos < text.size() && isUnitLetter(text[pos]))
        ++pos;
    while (pos < text.size() && !isUnitLetter(text[pos]))
        ++pos;
    return readLeadingNumber(text.substr(0, pos), decimalSeparator);
}

NvrEstimateResult NvrEstimate(const NvrEstimateInput &input)
{
    const NetworkStreams streams =
        networkStreams(input.rows, input.channelCount, input.lightSubStream, input.recordSubStream,
                       input.recordMobileStream, NvrMobileStreamKbps);

    NvrEstimateResult result;
    const double sum =
        writeRowFigures(input.rows, streams.rowCount, input.decimalSeparator, result,
                        [&](const NvrChannelInput &channel) {
                            const double mbps =
                                NVRChannelMbps(channel.bitrateText, input.decimalSeparator);
                            result.bitrateSumMbps += mbps;
                            // Each channel carries the per-channel sub and mobile figures on top
                            // of its own stream.
                            return GBPerHour(mbps * BitsPerMbit) + streams.sub + streams.mobile;
                        });

    result.totals = makeReportTotals(streams.allowance + sum, input.capacityGB,
                                     FullDaysRule::TimesDaysPerHour, input.decimalSeparator);
    result.bitrate =
        makeBitrateLine(result.bitrateSumMbps, input.maxBitRate, input.decimalSeparator);
    return result;
}

} // namespace rp
