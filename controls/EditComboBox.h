#pragma once

#include "controls/UnreadableMark.h"

#include <QComboBox>
#include <QStringList>

#include <span>
#include <string_view>

// An editable drop-down that behaves as the window's handlers expect:
// - an edit by the user raises changed() once per change of the text (each
//   keystroke, paste or undo), and a pick from the list, by mouse or keys, or
//   by arrow keys or wheel on the closed box, raises it once, even when the
//   picked text is the one shown;
// - the wheel picks only while the box has the focus: over a box without it,
//   the wheel goes on to the window (which scrolls, when it can) and takes
//   no focus, so scrolling past a selector never changes it;
// - the text the handler reads is exactly what the user typed: no inline
//   completion, no insertion of typed texts into the list;
// - text set by code raises nothing, and the list's current entry follows it
//   (Down then goes on from there, and an opened list shows it);
// - appending items or clearing them never changes the text shown;
// - given a reading, it marks a text that cannot be read (UnreadableMark):
//   when the user leaves the field, presses Enter or picks an entry, and when
//   code asks after writing a text; the mark goes as soon as the text can be
//   read again.
class EditComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit EditComboBox(QWidget *parent = nullptr);

    QString text() const { return currentText(); }
    std::string textUtf8() const { return currentText().toStdString(); }
    void setText(const QString &text);

    template <std::size_t N>
    void addChoices(const std::array<std::string_view, N> &choices)
    {
        addChoices(std::span<const std::string_view>(choices.data(), N));
    }
    void addChoices(std::span<const std::string_view> choices);
    void clearItems();

    void setReading(UnreadableMark::Readable readable, UnreadableMark::Hint hint);
    // Marks the text now shown if it cannot be read, or removes the mark.
    void checkReadable();
    // Whether the text now shown can be read (always, without a reading), and
    // what the mark would hint.
    bool readable() const;
    QString hint() const;

    // Clears the list, then fills it and shows its first entry, all without a
    // change event: what a model or camera change does to a row selector.
    template <std::size_t N>
    void resetChoices(const std::array<std::string_view, N> &choices)
    {
        resetChoices(std::span<const std::string_view>(choices.data(), N));
    }
    void resetChoices(std::span<const std::string_view> choices);

signals:
    void changed();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void followText();

    bool m_editFinishing = false;
    UnreadableMark *m_mark = nullptr;
};
