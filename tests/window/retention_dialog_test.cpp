// "Disk for a Retention Period..." as a user reaches it, with the mouse or
// the keyboard alone: the days typed and stepped, the figures read as a
// screen reader reads them, and "Use This Size" setting the page's disk and
// recalculating the report, which then carries the days asked for.

#include "tests/support/ModalSupport.h"
#include "tests/support/NvrEstimateFixture.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include "window/RetentionDialog.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionSpinBox>

#include <functional>

using namespace testsupport;

namespace {

QString accessibleText(QWidget *w, QAccessible::Text kind)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(kind) : QString();
}

// The captions a screen reader names as the widget's labels.
QStringList labelledBy(QWidget *w)
{
    QStringList texts;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    for (const auto &[other, relation] : iface->relations(QAccessible::Label))
        texts << other->text(QAccessible::Name);
    return texts;
}

// What the dialog showed at each step, read as a screen reader would: each
// figure by its description.
struct Step {
    int days = 0;
    int hours = 0;
    int share = 0;
    QMap<QString, QString> figures;
    QMap<QString, QString> shown; // the same figures as drawn
    bool useEnabled = false;
};

Step readDialog(RetentionDialog *dialog)
{
    Step step;
    step.days = dialog->findChild<QSpinBox *>("RetentionDays")->value();
    step.hours = dialog->findChild<QSpinBox *>("RetentionHours")->value();
    step.share = dialog->findChild<QSpinBox *>("RetentionShare")->value();
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        const QString description = accessibleText(label, QAccessible::Description);
        if (!description.isEmpty()) {
            step.figures[description] = accessibleText(label, QAccessible::Name);
            step.shown[description] = label->text();
        }
    }
    step.useEnabled = dialog->findChild<QPushButton *>("RetentionUseButton")->isEnabled();
    return step;
}

} // namespace

class RetentionDialogTest : public WindowTest
{
    Q_OBJECT

private:
    // MT-104 with CH02 cleared and CH03 at 4.0Mbps: 3.304 GB per hour.
    void nvrEstimate()
    {
        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-104");
        pick(find<EditComboBox>(*form, "NVRComboBox" + two(3)), "4.0Mbps");
        click(find<QCheckBox>(*form, "NVRCheckBox" + two(2)));
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
    }

    // What "Copy Report" gives after nvrEstimate() on the disk of that
    // text, its full-record figures as the page shows them.
    QString copiedNvrEstimate(const QString &diskGB)
    {
        const auto shown = [this](const char *name) { return find<QLabel>(*form, name)->text(); };
        // The shared example's lines up to its disk, which differs here.
        const QString disk = QStringLiteral("Hard Disk Size (GB)\t");
        return CopiedNvr.section(disk, 0, 0) + disk
               + diskGB + "\nFull Record Time (Hour)\t" + shown("NVRFullRecordTimeValueLabel")
               + "\nFull Record Time (Day)\t" + shown("NVRFullRecordDayValueLabel") + "\n";
    }

    QMenu *menuByKey(const QString &page = "NVR_Page")
    {
        regainActivation(form.get());
        return keyMenuFrom(
            find<QCheckBox>(*form, pagePrefix(page) + "RecordMobileStreamCheckBox"));
    }

    // Opens the dialog from the page's Menu key and runs act in it, which
    // closes it; whether it opened and closed.
    bool inDialog(const QString &page, std::function<void(RetentionDialog *)> act)
    {
        QMenu *menu = menuByKey(page);
        if (!menu)
            return false;
        bool ran = false;
        whenModalOpens<RetentionDialog>([&ran, act](RetentionDialog *dialog) {
            act(dialog);
            ran = true;
        });
        clickEntry(menu, menuEntry(menu, "Disk for a Retention Period..."));
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
            return false;
        regainActivation(form.get());
        return ran;
    }

    static void typeDays(RetentionDialog *dialog, int days)
    {
        QSpinBox *field = dialog->findChild<QSpinBox *>("RetentionDays");
        field->selectAll();
        QTest::keyClicks(field, QString::number(days));
    }

    static void close(RetentionDialog *dialog)
    {
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close),
            Qt::LeftButton);
    }

    QString copied(const QString &page = "NVR_Page")
    {
        QMenu *menu = menuByKey(page);
        if (!menu)
            return "no menu";
        QAction *copy = menuEntry(menu, "Copy Report");
        clickEntry(menu, copy);
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
            return "the menu stayed open";
        return QGuiApplication::clipboard()->text();
    }

private slots:
    // Keyboard alone: Menu, the entry by arrows, days typed, one step up,
    // Enter for "Use This Size".
    void keyboardOnlyUsesTheSize()
    {
        nvrEstimate();
        QCOMPARE(find<EditComboBox>(*form, "DiskSizeComboBox")->text(), "250GB");
        QMenu *menu = menuByKey();
        QVERIFY(menu);
        QAction *entry = menuEntry(menu, "Disk for a Retention Period...");
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());

        std::vector<Step> steps;
        bool spinHadFocus = false;
        whenModalOpens<RetentionDialog>([&](RetentionDialog *dialog) {
            QSpinBox *days = dialog->findChild<QSpinBox *>("RetentionDays");
            spinHadFocus = days->hasFocus();
            steps.push_back(readDialog(dialog));
            // The days are selected when the dialog opens: typing replaces them.
            QTest::keyClicks(days, "90");
            steps.push_back(readDialog(dialog));
            QTest::keyClick(days, Qt::Key_Up);
            steps.push_back(readDialog(dialog));
            QTest::keyClick(days, Qt::Key_Return);
        });
        while (menu->activeAction() != entry)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QVERIFY(spinHadFocus);
        QCOMPARE(steps.size(), std::size_t(3));
        QCOMPARE(steps[0].days, 30);
        QCOMPARE(steps[0].figures["Usable capacity needed in GB"], "2378.985");
        QCOMPARE(steps[0].figures["Hard disk size needed in GB"], "2558.049");
        QCOMPARE(steps[0].figures["Smallest listed hard disk size"], "3.0TB");
        QCOMPARE(steps[1].days, 90);
        QCOMPARE(steps[1].figures["Smallest listed hard disk size"], "8.0TB");
        QCOMPARE(steps[2].days, 91);
        QCOMPARE(steps[2].figures["Usable capacity needed in GB"], "7216.255");
        QVERIFY(steps[2].useEnabled);

        // The page now shows the chosen size and a report worked out for it.
        QCOMPARE(find<EditComboBox>(*form, "DiskSizeComboBox")->text(), "8.0TB");
        QCOMPARE(find<QLabel>(*form, "NVRFullRecordDayValueLabel")->text(), "96.073");
        QCOMPARE(copied(), copiedNvrEstimate("8192")
                               + "Retention (Day)\t91\n"
                                 "Usable Capacity Needed (GB)\t7216.255\n"
                                 "Hard Disk Size Needed (GB)\t7759.414\n"
                                 "Smallest Listed Hard Disk Size\t8.0TB\n");
    }

    // With the mouse: the up-down's arrows, a period no listed disk holds,
    // and Close, which leaves the disk as it was but has the report carry
    // the days and warn that the disk holds fewer.
    void tooLongForAnyListedDisk()
    {
        nvrEstimate();
        QGroupBox *report = find<QGroupBox>(*form, "NVRReportGroupBox");
        QMenu *menu = rightClickMenu(report, QPoint(report->width() - 4, report->height() - 4));
        QVERIFY(menu);
        std::vector<Step> steps;
        QString statement;
        whenModalOpens<RetentionDialog>([&](RetentionDialog *dialog) {
            QSpinBox *days = dialog->findChild<QSpinBox *>("RetentionDays");
            days->selectAll();
            QTest::keyClicks(days, "3000");
            steps.push_back(readDialog(dialog));
            // The up arrow of the up-down, clicked twice.
            QStyleOptionSpinBox option;
            option.initFrom(days);
            option.subControls = QStyle::SC_SpinBoxUp;
            const QRect up = days->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                           QStyle::SC_SpinBoxUp, days);
            QTest::mouseClick(days, Qt::LeftButton, {}, up.center());
            QTest::mouseClick(days, Qt::LeftButton, {}, up.center());
            steps.push_back(readDialog(dialog));
            QDialogButtonBox *buttons = dialog->findChild<QDialogButtonBox *>();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
        });
        clickEntry(menu, menuEntry(menu, "Disk for a Retention Period..."));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        regainActivation(form.get());

        QCOMPARE(steps.size(), std::size_t(2));
        QCOMPARE(steps[0].days, 3000);
        // 3.304 GB/h x 24 h x 3,000 days = 237,898.5 GB, 10.4 of 24.0TB's 22,855.68.
        QCOMPARE(steps[0].figures["Smallest listed hard disk size"],
                 "None alone is enough: 11 x 24.0TB (the largest) would hold the days.");
        QVERIFY(!steps[0].useEnabled);
        QCOMPARE(steps[1].days, 3002);
        QCOMPARE(find<EditComboBox>(*form, "DiskSizeComboBox")->text(), "250GB");
        QCOMPARE(copied(), copiedNvrEstimate("250") + "Retention (Day)\t3002\n"
                               + "Usable Capacity Needed (GB)\t"
                               + steps[1].figures["Usable capacity needed in GB"]
                               + "\nHard Disk Size Needed (GB)\t"
                               + steps[1].figures["Hard disk size needed in GB"]
                               + "\nSmallest Listed Hard Disk Size\tnone alone is enough: "
                                 "11 x 24.0TB\n"
                                 // 2.932 is the page's Full Record Time (Day);
                                 // 255975.406 GB needed / 24576 GB = 10.4.
                                 "Warning\tThe disk holds 2.932 days, fewer than the 3002 "
                                 "days asked for; 11 x 24.0TB would hold them.\n");
    }

    // Hybrid and DVR as NVR: the page's own total, the size it needs set on
    // the page, and the report carrying the period; nothing recorded, any
    // disk holds it.
    void everyPageAsksForItsOwnTotal_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("clearChannels");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("figures"); // usable, disk size, listed
        // 4 x (2,048 + 2,000) + 64 kbit/s: 6.813 GB per hour.
        QTest::newRow("Hybrid") << "Hybrid_Page" << "MT-301" << false << 7
                                << QStringList{"1144.552", "1230.701", "1.5TB"};
        // 4 x (2/3 of 4,194,304 + 786,432) + 32,000 bit/s: 6.019 GB per hour.
        QTest::newRow("DVR") << "DVR_Page" << "MT-501" << false << 7
                             << QStringList{"1011.237", "1087.352", "1.5TB"};
        QTest::newRow("DVR, nothing recorded")
            << "DVR_Page" << "MT-501" << true << 30
            << QStringList{"0.000", "0.000", "250GB (nothing is recorded: any disk holds it)"};
    }

    void everyPageAsksForItsOwnTotal()
    {
        QFETCH(QString, page);
        QFETCH(QString, model);
        QFETCH(bool, clearChannels);
        QFETCH(int, days);
        QFETCH(QStringList, figures);
        const QString prefix = pagePrefix(page);
        showPage(*form, page);
        pick(find<EditComboBox>(*form, prefix + "MachineComboBox"), model);
        if (clearChannels)
            click(find<QCheckBox>(*form, prefix + "SetAllCheckBox"));
        click(find<QPushButton>(*form, prefix + "CalculateBtn"));
        Step shown;
        QVERIFY(inDialog(page, [&](RetentionDialog *dialog) {
            typeDays(dialog, days);
            shown = readDialog(dialog);
            QTest::keyClick(dialog->findChild<QSpinBox *>("RetentionDays"), Qt::Key_Return);
        }));
        QCOMPARE(shown.days, days);
        QCOMPARE(shown.figures["Usable capacity needed in GB"], figures[0]);
        QCOMPARE(shown.figures["Hard disk size needed in GB"], figures[1]);
        QCOMPARE(shown.figures["Smallest listed hard disk size"], figures[2]);
        QVERIFY(shown.useEnabled);
        const QString listed = figures[2].section(' ', 0, 0);
        QCOMPARE(find<EditComboBox>(*form, prefix + "DiskSizeComboBox")->text(), listed);
        const QString text = copied(page);
        QVERIFY2(text.endsWith(QString("Full Record Time (Day)\t%1\n"
                                       "Retention (Day)\t%2\n"
                                       "Usable Capacity Needed (GB)\t%3\n"
                                       "Hard Disk Size Needed (GB)\t%4\n"
                                       "Smallest Listed Hard Disk Size\t%5\n")
                                   .arg(find<QLabel>(*form, prefix + "FullRecordDayValueLabel")
                                            ->text())
                                   .arg(days)
                                   .arg(figures[0], figures[1], listed)),
                 qPrintable(text));
    }

    // Close offers no size: the page keeps its disk and its figures, though
    // a listed size would have done.
    void closeChangesNoDisk()
    {
        nvrEstimate();
        const QString before = find<QLabel>(*form, "NVRFullRecordDayValueLabel")->text();
        Step shown;
        QVERIFY(inDialog("NVR_Page", [&](RetentionDialog *dialog) {
            shown = readDialog(dialog);
            close(dialog);
        }));
        QCOMPARE(shown.figures["Smallest listed hard disk size"], "3.0TB");
        QVERIFY(shown.useEnabled);
        QCOMPARE(find<EditComboBox>(*form, "DiskSizeComboBox")->text(), "250GB");
        QCOMPARE(find<QLabel>(*form, "NVRFullRecordDayValueLabel")->text(), before);
    }

    // An empty or out-of-range entry (days, hours or share) shows no figures
    // and cannot be used, nor does stepping another entry bring them back; a
    // value in range does. Closed so, it asks for no days.
    void anUnreadableEntryClearsTheFigures_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("valid"); // typed again, it brings the figures back
        QTest::addColumn<QString>("reason");
        const QString days = "Type a number of days from 1 to 3650";
        const QString hours = "Type a number of hours from 1 to 24";
        const QString share = "Type a share from 1 to 100 percent";
        QTest::newRow("days empty") << "RetentionDays" << "" << "30" << days;
        QTest::newRow("days zero") << "RetentionDays" << "0" << "30" << days;
        QTest::newRow("hours empty") << "RetentionHours" << "" << "24" << hours;
        QTest::newRow("hours zero") << "RetentionHours" << "0" << "24" << hours;
        QTest::newRow("share empty") << "RetentionShare" << "" << "100" << share;
        QTest::newRow("share zero") << "RetentionShare" << "0" << "100" << share;
    }

    void anUnreadableEntryClearsTheFigures()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, valid);
        QFETCH(QString, reason);
        nvrEstimate();
        Step unreadable;
        Step mended;
        Step stepped; // another entry changed while this one is unreadable
        QString shownReason;
        QVERIFY(inDialog("NVR_Page", [&](RetentionDialog *dialog) {
            auto *entry = dialog->findChild<QSpinBox *>(field);
            // Reached with Alt and the caption's letter, as a user would.
            QTest::keyClick(dialog, field == "RetentionDays"    ? Qt::Key_K
                                    : field == "RetentionHours" ? Qt::Key_H
                                                                : Qt::Key_S,
                            Qt::AltModifier);
            if (!entry->hasFocus())
                return close(dialog);
            entry->selectAll();
            QTest::keyClick(entry, Qt::Key_Delete);
            QTest::keyClicks(entry, typed);
            unreadable = readDialog(dialog);
            shownReason = dialog->findChild<QPushButton *>("RetentionUseButton")->toolTip();
            auto *other = dialog->findChild<QSpinBox *>(field == "RetentionDays" ? "RetentionHours"
                                                                                  : "RetentionDays");
            QTest::keyClick(other, Qt::Key_Down);
            stepped = readDialog(dialog);
            QTest::keyClick(other, Qt::Key_Up);
            entry->setFocus();
            entry->selectAll();
            QTest::keyClicks(entry, valid);
            mended = readDialog(dialog);
            entry->selectAll();
            QTest::keyClick(entry, Qt::Key_Delete);
            QTest::keyClicks(entry, typed);
            close(dialog);
        }));
        QVERIFY2(!unreadable.figures.isEmpty(), "the letter did not reach the entry");
        QVERIFY(!unreadable.useEnabled);
        QCOMPARE(shownReason, reason);
        QVERIFY(!stepped.useEnabled);
        for (const QString &figure : stepped.shown.keys())
            QCOMPARE(stepped.shown[figure], QString());
        // Shown empty (a screen reader then names the caption instead).
        QCOMPARE(unreadable.shown.size(), mended.shown.size());
        for (const QString &figure : unreadable.shown.keys())
            QCOMPARE(unreadable.shown[figure], QString());
        QVERIFY(mended.useEnabled);
        QCOMPARE(mended.figures["Smallest listed hard disk size"], "3.0TB");
        QVERIFY(!copied().contains("Retention"));
    }

    // The dialog opens with the days and hours asked for last, and the report
    // carries them, until a model change forgets them.
    void theDaysLastUntilTheModelChanges()
    {
        nvrEstimate();
        QVERIFY(inDialog("NVR_Page", [](RetentionDialog *dialog) {
            typeDays(dialog, 45);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "10");
            close(dialog);
        }));
        Step reopened;
        QVERIFY(inDialog("NVR_Page", [&](RetentionDialog *dialog) {
            reopened = readDialog(dialog);
            close(dialog);
        }));
        QCOMPARE(reopened.days, 45);
        QCOMPARE(reopened.hours, 10);
        QCOMPARE(reopened.share, 100);
        const QString asked = copied();
        QVERIFY2(asked.contains("Retention (Day)\t45\nRecording Schedule\t10 hours a day, all "
                                "recorded\n"),
                 qPrintable(asked));

        pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-101");
        click(find<QPushButton>(*form, "NVRCalculateBtn"));
        const QString text = copied();
        QVERIFY2(text.endsWith(
                     "\nFull Record Time (Day)\t"
                     + find<QLabel>(*form, "NVRFullRecordDayValueLabel")->text() + "\n"),
                 qPrintable(text));
        QVERIFY(inDialog("NVR_Page", [&](RetentionDialog *dialog) {
            reopened = readDialog(dialog);
            close(dialog);
        }));
        QCOMPARE(reopened.days, 30);
        QCOMPARE(reopened.hours, 24);
    }

    // Office hours recorded on motion, typed as a user types them: the days,
    // Tab, the hours, Tab, the share, Enter for "Use This Size". The disk the
    // days need shrinks with the schedule; the page's own figures stay as
    // they are, worked out around the clock, and the report says the schedule.
    void aScheduleScalesTheDisk()
    {
        nvrEstimate();
        const QString hourTotal = find<QLabel>(*form, "NVRHourTotalDataValueLabel")->text();
        std::vector<Step> steps;
        QVERIFY(inDialog("NVR_Page", [&](RetentionDialog *dialog) {
            steps.push_back(readDialog(dialog));
            QWidget *days = QApplication::focusWidget();
            QTest::keyClicks(days, "30");
            QTest::keyClick(days, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "12");
            steps.push_back(readDialog(dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "50");
            steps.push_back(readDialog(dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }));
        QCOMPARE(steps.size(), std::size_t(3));
        // Opened around the clock.
        QCOMPARE(steps[0].hours, 24);
        QCOMPARE(steps[0].share, 100);
        QCOMPARE(steps[0].figures["Usable capacity needed in GB"], "2378.985");
        // 12 of 24 hours: 3.3041 GB/h x 12 h x 30 days, more than 1.0TB holds (952.32).
        QCOMPARE(steps[1].hours, 12);
        QCOMPARE(steps[1].figures["Usable capacity needed in GB"], "1189.493");
        QCOMPARE(steps[1].figures["Smallest listed hard disk size"], "1.5TB");
        // And half of those recorded: a quarter, 594.746 GB; / 0.93 = 639.512 GB.
        QCOMPARE(steps[2].share, 50);
        QCOMPARE(steps[2].figures["Usable capacity needed in GB"], "594.746");
        QCOMPARE(steps[2].figures["Hard disk size needed in GB"], "639.512");
        QCOMPARE(steps[2].figures["Smallest listed hard disk size"], "750GB");
        QVERIFY(steps[2].useEnabled);

        QCOMPARE(find<EditComboBox>(*form, "DiskSizeComboBox")->text(), "750GB");
        QCOMPARE(find<QLabel>(*form, "NVRHourTotalDataValueLabel")->text(), hourTotal);
        const QString text = copied();
        QVERIFY2(text.contains("Total Data/Hour (GB)\t3.304\n"
                               "Total Data/Day (GB)\t79.300\n"
                               "Hard Disk Size (GB)\t750\n"),
                 qPrintable(text));
        QVERIFY2(text.endsWith("Retention (Day)\t30\n"
                               "Recording Schedule\t12 hours a day, 50% of them recorded\n"
                               "Usable Capacity Needed (GB)\t594.746\n"
                               "Hard Disk Size Needed (GB)\t639.512\n"
                               "Smallest Listed Hard Disk Size\t750GB\n"),
                 qPrintable(text));

        // Opened again, the dialog holds the schedule asked for.
        Step reopened;
        QVERIFY(inDialog("NVR_Page", [&](RetentionDialog *dialog) {
            reopened = readDialog(dialog);
            close(dialog);
        }));
        QCOMPARE(reopened.hours, 12);
        QCOMPARE(reopened.share, 50);
    }

    // Every control of the dialog is named for a screen reader; Tab reaches
    // each figure, which reads out as itself, its caption and what it holds.
    void readsWellToAScreenReader()
    {
        nvrEstimate();
        QMenu *menu = menuByKey();
        QVERIFY(menu);
        QStringList unnamed;
        QStringList reached;
        whenModalOpens<RetentionDialog>([&](RetentionDialog *dialog) {
            for (QWidget *w : dialog->findChildren<QWidget *>()) {
                // A spin box's field is read out as the spin box itself.
                const bool spinField = qobject_cast<QAbstractSpinBox *>(w->parentWidget());
                if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && !spinField
                    && accessibleText(w, QAccessible::Name).isEmpty())
                    unnamed << w->metaObject()->className();
            }
            for (int i = 0; i < 8; ++i) {
                QWidget *focus = QApplication::focusWidget();
                reached << QStringList{accessibleText(focus, QAccessible::Name),
                                       labelledBy(focus).join(""),
                                       accessibleText(focus, QAccessible::Description)}
                               .join(" | ");
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        clickEntry(menu, menuEntry(menu, "Disk for a Retention Period..."));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        for (const char *stop :
             {"Days to keep | Days to keep: | From 1 to 3650 days",
              "Recording hours per day | Recording hours per day: | From 1 to 24 hours",
              "Share of those hours recorded | Share of those hours recorded (%): | From 1 to 100 "
              "percent; less than 100 when recording on motion or events",
              "2378.985 | Usable Capacity Needed (GB): | Usable capacity needed in GB",
              "2558.049 | Hard Disk Size Needed (GB): | Hard disk size needed in GB",
              "3.0TB | Smallest Listed Hard Disk Size: | Smallest listed hard disk size"})
            QVERIFY2(reached.contains(stop), qPrintable(reached.join("\n")));
    }
};

RP_TEST_MAIN(RetentionDialogTest)
#include "retention_dialog_test.moc"
