// Plans kept in files, as a user reaches them: the menu bar opened with its
// Alt key or a click, Qt's own file dialog, the recent plans, the caption and
// its modified mark, the question about unsaved changes, a file dropped on the
// window, and files that cannot be opened or saved.

#include "estimate/PlanFile.h"
#include "tests/support/FileSupport.h"
#include "tests/support/ModalSupport.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"
#include "window/RecentPlans.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>

using namespace testsupport;

namespace {

QString releaseCaption()
{
    return MainWindow::captionFromVersion(QStringLiteral(RP_FILE_VERSION));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The caption as the window system shows it, the modified mark in place.
QString shownCaption(QWidget &form)
{
    return form.windowHandle()->title();
}

// The mnemonic of an entry, as typed in its open menu.
char mnemonic(const QAction *action)
{
    const QString text = action->text();
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= text.size())
        qFatal("%s has no mnemonic", qPrintable(text));
    return text.at(at + 1).toLower().toLatin1();
}

// Answers the next "save the changes?" question with this button.
void answerSaveChanges(QMessageBox::StandardButton answer, bool &asked)
{
    whenModalOpens<QMessageBox>([answer, &asked](QMessageBox *box) {
        asked = box->objectName() == "SaveChangesBox";
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
}

} // namespace

class PlanFileTest : public WindowTest
{
    Q_OBJECT

    QTemporaryDir folder;

#ifdef Q_OS_WIN
    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
#else
    QString documents() const { return folder.filePath("Documents"); }
#endif

    QString inDocuments(const QString &name) const { return QDir(documents()).filePath(name); }

    // Opens a menu of the menu bar: Alt and its letter, or a click on its title.
    QMenu *openMenu(const char *name, bool byKey)
    {
        auto *menu = find<QMenu>(*form, name);
        regainActivation(form.get());
        if (byKey) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : form.get(), mnemonic(menu->menuAction()),
                            Qt::AltModifier);
        } else {
            auto *bar = find<QMenuBar>(*form, "MenuBar");
            const QPoint at = bar->actionGeometry(menu->menuAction()).center();
            QTest::mouseMove(bar, at);
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        }
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            qFatal("the menu %s did not open", name);
        return menu;
    }

    // Takes an entry of an open menu: its letter, or a click on it.
    static void takeEntry(QMenu *menu, QAction *entry, bool byKey)
    {
        if (!entry)
            qFatal("no such entry in %s", qPrintable(menu->objectName()));
        int sameLetter = 0;
        for (const QAction *other : menu->actions())
            sameLetter += !other->isSeparator() && mnemonic(other) == mnemonic(entry);
        if (byKey && sameLetter > 1) {
            // Two entries share the letter ("&Print", "Retention &Period"): the arrows then.
            for (int presses = 0; menu->activeAction() != entry; ++presses) {
                if (presses > menu->actions().size())
                    qFatal("the arrow keys do not reach %s", qPrintable(entry->text()));
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        } else if (byKey) {
            QTest::keyClick(menu, mnemonic(entry));
        } else {
            QTest::mouseMove(menu, menu->actionGeometry(entry).center());
            clickEntry(menu, entry);
        }
    }

    // Plan, then the entry named so (its object name).
    void planMenu(const char *entry, bool byKey)
    {
        QMenu *menu = openMenu("PlanMenu", byKey);
        takeEntry(menu, menu->findChild<QAction *>(entry), byKey);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Plan, Open Recent, then its entry at this place (1 first).
    void openRecent(int place, bool byKey)
    {
        QMenu *plan = openMenu("PlanMenu", byKey);
        auto *recent = find<QMenu>(*form, "RecentPlansMenu");
        takeEntry(plan, recent->menuAction(), byKey);
        if (!QTest::qWaitFor([recent] { return recent->isVisible(); }))
            qFatal("Open Recent did not open");
        QAction *entry = recent->actions().value(place - 1);
        if (byKey)
            QTest::keyClick(recent, char('0' + place));
        else
            takeEntry(recent, entry, false);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Open Recent's entries as the menu shows them, the menus then closed.
    QStringList listedRecent()
    {
        QMenu *plan = openMenu("PlanMenu", false);
        auto *recent = find<QMenu>(*form, "RecentPlansMenu");
        takeEntry(plan, recent->menuAction(), false);
        if (!QTest::qWaitFor([recent] { return recent->isVisible(); }))
            return {"Open Recent did not open"};
        QStringList listed;
        for (QAction *entry : recent->actions())
            listed << entry->text();
        QTest::keyClick(recent, Qt::Key_Escape);
        QTest::keyClick(plan, Qt::Key_Escape);
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
            return {"a menu stayed open"};
        regainActivation(form.get());
        return listed;
    }

    // Report, then the entry of that text, for the page shown.
    void reportMenu(const QString &entry, bool byKey)
    {
        QMenu *menu = openMenu("ReportMenu", byKey);
        QAction *action = menuEntry(menu, entry);
        QVERIFY(action && action->isEnabled());
        takeEntry(menu, action, byKey);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Plan, Save As..., and the name typed into the file dialog.
    void saveAs(const QString &typed, bool byKey, FileDialogSeen &seen)
    {
        answerFileDialog(seen, typed);
        planMenu("SavePlanAsAction", byKey);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
    }

    // The window's plan file as a user finds it: none while the caption names
    // none; else the file that Plan, Save As... offers, the dialog then cancelled.
    QString planFileShown()
    {
        if (form->windowTitle() == releaseCaption())
            return {};
        QString offered;
        whenModalOpens<QFileDialog>([&offered](QFileDialog *dialog) {
            offered = QDir(dialog->directory().path())
                          .filePath(dialog->findChild<QLineEdit *>("fileNameEdit")->text());
            dialog->reject();
        });
        planMenu("SavePlanAsAction", false);
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
            return "the Save As dialog stayed open";
        regainActivation(form.get());
        return offered;
    }

    void openByDialog(const QString &typed, bool byKey, FileDialogSeen &seen)
    {
        answerFileDialog(seen, typed);
        planMenu("OpenPlanAction", byKey);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
    }

    // The days typed, then Tab to the hours and the share when the recorder
    // does not record around the clock.
    void askRetention(int days, bool byKey, rp::RecordingSchedule schedule = {})
    {
        whenModalOpens<QDialog>([days, schedule](QDialog *dialog) {
            auto *field = dialog->findChild<QSpinBox *>("RetentionDays");
            field->selectAll();
            QTest::keyClicks(field, QString::number(days));
            if (!schedule.aroundTheClock()) {
                for (const int value : {schedule.hoursPerDay, schedule.sharePercent}) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QTest::keyClicks(QApplication::focusWidget(), QString::number(value));
                }
            }
            QTest::mouseClick(
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close),
                Qt::LeftButton);
        });
        reportMenu("Disk for a Retention Period...", byKey);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
    }

    // The report of the page shown, as Report, Copy Report puts it on the clipboard.
    QString copiedReport(bool byKey)
    {
        QGuiApplication::clipboard()->clear();
        reportMenu("Copy Report", byKey);
        return QGuiApplication::clipboard()->text();
    }

    // Every page's figures and how they are drawn: the report groups, the
    // row figures, the limit lines' colour.
    QStringList shownFigures()
    {
        QStringList seen;
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            const QString name = label->objectName();
            if (name.contains("ValueLabel") || name.contains("HourDataLabel"))
                seen << name + "=" + label->text() + (shown(label) ? "" : " (hidden)") + " "
                            + ink(label);
        }
        for (const QGroupBox *group : form->findChildren<QGroupBox *>())
            seen << group->objectName() + (shown(group) ? " shown" : " hidden");
        seen.sort();
        return seen;
    }

    // One estimate on each page, as a user enters it: the Hybrid one over
    // its model's maximum, 30 days asked for on the Hybrid page, which is shown last.
    void setUpPlan(bool byKey)
    {
        WarningRecorder warnings;
        showPage(*form, "NVR_Page");
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-104");
        pick(find<EditComboBox>(*form, "NVRComboBox03"), "4.0Mbps");
        click(find<QCheckBox>(*form, "NVRCheckBox02"));
        pick(find<EditComboBox>(*form, "DiskSizeComboBox"), "1.0TB");
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
        showPage(*form, "DVR_Page");
        pick(find<EditComboBox>(*form, "DVRMachineComboBox"), "MT-501");
        pick(find<EditComboBox>(*form, "DVRResolutionComboBox02"), "Half-D1");
        click(find<QCheckBox>(*form, "DVRCheckBox04"));
        click(find<QRadioButton>(*form, "DVRPALRB"));
        click(find<QPushButton>(*form, "DVRCalculateBtn"));
        showPage(*form, "Hybrid_Page");
        pick(find<EditComboBox>(*form, "HYBRIDMachineComboBox"), "MT-301");
        for (const QString row : {"01", "02"}) {
            pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + row), "IP-Camera");
            pick(find<EditComboBox>(*form, "HYBRIDComboBox" + row), "8.0MKbps");
        }
        click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        askRetention(30, byKey, {8, 30});
    }

    // A saved plan on the NVR page, the window's file; the user then changes a row.
    void savedThenChanged(const QString &name)
    {
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-104");
        FileDialogSeen seen;
        saveAs(name, true, seen);
        QVERIFY(seen.closed);
        pick(find<EditComboBox>(*form, "NVRComboBox02"), "4.0Mbps");
        QVERIFY(form->isWindowModified());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // A home of its own: its documents folder, and settings that hold
        // only this test's recent plans.
        qputenv("HOME", QFile::encodeName(folder.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(folder.path()).mkpath("Documents"));
#ifdef Q_OS_WIN
        // Windows' own file dialog is not made of Qt widgets; Qt's takes the
        // same path through the program.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(QDir().mkpath(documents()));
#endif
    }

    void init()
    {
        for (const QString &path : RecentPlans::list())
            RecentPlans::remove(path);
        QDir docs(documents());
        for (const QString &name : docs.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(QFileInfo(docs.filePath(name)).isDir() ? QDir(docs.filePath(name)).removeRecursively()
                                                           : docs.remove(name));
        QVERIFY(start());
    }

    void menuBarAbovePages()
    {
        auto *bar = find<QMenuBar>(*form, "MenuBar");
        auto *tabs = find<QTabWidget>(*form, "MachinePage");
        QCOMPARE(bar->geometry(), QRect(0, 0, form->width(), bar->sizeHint().height()));
        // The pages sit in the scroll area under the bar, which does not scroll.
        QCOMPARE(QRect(tabs->mapTo(form.get(), QPoint()), tabs->size()),
                 QRect(0, bar->height(), form->width(), tabs->height()));
        QCOMPARE(form->height(), bar->height() + tabs->height());
        QStringList titles;
        QStringList unnamed;
        for (QAction *menuAction : bar->actions()) {
            titles << menuAction->text();
            QMenu *menu = menuAction->menu();
            if (menu->objectName().isEmpty())
                unnamed << menu->title();
            QMenu *shown = openMenu(qPrintable(menu->objectName()), false);
            for (QAction *entry : shown->actions()) {
                // A submenu's entry is the submenu, named itself.
                if (!entry->isSeparator() && !entry->menu() && entry->objectName().isEmpty())
                    unnamed << entry->text();
                if (QMenu *sub = entry->menu()) {
                    if (sub->objectName().isEmpty())
                        unnamed << sub->title();
                    for (QAction *inner : sub->actions())
                        if (inner->objectName().isEmpty())
                            unnamed << inner->text();
                }
            }
            closeMenu(shown);
        }
        QCOMPARE(titles, QStringList({"&Plan", "&Report", "&Help"}));
        QCOMPARE(unnamed, QStringList());
        // The Report menu is the page's own.
        QMenu *report = openMenu("ReportMenu", true);
        QStringList entries;
        for (QAction *entry : report->actions())
            entries << (entry->isSeparator() ? "-" : entryName(entry));
        closeMenu(report);
        QCOMPARE(entries, QStringList({"Copy Report", "Print Report...", "Save Report as PDF...",
                                       "Save Report as Spreadsheet...", "-",
                                       "Disk for a Retention Period...", "-",
                                       "Quote Details..."}));
    }

    void aboutNamesVersionLicenceAndQt()
    {
        QString text;
        whenModalOpens<QMessageBox>([&text](QMessageBox *box) {
            text = box->objectName() + ": " + box->text() + "\n" + box->informativeText();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QMenu *help = openMenu("HelpMenu", true);
        takeEntry(help, help->findChild<QAction *>("AboutAction"), true);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(text.startsWith("AboutBox: " + releaseCaption() + "\n"), qPrintable(text));
        QVERIFY2(text.contains("MIT License"), qPrintable(text));
        QVERIFY2(text.contains("running on Qt " + QString::fromLatin1(qVersion())),
                 qPrintable(text));
    }

    // Saved, a new plan, and the file opened again: every page and its figures
    // as they were, the over-limit page in red without a box, the days asked for kept.
    void saveNewOpen_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("keyboard") << true;
        QTest::newRow("mouse") << false;
    }

    void saveNewOpen()
    {
        QFETCH(bool, byKey);
        const rp::WindowPlan fresh = form->plan();
        const QStringList freshFigures = shownFigures();
        setUpPlan(byKey);
        const rp::WindowPlan plan = form->plan();
        const QStringList figures = shownFigures();
        const QString report = copiedReport(byKey);
        QVERIFY2(report.contains("Retention (Day)\t30\n"
                                 "Recording Schedule\t8 hours a day, 30% of them recorded\n"),
                 qPrintable(report));
        QCOMPARE(form->windowTitle(), releaseCaption());

        // Unnamed, Save asks for a name; the suffix is added.
        FileDialogSeen seen;
        answerFileDialog(seen, "customer");
        planMenu("SavePlanAction", byKey);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());
        QCOMPARE(seen.title, QString("Save Plan As"));
        QCOMPARE(seen.folder, documents());
        QCOMPARE(seen.name, QString("Plan.rplan"));
        const QString path = inDocuments("customer.rplan");
        QCOMPARE(planFileShown(), path);
        const std::optional<rp::PlanDocument> written =
            rp::readPlanFile(bytesOf(path).toStdString()).document;
        QVERIFY(written);
        QVERIFY(written->plan == plan);
        QCOMPARE(written->retentionDays[std::size_t(rp::Page::HYBRID)], std::optional<int>(30));
        QVERIFY(written->recordingSchedules[std::size_t(rp::Page::HYBRID)]
                == (rp::RecordingSchedule{8, 30}));
        QCOMPARE(form->windowTitle(), "customer.rplan[*] - " + releaseCaption());
        QCOMPARE(shownCaption(*form), "customer.rplan - " + releaseCaption());

        planMenu("NewPlanAction", byKey);
        QVERIFY(form->plan() == fresh);
        QCOMPARE(shownFigures(), freshFigures);
        QCOMPARE(form->windowTitle(), releaseCaption());
        QVERIFY(planFileShown().isEmpty());

        WarningRecorder warnings;
        FileDialogSeen opened;
        openByDialog("customer.rplan", byKey, opened);
        QCOMPARE(opened.title, QString("Open Plan"));
        QVERIFY(opened.closed);
        QCOMPARE(warnings.seen().size(), std::size_t(0));
        QVERIFY(form->plan() == plan);
        QCOMPARE(shownFigures(), figures);
        QCOMPARE(ink(find<QLabel>(*form, "HYBRIDTotalBitRateValueLabel")), QString("red"));
        QCOMPARE(copiedReport(byKey), report);
        QCOMPARE(shownCaption(*form), "customer.rplan - " + releaseCaption());
        QVERIFY(!form->isWindowModified());
        QCOMPARE(chosenModel(*form), std::string("MT-301"));
    }

    // What marks the plan modified once it has a file, and what does not.
    void modifiedMark_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("modified");
        QTest::newRow("a row's bitrate picked") << 0 << true;
        QTest::newRow("the same bitrate picked again") << 1 << false;
        QTest::newRow("a tick") << 2 << true;
        QTest::newRow("another page shown") << 3 << false;
        QTest::newRow("hot key Set") << 4 << true;
        QTest::newRow("days asked for") << 5 << true;
        QTest::newRow("a DVR frame rate stepped") << 6 << true;
        QTest::newRow("a bitrate typed, then typed back") << 7 << false;
        QTest::newRow("another page shown, a frame rate stepped and back") << 8 << false;
    }

    void modifiedMark()
    {
        QFETCH(int, change);
        QFETCH(bool, modified);
        WarningRecorder warnings;
        showPage(*form, "DVR_Page");
        pick(find<EditComboBox>(*form, "DVRMachineComboBox"), "MT-501");
        showPage(*form, "NVR_Page");
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-104");
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
        FileDialogSeen seen;
        saveAs("marks", true, seen);
        QVERIFY(!form->isWindowModified());
        auto *bitrate = find<EditComboBox>(*form, "NVRComboBox01");
        const QString first = bitrate->text();
        switch (change) {
        case 0:
            pick(bitrate, "2.0Mbps");
            break;
        case 1:
            pick(bitrate, first);
            break;
        case 2:
            click(find<QCheckBox>(*form, "NVRCheckBox04"));
            break;
        case 3:
            showPage(*form, "DVR_Page");
            break;
        case 4:
            pick(find<EditComboBox>(*form, "NVRSelectALLComboBox"), "2.0Mbps");
            click(find<QPushButton>(*form, "NVRSetAllButton"));
            break;
        case 5:
            askRetention(12, false);
            break;
        case 6:
            showPage(*form, "DVR_Page");
            stepDown(find<UpDown>(*form, "DVRCHFPSUP03"));
            break;
        case 7:
            typeInto(bitrate, "3");
            typeInto(bitrate, first);
            break;
        case 8:
            showPage(*form, "DVR_Page");
            stepDown(find<UpDown>(*form, "DVRCHFPSUP03"));
            stepUp(find<UpDown>(*form, "DVRCHFPSUP03"));
            break;
        }
        QCOMPARE(form->isWindowModified(), modified);
        QCOMPARE(shownCaption(*form),
                 QString("marks.rplan") + (modified ? "*" : "") + " - " + releaseCaption());
    }

    // Closing, New or Open Recent over unsaved changes to a plan with a file.
    void askBeforeReplacing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        const std::pair<const char *, QMessageBox::StandardButton> answers[] = {
            {"Save", QMessageBox::Save},
            {"Discard", QMessageBox::Discard},
            {"Cancel", QMessageBox::Cancel}};
        for (const char *action : {"close", "new", "open recent"}) {
            for (const auto &[name, button] : answers)
                QTest::newRow(qPrintable(QString("%1, %2").arg(action, name)))
                    << QString(action) << int(button);
        }
    }

    void askBeforeReplacing()
    {
        QFETCH(QString, action);
        QFETCH(int, answer);
        const QString other = inDocuments("other.rplan");
        writeBytes(other, nvrPlanFile("MT-101", 4, "2.0Mbps"));
        QVERIFY(form->openPlan(other));
        savedThenChanged("asked");
        const QString path = inDocuments("asked.rplan");
        const QByteArray before = bytesOf(path);
        const rp::WindowPlan changed = form->plan();

        bool asked = false;
        answerSaveChanges(QMessageBox::StandardButton(answer), asked);
        if (action == "close")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        else if (action == "new")
            planMenu("NewPlanAction", false);
        else
            openRecent(2, true);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(asked);

        const bool goesOn = answer != QMessageBox::Cancel;
        if (answer == QMessageBox::Save)
            QVERIFY(rp::readPlanFile(bytesOf(path).toStdString()).document->plan == changed);
        else
            QCOMPARE(bytesOf(path), before);
        if (!goesOn) {
            QVERIFY(form->isVisible());
            QVERIFY(form->plan() == changed);
            QVERIFY(form->isWindowModified());
            QCOMPARE(planFileShown(), path);
            return;
        }
        if (action == "close") {
            QVERIFY(!form->isVisible());
        } else if (action == "new") {
            QVERIFY(planFileShown().isEmpty());
            QCOMPARE(form->plan().nvr.model, std::string());
            QCOMPARE(form->windowTitle(), releaseCaption());
        } else {
            QCOMPARE(planFileShown(), other);
            QCOMPARE(form->plan().nvr.model, std::string("MT-101"));
        }
    }

    // "[*]" in a file's name is part of the name, not the modified mark.
    void fileNameWithTheMarkShownAsWritten()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows file names cannot hold \"*\"");
#endif
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-104");
        FileDialogSeen seen;
        saveAs("site [*] north", true, seen);
        QVERIFY(seen.closed);
        QCOMPARE(shownCaption(*form), "site [*] north.rplan - " + releaseCaption());
        pick(find<EditComboBox>(*form, "NVRComboBox02"), "4.0Mbps");
        QCOMPARE(shownCaption(*form), "site [*] north.rplan* - " + releaseCaption());
    }

    void unnamedWindowClosesWithoutAsking()
    {
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-104");
        ModalSpy spy;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(spy.seen(), QStringList());
    }

    // The last eight plans opened or saved, newest first, in every new window;
    // one that is gone is taken off with a word.
    void openRecent()
    {
        QStringList paths;
        for (int i = 1; i <= 9; ++i) {
            paths.prepend(inDocuments(QString("plan %1 & co.rplan").arg(i)));
            writeBytes(paths.front(), nvrPlanFile("MT-101", 4, i % 2 ? "2.0Mbps" : "1.0Mbps"));
            QVERIFY(form->openPlan(paths.front()));
        }
        paths.removeLast();

        // The settings outlive the window.
        finish();
        QVERIFY(start());
        QStringList expected;
        for (int i = 0; i < paths.size(); ++i)
            expected << QString("&%1 %2").arg(i + 1).arg(
                QDir::toNativeSeparators(paths[i]).replace("&", "&&"));
        QCOMPARE(listedRecent(), expected);

        // The third, by keys: opened and first in the list, listed once.
        openRecent(3, true);
        QCOMPARE(planFileShown(), paths[2]);
        QCOMPARE(form->plan().nvr.rows.at(0).bitrate, std::string("2.0Mbps")); // the seventh
        QCOMPARE(RecentPlans::list().front(), paths[2]);
        QCOMPARE(RecentPlans::list(), (QStringList{paths[2], paths[0], paths[1], paths[3], paths[4],
                                                   paths[5], paths[6], paths[7]}));

        // The second is gone: a word, the entry taken off, the window as it was.
        QVERIFY(QFile::remove(paths[1]));
        const rp::WindowPlan shown = form->plan();
        WarningRecorder warnings;
        openRecent(3, false); // paths[1], behind paths[2] and paths[0]
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        QCOMPARE(warnings.seen().front().title, QString("Warning"));
        QCOMPARE(warnings.seen().front().text,
                 QDir::toNativeSeparators(paths[1])
                     + " is no longer there; it has been taken off the recent plans.");
        QVERIFY(!RecentPlans::list().contains(paths[1]));
        QCOMPARE(RecentPlans::list().size(), 7);
        QVERIFY(form->plan() == shown);
        QCOMPARE(planFileShown(), paths[2]);
    }

    // The recent plans in a settings file as earlier versions left it, where
    // a list of one plan reads back as its one text and an empty list as
    // "@Invalid()".
    void recentPlansFromAnEarlierVersion_data()
    {
        QTest::addColumn<QString>("kept"); // the key's text, %1 and %2 standing for two plans
        QTest::addColumn<int>("count");    // of the plans listed, %1 first
        QTest::newRow("none") << "@Invalid()" << 0;
        QTest::newRow("one") << "%1" << 1;
        QTest::newRow("two") << "%1, %2" << 2;
    }

    void recentPlansFromAnEarlierVersion()
    {
        QFETCH(QString, kept);
        QFETCH(int, count);
        const QStringList plans = {inDocuments("first.rplan"), inDocuments("second.rplan")};
        finish();
        const QString settings = QSettings().fileName();
        QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
        writeBytes(settings,
                   "[General]\nrecentPlans=" + kept.arg(plans[0], plans[1]).toUtf8() + "\n");
        QVERIFY(start());
        QStringList expected;
        for (int i = 0; i < count; ++i)
            expected << QString("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(plans[i]));
        QCOMPARE(listedRecent(), count ? expected : QStringList{"No recent plans"});
    }

    // A file that is not a plan this program can read, through each door
    // that opens one: the message names it and what is wrong, and the window
    // stays as it was.
    void badFileLeavesWindow_data()
    {
        QTest::addColumn<int>("index"); // in refusedPlans()
        QTest::addColumn<QString>("door");
        const std::vector<RefusedPlan> plans = refusedPlans();
        for (std::size_t i = 0; i < plans.size(); ++i) {
            for (const QString door : {"Open...", "Open Recent", "drop", "argument"}) {
                // The file dialog opens a folder chosen in it, as a folder.
                if (!(plans[i].folder && door == "Open..."))
                    QTest::addRow("%s, %s", plans[i].row, qPrintable(door)) << int(i) << door;
            }
        }
    }

    void badFileLeavesWindow()
    {
        QFETCH(int, index);
        QFETCH(QString, door);
        const RefusedPlan refused = refusedPlans().at(std::size_t(index));
        const QString name = refused.name;
        const QString reason = refused.reason;
        const QString path = inDocuments(name);
        if (door == "Open Recent") {
            // Opened before, and spoilt since.
            writeBytes(path, nvrPlanFile("MT-101", 4, "1.0Mbps"));
            QVERIFY(form->openPlan(path));
        }
        // A plan with a file, changed since.
        savedThenChanged("shown");
        QVERIFY(placeRefusedPlan(refused, path));
        const rp::WindowPlan plan = form->plan();
        const QStringList figures = shownFigures();
        const QStringList recent = RecentPlans::list();
        const QString caption = shownCaption(*form);

        WarningRecorder warnings;
        if (door == "drop") {
            QVERIFY(dropOn(find<QTabWidget>(*form, "MachinePage"), QPoint(300, 400), path));
        } else if (door == "Open...") {
            // Open... asks about the changes before the dialog; discarding
            // them still keeps them until a plan replaces them.
            bool asked = false;
            answerSaveChanges(QMessageBox::Discard, asked);
            FileDialogSeen seen;
            openByDialog(name, true, seen);
            QVERIFY(seen.closed);
            QVERIFY(asked);
        } else if (door == "Open Recent") {
            QCOMPARE(recent.value(1), path);
            openRecent(2, true);
        } else {
            // As the program opens the plan it was given: often a name in the
            // folder it was started in.
            const QString started = QDir::currentPath();
            QVERIFY(QDir::setCurrent(documents()));
            const bool opened = form->openPlan(name);
            QVERIFY(QDir::setCurrent(started));
            QVERIFY(!opened);
        }
        QTRY_COMPARE(warnings.seen().size(), std::size_t(1));
        QCOMPARE(warnings.seen().front().text,
                 QDir::toNativeSeparators(path) + " cannot be opened: " + reason);
        QVERIFY(form->plan() == plan);
        QCOMPARE(shownFigures(), figures);
        QCOMPARE(RecentPlans::list(), recent);
        QCOMPARE(shownCaption(*form), caption);
        QCOMPARE(planFileShown(), inDocuments("shown.rplan"));
    }

    // An opened plan shows its figures as "Calculate" would, counted as
    // current; a field that cannot be read leaves them empty and the status
    // line names it, until it is mended. New then leaves a page without either.
    void openedPlanFigures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("status");
        const QByteArray plan = nvrPlanFile("MT-104", 4, "2.0Mbps");
        QTest::newRow("readable") << plan << "";
        QTest::newRow("negative bitrate")
            << replaced(plan, "\"2.0Mbps\"", "\"-8Mbps\"") << "CH01: a bitrate such as 2.0Mbps";
        QTest::newRow("text for a bitrate")
            << replaced(plan, "\"2.0Mbps\"", "\"abc\"") << "CH01: a bitrate such as 2.0Mbps";
    }

    void openedPlanFigures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);
        writeBytes(inDocuments("opened.rplan"), bytes);
        WarningRecorder warnings;
        FileDialogSeen seen;
        openByDialog("opened.rplan", true, seen);
        QVERIFY(seen.closed);
        QCOMPARE(warnings.seen().size(), std::size_t(0));
        // The focus on the page's model, where a user goes on.
        QVERIFY2(find<EditComboBox>(*form, "NVRMachineComboBox")->hasFocus(),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QString("nothing")));
        QCOMPARE(planFileShown(), inDocuments("opened.rplan"));
        QVERIFY(!form->isWindowModified());
        QCOMPARE(chosenModel(*form), std::string("MT-104"));
        QCOMPARE(find<QLabel>(*form, "NVRStatusLabel")->text(), status);
        auto *report = find<QGroupBox>(*form, "NVRReportGroupBox");
        if (status.isEmpty()) {
            QVERIFY(report->isVisible());
            QVERIFY(copiedReport(true).contains("MT-104"));
        } else {
            QVERIFY(!report->isVisible());
            typeInto(find<EditComboBox>(*form, "NVRComboBox01"), "2.0Mbps");
            click(find<QPushButton>(*form, "NVRCalculateBtn"));
            QVERIFY(report->isVisible());
            QCOMPARE(find<QLabel>(*form, "NVRStatusLabel")->text(), QString());
        }
        // The opened figures go out of date as any others do.
        pick(find<EditComboBox>(*form, "NVRComboBox02"), "4.0Mbps");
        QVERIFY(form->isWindowModified());
        QCOMPARE(find<QLabel>(*form, "NVRStatusLabel")->text(),
                 QString("Settings changed: press Calculate"));

        bool asked = false;
        answerSaveChanges(QMessageBox::Discard, asked);
        planMenu("NewPlanAction", true);
        QVERIFY(asked);
        QCOMPARE(find<QLabel>(*form, "NVRStatusLabel")->text(), QString());
        QVERIFY(!find<QGroupBox>(*form, "NVRReportGroupBox")->isVisible());
    }

    // A plan file dropped anywhere on the window opens, also over a field that
    // takes dropped text; another file is not the window's.
    void droppedFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opens");
        QTest::newRow("on a page") << "NVR_Page" << "dropped.rplan" << true;
        QTest::newRow("on the menu bar") << "MenuBar" << "dropped.rplan" << true;
        QTest::newRow("on the model field") << "NVRMachineComboBox" << "dropped.rplan" << true;
        QTest::newRow("upper-case suffix") << "NVR_Page" << "DROPPED.RPLAN" << true;
        QTest::newRow("not a plan") << "NVR_Page" << "dropped.txt" << false;
    }

    void droppedFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, file);
        QFETCH(bool, opens);
        const QString path = inDocuments(file);
        writeBytes(path, nvrPlanFile("MT-102", 16, "1.5Mbps"));
        QWidget *on = find<QWidget>(*form, target);
        if (auto *box = qobject_cast<EditComboBox *>(on))
            on = box->lineEdit();
        const QPoint at = on->rect().center() + QPoint(on->width() / 4, 0);
        WarningRecorder warnings;
        QCOMPARE(dropOn(on, at, path), opens);
        if (opens) {
            QTRY_COMPARE(shownCaption(*form), file + " - " + releaseCaption());
            QCOMPARE(planFileShown(), path);
            QCOMPARE(form->plan().nvr.model, std::string("MT-102"));
            QCOMPARE(int(form->plan().nvr.rows.size()), 16);
            QCOMPARE(form->plan().nvr.rows.at(15).bitrate, std::string("1.5Mbps"));
            QCOMPARE(shownCaption(*form), file + " - " + releaseCaption());
        } else {
            QTest::qWait(20);
            QVERIFY(planFileShown().isEmpty());
            QCOMPARE(form->plan().nvr.model, std::string());
        }
        QCOMPARE(warnings.seen().size(), std::size_t(0));
    }

    // A save that cannot finish says why and leaves the older file as it was.
    void failedSaveKeepsOlderFile()
    {
        savedThenChanged("kept");
        const QString path = inDocuments("kept.rplan");
        const QByteArray older = bytesOf(path);
        const QStringList files = QDir(documents()).entryList(QDir::Files);
        WarningRecorder warnings;
        {
            const SaveBlocker blocker(path, 0);
            QVERIFY(blocker.holds());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        const QString message = warnings.seen().front().text;
        QVERIFY2(message.startsWith("The plan could not be saved as "
                                    + QDir::toNativeSeparators(path) + " ("),
                 qPrintable(message));
        QVERIFY2(message.endsWith("). Nothing was written: an older file of that name is "
                                  "unchanged."),
                 qPrintable(message));
        QCOMPARE(bytesOf(path), older);
        QCOMPARE(QDir(documents()).entryList(QDir::Files), files);
        QVERIFY(form->isWindowModified());

        // Once the disk takes it again, the same key saves. The window system
        // gives the window its activation back when the box closes; offscreen, the test does.
        regainActivation(form.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!form->isWindowModified());
        QVERIFY(rp::readPlanFile(bytesOf(path).toStdString()).document->plan == form->plan());
    }

    // A save onto a file system that cannot take it says why, and leaves the
    // older file byte for byte and no temporary file beside it.
    void savedOntoAFaultKeepsTheOlderFile_data()
    {
        addWriteFaults();
    }

    void savedOntoAFaultKeepsTheOlderFile()
    {
        QFETCH(QString, fault);
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-104");
        FaultyFolder faulty(fault, folder.filePath("faulty"), "kept.rplan",
                            nvrPlanFile("MT-101", 4, "1.0Mbps"));
        QVERIFY2(faulty.problem().isEmpty(), qPrintable(faulty.problem()));
        WarningRecorder warnings;
        FileDialogSeen seen;
        QVERIFY(faulty.during([&] { saveAs(faulty.file(), true, seen); }));
        QVERIFY(seen.closed);
        QCOMPARE(faulty.changes(), QString());
        QCOMPARE(warnings.seen().size(), std::size_t(1));
        const QString message = warnings.seen().front().text;
        QVERIFY2(saysWhy(message,
                         "The plan could not be saved as " + QDir::toNativeSeparators(faulty.file())
                             + " (",
                         faulty.reason(),
                         "). Nothing was written: an older file of that name is unchanged."),
                 qPrintable(message));
        // The window names no file, as before.
        QCOMPARE(shownCaption(*form), releaseCaption());
    }

private:
    // A drag of the file entering the window over this point of the widget,
    // moving and dropped, as the window system hands them to the window;
    // whether the drop was taken.
    static bool dropOn(QWidget *on, QPoint at, const QString &path)
    {
        QWindow *window = on->window()->windowHandle();
        if (!window)
            return false;
        at = on->mapTo(on->window(), at);
        const auto send = [window](QEvent *event) {
            QSpontaneKeyEvent::setSpontaneous(event);
            return QApplication::instance()->notify(window, event);
        };
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path); // as file managers offer it too
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        send(&enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                            Qt::LeftButton, Qt::NoModifier);
        send(&move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::NoButton,
                        Qt::NoModifier);
        send(&drop);
        return drop.isAccepted();
    }
};

RP_TEST_MAIN(PlanFileTest)
#include "plan_file_test.moc"
