#include "window/UserSettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

using Key = UserSettings::Key;

struct Entry {
    Key key;
    const char *name;
    // Read while the store holds nothing for the key; its type is the key's.
    QVariant fallback;
};

// Every key, under the name earlier versions wrote it by.
const Entry &entryOf(Key key)
{
    static const Entry table[] = {
        {Key::ReportFolder, "reportFolder", QString()},
        {Key::CompanyName, "company/name", QString()},
        {Key::CompanyAddress1, "company/address1", QString()},
        {Key::CompanyAddress2, "company/address2", QString()},
        {Key::CompanyAddress3, "company/address3", QString()},
        {Key::CompanyPhone, "company/phone", QString()},
        {Key::CompanyEmail, "company/email", QString()},
        {Key::RecentPlans, "recentPlans", QStringList()},
        {Key::OldCompanyLogo, "company/logo", QByteArray()},
    };
    const auto *entry = std::find_if(std::begin(table), std::end(table),
                                     [key](const Entry &e) { return e.key == key; });
    if (entry == std::end(table))
        qFatal("UserSettings: key %d is not in the table", int(key));
    return *entry;
}

// The key's entry, when it holds values of this type.
const Entry &entryOf(Key key, QMetaType type)
{
    const Entry &entry = entryOf(key);
    if (entry.fallback.metaType() != type)
        qFatal("UserSettings: %s holds a %s, not a %s", entry.name,
               entry.fallback.metaType().name(), type.name());
    return entry;
}

} // namespace

void UserSettings::nameApplication()
{
    // Versions 1.0 and 1.1 named their settings explicitly, "recording-planner"
    // for both names: HKEY_CURRENT_USER\Software\recording-planner\recording-planner
    // on Windows, ~/.config/recording-planner/recording-planner.conf elsewhere.
    // The application's names now give the same. The application name is also
    // what Qt takes from the executable when none is set, so what it shows
    // elsewhere (the fallback of an untitled window, X11's window class, the
    // name screen readers hear) is unchanged while the program keeps its name.
    // The organisation adds a folder to the application-data folder, which no
    // earlier version used.
    QCoreApplication::setOrganizationName(QStringLiteral("recording-planner"));
    QCoreApplication::setApplicationName(QStringLiteral("recording-planner"));
}

void UserSettings::remove(Key key)
{
    m_store.remove(QLatin1String(entryOf(key).name));
}

QVariant UserSettings::read(Key key, QMetaType type) const
{
    const Entry &entry = entryOf(key, type);
    // What an earlier version or another system wrote may have another type: a
    // list of one plan comes back from an INI file as its one text.
    QVariant value = m_store.value(QLatin1String(entry.name));
    if (!value.isValid() || !value.convert(type))
        return entry.fallback;
    return value;
}

void UserSettings::write(Key key, const QVariant &value)
{
    const Entry &entry = entryOf(key, value.metaType());
    if (value == entry.fallback)
        m_store.remove(QLatin1String(entry.name));
    else
        m_store.setValue(QLatin1String(entry.name), value);
}
