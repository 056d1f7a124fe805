#pragma once

#include "estimate/BitrateLine.h"
#include "estimate/ReportTotals.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

class QLabel;

// Writing an estimate's results into the window, the same on every page.
namespace ReportLabels {

inline QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// Total per hour, per day, and the full-record hours and days, in that order.
void writeTotals(const rp::ReportTotals &totals, QLabel *hourTotal, QLabel *dayTotal,
                 QLabel *fullRecordHours, QLabel *fullRecordDays);

// The palette's text colour within the model's limit, the scheme's alert red
// above it.
void setLimitColour(QLabel *label, bool overLimit);

// Shows one row's figure label with its text.
void writeRow(QLabel *label, const std::string &text);

// Shows the rows' figure labels, channel 1 first, one per text; never past
// the page's last row.
template <typename Labels>
void writeRows(const Labels &labels, const std::vector<std::string> &rowTexts)
{
    const int count = std::min(int(rowTexts.size()), Labels::size());
    for (int channel = 1; channel <= count; ++channel)
        writeRow(labels[channel], rowTexts[std::size_t(channel - 1)]);
}

} // namespace ReportLabels
