#pragma once

// Colour schemes for the widget tests and the screenshots.

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace testsupport {

// As a dark desktop colour scheme hands it to Qt: every role in all three
// colour groups, disabled texts dimmed.
inline QPalette darkPalette()
{
    const QColor window(0x2a, 0x2e, 0x32), button(0x31, 0x36, 0x3b), base(0x1b, 0x1e, 0x20),
        text(0xfc, 0xfc, 0xfc), dimmed(0x6e, 0x71, 0x75);
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, disabled ? dimmed : text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
        p.setColor(group, QPalette::Text, disabled ? dimmed : text);
        p.setColor(group, QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, disabled ? dimmed : text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Light, button.lighter(135));
        p.setColor(group, QPalette::Midlight, button.lighter(115));
        p.setColor(group, QPalette::Mid, button.darker(125));
        p.setColor(group, QPalette::Dark, button.darker(160));
        p.setColor(group, QPalette::Shadow, QColor(0x0e, 0x0f, 0x10));
        p.setColor(group, QPalette::Highlight, disabled ? button : QColor(0x3d, 0xae, 0xe9));
        p.setColor(group, QPalette::HighlightedText, disabled ? dimmed : text);
        p.setColor(group, QPalette::ToolTipBase, button);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Link, QColor(0x1d, 0x99, 0xf3));
        p.setColor(group, QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
    }
    return p;
}

// A change of colour scheme while the program runs: the new application
// palette, then the window told of it, as the window system tells it; the
// window hands it on to every widget as a PaletteChange. (In this test
// process the top-level window is not told by itself.)
inline void switchWhileRunning(QWidget &window, const QPalette &palette)
{
    QApplication::setPalette(palette);
    QEvent change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(&window, &change);
}

} // namespace testsupport
