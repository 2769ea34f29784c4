#include "Values.h"

#include <algorithm>
#include <cmath>

namespace eqn {

std::optional<double> valueAt(clsEquation& eq, double v) {
    try {
        eq.Var("x", v);
        eq.Solve();
        return valueOf(eq);
    } catch (const EquationError&) {
        return std::nullopt;
    }
}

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
