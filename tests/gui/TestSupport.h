#pragma once

// Shared helpers for the widget tests: find controls by name, act on them as
// a user would, and observe the warning boxes.

#include "app/TForm1.h"
#include "ui/EditComboBox.h"
#include "ui/Panel.h"
#include "ui/UpDown.h"
#include "ui/WarningBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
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

// Replaces the box's text by typing, one key at a time, as a user would.
inline void typeInto(EditComboBox *box, const QString &text)
{
    QLineEdit *edit = box->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Picks an entry of the box's list, as the drop-down does.
inline void pick(EditComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("%s does not offer %s", qPrintable(box->objectName()), qPrintable(text));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void showPage(TForm1 &form, const QString &pageName)
{
    QTabWidget *tabs = form.MachinePage;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->objectName() == pageName) {
            QTabBar *bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            if (tabs->currentIndex() != i)
                qFatal("page %s was not shown", qPrintable(pageName));
            return;
        }
    }
    qFatal("no page %s", qPrintable(pageName));
}

inline void stepUp(UpDown *upDown)
{
    upDown->step(UpDown::Button::Next);
}

inline void stepDown(UpDown *upDown)
{
    upDown->step(UpDown::Button::Prev);
}

// Records every warning box as it opens, then closes it with its OK button.
class WarningRecorder
{
public:
    struct Seen {
        QString title;
        QString text;
        QWidget *owner;
        bool modal;
        int buttonCount;
        QMessageBox::Icon icon;
    };

    WarningRecorder()
    {
        WarningBox::setObserver([this](QMessageBox &box) {
            m_seen.push_back({box.windowTitle(), box.text(), box.parentWidget(), box.isModal(),
                              int(box.buttons().size()), box.icon()});
            if (m_whileOpen)
                m_whileOpen();
            box.button(QMessageBox::Ok)->click();
        });
    }
    ~WarningRecorder() { WarningBox::setObserver({}); }
    WarningRecorder(const WarningRecorder &) = delete;
    WarningRecorder &operator=(const WarningRecorder &) = delete;

    const std::vector<Seen> &seen() const { return m_seen; }
    void clear() { m_seen.clear(); }

    // Runs while each box is still open, before it is closed: to see what the
    // window shows at that moment.
    void whileOpen(std::function<void()> look) { m_whileOpen = std::move(look); }

private:
    std::vector<Seen> m_seen;
    std::function<void()> m_whileOpen;
};

} // namespace testsupport
