/*
 * Sets up a sunken, one-pixel styled frame with its caption centred.
 */
#include "controls/Panel.h"

Panel::Panel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}
