#pragma once

// Shared by the start-up benchmark's three programs, so that each ends at the
// same point: the first frame of its window has been exposed (and painted).

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTabWidget>
#include <QTextStream>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace rpbench {

inline bool hasArg(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

// The nearest class that Qt itself defines: EditComboBox counts as a
// QComboBox, Panel as a QLabel, UpDown and the window as a QWidget.
inline const char *stockClass(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    while (meta->superClass() && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta->className();
}

// The widgets the window's code creates, counted by tab page ("page0".."page2",
// or "window" outside the pages), stock class and whether they are visible on
// the first frame. The parts a stock widget builds for itself (a combo box's
// line edit and popup list, a tab widget's bar) are left out: they follow
// from the widget, and Qt may build them late. Two windows with the same
// census hold the same widgets in the places that matter to start-up.
inline void countWidgets(const QWidget &w, const std::string &scope,
                         std::map<std::string, int> &counts)
{
    ++counts[scope + ' ' + stockClass(&w) + ' ' + (w.isVisible() ? "visible" : "hidden")];
    if (qobject_cast<const QComboBox *>(&w))
        return;
    if (const auto *tabs = qobject_cast<const QTabWidget *>(&w)) {
        for (int i = 0; i < tabs->count(); ++i)
            countWidgets(*tabs->widget(i), "page" + std::to_string(i), counts);
        return;
    }
    for (const QObject *child : w.children())
        if (child->isWidgetType())
            countWidgets(*static_cast<const QWidget *>(child), scope, counts);
}

inline std::map<std::string, int> census(const QWidget &window)
{
    std::map<std::string, int> counts;
    countWidgets(window, "window", counts);
    return counts;
}

inline void printCensus(QWidget &window)
{
    std::printf("size %d %d\n", window.width(), window.height());
    for (const auto &[key, count] : census(window))
        std::printf("count %s %d\n", key.c_str(), count);
    std::fflush(stdout);
}

// Quits the event loop once the window's first expose has been handled, that
// is after its first paint. With --census, prints the census first.
class QuitWhenExposed : public QObject
{
public:
    QuitWhenExposed(QWidget &window, bool census)
        : m_window(window),
          m_census(census)
    {
        QWindow *handle = window.windowHandle();
        if (handle && handle->isExposed())
            finish();
        else if (handle)
            handle->installEventFilter(this);
        else
            std::fprintf(stderr, "the window has no native window after show()\n");
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            finish();
        }
        return false;
    }

private:
    void finish()
    {
        // Queued, so that the expose (and its paint) is delivered first.
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                if (m_census)
                    printCensus(m_window);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }

    QWidget &m_window;
    bool m_census;
};

// "--size W H" for the floors, which take the program's window size; the
// runner passes the size the program's census reports. Without it, the
// window's size with the DejaVu fonts, as docs/performance.md gives it: the
// width follows the font, the height is fixed.
inline QSize sizeArg(int argc, char **argv)
{
    for (int i = 1; i + 2 < argc; ++i)
        if (std::strcmp(argv[i], "--size") == 0)
            return QSize(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
    return QSize(717, 689);
}

} // namespace rpbench
