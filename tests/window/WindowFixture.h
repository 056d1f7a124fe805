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

class WindowTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> form;

    // Builds the window without showing it.
    void build() { form = std::make_unique<TForm1>(); }

    // Builds, shows and activates the window, as the program starts it.
    void start()
    {
        build();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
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
    void init() { start(); }
    void cleanup() { finish(); }
};

} // namespace testsupport
