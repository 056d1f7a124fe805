#include "window/ReportMenu.h"

#include "window/ReportActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

ReportMenu::ReportMenu(QWidget *page, QGroupBox *report, ReportActions *actions)
    : QObject(page),
      m_page(page),
      m_report(report),
      m_actions(actions)
{
    // The figures defer their context menu to the group, so a right click
    // anywhere in the report offers the same menu.
    for (QLabel *caption : report->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (auto *figure = qobject_cast<QLabel *>(caption->buddy()))
            figure->setContextMenuPolicy(Qt::NoContextMenu);
    }
    report->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(report, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        open(m_report->mapToGlobal(pos), qobject_cast<QLabel *>(m_report->childAt(pos)));
    });

    // An editable selector's field would open its own edit menu for these
    // keys; a shortcut of the page comes first.
    auto *key = new QAction(this);
    key->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    key->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QAction::triggered, this, &ReportMenu::openFromKeyboard);
    page->addAction(key);
}

QMenu *ReportMenu::open(const QPoint &globalPos, QLabel *figure)
{
    auto *menu = new QMenu(m_page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A disabled entry says why.
    menu->setToolTipsVisible(true);
    if (figure && !figure->text().isEmpty()) {
        QAction *copy = menu->addAction(tr("&Copy"));
        connect(copy, &QAction::triggered, figure, [figure] {
            const QString selected = figure->selectedText();
            QGuiApplication::clipboard()->setText(selected.isEmpty() ? figure->text() : selected);
        });
        menu->addSeparator();
    }
    menu->addAction(m_actions->copyAction());
    menu->addAction(m_actions->printAction());
    menu->addAction(m_actions->saveAction());
    menu->addSeparator();
    menu->addAction(m_actions->retentionAction());
    menu->popup(globalPos);
    return menu;
}

void ReportMenu::openFromKeyboard()
{
    // Under the report when it is shown, so that no figure is covered; else
    // under the control that has the focus.
    QWidget *focus = QApplication::focusWidget();
    const QWidget *at = m_report->isVisible()                  ? m_report
                        : focus && m_page->isAncestorOf(focus) ? focus
                                                               : m_page;
    // Opened by a key, its first entry is highlighted, so that Enter takes it.
    QMenu *menu = open(at->mapToGlobal(QPoint(0, at->height())), nullptr);
    menu->setActiveAction(menu->actions().constFirst());
}
