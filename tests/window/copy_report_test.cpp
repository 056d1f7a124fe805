// "Copy Report" as a user reaches it: the Report group's context menu by a
// right click, or the menu key / Shift+F10 from a control of the page, and the
// figures selected with the mouse and copied like any label text. In a text
// field outside the report, the keys open the field's own menu instead.

#include "tests/support/ModalSupport.h"
#include "tests/support/NvrEstimateFixture.h"
#include "tests/support/TestMain.h"
#include "tests/window/WindowFixture.h"

#include "window/ReportMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTranslator>
#include <QWindow>

#include <memory>

using namespace testsupport;

namespace {

enum class Open { RightClickThenClick, RightClickThenKeys, ShiftF10, MenuKey };

// How a window system tells the Menu key or Shift+F10: a key press alone, or
// also a context menu event for the focused control before or after it.
enum class Told { KeyAlone, EventFirst, EventAfter };

// Everything the window shows, to compare before and after a copy.
QStringList windowState(const QWidget &form)
{
    QStringList state;
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        QString line =
            w->objectName() + ' ' + w->metaObject()->className()
            + (w->isVisible() ? " shown " : " hidden ")
            + QString("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
            + (w->isEnabled() ? "" : " disabled") + ' '
            + w->palette().color(w->foregroundRole()).name() + ' '
            + w->palette().color(w->backgroundRole()).name() + ' ' + w->font().toString();
        if (auto *label = qobject_cast<const QLabel *>(w))
            line += " text " + label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            line += " text " + button->text() + (button->isChecked() ? " on" : " off");
        if (auto *box = qobject_cast<const QComboBox *>(w))
            line += " text " + box->currentText() + " items " + QString::number(box->count());
        if (auto *group = qobject_cast<const QGroupBox *>(w))
            line += " title " + group->title();
        state << line;
    }
    return state;
}

// A translation of a few of the report's words, as a translation file would
// give them: by context and whole source text.
class FewWords : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        const QString key = QString::fromUtf8(context) + '|' + QString::fromUtf8(source);
        static const QMap<QString, QString> words{
            {"Report|Page", "Seite"},
            {"Report|Yes", "Ja"},
            {"Report|Allowance and rounding", "Zuschlag und Rundung"},
            {"Report|Total Data/Hour (GB)", "Daten je Stunde (GB)"},
        };
        return words.value(key);
    }
};

} // namespace

// What "Copy Report" puts on the clipboard after enterEstimate() on each page.
const QString CopiedHybrid = "Recording Planner\t" RP_SHOWN_VERSION "\n"
                             "Page\tHybrid\n"
                             "Model\tMT-301\n"
                             "Record SubStream\tYes\n"
                             "Record MobileStream\tYes\n"
                             "Channel\tCamera\tQuality\tData/Hour(GB)\n"
                             "CH01\tIP-Camera\t2.0Mbps\t1.911\n"
                             "CH02\tAnalog-Camera\t2.0Mbps(Best)\t1.696\n"
                             "CH03\tAnalog-Camera\t2.0Mbps(Best)\t1.696\n"
                             "CH04\tAnalog-Camera\t512Kbps(Medium)\t1.073\n"
                             "Allowance and rounding\t\t\t0.028\n"
                             "Total BitRate (Mbps)\t6.5\n"
                             "Max BitRate (Mbps)\t16.0\n"
                             "Total Data/Hour (GB)\t6.404\n"
                             "Total Data/Day (GB)\t153.691\n"
                             "Hard Disk Size (GB)\t250\n"
                             "Full Record Time (Hour)\t36.307\n"
                             "Full Record Time (Day)\t1.513\n";
const QString CopiedDvr = "Recording Planner\t" RP_SHOWN_VERSION "\n"
                          "Page\tDVR\n"
                          "Model\tMT-501\n"
                          "Record MobileStream\tYes\n"
                          "Video System\tPAL\n"
                          "Channel\tResolution\tQuality\tFPS\tData/Hour(GB)\n"
                          "CH01\tD1\tBest\t15\t1.619\n"
                          "CH02\tHalf-D1\tBest\t15\t0.974\n"
                          "CH03\tD1\tStandard\t15\t0.754\n"
                          "Allowance and rounding\t\t\t\t0.010\n"
                          "Total CIF\t150.0\n"
                          "Max CIF\t200.0\n"
                          "Total Data/Hour (GB)\t3.357\n"
                          "Total Data/Day (GB)\t80.573\n"
                          "Hard Disk Size (GB)\t250\n"
                          "Full Record Time (Hour)\t69.254\n"
                          "Full Record Time (Day)\t2.886\n";

// The copy's figures in the window's words: the channel figures, the limit
// line, the totals and the full-record values.
QStringList asTheWindowShowsThem(const QString &copied, const QString &unit)
{
    QStringList rows;
    QMap<QString, QString> byCaption;
    for (const QString &line : copied.split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split('\t');
        if (cells.first().startsWith("CH"))
            rows << cells.last();
        else if (cells.size() == 2)
            byCaption[cells[0]] = cells[1];
    }
    const bool cif = unit == "CIF";
    const QString total = byCaption[cif ? "Total CIF" : "Total BitRate (Mbps)"];
    const QString max = byCaption[cif ? "Max CIF" : "Max BitRate (Mbps)"];
    return rows
           + QStringList{total + unit + " / " + max + unit, byCaption["Total Data/Hour (GB)"],
                         byCaption["Total Data/Day (GB)"], byCaption["Full Record Time (Hour)"],
                         byCaption["Full Record Time (Day)"]};
}

Q_DECLARE_METATYPE(Open)
Q_DECLARE_METATYPE(Told)

class CopyReportTest : public WindowTest
{
    Q_OBJECT

private:
    QGroupBox *report(const QString &page)
    {
        return find<QGroupBox>(*form, pagePrefix(page) + "ReportGroupBox");
    }

    EditComboBox *model(const QString &page)
    {
        return find<EditComboBox>(*form, pagePrefix(page) + "MachineComboBox");
    }

    // One estimate within the limit per page, entered as a user would.
    void enterEstimate(const QString &page)
    {
        showPage(*form, page);
        if (page == "NVR_Page") {
            enterNvrEstimate(*form);
        } else if (page == "Hybrid_Page") {
            pick(model(page), "MT-301");
            pick(find<EditComboBox>(*form, "HYBRIDCameraComboBox" + two(1)), "IP-Camera");
            pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(1)), "2.0Mbps");
            pick(find<EditComboBox>(*form, "HYBRIDComboBox" + two(4)), "512Kbps(Medium)");
            click(find<QPushButton>(*form, "HYBRIDCalculateBtn"));
        } else {
            pick(model(page), "MT-501");
            pick(find<EditComboBox>(*form, "DVRResolutionComboBox" + two(2)), "Half-D1");
            pick(find<EditComboBox>(*form, "DVRQualityComboBox" + two(3)), "Standard");
            click(find<QCheckBox>(*form, "DVRCheckBox" + two(4)));
            click(find<QRadioButton>(*form, "DVRPALRB"));
            click(find<QPushButton>(*form, "DVRCalculateBtn"));
        }
    }

    // The ticked rows' figures, the limit line, the totals and the
    // full-record values, as the page shows them.
    QStringList shownFigures(const QString &page)
    {
        const QString prefix = pagePrefix(page);
        QStringList shown;
        for (int ch = 1; ch <= 4; ++ch) {
            if (find<QCheckBox>(*form, prefix + "CheckBox" + two(ch))->isChecked())
                shown << find<QLabel>(*form, prefix + "HourDataLabel" + two(ch))->text();
        }
        const QString limit = page == "DVR_Page" ? "TotalCIF" : "TotalBitRate";
        for (const QString &name : {limit, QString("HourTotalData"), QString("DayTotalData")})
            shown << find<QLabel>(*form, prefix + name + "ValueLabel")->text();
        for (const char *name : {"FullRecordTime", "FullRecordDay"})
            shown << find<QLabel>(*form, prefix + name + "ValueLabel")->text();
        return shown;
    }

    QMenu *openReportMenu(const QString &page, Open how)
    {
        switch (how) {
        case Open::RightClickThenClick:
        case Open::RightClickThenKeys: {
            QGroupBox *group = report(page);
            // On the group's own background, under its title.
            return rightClickMenu(group, QPoint(group->width() - 4, group->height() - 4));
        }
        case Open::ShiftF10:
            return keyMenu(Qt::Key_F10, Qt::ShiftModifier);
        case Open::MenuKey:
            return keyMenu(Qt::Key_Menu, Qt::NoModifier);
        }
        return nullptr;
    }

    // Whether the clipboard took the text.
    [[nodiscard]] static bool setClipboard(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        return QGuiApplication::clipboard()->text() == text;
    }

private slots:
    void copiesTheLastEstimate_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Open>("how");
        QTest::addColumn<QString>("expected");
        const std::pair<const char *, QString> pages[] = {
            {"NVR_Page", CopiedNvr}, {"Hybrid_Page", CopiedHybrid}, {"DVR_Page", CopiedDvr}};
        for (const auto &[page, copied] : pages) {
            const QByteArray name(page);
            QTest::newRow(name + " right click, entry clicked")
                << page << Open::RightClickThenClick << copied;
            QTest::newRow(name + " right click, entry by keys")
                << page << Open::RightClickThenKeys << copied;
            QTest::newRow(name + " Shift+F10") << page << Open::ShiftF10 << copied;
            QTest::newRow(name + " menu key") << page << Open::MenuKey << copied;
        }
    }

    void copiesTheLastEstimate()
    {
        QFETCH(QString, page);
        QFETCH(Open, how);
        QFETCH(QString, expected);
        enterEstimate(page);
        QVERIFY(setClipboard("before"));
        // The keys act from a control of the page that has no menu of its own.
        auto *mobileStream =
            find<QCheckBox>(*form, pagePrefix(page) + "RecordMobileStreamCheckBox");
        mobileStream->setFocus(Qt::TabFocusReason);
        QVERIFY(mobileStream->hasFocus());
        const QStringList before = windowState(*form);

        QMenu *menu = openReportMenu(page, how);
        QVERIFY(menu);
        QAction *copy = menuEntry(menu, "Copy Report");
        QVERIFY(copy);
        QVERIFY(copy->isEnabled());
        if (how == Open::RightClickThenClick) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        } else {
            // Opened by a key, the menu highlights its first entry already.
            if (how == Open::RightClickThenKeys)
                QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction(), copy);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // The closed menu is gone, not kept hidden; the menu bar's own menus stay.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto *bar = find<QMenuBar>(*form, "MenuBar");
        for (const QMenu *left : form->findChildren<QMenu *>()) {
            const QObject *owner = left;
            while (owner && owner != bar)
                owner = owner->parent();
            QVERIFY2(owner == bar, qPrintable(left->objectName() + " is left"));
        }
        QCOMPARE(windowState(*form), before);
        // Every figure is the one the window shows.
        QCOMPARE(asTheWindowShowsThem(expected, page == "DVR_Page" ? "CIF" : "Mbps"),
                 shownFigures(page));
    }

    // The copy shows the report's words as the program's translation gives
    // them; figures, names and the typed settings stay as they are.
    void copiesInTheTranslation()
    {
        FewWords german;
        QVERIFY(QCoreApplication::installTranslator(&german));
        enterNvrEstimate(*form);
        QVERIFY(setClipboard("before"));
        QMenu *menu = openReportMenu("NVR_Page", Open::RightClickThenClick);
        QVERIFY(menu);
        QAction *copy = menuEntry(menu, "Copy Report");
        QVERIFY(copy);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(QCoreApplication::removeTranslator(&german));
        QCOMPARE(copied, "Recording Planner\t" RP_SHOWN_VERSION "\n"
                         "Seite\tNVR\n"
                         "Model\tMT-104\n"
                         "Record SubStream\tJa\n"
                         "Record MobileStream\tJa\n"
                         "Channel\tQuality\tData/Hour(GB)\n"
                         "CH01\t1.0Mbps\t0.676\n"
                         "CH03\t4.0Mbps\t1.933\n"
                         "CH04\t1.0Mbps\t0.676\n"
                         "Zuschlag und Rundung\t\t0.019\n"
                         "Total BitRate (Mbps)\t6.0\n"
                         "Max BitRate (Mbps)\t24.0\n"
                         "Daten je Stunde (GB)\t3.304\n"
                         "Total Data/Day (GB)\t79.300\n"
                         "Hard Disk Size (GB)\t1024\n"
                         "Full Record Time (Hour)\t288.220\n"
                         "Full Record Time (Day)\t12.009\n");
    }

    // Until a "Calculate" there is nothing to copy; a model change clears the
    // rows' figures (on the NVR page it hides the report) and so the estimate.
    void disabledWithoutAnEstimate_data()
    {
        addPagesWithAnotherModel();
    }

    void disabledWithoutAnEstimate()
    {
        QFETCH(QString, page);
        QFETCH(QString, otherModel);
        showPage(*form, page);
        EditComboBox *pageModel = model(page);
        // The keys act from a control that has no menu of its own.
        auto *mobileStream =
            find<QCheckBox>(*form, pagePrefix(page) + "RecordMobileStreamCheckBox");
        QVERIFY(setClipboard("untouched"));

        // Before any model, then with a model but before "Calculate".
        for (int step = 0; step < 2; ++step) {
            QMenu *menu = keyMenuFrom(mobileStream, Qt::Key_F10, Qt::ShiftModifier);
            QVERIFY(menu);
            QAction *copy = menuEntry(menu, "Copy Report");
            QVERIFY(copy);
            QVERIFY(!copy->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
            if (QApplication::activePopupWidget())
                closeMenu(menu);
            QCOMPARE(QGuiApplication::clipboard()->text(), "untouched");
            if (step == 0)
                pick(pageModel, otherModel);
        }

        enterEstimate(page);
        QMenu *menu = keyMenuFrom(mobileStream, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(menuEntry(menu, "Copy Report")->isEnabled());
        closeMenu(menu);

        pick(pageModel, otherModel);
        if (report(page)->isVisible()) {
            menu = rightClickMenu(report(page),
                                  QPoint(report(page)->width() - 4, report(page)->height() - 4));
            QVERIFY(menu);
            QVERIFY(!menuEntry(menu, "Copy Report")->isEnabled());
            closeMenu(menu);
        }
        regainActivation(form.get());
        menu = keyMenuFrom(mobileStream, Qt::Key_Menu, Qt::NoModifier);
        QVERIFY(menu);
        QVERIFY(!menuEntry(menu, "Copy Report")->isEnabled());
        closeMenu(menu);
    }

    // One key opens one menu, however the window system tells it: the
    // Report menu from the report and from a control without a menu of its
    // own, a text field's own edit menu elsewhere.
    void oneKeyOpensOneMenu_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("shiftF10");
        QTest::addColumn<Told>("told");
        QTest::addColumn<bool>("reportMenu");
        const std::pair<const char *, bool> controls[] = {{"NVRMachineComboBox", false},
                                                          {"NVRComboBox03", false},
                                                          {"DiskSizeComboBox", true},
                                                          {"NVRCalculateBtn", true}};
        const std::pair<const char *, Told> ways[] = {{"key alone", Told::KeyAlone},
                                                      {"event first", Told::EventFirst},
                                                      {"event after", Told::EventAfter}};
        for (const auto &[control, reportMenu] : controls) {
            for (bool shiftF10 : {false, true}) {
                for (const auto &[way, told] : ways) {
                    QTest::addRow("%s, %s, %s", control, shiftF10 ? "Shift+F10" : "Menu", way)
                        << control << shiftF10 << told << reportMenu;
                }
            }
        }
    }

    void oneKeyOpensOneMenu()
    {
        QFETCH(QString, control);
        QFETCH(bool, shiftF10);
        QFETCH(Told, told);
        QFETCH(bool, reportMenu);
        enterEstimate("NVR_Page");
        QWidget *focus = find<QWidget>(*form, control);
        focus->setFocus(Qt::TabFocusReason);
        QVERIFY(focus->hasFocus());
        // The event goes to the window, which hands it to the control that
        // has the focus, or to a menu already open.
        const auto contextEvent = [this] {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::instance()->notify(form->windowHandle(), &event);
        };
        if (told == Told::EventFirst)
            contextEvent();
        // The key goes to the menu open, if one is; else to the focus.
        QWidget *keys = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : QApplication::focusWidget();
        QTest::keyClick(keys, shiftF10 ? Qt::Key_F10 : Qt::Key_Menu,
                        shiftF10 ? Qt::ShiftModifier : Qt::NoModifier);
        if (told == Told::EventAfter)
            contextEvent();
        QCoreApplication::processEvents();
        QList<QMenu *> open;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->isVisible())
                open << menu;
        }
        QCOMPARE(open.size(), 1);
        QCOMPARE(menuEntry(open.front(), "Copy Report") != nullptr, reportMenu);
        // A text field's own menu: Qt's edit entries, "Select All" among them
        // (with its key after a tab).
        QStringList entries;
        for (QAction *action : open.front()->actions())
            entries << entryName(action).section('\t', 0, 0);
        QVERIFY2(reportMenu || entries.contains("Select All"), qPrintable(entries.join(", ")));
        closeMenu(open.front());
    }

    // The figures are ordinary selectable text: dragged over with the mouse
    // and copied with Ctrl+C, and a right click on one offers "Copy" too.
    void figuresCopyLikeLabelText()
    {
        enterEstimate("NVR_Page");
        QLabel *total = find<QLabel>(*form, "NVRHourTotalDataValueLabel");
        QLabel *row = find<QLabel>(*form, "NVRHourDataLabel" + two(3));
        for (QLabel *figure : {total, row}) {
            QVERIFY(setClipboard("before"));
            const QRect text = figure->fontMetrics().boundingRect(figure->text());
            const int middle = figure->height() / 2;
            QTest::mousePress(figure, Qt::LeftButton, {}, QPoint(1, middle));
            QTest::mouseMove(figure, QPoint(text.width() + 4, middle));
            QTest::mouseRelease(figure, Qt::LeftButton, {}, QPoint(text.width() + 4, middle));
            QCOMPARE(figure->selectedText(), figure->text());
            QTest::keyClick(figure, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), figure->text());
        }

        // Within the report the group's menu opens, with "Copy" for the figure.
        QVERIFY(setClipboard("before"));
        QMenu *menu = rightClickMenu(total, QPoint(2, total->height() / 2));
        QVERIFY(menu);
        QAction *copy = menuEntry(menu, "Copy");
        QVERIFY(copy);
        QVERIFY(menuEntry(menu, "Copy Report"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QGuiApplication::clipboard()->text(), "3.304");
    }
};

RP_TEST_MAIN(CopyReportTest)
#include "copy_report_test.moc"
