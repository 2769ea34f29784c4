// Time per evaluation on the pages' calling sequence (set x, Solve, Solution,
// the text tokenized once), beside muparser's bytecode and compiled C++.
#include "Cases.h"
#include "clsEquation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

void evaluate(benchmark::State& state, EngineKind kind) {
    // range(0) is the case index that cases() registered.
    const BenchCase& c = benchCases()[static_cast<std::size_t>(state.range(0))];
    auto engine = makeEngine(kind, c);
    // i feeds sweepX, so x runs from -12 by 0.001 and starts over every 24,000 calls: i = 24000
    // gives -12 again.
    long i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine->eval(sweepX(i)));
        ++i;
    }
    state.SetLabel(c.typed);
    // With one evaluation per iteration, items per second reads as evaluations per second.
    state.SetItemsProcessed(state.iterations());
}

void Ours(benchmark::State& s) { evaluate(s, EngineKind::Ours); }
void OursSettingText(benchmark::State& s) { evaluate(s, EngineKind::OursSettingText); }
void MuParser(benchmark::State& s) { evaluate(s, EngineKind::MuParser); }
void Native(benchmark::State& s) { evaluate(s, EngineKind::Native); }

void cases(benchmark::internal::Benchmark* b) {
    // One registered run per case, with arguments 0 to 7 for the eight cases.
    for (std::size_t i = 0; i < benchCases().size(); ++i) b->Arg(static_cast<long>(i));
    // On a shared machine the fastest repetition is the steadiest estimate.
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(Ours)->Apply(cases);
BENCHMARK(OursSettingText)->Apply(cases);
BENCHMARK(MuParser)->Apply(cases);
BENCHMARK(Native)->Apply(cases);

// Tokenizing and evaluating grow near-linearly with nesting depth.
void nested(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // A new equation each iteration, so tokenizing is timed together with the single
        // evaluation.
        clsEquation eq;
        eq.Equation(text);
        eq.Var("x", 1);
        eq.Solve();
        benchmark::DoNotOptimize(eq.Solution());
    }
    // The depth is handed to Complexity(), which fits the times against it.
    state.SetComplexityN(state.range(0));
}

void NestedDepth(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    // Depth 100 gives 100 "(", then "x+1", then 100 ")".
    nested(state, std::string(depth, '(') + "x+1" + std::string(depth, ')'));
}
// Multiplier 10 over 100 to 100000 runs depths 100, 1000, 10000 and 100000.
BENCHMARK(NestedDepth)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

void NestedFunctions(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    std::string text;
    // depth calls of abs nested around x, each one closed by the matching ")" appended below.
    for (std::size_t i = 0; i < depth; ++i) text += "abs(";
    nested(state, text + "x" + std::string(depth, ')'));
}
BENCHMARK(NestedFunctions)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
