#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class FrameOverlay;
class QAction;
class QComboBox;
class QLineEdit;
class QWidget;

// The sign on an editable box whose text cannot be read: a warning icon in the
// field and a red frame (so not by colour alone), with a hint of what is
// expected as tooltip and as the accessible description. Whoever owns the box
// says what is readable and what to hint; the mark knows nothing else.
class UnreadableMark : public QObject
{
    Q_OBJECT

public:
    using Readable = std::function<bool(const QString &text)>;
    using Hint = std::function<QString(const QString &text)>;

    UnreadableMark(QComboBox *box, QLineEdit *edit, Readable readable, Hint hint);

    // Shows the mark when the text cannot be read, removes it when it can.
    void check();
    // Removes the mark once the text is readable; shows none by itself.
    void recheckShown();
    // Whether the text now shown can be read, and what to hint when not.
    bool readable() const;
    QString hint() const;

private:
    void show(const QString &hint);
    void remove();
    std::array<QWidget *, 2> signedWidgets() const;

    QComboBox *m_box;
    QLineEdit *m_edit;
    Readable m_readable;
    Hint m_hint;
    QAction *m_icon;
    FrameOverlay *m_frame;
    bool m_shown = false;
    // What the box and its edit said before the mark, given back when it goes.
    QString m_plainToolTips[2];
    QString m_plainDescriptions[2];
};
