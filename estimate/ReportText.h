#pragma once

#include "estimate/DvrEstimate.h"
#include "estimate/HybridEstimate.h"
#include "estimate/NvrEstimate.h"

#include <string>
#include <vector>

namespace rp {

// One channel of an estimate as a report lists it.
struct ReportChannel {
    int number = 0;        // from 1
    std::string settings;  // "4.0Mbps", "IP-Camera 8.0MKbps", "D1 Best 15fps"
    std::string gbPerHour; // as the row shows it
};

// What one press of "Calculate" showed, kept to be copied later as text.
struct ReportCopy {
    std::string page; // the page's name, as its tab shows it
    std::string model;
    std::vector<ReportChannel> channels; // the ticked channels among those taking part
    std::string limitCaption;            // TotalBitRateCaption or TotalCifCaption
    std::string limitLine;
    std::string totalHour;
    std::string totalDay;
    std::string diskSize; // the disk-size text the figures were worked out for
    std::string fullHours;
    std::string fullDays;
};

ReportCopy nvrReportCopy(std::string model, const NvrEstimateInput &input,
                         const NvrEstimateResult &result, std::string diskSize);
ReportCopy hybridReportCopy(std::string model, const HybridEstimateInput &input,
                            const HybridEstimateResult &result, std::string diskSize);
ReportCopy dvrReportCopy(std::string model, const DvrEstimateInput &input,
                         const DvrEstimateResult &result, std::string diskSize);

// Plain text, one line per item, caption and value separated by a tab, so
// that it pastes into a spreadsheet as two columns. Every line ends in "\n".
std::string reportText(const ReportCopy &report);

} // namespace rp
