// Speed of the point-limit page on the offscreen platform:
//  - "Desenhar" on the default page against the same evaluations alone;
//  - a limit walk at speed 0 (evaluation, markers, guide lines drawn and
//    taken away, one event pump per step).

#include "tests/support/WidgetBenchmarks.h"
#include "graph/core/Fonts.h"
#include "graph/VectorState.h"
#include "interpreter/clsEquation.h"
#include "pages/point_limit/Form1.h"
#include "kit/AppNavigator.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/PageHarness.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

// A shown point-limit page with the fake platform (no sleeping).
using Page = ShownPage<FakePlatform, WindowId::Form1, Form1>;

// "Desenhar" on the default page: x+1 over [-12, 2] and -x+1 over [2, 12],
// the end values and the extra point, each point set on both surfaces.
void BM_DesenharDefault(benchmark::State& state) {
    Page page;
    QToolButton* desenhar = page.get<QToolButton>("Desenhar");
    for (auto _ : state) desenhar->click();
    state.counters["samples"] = 24002;
}
BENCHMARK(BM_DesenharDefault)->Unit(benchmark::kMillisecond);

// The empty frame alone (erase both surfaces, axes, ticks, numbers), which
// every drawing starts with.
void BM_DesenharEixos(benchmark::State& state) {
    Page page;
    for (auto _ : state) page.form->activate();
}
BENCHMARK(BM_DesenharEixos)->Unit(benchmark::kMillisecond);

// The same evaluations alone, with no drawing, from a clean vector state
// (whatever ran before may have left AVX state that slows SSE arithmetic; the
// page's plotting loops clear it too).
void BM_DesenharEvaluationsOnly(benchmark::State& state) {
    for (auto _ : state) {
        clearUpperVectorState();
        clsEquation eq;
        double sum = 0;
        auto at = [&](const char* text, double x) {
            eq.Equation(text);
            eq.Var("x", x);
            eq.Solve();
            return eq.Solution();
        };
        sum += at("2", 0) + at("2", 0) + at("x+1", 2) + at("-x+1", 2) + at("2", 0) + at("6", 0);
        for (const auto& [text, from, to] : {std::tuple{"x+1", -12.0, 2.0}, std::tuple{"-x+1", 2.0, 12.0}}) {
            eq.Equation(text);
            for (double x = from; x <= to; x += 0.001) {
                eq.Var("x", x);
                eq.Solve();
                sum += eq.Solution();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DesenharEvaluationsOnly)->Unit(benchmark::kMillisecond);

// The right-hand limit of the default page with the bar at its fast end:
// 10,000 steps from 12 down to 2 in about 0.4 s of the fake clock, a frame
// drawn every 15 ms (about 28), every step computed.
void BM_WalkDefaultRight(benchmark::State& state) {
    Page page;
    page.get<QToolButton>("Desenhar")->click();
    page.get<QScrollBar>("HScroll1")->setValue(10);
    QRadioButton* right = page.get<QRadioButton>("LimiteDireita");
    long steps = 0;
    for (auto _ : state) {
        const long before = page.platform.rings;
        QTest::mouseClick(right, Qt::LeftButton);
        page.platform.runAnimations();
        steps += page.platform.rings - before;
    }
    state.counters["frames"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
    // Seconds per frame drawn.
    state.counters["per_frame"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkDefaultRight)->Unit(benchmark::kMillisecond);

// The same walk at the slow end: about 17 s of the fake clock (not slept), a
// frame drawn every 15 ms (markers moved, guide lines drawn and taken away,
// value written): about 1,100 frames for the 10,000 steps.
void BM_WalkSlowEnd(benchmark::State& state) {
    Page page;
    page.get<QToolButton>("Desenhar")->click();
    page.get<QScrollBar>("HScroll1")->setValue(0);
    QRadioButton* right = page.get<QRadioButton>("LimiteDireita");
    long steps = 0;
    for (auto _ : state) {
        const long before = page.platform.rings;
        QTest::mouseClick(right, Qt::LeftButton);
        page.platform.runAnimations();
        steps += page.platform.rings - before;
    }
    state.counters["per_frame"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkSlowEnd)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
