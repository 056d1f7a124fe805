// Every text of the window stays readable under a light and a dark colour
// scheme, set before the window opens or switched while it runs, and the
// limit line is red above the limit whatever the scheme.
//
// Readability is measured on the window as drawn: for each visible text the
// background is the commonest colour of the box the text sits in, the text's
// colour the pixel in that box that stands out most from it, and the two
// must reach a contrast ratio of 4.5:1 (WCAG 2).

#include "tests/support/ColourSchemes.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <memory>

using namespace testsupport;

namespace {

// The two colour schemes a test row can open the window with or switch to while it runs.
enum class Scheme { Light, Dark };

// The light scheme is the style's own standard palette rather than whatever the application holds
// at the moment, so each row starts from the same light colours.
QPalette palette(Scheme scheme)
{
    return scheme == Scheme::Dark ? darkPalette() : QApplication::style()->standardPalette();
}

// Relative luminance as WCAG 2 defines it: each 8-bit channel is taken out of sRGB gamma and the
// three are weighted. Pure white gives 1.0 and pure black 0.0.
double luminance(QRgb rgb)
{
    // Values at or below 0.04045 of full scale lie on the linear part of the sRGB curve. For
    // example, 10 gives about 0.039, which divided by 12.92 is about 0.003.
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
           + 0.0722 * channel(qBlue(rgb));
}

// The ratio is the same whichever colour is passed first. White on black gives (1 + 0.05) / (0 +
// 0.05) = 21, the highest possible; one colour against itself gives 1.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextBox {
    QString what;
    const QWidget *widget;
    QRect rect; // where the text is drawn, in the widget
};

struct Measured {
    QRgb text;
    QRgb background;
    double ratio;
};

Measured measure(const QImage &image, const QRect &box)
{
    QHash<QRgb, int> counts;
    // Alpha is forced to opaque so that pixels differing only in alpha count as one colour.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    // Starting below any count lets the first colour met always become the background; on a tie
    // the earlier entry in hash order stays.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // 1.0 is the lowest ratio there is, so a colour replaces the current text colour only when it
    // stands out strictly more.
    Measured m{background, background, 1.0};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(it.key(), background);
        if (ratio > m.ratio)
            m = {it.key(), background, ratio};
    }
    return m;
}

// Where each visible text of the page (and of the tab bar) is drawn, as the
// style lays it out.
std::vector<TextBox> texts(const MainWindow &form, const QWidget *page)
{
    std::vector<TextBox> boxes;
    const QStyle *style = form.style();
    // The text is measured as a single line in the widget's font, placed in the area by the
    // alignment and layout direction, then clipped to the area. A text wider than its box is
    // measured only where it can be drawn.
    auto textRect = [](const QWidget *w, const QString &text, const QRect &within,
                       Qt::Alignment align) {
        const QSize size = w->fontMetrics().size(Qt::TextSingleLine, text);
        return QStyle::alignedRect(w->layoutDirection(), align, size, within).intersected(within);
    };
    // Hidden controls are skipped, so a page's rows beyond the model's channels take no part.
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w)) {
            if (!label->text().isEmpty())
                boxes.push_back(
                    {"label " + w->objectName(), w,
                     textRect(w, label->text(), label->contentsRect(), label->alignment())});
        } else if (auto *check = qobject_cast<const QAbstractButton *>(w);
                   check
                   && (qobject_cast<const QCheckBox *>(w)
                       || qobject_cast<const QRadioButton *>(w))) {
            // The style's contents rect for a check box or radio button excludes the indicator;
            // within it, the text is placed left-aligned and vertically centred.
            QStyleOptionButton option;
            option.initFrom(w);
            option.text = check->text();
            const bool radio = qobject_cast<const QRadioButton *>(w);
            const QRect contents = style->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, w);
            boxes.push_back(
                {"button " + w->objectName(), w,
                 textRect(w, check->text(), contents, Qt::AlignLeft | Qt::AlignVCenter)});
        } else if (auto *push = qobject_cast<const QPushButton *>(w)) {
            // A push button's text is centred in the button less 3 pixels on each side.
            boxes.push_back(
                {"button " + w->objectName(), w,
                 textRect(w, push->text(), w->rect().adjusted(3, 3, -3, -3), Qt::AlignCenter)});
        } else if (auto *group = qobject_cast<const QGroupBox *>(w)) {
            // The option is filled as the style expects for a framed group with a title, so that
            // the label sub-control rect gives where the title is drawn.
            QStyleOptionGroupBox option;
            option.initFrom(w);
            option.text = group->title();
            option.lineWidth = 1;
            option.textAlignment = group->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            boxes.push_back(
                {"group title " + w->objectName(), w,
                 style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w)});
        } else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
            // For a selector, the box is the whole edit field less one pixel on each side. That
            // rect is in the edit field's own coordinates, which is why the edit field, not the
            // combo, is recorded as the widget.
            if (!combo->currentText().isEmpty()) {
                const QWidget *edit = combo->lineEdit();
                boxes.push_back(
                    {"selector " + w->objectName(), edit, edit->rect().adjusted(1, 1, -1, -1)});
            }
        }
    }
    // Every tab title is added, the unselected ones as well, after the shown page's texts.
    const QTabBar *bar = find<QTabWidget>(form, "MachinePage")->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        boxes.push_back({"tab " + bar->tabText(i), bar,
                         textRect(bar, bar->tabText(i), bar->tabRect(i).adjusted(3, 3, -3, -3),
                                  Qt::AlignCenter)});
    }
    return boxes;
}

} // namespace

// Registering Scheme lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Scheme)

class ContrastTest : public WindowTest
{
    Q_OBJECT

private:
    // Captured once in initTestCase and restored after every row, so that no row's scheme reaches
    // the next.
    QPalette startPalette;

    // Whether the window opened and became active.
    [[nodiscard]] bool openWindow(Scheme scheme)
    {
        // Setting the palette before start() means the window is built under the scheme: the "set
        // before the window opens" case.
        QApplication::setPalette(palette(scheme));
        return start();
    }

    QLabel *limitLine(const QString &page)
    {
        // On the DVR page the limit is shown by the CIF total; on the other pages by the bit-rate
        // total.
        return find<QLabel>(
            *form, pagePrefix(page)
                       + (page == "DVR_Page" ? "TotalCIFValueLabel" : "TotalBitRateValueLabel"));
    }

    // An estimate within the model's limit, chosen from the lists.
    void withinLimit(const QString &page)
    {
        showPage(*form, page);
        if (page == "NVR_Page") {
            pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-101");
            click(find<QCheckBox>(*form, "NVRCheckBox" + two(2)));
            click(find<QPushButton>(*form, "NVRCalculateBtn"));
        } else if (page == "Hybrid_Page") {
            pick(find<EditComboBox>(*form, "HYBRIDMachineComboBox"), "MT-301");
            pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(1)), "IP-Camera");
            click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));
        } else {
            pick(find<EditComboBox>(*form, "DVRMachineComboBox"), "MT-501");
            pick(find<EditComboBox>(*form, "DVRResolutionComboBox" + two(2)), "CIF");
            click(find<QPushButton>(*form, "DVRCalculateBtn"));
        }
    }

    // Above it: typed or stepped past what the model records.
    void overLimit(const QString &page)
    {
        showPage(*form, page);
        if (page == "NVR_Page") {
            pick(find<EditComboBox>(*form, "NVRMachineComboBox"), "MT-101");
            // A typed bit rate on channel 1, above what the MT-101 records.
            typeInto(find<EditComboBox>(*form, "NVRComboBox" + two(1)), "20Mbps");
            click(find<QPushButton>(*form, "NVRCalculateBtn"));
        } else if (page == "Hybrid_Page") {
            pick(find<EditComboBox>(*form, "HYBRIDMachineComboBox"), "MT-301");
            pick(find<EditComboBox>(*form, "HYBRIDSelectALLCameraComboBox"), "IP-Camera");
            pick(find<EditComboBox>(*form, "HYBRIDSelectALLComboBox"), "8.0MKbps");
            click(find<QPushButton>(*form, "HYBRIDSetAllButton"));
            click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));
        } else {
            pick(find<EditComboBox>(*form, "DVRMachineComboBox"), "MT-501");
            // One step up on channel 1's frame rate pushes the DVR estimate past the MT-501's
            // limit.
            stepUp(find<UpDown>(*form, "DVRCHFPSUP" + two(1)));
            click(find<QPushButton>(*form, "DVRCalculateBtn"));
        }
    }

    // Clears every channel's tick, which brings any page back within its limit.
    void nothingRecorded(const QString &page)
    {
        click(find<QCheckBox>(*form, pagePrefix(page) + "SetAllCheckBox"));
        click(find<QPushButton>(*form, pagePrefix(page) + "CalculateBtn"));
    }

    static void schemes()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Scheme>("atStart");
        QTest::addColumn<Scheme>("whileRunning");
        // Four rows per page, one for each start and running pairing, which gives twelve rows in
        // all.
        for (const char *page : {"NVR_Page", "Hybrid_Page", "DVR_Page"}) {
            const QByteArray name(page);
            QTest::newRow(name + " light") << page << Scheme::Light << Scheme::Light;
            QTest::newRow(name + " dark") << page << Scheme::Dark << Scheme::Dark;
            QTest::newRow(name + " light, then dark") << page << Scheme::Light << Scheme::Dark;
            QTest::newRow(name + " dark, then light") << page << Scheme::Dark << Scheme::Light;
        }
    }

private slots:
    void initTestCase() { startPalette = QApplication::palette(); }
    // The window starts in each test, once the palette is set.
    void init() { }
    void cleanup()
    {
        finish();
        // Restoring after finish() means the next row builds its window from the palette the test
        // case began with.
        QApplication::setPalette(startPalette);
    }

    void everyTextReadable_data() { schemes(); }
    void everyTextReadable()
    {
        QFETCH(QString, page);
        QFETCH(Scheme, atStart);
        QFETCH(Scheme, whileRunning);
        QVERIFY(openWindow(atStart));
        withinLimit(page);
        // Rows with the same scheme at both points test only the start-up palette; the others
        // switch once the estimate is shown.
        if (whileRunning != atStart)
            switchWhileRunning(*form, palette(whileRunning));
        QCOMPARE(ink(limitLine(page)), "text");
        QVERIFY(limitLine(page)->isVisible());

        // The whole window is grabbed once, so each box is mapped from its widget into the
        // window's coordinates before it is measured.
        const QImage image = form->grab().toImage();
        const QWidget *shownPage = find<QTabWidget>(*form, "MachinePage")->currentWidget();
        const std::vector<TextBox> boxes = texts(*form, shownPage);
        QVERIFY(boxes.size() > 30); // rows, headings, the report and the groups
        for (const TextBox &box : boxes) {
            const QRect inWindow(box.widget->mapTo(form.get(), box.rect.topLeft()),
                                 box.rect.size());
            // An empty rect would leave nothing to measure, and the check would name the text that
            // produced it.
            QVERIFY2(!inWindow.isEmpty(), qPrintable(box.what));
            const Measured m = measure(image, inWindow);
            QVERIFY2(m.ratio >= 4.5, qPrintable(QString("%1: %2 on %3, %4:1")
                                                    .arg(box.what, QColor(m.text).name(),
                                                         QColor(m.background).name())
                                                    .arg(m.ratio, 0, 'f', 2)));
        }
        // The line follows the scheme, not a colour copied once.
        QCOMPARE(limitLine(page)->palette().color(QPalette::WindowText),
                 palette(whileRunning).color(QPalette::WindowText));
    }

    // Red above the limit, set at start-up or switched; and once back within
    // it, the line takes the scheme's own text colour again.
    void limitLineRedAboveTheLimit_data() { schemes(); }
    void limitLineRedAboveTheLimit()
    {
        QFETCH(QString, page);
        QFETCH(Scheme, atStart);
        QFETCH(Scheme, whileRunning);
        WarningRecorder warnings;
        QVERIFY(openWindow(atStart));
        overLimit(page);
        // Going over the limit raises exactly one warning; the same count at the end shows that
        // returning within the limit adds none.
        QCOMPARE(warnings.seen().size(), 1u);
        if (whileRunning != atStart)
            switchWhileRunning(*form, palette(whileRunning));

        QLabel *line = limitLine(page);
        QCOMPARE(ink(line), "red");
        // The expected red depends on the scheme in force after any switch, not on the one the
        // window opened with.
        const QColor red = limitRed(whileRunning == Scheme::Dark);
        QCOMPARE(line->palette().color(QPalette::WindowText), red);
        const QImage drawn = line->grab().toImage();
        bool redDrawn = false;
        // Alpha is ignored, and the search stops at the first pixel that matches the expected red
        // exactly.
        for (int y = 0; y < drawn.height() && !redDrawn; ++y)
            for (int x = 0; x < drawn.width() && !redDrawn; ++x)
                redDrawn = (drawn.pixel(x, y) & 0xffffffu) == (red.rgb() & 0xffffffu);
        QVERIFY(redDrawn);
        // Legible on a dark scheme's background: 4.5:1 as for any text. (The
        // light scheme keeps its designed pure red.)
        const Measured m = measure(drawn, drawn.rect());
        // Light rows are exempt from the ratio, because the light scheme's red is checked only for
        // being drawn.
        QVERIFY2(whileRunning == Scheme::Light || m.ratio >= 4.5,
                 qPrintable(QString("%1 on %2, %3:1")
                                .arg(QColor(m.text).name(), QColor(m.background).name())
                                .arg(m.ratio, 0, 'f', 2)));

        // Clearing every channel brings the line back within the limit; it must then take the
        // current scheme's text colour, not a colour kept from before.
        nothingRecorded(page);
        QCOMPARE(ink(line), "text");
        QCOMPARE(line->palette().color(QPalette::WindowText),
                 palette(whileRunning).color(QPalette::WindowText));
        QCOMPARE(warnings.seen().size(), 1u);
    }
};

RP_TEST_MAIN(ContrastTest)
#include "contrast_test.moc"
