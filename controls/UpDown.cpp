/*
 * A single-tab-stop stepper of two arrow buttons that holds an integer position within
 * m_min..m_max. Button clicks and arrow keys both go through step, which moves one place; at an
 * end it wraps when m_wrap holds, or else stays. setPosition clamps its argument and emits
 * valueChanged only on a real change. The buttons take no focus, so a highlight FrameOverlay shows
 * the focus for the whole control.
 */
#include "controls/UpDown.h"

#include "controls/FrameOverlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

UpDown::UpDown(QWidget *parent)
    : QWidget(parent),
      m_prev(new QToolButton(this)),
      m_next(new QToolButton(this)),
      m_focusFrame(new FrameOverlay(this, FrameOverlay::Colour::Focus))
{
    m_prev->setArrowType(Qt::LeftArrow);
    m_next->setArrowType(Qt::RightArrow);
    m_prev->setAccessibleName(tr("Decrease"));
    m_next->setAccessibleName(tr("Increase"));
    // The whole control is one tab stop; the arrow keys step it.
    m_prev->setFocusPolicy(Qt::NoFocus);
    m_next->setFocusPolicy(Qt::NoFocus);
    m_prev->setAutoRepeat(true);
    m_next->setAutoRepeat(true);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_prev);
    layout->addWidget(m_next);
    m_prev->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_next->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_prev, &QToolButton::clicked, this, [this] { step(Button::Prev); });
    connect(m_next, &QToolButton::clicked, this, [this] { step(Button::Next); });
}

void UpDown::setSpokenName(const QString &name)
{
    setAccessibleName(name);
    m_prev->setAccessibleName(tr("Decrease %1").arg(name));
    m_next->setAccessibleName(tr("Increase %1").arg(name));
}

void UpDown::setRange(int min, int max)
{
    m_min = min;
    // A max below min is raised to it, so (5, 3) becomes 5..5. The position is then clamped into
    // the new range, and valueChanged is emitted if that moves it.
    m_max = std::max(min, max);
    setPosition(m_position);
}

void UpDown::setPosition(int position)
{
    position = std::clamp(position, m_min, m_max);
    if (position == m_position)
        return;
    m_position = position;
    emit valueChanged(position);
}

void UpDown::step(Button button)
{
    if (button == Button::Next)
        setPosition(m_position < m_max ? m_position + 1 : m_wrap ? m_min : m_max);
    else
        setPosition(m_position > m_min ? m_position - 1 : m_wrap ? m_max : m_min);
    // Sent after every step, even one held at an end: Next at m_max without wrap sends no
    // valueChanged but still sends clicked.
    emit clicked(button);
}

void UpDown::focusInEvent(QFocusEvent *event)
{
    m_focusFrame->setOn(true);
    QWidget::focusInEvent(event);
}

void UpDown::focusOutEvent(QFocusEvent *event)
{
    m_focusFrame->setOn(false);
    QWidget::focusOutEvent(event);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step(Button::Prev);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        step(Button::Next);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
