#include "limits/Asymptotes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace limits {

namespace {

double scaleOf(double v) { return std::max(1.0, std::fabs(v)); }

// A line's coefficients count as 0 below this (as the table writes them).
constexpr double kNegligible = 0.00005;
// b = lim (f(x) - m·x) is read only as far as the error of m, times x, stays
// below this.
constexpr double kInterceptDrift = 1e-6;

// ---- Vertical search -------------------------------------------------------------

enum class Class { Value, NoValue, Undone, Overflow };

Class classOf(const Sample& s) {
    switch (s.outcome) {
    case Outcome::Value: return std::isfinite(s.y) ? Class::Value : Class::NoValue;
    case Outcome::NoValue: return Class::NoValue;
    case Outcome::DivisionUndone: return Class::Undone;
    case Outcome::Overflow: return Class::Overflow;
    }
    return Class::NoValue;
}

// A candidate is checked only when its sharpness reaches this: a sign change
// whose jump is half as large again as the steps beside it, a peak a little
// higher than its neighbours (ln|x| at 0 stands only about 10% above them).
constexpr double kSharpJump = 1.5;
constexpr double kSharpPeak = 1.05;
// Bisection and golden-section steps that locate a candidate.
constexpr int kLocateSteps = 64;
// The evaluations the checks may take, at least.
constexpr std::size_t kLeastBudget = 20000;

}  // namespace

// ---- Horizontal and non-vertical --------------------------------------------------

std::optional<double> horizontalAsymptote(const Function& f, bool right) {
    const Verdict v = limitAtInfinity(f, right);
    if (!v.isNumber()) return std::nullopt;
    return shownValue(v.value, v.uncertainty);
}

double shownValue(double value, double uncertainty) {
    if (value == 0 || !std::isfinite(value)) return value;
    const double within = std::max(uncertainty, 1e-12 * std::fabs(value));
    for (int digits = 1; digits <= 15; ++digits) {
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        const double scale = std::pow(10.0, digits - 1 - exponent);
        const double rounded = std::nearbyint(value * scale) / scale;
        if (std::fabs(rounded - value) <= within) return rounded;
    }
    return value;
}

std::optional<Line> obliqueAsymptote(const Function& f, bool right) {
    const Function slope = [&f](double x) {
        Sample s = f(x);
        if (s.outcome == Outcome::Value) s.y /= x;
        return s;
    };
    const Verdict m = limitAtInfinity(slope, right);
    if (!m.isNumber()) return std::nullopt;
    const double shownM = shownValue(m.value, m.uncertainty);
    // The rest f(x) - m·x, read no farther than the error of m allows.
    const double error = std::max(std::fabs(shownM - m.value), m.uncertainty);
    const double farthest = error > 0 ? kInterceptDrift / error : 1e15;
    const Function rest = [&f, shownM](double x) {
        Sample s = f(x);
        if (s.outcome == Outcome::Value) s.y -= shownM * x;
        return s;
    };
    const Verdict b = limitAtInfinity(rest, right, farthest);
    if (!b.isNumber()) return std::nullopt;
    return Line{shownM, shownValue(b.value, b.uncertainty)};
}

std::string shortNumber(double v) {
    if (std::fabs(v) < kNegligible) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    std::string text(buffer);
    // %g may choose an exponent for large or small values: write them out.
    if (text.find('e') != std::string::npos) {
        std::array<char, 400> plain{};
        const double rounded = std::stod(text);
        const auto r = std::to_chars(plain.data(), plain.data() + plain.size(), rounded, std::chars_format::fixed);
        text.assign(plain.data(), r.ptr);
    }
    return text == "-0" ? "0" : text;
}

std::string lineText(const Line& line) {
    const bool hasSlope = std::fabs(line.m) >= kNegligible;
    const bool hasIntercept = std::fabs(line.b) >= kNegligible;
    std::string text = "y = ";
    if (hasSlope) {
        const std::string m = shortNumber(line.m);
        if (m == "1") text += "x";
        else if (m == "-1") text += "-x";
        else text += m + "x";
    }
    if (hasIntercept) {
        const std::string b = shortNumber(std::fabs(line.b));
        if (!hasSlope) text += shortNumber(line.b);
        else text += (line.b < 0 ? " - " : " + ") + b;
    }
    if (!hasSlope && !hasIntercept) text += "0";
    return text;
}

// ---- Vertical -----------------------------------------------------------------------

// Looks at the samples b and c, with a before and d after them: a change of
// class between b and c, a sign change between them, a peak at b.
void VerticalSearch::look(const Point& a, const Point& b, const Point& c, const Point& d) {
    const Class cb = classOf(b.s), cc = classOf(c.s);
    if (cb != cc) {
        candidates_.push_back({Kind::Edge, b.x, c.x, HUGE_VAL, cb != Class::NoValue});
        // A run of undone divisions: its middle, where the divisor vanishes.
        if (cc == Class::Undone) gapStart_ = b.x;
        if (cb == Class::Undone && gapStart_) {
            candidates_.push_back({Kind::Gap, *gapStart_, c.x, HUGE_VAL});
            gapStart_.reset();
        }
        return;
    }
    if (cb != Class::Value) return;
    const double yb = b.s.y, yc = c.s.y;
    const bool aValue = classOf(a.s) == Class::Value;
    if ((yb > 0) != (yc > 0) && yb != 0 && yc != 0) {
        // The jump against the smaller of the steps beside it: next to a pole
        // one neighbour may itself be close to it, the other is not.
        const double jump = std::fabs(yc - yb);
        double beside = HUGE_VAL;
        if (aValue) beside = std::fabs(yb - a.s.y);
        if (classOf(d.s) == Class::Value) beside = std::min(beside, std::fabs(d.s.y - yc));
        const double sharpness = beside > 0 ? jump / beside : HUGE_VAL;
        if (sharpness >= kSharpJump) candidates_.push_back({Kind::SignChange, b.x, c.x, sharpness});
    }
    if (aValue && (a.s.y > 0) == (yb > 0) && (yb > 0) == (yc > 0)) {
        const double ya = std::fabs(a.s.y), mb = std::fabs(yb), mc = std::fabs(yc);
        if (mb > ya && mb >= mc) {
            const double sharpness = mb / std::max(ya, mc);
            if (sharpness >= kSharpPeak) candidates_.push_back({Kind::Peak, a.x, c.x, sharpness});
        }
    }
}

std::optional<double> VerticalSearch::check(const Candidate& c) {
    auto eval = [&](double x) {
        ++evaluations_;
        return f_(x);
    };
    auto classAt = [&](double x) { return classOf(eval(x)); };
    // Bisection of [lo, hi] keeping a property that differs at its ends.
    auto bisect = [&](double lo, double hi, auto sameAsLo) {
        for (int i = 0; i < kLocateSteps; ++i) {
            const double mid = lo + (hi - lo) / 2;
            if (mid <= lo || mid >= hi) break;
            if (sameAsLo(mid)) lo = mid;
            else hi = mid;
        }
        return std::pair{lo, hi};
    };
    // An asymptote at p when the engine finds an infinite limit on a side
    // asked; p is written as shown within the width it is known to.
    auto asymptoteAt = [&](double p, double width, bool left, bool right) -> std::optional<double> {
        const double closest = std::max(4 * width, std::max(1e-12, 1e-8 * std::fabs(p)));
        const Function counted = [&](double x) { return eval(x); };
        auto infinite = [&](Side side) { return verdictOf(sequencesAt(counted, p, side, closest)).isInfinite(); };
        if ((left && infinite(Side::Left)) || (right && infinite(Side::Right))) {
            // ln(x) is located within 10⁻²³ of 0.
            if (std::fabs(p) <= std::max(width, 1e-12)) return 0.0;
            return shownValue(p, std::max(width, 1e-15 * scaleOf(p)));
        }
        return std::nullopt;
    };
    // A run of undone divisions around u inside [lo, hi]: the divisor
    // vanishes in its middle, where the function is checked.
    auto gapAround = [&](double lo, double u, double hi) {
        const auto [a1, b1] = bisect(lo, u, [&](double x) { return classAt(x) != Class::Undone; });
        const auto [a2, b2] = bisect(u, hi, [&](double x) { return classAt(x) == Class::Undone; });
        (void)a1;
        (void)b2;
        return asymptoteAt(b1 + (a2 - b1) / 2, 0, true, true);
    };

    switch (c.kind) {
    case Kind::Edge: {
        // Between a value (or an overflow) and no value: the end of the
        // domain, checked from the side that has values. A run of undone
        // divisions is the gap's business.
        const Class left = classAt(c.lo), right = classAt(c.hi);
        if (left == Class::Undone || right == Class::Undone) return std::nullopt;
        const auto [lo, hi] = bisect(c.lo, c.hi, [&](double x) { return classAt(x) == left; });
        return asymptoteAt(lo + (hi - lo) / 2, hi - lo, left != Class::NoValue, right != Class::NoValue);
    }
    case Kind::Gap:
        return gapAround(c.lo, c.lo + (c.hi - c.lo) / 2, c.hi);
    case Kind::SignChange: {
        const Sample first = eval(c.lo);
        const bool positive = first.y > 0;
        std::optional<double> withoutValue;
        const auto [lo, hi] = bisect(c.lo, c.hi, [&](double x) {
            const Sample s = eval(x);
            if (classOf(s) != Class::Value) {
                if (!withoutValue) withoutValue = x;
                return true;
            }
            return (s.y > 0) == positive;
        });
        if (withoutValue) {
            if (classAt(*withoutValue) == Class::Undone) return gapAround(c.lo, *withoutValue, c.hi);
            return asymptoteAt(*withoutValue, 0, true, true);
        }
        // A root is no asymptote: near a pole the values dwarf the samples'.
        const double sampled = std::max(std::fabs(first.y), std::fabs(eval(c.hi).y));
        if (!(std::fabs(eval(lo).y) > 10 * sampled && std::fabs(eval(hi).y) > 10 * sampled)) return std::nullopt;
        return asymptoteAt(lo + (hi - lo) / 2, hi - lo, true, true);
    }
    case Kind::Peak: {
        // Golden-section search for the largest |f| in [lo, hi]; a point
        // without a value counts as the largest (a divisor vanishing there).
        std::optional<double> withoutValue;
        auto size = [&](double x) {
            const Sample s = eval(x);
            if (classOf(s) == Class::Value) return std::fabs(s.y);
            if (!withoutValue) withoutValue = x;
            return HUGE_VAL;
        };
        const double g = (std::sqrt(5.0) - 1) / 2;
        double lo = c.lo, hi = c.hi;
        double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        double f1 = size(x1), f2 = size(x2);
        const double sampled = std::min(f1, f2);
        for (int i = 0; i < kLocateSteps && x1 < x2 && !withoutValue; ++i) {
            if (f1 >= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - g * (hi - lo);
                f1 = size(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + g * (hi - lo);
                f2 = size(x2);
            }
        }
        if (withoutValue) {
            if (classAt(*withoutValue) == Class::Undone) return gapAround(c.lo, *withoutValue, c.hi);
            return asymptoteAt(*withoutValue, 0, true, true);
        }
        // A smooth top stays about as high as the samples; a pole's climbs.
        if (!(std::max(f1, f2) > 2 * sampled)) return std::nullopt;
        return asymptoteAt(f1 >= f2 ? x1 : x2, hi - lo, true, true);
    }
    }
    return std::nullopt;
}

std::vector<double> VerticalSearch::asymptotes() {
    // Ends of the domain and undone runs first, then the sharpest.
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [](const Candidate& a, const Candidate& b) { return a.sharpness > b.sharpness; });
    const std::size_t budget = std::max(kLeastBudget, samples_);
    std::vector<double> found;
    evaluations_ = 0;
    for (const Candidate& c : candidates_) {
        if (evaluations_ >= budget) break;
        if (const auto x = check(c)) found.push_back(*x);
    }
    std::sort(found.begin(), found.end());
    // One line for candidates that met at the same place.
    std::vector<double> merged;
    for (double x : found)
        if (merged.empty() || std::fabs(x - merged.back()) > 1e-6 * scaleOf(x)) merged.push_back(x);
    return merged;
}

std::vector<double> verticalAsymptotes(const Function& f, double from, double to, double step) {
    VerticalSearch search(f);
    for (double x = from; x <= to; x += step) search.add(x, f(x));
    return search.asymptotes();
}

// ---- The value a branch tends to -------------------------------------------------------

namespace {

// About what a limit found is worth, for comparing it with a typed number.
double roundForComparison(double v) {
    if (v == 0 || !std::isfinite(v)) return v;
    const int integerDigits = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    const int decimals = std::min(8 - integerDigits, 9);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(v * scale) / scale;
    return rounded == 0 ? 0.0 : rounded;  // no -0
}

}  // namespace

std::optional<double> tendedValue(const Function& f, double a, Towards towards) {
    std::optional<Verdict> left, right;
    if (towards != Towards::Right) left = limitAt(f, a, Side::Left);
    if (towards != Towards::Left) right = limitAt(f, a, Side::Right);
    const Verdict* found = nullptr;
    if (left && right) {
        if (left->isNumber() && right->isNumber()) {
            if (std::fabs(left->value - right->value) >
                1e-4 * scaleOf(left->value) + left->uncertainty + right->uncertainty)
                return std::nullopt;
            found = &*left;
        } else if (left->isNumber() && right->kind == Kind::NoValues) {
            found = &*left;
        } else if (right->isNumber() && left->kind == Kind::NoValues) {
            found = &*right;
        }
    } else {
        found = left ? &*left : &*right;
        if (!found->isNumber()) found = nullptr;
    }
    if (!found) return std::nullopt;
    return roundForComparison(found->value);
}

}  // namespace limits
