#pragma once

#include "estimate/PageEstimate.h"
#include "estimate/ReportText.h"
#include "window/Placement.h"
#include "window/SelectableFigures.h"

#include <QObject>

#include <optional>
#include <string>
#include <vector>

class EditComboBox;
class PageReport;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class ReportActions;
class ReportMenu;

// Where a "Report" line goes in its group: the caption's top and the figure's place.
struct ReportLineAt {
    int top;
    ValueAt value;
};

// A page's "Report" group as designed: its names' prefix, its place, which
// limit it shows, and its lines in focus order (the disk-size line comes
// second on the DVR page, fourth on the others).
struct ReportPanelLayout {
    const char *prefix; // "NVR"
    int left, top, width, height;
    bool cifLimit; // the DVR page compares CIF, the others the total bitrate
    const char *diskSizeName;
    bool diskSizeSecond;
    ReportLineAt limit, hourTotal, dayTotal, diskSize, fullHours, fullDays;
};

// The "Report" group of one page, hidden until the first "Calculate": the
// figures of the last estimate, the disk-size selector, and the Report menu
// that copies, prints or saves what they show.
class ReportPanel : public QObject
{
    Q_OBJECT

public:
    ReportPanel(QWidget *page, const Placement &layout, const ReportPanelLayout &where,
                std::string program, std::string version);

    // The Report menu, once the page's model selector and "Calculate" exist:
    // a change of model forgets the report, "Use This Size" presses "Calculate".
    void connectPage(EditComboBox *model, QPushButton *calculate);

    EditComboBox *diskSize() const { return m_diskSize; }
    // The Report menu's entries, once connectPage() has made them.
    ReportActions *actions() const { return m_actions; }
    void setVisible(bool visible);
    // Puts the group 10 pixels under the control.
    void placeBelow(const QWidget *above);

    // What the figures hold, as the tooltips of their captions.
    void explain(const QString &limitHolds, const QString &hourTotalHolds);

    // Row figures outside the group: selectable as the group's are.
    template <typename Labels>
    void makeRowsSelectable(const Labels &labels)
    {
        for (int channel = 1; channel <= Labels::size(); ++channel)
            addFigure(labels[channel]);
    }

    // What heads the page's reports, with the user's decimal separator.
    rp::ReportContext reportContext() const;
    void writeTotals(const rp::ReportTotals &totals);
    // The limit line, red above the limit.
    void writeLimit(const std::string &text, bool overLimit);
    // The estimate the menu's entries act on; capacityGB is the usable GB of
    // the disk its figures were worked out for.
    void setReport(rp::Report report, double totalGBPerHour, std::string decimalSeparator,
                   std::optional<double> capacityGB);
    void forget();
    // Whether the page's settings still give the figures: they are dimmed, and
    // the menu's entries wait, while they do not.
    void setCurrent(bool current);
    const PageReport &report() const { return *m_report; }

    // The days last asked for in "Disk for a Retention Period...", none when
    // not asked since the model changed; set, they join every later report.
    std::optional<int> retentionDays() const;
    // The recording schedule asked for with those days.
    rp::RecordingSchedule recordingSchedule() const;
    void setRetentionDays(int days, rp::RecordingSchedule schedule = {});

signals:
    void retentionDaysChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addFigure(QLabel *figure);
    void dimFigures(bool dim);

    QWidget *m_page;
    std::string m_program;
    std::string m_version;
    QGroupBox *m_group;
    QLabel *m_limitCaption = nullptr;
    QLabel *m_limit = nullptr;
    QLabel *m_hourTotalCaption = nullptr;
    QLabel *m_hourTotal = nullptr;
    QLabel *m_dayTotalCaption = nullptr;
    QLabel *m_dayTotal = nullptr;
    QLabel *m_diskSizeCaption = nullptr;
    EditComboBox *m_diskSize = nullptr;
    QLabel *m_fullHoursCaption = nullptr;
    QLabel *m_fullHours = nullptr;
    QLabel *m_fullDaysCaption = nullptr;
    QLabel *m_fullDays = nullptr;
    SelectableFigures *m_figures;
    PageReport *m_report;
    ReportActions *m_actions = nullptr;
    ReportMenu *m_menu = nullptr;
    std::vector<QLabel *> m_figureLabels;
};
