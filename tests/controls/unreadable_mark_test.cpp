// The mark of an unreadable text on an editable box: when it appears, when it
// goes, and what the user and a screen reader get from it.

#include "tests/support/ColourSchemes.h"
#include "tests/support/ControlSupport.h"
#include "tests/support/TestMain.h"

#include "controls/FrameOverlay.h"

#include <QImage>
#include <QLineEdit>
#include <QToolButton>

using namespace testsupport;

namespace {

// Relative luminance contrast of two colours, as the accessibility guidelines define it.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
               + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class UnreadableMarkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useShortDoubleClickInterval(); }
    void init();
    void cleanup();
    void typingShowsNoMarkUntilEnterOrLeaving_data();
    void typingShowsNoMarkUntilEnterOrLeaving();
    void theMarkGoesAtTheFirstReadableKeystroke();
    void aPickedEntryRemovesTheMark();
    void codeAsksAfterWritingAText();
    void theHintFollowsTheText();
    void aReadableTextShowsNothing();
    void theMarkGivesBackTheBoxsOwnTooltip();
    void closingTheWindowIsNoLeaving();
    void theMarkStandsOutInBothSchemes_data();
    void theMarkStandsOutInBothSchemes();
    void theFrameFollowsTheBoxsSize();
    void theFrameLiesOverAChildAddedLater();

private:
    // What the user sees of the mark: the icon in the field and the frame.
    bool iconShown() const;
    QColor edgeColour() const;

    QWidget *m_window = nullptr;
    EditComboBox *m_box = nullptr;
    QLineEdit *m_other = nullptr;
};

void UnreadableMarkTest::init()
{
    m_window = new QWidget;
    m_box = new EditComboBox(m_window);
    m_box->setGeometry(10, 10, 121, 24);
    m_box->addItems({"D1", "Half-D1", "CIF"});
    m_box->setText("D1");
    m_other = new QLineEdit(m_window);
    m_other->setGeometry(10, 50, 121, 24);
    m_box->setReading([](const QString &text) { return text == "D1" || text == "CIF"; },
                      [](const QString &text) {
                          return text.compare("d1", Qt::CaseInsensitive) == 0
                                     ? QString("Resolutions are case-sensitive: D1?")
                                     : QString("D1 or CIF");
                      });
    m_window->resize(200, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void UnreadableMarkTest::cleanup()
{
    delete m_window;
    QApplication::setPalette(QPalette());
}

bool UnreadableMarkTest::iconShown() const
{
    for (const QToolButton *button : m_box->lineEdit()->findChildren<QToolButton *>()) {
        if (button->isVisible() && !button->icon().isNull())
            return true;
    }
    return false;
}

QColor UnreadableMarkTest::edgeColour() const
{
    const QImage image = m_box->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

void UnreadableMarkTest::typingShowsNoMarkUntilEnterOrLeaving_data()
{
    QTest::addColumn<bool>("leave");
    QTest::newRow("Enter") << false;
    QTest::newRow("a click on another control") << true;
}

void UnreadableMarkTest::typingShowsNoMarkUntilEnterOrLeaving()
{
    QFETCH(bool, leave);
    const QColor plainEdge = edgeColour();
    typeInto(m_box, "D120");
    QVERIFY(!iconShown());
    QCOMPARE(m_box->accessibleDescription(), QString());
    QCOMPARE(m_box->toolTip(), QString());
    if (leave)
        QTest::mouseClick(m_other, Qt::LeftButton);
    else
        QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
    QVERIFY(iconShown());
    QVERIFY(edgeColour() != plainEdge);
    QCOMPARE(m_box->accessibleDescription(), QString("D1 or CIF"));
    QCOMPARE(m_box->lineEdit()->accessibleDescription(), QString("D1 or CIF"));
    QCOMPARE(m_box->toolTip(), QString("D1 or CIF"));
    QCOMPARE(m_box->lineEdit()->toolTip(), QString("D1 or CIF"));
    QCOMPARE(m_box->text(), QString("D120"));
}

void UnreadableMarkTest::theMarkGoesAtTheFirstReadableKeystroke()
{
    typeInto(m_box, "D12");
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
    QVERIFY(iconShown());
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Backspace); // "D1"
    QVERIFY(!iconShown());
    QCOMPARE(m_box->accessibleDescription(), QString());
    QCOMPARE(m_box->toolTip(), QString());
    // Unreadable again by typing: no mark until the user is done.
    QTest::keyClick(m_box->lineEdit(), Qt::Key_X);
    QVERIFY(!iconShown());
}

void UnreadableMarkTest::aPickedEntryRemovesTheMark()
{
    typeInto(m_box, "zzz");
    QTest::mouseClick(m_other, Qt::LeftButton);
    QVERIFY(iconShown());
    pick(m_box, "CIF");
    QVERIFY(!iconShown());
    QCOMPARE(m_box->accessibleDescription(), QString());
    // A picked entry that cannot be read is marked at once.
    pick(m_box, "Half-D1");
    QVERIFY(iconShown());
    QCOMPARE(m_box->accessibleDescription(), QString("D1 or CIF"));
}

void UnreadableMarkTest::codeAsksAfterWritingAText()
{
    m_box->setText("Half-D1");
    QVERIFY(!iconShown());
    m_box->checkReadable();
    QVERIFY(iconShown());
    // A readable text written by code takes the mark away without being asked.
    m_box->setText("CIF");
    QVERIFY(!iconShown());
    QCOMPARE(m_box->accessibleDescription(), QString());
}

void UnreadableMarkTest::theHintFollowsTheText()
{
    typeInto(m_box, "d1");
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
    QCOMPARE(m_box->toolTip(), QString("Resolutions are case-sensitive: D1?"));
    QTest::keyClick(m_box->lineEdit(), Qt::Key_2);
    QVERIFY(iconShown());
    QCOMPARE(m_box->toolTip(), QString("D1 or CIF"));
    QCOMPARE(m_box->accessibleDescription(), QString("D1 or CIF"));
}

void UnreadableMarkTest::aReadableTextShowsNothing()
{
    QTest::mouseClick(m_other, Qt::LeftButton);
    const QColor plainEdge = edgeColour();
    typeInto(m_box, "CIF");
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(m_other, Qt::LeftButton);
    QVERIFY(!iconShown());
    QCOMPARE(edgeColour(), plainEdge);
    QCOMPARE(m_box->accessibleDescription(), QString());
}

void UnreadableMarkTest::theMarkGivesBackTheBoxsOwnTooltip()
{
    m_box->setToolTip("Resolution of CH01");
    m_box->setAccessibleDescription("Sets how sharp CH01 records");
    typeInto(m_box, "zzz");
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
    QCOMPARE(m_box->toolTip(), QString("D1 or CIF"));
    typeInto(m_box, "D1");
    QCOMPARE(m_box->toolTip(), QString("Resolution of CH01"));
    QCOMPARE(m_box->accessibleDescription(), QString("Sets how sharp CH01 records"));
}

// The field loses the focus as the window closes or goes; nothing is marked
// then (a mark made while the window is taken down would outlive it).
void UnreadableMarkTest::closingTheWindowIsNoLeaving()
{
    typeInto(m_box, "zzz");
    m_window->close();
    QVERIFY(!iconShown());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    typeInto(m_box, "zzz");
    delete m_window;
    m_window = nullptr;
}

void UnreadableMarkTest::theMarkStandsOutInBothSchemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The frame is a colour apart from the window behind the box, by the 4.5:1 of
// text rather than the 3:1 a control's boundary needs, as the red is also the
// red of marked figures; the icon is there in either scheme.
void UnreadableMarkTest::theMarkStandsOutInBothSchemes()
{
    QFETCH(bool, dark);
    if (dark)
        switchWhileRunning(*m_window, darkPalette());
    typeInto(m_box, "zzz");
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
    QVERIFY(iconShown());
    const QColor background = m_window->palette().color(QPalette::Window);
    const QColor edge = edgeColour();
    QVERIFY2(contrast(edge, background) >= 4.5,
             qPrintable(QString("frame %1 on %2").arg(edge.name(), background.name())));
}

// A box made wider, as a layout does, keeps its frame on all four edges.
void UnreadableMarkTest::theFrameFollowsTheBoxsSize()
{
    typeInto(m_box, "zzz");
    QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
    const QColor edge = edgeColour();
    m_box->resize(181, 30);
    const QImage image = m_box->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), edge);
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1), edge);
    QCOMPARE(image.pixelColor(image.width() / 2, 0), edge);
}

// A control that gains a child after its frame was made (as a box gains its
// field) still shows the frame over that child once it is turned on.
void UnreadableMarkTest::theFrameLiesOverAChildAddedLater()
{
    QWidget control(m_window);
    control.setGeometry(10, 50, 121, 24);
    FrameOverlay frame(&control, FrameOverlay::Colour::Alert);
    QWidget child(&control);
    child.setGeometry(control.rect());
    child.setAutoFillBackground(true);
    QPalette green = child.palette();
    green.setColor(QPalette::Window, Qt::green);
    child.setPalette(green);
    control.show();
    frame.setOn(true);
    const QImage image = control.grab().toImage();
    // The light scheme's red.
    QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(0xb0, 0x00, 0x20));
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::green));
}

RP_TEST_MAIN(UnreadableMarkTest)
#include "unreadable_mark_test.moc"
