#pragma once

#include <QObject>

class QGroupBox;
class QLabel;
class QMenu;
class QPoint;
class QWidget;
class ReportActions;

// The Report menu of one page: the context menu of its "Report" group, also
// opened by the menu key or Shift+F10 from the report and from any control of
// the page that has no menu of its own; in a text field outside the report
// these keys open the field's edit menu instead. One key opens one menu. A
// right click on a figure opens it with "Copy" for the figure (its
// selection, or all of it when nothing is selected) above the page's report
// entries.
class ReportMenu : public QObject
{
    Q_OBJECT

public:
    ReportMenu(QWidget *page, QGroupBox *report, ReportActions *actions);

    // The page's report entries, as this menu and the window's menu bar list them.
    static void addEntries(QMenu *menu, const ReportActions *actions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void openFromKeyboard();

private:
    QMenu *open(const QPoint &globalPos, QLabel *figure);

    QWidget *m_page;
    QGroupBox *m_report;
    ReportActions *m_actions;
    // While the field's own menu is asked for by openFromKeyboard().
    bool m_toField = false;
};
