#pragma once

#include <QSettings>

// What the program keeps for the user between runs: the folder a report was
// last saved in, where the next save starts.
class UserSettings : public QSettings
{
public:
    UserSettings()
        : QSettings(QSettings::UserScope, QStringLiteral("recording-planner"),
                    QStringLiteral("recording-planner"))
    { }

    static constexpr const char *ReportFolder = "reportFolder";
};
