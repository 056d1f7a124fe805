#pragma once

// Helpers for the window tests: the pages and what the window shows on them.

#include "tests/support/ControlSupport.h"
#include "window/TForm1.h"

#include <QTabBar>
#include <QTabWidget>

namespace testsupport {

// The start of every control name on a page: "NVR" for "NVR_Page"...
inline QString pagePrefix(const QString &pageName)
{
    if (pageName == QLatin1String("NVR_Page"))
        return QStringLiteral("NVR");
    if (pageName == QLatin1String("Hybrid_Page"))
        return QStringLiteral("HYBRID");
    if (pageName == QLatin1String("DVR_Page"))
        return QStringLiteral("DVR");
    qFatal("no page %s", qPrintable(pageName));
    return {};
}

// The red of an over-limit figure: pure red on a light scheme, a lighter red
// on a dark one, where pure red is hard to read.
inline QColor limitRed(bool darkScheme)
{
    return darkScheme ? QColor(0xff, 0x80, 0x80) : QColor(Qt::red);
}

// The colour a limit figure is drawn in, as the user sees it: "text" for the
// window palette's text colour, "red" for the red of the scheme behind it, or
// the colour's name for anything else.
inline QString ink(const QLabel *label)
{
    const QColor drawn = label->palette().color(QPalette::WindowText);
    const QPalette &window = label->window()->palette();
    if (drawn == window.color(QPalette::WindowText))
        return QStringLiteral("text");
    if (drawn == limitRed(window.color(QPalette::Window).lightnessF() < 0.5))
        return QStringLiteral("red");
    return drawn.name();
}

inline void showPage(TForm1 &form, const QString &pageName)
{
    QTabWidget *tabs = find<QTabWidget>(form, "MachinePage");
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->objectName() == pageName) {
            QTabBar *bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            if (tabs->currentIndex() != i)
                qFatal("page %s was not shown", qPrintable(pageName));
            return;
        }
    }
    qFatal("no page %s", qPrintable(pageName));
}

} // namespace testsupport
