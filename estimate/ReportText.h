#pragma once

#include "estimate/DvrEstimate.h"
#include "estimate/HybridEstimate.h"
#include "estimate/NvrEstimate.h"
#include "estimate/ReportTotals.h"
#include "estimate/Retention.h"

#include <optional>
#include <string>
#include <vector>

namespace rp {

struct ReportLine {
    std::string caption; // the window's words, with the unit of a figure in brackets
    std::string value;   // a bare number where it is a figure
};

// What one press of "Calculate" showed, laid out for a quote. The copied
// text, the printed page and the PDF are all made from this, so they agree.
struct Report {
    // The company, customer, site, quote number and date, before all else;
    // empty when no quote details are given.
    std::vector<ReportLine> quote;
    ReportLine program;               // the program and its version
    std::vector<ReportLine> settings; // page, model, and what changes the figures
    std::vector<std::string> columns; // the channel table's header
    // One line per ticked channel, cells under the columns; the figure is last.
    std::vector<std::vector<std::string>> channels;
    // The part of the total per hour that no channel line shows, laid out as
    // a channel line so that the figure column adds up to the total.
    std::vector<std::string> rest;
    std::vector<ReportLine> figures;   // the limit and its maximum, totals, disk, full record
    ReportLine overLimit;              // empty within the limit
    std::vector<ReportLine> retention; // only once a retention period was asked for
    ReportLine retentionShort;         // empty unless the page's disk holds fewer days
    std::vector<std::string> notes;    // what the totals include, for the printed page
    // "How these figures are worked out": paragraphs for the printed page.
    std::vector<std::string> working;
    // The unrounded figures behind the texts, for output that works the
    // totals out again from the lines (a spreadsheet's formulas).
    ReportTotals totals;
    std::optional<double> capacityGB;  // usable GB of the disk; none for a size not read
    std::string decimalSeparator;      // the one every figure's text uses
};

// What the window adds to an estimate's own input and result.
struct ReportHeading {
    std::string program; // "Recording Planner"
    std::string version; // "1.1.0"
    std::string model;
    std::string diskSize; // the disk-size text the figures were worked out for
};

Report nvrReport(const ReportHeading &heading, const NvrEstimateInput &input,
                 const NvrEstimateResult &result);
Report hybridReport(const ReportHeading &heading, const HybridEstimateInput &input,
                    const HybridEstimateResult &result);
Report dvrReport(const ReportHeading &heading, const DvrEstimateInput &input,
                 const DvrEstimateResult &result);

// The days asked for and the disk they need, in the report's decimal separator,
// with the recording schedule when it is not around the clock.
// Given the usable GB of the page's disk, a disk that holds fewer days adds a
// Warning line naming both figures and the listed size that would hold them,
// or how many of the largest would.
void addRetention(Report &report, const RetentionNeed &need, const std::string &decimalSeparator,
                  std::optional<double> capacityGB = std::nullopt);

// Plain text for the clipboard: one line per item, cells separated by a tab,
// so that it pastes into a spreadsheet as columns of numbers. Every line ends
// in "\n". The quote lines come first; the notes and the working are left out.
std::string reportText(const Report &report);

} // namespace rp
