/*
 * Turns an rp::Report into a single printed page. Small helpers each build one HTML fragment, and
 * pageHtml() joins them in reading order; every text passes through cell() or words() and is
 * escaped. render() lays that HTML out in a QTextDocument of fixed width, with the logo added as a
 * document resource under LogoResource, then scales it onto the device's page. print() and
 * savePdf() set the paper through localePageSize() and then call render().
 */
#include "window/ReportPrinter.h"

#include "controls/AlertRed.h"
#include "estimate/Quote.h"
#include "estimate/ReportCaptions.h"
#include "estimate/Working.h"
#include "window/Translated.h"
#include "window/WholeFile.h"

#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

#if defined(__GLIBC__)
#include <langinfo.h>

#include <cstdint>
#endif

namespace {

QString cell(const QString &text)
{
    // Escaping keeps a "<" or "&" in user text, such as a site name, from being read as markup.
    return text.toHtmlEscaped();
}

QString cell(const std::string &text)
{
    return cell(QString::fromStdString(text));
}

template <typename Words>
QString words(const Words &text)
{
    // Translates first and escapes after, so translated words are escaped too.
    return cell(Translated::text(text));
}

// Each row is caption, a 16-pixel spacer, then the value; the retention table passes "right" to
// line up its numbers.
QString pairRows(const std::vector<rp::ReportLine> &lines, const char *align = "left")
{
    QString rows;
    for (const rp::ReportLine &line : lines)
        rows += QStringLiteral("<tr><td>%1</td><td width=\"16\"></td><td align=\"%2\">%3</td></tr>")
                    .arg(words(line.caption), QLatin1String(align), words(line.value));
    return rows;
}

// Figures, the last cell, line up on the right, as in a spreadsheet.
QString tableRow(const QStringList &cells, const char *tag)
{
    QString row = QStringLiteral("<tr>");
    // With four cells only the one at index 3 is the figure and gets align="right".
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const bool figure = i + 1 == cells.size();
        row += QStringLiteral("<%1%2>%3</%1>")
                   .arg(QLatin1String(tag), figure ? QStringLiteral(" align=\"right\"") : QString(),
                        cells[i]);
    }
    return row + QStringLiteral("</tr>");
}

QString channelTable(const rp::Report &report)
{
    QStringList header;
    for (const rp::Phrase &column : report.columns)
        header << words(column);
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">")
                    + tableRow(header, "th");
    for (const rp::ChannelLine &channel : report.channels) {
        // A channel row is its name, its settings in column order, then its figure as text.
        QStringList cells{cell(channel.channel)};
        for (const rp::Cell &setting : channel.settings)
            cells << words(setting);
        cells << cell(channel.figure.text());
        table += tableRow(cells, "td");
    }
    QStringList rest;
    // The rest row has one cell per column, so it matches the header's width. With one column,
    // front and back are the same cell, and the figure written last wins. With no columns the row
    // is empty.
    for (std::size_t i = 0; i < report.columns.size(); ++i)
        rest << QString();
    if (!rest.isEmpty()) {
        rest.front() = words(rp::Phrase(rp::RestCaption));
        rest.back() = cell(report.rest.text());
    }
    return table + tableRow(rest, "td") + QStringLiteral("</table>");
}

// The limit lines come first among the figures; over the limit they are
// marked in words and weight, not by colour alone.
QString figureTable(const rp::Report &report)
{
    // Only the first two figure rows get the marked style, whatever their kind, and only when
    // overLimit is set.
    const bool over = report.overLimit.has_value();
    // Paper is white.
    QPalette paper;
    paper.setColor(QPalette::Window, Qt::white);
    const QString marked =
        QStringLiteral(" style=\"color:%1; font-weight:bold\"").arg(alertRed(paper).name());
    QString rows;
    for (std::size_t i = 0; i < report.figures.size(); ++i) {
        const rp::ReportLine &line = report.figures[i];
        const bool limit = over && i < 2;
        rows += QStringLiteral(
                    "<tr%1><td>%2</td><td width=\"16\"></td><td align=\"right\">%3</td></tr>")
                    .arg(limit ? marked : QString(), words(line.caption), words(line.value));
    }
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">") + rows
                   + QStringLiteral("</table>");
    // The over-limit line itself follows the table as its own paragraph, in the same red bold.
    if (over)
        html += QStringLiteral("<p%1>%2: %3</p>")
                    .arg(marked, words(report.overLimit->caption), words(report.overLimit->value));
    return html;
}

QString noteParagraphs(const std::vector<rp::Phrase> &notes)
{
    QString html;
    for (const rp::Phrase &note : notes)
        html += QStringLiteral("<p style=\"font-size:small\">%1</p>").arg(words(note));
    return html;
}

// The page's own width in layout units at the screen's 96 dpi: 170 mm, a
// sheet of A4 or Letter within margins of about 2 cm.
constexpr qreal LayoutWidth = 640;
// 640 / 170 gives about 3.76 layout units per millimetre.
constexpr qreal LayoutPerMm = LayoutWidth / 170;

// The largest the logo stands on paper: 40 mm x 20 mm, its shape kept.
QSizeF logoSize(const QImage &logo)
{
    // A null logo yields an empty size, which makes quoteBlock() leave out the image cell.
    if (logo.isNull())
        return {};
    // A 400 x 100 image fits a box of about 150.6 x 75.3 as about 150.6 x 37.6, since its width is
    // what limits it.
    return QSizeF(logo.size())
        .scaled(QSizeF(40 * LayoutPerMm, 20 * LayoutPerMm), Qt::KeepAspectRatio);
}

// The company block beside the logo, then the customer, site, quote number,
// date and notes as captioned lines.
QString quoteBlock(const std::vector<rp::ReportLine> &quote, const QSizeF &logo)
{
    QString company;
    std::vector<rp::ReportLine> rest;
    // Company lines go into the block beside the logo, and every other line keeps its order for
    // the table below. The company name is bold, an address line stands bare, and any other
    // company line is captioned.
    for (const rp::ReportLine &line : quote) {
        if (!rp::isCompanyLine(line)) {
            rest.push_back(line);
            continue;
        }
        if (line.kind == rp::LineKind::Company)
            company += QStringLiteral("<b>%1</b><br>").arg(words(line.value));
        else if (line.kind == rp::LineKind::Address)
            company += words(line.value) + QStringLiteral("<br>");
        else
            company += QStringLiteral("%1: %2<br>").arg(words(line.caption), words(line.value));
    }
    QString html;
    // The header table appears only when there is company text or a logo.
    if (!company.isEmpty() || !logo.isEmpty()) {
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                               "<td valign=\"top\">%1</td>")
                    .arg(company);
        if (!logo.isEmpty())
            html += QStringLiteral("<td align=\"right\" valign=\"top\"><img src=\"%1\" "
                                   "width=\"%2\" height=\"%3\"></td>")
                        .arg(QLatin1String(ReportPrinter::LogoResource))
                        .arg(qRound(logo.width()))
                        .arg(qRound(logo.height()));
        html += QStringLiteral("</tr></table><p></p>");
    }
    if (!rest.empty())
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">") + pairRows(rest)
                + QStringLiteral("</table>");
    return html;
}

QString workingSection(const std::vector<rp::Paragraph> &working)
{
    // With no working there is no heading either.
    if (working.empty())
        return QString();
    QString html = QStringLiteral("<h3>%1</h3>").arg(words(rp::WorkingHeading));
    for (const rp::Paragraph &paragraph : working)
        html += QStringLiteral("<p style=\"font-size:small\">%1</p>").arg(words(paragraph));
    return html;
}

} // namespace

QString ReportPrinter::pageHtml(const rp::Report &report, const QString &date,
                                const QSizeF &logoSize)
{
    QString html = quoteBlock(report.quote, logoSize);
    html +=
        QStringLiteral("<h2>%1 %2</h2><p>%3</p>")
            .arg(words(report.program.caption), words(report.program.value), date.toHtmlEscaped());
    const QString heading = QStringLiteral("<h3>%1</h3>");
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">")
            + pairRows(report.settings) + QStringLiteral("</table>")
            + heading.arg(words(rp::ChannelsHeading)) + channelTable(report)
            + heading.arg(words(rp::ResultsHeading)) + figureTable(report);
    if (!report.retention.empty())
        html += heading.arg(words(rp::RetentionHeading))
                + QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">")
                + pairRows(report.retention, "right") + QStringLiteral("</table>");
    if (report.retentionShort)
        html +=
            QStringLiteral("<p style=\"font-weight:bold\">%1: %2</p>")
                .arg(words(report.retentionShort->caption), words(report.retentionShort->value));
    return html + noteParagraphs(report.notes) + workingSection(report.working);
}

bool ReportPrinter::render(const rp::Report &report, QPagedPaintDevice *device, const QImage &logo)
{
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    // The logo is registered under the same URL that quoteBlock() puts in the img src, so the
    // image resolves when the HTML is set.
    if (!logo.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(QLatin1String(LogoResource)), logo);
    document.setHtml(pageHtml(report,
                              QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat),
                              logoSize(logo)));
    // Layout is always done at 640 units; the painter's scale alone maps it to the device.
    document.setTextWidth(LayoutWidth);

    const QRectF page = device->pageLayout().paintRectPixels(device->logicalDpiX());
    // Full width on the page; a report too long for it shrinks to fit, so it
    // never runs onto a second page.
    const qreal scale =
        std::min(page.width() / LayoutWidth, page.height() / document.size().height());
    QPainter painter;
    // If the device cannot be opened, nothing is drawn and false is returned.
    if (!painter.begin(device))
        return false;
    painter.scale(scale, scale);
    document.drawContents(&painter);
    return painter.end();
}

QPageSize ReportPrinter::localePageSize()
{
#if defined(__GLIBC__)
    const auto millimetres = [](nl_item item) {
        // For these items glibc returns the number itself in place of a string pointer, so the
        // pointer is cast back to millimetres.
        return int(reinterpret_cast<std::intptr_t>(nl_langinfo(item)));
    };
    const int width = millimetres(_NL_PAPER_WIDTH);
    const int height = millimetres(_NL_PAPER_HEIGHT);
    // A zero or negative size from the C library falls through to the guess by territory.
    if (width > 0 && height > 0)
        return QPageSize(QSizeF(width, height), QPageSize::Millimeter);
#endif
    // The territories listed get Letter; every other territory gets A4.
    switch (QLocale::system().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Philippines:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

void ReportPrinter::print(const rp::Report &report, QWidget *parent, const QImage &logo)
{
    QPrinter printer;
    // A real printer starts on its own paper; printing to a file, like a
    // saved PDF, on the locale's.
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty())
        printer.setPageSize(localePageSize());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Print Report"));
    // A cancelled dialog prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        render(report, &printer, logo);
}

QString ReportPrinter::savePdf(const rp::Report &report, const QString &path, const QImage &logo)
{
    // The page is made in memory, then written whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return buffer.errorString();
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(localePageSize());
        // A4's 210 mm less two 20 mm margins leaves 170 mm, the width the layout was designed for.
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        QStringList title;
        // The title is the values of the first two settings joined by a space, or fewer words when
        // the report has fewer settings.
        for (std::size_t i = 0; i < report.settings.size() && i < 2; ++i)
            title << Translated::text(report.settings[i].value);
        writer.setTitle(title.join(QLatin1Char(' ')));
        writer.setCreator(Translated::text(report.program.caption) + QLatin1Char(' ')
                          + Translated::text(report.program.value));
        if (!render(report, &writer, logo))
            return QObject::tr("the PDF could not be drawn");
    }
    // WholeFile supplies the failure reason, or an empty text on success.
    return WholeFile::write(path, bytes);
}
