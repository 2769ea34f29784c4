/*
 * Holds the fixed list of timed expressions and builds one evaluation engine for a chosen case.
 * Each case carries its text as typed on a page, the same text with explicit "*" for muparser, and
 * a compiled function. makeEngine wraps one case in one of four engines, and each of them answers
 * eval(x) for that case, so callers can time them the same way.
 */
#include "Cases.h"

#include "clsEquation.h"

#include <cmath>
#include <muParser.h>

const std::vector<BenchCase>& benchCases() {
    // Built once on first call and returned by reference; benchmarks and the counting tool pick a
    // case by its index, so the order of this list is what they refer to.
    static const std::vector<BenchCase> cases = {
        {"x+1", "x+1", [](double x) { return x + 1; }},
        {"2x^2/(x^2-9)", "2*x^2/(x^2-9)", [](double x) { return 2 * x * x / (x * x - 9); }},
        {"3x/(x^2-5x+4)", "3*x/(x^2-5*x+4)", [](double x) { return 3 * x / (x * x - 5 * x + 4); }},
        {"8x/((x+4)*(x+1)*(x-5))", "8*x/((x+4)*(x+1)*(x-5))",
         [](double x) { return 8 * x / ((x + 4) * (x + 1) * (x - 5)); }},
        {"(x^3-2x^2)/(x^2-1)", "(x^3-2*x^2)/(x^2-1)",
         [](double x) { return (x * x * x - 2 * x * x) / (x * x - 1); }},
        {"-2+abs(x^3/(2x^2-8))", "-2+abs(x^3/(2*x^2-8))",
         [](double x) { return -2 + std::fabs(x * x * x / (2 * x * x - 8)); }},
        {"sen(1/x)", "sen(1/x)", [](double x) { return std::sin(1 / x); }},
        {"4cos(x/4)", "4*cos(x/4)", [](double x) { return 4 * std::cos(x / 4); }},
    };
    return cases;
}

namespace {

// The pages' calling sequence, optionally setting the same text each time as
// one page does.
template <bool SetText>
class Ours final : public Engine {
public:
    // The text is tokenized once here; with SetText false, each eval only sets x and solves.
    explicit Ours(const BenchCase& c) : text_(c.typed) { eq_.Equation(text_); }
    double eval(double x) override {
        // With SetText true the same text is tokenized again on every call, so that cost is timed
        // too.
        if constexpr (SetText) eq_.Equation(text_);
        eq_.Var("x", x);
        try {
            eq_.Solve();
            return eq_.Solution();
        } catch (const EquationError&) {
            return 0;
        }
    }

private:
    clsEquation eq_;
    std::string text_;
};

// Registered below under the pages' name "sen", so the case texts parse in muparser unchanged.
double sen(double v) { return std::sin(v); }

class MuParser final : public Engine {
public:
    explicit MuParser(const BenchCase& c) {
        parser_.DefineFun("sen", sen);
        // The parser reads x through this pointer, so eval only stores the new value before
        // evaluating.
        parser_.DefineVar("x", &x_);
        parser_.SetExpr(c.explicitStar);
        parser_.Eval();  // builds the bytecode once
    }
    double eval(double x) override {
        x_ = x;
        return parser_.Eval();
    }

private:
    mu::Parser parser_;
    double x_ = 0;
};

class Native final : public Engine {
public:
    // The cases' lambdas capture nothing, so each one converts to this plain function pointer.
    explicit Native(const BenchCase& c) : f_(c.native) {}
    double eval(double x) override { return f_(x); }

private:
    double (*f_)(double);
};

}  // namespace

std::unique_ptr<Engine> makeEngine(EngineKind kind, const BenchCase& c) {
    switch (kind) {
    case EngineKind::Ours: return std::make_unique<Ours<false>>(c);
    case EngineKind::OursSettingText: return std::make_unique<Ours<true>>(c);
    case EngineKind::MuParser: return std::make_unique<MuParser>(c);
    case EngineKind::Native: return std::make_unique<Native>(c);
    }
    // Reached only by a value outside the four enumerators.
    return nullptr;
}
