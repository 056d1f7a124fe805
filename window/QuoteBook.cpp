/*
 * Holds the quote details that reports carry. The company's name, address, phone and e-mail are
 * read from and written to UserSettings on every call rather than kept in the object, while the
 * plan's own details live in m_details. The edit action opens QuoteDialog over the owner; on OK it
 * writes the company back, keeps or removes the logo if the dialog changed it, and emits changed()
 * only when the plan's details differ. applied() copies a report and fills in its quote lines.
 */
#include "window/QuoteBook.h"

#include "controls/WarningBox.h"
#include "window/CompanyLogo.h"
#include "window/QuoteDialog.h"
#include "window/UserSettings.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QWidget>

#include <array>

namespace {

using Key = UserSettings::Key;

// The loops in company() and setCompany() index this by address position, so
// CompanyDetails::address must hold no more than three lines.
constexpr std::array<Key, 3> AddressKeys = {Key::CompanyAddress1, Key::CompanyAddress2,
                                            Key::CompanyAddress3};

} // namespace

QuoteBook::QuoteBook(QWidget *owner)
    : QObject(owner),
      m_owner(owner),
      m_edit(new QAction(tr("&Quote Details..."), this))
{
    m_edit->setObjectName(QStringLiteral("QuoteDetailsAction"));
    connect(m_edit, &QAction::triggered, this, &QuoteBook::edit);
}

void QuoteBook::setDetails(const rp::QuoteDetails &details)
{
    m_details = details;
}

rp::CompanyDetails QuoteBook::company()
{
    // Settings are read afresh on each call, so what setCompany() saved is what the next applied()
    // or dialog sees.
    const UserSettings settings;
    const auto read = [&settings](Key key) { return settings.get<QString>(key).toStdString(); };
    rp::CompanyDetails company;
    company.name = read(Key::CompanyName);
    for (std::size_t i = 0; i < company.address.size(); ++i)
        company.address[i] = read(AddressKeys[i]);
    company.phone = read(Key::CompanyPhone);
    company.email = read(Key::CompanyEmail);
    return company;
}

void QuoteBook::setCompany(const rp::CompanyDetails &company)
{
    UserSettings settings;
    const auto write = [&settings](Key key, const std::string &value) {
        settings.set(key, QString::fromStdString(value));
    };
    write(Key::CompanyName, company.name);
    for (std::size_t i = 0; i < company.address.size(); ++i)
        write(AddressKeys[i], company.address[i]);
    write(Key::CompanyPhone, company.phone);
    write(Key::CompanyEmail, company.email);
}

rp::Report QuoteBook::applied(const rp::Report &report) const
{
    rp::Report quoted = report;
    // The date is today's in ISO form (year-month-day), and the lines are told whether a readable
    // logo is on disk now.
    quoted.quote = rp::quoteLines(company(), m_details,
                                  QDate::currentDate().toString(Qt::ISODate).toStdString(),
                                  !CompanyLogo::read().isNull());
    return quoted;
}

void QuoteBook::edit()
{
    QuoteDialog dialog(company(), CompanyLogo::read(), m_details, m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The company is written back on every OK, even unchanged, while the logo is touched only when
    // the dialog changed it.
    setCompany(dialog.company());
    if (dialog.logoChanged())
        keepLogo(dialog.logoPng());
    // An OK with the plan's details unchanged emits nothing, so the plan is not marked as altered.
    if (dialog.details() != m_details) {
        m_details = dialog.details();
        emit changed();
    }
}

void QuoteBook::keepLogo(const QByteArray &png)
{
    const QString file = QDir::toNativeSeparators(CompanyLogo::path());
    // An empty logo is how the dialog signals that removal was chosen.
    if (png.isEmpty()) {
        const QString reason = CompanyLogo::remove();
        // An empty reason means success; otherwise the warning names the file and the reason, and
        // the old logo stays.
        if (!reason.isEmpty())
            WarningBox::show(m_owner, tr("The logo %1 could not be removed (%2). The logo is "
                                         "unchanged.")
                                          .arg(file, reason));
        return;
    }
    const QString reason = CompanyLogo::write(png);
    if (!reason.isEmpty())
        WarningBox::show(m_owner, tr("The logo could not be kept as %1 (%2). The logo is "
                                     "unchanged.")
                                      .arg(file, reason));
}
