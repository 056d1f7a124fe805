// How long a model choice (all rows rebuilt) and one "Calculate" take on each
// page of the real, shown window. Run headless:
//   QT_QPA_PLATFORM=offscreen page_bench --benchmark_repetitions=10

#include "controls/EditComboBox.h"
#include "window/MainWindow.h"
#include "window/UserSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

MainWindow &form()
{
    static std::unique_ptr<MainWindow> instance = [] {
        auto f = std::make_unique<MainWindow>();
        f->show();
        QApplication::processEvents();
        return f;
    }();
    return *instance;
}

template <typename T>
T *find(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

// A page's controls by their names.
struct Page {
    const char *page;
    const char *stream; // toggled between presses so every figure changes
    const char *selector;
    const char *calculate;
};

// The model as if typed: the selector's change event runs the page's model choice.
void chooseOn(MainWindow &f, const Page &p)
{
    emit find<EditComboBox>(f, p.selector)->changed();
}

void showModel(MainWindow &f, const Page &p, const char *model)
{
    find<QTabWidget>(f, "MachinePage")->setCurrentWidget(find<QWidget>(f, p.page));
    find<EditComboBox>(f, p.selector)->setText(QString::fromLatin1(model));
    chooseOn(f, p);
}

const Page Nvr{"NVR_Page", "NVRRecordMobileStreamCheckBox", "NVRMachineComboBox",
               "NVRCalculateBtn"};
const Page Hybrid{"Hybrid_Page", "HYBRIDRecordMobileStreamCheckBox", "HYBRIDMachineComboBox",
                  "HYBRIDCalculateBtn"};
const Page Dvr{"DVR_Page", "DVRRecordMobileStreamCheckBox", "DVRMachineComboBox",
               "DVRCalculateBtn"};

void chooseModel(benchmark::State &state, const Page &page, const char *model)
{
    MainWindow &f = form();
    showModel(f, page, model);
    for (auto _ : state) {
        chooseOn(f, page);
        QApplication::processEvents();
    }
}

void calculate(benchmark::State &state, const Page &page, const char *model)
{
    MainWindow &f = form();
    showModel(f, page, model);
    QCheckBox *stream = find<QCheckBox>(f, page.stream);
    QPushButton *button = find<QPushButton>(f, page.calculate);
    for (auto _ : state) {
        state.PauseTiming();
        stream->toggle();
        QApplication::processEvents();
        state.ResumeTiming();
        button->click();
        QApplication::processEvents();
    }
}

// The models with the most rows each page offers or accepts; all within
// their limits, so no warning box opens.
BENCHMARK_CAPTURE(chooseModel, NVR_MT109, Nvr, "MT-109")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, NVR_MT109, Nvr, "MT-109")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chooseModel, Hybrid_MT304, Hybrid, "MT-304")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, Hybrid_MT304, Hybrid, "MT-304")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chooseModel, DVR_QV503, Dvr, "QV-503")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculate, DVR_QV503, Dvr, "QV-503")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The window reads the user's settings under the program's names.
    UserSettings::nameApplication();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
