/*
 * Makes the label a centred, raised panel framed one pixel wide.
 */
#include "ui/Panel.h"

Panel::Panel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}
