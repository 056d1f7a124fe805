/*
 * Builds the network pages' bitrate comparison line and the over-limit detail, writing every
 * figure to one decimal with the caller's separator.
 */
#include "estimate/BitrateLine.h"

#include "estimate/NumberFormat.h"

namespace rp {

BitrateLine makeBitrateLine(double sumMbps, int maxMbps, std::string_view decimalSeparator)
{
    const double max = maxMbps;
    const std::string maxText = formatFloat(max, NumberPattern::OneDecimal, decimalSeparator);

    BitrateLine line;
    // The unrounded sum is compared, so 24.04 against 24 is over even though the line reads
    // "24.0Mbps / 24.0Mbps".
    line.overLimit = !(max >= sumMbps);
    line.text = formatFloat(sumMbps, NumberPattern::OneDecimal, decimalSeparator) + "Mbps / "
                + maxText + "Mbps";
    line.warningText = {RP_TRANSLATE_NOOP("Estimate", "Total Bitrate is %1Mbps, please reset."),
                        {Phrase::literal(maxText)}};
    return line;
}

Phrase overLimitDetail(double sum, double maximum, std::string_view unit, std::string_view model,
                       std::string_view decimalSeparator)
{
    const auto figure = [&](double value) {
        return Phrase::literal(formatFloat(value, NumberPattern::OneDecimal, decimalSeparator));
    };
    // The unit fills %2 at both places it appears, so one argument follows both the sum and the
    // maximum.
    return {RP_TRANSLATE_NOOP("Estimate",
                              "The ticked channels add up to %1%2; %3 records at most %4%2."),
            {figure(sum), Phrase::literal(std::string(unit)), Phrase::literal(std::string(model)),
             figure(maximum)}};
}

} // namespace rp
