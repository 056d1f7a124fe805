/*
 * Turns the program's arguments into a Request and carries out the requests that need no window.
 * withoutQtOptions strips the options that Qt's application objects take for themselves. parse
 * reads what remains into a Request whose action is to open the window, write a report, print the
 * help or the version, or report an error. run then acts on that Request: for a report it reads
 * the plan, builds the chosen page's report with the window's own inputs, heads it with the quote
 * lines and writes it as text, PDF or spreadsheet. Every message goes to standard error after the
 * program's name, and the exit status is 0, BadInput or CannotWrite.
 */
#include "app/CommandLine.h"

#include "estimate/PageEstimate.h"
#include "estimate/ReportCaptions.h"
#include "window/CompanyLogo.h"
#include "window/DecimalSeparator.h"
#include "window/MainWindow.h"
#include "window/PlanReader.h"
#include "window/QuoteBook.h"
#include "window/ReportPrinter.h"
#include "window/ReportSpreadsheet.h"
#include "window/Translated.h"
#include "window/VersionBlock.h"
#include "window/WholeFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <string_view>
#include <variant>

namespace {

// The messages are the program's own texts, translated like the window's.
struct CommandLineText {
    // The translation context is CommandLine, so these texts are looked up under that name in the
    // translation files.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// This fixed name starts every message and the help hint, whatever name the program was started
// under.
constexpr const char *ProgramName = "recording-planner";

// Only action and message are set; run reads nothing else from an Error request.
CommandLine::Request failure(const QString &message)
{
    CommandLine::Request request;
    request.action = CommandLine::Request::Action::Error;
    request.message = message;
    return request;
}

// What the window's reports name as the version: the caption's, so that the
// two never differ.
std::string shownVersion()
{
    return VersionBlock::shownVersion(VersionBlock::programFileVersion()).toStdString();
}

// Writes the bytes unchanged and flushes at once, so output and messages keep their call order
// when standard output and error share one console.
void printTo(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Prints "recording-planner: message" in the local 8-bit encoding and hands back the status, so
// that callers can return fail(...) directly.
int fail(int status, const QString &message)
{
    printTo(stderr,
            QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), message).toLocal8Bit());
    return status;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// An empty output means standard output; otherwise the whole text goes to the named file through
// WholeFile::write.
int writeText(const QByteArray &text, const QString &output)
{
    if (output.isEmpty()) {
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        // The flush comes first so that a write error held in the buffer (a closed pipe, a full
        // disk) shows up in the check.
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            return fail(CommandLine::CannotWrite,
                        CommandLineText::tr("the report cannot be written to standard output"));
        return 0;
    }
    // An empty reason means the file was written; any other text says why it was not.
    const QString reason = WholeFile::write(output, text);
    if (!reason.isEmpty())
        return fail(CommandLine::CannotWrite,
                    CommandLineText::tr("%1 cannot be written: %2").arg(shownPath(output), reason));
    return 0;
}

} // namespace

// The program name and every argument without a leading dash are kept. "--" and everything after
// it are kept as they stand. Other options are matched by name after removing one or two dashes
// and any "=value". Example: {"prog", "-style", "Fusion", "--report=pdf"} drops "-style" and its
// value "Fusion", which leaves {"prog", "--report=pdf"}.
QStringList CommandLine::withoutQtOptions(const QStringList &arguments)
{
    // Those of QGuiApplication and QApplication, with one dash or two.
    static const QStringList withValue = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
        QStringLiteral("display"),         QStringLiteral("name"),
        QStringLiteral("style"),           QStringLiteral("stylesheet"),
        QStringLiteral("session"),         QStringLiteral("qmljsdebugger")};
    static const QStringList alone = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"),
                                      QStringLiteral("testability")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Argument 0 is the program's path and is kept even if it starts with a dash.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        // Keeping "--" lets the parser treat the remaining arguments as positional, so a plan
        // named like a Qt option survives.
        if (argument == QStringLiteral("--")) {
            kept << arguments.mid(i);
            break;
        }
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool joined = equals >= 0;
        // "--style=Fusion" carries its own value, so the following argument is not skipped.
        if (joined)
            name.truncate(equals);
        if (withValue.contains(name)) {
            // The value is the next argument, which is skipped. If the option comes last, the loop
            // simply ends.
            if (!joined)
                ++i;
        } else if (!alone.contains(name)) {
            kept << argument;
        }
    }
    return kept;
}

// The checks run in a fixed order, and the first failure is returned: option syntax, help,
// version, the plan count, options that need --report, the format, the page, the output, a missing
// plan, and finally a file name for PDF and spreadsheet reports. Help and version win over any
// later error.
CommandLine::Request CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLineText::tr(
        "Estimates the disk space and recording time of NVR, Hybrid and DVR "
        "recorders. Without --report it opens the window, with PLAN when given."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption report(
        QStringLiteral("report"),
        CommandLineText::tr("Write the report of PLAN without opening the window: text (what "
                            "Copy Report copies), pdf (what Save Report as PDF saves) or xlsx "
                            "(what Save Report as Spreadsheet saves)."),
        QStringLiteral("FORMAT"));
    const QCommandLineOption page(
        QStringLiteral("page"),
        CommandLineText::tr("The page to report on: nvr, hybrid or dvr; the plan's current page "
                            "when left out."),
        QStringLiteral("PAGE"));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        CommandLineText::tr("Write the report to FILE, replacing it only once the report is "
                            "complete; a text report goes to standard output without it."),
        QStringLiteral("FILE"));
    parser.addOptions({report, page, output});
    parser.addPositionalArgument(QStringLiteral("PLAN"),
                                 CommandLineText::tr("A plan file (.rplan)."),
                                 QStringLiteral("[PLAN]"));

    // Unknown options and options missing their value end up here with the parser's own text.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    Request request;
    if (parser.isSet(help)) {
        // Without an application object, as on main's first pass, the message stays empty. main
        // parses again once the object is built.
        request.action = Request::Action::Help;
        // The help's usage line names the program as it was started.
        if (QCoreApplication::instance())
            request.message = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.action = Request::Action::Version;
        return request;
    }
    const QStringList plans = parser.positionalArguments();
    // Two plan names give "one plan at a time, not 2".
    if (plans.size() > 1)
        return failure(CommandLineText::tr("one plan at a time, not %1").arg(plans.size()));
    // value(0) gives an empty string when no plan was given.
    request.plan = plans.value(0);

    // Without --report the request opens the window, so the report-only options are refused.
    if (!parser.isSet(report)) {
        if (parser.isSet(page) || parser.isSet(output))
            return failure(CommandLineText::tr("--page and --output go with --report"));
        return request;
    }
    request.action = Request::Action::Report;
    // The format is compared in lower case, so "PDF" is accepted. The error message quotes what
    // the user typed.
    request.format = parser.value(report).toLower();
    if (request.format != QStringLiteral("text") && request.format != QStringLiteral("pdf")
        && request.format != QStringLiteral("xlsx"))
        return failure(CommandLineText::tr("unknown report format \"%1\"; use text, pdf or xlsx")
                           .arg(parser.value(report)));
    if (parser.isSet(page)) {
        // The key is lowered too, so "NVR" and "nvr" name the same page. An empty optional marks
        // an unknown key.
        request.page = rp::planPageFromKey(parser.value(page).toLower().toStdString());
        if (!request.page)
            return failure(CommandLineText::tr("unknown page \"%1\"; use nvr, hybrid or dvr")
                               .arg(parser.value(page)));
    }
    request.output = parser.value(output);
    // isSet tells an empty "--output=" apart from no option at all, which is left to the format
    // checks below.
    if (parser.isSet(output) && request.output.isEmpty())
        return failure(CommandLineText::tr("--output needs a file name"));
    if (request.plan.isEmpty())
        return failure(CommandLineText::tr("--report needs a plan file"));
    // Only a text report may go to standard output.
    if (request.format == QStringLiteral("pdf") && request.output.isEmpty())
        return failure(CommandLineText::tr("a PDF report needs --output FILE"));
    if (request.format == QStringLiteral("xlsx") && request.output.isEmpty())
        return failure(CommandLineText::tr("a spreadsheet report needs --output FILE"));
    return request;
}

// The same caption as the window's title, so both show the same version.
QString CommandLine::versionLine()
{
    return MainWindow::captionFromVersion(VersionBlock::programFileVersion());
}

// Help, version and errors print and return here. The other actions go on to read the plan.
int CommandLine::run(const Request &request)
{
    switch (request.action) {
    case Request::Action::Help:
        printTo(stdout, request.message.toLocal8Bit());
        return 0;
    case Request::Action::Version:
        printTo(stdout, (versionLine() + QLatin1Char('\n')).toLocal8Bit());
        return 0;
    case Request::Action::Error:
        // The status fail returns is not needed here, because the hint is printed after it and
        // BadInput is returned below.
        fail(BadInput, request.message);
        printTo(stderr, CommandLineText::tr("Try '%1 --help' for more.\n")
                            .arg(QLatin1String(ProgramName))
                            .toLocal8Bit());
        return BadInput;
    case Request::Action::Window:
    case Request::Action::Report:
        break;
    }

    // When no document comes back, read.message says why, and that becomes the whole error.
    const PlanReader::Reading read = PlanReader::read(request.plan);
    if (!read.document)
        return fail(BadInput, read.message);
    const std::optional<rp::PlanDocument> &document = read.document;
    // The report the window copies once the plan is opened and "Calculate"
    // pressed, or the field that keeps the window from calculating.
    const rp::Catalogue catalogue;
    // Without --page the plan's current page is used. The result is either a Refusal naming why
    // the page cannot be calculated or the finished Report.
    std::variant<rp::Refusal, rp::Report> made =
        rp::reportPage(*document, request.page.value_or(document->plan.current), catalogue,
                       {rp::ProgramTitle, shownVersion(), decimalSeparator(), {}, {}});
    if (const rp::Refusal *refusal = std::get_if<rp::Refusal>(&made))
        return fail(BadInput,
                    QStringLiteral("%1: %2").arg(shownPath(request.plan),
                                                 Translated::text(rp::refusalText(*refusal))));

    // Headed by the quote details as the window's reports are: the plan's, and
    // the company the user's settings keep.
    rp::Report &report = std::get<rp::Report>(made);
    // A logo kept by version 1.1.0 goes to its file, as at the window's start.
    CompanyLogo::moveFromSettings();
    // A null image means there is no logo, and quoteLines is told so.
    const QImage logo = CompanyLogo::read();
    // The quote is dated today, in ISO form (YYYY-MM-DD).
    report.quote =
        rp::quoteLines(QuoteBook::company(), document->quote,
                       QDate::currentDate().toString(Qt::ISODate).toStdString(), !logo.isNull());
    if (request.format == QStringLiteral("pdf") || request.format == QStringLiteral("xlsx")) {
        // Both savers return an empty string on success and the reason otherwise.
        const QString reason = request.format == QStringLiteral("pdf")
                                   ? ReportPrinter::savePdf(report, request.output, logo)
                                   : ReportSpreadsheet::save(report, request.output);
        if (!reason.isEmpty())
            return fail(CannotWrite, CommandLineText::tr("%1 cannot be written: %2")
                                         .arg(shownPath(request.output), reason));
        return 0;
    }
    // A text report goes through writeText, to the file given or to standard output.
    return writeText(QByteArray::fromStdString(rp::reportText(report, Translated::translate())),
                     request.output);
}
