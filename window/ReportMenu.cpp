#include "window/ReportMenu.h"

#include "controls/EditComboBox.h"
#include "window/ReportActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

ReportMenu::ReportMenu(QWidget *page, QGroupBox *report, EditComboBox *model,
                       EditComboBox *diskSize, QPushButton *calculate)
    : QObject(page),
      m_page(page),
      m_report(report),
      m_copy(new QAction(tr("Copy &Report"), this)),
      m_actions(new ReportActions(page, diskSize, calculate))
{
    m_copy->setEnabled(false);
    connect(m_copy, &QAction::triggered, this, &ReportMenu::copyReport);

    // The figures defer their context menu to the group, so a right click
    // anywhere in the report offers the same menu.
    for (QLabel *caption : report->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (auto *figure = qobject_cast<QLabel *>(caption->buddy())) {
            makeSelectable(figure);
            figure->setContextMenuPolicy(Qt::NoContextMenu);
        }
    }
    report->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(report, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        open(m_report->mapToGlobal(pos), qobject_cast<QLabel *>(m_report->childAt(pos)));
    });
    report->installEventFilter(this);

    // An editable selector's field would open its own edit menu for these
    // keys; a shortcut of the page comes first.
    auto *key = new QAction(this);
    key->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    key->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QAction::triggered, this, &ReportMenu::openFromKeyboard);
    page->addAction(key);

    connect(model, &EditComboBox::changed, this, &ReportMenu::forget);
}

void ReportMenu::makeSelectable(QLabel *label)
{
    // Selectable text gives a label a text document of its own, which for all
    // the figures together cost start-up about 1.5 MB, though none is shown
    // then. Each figure builds it when first shown instead (eventFilter,
    // docs/performance.md): not later, since a label draws its selectable text
    // through the document, a little differently from plain text. The filter
    // stays for the double click.
    label->installEventFilter(this);
}

void ReportMenu::setReport(rp::ReportCopy report, double totalGBPerHour,
                           std::string decimalSeparator)
{
    m_actions->setReport(std::move(report), totalGBPerHour, std::move(decimalSeparator));
    m_copy->setEnabled(true);
}

void ReportMenu::forget()
{
    m_actions->forget();
    m_copy->setEnabled(false);
}

bool ReportMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Hidden by a handler, not merely with its page.
    if (watched == m_report) {
        if (event->type() == QEvent::HideToParent)
            forget();
    } else if (event->type() == QEvent::Show) {
        static_cast<QLabel *>(watched)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // A double click would take a word: "10" of "10.692", or just ".".
        auto *figure = static_cast<QLabel *>(watched);
        figure->setSelection(0, int(figure->text().size()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QMenu *ReportMenu::open(const QPoint &globalPos, QLabel *figure)
{
    auto *menu = new QMenu(m_page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (figure && !figure->text().isEmpty()) {
        QAction *copy = menu->addAction(tr("&Copy"));
        connect(copy, &QAction::triggered, figure, [figure] {
            const QString selected = figure->selectedText();
            QGuiApplication::clipboard()->setText(selected.isEmpty() ? figure->text() : selected);
        });
        menu->addSeparator();
    }
    menu->addAction(m_copy);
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

void ReportMenu::copyReport()
{
    if (m_actions->last())
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(rp::reportText(*m_actions->last())));
}
