// What a screen reader finds in the window: every control it can reach names
// itself, and every figure of a report can be read together with what it is.

#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <memory>

using namespace testsupport;

namespace {

// Texts that stand in for a figure until the first "Calculate", and which a
// screen reader must never speak as the name of a control.
bool isPlaceholder(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(BitRateValue|CIFValue|HourValue|DayValue|HourData\\d\\d)$"));
    return pattern.match(name).hasMatch();
}

QString describe(const QWidget *w)
{
    QString path;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty()) {
            path = p->objectName() + (path.isEmpty() ? QString() : " > " + path);
            if (!p->objectName().startsWith("qt_"))
                break;
        } else if (path.isEmpty()) {
            path = p->metaObject()->className();
        }
    }
    return path;
}

// Everything in the window the user can act on: what takes the keyboard focus
// or reacts to a click (the up-downs' arrows take no focus but are buttons).
// The combo boxes' drop-down lists live in their own popup windows and are
// spoken item by item, so they are left out.
QList<QWidget *> interactiveControls(MainWindow &form)
{
    QList<QWidget *> found;
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (w->window() != &form)
            continue;
        // A figure that can be selected for copying takes a click's focus,
        // but it is read, not operated: the figure checks cover it.
        if (qobject_cast<QLabel *>(w))
            continue;
        if (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(w))
            found << w;
    }
    return found;
}

QString nameOf(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// The texts of the labels that label this one for assistive tools.
QStringList labelledBy(QWidget *w)
{
    QStringList texts;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    for (const auto &[other, relation] : iface->relations(QAccessible::Label))
        texts << other->text(QAccessible::Name).trimmed();
    texts.removeAll(QString());
    return texts;
}

// Every label showing a figure: the report lines, the channel rows and the
// frame-rate panels.
QList<QLabel *> figureLabels(MainWindow &form)
{
    QList<QLabel *> found;
    for (QLabel *l : form.findChildren<QLabel *>()) {
        const QString name = l->objectName();
        if (name.contains("ValueLabel") || name.contains("HourDataLabel")
            || qobject_cast<Panel *>(l))
            found << l;
    }
    return found;
}

} // namespace

class AccessibilityTest : public WindowTest
{
    Q_OBJECT

private slots:
    void everyControlHasASpokenName();
    void editableSelectorsNameTheirEditor();
    void namesTellTheControlsOfAPageApart();
    void pageTabsAreNamed();
    void figuresAreReadWithWhatTheyMean();
};

void AccessibilityTest::everyControlHasASpokenName()
{
    const QList<QWidget *> controls = interactiveControls(*form);
    // The rows, the hot keys and the reports all exist, hidden or not.
    QVERIFY(controls.size() > 300);
    QStringList unnamed;
    for (QWidget *w : controls) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface) {
            unnamed << describe(w) + " (no accessible interface)";
            continue;
        }
        QString name = iface->text(QAccessible::Name).trimmed();
        // Qt on Unix names a combo box by its shown text and lets the edit
        // field inside carry its identity; that field is checked on its own.
        auto *combo = qobject_cast<QComboBox *>(w);
        if (combo && combo->isEditable())
            name = nameOf(combo->lineEdit());
        if (name.isEmpty() || isPlaceholder(name) || name == w->objectName())
            unnamed << describe(w) + " '" + name + "'";
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("\n")));
}

void AccessibilityTest::editableSelectorsNameTheirEditor()
{
    const QList<EditComboBox *> boxes = form->findChildren<EditComboBox *>();
    QCOMPARE(boxes.size(), 25 + 16 * 2 + 16 * 2 + 3 + 5 + 3);
    for (EditComboBox *box : boxes) {
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
        // The edit field is what takes the typing, so it must say the same.
        QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(box->lineEdit());
        QCOMPARE(edit->text(QAccessible::Name), box->accessibleName());
    }
    QCOMPARE(find<EditComboBox>(*form, "NVRComboBox" + two(3))->accessibleName(),
             QString("CH03 bitrate"));
    QCOMPARE(nameOf(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(16))->lineEdit()),
             QString("CH16 camera type"));
    QCOMPARE(nameOf(find<EditComboBox>(*form, "DiskSizeComboBox")->lineEdit()),
             QString("Hard Disk Size"));
    QCOMPARE(nameOf(find<EditComboBox>(*form, "DVRMachineComboBox")->lineEdit()),
             QString("DVR model"));
    // The disk-size selectors are also labelled by the caption beside them
    // (and, as everything in a group, by the group's title).
    QCOMPARE(labelledBy(find<EditComboBox>(*form, "HYBRIDDiskSizeComboBox")),
             (QStringList{"Hard Disk Size :", "Report"}));
}

void AccessibilityTest::namesTellTheControlsOfAPageApart()
{
    // Two tab stops of one page with the same name ("Set", "CH03") could not be
    // told apart by ear.
    for (QWidget *page : {find<QWidget>(*form, "NVR_Page"), find<QWidget>(*form, "Hybrid_Page"),
                          find<QWidget>(*form, "DVR_Page")}) {
        QMap<QString, QString> seen;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().startsWith("qt_")
                || w->objectName().isEmpty())
                continue;
            const QString name = w->accessibleName().isEmpty() ? nameOf(w) : w->accessibleName();
            QVERIFY2(!seen.contains(name),
                     qPrintable(w->objectName() + " and " + seen.value(name) + ": " + name));
            seen.insert(name, w->objectName());
        }
        QVERIFY(seen.size() > 50);
    }
}

void AccessibilityTest::pageTabsAreNamed()
{
    QAccessibleInterface *bar =
        QAccessible::queryAccessibleInterface(find<QTabWidget>(*form, "MachinePage")->tabBar());
    QStringList tabs;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface *tab = bar->child(i);
        if (tab->role() == QAccessible::PageTab)
            tabs << tab->text(QAccessible::Name);
    }
    QCOMPARE(tabs, (QStringList{"NVR", "DVR", "Hybrid"}));
}

void AccessibilityTest::figuresAreReadWithWhatTheyMean()
{
    // A report on each page, so that every figure holds a number.
    WarningRecorder warnings;
    typeInto(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-109");
    click(find<QPushButton>(*form, "NVRCalculateBtn"));
    showPage(*form, "DVR_Page");
    typeInto(find<EditComboBox>(*form, "DVRMachineComboBox"), "MT-502");
    click(find<QPushButton>(*form, "DVRCalculateBtn"));
    showPage(*form, "Hybrid_Page");
    typeInto(find<EditComboBox>(*form, "HYBRIDMachineComboBox"), "MT-303");
    click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));

    const QList<QLabel *> figures = figureLabels(*form);
    QCOMPARE(figures.size(), 4 + 5 + 6 + 25 + 16 + 16 + 16 + 1);
    int shown = 0;
    for (QLabel *figure : figures) {
        if (figure->text().isEmpty())
            continue; // rows beyond the model's channels
        ++shown;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(figure);
        // The figure itself must reach the reader: a fixed name would hide it.
        QCOMPARE(iface->text(QAccessible::Name), figure->text());
        // And what it is: the caption beside it, or a description.
        const QStringList context =
            labelledBy(figure) + QStringList{iface->text(QAccessible::Description)};
        QVERIFY2(!context.join("").trimmed().isEmpty(), qPrintable(figure->objectName()));
    }
    QCOMPARE(shown, 4 + 5 + 6 + 25 + 16 + 4 + 4 + 1);

    QCOMPARE(labelledBy(find<QLabel>(*form, "NVRHourTotalDataValueLabel")),
             (QStringList{"Total Data/Hour (GB) :", "Report"}));
    QCOMPARE(labelledBy(find<QLabel>(*form, "DVRTotalCIFValueLabel")),
             (QStringList{"Total CIF :", "Report"}));
    QCOMPARE(labelledBy(find<QLabel>(*form, "HYBRIDFullRecordDayValueLabel")),
             (QStringList{"Full Record Time (Day) :", "Report"}));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(find<QLabel>(*form, "NVRHourDataLabel" + two(17)))
            ->text(QAccessible::Description),
        QString("CH17 data per hour"));
    QCOMPARE(QAccessible::queryAccessibleInterface(find<Panel>(*form, "DVRFPSPanel" + two(2)))
                 ->text(QAccessible::Description),
             QString("CH02 frame rate"));
}

RP_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
