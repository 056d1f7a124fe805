#pragma once

// The window every widget test starts from: a base class whose init() and
// cleanup() slots Qt Test runs around each test function of the derived class.
// A test that needs more at start defines its own init() and calls start().

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace testsupport {

// The offscreen platform's own screen, 800x600, is smaller than the window,
// which would open scrolled there; the tests act on the window as a desktop
// screen of 1920x1080 shows it. A test that sets a screen of its own keeps it.
inline const bool offscreenDesktop = [] {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" RP_OFFSCREEN_DESKTOP);
    return true;
}();

class WindowTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<MainWindow> form;

    // Builds the window without showing it.
    void build()
    {
        useShortDoubleClickInterval();
        form = std::make_unique<MainWindow>();
    }

    // Builds, shows and activates the window, as the program starts it;
    // whether it became active. A test checks the result, as a failed check
    // in here would only return from here.
    [[nodiscard]] bool start()
    {
        build();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return false;
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    // Closes what a failed test may have left open, then the window.
    void finish()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        form.reset();
    }

private slots:
    void init() { QVERIFY(start()); }
    void cleanup() { finish(); }
};

// Each page with a model of its own other than the one its estimate uses, for
// cases about what a model change undoes.
inline void addPagesWithAnotherModel()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("otherModel");
    QTest::newRow("NVR") << "NVR_Page" << "MT-101";
    QTest::newRow("Hybrid") << "Hybrid_Page" << "MT-302";
    QTest::newRow("DVR") << "DVR_Page" << "MT-502";
}

} // namespace testsupport
