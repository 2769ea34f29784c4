#pragma once
// The expressions timed, each as typed on a page, with explicit "*" for
// muparser, and as compiled C++.
#include <memory>
#include <string>
#include <vector>

struct BenchCase {
    const char* typed;
    const char* explicitStar;
    double (*native)(double);
};

const std::vector<BenchCase>& benchCases();

// The x of the i-th evaluation: a sweep of the drawing window in steps of
// 0.001, as the pages sample it.
inline double sweepX(long i) { return -12.0 + static_cast<double>(i % 24000) * 0.001; }

// One evaluation engine, set up for one expression.
class Engine {
public:
    virtual ~Engine() = default;
    virtual double eval(double x) = 0;
};

enum class EngineKind { Ours, OursSettingText, MuParser, Native };
std::unique_ptr<Engine> makeEngine(EngineKind kind, const BenchCase& c);
