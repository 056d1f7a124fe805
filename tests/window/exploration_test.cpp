// A seeded random walk through the whole window, taken as a user would take
// it: any text typed or pasted into every selector, items picked, every
// reachable button clicked, up-downs stepped, pages switched. After every step
// the window must still hold together. A failure names the seed, the step and
// the steps before it; RP_EXPLORE_SEED and RP_EXPLORE_ACTIONS replay the walk,
// and RP_EXPLORE_TRACE=1 prints each step before it runs (for a crash, which
// leaves no failure message behind).

#include "tests/support/TestMain.h"
#include "tests/window/Explorer.h"
#include "tests/window/WindowFixture.h"

#include <cstdint>

using namespace testsupport;
using exploration::Explorer;

#if defined(__SANITIZE_ADDRESS__)
#define RP_EXPLORE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RP_EXPLORE_SANITIZED 1
#endif
#endif

namespace {

constexpr std::uint64_t DefaultSeed = 1;
#ifdef RP_EXPLORE_SANITIZED
// The sanitizers slow every event down two to three times.
constexpr int DefaultActions = 10000;
#else
constexpr int DefaultActions = 20000;
#endif

std::uint64_t envNumber(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

} // namespace

class ExplorationTest : public WindowTest
{
    Q_OBJECT

private slots:
    void randomUserWalkKeepsTheWindowConsistent()
    {
        const std::uint64_t seed = envNumber("RP_EXPLORE_SEED", DefaultSeed);
        const int actions = int(envNumber("RP_EXPLORE_ACTIONS", DefaultActions));
        qInfo("exploring %d actions from seed %llu", actions,
              static_cast<unsigned long long>(seed));

        WarningRecorder warnings;
        Explorer explorer(*form, seed);

        const QString failure = explorer.run(actions);
        qInfo("%s", qPrintable(explorer.statistics(warnings)));
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));

        // A walk that never got rows onto a page and calculated them proves little.
        if (actions >= 1000) {
            QVERIFY(explorer.pagesWithRows() > 0);
            QVERIFY(explorer.calculationsWithRows() > 0);
            QVERIFY(!warnings.seen().empty());
        }
    }
};

RP_TEST_MAIN(ExplorationTest)
#include "exploration_test.moc"
