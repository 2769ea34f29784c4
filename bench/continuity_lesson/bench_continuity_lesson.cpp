// Speed of the continuity lesson on the offscreen platform, fake platform:
// the click that shows step k (1 to 7), which prepares the graph window
// (bare axes), plots 22,002 to 24,002 points and draws the guide lines and
// balls; alone, and with the one event pump that puts it on the screen.

#include "tests/support/EventLoop.h"
#include "tests/support/WidgetBenchmarks.h"
#include "kit/AppNavigator.h"
#include "lessons/continuity/Form8.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/PageHarness.h"

#include <QApplication>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

using Page = ShownPage<FakePlatform, WindowId::Form8, Form8>;

// Step k again and again: Seguinte from step k - 1 (step 1: Anterior from
// step 2, as the cover's step 0 does not come back); the step that leads
// there is not timed.
void runStep(benchmark::State& state, bool shown) {
    const int k = int(state.range(0));
    Page page;
    QToolButton* seguinte = page.get<QToolButton>("Seguinte");
    QToolButton* anterior = page.get<QToolButton>("Anterior");
    while (page.form->step() < k) seguinte->click();
    QToolButton* away = k == 1 ? seguinte : anterior;
    QToolButton* back = k == 1 ? anterior : seguinte;
    runEventLoopOnce();
    for (auto _ : state) {
        state.PauseTiming();
        away->click();
        runEventLoopOnce();
        state.ResumeTiming();
        back->click();
        if (shown) runEventLoopOnce();
    }
    if (page.form->step() != k) state.SkipWithError("the step was not reached");
}

void BM_Step(benchmark::State& state) { runStep(state, false); }
BENCHMARK(BM_Step)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

void BM_StepOnScreen(benchmark::State& state) { runStep(state, true); }
BENCHMARK(BM_StepOnScreen)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
