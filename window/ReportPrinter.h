#pragma once

#include "estimate/ReportText.h"

#include <QImage>
#include <QString>

class QPageSize;
class QPagedPaintDevice;
class QWidget;

// The report laid out for reading on paper: printed through the system's
// print dialog or saved as a PDF, always on one page, its text kept as text.
namespace ReportPrinter {

// Where the page takes the logo from.
inline constexpr const char *LogoResource = "rp-logo:logo";

// The report as a page: the quote details with the company block and the
// logo (of logoSize in layout units, none when empty) when there are any,
// the program, the date, the settings, the channel table, the figures with
// the limit marked when over it, the retention period if one was asked for,
// what the totals include, and how the figures are worked out.
QString pageHtml(const rp::Report &report, const QString &date, const QSizeF &logoSize = {});

// Draws the page onto the device's current page, shrunk to fit if need be,
// with the logo, when given, within 40 mm x 20 mm. False when the device
// could not be painted on (a printer or file that cannot be opened): then
// nothing is drawn.
bool render(const rp::Report &report, QPagedPaintDevice *device, const QImage &logo = {});

// The paper size of the user's locale: its LC_PAPER where the C library
// knows one, otherwise Letter in the Americas that use it and A4 elsewhere.
QPageSize localePageSize();

// Asks through the system's print dialog and prints; nothing when cancelled.
// The paper is the chosen printer's own, or the locale's for a file.
void print(const rp::Report &report, QWidget *parent, const QImage &logo = {});

// Writes the PDF through WholeFile: whole or not at all, an older file of
// that name as it was after a failure. Returns the reason on failure, an
// empty text on success.
QString savePdf(const rp::Report &report, const QString &path, const QImage &logo = {});

} // namespace ReportPrinter
