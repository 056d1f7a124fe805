#pragma once

#include "estimate/ReportText.h"

#include <QObject>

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
    QAction *retentionAction() const { return m_retention; }
    // "Quote Details...", the window's; none until setQuote().
    QAction *quoteAction() const;
    void setQuote(QuoteBook *quote) { m_quote = quote; }

private slots:
    void enable();
    void copyReport();
    void printReport();
    void saveReport();
    void askRetention();

private:
    QString defaultPdfPath() const;
    // The page's report with the quote lines, dated now.
    rp::Report handedOn() const;

    QWidget *m_page;
    PageReport *m_report;
    EditComboBox *m_diskSize;
    QPushButton *m_calculate;
    QAction *m_copy;
    QAction *m_print;
    QAction *m_save;
    QAction *m_retention;
    QuoteBook *m_quote = nullptr;
};
