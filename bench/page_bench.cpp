// How long a model choice (all rows rebuilt) and one "Calculate" take on each
// page of the real, shown window. Run headless:
//   QT_QPA_PLATFORM=offscreen page_bench --benchmark_repetitions=10

#include "window/TForm1.h"
#include "controls/EditComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TForm1 &form()
{
    static std::unique_ptr<TForm1> instance = [] {
        auto f = std::make_unique<TForm1>();
        f->show();
        QApplication::processEvents();
        return f;
    }();
    return *instance;
}

struct Page {
    QWidget *(*page)(TForm1 &);
    QCheckBox *(*stream)(TForm1 &); // toggled between presses so every figure changes
    EditComboBox *(*selector)(TForm1 &);
    void (TForm1::*choose)();
    void (TForm1::*calculate)();
};

void showModel(TForm1 &f, const Page &p, const char *model)
{
    f.MachinePage->setCurrentWidget(p.page(f));
    p.selector(f)->setText(QString::fromLatin1(model));
    (f.*p.choose)();
}

const Page Nvr{[](TForm1 &f) { return f.NVR_Page; },
               [](TForm1 &f) { return f.NVRRecordMobileStreamCheckBox; },
               [](TForm1 &f) { return f.NVRMachineComboBox; }, &TForm1::NVRMachineComboBoxChange,
               &TForm1::NVRCalculateBtnClick};
const Page Hybrid{[](TForm1 &f) { return f.Hybrid_Page; },
                  [](TForm1 &f) { return f.HYBRIDRecordMobileStreamCheckBox; },
                  [](TForm1 &f) { return f.HYBRIDMachineComboBox; },
                  &TForm1::HYBRIDMachineComboBoxChange, &TForm1::HYBRIDCalculateBtnClick};
const Page Dvr{[](TForm1 &f) { return f.DVR_Page; },
               [](TForm1 &f) { return f.DVRRecordMobileStreamCheckBox; },
               [](TForm1 &f) { return f.DVRMachineComboBox; }, &TForm1::DVRMachineComboBoxChange,
               &TForm1::DVRCalculateBtnClick};

void chooseModel(benchmark::State &state, const Page &page, const char *model)
{
    TForm1 &f = form();
    showModel(f, page, model);
    for (auto _ : state) {
        (f.*page.choose)();
        QApplication::processEvents();
    }
}

void calculate(benchmark::State &state, const Page &page, const char *model)
{
    TForm1 &f = form();
    showModel(f, page, model);
    QCheckBox *stream = page.stream(f);
    for (auto _ : state) {
        state.PauseTiming();
        stream->toggle();
        QApplication::processEvents();
        state.ResumeTiming();
        (f.*page.calculate)();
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
