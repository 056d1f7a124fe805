#include "window/ReportSpreadsheet.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/ReportCaptions.h"
#include "window/Translated.h"
#include "window/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <clocale>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A number as a cell shows it, with its decimals.
struct Shown {
    double value = 0.0;
    int decimals = 0;
};

// A channel's setting as the user typed it ("2", "1,5") read as the number it
// looks like; the report's figures carry their numbers and are never read back.
std::optional<Shown> typedNumber(const std::string &text, const std::string &separator)
{
    QString plain = QString::fromStdString(text);
    if (!separator.empty() && separator != ".")
        plain.replace(QString::fromStdString(separator), QStringLiteral("."));
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,15}(\\.[0-9]{1,6})?$"));
    if (!number.match(plain).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok); // the C locale's, whatever the user's
    if (!ok)
        return std::nullopt;
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    return Shown{value, point < 0 ? 0 : int(plain.size() - point - 1)};
}

std::string cellName(lxw_row_t row, lxw_col_t column)
{
    return std::string(1, char('A' + column)) + std::to_string(row + 1);
}

// One sheet filled line by line, as the copy lists the report: a caption in
// the first column, its cells beside it.
class Sheet
{
public:
    Sheet(lxw_workbook *book, const std::string &name, const std::string &separator)
        : m_book(book),
          m_sheet(workbook_add_worksheet(book, name.empty() ? nullptr : name.c_str())),
          m_separator(separator)
    {
        m_bold = workbook_add_format(book);
        format_set_bold(m_bold);
        m_heading = workbook_add_format(book);
        format_set_bold(m_heading);
        format_set_bottom(m_heading, LXW_BORDER_THIN);
        m_red = workbook_add_format(book);
        format_set_font_color(m_red, LXW_COLOR_RED);
        format_set_bold(m_red);
        m_percent = workbook_add_format(book);
        format_set_num_format(m_percent, "0%");
    }

    lxw_row_t row() const { return m_row; }
    void next() { ++m_row; }
    lxw_error error() const { return m_error; }

    void keep(lxw_error error)
    {
        if (m_error == LXW_NO_ERROR)
            m_error = error;
    }

    void text(lxw_col_t column, const std::string &value, lxw_format *format = nullptr)
    {
        if (!value.empty())
            keep(worksheet_write_string(m_sheet, m_row, column, value.c_str(), format));
    }

    void number(lxw_col_t column, double value, int decimals)
    {
        keep(worksheet_write_number(m_sheet, m_row, column, value, decimals_(decimals)));
    }

    void percent(lxw_col_t column, double value)
    {
        keep(worksheet_write_number(m_sheet, m_row, column, value, m_percent));
    }

    // A figure as the number it shows; one that shows none ("MAX", "INF") as
    // its text.
    void figure(lxw_col_t column, const rp::Figure &value)
    {
        if (const std::optional<double> number = value.number())
            this->number(column, *number, value.decimals());
        else
            text(column, value.text());
    }

    // A typed setting as the number it looks like, else as typed; the
    // program's words as they read.
    void setting(lxw_col_t column, const rp::Cell &value)
    {
        if (const rp::Figure *shown = std::get_if<rp::Figure>(&value)) {
            figure(column, *shown);
            return;
        }
        const rp::Phrase &words = std::get<rp::Phrase>(value);
        const std::string typed = words.text();
        if (!words.isLiteral())
            text(column, Translated::text(words).toStdString());
        else if (const std::optional<Shown> shown = typedNumber(typed, m_separator))
            number(column, shown->value, shown->decimals);
        else
            text(column, typed);
    }

    void formula(lxw_col_t column, const std::string &formula, double cached, int decimals)
    {
        keep(worksheet_write_formula_num(m_sheet, m_row, column, formula.c_str(),
                                         decimals_(decimals), cached));
    }

    void formulaText(lxw_col_t column, const std::string &formula, const std::string &cached)
    {
        keep(worksheet_write_formula_str(m_sheet, m_row, column, formula.c_str(), nullptr,
                                         cached.c_str()));
    }

    // A caption and its value: a figure as its number, words as they read.
    void line(const rp::ReportLine &line, lxw_format *format = nullptr)
    {
        text(0, words(line.caption), format);
        if (const rp::Figure *shown = line.figure())
            figure(1, *shown);
        else
            text(1, words(line.value), format);
        next();
    }

    void lines(const std::vector<rp::ReportLine> &lines)
    {
        for (const rp::ReportLine &item : lines)
            line(item);
    }

    template <typename Words>
    static std::string words(const Words &value)
    {
        return Translated::text(value).toStdString();
    }

    void columnWidths(std::size_t columns)
    {
        keep(worksheet_set_column(m_sheet, 0, 0, 28, nullptr));
        if (columns > 1)
            keep(worksheet_set_column(m_sheet, 1, lxw_col_t(columns - 1), 16, nullptr));
    }

    lxw_worksheet *sheet() const { return m_sheet; }
    lxw_format *bold() const { return m_bold; }
    lxw_format *heading() const { return m_heading; }
    lxw_format *red() const { return m_red; }

private:
    // The window's pattern for a figure of these decimals: "0", "0.0", "0.000".
    lxw_format *decimals_(int decimals)
    {
        lxw_format *&format = m_numbers[decimals];
        if (!format) {
            format = workbook_add_format(m_book);
            const std::string pattern =
                decimals > 0 ? "0." + std::string(std::size_t(decimals), '0') : "0";
            format_set_num_format(format, pattern.c_str());
        }
        return format;
    }

    lxw_workbook *m_book;
    lxw_worksheet *m_sheet;
    std::string m_separator;
    lxw_row_t m_row = 0;
    lxw_error m_error = LXW_NO_ERROR;
    lxw_format *m_bold = nullptr;
    lxw_format *m_heading = nullptr;
    lxw_format *m_red = nullptr;
    lxw_format *m_percent = nullptr;
    std::map<int, lxw_format *> m_numbers;
};

// The figures as the window rounded them, so that the column adds up as
// shown; the allowance row holds the rest of the unrounded total. None when a
// channel's figure shows no number.
std::optional<std::vector<double>> shownFigures(const rp::Report &report)
{
    std::vector<double> figures;
    for (const rp::ChannelLine &channel : report.channels) {
        const std::optional<double> number = channel.figure.number();
        if (!number)
            return std::nullopt;
        figures.push_back(*number);
    }
    return figures;
}

void fill(Sheet &sheet, const rp::Report &report)
{
    const std::size_t columns = report.columns.size();
    sheet.columnWidths(std::max<std::size_t>(columns, 2));
    const lxw_col_t figureColumn = lxw_col_t(columns == 0 ? 1 : columns - 1);

    // The quote's lines head the sheet, as they head the copy and the printed page.
    if (!report.quote.empty()) {
        sheet.lines(report.quote);
        sheet.next();
    }
    sheet.line(report.program, sheet.bold());
    sheet.next();
    sheet.lines(report.settings);
    sheet.next();

    for (std::size_t i = 0; i < columns; ++i)
        sheet.text(lxw_col_t(i), Sheet::words(report.columns[i]), sheet.heading());
    sheet.next();
    const lxw_row_t firstChannel = sheet.row();
    const std::optional<std::vector<double>> figures = shownFigures(report);
    const bool worked = figures && std::isfinite(report.totals.totalHour);
    double shownSum = 0.0;
    for (std::size_t c = 0; c < report.channels.size(); ++c) {
        const rp::ChannelLine &channel = report.channels[c];
        sheet.text(0, channel.channel);
        lxw_col_t column = 1;
        for (const rp::Cell &setting : channel.settings)
            sheet.setting(column++, setting);
        sheet.figure(column, channel.figure);
        if (worked)
            shownSum += (*figures)[c];
        sheet.next();
    }
    const lxw_row_t restRow = sheet.row();
    if (columns > 0) {
        sheet.text(0, Sheet::words(rp::Phrase(rp::RestCaption)));
        if (worked)
            sheet.number(figureColumn, report.totals.totalHour - shownSum, 3);
        else if (figureColumn > 0)
            sheet.figure(figureColumn, report.rest);
    }
    sheet.next();
    sheet.next();

    // The totals as formulas over the lines above, each saved with the
    // window's unrounded figure.
    std::optional<lxw_row_t> hourRow, capacityRow, fullHoursRow;
    const rp::ReportTotals &totals = report.totals;
    for (const rp::ReportLine &line : report.figures) {
        if (!worked) {
            sheet.line(line);
            continue;
        }
        const std::string caption = Sheet::words(line.caption);
        const rp::Figure *shown = line.figure();
        if (line.kind == rp::LineKind::TotalHour) {
            hourRow = sheet.row();
            sheet.text(0, caption);
            sheet.formula(1,
                          "=SUM(" + cellName(firstChannel, figureColumn) + ':'
                              + cellName(restRow, figureColumn) + ')',
                          totals.totalHour, 3);
            sheet.next();
        } else if (line.kind == rp::LineKind::TotalDay && hourRow) {
            sheet.text(0, caption);
            sheet.formula(1, '=' + cellName(*hourRow, 1) + "*24", totals.totalDay, 3);
            sheet.next();
        } else if (line.kind == rp::LineKind::DiskSize && report.capacityGB && report.diskGB
                   && shown && shown->number()) {
            // The nominal size unrounded, so that its usable share gives the
            // capacity back.
            const lxw_row_t diskRow = sheet.row();
            sheet.text(0, caption);
            sheet.number(1, *report.diskGB, shown->decimals());
            sheet.next();
            const lxw_row_t shareRow = sheet.row();
            sheet.text(0, Sheet::words(rp::UsableShareCaption));
            sheet.percent(1, rp::UsableDiskShare);
            sheet.next();
            capacityRow = sheet.row();
            sheet.text(0, Sheet::words(rp::UsableCapacityCaption));
            sheet.formula(1, '=' + cellName(diskRow, 1) + '*' + cellName(shareRow, 1),
                          *report.capacityGB, 3);
            sheet.next();
        } else if (line.kind == rp::LineKind::FullHours && hourRow && capacityRow && shown) {
            fullHoursRow = sheet.row();
            const std::string hour = cellName(*hourRow, 1);
            const std::string formula =
                "=IF(" + hour + "=0,\"MAX\"," + cellName(*capacityRow, 1) + '/' + hour + ')';
            sheet.text(0, caption);
            if (totals.fullHours)
                sheet.formula(1, formula, *totals.fullHours, 3);
            else
                sheet.formulaText(1, formula, shown->text());
            sheet.next();
        } else if (line.kind == rp::LineKind::FullDays && hourRow && fullHoursRow && shown) {
            const std::string formula = "=IF(" + cellName(*hourRow, 1) + "=0,\"MAX\","
                                        + cellName(*fullHoursRow, 1) + "/24)";
            sheet.text(0, caption);
            if (totals.fullDays)
                sheet.formula(1, formula, *totals.fullDays, 3);
            else
                sheet.formulaText(1, formula, shown->text());
            sheet.next();
        } else {
            sheet.line(line);
        }
    }
    if (report.overLimit)
        sheet.line(*report.overLimit, sheet.red());
    if (!report.retention.empty()) {
        sheet.next();
        sheet.lines(report.retention);
    }
    if (report.retentionShort)
        sheet.line(*report.retentionShort, sheet.red());
    if (!report.notes.empty()) {
        sheet.next();
        for (const rp::Phrase &note : report.notes) {
            sheet.text(0, Sheet::words(note));
            sheet.next();
        }
    }
    worksheet_fit_to_pages(sheet.sheet(), 1, 0);
}

// libxlsxwriter prints numbers with the C library's printf, whose decimal
// separator follows LC_NUMERIC, which the program takes from the user's
// locale: a comma there would spoil every number in the file. While this
// lives, numbers are printed the C locale's way.
class CNumbers
{
public:
    CNumbers()
    {
        const char *old = std::setlocale(LC_NUMERIC, nullptr);
        m_old = old ? old : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumbers() { std::setlocale(LC_NUMERIC, m_old.c_str()); }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    std::string m_old;
};

// What libxlsxwriter says went wrong, in its words.
QString reason(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

QString ReportSpreadsheet::save(const rp::Report &report, const QString &path)
{
    // The library writes to a file name of its own; the bytes then go to the
    // target whole, or not at all.
    QTemporaryFile scratch(QDir::temp().filePath(QStringLiteral("recording-planner-XXXXXX.xlsx")));
    if (!scratch.open())
        return scratch.errorString();
    scratch.close();
    const QByteArray scratchName = QFile::encodeName(QDir::toNativeSeparators(scratch.fileName()));

    const CNumbers cNumbers;
    lxw_workbook *book = workbook_new(scratchName.constData());
    if (!book)
        return QCoreApplication::translate("ReportSpreadsheet",
                                           "the spreadsheet could not be started");
    // The library takes the texts as char *, and only reads them.
    std::string title;
    for (std::size_t i = 0; i < report.settings.size() && i < 2; ++i)
        title += (i ? " " : "") + Sheet::words(report.settings[i].value);
    std::string creator =
        Sheet::words(report.program.caption) + ' ' + Sheet::words(report.program.value);
    lxw_doc_properties properties{};
    properties.title = title.data();
    properties.comments = creator.data();
    workbook_set_properties(book, &properties);
    // The sheet is named after the page; a name a sheet cannot carry is left to the library.
    const std::string page =
        report.settings.empty() ? std::string() : Sheet::words(report.settings[0].value);
    const bool named =
        !page.empty() && workbook_validate_sheet_name(book, page.c_str()) == LXW_NO_ERROR;
    Sheet sheet(book, named ? page : std::string(), report.decimalSeparator);
    lxw_error failed = LXW_NO_ERROR;
    if (!sheet.sheet()) {
        failed = LXW_ERROR_MEMORY_MALLOC_FAILED;
    } else {
        fill(sheet, report);
        failed = sheet.error();
    }
    const lxw_error closed = workbook_close(book);
    if (failed == LXW_NO_ERROR)
        failed = closed;
    if (failed != LXW_NO_ERROR)
        return reason(failed);

    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return written.errorString();
    const QByteArray bytes = written.readAll();
    if (written.error() != QFileDevice::NoError)
        return written.errorString();
    return WholeFile::write(path, bytes);
}
