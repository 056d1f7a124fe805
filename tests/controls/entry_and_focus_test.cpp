// Where the keyboard goes on from: the list entry under a text written by
// code, and the focus mark of an up-down.

#include "tests/support/ColourSchemes.h"
#include "tests/support/ControlSupport.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QSignalSpy>

using namespace testsupport;

namespace {

// Five entries in list order, so row 4 is "8.0Mbps"; the F4 test below expects that row to be
// current.
const std::array<std::string_view, 5> kBitrates = {"1.0Mbps", "2.0Mbps", "4.0Mbps", "6.0Mbps",
                                                   "8.0Mbps"};

} // namespace

class EntryAndFocusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useShortDoubleClickInterval(); }
    void init();
    void cleanup();
    void downGoesOnFromTheTextWrittenByCode_data();
    void downGoesOnFromTheTextWrittenByCode();
    void anOpenedListHighlightsTheTextWrittenByCode();
    void refilledListsFollowTheKeptText();
    void upDownShowsAFocusMark_data();
    void upDownShowsAFocusMark();

private:
    // The box is a child of the window, so deleting the window in cleanup also deletes the box;
    // both are rebuilt in init for every test function and data row.
    QWidget *m_window = nullptr;
    EditComboBox *m_box = nullptr;
};

void EntryAndFocusTest::init()
{
    m_window = new QWidget;
    m_box = new EditComboBox(m_window);
    m_box->setObjectName("box");
    m_box->setGeometry(10, 10, 121, 24);
    m_box->resetChoices(kBitrates);
    m_window->resize(220, 100);
    m_window->show();
    // Key clicks go to the focus widget, so the window must be active before any test sends keys.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void EntryAndFocusTest::cleanup()
{
    delete m_window;
    // A dark data row switches the palette while running; resetting it here makes each row start
    // from the default scheme, whichever row ran before.
    QApplication::setPalette(QPalette());
}

void EntryAndFocusTest::downGoesOnFromTheTextWrittenByCode_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::newRow("Down after a listed text") << "4.0Mbps" << int(Qt::Key_Down) << "6.0Mbps";
    QTest::newRow("Up after a listed text") << "4.0Mbps" << int(Qt::Key_Up) << "2.0Mbps";
    QTest::newRow("Down after the last entry stays") << "8.0Mbps" << int(Qt::Key_Down) << "8.0Mbps";
    // A text matching no entry has no position in the list, so Down starts from the top and lands
    // on the first entry. By contrast, Down on the last entry leaves the text where it is.
    QTest::newRow("Down after a text in no list") << "2.5Mbps" << int(Qt::Key_Down) << "1.0Mbps";
}

// "Set" or a reset writes a row's text; the keys then go on from it.
void EntryAndFocusTest::downGoesOnFromTheTextWrittenByCode()
{
    QFETCH(QString, written);
    QFETCH(int, key);
    QFETCH(QString, next);
    // Picking "1.0Mbps" first makes the picked index differ from the written text. For the first
    // row, going on from the picked entry would give "2.0Mbps" rather than the expected "6.0Mbps".
    pick(m_box, "1.0Mbps");
    m_box->setText(written);
    QCOMPARE(m_box->text(), written);
    m_box->lineEdit()->setFocus();
    // The data column stores the key as an int, so it is cast back to Qt::Key here.
    QTest::keyClick(m_box->lineEdit(), Qt::Key(key));
    QCOMPARE(m_box->text(), next);
}

void EntryAndFocusTest::anOpenedListHighlightsTheTextWrittenByCode()
{
    pick(m_box, "2.0Mbps");
    m_box->setText("8.0Mbps");
    m_box->lineEdit()->setFocus();
    // F4 opens the list. Although "2.0Mbps" was picked, the current row must be 4 ("8.0Mbps"), the
    // text written by code.
    QTest::keyClick(m_box->lineEdit(), Qt::Key_F4);
    waitForList(m_box, true);
    QCOMPARE(m_box->view()->currentIndex().row(), 4);
    // With the list open, the popup holds the focus, so Escape goes to whatever widget has it.
    // Closing the list this way must not restore the picked entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    waitForList(m_box, false);
    QCOMPARE(m_box->text(), QString("8.0Mbps"));
    // A text in no list highlights no entry.
    m_box->setText("zzz");
    QTest::keyClick(m_box->lineEdit(), Qt::Key_F4);
    waitForList(m_box, true);
    // Row 4 was highlighted on the previous opening; it must not stay selected once the text
    // matches nothing.
    QVERIFY(!m_box->view()->selectionModel()->isRowSelected(4, QModelIndex()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    waitForList(m_box, false);
    QCOMPARE(m_box->text(), QString("zzz"));
}

// A model change refills a row and keeps its text when its class offers no
// choices; the list still follows what is shown.
void EntryAndFocusTest::refilledListsFollowTheKeptText()
{
    // The spy counts every change signal from here on. The final check expects exactly two, one
    // for each key press.
    QSignalSpy changes(m_box, &EditComboBox::changed);
    m_box->setText("6.0Mbps");
    // Clearing and refilling the items must keep "6.0Mbps" shown, and Down must still go on from
    // it to "8.0Mbps".
    m_box->clearItems();
    m_box->addChoices(kBitrates);
    QCOMPARE(m_box->text(), QString("6.0Mbps"));
    m_box->lineEdit()->setFocus();
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Down);
    QCOMPARE(m_box->text(), QString("8.0Mbps"));
    // After the reset, Down lands on "2.0Mbps", one past the first entry, rather than staying on
    // "8.0Mbps". The reset therefore leaves the list at its start, and it adds no change signal.
    m_box->resetChoices(kBitrates);
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Down);
    QCOMPARE(m_box->text(), QString("2.0Mbps"));
    QCOMPARE(changes.count(), 2); // the two key presses, nothing written by code
}

void EntryAndFocusTest::upDownShowsAFocusMark_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Tab moves the focus onto the up-down and away again; its edge shows it.
void EntryAndFocusTest::upDownShowsAFocusMark()
{
    QFETCH(bool, dark);
    if (dark)
        switchWhileRunning(*m_window, darkPalette());
    // The up-down and the button are created after the box, so Qt's default tab order runs box,
    // up-down, button; the Tab presses below rely on that order.
    auto *upDown = new UpDown(m_window);
    upDown->setGeometry(140, 10, 35, 25);
    auto *after = new QPushButton("Set", m_window);
    after->setGeometry(140, 50, 49, 21);
    upDown->show();
    after->show();
    // Samples the top-middle pixel of the up-down, where a focus edge would be drawn.
    const auto edge = [upDown] {
        const QImage image = upDown->grab().toImage();
        return image.pixelColor(image.width() / 2, 0);
    };
    const QColor plain = edge();
    m_box->lineEdit()->setFocus();
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), upDown);
    const QColor highlight = m_window->palette().color(QPalette::Highlight);
    QCOMPARE(edge(), highlight);
    // Checks that the unfocused edge differs from the highlight colour, so that the equality check
    // above cannot pass on a plain edge.
    QVERIFY(plain != highlight);
    QTest::keyClick(upDown, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    // After focus moves on to the button, the edge must return to its unfocused colour.
    QCOMPARE(edge(), plain);
}

RP_TEST_MAIN(EntryAndFocusTest)
#include "entry_and_focus_test.moc"
