#pragma once

#include "estimate/Quote.h"
#include "estimate/ReportText.h"

#include <QByteArray>
#include <QObject>

class QAction;
class QWidget;

// The quote details the reports carry: the company, kept in the user's
// settings for every plan, with its logo (CompanyLogo), and the plan's own
// customer, site, quote number and notes. "Quote Details..." edits both.
class QuoteBook : public QObject
{
    Q_OBJECT

public:
    // owner is the window the dialog opens over.
    explicit QuoteBook(QWidget *owner);

    QAction *editAction() const { return m_edit; }

    const rp::QuoteDetails &details() const { return m_details; }
    // The plan's details, as a plan opened or made new has them; no change to tell.
    void setDetails(const rp::QuoteDetails &details);

    static rp::CompanyDetails company();
    static void setCompany(const rp::CompanyDetails &company);

    // The report with its quote lines, dated today, as copied, printed or saved.
    rp::Report applied(const rp::Report &report) const;

signals:
    // The plan's details changed through the dialog.
    void changed();

public slots:
    void edit();

private:
    // The logo chosen in the dialog, or none when it is empty; a failure is shown.
    void keepLogo(const QByteArray &png);

    QWidget *m_owner;
    QAction *m_edit;
    rp::QuoteDetails m_details;
};
