#pragma once

#include <QMetaType>
#include <QSettings>
#include <QVariant>

// Everything the program keeps for the user between runs. Each key is listed
// once, in the table in UserSettings.cpp, with its name in the store and its
// value on a fresh profile, whose type is the key's type; nothing else names
// a key. The store is the default format's (the registry on Windows, a file
// elsewhere) under the names nameApplication() gives, which a test sends to a
// folder of its own. Large data is kept in files, not here: the company's
// logo is CompanyLogo's.
class UserSettings
{
public:
    enum class Key {
        // The folder a report was last saved in, where the next save starts.
        ReportFolder,
        // The company every plan's quote names.
        CompanyName,
        CompanyAddress1,
        CompanyAddress2,
        CompanyAddress3,
        CompanyPhone,
        CompanyEmail,
        // The plan files opened or saved last, newest first.
        RecentPlans,
        // Where version 1.1.0 kept the logo's PNG bytes; now only read to move them to the
        // logo's file.
        OldCompanyLogo,
    };

    // Names the application as the settings have been named since the first
    // version, so that they stay where they are; called before anything reads
    // a setting.
    static void nameApplication();

    // The key's value, or its default while the store holds none. T is the
    // type of the key's default; asking for another is a fault of the caller
    // and stops the program.
    template <typename T>
    T get(Key key) const
    {
        return read(key, QMetaType::fromType<T>()).template value<T>();
    }
    // Keeps the value; the key's default removes it, so the store holds only
    // what differs from a fresh profile.
    template <typename T>
    void set(Key key, const T &value)
    {
        write(key, QVariant::fromValue(value));
    }
    void remove(Key key);

private:
    QVariant read(Key key, QMetaType type) const;
    void write(Key key, const QVariant &value);

    QSettings m_store;
};
