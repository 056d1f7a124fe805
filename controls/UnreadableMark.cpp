/*
 * Shows and removes the unreadable sign on a combo box: a warning action in its line edit and an
 * alert FrameOverlay, both hidden when built. check asks the owner's readable function about the
 * current text, then shows the mark with the owner's hint or removes it. recheckShown checks only
 * while the mark is up, so typing can clear the mark but never raise it. show saves the box's and
 * edit's tooltips and accessible descriptions, and remove puts them back.
 */
#include "controls/UnreadableMark.h"

#include "controls/FrameOverlay.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

UnreadableMark::UnreadableMark(QComboBox *box, QLineEdit *edit, Readable readable, Hint hint)
    : QObject(box),
      m_box(box),
      m_edit(edit),
      m_readable(std::move(readable)),
      m_hint(std::move(hint)),
      m_icon(
          new QAction(box->style()->standardIcon(QStyle::SP_MessageBoxWarning), QString(), this)),
      m_frame(new FrameOverlay(box, FrameOverlay::Colour::Alert))
{
    // The field shows the button of an action added while visible, and hides
    // and shows it with the action from then on.
    m_icon->setText(tr("Cannot be read"));
    m_edit->addAction(m_icon, QLineEdit::TrailingPosition);
    m_icon->setVisible(false);
}

void UnreadableMark::check()
{
    const QString text = m_box->currentText();
    if (m_readable(text))
        remove();
    else
        show(m_hint(text));
}

void UnreadableMark::recheckShown()
{
    if (m_shown)
        check();
}

bool UnreadableMark::readable() const
{
    return m_readable(m_box->currentText());
}

QString UnreadableMark::hint() const
{
    return m_hint(m_box->currentText());
}

void UnreadableMark::show(const QString &hint)
{
    const auto widgets = signedWidgets();
    // Saved on the first show only: a second show while shown would otherwise save the hint as the
    // plain text, and remove would then leave it in place.
    if (!m_shown) {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            m_plainToolTips[i] = widgets[i]->toolTip();
            m_plainDescriptions[i] = widgets[i]->accessibleDescription();
        }
        m_shown = true;
    }
    m_icon->setToolTip(hint);
    m_icon->setVisible(true);
    m_frame->setOn(true);
    for (QWidget *w : widgets) {
        w->setToolTip(hint);
        w->setAccessibleDescription(hint);
    }
}

void UnreadableMark::remove()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_icon->setVisible(false);
    m_frame->setOn(false);
    const auto widgets = signedWidgets();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        widgets[i]->setToolTip(m_plainToolTips[i]);
        widgets[i]->setAccessibleDescription(m_plainDescriptions[i]);
    }
}

// Where the pointer rests and where a screen reader looks: the box and its edit.
std::array<QWidget *, 2> UnreadableMark::signedWidgets() const
{
    return {m_box, m_edit};
}
