// Drives the real window through one estimate on each page, as a user would,
// and saves a picture of each page. Run it under a display server (Xvfb):
//   screenshots <output folder> [suffix]

#include "tests/support/ColourSchemes.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

using namespace testsupport;

namespace {

void write(const QPixmap &picture, const QString &path)
{
    if (!picture.save(path))
        qFatal("could not write %s", qPrintable(path));
    qInfo("wrote %s", qPrintable(path));
}

void save(MainWindow &form, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    QTest::qWait(200);
    write(form.grab(), QDir(folder).filePath(name));
}

void activate(MainWindow &form)
{
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        qFatal("window not active");
}

// The NVR page's Report menu, opened with Shift+F10 from "Calculate".
QMenu *openReportMenu(MainWindow &form)
{
    activate(form);
    find<QPushButton>(form, "NVRCalculateBtn")->setFocus();
    QTest::keyClick(find<QPushButton>(form, "NVRCalculateBtn"), Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(300);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        qFatal("the Report menu did not open");
    return menu;
}

// Opens "Disk for a Retention Period..." from the NVR page's Report menu with
// the keyboard and saves a picture of the dialog at its first 30 days.
void saveRetentionDialog(MainWindow &form, const QString &folder, const QString &name)
{
    QMenu *menu = openReportMenu(form);
    for (QAction *action : menu->actions()) {
        if (action->text().remove('&') == QLatin1String("Disk for a Retention Period..."))
            menu->setActiveAction(action);
    }
    const QString path = QDir(folder).filePath(name);
    QTimer::singleShot(500, [path] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            qFatal("the retention dialog did not open");
        QTest::qWait(200);
        write(dialog->grab(), path);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(menu, Qt::Key_Return);
}

// The window as the screen shows it, menus and tooltips over it included.
void saveScreen(MainWindow &form, const QString &folder, const QString &name)
{
    const QRect frame = form.frameGeometry();
    write(form.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()),
          QDir(folder).filePath(name));
}

// A bitrate the page cannot read, marked once the user leaves the field, with
// its tooltip shown as the pointer rests on it.
void saveMarkedSelector(MainWindow &form, const QString &folder, const QString &name)
{
    activate(form);
    EditComboBox *row = NVRComboBoxes(form)[2];
    typeInto(row, "abc");
    QTest::keyClick(row->lineEdit(), Qt::Key_Tab);
    QTest::qWait(300);
    const QPoint at = row->mapToGlobal(row->rect().center());
    QToolTip::showText(at, row->toolTip(), row);
    QTest::qWait(300);
    if (!QToolTip::isVisible())
        qFatal("no tooltip on the marked selector");
    saveScreen(form, folder, name);
    QToolTip::hideText();
    typeInto(row, "1.0Mbps");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = args.size() > 1 ? args[1] : QStringLiteral(".");
    const QString suffix = args.size() > 2 ? args[2] : QString();
    WarningRecorder warnings;
    const QPalette light = QApplication::palette();

    MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("window not shown");

    save(form, folder, "window-start" + suffix + ".png");

    const auto nvrEstimate = [&form] {
        typeInto(find<EditComboBox>(form, "NVRMachineComboBox"), "MT-109");
        pick(NVRComboBoxes(form)[3], "8.0Mbps");
        NVRCheckBoxes(form)[5]->setChecked(false);
        click(find<QPushButton>(form, "NVRCalculateBtn"));
    };
    nvrEstimate();
    save(form, folder, "nvr-page" + suffix + ".png");
    saveRetentionDialog(form, folder, "retention-dialog" + suffix + ".png");

    showPage(form, "Hybrid_Page");
    typeInto(find<EditComboBox>(form, "HYBRIDMachineComboBox"), "MT-303");
    pick(HYBRIDCameraComboBoxes(form)[1], "IP-Camera");
    pick(HYBRIDComboBoxes(form)[1], "8.0MKbps");
    pick(HYBRIDComboBoxes(form)[2], "1.0Mbps(Standard)");
    click(find<QPushButton>(form, "HYBRIDCalculateBtn"));
    save(form, folder, "hybrid-page" + suffix + ".png");

    showPage(form, "DVR_Page");
    typeInto(find<EditComboBox>(form, "DVRMachineComboBox"), "QV-503");
    pick(DVRResolutionComboBoxes(form)[2], "Half-D1");
    pick(DVRQualityComboBoxes(form)[3], "Standard");
    click(find<QPushButton>(form, "DVRCalculateBtn"));
    save(form, folder, "dvr-page" + suffix + ".png");

    // The NVR estimate again (a page change forgets the model), in a dark
    // scheme, then its Report menu opened from the keyboard.
    switchWhileRunning(form, darkPalette());
    showPage(form, "NVR_Page");
    nvrEstimate();
    save(form, folder, "nvr-page-dark" + suffix + ".png");

    QMenu *menu = openReportMenu(form);
    saveScreen(form, folder, "nvr-report-menu" + suffix + ".png");
    menu->close();

    saveMarkedSelector(form, folder, "marked-selector-dark" + suffix + ".png");
    switchWhileRunning(form, light);
    saveMarkedSelector(form, folder, "marked-selector" + suffix + ".png");
    return 0;
}
