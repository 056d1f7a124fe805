#pragma once

#include "estimate/ReportText.h"

#include <QObject>

#include <optional>
#include <string>

class EditComboBox;
class QAction;
class QPushButton;
class QWidget;

// The Report menu's entries beyond "Copy Report", for one page: "Print
// Report..." (also Ctrl+P on the page), "Save Report as PDF..." and "Disk for
// a Retention Period...". They act on the estimate the last "Calculate"
// showed and are enabled exactly while there is one.
//
// Once the user has asked for a retention period, every later report of the
// page carries the days and the disk they need at its own total, until the
// model changes.
class ReportActions : public QObject
{
    Q_OBJECT

public:
    ReportActions(QWidget *page, EditComboBox *diskSize, QPushButton *calculate);

    // What the window adds to an estimate for its report: the program, its
    // version, the model and the disk-size text.
    static rp::ReportHeading heading(std::string model, std::string diskSize);

    void setReport(rp::ReportCopy report, double totalGBPerHour, std::string decimalSeparator);
    void forget();

    // The last report, with the retention lines when they were asked for.
    const std::optional<rp::ReportCopy> &last() const { return m_last; }

    QAction *printAction() const { return m_print; }
    QAction *saveAction() const { return m_save; }
    QAction *retentionAction() const { return m_retention; }

private:
    void enable(bool on);
    void addRetentionLines();
    QString defaultPdfPath() const;
    void printReport();
    void saveReport();
    void askRetention();

    QWidget *m_page;
    EditComboBox *m_diskSize;
    QPushButton *m_calculate;
    QAction *m_print;
    QAction *m_save;
    QAction *m_retention;
    std::optional<rp::ReportCopy> m_last;
    double m_totalGBPerHour = 0.0;
    std::string m_decimalSeparator;
    std::optional<int> m_days;
};
