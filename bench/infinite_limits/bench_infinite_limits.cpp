// Speed of the infinite-limits page on the offscreen platform:
//  - "Desenhar" on the initial function (48,000 samples, each point set on
//    both surfaces) against the same 48,000 evaluations alone;
//  - "Verticais" on the initial function (about 240,000 evaluations, 24
//    pauses) with the real platform, which sleeps, at the three speeds, and
//    at speed 0 on tg(x) and the initial function beside the rule it
//    replaced (the same sweep deciding each abscissa by |y| > 1000, without
//    its frames and lines: less than that command cost).

#include "tests/support/WidgetBenchmarks.h"
#include "clsEquation.h"
#include "graph/core/Fonts.h"
#include "graph/core/Platform.h"
#include "graph/VectorState.h"
#include "pages/infinite_limits/Form10.h"
#include "kit/AppNavigator.h"
#include "interpreter/Steps.h"
#include "interpreter/Values.h"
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

// "Verticais" at speed 0 on a function: the sweep, its 24 frames, and the
// candidates checked by the limit engine.
void verticaisAtSpeed0(benchmark::State& state, const char* function) {
    Page page;
    page.get<QLineEdit>("Função1")->setText(QString::fromUtf8(function));
    page.get<QToolButton>("DesenharGráfico")->click();
    QScrollBar* speed = page.get<QScrollBar>("HScroll1");
    speed->setValue(speed->maximum());
    QRadioButton* verticais = page.get<QRadioButton>("Verticais");
    for (auto _ : state) verticais->click();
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
