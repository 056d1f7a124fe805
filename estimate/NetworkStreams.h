#pragma once

#include "estimate/NumberFormat.h"
#include "estimate/Units.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace rp {

// The per-press stream figures both network pages (NVR and Hybrid) work out
// before visiting their rows. They differ only in the mobile-stream rate and in
// which models record the lighter sub stream with a capped allowance.
struct NetworkStreams {
    std::size_t rowCount = 0; // rows taking part: the channel count, within the rows given
    double sub = 0.0;         // GB/h charged to each enabled channel that carries it
    double mobile = 0.0;      // GB/h charged to each enabled channel
    double allowance = 0.0;   // GB/h added once to the total
};

inline constexpr int SubStreamKbps = 512;
inline constexpr int LightSubStreamKbps = 192;
inline constexpr int NetworkAllowanceKbps = 16;
inline constexpr int CappedAllowanceChannels = 4;
// The mobile stream each enabled channel records, by page.
inline constexpr int NvrMobileStreamKbps = 100;
inline constexpr int HybridMobileStreamKbps = 2048;

template <typename Row>
NetworkStreams networkStreams(const std::vector<Row> &rows, int channelCount, bool lightModel,
                              bool recordSubStream, bool recordMobileStream, int mobileKbps)
{
    NetworkStreams s;
    s.rowCount = participatingRows(channelCount, rows.size());
    if (recordSubStream)
        s.sub = GBPerHour(1000.0 * (lightModel ? LightSubStreamKbps : SubStreamKbps));
    if (recordMobileStream)
        s.mobile = GBPerHour(1000.0 * mobileKbps);
    int enabled = 0;
    for (std::size_t i = 0; i < s.rowCount; ++i)
        enabled += rows[i].enabled ? 1 : 0;
    s.allowance = ChannelAllowanceGBPerHour(
        NetworkAllowanceKbps, lightModel ? std::min(enabled, CappedAllowanceChannels) : enabled);
    return s;
}

// Writes the figure of every row taking part into the result, as a value and
// as its text, and returns their sum. A disabled row records nothing;
// rowFigure gives an enabled row's GB/h (and may add to the page's bitrate).
template <typename Row, typename Result, typename RowFigure>
double writeRowFigures(const std::vector<Row> &rows, std::size_t rowCount,
                       const std::string &decimalSeparator, Result &result, RowFigure rowFigure)
{
    result.rowGBPerHour.reserve(rowCount);
    result.rowTexts.reserve(rowCount);
    double sum = 0.0;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const double row = rows[i].enabled ? rowFigure(rows[i]) : 0.0;
        sum += row;
        result.rowGBPerHour.push_back(row);
        result.rowTexts.push_back(formatFloat(row, NumberPattern::ThreeDecimals, decimalSeparator));
    }
    return sum;
}

} // namespace rp
