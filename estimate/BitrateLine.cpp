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

} // namespace rp
