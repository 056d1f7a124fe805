#pragma once

// Acting on the Report menu and on the modal dialogs its entries open. A
// modal dialog runs its own event loop inside the click that opened it, so
// what the user does in it is set up before that click and runs once the
// dialog is on screen.

#include "tests/support/ControlSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace testsupport {

inline QString entryName(const QAction *action)
{
    return action->text().remove(QLatin1Char('&'));
}

inline QAction *menuEntry(QMenu *menu, const QString &name)
{
    for (QAction *action : menu->actions()) {
        if (entryName(action) == name)
            return action;
    }
    return nullptr;
}

inline QMenu *openedMenu()
{
    QMenu *menu = nullptr;
    const bool opened = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    });
    return opened ? menu : nullptr;
}

// A right click as the window system delivers it, so that Qt makes the
// context menu event from it.
inline QMenu *rightClickMenu(QWidget *widget, QPoint pos)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), pos);
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    return openedMenu();
}

// The Menu key (or Shift+F10) pressed where the keyboard focus is.
inline QMenu *keyMenu(Qt::Key key = Qt::Key_Menu, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        qFatal("nothing has the focus");
    QTest::keyClick(focus, key, modifiers);
    return openedMenu();
}

// The Menu key (or Shift+F10) pressed on a control that is given the focus
// first, as Tab would: from one without an edit menu of its own, or from the
// report, the keys open the Report menu.
inline QMenu *keyMenuFrom(QWidget *control, Qt::Key key = Qt::Key_Menu,
                          Qt::KeyboardModifiers modifiers = {})
{
    control->setFocus(Qt::TabFocusReason);
    if (!control->hasFocus())
        qFatal("%s takes no focus", qPrintable(control->objectName()));
    return keyMenu(key, modifiers);
}

// Escape closes the menu; the window then has the activation back.
inline void closeMenu(QMenu *menu)
{
    QWidget *window = menu->parentWidget()->window();
    QTest::keyClick(menu, Qt::Key_Escape);
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
        qFatal("the menu stayed open");
    regainActivation(window);
}

inline void clickEntry(QMenu *menu, QAction *entry)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// Records every modal dialog that opens while it lives, by its title, and
// closes it: to show that a key opened none. A dialog runs its own event loop
// inside the key press that opens it, so the check runs in there.
class ModalSpy
{
public:
    ModalSpy()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_seen << modal->windowTitle();
                modal->close();
            }
        });
        m_timer.start();
    }
    // What opened, once the events the key left behind have run.
    QStringList seen()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return m_seen;
    }

private:
    QTimer m_timer;
    QStringList m_seen;
};

// Runs act on the first modal dialog of type T to open from now on, other
// than `besides`, once it is the active window; fails the test run if none
// opens within five seconds.
template <typename T>
void whenModalOpens(std::function<void(T *)> act, QWidget *besides = nullptr)
{
    auto *timer = new QTimer;
    auto *waited = new int(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, act, besides] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // Shown is not yet in front: on Windows the activation, and with it the
        // focus, comes a moment after the dialog appears. A user waits for it.
        if (!dialog || dialog == besides || !dialog->isVisible()
            || QApplication::activeWindow() != dialog) {
            if (++*waited > 250)
                qFatal("no %s opened", T::staticMetaObject.className());
            return;
        }
        timer->stop();
        timer->deleteLater();
        delete waited;
        act(dialog);
    });
    timer->start();
}

} // namespace testsupport
