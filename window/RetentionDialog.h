#pragma once

#include "estimate/Retention.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QPushButton;
class QSpinBox;

// "Disk for a Retention Period": the days to keep and when the recorder
// records (hours a day, and the share of them it writes when it records on
// motion or events), and from the page's last estimate the usable capacity
// they fill, the disk size giving it and the smallest listed size that is
// enough, or how many of the largest are. "Use This Size" accepts the dialog
// with that size chosen; Close or Escape rejects it.
class RetentionDialog : public QDialog
{
    Q_OBJECT

public:
    RetentionDialog(double totalGBPerHour, std::string decimalSeparator, int days,
                    rp::RecordingSchedule schedule, QWidget *parent);

    const rp::RetentionNeed &need() const { return m_need; }
    // Whether the days, hours and share as last typed are whole numbers within
    // their ranges; the figures and "Use This Size" wait for them. A spin box
    // puts its last value back when it loses the focus (to Close, say); that
    // is not the user's entry, so it does not count as one.
    bool entriesReadable() const;
    // The listed size "Use This Size" chose; empty unless the dialog was accepted.
    QString chosenSize() const;

private:
    // The entries, in the order of m_entries and m_readable.
    enum Entry { Days, Hours, Share, EntryCount };

    static QString noListedSize(int largestCount);
    QLabel *figure(const QString &description);
    QSpinBox *entry(Entry which, const char *objectName, int low, int high, int value,
                    const QString &name, const QString &description);
    QString whyUnreadable(Entry which) const;
    void showNeed();

    double m_totalGBPerHour;
    std::string m_decimalSeparator;
    rp::RetentionNeed m_need;
    std::array<QSpinBox *, EntryCount> m_entries{};
    std::array<bool, EntryCount> m_readable{true, true, true};
    QLabel *m_capacity = nullptr;
    QLabel *m_disk = nullptr;
    QLabel *m_listed = nullptr;
    QPushButton *m_use = nullptr;
};
