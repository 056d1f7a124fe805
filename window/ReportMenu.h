#pragma once

#include <QObject>

class QGroupBox;
class QLabel;
class QMenu;
class QPoint;
class QWidget;
class ReportActions;

// The Report menu of one page: the context menu of its "Report" group, also
// opened by the menu key or Shift+F10 from any control of the page. A right
// click on a figure opens it with "Copy" for the figure (its selection, or all
// of it when nothing is selected) above the page's report entries.
class ReportMenu : public QObject
{
    Q_OBJECT

public:
    ReportMenu(QWidget *page, QGroupBox *report, ReportActions *actions);

private slots:
    void openFromKeyboard();

private:
    QMenu *open(const QPoint &globalPos, QLabel *figure);

    QWidget *m_page;
    QGroupBox *m_report;
    ReportActions *m_actions;
};
