// Speed of the infinite-limits page on the offscreen platform:
//  - "Desenhar" on the initial function (48,000 samples, each point set on
//    both surfaces) against the same 48,000 evaluations alone;
//  - "Verticais" on the initial function (about 240,000 evaluations, 24
//    pauses) with the real platform, which sleeps, at the three speeds.

#include "tests/support/WidgetBenchmarks.h"
#include "clsEquation.h"
#include "graph/core/Fonts.h"
#include "graph/core/Platform.h"
#include "graph/VectorState.h"
#include "pages/infinite_limits/Form10.h"
#include "kit/AppNavigator.h"
#include "tests/support/PageHarness.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

// A shown infinite-limits page with the real platform services.
using Page = ShownPage<RealPlatform, WindowId::Form10, Form10>;

// The evaluations of a drawing alone: x from -12 to 12 by 0.0005, from a
// clean vector state (as the page's plotting loop runs them).
void BM_EvaluationsOnly(benchmark::State& state) {
    clsEquation equation;
    equation.Equation("2x^2/(x^2-9)");
    for (auto _ : state) {
        clearUpperVectorState();
        double sum = 0;
        for (double x = -12; x <= 12; x += 0.0005) {
            equation.Var("x", x);
            equation.Solve();
            sum += equation.Solution();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["samples"] = 48001;
}
BENCHMARK(BM_EvaluationsOnly)->Unit(benchmark::kMillisecond);

// "Desenhar" on the initial function: the same evaluations, the points that
// fall in the window set on both surfaces, the live surface painted as the
// curve grows.
void BM_DesenharInitial(benchmark::State& state) {
    Page page;
    QToolButton* desenhar = page.get<QToolButton>("DesenharGráfico");
    for (auto _ : state) desenhar->click();
    state.counters["samples"] = 48001;
}
BENCHMARK(BM_DesenharInitial)->Unit(benchmark::kMillisecond);

// "Verticais" on the initial function at the speed bar value given (the
// pause in milliseconds at each of the 24 pauses, really slept).
void BM_Verticais(benchmark::State& state) {
    Page page;
    page.get<QToolButton>("DesenharGráfico")->click();
    QScrollBar* speed = page.get<QScrollBar>("HScroll1");
    speed->setValue(speed->maximum() - int(state.range(0)));
    QRadioButton* verticais = page.get<QRadioButton>("Verticais");
    for (auto _ : state) verticais->click();
    state.counters["pause_ms"] = double(state.range(0));
}
BENCHMARK(BM_Verticais)->Arg(0)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
