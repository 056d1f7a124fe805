#pragma once

#include "estimate/ReportText.h"

#include <QObject>
#include <QString>

#include <functional>

class EditComboBox;
class PageReport;
class QuoteBook;
class QAction;
class QPushButton;
class QWidget;

// The Report menu's entries for one page: "Copy Report", "Print Report..."
// (also Ctrl+P on the page), "Save Report as PDF..." and "Disk for a
// Retention Period...". They act on the page's report and are enabled
// exactly while there is one and its figures are current. The window's
// quote details, once given, head every report they hand on.
// Writes a report to a file; returns why it failed, or nothing.
using ReportSaver = std::function<QString(const rp::Report &, const QString &)>;

class ReportActions : public QObject
{
    Q_OBJECT

public:
    // diskSize and calculate are what "Use This Size" sets and presses.
    ReportActions(QWidget *page, PageReport *report, EditComboBox *diskSize,
                  QPushButton *calculate);

    QAction *copyAction() const { return m_copy; }
    QAction *printAction() const { return m_print; }
    QAction *saveAction() const { return m_save; }
    QAction *spreadsheetAction() const { return m_spreadsheet; }
    QAction *retentionAction() const { return m_retention; }
    // "Quote Details...", the window's; none until setQuote().
    QAction *quoteAction() const;
    void setQuote(QuoteBook *quote) { m_quote = quote; }

private slots:
    void enable();
    void copyReport();
    void printReport();
    void saveReport();
    void saveSpreadsheet();
    void askRetention();

private:
    // The page's report with the quote lines, dated now.
    rp::Report handedOn() const;
    // The last save's folder, or the documents, and a name after the page and the model.
    QString defaultPath(const QString &suffix) const;
    // Asks for a file through the save dialog and writes it with save, which
    // returns why it failed or nothing; a failure is told in a Warning box.
    void saveThrough(const QString &title, const QString &filter, const QString &suffix,
                     const QString &dialogName,
                     const ReportSaver &save);

    QWidget *m_page;
    PageReport *m_report;
    EditComboBox *m_diskSize;
    QPushButton *m_calculate;
    QAction *m_copy;
    QAction *m_print;
    QAction *m_save;
    QAction *m_spreadsheet;
    QAction *m_retention;
    QuoteBook *m_quote = nullptr;
};
