#pragma once

#include "estimate/ReportText.h"

#include <QObject>

#include <string>

class EditComboBox;
class QAction;
class QPushButton;
class ReportActions;
class QGroupBox;
class QLabel;
class QMenu;
class QPoint;
class QWidget;

// The Report menu of one page: the context menu of its "Report" group, also
// opened by the menu key or Shift+F10 from any control of the page. "Copy
// Report" copies the estimate the last "Calculate" showed, and the entries of
// ReportActions print it, save it as PDF or work out the disk for a retention
// period. All are disabled until there is an estimate and again once the
// model changes or the report is hidden.
//
// The report's figures can be selected with the mouse, a double click taking
// the whole figure. A right click on one
// opens this menu too, with "Copy" for the figure (its selection, or all of
// it when nothing is selected) above "Copy Report".
class ReportMenu : public QObject
{
    Q_OBJECT

public:
    // diskSize and calculate are what "Use This Size" sets and presses.
    ReportMenu(QWidget *page, QGroupBox *report, EditComboBox *model, EditComboBox *diskSize,
               QPushButton *calculate);

    // Row figures outside the group: selectable, with the label's own menu.
    template <typename Labels>
    void makeRowsSelectable(const Labels &labels)
    {
        for (int channel = 1; channel <= Labels::size(); ++channel)
            makeSelectable(labels[channel]);
    }

    void setReport(rp::ReportCopy report, double totalGBPerHour, std::string decimalSeparator);
    void forget();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeSelectable(QLabel *label);
    QMenu *open(const QPoint &globalPos, QLabel *figure);
    void openFromKeyboard();
    void copyReport();

    QWidget *m_page;
    QGroupBox *m_report;
    QAction *m_copy;
    ReportActions *m_actions;
};
