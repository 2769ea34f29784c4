#pragma once
// Reading an evaluation as a value of the function, for the graphs and walks.
// (What a function tends to where it has no value is the limit engine's:
// limits/Asymptotes.h.)
//
// Not every result of an evaluation is a value of the function: after a
// domain violation Solution() is 1000, and a division by a divisor of
// magnitude at most 0.000001 is left undone, the evaluation carrying on with
// the dividend ((x^2-1)/(x-1) gives 0 at 1, 1/x gives 1 at 0). A graph sets
// no point for such a result, and a walk does not show it.

#include "clsEquation.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace eqn {

// One evaluation of a page's function, as its commands see it.
struct Reading {
    double y = 0.0;                // the result: 1000 after a domain stop, the dividend
                                   // after an undone division, the previous y after a failure
    bool failed = false;           // the interpreter raised a failure
    int failure = 0;               // its number (5, 6, 11, 1100 ... 1104), when failed
    bool domainViolation = false;  // a function outside its domain, with or without a code
    bool divisionUndone = false;   // a divisor of magnitude at most 0.000001 was met
                                   // (also when the evaluation then failed)
    std::int16_t status = 0;       // ÚltimoCódigoFunção after this evaluation alone
    std::string error;             // the failure's description, when failed

    // A value of the function: what a plot sets and a walk shows.
    bool isValue() const { return !failed && !domainViolation && !divisionUndone; }
    std::optional<double> value() const { return isValue() ? std::optional<double>(y) : std::nullopt; }
};

// The guarded evaluation every page and walk uses (the plotting loops read
// the interpreter in batches for speed): an expression text evaluated at
// any x, or on its own (a typed number), never raising. The status code is
// cleared first, so what the reading reports belongs to this evaluation alone.
class Evaluator {
public:
    explicit Evaluator(const std::string& text) { equation_.Equation(text); }

    // The text at x = v.
    const Reading& at(double v);
    // The text with no variable set: a number such as "pi/2"; a text naming x
    // fails ("Variável não definida: x").
    const Reading& alone();
    const Reading& reading() const { return reading_; }

private:
    const Reading& read(bool withX, double v);

    clsEquation equation_;
    Reading reading_;
};

// The description a failure number carries (for 6, "Número grande demais: ...").
std::string failureDescription(int number);

// Solution() of an evaluation that has just run, when it is a value of the
// function: nothing after a domain violation or an undone division.
inline std::optional<double> valueOf(clsEquation& eq) {
    const double y = eq.Solution();
    if (eq.DomainViolation() || eq.DivisionUndone()) return std::nullopt;
    return y;
}

// The samples of a plotted curve, read from the interpreter in a tight loop:
// a value, or NaN where the function has none there — a domain stop, a
// division left undone, or a failure at this x alone (an overflow, a
// division by zero, failure 5, an invalid expression met at a tiny x). A
// failure of the text itself (parentheses, an unknown function or variable,
// a function called without argument) fails at every x: it is thrown at once.
class CurveSampler {
public:
    explicit CurveSampler(clsEquation& eq) : eq_(eq) {}

    double operator()(double x) {
        try {
            eq_.Var(name_, x);
            eq_.Solve();
        } catch (const EquationError& failure) {
            if (failsEverywhere(failure.number)) throw;
            if (!firstFailure_) firstFailure_ = failure;
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (eq_.DomainViolation() || eq_.DivisionUndone()) return std::numeric_limits<double>::quiet_NaN();
        anyValue_ = true;
        return eq_.Solution();
    }
    // A curve of which no sample had a value, though some failed, stops the
    // drawing with the first failure, as an expression that cannot be drawn.
    void throwIfNoValue() const {
        if (!anyValue_ && firstFailure_) throw *firstFailure_;
    }

private:
    static bool failsEverywhere(int number) { return number >= 1100 && number != 1103; }

    clsEquation& eq_;
    const std::string name_ = "x";
    bool anyValue_ = false;
    std::optional<EquationError> firstFailure_;
};

}  // namespace eqn
