// The window on screens smaller and larger than it, at the scale factors
// desktops use: where it fits, it is as designed; where not, it is no larger
// than the screen and the pages scroll, with every control in reach of the
// wheel, the mouse and the keyboard. Each screen and factor runs in a program
// of its own, this one started again, since Qt reads both once at start.

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace testsupport;

class ScreenFitTest : public WindowTest
{
    Q_OBJECT

    QScrollArea *scroller() { return find<QScrollArea>(*form, "PageScroller"); }

    // Whether the whole control is inside the part of the pages shown.
    bool inView(const QWidget *control)
    {
        QWidget *viewport = scroller()->viewport();
        const QRect at(control->mapTo(viewport, QPoint()), control->size());
        return viewport->rect().contains(at);
    }

    // Turns the wheel over the middle of the pages, up or down, left or
    // right, until the control is in view; whether it came.
    bool wheelTo(const QWidget *control)
    {
        QWidget *viewport = scroller()->viewport();
        for (int turns = 0; turns < 60 && !inView(control); ++turns) {
            const QRect at(control->mapTo(viewport, QPoint()), control->size());
            const QPoint middle = viewport->rect().center();
            if (at.top() < 0 || at.bottom() > viewport->height())
                turnWheel(viewport, middle, at.top() < 0 ? 1 : -1);
            else
                turnWheel(viewport, middle, at.left() < 0 ? 1 : -1, Qt::Horizontal);
        }
        return inView(control);
    }

    // A click where the window shows the control, which lands on whatever
    // is there.
    void clickWhereShown(QWidget *control)
    {
        const QPoint at = control->mapTo(form.get(), control->rect().center());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
    }

private slots:
    void init() { }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<bool>("fits");
        // When it does not fit: "down" when only the vertical scroll bar shows,
        // the window as wide as designed and that bar; empty when not checked.
        QTest::addColumn<QString>("bars");
        const QSize small(1024, 768), laptop(1366, 768), desktop(1920, 1080);
        QTest::newRow("1024x768 at 1") << small << "1" << true << "";
        QTest::newRow("1024x768 at 1.25") << small << "1.25" << false << "";
        QTest::newRow("1024x768 at 1.5") << small << "1.5" << false << "";
        QTest::newRow("1024x768 at 2") << small << "2" << false << "";
        QTest::newRow("1366x768 at 1") << laptop << "1" << true << "";
        QTest::newRow("1366x768 at 1.25") << laptop << "1.25" << false << "down";
        QTest::newRow("1366x768 at 1.5") << laptop << "1.5" << false << "";
        QTest::newRow("1366x768 at 2") << laptop << "2" << false << "";
        QTest::newRow("1920x1080 at 1") << desktop << "1" << true << "";
        QTest::newRow("1920x1080 at 1.25") << desktop << "1.25" << true << "";
        QTest::newRow("1920x1080 at 1.5") << desktop << "1.5" << true << "";
        QTest::newRow("1920x1080 at 2") << desktop << "2" << false << "";
        // Exactly as wide as the window, 717 pixels and the platform's frame
        // of 2 on each side, and high enough.
        QTest::newRow("as wide as the window") << QSize(721, 1080) << "1" << true << "";
    }

    void fitsTheScreen()
    {
#ifdef Q_OS_WIN
        QSKIP("each screen is the offscreen platform's, in a run of its own whose results a "
              "Windows test program cannot read from a pipe under Wine: the fit is checked in the "
              "Linux run");
#endif
        QFETCH(QSize, screen);
        QFETCH(QString, scale);
        QFETCH(bool, fits);
        QFETCH(QString, bars);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString config = folder.filePath("screen.json");
        {
            QFile file(config);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QString("{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, "
                               "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                               "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                           .arg(screen.width())
                           .arg(screen.height())
                           .toUtf8());
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("QT_SCALE_FACTOR", scale);
        env.insert("RP_SCREEN", QString("%1x%2").arg(screen.width()).arg(screen.height()));
        env.insert("RP_EXPECT_FIT", fits ? "1" : "0");
        env.insert("RP_EXPECT_BARS", bars);
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {"onThisScreen"});
        QVERIFY(run.waitForFinished(120000));
        const QString output = QString::fromUtf8(run.readAll());
        QVERIFY2(run.exitCode() == 0 && output.contains("PASS   : ScreenFitTest::onThisScreen()"),
                 qPrintable(output));
    }

    // Run by fitsTheScreen() on each screen.
    void onThisScreen()
    {
        if (!qEnvironmentVariableIsSet("RP_SCREEN"))
            QSKIP("started with a screen and a scale by fitsTheScreen");
        const bool fits = qEnvironmentVariable("RP_EXPECT_FIT") == "1";
        QVERIFY(start());
        const QScreen *screen = form->screen();
        // The screen asked for, in device pixels.
        const QStringList asked = qEnvironmentVariable("RP_SCREEN").split('x');
        QVERIFY(qAbs(screen->geometry().width() * screen->devicePixelRatio()
                     - asked[0].toInt()) < 2);
        QVERIFY(qAbs(screen->geometry().height() * screen->devicePixelRatio()
                     - asked[1].toInt()) < 2);
        const QSize room = screen->availableGeometry().size();
        // The pages under the menu bar, which stays in view and does not scroll.
        const auto *bar = find<QMenuBar>(*form, "MenuBar");
        const QSize designed = scroller()->widget()->size() + QSize(0, bar->sizeHint().height());
        QVERIFY2(form->frameGeometry().width() <= room.width()
                     && form->frameGeometry().height() <= room.height(),
                 qPrintable(QString("window %1x%2 on %3x%4")
                                .arg(form->frameGeometry().width())
                                .arg(form->frameGeometry().height())
                                .arg(room.width())
                                .arg(room.height())));
        QScrollBar *across = scroller()->horizontalScrollBar();
        QScrollBar *down = scroller()->verticalScrollBar();
        if (fits) {
            // As designed: its own size, fixed, nothing to scroll.
            QCOMPARE(form->size(), designed);
            QCOMPARE(form->minimumSize(), form->maximumSize());
            QVERIFY(!across->isVisible() && !down->isVisible());
        } else {
            // Smaller than the pages, which scroll; it can be resized.
            QVERIFY(form->width() < designed.width() || form->height() < designed.height());
            QVERIFY(across->isVisible() || down->isVisible());
            QVERIFY(form->minimumSize() != form->maximumSize());
            if (qEnvironmentVariable("RP_EXPECT_BARS") == "down") {
                QVERIFY(down->isVisible());
                QVERIFY(!across->isVisible());
                QCOMPARE(form->width(), designed.width() + down->width());
            }
        }
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->geometry(), QRect(0, 0, form->width(), bar->height()));
        QCOMPARE(scroller()->geometry().top(), bar->height());

        // The DVR page's model, "Calculate" and last figure, with real clicks
        // and the wheel.
        showPage(*form, "DVR_Page");
        pick(find<EditComboBox>(*form, "DVRMachineComboBox"), "MT-501");
        auto *calculate = find<QPushButton>(*form, "DVRCalculateBtn");
        QVERIFY(wheelTo(calculate));
        clickWhereShown(calculate);
        QVERIFY(find<QGroupBox>(*form, "DVRReportGroupBox")->isVisible());
        auto *last = find<QLabel>(*form, "DVRFullRecordDayValueLabel");
        QVERIFY(!last->text().isEmpty() && last->text() != "DayValue");
        QVERIFY(wheelTo(last));
        QCOMPARE(form->childAt(last->mapTo(form.get(), last->rect().center())), last);

        // With the keyboard from "Calculate" to the disk size in the report:
        // each control the focus reaches comes into view.
        QVERIFY(wheelTo(calculate));
        clickWhereShown(calculate);
        QCOMPARE(QApplication::focusWidget(), calculate);
        auto *diskSize = find<EditComboBox>(*form, "DVRDiskSizeComboBox");
        QStringList outOfView;
        for (int presses = 0; presses < 200 && QApplication::focusWidget() != diskSize;
             ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (!inView(QApplication::focusWidget()))
                outOfView << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(QApplication::focusWidget(), diskSize);
        QCOMPARE(outOfView, QStringList());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(inView(QApplication::focusWidget()));
    }
};

RP_TEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
