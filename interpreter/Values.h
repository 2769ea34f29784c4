#pragma once
// Reading an evaluation as a value of the function, for the graphs and walks.
//
// Not every result of an evaluation is a value of the function: after a
// domain violation Solution() is 1000, and a division by a divisor of
// magnitude at most 0.000001 is left undone, the evaluation carrying on with
// the dividend ((x^2-1)/(x-1) gives 0 at 1, 1/x gives 1 at 0). A graph sets
// no point for such a result, and a walk does not show it.

#include "clsEquation.h"

#include <cstdint>
#include <functional>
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

// Where a function has no value at a point, the value it tends to there: f at
// the nearest abscissa a ∓ 0.0001, a ∓ 0.0002, a ∓ 0.0004, ... (the distance
// doubling) where f gives a value, looking left, right or both ways (left
// first at each distance), never outside [lo, hi]. Nothing when none is found.
enum class Outward { Left, Right, BothWays };
std::optional<double> nearestValue(const std::function<std::optional<double>(double)>& f, double a,
                                   Outward side, double lo, double hi);

// The value f tends to at a, where it has none, for the places that show it
// or compare it with a typed number (a branch's end ball, the hole under an
// extra point): from the nearest value x1 = a ∓ d found as above and the
// value at a ∓ 2d on the same side, the straight line through them taken to
// a (exact for a linear function, within about d² otherwise), rounded to 8
// significant digits and at most 9 decimals, about what that estimate is worth.
// So (x^2-4)/(x-2) tends to exactly 4 at 2 and sen(x)/x to exactly 1 at 0.
std::optional<double> tendedValue(const std::function<std::optional<double>(double)>& f, double a,
                                  Outward side, double lo, double hi);

}  // namespace eqn
