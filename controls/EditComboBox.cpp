#include "controls/EditComboBox.h"

#include "controls/FromView.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {

// One empty completer for the whole program, lent to each new line edit while
// setLineEdit() looks for one, so that Qt builds no default completer.
QCompleter *standInCompleter()
{
    static QPointer<QCompleter> standIn;
    if (!standIn)
        standIn = new QCompleter(QCoreApplication::instance());
    return standIn;
}

} // namespace

EditComboBox::EditComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // setEditable(true) would build each box's popup list at once (Qt builds
    // it on first use otherwise) and setLineEdit() a default completer bound to
    // the items unless the line edit already has one: together more than half
    // of the window's start-up. The box wants no completer (it would turn
    // "mt-104" into "MT-104" and a prefix into a whole name before the handler
    // sees it), so it borrows the stand-in and lets it go.
    auto *edit = new QLineEdit(this);
    edit->setCompleter(standInCompleter());
    // Qt also raises activated() when Enter or leaving the edit finds the typed
    // text in the list, or when the list opens: no pick, and the keystrokes
    // were already changes. These two connections come before the box's own
    // and bracket them.
    const auto finishing = [this] { m_editFinishing = true; };
    connect(edit, &QLineEdit::returnPressed, this, finishing);
    connect(edit, &QLineEdit::editingFinished, this, finishing);
    setLineEdit(edit);
    const auto finished = [this] { m_editFinishing = false; };
    connect(edit, &QLineEdit::returnPressed, this, finished);
    connect(edit, &QLineEdit::editingFinished, this, finished);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // A combo box takes the focus from the wheel by default, and then picks.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(16);
    // A change is what the user does: an edit of the text (typing, paste,
    // delete, undo) or a pick, from the open list or by arrow keys or the wheel
    // on the closed box. A pick counts even when it shows the text already
    // shown, which currentTextChanged would not report.
    connect(edit, &QLineEdit::textEdited, this, &EditComboBox::changed);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_editFinishing)
            emit changed();
    });
}

void EditComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void EditComboBox::setText(const QString &text)
{
    if (currentText() != text)
        setEditText(text);
    followText();
}

void EditComboBox::followText()
{
    // The entry equal to the text, or none; choosing none empties the edit.
    const QString shown = currentText();
    const int index = findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    if (currentText() != shown)
        setEditText(shown);
}

void EditComboBox::setReading(UnreadableMark::Readable readable, UnreadableMark::Hint hint)
{
    delete m_mark;
    m_mark = new UnreadableMark(this, lineEdit(), std::move(readable), std::move(hint));
    // Closing the window takes the focus from the field too, and Qt then also
    // reports the text as picked when the list holds it; neither is leaving.
    const auto checkWhileShown = [this] {
        if (!window()->isHidden())
            m_mark->check();
    };
    connect(lineEdit(), &QLineEdit::editingFinished, m_mark, checkWhileShown);
    connect(this, &QComboBox::activated, m_mark, checkWhileShown);
    connect(lineEdit(), &QLineEdit::textChanged, m_mark, &UnreadableMark::recheckShown);
}

void EditComboBox::checkReadable()
{
    if (m_mark)
        m_mark->check();
}

bool EditComboBox::readable() const
{
    return !m_mark || m_mark->readable();
}

QString EditComboBox::hint() const
{
    return m_mark ? m_mark->hint() : QString();
}

void EditComboBox::addChoices(std::span<const std::string_view> choices)
{
    // Qt shows the first item added to an empty editable box; keep the text.
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    for (std::string_view choice : choices)
        addItem(fromView(choice));
    if (currentText() != shown)
        setEditText(shown);
    followText();
}

void EditComboBox::resetChoices(std::span<const std::string_view> choices)
{
    clearItems();
    addChoices(choices);
    if (!choices.empty())
        setText(fromView(choices.front()));
}

void EditComboBox::clearItems()
{
    // QComboBox::clear() empties the text of an editable box; keep it.
    const QString shown = currentText();
    const QSignalBlocker blocker(this);
    clear();
    if (currentText() != shown)
        setEditText(shown);
}
