#pragma once

#include <QSettings>

// What the program keeps for the user between runs: the folder a report was
// last saved in, where the next save starts, and the company that every
// plan's quote names.
class UserSettings : public QSettings
{
public:
    // The default format, the program's native one (the registry on Windows),
    // which a test can turn into a file in a folder of its own.
    UserSettings()
        : QSettings(QSettings::defaultFormat(), QSettings::UserScope,
                    QStringLiteral("recording-planner"), QStringLiteral("recording-planner"))
    { }

    static constexpr const char *ReportFolder = "reportFolder";
    static constexpr const char *CompanyName = "company/name";
    // "company/address1" to "company/address3"
    static constexpr const char *CompanyAddress = "company/address";
    static constexpr const char *CompanyPhone = "company/phone";
    static constexpr const char *CompanyEmail = "company/email";
    // The logo as PNG bytes, already brought to the size the page shows.
    static constexpr const char *CompanyLogo = "company/logo";
};
