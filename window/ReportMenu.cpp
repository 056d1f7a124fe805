#include "window/ReportMenu.h"

#include "window/ReportActions.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// A control with an edit menu of its own: an editable selector or a field.
bool isTextField(const QWidget *widget)
{
    if (auto *box = qobject_cast<const QComboBox *>(widget))
        return box->isEditable();
    return qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget);
}

} // namespace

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

    // Window systems tell these keys in two ways, a key press and a context
    // menu event for the focused control (one before the other, or only the
    // key press): both go to openFromKeyboard(), and the first menu it opens
    // keeps the other from opening a second.
    auto *key = new QAction(this);
    key->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    key->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QAction::triggered, this, &ReportMenu::openFromKeyboard);
    page->addAction(key);
    // The window gives the event to the focused control; a control with no
    // menu of its own passes it up to the page. In the report every control
    // is watched, so that the disk size's field, whose edit menu would take
    // it, and the group, whose right-click menu would, both leave it here.
    page->installEventFilter(this);
    report->installEventFilter(this);
    for (QWidget *control : report->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool ReportMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || m_toField)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != m_page && widget != m_report && !m_report->isAncestorOf(widget))
        || static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Keyboard)
        return false;
    openFromKeyboard();
    return true;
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
    addEntries(menu, m_actions);
    menu->popup(globalPos);
    return menu;
}

void ReportMenu::addEntries(QMenu *menu, const ReportActions *actions)
{
    menu->addAction(actions->copyAction());
    menu->addAction(actions->printAction());
    menu->addAction(actions->saveAction());
    menu->addAction(actions->spreadsheetAction());
    menu->addSeparator();
    menu->addAction(actions->retentionAction());
    if (QAction *quote = actions->quoteAction()) {
        menu->addSeparator();
        menu->addAction(quote);
    }
}

void ReportMenu::openFromKeyboard()
{
    if (QApplication::activePopupWidget())
        return;
    QWidget *focus = QApplication::focusWidget();
    // A text field outside the report opens its own edit menu, where the
    // keyboard's text cursor is, as the window system would place it.
    if (focus && m_page->isAncestorOf(focus) && !m_report->isAncestorOf(focus)
        && isTextField(focus)) {
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        m_toField = true;
        QApplication::sendEvent(focus, &request);
        m_toField = false;
        return;
    }
    // Under the report when it is shown, so that no figure is covered; else
    // under the control that has the focus.
    const QWidget *at = m_report->isVisible()                  ? m_report
                        : focus && m_page->isAncestorOf(focus) ? focus
                                                               : m_page;
    // Opened by a key, its first entry is highlighted, so that Enter takes it.
    QMenu *menu = open(at->mapToGlobal(QPoint(0, at->height())), nullptr);
    menu->setActiveAction(menu->actions().constFirst());
}
