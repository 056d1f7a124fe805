#include "window/QuoteBook.h"

#include "window/QuoteDialog.h"
#include "window/UserSettings.h"

#include <QAction>
#include <QDate>
#include <QWidget>

namespace {

std::string read(const UserSettings &settings, const QString &key)
{
    return settings.value(key).toString().toStdString();
}

QString addressKey(std::size_t line)
{
    return QLatin1String(UserSettings::CompanyAddress) + QString::number(line + 1);
}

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
    const UserSettings settings;
    rp::CompanyDetails company;
    company.name = read(settings, QLatin1String(UserSettings::CompanyName));
    for (std::size_t i = 0; i < company.address.size(); ++i)
        company.address[i] = read(settings, addressKey(i));
    company.phone = read(settings, QLatin1String(UserSettings::CompanyPhone));
    company.email = read(settings, QLatin1String(UserSettings::CompanyEmail));
    return company;
}

void QuoteBook::setCompany(const rp::CompanyDetails &company)
{
    UserSettings settings;
    const auto write = [&settings](const QString &key, const std::string &value) {
        if (value.empty())
            settings.remove(key);
        else
            settings.setValue(key, QString::fromStdString(value));
    };
    write(QLatin1String(UserSettings::CompanyName), company.name);
    for (std::size_t i = 0; i < company.address.size(); ++i)
        write(addressKey(i), company.address[i]);
    write(QLatin1String(UserSettings::CompanyPhone), company.phone);
    write(QLatin1String(UserSettings::CompanyEmail), company.email);
}

QImage QuoteBook::logo()
{
    const QByteArray png =
        UserSettings().value(QLatin1String(UserSettings::CompanyLogo)).toByteArray();
    return png.isEmpty() ? QImage() : QImage::fromData(png, "PNG");
}

void QuoteBook::setLogo(const QByteArray &png)
{
    UserSettings settings;
    if (png.isEmpty())
        settings.remove(QLatin1String(UserSettings::CompanyLogo));
    else
        settings.setValue(QLatin1String(UserSettings::CompanyLogo), png);
}

rp::Report QuoteBook::applied(const rp::Report &report) const
{
    rp::Report quoted = report;
    quoted.quote =
        rp::quoteLines(company(), m_details,
                       QDate::currentDate().toString(Qt::ISODate).toStdString(), !logo().isNull());
    return quoted;
}

void QuoteBook::edit()
{
    QuoteDialog dialog(company(), logo(), m_details, m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    setCompany(dialog.company());
    if (dialog.logoChanged())
        setLogo(dialog.logoPng());
    if (dialog.details() != m_details) {
        m_details = dialog.details();
        emit changed();
    }
}
