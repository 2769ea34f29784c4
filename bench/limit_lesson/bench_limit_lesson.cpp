// Speed of the limit lesson on the offscreen platform, fake platform (its
// clock carries the animation out at once, nothing slept):
//  - step 3, the approach from -12 to 2 (14,001 steps), at the speed bar's
//    slow end (about 1,550 frames drawn: three ball moves, guide lines drawn
//    and taken away) and at its fast end (about 40 frames);
//  - step 39, the graph of sen(1/x): 24,001 samples.

#include "tests/support/WidgetBenchmarks.h"
#include "graph/core/Fonts.h"
#include "kit/AppNavigator.h"
#include "lessons/limit/Form7.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/PageHarness.h"

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

using Page = ShownPage<FakePlatform, WindowId::Form7, Form7>;

void goTo(Page& page, int k) {
    page.get<QScrollBar>("HScroll1")->setValue(10);
    while (page.form->step() < k) {
        page.get<QToolButton>("Seguinte")->click();
        page.platform.runAnimations();
    }
}

// Step 3 again and again: Anterior shows step 2 (the jump graph and two
// marked values, a fraction of a millisecond), Seguinte runs step 3.
void runStep3(benchmark::State& state, int speed) {
    Page page;
    goTo(page, 3);
    page.get<QScrollBar>("HScroll1")->setValue(speed);
    QToolButton* seguinte = page.get<QToolButton>("Seguinte");
    QToolButton* anterior = page.get<QToolButton>("Anterior");
    long frames = 0;
    for (auto _ : state) {
        anterior->click();
        const long before = page.platform.rings;
        seguinte->click();
        page.platform.runAnimations();
        frames += page.platform.rings - before;
    }
    state.counters["per_frame"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// At the slow end the step lasts about 23 s of the fake clock (not slept), a
// frame every 15 ms; at the fast end under 0.6 s.
void BM_Step3SlowEnd(benchmark::State& state) { runStep3(state, 0); }
BENCHMARK(BM_Step3SlowEnd)->Unit(benchmark::kMillisecond);

void BM_Step3FastEnd(benchmark::State& state) { runStep3(state, 10); }
BENCHMARK(BM_Step3FastEnd)->Unit(benchmark::kMillisecond);

// Step 39 again and again: from step 40, Anterior shows it (bare axes, then
// sen(1/x) over [-12, 12]); Seguinte back to 40 only writes "Final".
void BM_GraphSenoInverso(benchmark::State& state) {
    Page page;
    goTo(page, 40);
    QToolButton* seguinte = page.get<QToolButton>("Seguinte");
    QToolButton* anterior = page.get<QToolButton>("Anterior");
    for (auto _ : state) {
        anterior->click();
        state.PauseTiming();
        seguinte->click();
        state.ResumeTiming();
    }
    state.counters["samples"] = 24001;
}
BENCHMARK(BM_GraphSenoInverso)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
