#include "Values.h"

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

}  // namespace eqn
