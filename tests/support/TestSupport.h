#pragma once

// Helpers for the window tests: the pages and what the window shows on them.

#include "tests/support/ControlSupport.h"
#include "window/MainWindow.h"
#include "window/UserSettings.h"

#include <QTabBar>
#include <QTabWidget>

namespace testsupport {

// The application named as the program's main() names it, so that the window
// keeps its settings and data under the program's names (in the test's own
// folders, RP_TEST_MAIN).
inline const bool programNamed = [] {
    UserSettings::nameApplication();
    return true;
}();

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

// The red of an over-limit figure: a dark red on a light scheme, a lighter red
// on a dark one, where a dark red is hard to read.
inline QColor limitRed(bool darkScheme)
{
    return darkScheme ? QColor(0xff, 0x80, 0x80) : QColor(0xb0, 0x00, 0x20);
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

// One family of a page's channel-row controls, found by name as a user's
// script finds them: NVRCheckBoxes(window)[3] is "NVRCheckBox03".
template <typename T>
class RowFamily
{
public:
    RowFamily(const QWidget &window, const char *family)
        : m_window(&window),
          m_family(QLatin1String(family))
    { }

    T *operator[](int channel) const { return find<T>(*m_window, m_family + two(channel)); }

private:
    const QWidget *m_window;
    QString m_family;
};

#define RP_ROW_FAMILY(Function, Type, Family)                                                     \
    inline RowFamily<Type> Function(const QWidget &window)                                        \
    {                                                                                             \
        return RowFamily<Type>(window, Family);                                                   \
    }
RP_ROW_FAMILY(NVRCheckBoxes, QCheckBox, "NVRCheckBox")
RP_ROW_FAMILY(NVRComboBoxes, EditComboBox, "NVRComboBox")
RP_ROW_FAMILY(NVRHourDataLabels, QLabel, "NVRHourDataLabel")
RP_ROW_FAMILY(HYBRIDCheckBoxes, QCheckBox, "HYBRIDCheckBox")
RP_ROW_FAMILY(HYBRIDComboBoxes, EditComboBox, "HYBRIDComboBox")
RP_ROW_FAMILY(HYBRIDCameraComboBoxes, EditComboBox, "HYBRIDCameraComboBox")
RP_ROW_FAMILY(HYBRIDHourDataLabels, QLabel, "HYBRIDHourDataLabel")
RP_ROW_FAMILY(DVRCheckBoxes, QCheckBox, "DVRCheckBox")
RP_ROW_FAMILY(DVRResolutionComboBoxes, EditComboBox, "DVRResolutionComboBox")
RP_ROW_FAMILY(DVRQualityComboBoxes, EditComboBox, "DVRQualityComboBox")
RP_ROW_FAMILY(DVRCHFPSUPs, UpDown, "DVRCHFPSUP")
RP_ROW_FAMILY(DVRFPSPanels, Panel, "DVRFPSPanel")
RP_ROW_FAMILY(DVRHourDataLabels, QLabel, "DVRHourDataLabel")
#undef RP_ROW_FAMILY

// The channel rows of each page: 25 on the NVR page, 16 on the others.
constexpr int NvrRows = 25;
constexpr int PageRows = 16;

inline QString shownPagePrefix(const MainWindow &form)
{
    return pagePrefix(find<QTabWidget>(form, "MachinePage")->currentWidget()->objectName());
}

// The model the page shown works with, as a user sees it: the one its box
// names while its "Calculate" is enabled, none while the button waits for one.
inline std::string chosenModel(const MainWindow &form)
{
    const QString prefix = shownPagePrefix(form);
    if (!find<QPushButton>(form, prefix + "CalculateBtn")->isEnabled())
        return {};
    return find<EditComboBox>(form, prefix + "MachineComboBox")->text().toStdString();
}

// The channel rows the page shown offers: those whose tick is shown.
inline int shownRows(const MainWindow &form)
{
    const QString prefix = shownPagePrefix(form);
    int rows = 0;
    while (const auto *tick = form.findChild<QCheckBox *>(prefix + "CheckBox" + two(rows + 1))) {
        if (!shown(tick))
            break;
        ++rows;
    }
    return rows;
}

inline void showPage(MainWindow &form, const QString &pageName)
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
