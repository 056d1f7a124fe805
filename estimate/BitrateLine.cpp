#include "estimate/BitrateLine.h"

#include "estimate/NumberFormat.h"

namespace rp {

BitrateLine makeBitrateLine(double sumMbps, int maxMbps, std::string_view decimalSeparator)
{
    const double max = maxMbps;
    const std::string maxText = formatFloat(max, NumberPattern::OneDecimal, decimalSeparator);

    BitrateLine line;
    line.overLimit = !(max >= sumMbps);
    line.text = formatFloat(sumMbps, NumberPattern::OneDecimal, decimalSeparator) + "Mbps / "
                + maxText + "Mbps";
    line.warningText = "Total Bitrate is " + maxText + "Mbps, please reset.";
    return line;
}

std::string overLimitDetail(double sum, double maximum, std::string_view unit,
                            std::string_view model, std::string_view decimalSeparator)
{
    const auto figure = [&](double value) {
        return formatFloat(value, NumberPattern::OneDecimal, decimalSeparator) + std::string(unit);
    };
    return "The ticked channels add up to " + figure(sum) + "; " + std::string(model)
           + " records at most " + figure(maximum) + ".";
}

} // namespace rp
