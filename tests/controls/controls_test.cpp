// The control layer: each kind of control behaves as the window's handlers expect.

#include "tests/support/ControlSupport.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QToolButton>
#include <QWheelEvent>

using namespace testsupport;

// A QtTest object. Each private slot is a test, and each _data slot supplies the rows for the slot
// of the same name without that suffix.
class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, before the first test slot.
    void initTestCase() { useShortDoubleClickInterval(); }
    void typingRaisesOneChangePerKeystrokeWithTheTypedText();
    void typedTextIsNeverCompletedOrInserted();
    void textSetByCodeRaisesNothing();
    void everyPickRaisesOneChange_data();
    void everyPickRaisesOneChange();
    void enterOrLeavingAfterTypingAnEntryRaisesNothing_data();
    void enterOrLeavingAfterTypingAnEntryRaisesNothing();
    void editingKeysRaiseOneChangeEach();
    void itemChangesKeepTheShownText_data();
    void itemChangesKeepTheShownText();
    void resetChoicesShowsTheFirstItemSilently();
    void upDownStepsAndWraps_data();
    void upDownStepsAndWraps();
    void upDownStepsBeforeItsClickEvent();
    void upDownArrowsAndKeys();
    void upDownPositionSetByCodeRaisesNothing();
    void upDownKeepsItsPositionInRange_data();
    void upDownKeepsItsPositionInRange();
    void panelShowsItsCaption();
    void warningBoxIsModalOwnedTitledWithOneButtonAndNoIcon();
};

void ControlsTest::typingRaisesOneChangePerKeystrokeWithTheTypedText()
{
    EditComboBox box;
    box.addItem("MT-101");
    // Setting the text by code raises no change, so the spy connected next sees only the four
    // keystrokes. Each change reports the text after its key, from "M" up to "MT-1".
    box.setText(QString());
    QStringList seen;
    connect(&box, &EditComboBox::changed, [&] { seen << box.text(); });
    typeInto(&box, "MT-1");
    QCOMPARE(seen, (QStringList{"M", "MT", "MT-", "MT-1"}));
}

// The typed text is never replaced by a matching item, in either case, and Return does not add it
// as a third item. The count stays 2 and the text stays "MT-10".
void ControlsTest::typedTextIsNeverCompletedOrInserted()
{
    EditComboBox box;
    box.addItems({"MT-101", "MT-104"});
    box.setText(QString());
    QStringList seen;
    connect(&box, &EditComboBox::changed, [&] { seen << box.text(); });
    typeInto(&box, "mt-104");
    QCOMPARE(seen.last(), QString("mt-104"));
    typeInto(&box, "MT-10");
    QCOMPARE(box.text(), QString("MT-10"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.text(), QString("MT-10"));
}

// Setting the text by code raises nothing, even when the text equals an item ("a") or is empty.
void ControlsTest::textSetByCodeRaisesNothing()
{
    EditComboBox box;
    box.addItems({"a", "b"});
    QSignalSpy changes(&box, &EditComboBox::changed);
    box.setText("typed by code");
    box.setText("a");
    box.setText(QString());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(box.text(), QString());
}

// The data column stores gestures as int, so each row converts them to int and the test converts
// them back.
enum class Gesture { Mouse, F4, AltDown, DownKeyOnClosedBox, UpKeyOnClosedBox, WheelOnClosedBox };

// A "typed:" prefix means the shown entry is typed in before the gesture rather than picked.
// Picking the entry already shown must still raise exactly one change.
void ControlsTest::everyPickRaisesOneChange_data()
{
    QTest::addColumn<int>("gesture");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("picked");
    const auto row = [](const char *name, Gesture gesture, const char *shown, const char *picked) {
        QTest::newRow(name) << int(gesture) << QString(shown) << QString(picked);
    };
    row("mouse, another entry", Gesture::Mouse, "D1", "CIF");
    row("mouse, the entry shown", Gesture::Mouse, "D1", "D1");
    row("mouse, the entry typed", Gesture::Mouse, "typed:Half-D1", "Half-D1");
    row("F4, another entry", Gesture::F4, "D1", "Half-D1");
    row("F4, the entry shown", Gesture::F4, "Half-D1", "Half-D1");
    row("Alt+Down, the entry shown", Gesture::AltDown, "CIF", "CIF");
    row("Alt+Down, the entry typed", Gesture::AltDown, "typed:CIF", "CIF");
    row("Down on the closed box", Gesture::DownKeyOnClosedBox, "D1", "Half-D1");
    // Up on the closed box steps to the previous item, CIF to Half-D1, and Down steps to the next,
    // D1 to Half-D1.
    row("Up on the closed box", Gesture::UpKeyOnClosedBox, "CIF", "Half-D1");
    row("wheel on the closed box", Gesture::WheelOnClosedBox, "D1", "Half-D1");
}

void ControlsTest::everyPickRaisesOneChange()
{
    QFETCH(int, gesture);
    QFETCH(QString, shown);
    QFETCH(QString, picked);
    // The window is shown and exposed because picking with the mouse or keys needs a visible popup
    // list.
    QWidget window;
    auto *box = new EditComboBox(&window);
    box->setObjectName("box");
    box->addItems({"D1", "Half-D1", "CIF"});
    box->resize(120, 24);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Shown by a pick, or typed in full (the list still points at the old entry).
    if (shown.startsWith("typed:")) {
        box->setText("D1");
        typeInto(box, shown.mid(6));
    } else {
        pick(box, shown);
    }
    QStringList seen;
    // Connected only after the starting text is set up, so only the gesture's own change is
    // collected.
    connect(box, &EditComboBox::changed, [&] { seen << box->text(); });
    switch (Gesture(gesture)) {
    case Gesture::Mouse:
        pick(box, picked);
        break;
    case Gesture::F4:
        pickWithKeys(box, picked);
        break;
    case Gesture::AltDown:
        pickWithKeys(box, picked, true);
        break;
    case Gesture::DownKeyOnClosedBox:
    case Gesture::UpKeyOnClosedBox:
        box->lineEdit()->setFocus();
        QTest::keyClick(box->lineEdit(),
                        Gesture(gesture) == Gesture::UpKeyOnClosedBox ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Gesture::WheelOnClosedBox: {
        const QPoint at = box->rect().center();
        // A wheel turn of -120 is one notch toward the user, which on the closed box moves to the
        // next item: D1 to Half-D1.
        QWheelEvent wheel(at, box->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        break;
    }
    }
    // Exactly one change, carrying the picked text.
    QCOMPARE(seen, QStringList{picked});
    // The list must be closed once the pick is made.
    QVERIFY(!box->view()->isVisible());
}

void ControlsTest::enterOrLeavingAfterTypingAnEntryRaisesNothing_data()
{
    QTest::addColumn<bool>("leave");
    QTest::newRow("Enter") << false;
    QTest::newRow("focus to another control") << true;
}

// Qt lines the list up with a typed entry on Enter or focus loss; that is no
// pick, and the keystrokes were the changes.
void ControlsTest::enterOrLeavingAfterTypingAnEntryRaisesNothing()
{
    QFETCH(bool, leave);
    QWidget window;
    auto *box = new EditComboBox(&window);
    // A second control gives the focus somewhere to go. It is moved down so it does not sit under
    // the box.
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    box->addItems({"D1", "Half-D1", "CIF"});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    typeInto(box, "CIF");
    // The spy is created after typing, so the keystroke changes are not counted.
    QSignalSpy changes(box, &EditComboBox::changed);
    if (leave)
        QTest::mouseClick(other, Qt::LeftButton);
    else
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(box->text(), QString("CIF"));
    // Escape on an open list picks nothing either.
    box->lineEdit()->setFocus();
    QTest::keyClick(box->lineEdit(), Qt::Key_F4);
    waitForList(box, true);
    // Escape goes to whichever widget holds the focus while the list is open, not to the line
    // edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    waitForList(box, false);
    QCOMPARE(changes.count(), 0);
}

// Starting from the typed "CI": Backspace gives "C", Ctrl+Z undoes it back to "CI", and pasting
// over the selection gives "Half-D1". Then Home followed by Delete gives "alf-D1", and Home
// followed by Backspace at the start changes nothing, so four changes in all.
void ControlsTest::editingKeysRaiseOneChangeEach()
{
    QWidget window;
    auto *box = new EditComboBox(&window);
    box->addItems({"D1", "CIF"});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    typeInto(box, "CI");
    QStringList seen;
    connect(box, &EditComboBox::changed, [&] { seen << box->text(); });
    QLineEdit *edit = box->lineEdit();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QApplication::clipboard()->setText("Half-D1");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Keys that change nothing raise nothing.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(seen, (QStringList{"C", "CI", "Half-D1", "alf-D1"}));
}

// The shown text is empty, not in any list, or equal to an item that is about to be added.
void ControlsTest::itemChangesKeepTheShownText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString();
    QTest::newRow("typed text in no list") << QString("2.5Mbps");
    QTest::newRow("text equal to an item") << QString("1.0Mbps");
}

// Adding or clearing items leaves the shown text as it was and raises no change, even when that
// text equals one of the new items.
void ControlsTest::itemChangesKeepTheShownText()
{
    QFETCH(QString, shown);
    EditComboBox box;
    QSignalSpy changes(&box, &EditComboBox::changed);
    box.setText(shown);
    box.addChoices(std::array<std::string_view, 2>{"1.0Mbps", "2.0Mbps"});
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.count(), 2);
    box.clearItems();
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.count(), 0);
    box.addChoices(std::array<std::string_view, 1>{"8.0Mbps"});
    QCOMPARE(box.text(), shown);
    QCOMPARE(changes.count(), 0);
}

// resetChoices replaces the old items and shows the first new item ("D1") in place of the typed
// text, without raising a change.
void ControlsTest::resetChoicesShowsTheFirstItemSilently()
{
    EditComboBox box;
    box.addItems({"old", "older"});
    box.setText("typed");
    QSignalSpy changes(&box, &EditComboBox::changed);
    box.resetChoices(std::array<std::string_view, 3>{"D1", "Half-D1", "CIF"});
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.itemText(0), QString("D1"));
    QCOMPARE(box.text(), QString("D1"));
    QCOMPARE(changes.count(), 0);
}

// Each row gives the range maximum (the minimum is 0), whether stepping wraps, the start position,
// the step direction and the expected position. In the lowered-max row, stepping down from 0 wraps
// to 25.
void ControlsTest::upDownStepsAndWraps_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("up within range") << 30 << true << 15 << true << 16;
    QTest::newRow("down within range") << 30 << true << 15 << false << 14;
    QTest::newRow("up from max wraps to min") << 30 << true << 30 << true << 0;
    QTest::newRow("down from min wraps to max") << 30 << true << 0 << false << 30;
    QTest::newRow("down from min wraps to a lowered max") << 25 << true << 0 << false << 25;
    QTest::newRow("up from max without wrap stays") << 30 << false << 30 << true << 30;
    QTest::newRow("down from min without wrap stays") << 30 << false << 0 << false << 0;
}

void ControlsTest::upDownStepsAndWraps()
{
    QFETCH(int, max);
    QFETCH(bool, wrap);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    UpDown upDown;
    // The range is set before the position, so the start position lies inside it.
    upDown.setRange(0, max);
    upDown.setWrap(wrap);
    upDown.setPosition(start);
    if (up)
        stepUp(&upDown);
    else
        stepDown(&upDown);
    QCOMPARE(upDown.position(), expected);
}

// Stepping up from 30 wraps to 0 before clicked fires, so the handler reads the new position, and
// it receives Next for an up step. The starting values of -1 and Prev show that the handler really
// ran.
void ControlsTest::upDownStepsBeforeItsClickEvent()
{
    UpDown upDown;
    upDown.setRange(0, 30);
    upDown.setWrap(true);
    upDown.setPosition(30);
    int seenPosition = -1;
    UpDown::Button seenButton = UpDown::Button::Prev;
    connect(&upDown, &UpDown::clicked, [&](UpDown::Button button) {
        seenPosition = upDown.position();
        seenButton = button;
    });
    stepUp(&upDown);
    QCOMPARE(seenPosition, 0);
    QVERIFY(seenButton == UpDown::Button::Next);
}

void ControlsTest::upDownArrowsAndKeys()
{
    UpDown upDown;
    upDown.resize(35, 24);
    upDown.show();
    upDown.setRange(0, 30);
    upDown.setWrap(true);
    upDown.setPosition(10);
    // The control has exactly two tool-button children. Their arrow types tell them apart, and the
    // left arrow must be drawn left of the right one.
    const auto arrows = upDown.findChildren<QToolButton *>();
    QCOMPARE(arrows.size(), 2);
    QToolButton *left = arrows[0]->arrowType() == Qt::LeftArrow ? arrows[0] : arrows[1];
    QToolButton *right = left == arrows[0] ? arrows[1] : arrows[0];
    QVERIFY(left->geometry().center().x() < right->geometry().center().x());
    upDown.setSpokenName("CH03 frames per second");
    QCOMPARE(upDown.accessibleName(), QString("CH03 frames per second"));
    // Each arrow's accessible name is the control's spoken name prefixed with "Decrease" or
    // "Increase".
    QCOMPARE(left->accessibleName(), QString("Decrease CH03 frames per second"));
    QCOMPARE(right->accessibleName(), QString("Increase CH03 frames per second"));
    // Starting at 10: the right arrow gives 11, and the left arrow twice gives 9. The Right key
    // then gives 10 and the Left key 9.
    QTest::mouseClick(right, Qt::LeftButton);
    QCOMPARE(upDown.position(), 11);
    QTest::mouseClick(left, Qt::LeftButton);
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(upDown.position(), 9);
    QTest::keyClick(&upDown, Qt::Key_Right);
    QCOMPARE(upDown.position(), 10);
    QTest::keyClick(&upDown, Qt::Key_Left);
    QCOMPARE(upDown.position(), 9);
}

// Setting the position or the range by code never raises clicked, and position 7 survives the new
// range 0 to 25.
void ControlsTest::upDownPositionSetByCodeRaisesNothing()
{
    UpDown upDown;
    QSignalSpy clicks(&upDown, &UpDown::clicked);
    upDown.setPosition(7);
    upDown.setRange(0, 25);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(upDown.position(), 7);
}

// The position never leaves the range, whoever sets it, and each change of it
// is told once, with the new position.
void ControlsTest::upDownKeepsItsPositionInRange_data()
{
    // The told column lists every valueChanged value in order. Setting 10 twice tells 10 only
    // once. 999 is clamped to 30 and told as 30. A position of 30 is told 25 when the maximum
    // drops to 25.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("told");
    QTest::newRow("within") << 10 << 12 << 30 << 12 << QList<int>{10, 12};
    QTest::newRow("same again") << 10 << 10 << 30 << 10 << QList<int>{10};
    QTest::newRow("above the maximum") << 10 << 999 << 30 << 30 << QList<int>{10, 30};
    QTest::newRow("below the minimum") << 10 << -5 << 30 << 0 << QList<int>{10, 0};
    QTest::newRow("maximum lowered under it") << 30 << 30 << 25 << 25 << QList<int>{30, 25};
}

void ControlsTest::upDownKeepsItsPositionInRange()
{
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, max);
    QFETCH(int, expected);
    QFETCH(QList<int>, told);
    UpDown upDown;
    // The range is set before connecting, so the range setup itself is not recorded.
    upDown.setRange(0, 30);
    QList<int> seen;
    connect(&upDown, &UpDown::valueChanged, [&seen](int position) { seen << position; });
    upDown.setPosition(start);
    upDown.setPosition(set);
    upDown.setRange(0, max);
    QCOMPARE(upDown.position(), expected);
    QCOMPARE(seen, told);
}

void ControlsTest::panelShowsItsCaption()
{
    // The caption set is the text the panel shows.
    Panel panel;
    panel.setCaption("15");
    QCOMPARE(panel.caption(), QString("15"));
    QCOMPARE(panel.text(), QString("15"));
}

void ControlsTest::warningBoxIsModalOwnedTitledWithOneButtonAndNoIcon()
{
    QWidget owner;
    // The recorder collects each warning box shown after it is made, so one call to
    // WarningBox::show gives one entry.
    WarningRecorder recorder;
    WarningBox::show(&owner, "Total Bitrate is 24.0Mbps, please reset.");
    QCOMPARE(recorder.seen().size(), std::size_t(1));
    const auto &box = recorder.seen().front();
    QCOMPARE(box.title, QString("Warning"));
    QCOMPARE(box.text, QString("Total Bitrate is 24.0Mbps, please reset."));
    QCOMPARE(box.owner, &owner);
    QVERIFY(box.modal);
    QCOMPARE(box.buttonCount, 1);
    // Besides the title and text, the box must be modal, owned by the window passed in, and have a
    // single button and no icon.
    QCOMPARE(box.icon, QMessageBox::NoIcon);
}

// Because ControlsTest declares Q_OBJECT inside this .cpp file, the moc output included after this
// line must be compiled here.
RP_TEST_MAIN(ControlsTest)
#include "controls_test.moc"
