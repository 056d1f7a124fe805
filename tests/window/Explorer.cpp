/*
 * Drives the main window through a long random walk of user actions and checks a set of invariants
 * after each one. The constructor describes the three pages, collects the controls and texts the
 * actions draw on, and connects observers to the tab widget, each page's model box and the
 * PAL/NTSC buttons; those observers keep the per-page last model, the active model choice and the
 * two frame-rate limits that the checks compare against. run() calls step() until the count is
 * reached or something breaks, and step() picks a weighted action, runs it, then runs every
 * invariant in order. m_random makes every choice, and the first failure becomes a report naming
 * the seed, the action count to replay with, and the last 20 notes.
 */
#include "tests/window/Explorer.h"

#include "catalogue/ChoiceLists.h"

#include <QClipboard>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace testsupport;

namespace exploration {

namespace {

// How many notes m_recent keeps for a failure report; note() drops the oldest line once there are
// more.
constexpr int RecentActionsShown = 20;

// Every catalogued model and its channels; any other text names no model.
const std::map<QString, int> ModelChannels = {
    {"MT-101", 4},  {"MT-102", 16}, {"MT-103", 9},  {"MT-104", 4},  {"MT-105", 4},  {"MT-106", 9},
    {"MT-107", 9},  {"MT-108", 16}, {"MT-109", 25}, {"QV-101", 16}, {"QV-102", 4},  {"QV-103", 4},
    {"QV-104", 9},  {"QV-105", 25}, {"QV-106", 16}, {"QV-107", 9},  {"QV-108", 6},  {"QV-109", 12},
    {"QV-110", 16}, {"QV-111", 4},  {"QV-112", 4},  {"QV-113", 9},  {"MT-301", 4},  {"MT-302", 9},
    {"MT-303", 16}, {"MT-304", 16}, {"MT-305", 9},  {"QV-301", 4},  {"QV-302", 9},  {"QV-303", 16},
    {"QV-304", 16}, {"QV-305", 9},  {"QV-306", 4},  {"MT-501", 4},  {"MT-502", 4},  {"QV-501", 4},
    {"QV-502", 4},  {"QV-503", 16}, {"QV-504", 8},  {"QV-505", 4},  {"QV-506", 8},  {"QV-507", 16},
    {"QV-508", 16}, {"QV-509", 4},  {"QV-510", 4},  {"QV-511", 8},  {"QV-512", 16},
};

// Gives 0 for any text that is not exactly a key, so "MT-10", "MT-101 " or an empty text all count
// as no model; callers read a result above 0 as "a model is chosen".
int channelsOf(const QString &text)
{
    const auto model = ModelChannels.find(text);
    return model == ModelChannels.end() ? 0 : model->second;
}

// The NVR page's second column of rows, and its header, start at row 17.
constexpr int RowsInFirstColumn = 16;
// The highest frame rate of each video system.
constexpr int NtscFrameRate = 30;
// watchVideoSystem() sets the hot key's and the rows' limits to these two values, and a model
// choice on the DVR page resets the rows' limit to the NTSC one.
constexpr int PalFrameRate = 25;

// The figures under LANG=C.UTF-8, as the test runs.
const QRegularExpression ThreeDecimals(QStringLiteral("^(-?[0-9]+\\.[0-9]{3}|-?INF|NAN)$"));
// Left unanchored and wrapped in a group so figuresReadAsFigures() can embed it twice in its
// anchored limit-line patterns, e.g. "12.3Mbps / 40.0Mbps"; ThreeDecimals, by contrast, is
// anchored itself and matches figures such as "12.345", "-INF" or "NAN".
const QString OneDecimal = QStringLiteral("(-?[0-9]+\\.[0-9]|-?INF|NAN)");

// Converts a catalogue list of UTF-8 views to a QStringList; it passes data and size because a
// string_view need not end in a null.
template <std::size_t N>
QStringList qStrings(const std::array<std::string_view, N> &list)
{
    QStringList texts;
    for (std::string_view text : list)
        texts << QString::fromUtf8(text.data(), qsizetype(text.size()));
    return texts;
}

// Texts of up to 60 characters are quoted whole; a longer one shows its first 60 characters
// followed by its length, so a 5000-character text becomes the 60 characters plus `..." (5000
// chars)`.
QString quoted(const QString &text)
{
    constexpr qsizetype Shown = 60;
    if (text.size() <= Shown)
        return '"' + text + '"';
    return '"' + text.left(Shown) + QStringLiteral("...\" (%1 chars)").arg(text.size());
}

// QTest complains of every key a widget leaves unused (Up in a list at its
// top, a key that edits nothing), and the offscreen platform of every box it
// sizes; thousands of such lines would bury a failure.
QtMessageHandler g_previousHandler = nullptr;
// Installed by run() for the length of the walk; drops only these two kinds of warning and
// forwards every other message, including every non-warning, to the handler that run() saved in
// g_previousHandler.
void quietRoutineWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("Keyboard event not accepted"))
            || message.contains(QLatin1String("does not support propagateSizeHints"))))
        return;
    // g_previousHandler is set by run() from qInstallMessageHandler's return before this handler
    // can receive anything.
    g_previousHandler(type, context, message);
}

// A page whose controls are named by its prefix: "NVRCheckBox01"...
Page describePage(MainWindow &f, const QString &name, const QString &diskSize, int rowCount,
                  std::initializer_list<const char *> columns, const QString &limit)
{
    // pagePrefix() stops the test with qFatal for any name other than the three pages, so a new
    // page needs a prefix there first.
    const QString prefix = pagePrefix(name);
    // rows[ch - 1] holds channel ch's controls in the order the columns are given, with the tick
    // first; press() relies on that by testing row.front() to see whether a row is shown.
    std::vector<std::vector<QWidget *>> rows(static_cast<std::size_t>(rowCount));
    for (int ch = 1; ch <= rowCount; ++ch) {
        for (const char *column : columns)
            rows[std::size_t(ch - 1)].push_back(find<QWidget>(f, prefix + column + two(ch)));
    }
    // The hour figures are kept apart from the rows: a shown row's figure may stay hidden until it
    // is calculated, so rowsFollowTheModel() only requires it to be hidden beyond the model's
    // rows.
    std::vector<QLabel *> hourLabels;
    for (int ch = 1; ch <= rowCount; ++ch)
        hourLabels.push_back(find<QLabel>(f, prefix + "HourDataLabel" + two(ch)));
    // The NVR page alone gets a right-column header afterwards, and lastChosen starts empty so
    // every page starts with no model until its box changes while it is shown.
    return {
        .name = name,
        .widget = find<QWidget>(f, name),
        .machine = find<EditComboBox>(f, prefix + "MachineComboBox"),
        .diskSize = find<EditComboBox>(f, diskSize),
        .calculate = find<QPushButton>(f, prefix + "CalculateBtn"),
        .rowCount = rowCount,
        .rows = rows,
        .hourLabels = hourLabels,
        .totals = {find<QLabel>(f, prefix + "HourTotalDataValueLabel"),
                   find<QLabel>(f, prefix + "DayTotalDataValueLabel")},
        .fullRecord = {find<QLabel>(f, prefix + "FullRecordTimeValueLabel"),
                       find<QLabel>(f, prefix + "FullRecordDayValueLabel")},
        .limitLine = find<QLabel>(f, prefix + "Total" + limit + "ValueLabel"),
        .limitUnit = limit == QLatin1String("CIF") ? "CIF" : "Mbps",
        .rightColumnHeader = nullptr,
        .lastChosen = {},
    };
}

// The DVR page must stay last: watchModelChoices() and frameRatesInRange() take m_pages.back() as
// the DVR page.
std::vector<Page> describePages(MainWindow &f)
{
    // 25 rows on the NVR page; its NVRHourInfoLabel2 heads the second column and is checked to
    // show only when more than 16 rows belong to the model.
    Page nvr = describePage(f, "NVR_Page", "DiskSizeComboBox", NvrRows, {"CheckBox", "ComboBox"},
                            "BitRate");
    nvr.rightColumnHeader = find<QLabel>(f, "NVRHourInfoLabel2");
    return {
        nvr,
        describePage(f, "Hybrid_Page", "HYBRIDDiskSizeComboBox", PageRows,
                     {"CheckBox", "CameraComboBox", "ComboBox"}, "BitRate"),
        describePage(f, "DVR_Page", "DVRDiskSizeComboBox", PageRows,
                     {"CheckBox", "ResolutionComboBox", "QualityComboBox", "CHFPSUP", "FPSPanel"},
                     "CIF")};
}

} // namespace

// Each entry names an action, gives the weight step() hands to m_random.weighted together with the
// entries, and the member to run; the table is static so the returned span stays valid after the
// call.
std::span<const Explorer::Action> Explorer::actions()
{
    static const Action table[] = {
        {"type text", 16, &Explorer::typeText},
        {"paste text", 12, &Explorer::pasteText},
        {"editing keys", 6, &Explorer::pressEditingKeys},
        {"pick item", 14, &Explorer::pickItem},
        {"choose model", 8, &Explorer::chooseModel},
        {"click button", 20, &Explorer::clickButton},
        {"calculate", 6, &Explorer::calculate},
        {"step up-down", 8, &Explorer::stepUpDown},
        {"change disk size", 5, &Explorer::changeDiskSize},
        {"switch page", 4, &Explorer::switchPage},
    };
    return table;
}

// Text kinds for anyText(), with the weights it hands to m_random.weighted; "choice text" and
// "ascii noise" carry the most.
std::span<const Explorer::TextKind> Explorer::textKinds()
{
    static const TextKind table[] = {
        {"ascii noise", 20, &Explorer::asciiNoise},
        {"unicode", 8, &Explorer::unicodeNoise},
        {"long", 3, &Explorer::longText},
        {"odd number", 15, &Explorer::oddNumber},
        {"model prefix", 12, &Explorer::modelPrefix},
        {"model name", 12, &Explorer::modelName},
        {"choice text", 20, &Explorer::choiceText},
    };
    return table;
}

// step() runs these after every action in this order and reports only the first one that breaks.
std::span<const Explorer::Invariant> Explorer::invariants()
{
    static const Invariant table[] = {
        {"rows follow the model", &Explorer::rowsFollowTheModel},
        {"figures read as figures", &Explorer::figuresReadAsFigures},
        {"frame rates whole and in range", &Explorer::frameRatesInRange},
    };
    return table;
}

// m_random is seeded with seed, which failureReport() prints for a replay; a nonzero
// RP_EXPLORE_TRACE echoes every note to stderr as it is made.
Explorer::Explorer(MainWindow &form, std::uint64_t seed)
    : m_form(form),
      m_seed(seed),
      m_random(seed),
      m_pages(describePages(form)),
      m_trace(qEnvironmentVariableIntValue("RP_EXPLORE_TRACE") != 0)
{
    // collectControls() must run before watchModelChoices(): the connections there use m_tabs,
    // m_pal and m_ntsc found here.
    collectControls();
    collectTexts();
    watchModelChoices();
}

void Explorer::collectControls()
{
    MainWindow &f = m_form;
    // Looked up once: a lookup by name walks the whole window, and the
    // checks run after every one of thousands of steps.
    m_tabs = find<QTabWidget>(f, "MachinePage");
    // One panel/up-down pair per DVR row, 16 in all; the "select all" pair is appended after them,
    // and frameRatesInRange() tells it apart by comparing the up-down with m_hotKeyFrameRate.
    for (int ch = 1; ch <= PageRows; ++ch)
        m_frameRates.emplace_back(find<Panel>(f, "DVRFPSPanel" + two(ch)),
                                  find<UpDown>(f, "DVRCHFPSUP" + two(ch)));
    m_hotKeyFrameRate = find<UpDown>(f, "DVRSelectALLFPSUP");
    m_frameRates.emplace_back(find<Panel>(f, "DVRSelectALLFPSPanel"), m_hotKeyFrameRate);
    m_pal = find<QRadioButton>(f, "DVRPALRB");
    m_ntsc = find<QRadioButton>(f, "DVRNTSCRB");
    // Every EditComboBox of every page; anyReachable() later keeps only the visible and enabled
    // ones, so boxes on a page not shown are not used.
    const QList<EditComboBox *> selectors = f.findChildren<EditComboBox *>();
    m_selectors.assign(selectors.begin(), selectors.end());
    // Matches names ending in "CheckBox" and two digits, e.g. "DVRCheckBox07"; "NVRSetAllCheckBox"
    // and the radio and push buttons fail it and go to m_pageButtons.
    static const QRegularExpression rowBox(QStringLiteral("CheckBox[0-9]{2}$"));
    for (QAbstractButton *button : f.findChildren<QAbstractButton *>()) {
        // Tool buttons are the up-downs' arrows (stepped on their own) and the tab bar's scrollers.
        if (qobject_cast<QToolButton *>(button))
            continue;
        const bool inRow = rowBox.match(button->objectName()).hasMatch();
        (inRow ? m_rowButtons : m_pageButtons).push_back(button);
    }
    // Includes the rows' up-downs and the hot key's, so stepUpDown() can move any of them.
    const QList<UpDown *> upDowns = f.findChildren<UpDown *>();
    m_upDowns.assign(upDowns.begin(), upDowns.end());
    // The two DVR shortcuts that do not test for a model run over its rows,
    // of which there are none without one.
    m_needModel = {find<QPushButton>(f, "NVRCalculateBtn"),
                   find<QPushButton>(f, "NVRSetAllButton"),
                   find<QCheckBox>(f, "NVRSetAllCheckBox"),
                   find<QPushButton>(f, "HYBRIDCalculateBtn"),
                   find<QPushButton>(f, "HYBRIDSetAllButton"),
                   find<QCheckBox>(f, "HYBRIDSetAllCheckBox"),
                   find<QPushButton>(f, "DVRCalculateBtn"),
                   find<QPushButton>(f, "DVRSetAllResolutionButton"),
                   find<QPushButton>(f, "DVRSetAllQualityButton"),
                   find<QPushButton>(f, "DVRSelectALLFPSBtn"),
                   find<QCheckBox>(f, "DVRSetAllCheckBox")};
}

// Model names come in the map's key order; the disk sizes are appended to the choice texts after
// removeDuplicates(), so they are not deduplicated against the choice lists.
void Explorer::collectTexts()
{
    for (const auto &[name, channels] : ModelChannels)
        m_modelNames.push_back(name);
    for (const rp::DiskSize &size : rp::DiskSizeItems)
        m_diskSizes.push_back(QString::fromUtf8(size.text.data(), qsizetype(size.text.size())));
    QStringList choices;
    choices << qStrings(rp::NVRQualityItemsType0) << qStrings(rp::NVRQualityItemsType1)
            << qStrings(rp::HYBRIDAnalogQualityItems) << qStrings(rp::HYBRIDIPQualityItems)
            << qStrings(rp::CameraTypeItems) << qStrings(rp::DVRResolutionItems)
            << qStrings(rp::DVRQualityItems);
    choices.removeDuplicates();
    m_choiceTexts.assign(choices.begin(), choices.end());
    m_choiceTexts.insert(m_choiceTexts.end(), m_diskSizes.begin(), m_diskSizes.end());
}

// Observed, not driven: which model the window was last asked for, per page.
// A page shown again takes up the model its box still names, if any.
void Explorer::watchModelChoices()
{
    // On a tab change the active choice becomes what was last chosen on the page now shown, if it
    // names a model; otherwise it is reset, so modelChosen() is false and the model-needing
    // shortcuts must leave that page unchanged.
    QObject::connect(m_tabs, &QTabWidget::currentChanged, &m_context, [this] {
        const QString &kept = currentPage().lastChosen;
        if (channelsOf(kept) > 0)
            m_activeChoice = kept;
        else
            m_activeChoice.reset();
    });
    for (Page &page : m_pages) {
        // The lambda captures a reference to an element of m_pages, which stays valid only while
        // the vector is not reallocated.
        QObject::connect(page.machine, &EditComboBox::changed, &m_context, [this, &page] {
            // A change reported by a box on a page not shown is ignored, so only choices made on
            // the shown page count.
            if (m_tabs->currentWidget() != page.widget)
                return;
            // Records the raw text even when it names no model; channelsOf() decides later whether
            // rows belong to it.
            page.lastChosen = page.machine->text();
            m_activeChoice = page.lastChosen;
            // Every model choice builds the DVR rows afresh, under NTSC.
            if (&page == &m_pages.back())
                m_rowFrameRateLimit = NtscFrameRate;
        });
    }
    watchVideoSystem();
}

// A video system chosen lowers the hot key's limit, and the rows' only while
// a model is chosen: while the model text names none, the rows keep the
// limit they had. The window's handler has run by the time the
// walk sees the toggle (it connected first), also when a model choice selects
// NTSC before it rebuilds the rows; m_activeChoice is then still the model
// whose rows the handler saw.
void Explorer::watchVideoSystem()
{
    // The hot key's limit always follows the video system, the rows' only while a model is chosen;
    // e.g. with no model, choosing PAL gives the hot key 25 while the rows keep 30.
    auto chosen = [this](int limit) {
        m_hotKeyFrameRateLimit = limit;
        if (modelChosen())
            m_rowFrameRateLimit = limit;
    };
    // toggled also fires with false for the button being turned off, so only the button turned on
    // sets a limit.
    QObject::connect(m_pal, &QRadioButton::toggled, &m_context, [chosen](bool on) {
        if (on)
            chosen(PalFrameRate);
    });
    QObject::connect(m_ntsc, &QRadioButton::toggled, &m_context, [chosen](bool on) {
        if (on)
            chosen(NtscFrameRate);
    });
}

// The quiet handler is in place only for the walk and is restored afterwards; the loop stops after
// the first failure, and an empty result means every step passed.
QString Explorer::run(int count)
{
    g_previousHandler = qInstallMessageHandler(quietRoutineWarnings);
    QString failure;
    // m_index is the action number that note() prefixes to each line; failureReport() gets it
    // before the loop increments it.
    for (m_index = 0; m_index < count && failure.isEmpty(); ++m_index) {
        const QString broken = step();
        if (!broken.isEmpty())
            failure = failureReport(m_index, broken);
    }
    qInstallMessageHandler(g_previousHandler);
    return failure;
}

// One action at random, then every invariant; what broke, or empty.
QString Explorer::step()
{
    // Counted before the action runs, so the statistics include the action that failed.
    const Action &action = m_random.weighted(actions());
    ++m_actionCounts[action.name];
    // An action reports its own failure through m_actionFailure (press() sets it), so it is
    // cleared before each action.
    m_actionFailure.clear();
    // Only std::exception is turned into a failure report; any other exception leaves run().
    try {
        (this->*action.run)();
    } catch (const std::exception &error) {
        return QStringLiteral("exception: %1").arg(error.what());
    }
    if (!m_actionFailure.isEmpty())
        return m_actionFailure;
    for (const Invariant &invariant : invariants()) {
        const QString broken = (this->*invariant.check)();
        if (!broken.isEmpty())
            return QStringLiteral("%1: %2").arg(invariant.name, broken);
    }
    return {};
}

// Each line reads "#" with the action number, e.g. "#42 click NVRCalculateBtn"; m_recent holds at
// most the last 20 of them.
void Explorer::note(const QString &description)
{
    const QString line = '#' + QString::number(m_index) + ' ' + description;
    if (m_trace)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    m_recent.push_back(line);
    if (m_recent.size() > RecentActionsShown)
        m_recent.pop_front();
}

// Actions are numbered from 0, so a failure at action #41 is replayed with RP_EXPLORE_ACTIONS=42,
// which runs up to and including the failing action.
QString Explorer::failureReport(int index, const QString &what) const
{
    // Texts the user typed go in by concatenation: arg() would read their "%1".
    QString report =
        what
        + QStringLiteral("\n  at action #%1 of seed %2; replay with RP_EXPLORE_SEED=%2 "
                         "RP_EXPLORE_ACTIONS=%3\n  last actions:\n")
              .arg(index)
              .arg(m_seed)
              .arg(index + 1);
    for (const QString &line : m_recent)
        report += "    " + line + '\n';
    return report;
}

// Sums up a run: each action's count, calculations pressed over shown rows, the warning boxes the
// recorder saw, and shortcut presses checked to change nothing.
QString Explorer::statistics(const WarningRecorder &warnings) const
{
    QStringList counts;
    for (const auto &[name, count] : m_actionCounts)
        counts << QStringLiteral("%1 x%2").arg(name).arg(count);
    return QStringLiteral("%1; %2 calculations over shown rows, %3 warning boxes, %4 shortcut "
                          "presses without a model")
        .arg(counts.join(", "))
        .arg(m_calculationsWithRows)
        .arg(warnings.seen().size())
        .arg(m_inertPresses);
}

// A text that names no catalogued model chooses none.
bool Explorer::modelChosen() const
{
    // Needs both a choice and a text that names a catalogued model.
    return m_activeChoice && channelsOf(*m_activeChoice) > 0;
}

// Counts the pages whose last chosen text names a model, whether or not the page is shown.
int Explorer::pagesWithRows() const
{
    return int(std::count_if(m_pages.begin(), m_pages.end(),
                             [this](const Page &page) { return channelsOf(page.lastChosen) > 0; }));
}

// isVisible() is false for a control on a tab not shown, so only controls the user could reach now
// are picked; nullptr when none is, and each caller then notes it and does nothing.
template <typename T>
T *Explorer::anyReachable(const std::vector<T *> &controls)
{
    std::vector<T *> reachable;
    for (T *control : controls) {
        if (control->isVisible() && control->isEnabled())
            reachable.push_back(control);
    }
    return reachable.empty() ? nullptr : m_random.of(reachable);
}

// Stops the test with qFatal if the shown tab is none of the three described pages.
Page &Explorer::currentPage()
{
    for (Page &page : m_pages) {
        if (m_tabs->currentWidget() == page.widget)
            return page;
    }
    qFatal("no current page");
}

// Returns nullptr for controls outside every page, such as those outside the tab pages; press()
// then skips the model check for them.
const Page *Explorer::pageOf(const QWidget *w) const
{
    for (const Page &page : m_pages) {
        if (page.widget->isAncestorOf(w))
            return &page;
    }
    return nullptr;
}

// Types into any reachable box: three times in four replacing its text, otherwise after it.
void Explorer::typeText()
{
    EditComboBox *box = anyReachable(m_selectors);
    if (!box)
        return note("type: no selector reachable");
    // Key by key a long text takes a handler run per key; keep it to a line.
    const QString text = anyText().left(300);
    const bool replace = m_random.chance(75);
    const QString where = replace ? QString() : QStringLiteral(" after its text");
    note(QStringLiteral("type %1 into %2%3").arg(quoted(text), box->objectName(), where));
    typeKeys(box, text, replace);
}

void Explorer::pasteText()
{
    EditComboBox *box = anyReachable(m_selectors);
    if (!box)
        return note("paste: no selector reachable");
    const QString text = anyText();
    note(QStringLiteral("paste %1 into %2").arg(quoted(text), box->objectName()));
    paste(box, text);
}

// Presses a short random run of editing keys in one reachable box, e.g. Ctrl+A then Backspace to
// clear it, or Ctrl+Z to undo an edit.
void Explorer::pressEditingKeys()
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    static const std::vector<Key> keys = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    };
    EditComboBox *box = anyReachable(m_selectors);
    if (!box)
        return note("keys: no selector reachable");
    std::vector<Key> presses;
    QStringList names;
    for (int n = m_random.between(1, 4); n > 0; --n) {
        presses.push_back(m_random.of(keys));
        names << presses.back().name;
    }
    note(QStringLiteral("keys %1 in %2").arg(names.join(' '), box->objectName()));
    // The keys go to the box's line edit, which needs the focus for them to edit its text.
    QLineEdit *edit = box->lineEdit();
    edit->setFocus();
    for (const Key &k : presses)
        QTest::keyClick(edit, k.key, k.modifiers);
}

// Only boxes with at least one item are candidates, so the index drawn with below(count) names a
// real item.
void Explorer::pickItem()
{
    std::vector<EditComboBox *> withItems;
    for (EditComboBox *box : m_selectors) {
        if (box->count() > 0)
            withItems.push_back(box);
    }
    EditComboBox *box = anyReachable(withItems);
    if (!box)
        return note("pick: no selector with items reachable");
    const QString item = box->itemText(m_random.below(std::size_t(box->count())));
    note(QStringLiteral("pick %1 in %2").arg(quoted(item), box->objectName()));
    pickSomehow(box, item);
}

// Chooses on the shown page's model box: 40% pick one of its own items; otherwise a full name
// (70%) or a prefix (30%), typed or pasted half each; a prefix such as "QV-1" names no model and
// leaves none chosen.
void Explorer::chooseModel()
{
    EditComboBox *machine = currentPage().machine;
    if (m_random.chance(40)) {
        const QString item = machine->itemText(m_random.below(std::size_t(machine->count())));
        note(QStringLiteral("pick model %1 in %2").arg(quoted(item), machine->objectName()));
        return pickSomehow(machine, item);
    }
    const QString name = m_random.chance(70) ? modelName() : modelPrefix();
    if (m_random.chance(50)) {
        note(QStringLiteral("type model %1 into %2").arg(quoted(name), machine->objectName()));
        typeKeys(machine, name, true);
    } else {
        note(QStringLiteral("paste model %1 into %2").arg(quoted(name), machine->objectName()));
        paste(machine, name);
    }
}

// If the list drawn has nothing reachable, it falls back to the page-wide buttons before giving
// up.
void Explorer::clickButton()
{
    // Half the clicks go to the few page-wide buttons, which the many row
    // boxes would otherwise crowd out.
    QAbstractButton *button = anyReachable(m_random.chance(50) ? m_rowButtons : m_pageButtons);
    if (!button)
        button = anyReachable(m_pageButtons);
    if (!button)
        return note("click: no button reachable");
    press(button);
}

// Always the shown page's Calculate, whether or not it is enabled; press() decides whether the
// press must change nothing.
void Explorer::calculate()
{
    press(currentPage().calculate);
}

// "Up" is the tool button with a right arrow or the Right/Up key, "down" the left arrow or
// Left/Down; with no arrow button found, a mouse step falls back to the key.
void Explorer::stepUpDown()
{
    UpDown *upDown = anyReachable(m_upDowns);
    if (!upDown)
        return note("step: no up-down reachable");
    const bool next = m_random.chance(50);
    // Now and then far enough to wrap round.
    const int presses = m_random.chance(40) ? m_random.between(1, 40) : m_random.between(1, 3);
    const bool byMouse = m_random.chance(50);
    note(QStringLiteral("step %1 %2 x%3 by %4")
             .arg(upDown->objectName(), next ? "up" : "down")
             .arg(presses)
             .arg(byMouse ? "mouse" : "keyboard"));
    QToolButton *arrow = nullptr;
    for (QToolButton *b : upDown->findChildren<QToolButton *>()) {
        if (b->arrowType() == (next ? Qt::RightArrow : Qt::LeftArrow))
            arrow = b;
    }
    const Qt::Key key = next ? (m_random.chance(50) ? Qt::Key_Right : Qt::Key_Up)
                             : (m_random.chance(50) ? Qt::Key_Left : Qt::Key_Down);
    for (int i = 0; i < presses; ++i) {
        if (byMouse && arrow)
            click(arrow);
        else
            QTest::keyClick(upDown, key);
    }
}

// Only while the shown page's disk-size box is visible; 60% pick a real size, otherwise type one
// of the near-misses below or any text.
void Explorer::changeDiskSize()
{
    EditComboBox *disk = currentPage().diskSize;
    if (!disk->isVisible())
        return note("disk size: report not shown");
    if (m_random.chance(60)) {
        const QString size = m_random.of(m_diskSizes);
        note(QStringLiteral("pick disk size %1 in %2").arg(quoted(size), disk->objectName()));
        return pickSomehow(disk, size);
    }
    static const std::vector<QString> odd = {"1.0tb", "1.0TB ", " 2.0TB",  "1TB", "1.00TB",
                                             "0GB",   "-1.0TB", "1e400TB", "250", "24.0TB24.0TB"};
    const QString text = m_random.chance(50) ? m_random.of(odd) : anyText();
    note(QStringLiteral("type disk size %1 into %2").arg(quoted(text), disk->objectName()));
    typeKeys(disk, text.left(300), true);
}

// May click the tab already shown, which changes no page.
void Explorer::switchPage()
{
    QTabBar *bar = m_tabs->tabBar();
    const int tab = m_random.below(std::size_t(bar->count()));
    note(QStringLiteral("click tab %1").arg(bar->tabText(tab)));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// Types key by key, as a keyboard would: plain keys for ASCII, a key event
// carrying the text for anything else (what an input method sends).
void Explorer::typeKeys(EditComboBox *box, const QString &text, bool replace)
{
    // With the focus set, the keys reach the line edit.
    QLineEdit *edit = box->lineEdit();
    edit->setFocus();
    // Select all and Delete clear the whole text in one key before the new text is typed.
    if (replace) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        // end(false) moves the cursor to the end without selecting, so typed text is added after
        // the existing text.
        edit->end(false);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Printable ASCII, 0x20 to 0x7e, goes as plain keys; anything else goes as a key event
        // carrying its text, and a surrogate pair, e.g. U+1F600, is sent as one event of two
        // QChars.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(edit, char(c.unicode()));
            continue;
        }
        QString keyText(c);
        if (c.isHighSurrogate() && i + 1 < text.size())
            keyText += text.at(++i);
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, keyText, Qt::NoModifier);
    }
}

// Select all, then Ctrl+V with the text on the clipboard: one edit.
void Explorer::paste(EditComboBox *box, const QString &text)
{
    // Ctrl+A first so the pasted text replaces the whole text in a single edit.
    QLineEdit *edit = box->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Mostly by keys: a pick with the mouse waits out Qt's guard against a
// press-drag-release pick, too slow for thousands of them.
void Explorer::pickSomehow(EditComboBox *box, const QString &item)
{
    // chance(1) sends about one pick in a hundred through the slow mouse path; the rest go by
    // keys, with a random flag for pickWithKeys().
    if (m_random.chance(1))
        pick(box, item);
    else
        pickWithKeys(box, item, m_random.chance(50));
}

// Clicks (or presses Space on) a button. Without a model chosen since the
// last page change, a shortcut that needs one must leave its page as it was.
void Explorer::press(QAbstractButton *button)
{
    // One press in five is Space on the focused button rather than a mouse click.
    const bool byKey = m_random.chance(20);
    note(QStringLiteral("%1 %2").arg(byKey ? "press Space on" : "click", button->objectName()));
    const Page *page = pageOf(button);
    const bool needsModel =
        std::find(m_needModel.begin(), m_needModel.end(), button) != m_needModel.end();
    // A press must change nothing when the button sits on a page, is one of m_needModel and no
    // model is chosen; the button itself is left out of the snapshot because a pressed tick's own
    // state may flip.
    const bool mustBeInert = page && needsModel && !modelChosen();
    const QStringList before = mustBeInert ? pageState(*page, button) : QStringList();
    if (byKey) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        click(button);
    }
    if (mustBeInert) {
        ++m_inertPresses;
        const QStringList after = pageState(*page, button);
        // Compares the snapshots line by line and reports only the first line that differs.
        for (qsizetype i = 0; i < before.size() && m_actionFailure.isEmpty(); ++i) {
            if (before[i] != after[i]) {
                m_actionFailure = QStringLiteral("without a model chosen since the page change, %1 "
                                                 "changed the page: %2 became %3")
                                      .arg(button->objectName(), before[i], after[i]);
            }
        }
    } else if (page && button == page->calculate && modelChosen()
               && std::any_of(page->rows.begin(), page->rows.end(),
                              [](const auto &row) { return shown(row.front()); })) {
        // Counts a Calculate press only on a page with a model chosen and at least one shown row,
        // i.e. one whose tick is shown.
        ++m_calculationsWithRows;
    }
}

// Everything a user can see of a page's controls, one line per control.
QStringList Explorer::pageState(const Page &page, const QWidget *except) const
{
    // One line per named child, e.g. "NVRCheckBox03 shown checked"; unnamed widgets and the
    // excepted one are skipped, and the casts are tried in this order so a widget gets one kind of
    // detail.
    QStringList state;
    for (const QWidget *w : page.widget->findChildren<QWidget *>()) {
        if (w == except || w->objectName().isEmpty())
            continue;
        QString line = w->objectName() + (shown(w) ? " shown" : " hidden");
        if (auto *box = qobject_cast<const EditComboBox *>(w)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            line += " text " + quoted(box->text()) + " items [" + items.join(", ") + ']';
        } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
            line += button->isChecked() ? " checked" : " clear";
        } else if (auto *label = qobject_cast<const QLabel *>(w)) {
            // Only a red figure is marked; any other ink counts as the same state.
            line += " text " + quoted(label->text()) + (ink(label) == "red" ? " red" : "");
        } else if (auto *upDown = qobject_cast<const UpDown *>(w)) {
            line += QStringLiteral(" at %1 in %2..%3")
                        .arg(upDown->position())
                        .arg(upDown->min())
                        .arg(upDown->max());
        }
        state << line;
    }
    return state;
}

// Picks one text kind by its weight and returns what its member makes.
QString Explorer::anyText()
{
    return (this->*m_random.weighted(textKinds()).make)();
}

// The 95 printable characters, plus "0123456789.,e- " three more times, so digits and those marks
// are four times as likely as a letter; 0 to 16 characters, so the text may be empty.
QString Explorer::asciiNoise()
{
    // Every printable character, the ones numbers are made of more often.
    static const QString alphabet = [] {
        QString chars;
        for (char c = 0x20; c < 0x7f; ++c)
            chars += QLatin1Char(c);
        return chars + QString("0123456789.,e- ").repeated(3);
    }();
    QString text;
    for (int n = m_random.between(0, 16); n > 0; --n)
        text += alphabet.at(m_random.below(std::size_t(alphabet.size())));
    return text;
}

// Picks a range first, then a code point within it, so every range is equally likely however
// large; a combining mark may come first.
QString Explorer::unicodeNoise()
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    static const std::vector<Range> ranges = {
        {0x30, 0x39},       // ASCII digits, to mix with the others
        {0xa0, 0xff},       // Latin-1
        {0x300, 0x36f},     // combining marks
        {0x370, 0x4ff},     // Greek, Cyrillic
        {0x660, 0x669},     // Arabic-Indic digits
        {0x4e00, 0x9fff},   // CJK
        {0xff10, 0xff19},   // full-width digits
        {0x1f600, 0x1f64f}, // emoji, outside the 16-bit plane
    };
    QString text;
    for (int n = m_random.between(1, 12); n > 0; --n) {
        const Range r = m_random.of(ranges);
        // below(last - first + 1) covers the whole range, e.g. below(10) gives 0 to 9 for the
        // ASCII digits; an emoji range code point becomes two QChars in fromUcs4().
        const char32_t c = r.first + char32_t(m_random.below(r.last - r.first + 1));
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

// Makes a text of 300 to 5000 characters in one of three shapes, chosen with below(3).
QString Explorer::longText()
{
    const int length = m_random.between(300, 5000);
    switch (m_random.below(3)) {
    case 0: // beyond the double range when read as a number
        return QString(length, '9') + ".5Mbps";
    case 1:
        // Every catalogued name is six characters, so repeating it length / 6 times gives about
        // length characters.
        return modelName().repeated(length / 6);
    default: {
        QString text;
        // Adds noise until the length is reached, so the result may run a little past it.
        while (text.size() < length)
            text += asciiNoise() + unicodeNoise();
        return text;
    }
    }
}

// Half the time one of the fixed near-numbers; otherwise a built number, e.g. "-123.45e-400Kbps"
// from a sign, an integer, a fraction, an exponent and a unit.
QString Explorer::oddNumber()
{
    static const std::vector<QString> odd = {"1e400",       "-1e400",
                                             "1e-400",      "0x10",
                                             "nan",         "inf",
                                             "-inf",        "NaN",
                                             "INF",         "1e308",
                                             "-0",          "0",
                                             "00",          "1,5",
                                             "2,5Mbps",     "2.5Mbps",
                                             "1e3Mbps",     "-8.0Mbps",
                                             " 4.0Mbps",    "4.0Mbps ",
                                             ".5",          "5.",
                                             "1..0",        "e5",
                                             "-",           "+",
                                             "+1",          "Mbps",
                                             "512Kbps",     "1e400Kbps",
                                             "0.0000001",   "2147483648",
                                             "-2147483649", "99999999999999999999999",
                                             "1e400Mbps",   "-1e400Mbps",
                                             "1e-400Mbps",  "3.0MKbps",
                                             "30",          "31",
                                             "-1",          "1e10CIF",
                                             "D1 ",         "best"};
    if (m_random.chance(50))
        return m_random.of(odd);
    // A number of random shape with a unit that may or may not belong to it.
    static const std::vector<QString> units = {"",   "",   "Mbps",   "Kbps", "MKbps",
                                               "TB", "GB", "(Best)", " "};
    QString text;
    if (m_random.chance(30))
        text += m_random.chance(50) ? '-' : '+';
    text += QString::number(m_random.between(0, 99999));
    if (m_random.chance(60))
        text += '.' + QString::number(m_random.between(0, 999));
    if (m_random.chance(30))
        text += 'e' + QString::number(m_random.between(-400, 400));
    return text + m_random.of(units);
}

// Cuts a name to between 0 and all of its characters, so the result may be empty or the whole
// name, which does name a model.
QString Explorer::modelPrefix()
{
    const QString name = modelName();
    return name.left(m_random.between(0, int(name.size())));
}

QString Explorer::modelName()
{
    return m_random.of(m_modelNames);
}

QString Explorer::choiceText()
{
    return m_random.of(m_choiceTexts);
}

// Exactly rows 1..k of each page show, k being the channel count of the
// model last chosen there (clamped to the page's rows); a figure only beside
// a shown row.
QString Explorer::rowsFollowTheModel() const
{
    for (const Page &page : m_pages) {
        const int k = std::min(channelsOf(page.lastChosen), page.rowCount);
        for (int ch = 1; ch <= page.rowCount; ++ch) {
            for (const QWidget *w : page.rows[std::size_t(ch - 1)]) {
                if (shown(w) != (ch <= k)) {
                    return QStringLiteral("%1 is %2 while %3 rows belong to %4")
                        .arg(w->objectName(), shown(w) ? "shown" : "hidden")
                        .arg(k)
                        .arg(quoted(page.lastChosen));
                }
            }
            const QLabel *figure = page.hourLabels[std::size_t(ch - 1)];
            if (ch > k && shown(figure)) {
                return QStringLiteral("%1 is shown while %2 rows belong to %3")
                    .arg(figure->objectName())
                    .arg(k)
                    .arg(quoted(page.lastChosen));
            }
        }
        if (page.rightColumnHeader && shown(page.rightColumnHeader) != (k > RowsInFirstColumn)) {
            return QStringLiteral("%1 is %2 with %3 rows")
                .arg(page.rightColumnHeader->objectName(),
                     shown(page.rightColumnHeader) ? "shown" : "hidden")
                .arg(k);
        }
    }
    return {};
}

// Every figure the user can see is empty (a row not yet calculated), "MAX"
// (a disk that never fills) or a number in its pattern.
QString Explorer::figuresReadAsFigures() const
{
    // One limit-line pattern per unit, picked below by the page's limitUnit.
    const QRegularExpression limitLine[] = {
        QRegularExpression("^" + OneDecimal + "Mbps / " + OneDecimal + "Mbps$"),
        QRegularExpression("^" + OneDecimal + "CIF / " + OneDecimal + "CIF$"),
    };
    auto bad = [](const QLabel *label) {
        return QStringLiteral("%1 reads %2").arg(label->objectName(), quoted(label->text()));
    };
    for (const Page &page : m_pages) {
        // isVisibleTo(page.widget) ignores whether the tab itself is shown, so every page's
        // figures are checked after every step.
        auto seen = [&page](const QWidget *w) { return w->isVisibleTo(page.widget); };
        for (const QLabel *label : page.hourLabels) {
            if (seen(label) && !label->text().isEmpty()
                && !ThreeDecimals.match(label->text()).hasMatch())
                return bad(label);
        }
        // The totals must always match ThreeDecimals while seen: an empty total is reported.
        for (const QLabel *label : page.totals) {
            if (seen(label) && !ThreeDecimals.match(label->text()).hasMatch())
                return bad(label);
        }
        // Empty too when the disk-size text names no size.
        for (const QLabel *label : page.fullRecord) {
            if (seen(label) && !label->text().isEmpty() && label->text() != QLatin1String("MAX")
                && !ThreeDecimals.match(label->text()).hasMatch())
                return bad(label);
        }
        const QRegularExpression &line = limitLine[page.limitUnit == QLatin1String("CIF") ? 1 : 0];
        if (seen(page.limitLine) && !line.match(page.limitLine->text()).hasMatch())
            return bad(page.limitLine);
    }
    return {};
}

// A frame-rate panel shows its up-down's position as a whole number, from 0
// to the limit of the video system that applies to it (see
// watchVideoSystem()), and the up-down reaches exactly that limit.
QString Explorer::frameRatesInRange() const
{
    // m_pages.back() is the DVR page, as describePages() builds it.
    const QWidget *dvrPage = m_pages.back().widget;
    for (const auto &[panel, upDown] : m_frameRates) {
        if (!panel->isVisibleTo(dvrPage))
            continue;
        // The hot key's up-down keeps its own limit; every row's up-down shares the rows' limit.
        const int limit =
            upDown == m_hotKeyFrameRate ? m_hotKeyFrameRateLimit : m_rowFrameRateLimit;
        const QString caption = panel->caption();
        // E.g. with PAL chosen under a model the limit is 25: caption "25", position 25 and range
        // 0..25 pass, while "30" or a range up to 30 fails.
        const bool whole = m_wholeNumber.match(caption).hasMatch();
        if (!whole || caption.toInt() > limit || caption.toInt() != upDown->position()
            || upDown->min() != 0 || upDown->max() != limit) {
            return QStringLiteral("%1 reads %2 with %3 at %4 in %5..%6 where the limit is %7 "
                                  "(%8 chosen)")
                .arg(panel->objectName(), quoted(caption), upDown->objectName())
                .arg(upDown->position())
                .arg(upDown->min())
                .arg(upDown->max())
                .arg(limit)
                .arg(m_pal->isChecked() ? "PAL" : "NTSC");
        }
    }
    return {};
}

} // namespace exploration
