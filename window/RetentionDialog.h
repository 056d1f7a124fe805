#pragma once

#include "estimate/Retention.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QSpinBox;

// "Disk for a Retention Period": the days to keep, and from the page's last
// estimate the usable capacity they fill, the disk size giving it and the
// smallest listed size that is enough. "Use This Size" accepts the dialog
// with that size chosen; Close or Escape rejects it.
class RetentionDialog : public QDialog
{
    Q_OBJECT

public:
    RetentionDialog(double totalGBPerHour, std::string decimalSeparator, int days, QWidget *parent);

    const rp::RetentionNeed &need() const { return m_need; }
    // Whether the day count as last typed is a whole number within the range;
    // the figures and "Use This Size" wait for one. The spin box puts its last
    // value back when it loses the focus (to Close, say); that is not the
    // user's count, so it does not count as one.
    bool daysReadable() const { return m_daysReadable; }
    // The listed size "Use This Size" chose; empty unless the dialog was accepted.
    QString chosenSize() const;

private:
    static QString noListedSize();
    QLabel *figure(const QString &description);
    void showNeed();
    void readDays();

    double m_totalGBPerHour;
    std::string m_decimalSeparator;
    rp::RetentionNeed m_need;
    QSpinBox *m_days;
    QLabel *m_capacity;
    QLabel *m_disk;
    QLabel *m_listed;
    QPushButton *m_use;
    bool m_daysReadable = true;
};
