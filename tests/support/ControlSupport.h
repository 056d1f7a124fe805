#pragma once

// Shared helpers for the tests of the controls and of the window: find
// controls by name, act on them as a user would, and observe the warning boxes.

#include "controls/EditComboBox.h"
#include "controls/Panel.h"
#include "controls/UpDown.h"
#include "controls/WarningBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
#include <vector>

namespace testsupport {

template <typename T>
T *find(const QWidget &root, const QString &name)
{
    T *widget = root.findChild<T *>(name);
    if (!widget)
        qFatal("no control named %s", qPrintable(name));
    return widget;
}

inline QString two(int channel)
{
    return QString::asprintf("%02d", channel);
}

// The names of a family of row controls, rows 1 to count: "NVRCheckBox01"...
inline QStringList rowNames(const QString &family, int count)
{
    QStringList names;
    for (int channel = 1; channel <= count; ++channel)
        names << family + two(channel);
    return names;
}

// A list just opened ignores a release that comes within a double-click
// interval (see pick()); a short interval keeps any click on a list that
// pick() does not lead there from waiting out a user's half second.
inline void useShortDoubleClickInterval()
{
    QApplication::setDoubleClickInterval(20);
}

// The entries a selector offers, in order.
inline QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Whether the window would draw the control once its page is on top: hidden
// pages do not count against it.
inline bool shown(const QWidget *w)
{
    return !w->isHidden();
}

// Replaces the box's text by typing, one key at a time, as a user would.
inline void typeInto(EditComboBox *box, const QString &text)
{
    QLineEdit *edit = box->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline int indexOf(EditComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("%s does not offer %s", qPrintable(box->objectName()), qPrintable(text));
    return index;
}

inline void waitForList(EditComboBox *box, bool open)
{
    if (!QTest::qWaitFor([&] { return box->view()->isVisible() == open; }, 2000))
        qFatal("the list of %s did not %s", qPrintable(box->objectName()), open ? "open" : "close");
}

// The offscreen platform leaves no window active once a popup closes (or the
// closed popup itself); a window system gives the activation back. Without
// it, a list opened next closes again when the deactivation arrives.
// Only the application's own active window counts: a closed menu or the
// window system can call the window active while its shortcuts reach nothing.
inline void regainActivation(QWidget *window)
{
    QTest::qWait(10);
    if (QApplication::activeWindow() == window)
        return;
#ifdef Q_OS_WIN
    // Wine can give the focus back to the window while a closing modal dialog
    // still blocks it, so the program never hears of it, and asking for the
    // focus it already has changes nothing. Moving the focus away first makes
    // the window hear of it again, as a click on it would.
    if (window->isVisible() && GetFocus() == HWND(window->winId()))
        SetFocus(nullptr);
#endif
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qFatal("%s did not become active again", qPrintable(window->objectName()));
}

// Whether a mouse move has reached a widget since this was made.
class MoveSeen : public QObject
{
public:
    explicit MoveSeen(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    ~MoveSeen() override { m_widget->removeEventFilter(this); }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            m_seen = true;
        return false;
    }

private:
    QWidget *m_widget;
    bool m_seen = false;
};

// Picks an entry with the mouse: the pointer goes to the box's arrow, a click
// there opens the list, the pointer goes to the entry, a click picks it and
// closes the list.
//
// A list opened by a press ignores releases until the pointer has travelled
// from that press (press, drag and release picks too) or a double-click
// interval has passed, and it picks the entry last under the pointer. A click
// sent straight onto the entry, with no move before it, was dropped now and
// then even long after that interval; the move a user makes lifts the guard
// and shows the entry under the pointer, and then the first click lands.
inline void pick(EditComboBox *box, const QString &text)
{
    const int index = indexOf(box, text);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    // From the arrow, so that the move to the entry is a move even when the
    // pointer rests there from the pick before.
    QTest::mouseMove(box, arrow.center());
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    waitForList(box, true);
    QAbstractItemView *view = box->view();
    const QRect entry = view->visualRect(box->model()->index(index, 0));
    if (!view->viewport()->rect().contains(entry.center()))
        qFatal("%s of %s is not in sight", qPrintable(text), qPrintable(box->objectName()));
    // The guard is lifted only by a move of more than 9 pixels from the press.
    const QPoint travel =
        view->viewport()->mapToGlobal(entry.center()) - box->mapToGlobal(arrow.center());
    if (travel.manhattanLength() <= 9)
        qFatal("%s of %s lies under the arrow", qPrintable(text), qPrintable(box->objectName()));
    const MoveSeen move(view->viewport());
    QTest::mouseMove(view->viewport(), entry.center());
    // QTest moves the pointer through the window system, whose move may come
    // late or never (under Wine, over an open list, it did not come); the
    // list also gets the move as an event, as it gets the click below.
    {
        const QPoint at = entry.center();
        QMouseEvent moved(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &moved);
    }
    if (!QTest::qWaitFor([&] { return move.seen() && view->currentIndex().row() == index; }, 2000))
        qFatal("the pointer on %s of %s does not show it", qPrintable(text),
               qPrintable(box->objectName()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    if (view->isVisible() || box->currentIndex() != index)
        qFatal("the click on %s of %s did not pick it", qPrintable(text),
               qPrintable(box->objectName()));
    regainActivation(box->window());
}

// Picks an entry with the keyboard: F4 or Alt+Down opens the list, the arrow
// keys move to the entry, Enter picks it.
inline void pickWithKeys(EditComboBox *box, const QString &text, bool altDown = false)
{
    const int index = indexOf(box, text);
    box->lineEdit()->setFocus();
    if (altDown)
        QTest::keyClick(box->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    else
        QTest::keyClick(box->lineEdit(), Qt::Key_F4);
    waitForList(box, true);
    QAbstractItemView *view = box->view();
    for (int presses = 0; view->currentIndex().row() != index; ++presses) {
        if (presses > box->count())
            qFatal("the arrow keys do not reach %s in %s", qPrintable(text),
                   qPrintable(box->objectName()));
        QWidget *focus = QApplication::focusWidget();
        if (focus != view)
            qFatal("the open list of %s has no keyboard focus", qPrintable(box->objectName()));
        const int row = view->currentIndex().row();
        QTest::keyClick(focus, row < 0 || row < index ? Qt::Key_Down : Qt::Key_Up);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    waitForList(box, false);
}

// The wheel turned by notches (positive away from the user) with the pointer
// at pos of the widget, as the window system delivers it: to the control
// under the pointer, which Qt first gives the focus if it takes it by the
// wheel, and on to its parents while each leaves it.
inline void turnWheel(QWidget *widget, QPoint pos, int notches,
                      Qt::Orientation orientation = Qt::Vertical)
{
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, pos);
    QWidget *under = window->childAt(inWindow);
    if (!under)
        under = window;
    const QPointF local = under->mapFrom(window, inWindow);
    const QPoint angle = orientation == Qt::Vertical ? QPoint(0, 120 * notches)
                                                     : QPoint(120 * notches, 0);
    QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(under, &wheel);
}

inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The arrow button of an up-down: left steps down, right steps up.
inline QToolButton *upDownArrow(UpDown *upDown, bool up)
{
    const Qt::ArrowType type = up ? Qt::RightArrow : Qt::LeftArrow;
    for (QToolButton *button : upDown->findChildren<QToolButton *>()) {
        if (button->arrowType() == type)
            return button;
    }
    qFatal("%s has no such arrow", qPrintable(upDown->objectName()));
    return nullptr;
}

inline void stepUp(UpDown *upDown)
{
    click(upDownArrow(upDown, true));
}

inline void stepDown(UpDown *upDown)
{
    click(upDownArrow(upDown, false));
}

// Records every box with an OK button as it opens, then closes it with that
// button, as a user who reads it and presses OK.
class WarningRecorder : public QObject
{
public:
    struct Seen {
        QString title;
        QString text;
        QWidget *owner;
        bool modal;
        int buttonCount;
        QMessageBox::Icon icon;
        QString detail; // the informative text under the text
    };

    WarningRecorder() { QApplication::instance()->installEventFilter(this); }
    WarningRecorder(const WarningRecorder &) = delete;
    WarningRecorder &operator=(const WarningRecorder &) = delete;

    const std::vector<Seen> &seen() const { return m_seen; }
    void clear() { m_seen.clear(); }

    // Runs while each box is still open, before it is closed: to see what the
    // window shows at that moment.
    void whileOpen(std::function<void()> look) { m_whileOpen = std::move(look); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A box that asks (the file dialog's "replace it?") is the test's to answer.
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show && box->button(QMessageBox::Ok)) {
            // Answered once its own event loop runs, as the user sees it then.
            QPointer<QMessageBox> open(box);
            QTimer::singleShot(0, this, [this, open] {
                if (open)
                    answer(*open);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void answer(QMessageBox &box)
    {
        m_seen.push_back({box.windowTitle(), box.text(), box.parentWidget(), box.isModal(),
                          int(box.buttons().size()), box.icon(), box.informativeText()});
        if (m_whileOpen)
            m_whileOpen();
        box.button(QMessageBox::Ok)->click();
    }

    std::vector<Seen> m_seen;
    std::function<void()> m_whileOpen;
};

} // namespace testsupport
