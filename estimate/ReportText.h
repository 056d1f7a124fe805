#pragma once

#include "estimate/DvrEstimate.h"
#include "estimate/Figure.h"
#include "estimate/HybridEstimate.h"
#include "estimate/NvrEstimate.h"
#include "estimate/Phrase.h"
#include "estimate/ReportTotals.h"
#include "estimate/Retention.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rp {

// Which line of the report a line is: what reads the report finds a line by
// this, never by its caption, which a translation changes.
enum class LineKind {
    Text, // words only: the program, a warning
    // The quote's lines.
    Company,
    Address,
    Phone,
    Email,
    Customer,
    Site,
    QuoteNumber,
    QuoteDate,
    QuoteNotes,
    // The settings.
    Page,
    Model,
    Setting,
    // The figures, the limit and its maximum first.
    TotalBitRate,
    MaxBitRate,
    TotalCif,
    MaxCif,
    TotalHour,
    TotalDay,
    DiskSize,
    FullHours,
    FullDays,
    // The retention period.
    RetentionDays,
    RecordingSchedule,
    RetentionCapacity,
    RetentionDisk,
    RetentionListed,
};

// What a line or cell shows: words (the program's, or a name or text as the
// user typed it), or a figure with its number.
using Cell = std::variant<Phrase, Figure>;
std::string render(const Cell &cell, const Translate &translate);
std::string english(const Cell &cell);

struct ReportLine {
    Phrase caption; // with the unit of a figure in brackets
    Cell value;     // a bare number where it is a figure
    LineKind kind = LineKind::Text;
    // The value when it is a figure.
    const Figure *figure() const { return std::get_if<Figure>(&value); }
};

// The first line of that kind, or none.
const ReportLine *findLine(const std::vector<ReportLine> &lines, LineKind kind);

// A ticked channel's line of the table.
struct ChannelLine {
    std::string channel; // "CH01"
    // One per column between the channel and its figure: a text as set, or a
    // figure (a frame rate).
    std::vector<Cell> settings;
    Figure figure; // GB per hour
};

// What one press of "Calculate" showed, laid out for a quote. The copied
// text, the printed page, the PDF and the spreadsheet are all made from this,
// so they agree; each renders its words through the same translation.
struct Report {
    // The company, customer, site, quote number and date, before all else;
    // empty when no quote details are given.
    std::vector<ReportLine> quote;
    ReportLine program;               // the program and its version
    std::vector<ReportLine> settings; // page, model, and what changes the figures
    std::vector<Phrase> columns;      // the channel table's header
    std::vector<ChannelLine> channels;
    // The part of the total per hour that no channel line shows, on a line of
    // its own under them (RestCaption), so that the figure column adds up to
    // the total to the last decimal.
    Figure rest;
    std::vector<ReportLine> figures;     // the limit and its maximum, totals, disk, full record
    std::optional<ReportLine> overLimit; // none within the limit
    std::vector<ReportLine> retention;   // only once a retention period was asked for
    std::optional<ReportLine> retentionShort; // none unless the page's disk holds fewer days
    std::vector<Phrase> notes;                // what the totals include, for the printed page
    // "How these figures are worked out": paragraphs for the printed page.
    std::vector<Paragraph> working;
    // The unrounded figures behind the texts, for output that works the
    // totals out again from the lines (a spreadsheet's formulas).
    ReportTotals totals;
    std::optional<double> capacityGB; // usable GB of the disk; none for a size not read
    std::optional<double> diskGB;     // its nominal GB, which the disk line shows rounded
    std::string decimalSeparator;     // the one every figure's text uses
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
// Words go through translate; without one they stay in English.
std::string reportText(const Report &report, const Translate &translate = nullptr);

} // namespace rp
