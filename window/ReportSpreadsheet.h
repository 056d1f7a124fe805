#pragma once

#include "estimate/ReportText.h"

#include <QString>

// The report as a workbook of one sheet, for a customer to work on: every
// figure a number shown with the window's decimals, and the totals formulas
// over the channel lines, so that a changed line changes them. Saved
// values of the formulas are the window's own figures.
namespace ReportSpreadsheet {

// Writes the .xlsx through WholeFile: whole or not at all, an older file of
// that name as it was after a failure. Returns the reason on failure, an
// empty text on success.
QString save(const rp::Report &report, const QString &path);

} // namespace ReportSpreadsheet
