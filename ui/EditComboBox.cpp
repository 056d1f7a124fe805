#include "ui/EditComboBox.h"

#include <QLineEdit>
#include <QSignalBlocker>

EditComboBox::EditComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    // The default completer would turn "mt-104" into "MT-104" and a prefix
    // into a whole name before the handler sees it.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (!m_settingByCode)
            emit changed();
    });
}

void EditComboBox::setText(const QString &text)
{
    if (currentText() == text)
        return;
    m_settingByCode = true;
    setEditText(text);
    m_settingByCode = false;
}

void EditComboBox::addChoices(std::span<const std::string_view> choices)
{
    // Qt shows the first item added to an empty editable box; keep the text.
    const QString shown = currentText();
    m_settingByCode = true;
    {
        const QSignalBlocker blocker(this);
        for (std::string_view choice : choices)
            addItem(QString::fromUtf8(choice.data(), qsizetype(choice.size())));
        if (currentText() != shown)
            setEditText(shown);
    }
    m_settingByCode = false;
}

void EditComboBox::clearItems()
{
    // QComboBox::clear() empties the text of an editable box; keep it.
    const QString shown = currentText();
    m_settingByCode = true;
    {
        const QSignalBlocker blocker(this);
        clear();
        if (currentText() != shown)
            setEditText(shown);
    }
    m_settingByCode = false;
}
