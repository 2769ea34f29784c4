// Speed of the infinite-limits page on the offscreen platform:
//  - "Desenhar" on the initial function (48,000 samples, each point set on
//    both surfaces) against the same 48,000 evaluations alone;
//  - "Verticais" on the initial function (about 240,000 evaluations, 24
//    frames) carried out at once on the fake platform's clock (nothing is
//    slept: the speed bar sets how long the sweep lasts, not its work) at
//    three positions of the bar, and at the fast end on tg(x) and the
//    initial function beside the rule it replaced (the same sweep deciding
//    each abscissa by |y| > 1000, without its frames and lines: less than
//    that command cost).

#include "tests/support/WidgetBenchmarks.h"
#include "clsEquation.h"
#include "graph/core/Fonts.h"
#include "graph/core/Platform.h"
#include "graph/VectorState.h"
#include "pages/infinite_limits/Form10.h"
#include "kit/AppNavigator.h"
#include "interpreter/Steps.h"
#include "interpreter/Values.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/PageHarness.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

// A shown infinite-limits page with the real platform services.
using Page = ShownPage<RealPlatform, WindowId::Form10, Form10>;
// The same on the fake platform, whose clock carries an animation out at once.
using TimedPage = ShownPage<FakePlatform, WindowId::Form10, Form10>;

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

// "Verticais" on the initial function with the speed bar `range(0)` notches
// from its fast end: the work of the sweep, its frames and its verdicts.
void BM_Verticais(benchmark::State& state) {
    TimedPage page;
    page.get<QToolButton>("DesenharGráfico")->click();
    QScrollBar* speed = page.get<QScrollBar>("HScroll1");
    speed->setValue(speed->maximum() - int(state.range(0)));
    QRadioButton* verticais = page.get<QRadioButton>("Verticais");
    long frames = 0;
    for (auto _ : state) {
        const long before = page.platform.rings;
        verticais->click();
        page.platform.runAnimations();
        frames += page.platform.rings - before;
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["lines"] = double(page.form->lastAsymptotes().vertical.size());
}
BENCHMARK(BM_Verticais)->Arg(0)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// "Verticais" at the fast end on a function: the sweep, its frames, and the
// candidates checked by the limit engine.
void verticaisAtSpeed0(benchmark::State& state, const char* function) {
    TimedPage page;
    page.get<QLineEdit>("Função1")->setText(QString::fromUtf8(function));
    page.get<QToolButton>("DesenharGráfico")->click();
    QScrollBar* speed = page.get<QScrollBar>("HScroll1");
    speed->setValue(speed->maximum());
    QRadioButton* verticais = page.get<QRadioButton>("Verticais");
    for (auto _ : state) {
        verticais->click();
        page.platform.runAnimations();
    }
    state.counters["lines"] = double(page.form->lastAsymptotes().vertical.size());
}
// The rule it replaced, as a floor of what that command cost: the same
// guarded evaluations along the same sweep, each abscissa a line when its
// value passes 1000 in size (no frames, no lines drawn).
void oldRule(benchmark::State& state, const char* function) {
    long hits = 0;
    for (auto _ : state) {
        eqn::Evaluator f(function);
        hits = 0;
        for (eqn::Steps x(-12, 12, 0.0001); x.running(); x.advance()) {
            const double y = f.at(x.x()).y;
            hits += (y > 1000 || y < -1000) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["abscissas_hit"] = double(hits);
}
void BM_VerticaisTangent(benchmark::State& state) { verticaisAtSpeed0(state, "tg(x)"); }
void BM_VerticaisInitialFunction(benchmark::State& state) { verticaisAtSpeed0(state, "2x^2/(x^2-9)"); }
void BM_OldRuleTangent(benchmark::State& state) { oldRule(state, "tg(x)"); }
void BM_OldRuleInitialFunction(benchmark::State& state) { oldRule(state, "2x^2/(x^2-9)"); }
BENCHMARK(BM_OldRuleTangent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerticaisTangent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldRuleInitialFunction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerticaisInitialFunction)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
