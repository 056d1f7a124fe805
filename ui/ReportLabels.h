#pragma once

#include "estimate/ReportTotals.h"

#include <QString>

#include <string>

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

// Black within the model's limit, red above it.
void setLimitColour(QLabel *label, bool overLimit);

// The colour a limit label shows, for tests.
bool isRed(const QLabel *label);

} // namespace ReportLabels
