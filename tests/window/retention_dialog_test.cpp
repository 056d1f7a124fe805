// "Disk for a Retention Period..." as a user reaches it, with the mouse or
// the keyboard alone: the days typed and stepped, the figures read as a
// screen reader reads them, and "Use This Size" setting the page's disk and
// recalculating the report, which then carries the days asked for.

#include "tests/support/ModalSupport.h"
#include "tests/window/WindowFixture.h"

#include "window/RetentionDialog.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionSpinBox>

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
    QMap<QString, QString> figures;
    bool useEnabled = false;
};

Step readDialog(RetentionDialog *dialog)
{
    Step step;
    step.days = dialog->findChild<QSpinBox *>("RetentionDays")->value();
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        const QString description = accessibleText(label, QAccessible::Description);
        if (!description.isEmpty())
            step.figures[description] = accessibleText(label, QAccessible::Name);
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

    QMenu *menuFromModelField()
    {
        regainActivation(form.get());
        QTest::mouseClick(find<EditComboBox>(*form, "NVRMachineComboBox")->lineEdit(),
                          Qt::LeftButton);
        return keyMenu();
    }

    QString copied()
    {
        QMenu *menu = menuFromModelField();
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
        QMenu *menu = menuFromModelField();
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
        const QString text = copied();
        QVERIFY2(text.contains("Hard Disk Size (GB)\t8192\n"), qPrintable(text));
        QVERIFY2(text.contains("Full Record Time (Day)\t96.073\n"), qPrintable(text));
        QVERIFY2(text.endsWith("Retention (Day)\t91\n"
                               "Usable Capacity Needed (GB)\t7216.255\n"
                               "Hard Disk Size Needed (GB)\t7759.414\n"
                               "Smallest Listed Hard Disk Size\t8.0TB\n"),
                 qPrintable(text));
    }

    // With the mouse: the up-down's arrows, a period no listed disk holds,
    // and Close, which leaves the disk as it was but has the report carry
    // the days.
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
        QCOMPARE(steps[0].figures["Smallest listed hard disk size"],
                 "None: even the largest listed size, 24.0TB, is not enough.");
        QVERIFY(!steps[0].useEnabled);
        QCOMPARE(steps[1].days, 3002);
        QCOMPARE(find<EditComboBox>(*form, "DiskSizeComboBox")->text(), "250GB");
        const QString text = copied();
        QVERIFY2(text.contains("Retention (Day)\t3002\n"), qPrintable(text));
        QVERIFY2(text.endsWith("Smallest Listed Hard Disk Size\tnone: even the largest listed "
                               "size is not enough\n"),
                 qPrintable(text));
    }

    // Every control of the dialog is named for a screen reader; Tab reaches
    // each figure, which reads out as itself, its caption and what it holds.
    void readsWellToAScreenReader()
    {
        nvrEstimate();
        QMenu *menu = menuFromModelField();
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
            for (int i = 0; i < 6; ++i) {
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
              "2378.985 | Usable Capacity Needed (GB): | Usable capacity needed in GB",
              "2558.049 | Hard Disk Size Needed (GB): | Hard disk size needed in GB",
              "3.0TB | Smallest Listed Hard Disk Size: | Smallest listed hard disk size"})
            QVERIFY2(reached.contains(stop), qPrintable(reached.join("\n")));
    }
};

QTEST_MAIN(RetentionDialogTest)
#include "retention_dialog_test.moc"
