// Speed of the limit engine: one verdict (three sequences read within the
// interpreter's reach, their readings combined) for a polynomial at a point,
// an indeterminate form whose reach ends at an undone division, and a growth
// into an overflow; and the candidates' checks of a vertical sweep.

#include "limits/Asymptotes.h"
#include "limits/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using limits::Side;

void verdict(benchmark::State& state, const char* text, double a, bool atInfinity) {
    const limits::Function f = limits::functionOf(text);
    long evaluations = 0;
    const limits::Function counted = [&](double x) {
        ++evaluations;
        return f(x);
    };
    for (auto _ : state) {
        const limits::Verdict v =
            atInfinity ? limits::limitAtInfinity(counted, a > 0) : limits::limitAt(counted, a, Side::Right);
        benchmark::DoNotOptimize(v);
    }
    state.counters["evaluations"] = benchmark::Counter(double(evaluations), benchmark::Counter::kAvgIterations);
}

void BM_VerdictCubeAt2(benchmark::State& state) { verdict(state, "x^3", 2, false); }
void BM_VerdictOneMinusCosOverSquareAt0(benchmark::State& state) { verdict(state, "(1-cos(x))/x^2", 0, false); }
void BM_VerdictExpAtPlusInfinity(benchmark::State& state) { verdict(state, "exp(x)", 1, true); }
BENCHMARK(BM_VerdictCubeAt2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerdictOneMinusCosOverSquareAt0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerdictExpAtPlusInfinity)->Unit(benchmark::kMicrosecond);

// The checks after a sweep of the window by 0.0001 (the samples given, not
// timed): locating each candidate and asking the engine beside it.
void checks(benchmark::State& state, const char* text) {
    const limits::Function f = limits::functionOf(text);
    std::vector<std::pair<double, limits::Sample>> samples;
    for (double x = -12; x <= 12; x += 0.0001) samples.emplace_back(x, f(x));
    std::size_t found = 0;
    for (auto _ : state) {
        limits::VerticalSearch search(f);
        for (const auto& [x, s] : samples) search.add(x, s);
        found = search.asymptotes().size();
    }
    state.counters["asymptotes"] = double(found);
}
void BM_VerticalChecksTangent(benchmark::State& state) { checks(state, "tg(x)"); }
void BM_VerticalChecksInitialFunction(benchmark::State& state) { checks(state, "2x^2/(x^2-9)"); }
BENCHMARK(BM_VerticalChecksTangent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerticalChecksInitialFunction)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
