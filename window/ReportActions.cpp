/*
 * Builds one page's report actions as children of this object and ties their enabled state to the
 * page's PageReport through its availability and currency signals. Each handler checks usable()
 * again before acting and hands on the last report, with any quote lines applied. File saves go
 * through saveThrough(), which asks for a path, writes through a ReportSaver and tells of a
 * failure in a warning. The retention dialog can put its chosen size into the disk-size box and
 * press Calculate, so the report is rebuilt the page's usual way.
 */
#include "window/ReportActions.h"

#include "controls/EditComboBox.h"
#include "controls/WarningBox.h"
#include "window/CompanyLogo.h"
#include "window/DialogFolder.h"
#include "window/PageReport.h"
#include "window/QuoteBook.h"
#include "window/ReportPrinter.h"
#include "window/ReportSpreadsheet.h"
#include "window/RetentionDialog.h"
#include "window/Translated.h"
#include "window/UserSettings.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>

ReportActions::ReportActions(QWidget *page, PageReport *report, EditComboBox *diskSize,
                             QPushButton *calculate)
    : QObject(page),
      m_page(page),
      m_report(report),
      m_diskSize(diskSize),
      m_calculate(calculate),
      m_copy(new QAction(tr("Copy &Report"), this)),
      m_print(new QAction(tr("&Print Report..."), this)),
      m_save(new QAction(tr("Save Report as P&DF..."), this)),
      m_spreadsheet(new QAction(tr("Save Report as &Spreadsheet..."), this)),
      m_retention(new QAction(tr("Disk for a Re&tention Period..."), this))
{
    m_copy->setObjectName(QStringLiteral("CopyReportAction"));
    m_print->setObjectName(QStringLiteral("PrintReportAction"));
    m_save->setObjectName(QStringLiteral("SaveReportAction"));
    m_spreadsheet->setObjectName(QStringLiteral("SaveSpreadsheetAction"));
    m_retention->setObjectName(QStringLiteral("RetentionAction"));
    // The shortcut is added to the page with a widget-with-children context, so Ctrl+P fires only
    // while the focus is inside this page and one page's print action never clashes with
    // another's.
    m_print->setShortcut(QKeySequence::Print);
    m_print->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page->addAction(m_print);
    // Run once now, since the signals below only tell of later changes; without it the actions
    // would start enabled with no report behind them.
    enable();
    connect(report, &PageReport::availabilityChanged, this, &ReportActions::enable);
    connect(report, &PageReport::currentChanged, this, &ReportActions::enable);
    connect(m_copy, &QAction::triggered, this, &ReportActions::copyReport);
    connect(m_print, &QAction::triggered, this, &ReportActions::printReport);
    connect(m_save, &QAction::triggered, this, &ReportActions::saveReport);
    connect(m_spreadsheet, &QAction::triggered, this, &ReportActions::saveSpreadsheet);
    connect(m_retention, &QAction::triggered, this, &ReportActions::askRetention);
}

void ReportActions::enable()
{
    // Figures the settings no longer give are not handed on; the entries say why.
    const bool on = m_report->usable();
    // The stale reason appears only when a report exists but no longer matches the settings; with
    // no report at all the tip stays empty.
    const QString why = m_report->available() && !on ? PageReport::staleReason() : QString();
    for (QAction *action : {m_copy, m_print, m_save, m_spreadsheet, m_retention}) {
        action->setEnabled(on);
        action->setToolTip(why);
        action->setStatusTip(why);
    }
}

QAction *ReportActions::quoteAction() const
{
    return m_quote ? m_quote->editAction() : nullptr;
}

rp::Report ReportActions::handedOn() const
{
    // last() is dereferenced unchecked; the handlers here reach this only after usable() is true.
    // With a quote book set, what is handed on is what applied() makes of the last report.
    return m_quote ? m_quote->applied(*m_report->last()) : *m_report->last();
}

void ReportActions::copyReport()
{
    if (m_report->usable())
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(rp::reportText(handedOn(), Translated::translate())));
}

QString ReportActions::defaultPath(const QString &suffix) const
{
    // The folder of the last save, while it is there; else the documents.
    const QString folder =
        DialogFolder::startIn(UserSettings().get<QString>(UserSettings::Key::ReportFolder));
    // Named after the page and the model; characters a file name cannot hold become "_".
    const rp::Report &report = *m_report->last();
    // at(0) and at(1) are the report's first two setting rows, and at() throws if there are fewer;
    // values "DVR" and "X:1" give "DVR X_1" after the replacement below.
    QString name = Translated::text(report.settings.at(0).value) + QLatin1Char(' ')
                   + Translated::text(report.settings.at(1).value);
    // Slash, backslash, colon, asterisk, question mark, double quote, angle brackets, bar and
    // control characters 0x00 to 0x1F each become one underscore.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")),
                 QStringLiteral("_"));
    return QDir(folder).filePath(name + QLatin1Char('.') + suffix);
}

void ReportActions::printReport()
{
    if (m_report->usable())
        ReportPrinter::print(handedOn(), m_page->window(),
                             m_quote ? CompanyLogo::read() : QImage());
}

void ReportActions::saveReport()
{
    saveThrough(
        tr("Save Report as PDF"), tr("PDF documents (*.pdf)"), QStringLiteral("pdf"),
        QStringLiteral("SaveReportDialog"), [this](const rp::Report &report, const QString &path) {
            // The company logo is read only while quote details are set, as in printReport();
            // otherwise an empty image goes to the PDF.
            return ReportPrinter::savePdf(report, path, m_quote ? CompanyLogo::read() : QImage());
        });
}

void ReportActions::saveSpreadsheet()
{
    saveThrough(tr("Save Report as Spreadsheet"), tr("Excel workbooks (*.xlsx)"),
                QStringLiteral("xlsx"), QStringLiteral("SaveSpreadsheetDialog"),
                &ReportSpreadsheet::save);
}

void ReportActions::saveThrough(const QString &title, const QString &filter,
                                const QString &suffix, const QString &dialogName,
                                const ReportSaver &save)
{
    if (!m_report->usable())
        return;
    QFileDialog dialog(m_page->window(), title, defaultPath(suffix), filter);
    dialog.setObjectName(dialogName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // A cancelled dialog writes nothing and shows no warning.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Checked before writing, because after a failed save the file's presence would not tell
    // whether one was there before.
    const bool older = QFileInfo::exists(path);
    const QString reason = save(handedOn(), path);
    if (reason.isEmpty()) {
        // Only a successful save moves the remembered folder that defaultPath() starts in.
        UserSettings().set(UserSettings::Key::ReportFolder, QFileInfo(path).absolutePath());
        return;
    }
    // Only what is so: there may have been no older file to keep.
    const QString failed = tr("The report could not be saved as %1 (%2).")
                               .arg(QDir::toNativeSeparators(path), reason);
    WarningBox::show(m_page->window(),
                     failed + QLatin1Char(' ')
                         + (older ? tr("Nothing was written: an older file of that name is "
                                       "unchanged.")
                                  : tr("Nothing was written.")));
}

void ReportActions::askRetention()
{
    if (!m_report->usable())
        return;
    RetentionDialog dialog(m_report->totalGBPerHour(), m_report->decimalSeparator(),
                           m_report->retentionDays(), m_report->recordingSchedule(),
                           m_page->window());
    // The dialog's result is not checked: readable day counts are applied and a chosen size is
    // used however the dialog was closed.
    dialog.exec();
    // A count left empty or out of range asks for nothing.
    if (dialog.entriesReadable())
        m_report->setRetentionDays(dialog.need().days, dialog.need().schedule);
    // With no chosen size, the disk-size box and the figures are left as they are.
    const QString size = dialog.chosenSize();
    if (size.isEmpty())
        return;
    // As if the user had picked the size from the list and pressed "Calculate".
    m_diskSize->setCurrentIndex(m_diskSize->findText(size));
    // Clicking the page's Calculate button runs the page's own field checks and estimate, just as
    // a press by the user would.
    m_calculate->click();
}
