/*
 * Draws a two-pixel frame as a child widget laid over its control. A filter on the control's
 * resize events keeps it the control's size, and setOn shows or hides it. The colour comes from
 * the palette at each paint, so it follows a scheme change: highlight for Focus, alertRed for
 * Alert.
 */
#include "controls/FrameOverlay.h"

#include "controls/AlertRed.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr int kWidth = 2;
} // namespace

FrameOverlay::FrameOverlay(QWidget *control, Colour colour)
    : QWidget(control),
      m_colour(colour)
{
    // Clicks pass through to the control beneath, and no background is filled, so only the frame
    // covers it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
    control->installEventFilter(this);
    hide();
}

void FrameOverlay::setOn(bool on)
{
    if (on) {
        // Above the control's children that came after it (a combo box's edit).
        raise();
        show();
    } else {
        hide();
    }
}

bool FrameOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void FrameOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(frameColour(), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so an inset of half its width keeps both pixels
    // inside; a 100×20 widget is drawn from (1,1) to (99,19).
    const qreal inset = kWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

QColor FrameOverlay::frameColour() const
{
    if (m_colour == Colour::Focus)
        return palette().color(QPalette::Highlight);
    return alertRed(palette());
}
