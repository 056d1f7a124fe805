#pragma once

#include <QColor>
#include <QPalette>

// The red of every alert: a figure over its model's limit, the frame of a
// field that cannot be read, the limit lines of the printed report. A dark red
// on a light scheme and on paper, a light one on a dark scheme; either stands
// out from the scheme's window colour by more than 4.5:1.
inline QColor alertRed(const QPalette &scheme)
{
    const bool dark = scheme.color(QPalette::Window).lightnessF() < 0.5;
    return dark ? QColor(0xff, 0x80, 0x80) : QColor(0xb0, 0x00, 0x20);
}
