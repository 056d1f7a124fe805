// Second floor of the start-up benchmark: a window of the program's size with
// a menu bar and, in a scroll area, a three-page tab widget that holds as many stock widgets of each class, on
// each page, as the program's window does, as many of them hidden at the first
// frame; created plainly, with no fonts, names or contents. startup_runner
// checks this table against the real window before it times anything.

#include "StartupProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <string_view>

namespace {

struct Stock {
    int page; // tab index: NVR, DVR, Hybrid
    std::string_view cls;
    int shown;
    int hidden;
};

constexpr std::array Widgets{
    Stock{0, "QCheckBox", 2, 26}, Stock{0, "QComboBox", 1, 27},   Stock{0, "QGroupBox", 2, 2},
    Stock{0, "QLabel", 1, 39},    Stock{0, "QPushButton", 1, 1},

    Stock{1, "QCheckBox", 0, 18}, Stock{1, "QComboBox", 0, 36},   Stock{1, "QGroupBox", 0, 5},
    Stock{1, "QLabel", 0, 49},    Stock{1, "QPushButton", 0, 4},  Stock{1, "QRadioButton", 0, 2},
    Stock{1, "QWidget", 0, 34},   Stock{1, "QToolButton", 0, 34},

    Stock{2, "QCheckBox", 0, 19}, Stock{2, "QComboBox", 0, 36},   Stock{2, "QGroupBox", 0, 4},
    Stock{2, "QLabel", 0, 31},    Stock{2, "QPushButton", 0, 2},
};

QWidget *create(std::string_view cls, QWidget *page)
{
    if (cls == "QCheckBox")
        return new QCheckBox(QStringLiteral("CH01"), page);
    if (cls == "QComboBox") {
        auto *box = new QComboBox(page);
        box->setEditable(true);
        return box;
    }
    if (cls == "QGroupBox")
        return new QGroupBox(QStringLiteral("Group"), page);
    if (cls == "QLabel")
        return new QLabel(QStringLiteral("Label"), page);
    if (cls == "QPushButton")
        return new QPushButton(QStringLiteral("Set"), page);
    if (cls == "QRadioButton")
        return new QRadioButton(QStringLiteral("PAL"), page);
    if (cls == "QToolButton")
        return new QToolButton(page);
    return new QWidget(page);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    // As the window is built: a menu bar of three menus (one with a submenu)
    // above a scroll area whose sheet holds the tab widget.
    auto *fill = new QVBoxLayout(&window);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("Plan"))->addMenu(QStringLiteral("Recent"));
    bar->addMenu(QStringLiteral("Report"));
    bar->addMenu(QStringLiteral("Help"));
    fill->setMenuBar(bar);
    auto *scroller = new QScrollArea(&window);
    scroller->setFrameShape(QFrame::NoFrame);
    fill->addWidget(scroller);
    auto *sheet = new QWidget;
    const QSize size = rpbench::sizeArg(argc, argv);
    const int pagesHeight = size.height() - bar->sizeHint().height();
    auto *tabs = new QTabWidget(sheet);
    tabs->setGeometry(0, 0, size.width(), pagesHeight);
    sheet->resize(size.width(), pagesHeight);
    scroller->setWidget(sheet);
    window.setFixedSize(size);
    std::array<QWidget *, 3> pages{};
    for (QWidget *&page : pages) {
        page = new QWidget;
        tabs->addTab(page, QStringLiteral("Page"));
    }
    std::array<int, 3> placed{};
    for (const Stock &s : Widgets) {
        for (int i = 0; i < s.shown + s.hidden; ++i) {
            QWidget *w = create(s.cls, pages[std::size_t(s.page)]);
            const int n = placed[std::size_t(s.page)]++;
            w->setGeometry(8 + 130 * (n / 24), 8 + 26 * (n % 24), 121, 24);
            if (i >= s.shown)
                w->hide();
        }
    }

    window.show();
    rpbench::QuitWhenExposed quit(window, rpbench::hasArg(argc, argv, "--census"));
    application.exec();
    return 0;
}
