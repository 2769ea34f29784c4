#include "Values.h"

#include "Errors.h"

#include <algorithm>
#include <cmath>

namespace eqn {

const Reading& Evaluator::at(double v) { return read(true, v); }

const Reading& Evaluator::alone() { return read(false, 0); }

const Reading& Evaluator::read(bool withX, double v) {
    ÚltimoCódigoFunção = 0;
    reading_.failed = true;
    reading_.domainViolation = false;
    reading_.divisionUndone = false;
    reading_.failure = 0;
    reading_.error.clear();
    try {
        if (withX) equation_.Var("x", v);
        equation_.Solve();
        reading_.y = equation_.Solution();
        reading_.failed = false;
        reading_.domainViolation = equation_.DomainViolation();
        reading_.divisionUndone = equation_.DivisionUndone();
    } catch (const EquationError& failure) {
        reading_.failure = failure.number;
        reading_.error = failure.description;
        // A failure after a division left undone is the dividend's doing.
        reading_.divisionUndone = equation_.DivisionUndone();
    }
    reading_.status = ÚltimoCódigoFunção;
    return reading_;
}

std::string failureDescription(int number) { return describe(number); }

std::optional<double> nearestValue(const std::function<std::optional<double>(double)>& f, double a,
                                   Outward side, double lo, double hi) {
    const bool left = side != Outward::Right;
    const bool right = side != Outward::Left;
    for (double d = 0.0001;; d *= 2) {
        const bool leftInside = left && a - d >= lo;
        const bool rightInside = right && a + d <= hi;
        if (!leftInside && !rightInside) return std::nullopt;  // also for a NaN point
        if (leftInside)
            if (const auto y = f(a - d)) return y;
        if (rightInside)
            if (const auto y = f(a + d)) return y;
    }
}

namespace {

double roundForComparison(double v) {
    if (v == 0 || !std::isfinite(v)) return v;
    const int integerDigits = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    const int decimals = std::min(8 - integerDigits, 9);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(v * scale) / scale;
    return rounded == 0 ? 0.0 : rounded;  // no -0
}

}  // namespace

std::optional<double> tendedValue(const std::function<std::optional<double>(double)>& f, double a,
                                  Outward side, double lo, double hi) {
    // Which side the nearest value was found on tells where to take the second.
    double x1 = a;
    const auto nearest = nearestValue(
        [&](double x) {
            x1 = x;
            return f(x);
        },
        a, side, lo, hi);
    if (!nearest) return std::nullopt;
    const double x2 = a + 2 * (x1 - a);
    std::optional<double> second;
    if (x2 >= lo && x2 <= hi) second = f(x2);
    const double estimate = second ? 2 * *nearest - *second : *nearest;
    return roundForComparison(std::isfinite(estimate) ? estimate : *nearest);
}

}  // namespace eqn
