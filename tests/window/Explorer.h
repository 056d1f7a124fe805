#pragma once

// The random walk of the exploration test: what a user does to the window
// (the actions), what the user types, and what must hold after every step (the
// invariants). The test that runs it picks the seed and the length.

#include "tests/support/TestSupport.h"

#include <QObject>
#include <QRadioButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace exploration {

// mt19937_64 is the same on every platform, so a seed replays anywhere.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    { }
    int below(std::size_t n) { return int(m_engine() % n); }
    int between(int low, int high) { return low + below(std::size_t(high - low + 1)); }
    bool chance(int percent) { return below(100) < percent; }

    template <typename T>
    T of(const std::vector<T> &items)
    {
        return items[std::size_t(below(items.size()))];
    }

    // An entry of a table whose rows carry a `weight`.
    template <typename Row>
    const Row &weighted(std::span<const Row> table)
    {
        int total = 0;
        for (const Row &row : table)
            total += row.weight;
        int pick = below(std::size_t(total));
        for (const Row &row : table) {
            if (pick < row.weight)
                return row;
            pick -= row.weight;
        }
        return table.back();
    }

private:
    std::mt19937_64 m_engine;
};

// One tab page as the walk sees it.
struct Page {
    QString name;
    QWidget *widget = nullptr;
    EditComboBox *machine = nullptr;
    EditComboBox *diskSize = nullptr;
    QPushButton *calculate = nullptr;
    int rowCount = 0;
    std::vector<std::vector<QWidget *>> rows; // [channel - 1]: the controls of the row
    std::vector<QLabel *> hourLabels;         // [channel - 1]
    std::vector<QLabel *> totals;             // per hour and per day
    std::vector<QLabel *> fullRecord;         // hours and days until the disk is full
    QLabel *limitLine = nullptr;
    QString limitUnit;
    QLabel *rightColumnHeader = nullptr; // NVR only: over 16 rows
    QString lastChosen;                  // text of the last model choice made on this page
};

class Explorer
{
public:
    Explorer(MainWindow &form, std::uint64_t seed);

    // Runs the walk; the failure report, or empty when everything held.
    QString run(int actions);
    QString statistics(const testsupport::WarningRecorder &warnings) const;
    int calculationsWithRows() const { return m_calculationsWithRows; }
    int pagesWithRows() const;

private:
    struct Action {
        const char *name;
        int weight;
        void (Explorer::*run)();
    };
    struct TextKind {
        const char *name;
        int weight;
        QString (Explorer::*make)();
    };
    struct Invariant {
        const char *name;
        QString (Explorer::*check)() const;
    };
    static std::span<const Action> actions();
    static std::span<const TextKind> textKinds();
    static std::span<const Invariant> invariants();

    void collectControls();
    void collectTexts();
    void watchModelChoices();
    void watchVideoSystem();
    QString step();

    // What the user does.
    void typeText();
    void pasteText();
    void pressEditingKeys();
    void pickItem();
    void chooseModel();
    void clickButton();
    void calculate();
    void stepUpDown();
    void changeDiskSize();
    void switchPage();

    // What the user types.
    QString anyText();
    QString asciiNoise();
    QString unicodeNoise();
    QString longText();
    QString oddNumber();
    QString modelPrefix();
    QString modelName();
    QString choiceText();

    // What must always hold.
    QString rowsFollowTheModel() const;
    QString figuresReadAsFigures() const;
    QString frameRatesInRange() const;

    void typeKeys(EditComboBox *box, const QString &text, bool replace);
    void paste(EditComboBox *box, const QString &text);
    void pickSomehow(EditComboBox *box, const QString &item);
    void press(QAbstractButton *button);
    template <typename T>
    T *anyReachable(const std::vector<T *> &controls);
    Page &currentPage();
    const Page *pageOf(const QWidget *w) const;
    bool modelChosen() const;
    QStringList pageState(const Page &page, const QWidget *except) const;
    void note(const QString &description);
    QString failureReport(int index, const QString &what) const;

    MainWindow &m_form;
    std::uint64_t m_seed;
    Random m_random;
    QObject m_context; // owns the walk's signal connections
    std::vector<Page> m_pages;
    QTabWidget *m_tabs = nullptr;
    std::vector<std::pair<const Panel *, const UpDown *>> m_frameRates; // rows, then the hot key
    const UpDown *m_hotKeyFrameRate = nullptr;
    const QRadioButton *m_pal = nullptr;
    const QRadioButton *m_ntsc = nullptr;
    // The highest frame rate the DVR rows and the hot key allow now.
    int m_rowFrameRateLimit = 30;
    int m_hotKeyFrameRateLimit = 30;
    std::vector<EditComboBox *> m_selectors;
    std::vector<QAbstractButton *> m_rowButtons;  // a channel's check box
    std::vector<QAbstractButton *> m_pageButtons; // all others
    std::vector<UpDown *> m_upDowns;
    std::vector<QAbstractButton *> m_needModel;
    std::vector<QString> m_modelNames;
    std::vector<QString> m_choiceTexts;
    std::vector<QString> m_diskSizes;
    QRegularExpression m_wholeNumber{QStringLiteral("^(0|[1-9][0-9]*)$")};
    // Set by a model choice on the active page, cleared by a page change: the
    // selection the window should be acting on.
    std::optional<QString> m_activeChoice;
    std::deque<QString> m_recent;
    int m_index = 0;
    QString m_actionFailure; // an invariant checked within an action
    bool m_trace = false;
    int m_calculationsWithRows = 0;
    int m_inertPresses = 0;
    std::map<QString, int> m_actionCounts;
};

} // namespace exploration
