#include "limits/Engine.h"

#include "interpreter/Errors.h"
#include "interpreter/Values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace limits {

namespace {

// The three sequences' constants: not short decimals, not rational.
constexpr std::array<double, 3> kConstants = {1.4142135623730951, 1.7320508075688772, 1.3591409142295225};

constexpr double kFirstDistance = 0.1;  // h of the first probe at a point
constexpr double kFirstFar = 10;        // X of the first probe towards an infinity
constexpr double kFarthest = 1e15;
// Probes at a point stop this close to it: 10⁻¹² from 0, 10⁻⁸·|a| from a
// point a: there x - a is known only to about 2·10⁻¹⁶·|a|, so that closer
// probes would read the rounding of a rather than the function (ln(x-1) at
// 1⁺ would no longer take equal steps).
constexpr double kClosestAtZero = 1e-12;
constexpr double kClosestRelative = 1e-8;

// A sequence settles when its estimate is known to this, relative to
// max(1, |L|); two sequences agree when their limits are this close.
constexpr double kTolerance = 1e-4;
// Ratios of successive differences: Aitken's extrapolation is used below
// kAitkenRatio; steps whose ratios all stay above kEqualSteps neither shrink
// nor settle (ln(x) at 0⁺ has ratio 1 exactly).
constexpr double kAitkenRatio = 0.999;
constexpr double kEqualSteps = 0.9999;
// How many of the last differences the infinite test reads.
constexpr std::size_t kTrendSteps = 6;
// A sequence needs this many values to be read.
constexpr std::size_t kFewestValues = 4;
constexpr double kZero = 1e-12;

enum class Reading : std::uint8_t { Settles, Plus, Minus, Undecided, NoValues };
struct SequenceVerdict {
    Reading reading = Reading::Undecided;
    double value = 0;
    double error = 0;
};

double scaleOf(double v) { return std::max(1.0, std::fabs(v)); }

// How much smaller than its distance the nudge of a probe is, when the
// rounding noise at the probe is measured.
constexpr double kNudge = 1.0 / (1 << 20);

// Probes at x = start + sign·c·h for h = first, first/2, ... (or X doubling
// towards an infinity), read until the reach ends; `nudged` moves a probe
// outwards by a tiny part of its distance, to measure the noise there.
template <class NextX, class Nudge>
Sequence readSequence(const Function& f, NextX next, Nudge nudged) {
    Sequence s;
    double x = 0;
    int trailing = 0;  // probes without a value since the last value
    while (next(x)) {
        const Sample sample = f(x);
        if (sample.outcome == Outcome::DivisionUndone) break;
        if (sample.outcome == Outcome::Overflow) {
            s.endedInOverflow = true;
            break;
        }
        if (sample.outcome == Outcome::NoValue || !std::isfinite(sample.y)) {
            ++s.withoutValue;
            ++trailing;
            continue;
        }
        s.xs.push_back(x);
        s.ys.push_back(sample.y);
        trailing = 0;
    }
    if (trailing >= int(kFewestValues)) {
        s.withoutValue += int(s.ys.size());
        s.xs.clear();
        s.ys.clear();
    }
    // The noise at the probes the growth test reads (the last steps only).
    const std::size_t n = s.ys.size();
    s.noise.assign(n, 0.0);
    for (std::size_t k = n > kTrendSteps + 1 ? n - kTrendSteps - 1 : 0; k < n; ++k) {
        const Sample near = f(nudged(s.xs[k]));
        if (near.outcome == Outcome::Value && std::isfinite(near.y)) s.noise[k] = std::fabs(near.y - s.ys[k]);
    }
    return s;
}

// The values grew until the interpreter overflowed.
bool grewIntoOverflow(const std::vector<double>& y) {
    const std::size_t n = y.size();
    if (n == 1) return std::fabs(y[0]) >= 1e10;
    if (n < 2) return false;
    const double last = y[n - 1], before = y[n - 2];
    return (last > 0) == (before > 0) && std::fabs(last) >= 2 * std::fabs(before) && std::fabs(last) >= 1e3;
}

// The last steps keep one sign and do not shrink, their ratios change
// smoothly (rounding noise at the end of a reach has steps of any size), and
// they are well above the noise measured at their probes (the noise of a
// cancellation can double as regularly as x does).
bool keepsGrowing(const std::vector<double>& y, const std::vector<double>& noise, bool& up) {
    const std::size_t n = y.size();
    const std::size_t m = std::min(kTrendSteps, n - 1);
    if (m < 3) return false;
    std::vector<double> d;
    for (std::size_t k = n - 1 - m; k + 1 < n; ++k) d.push_back(y[k + 1] - y[k]);
    up = d.back() > 0;
    for (double step : d)
        if (step == 0 || (step > 0) != up) return false;
    if (noise.size() == n)
        for (std::size_t j = 0; j < d.size(); ++j) {
            const std::size_t k = n - 1 - m + j;  // d[j] = y[k + 1] - y[k]
            if (4 * std::max(noise[k], noise[k + 1]) >= std::fabs(d[j])) return false;
        }
    double previousRatio = 0;
    for (std::size_t j = 0; j + 1 < d.size(); ++j) {
        const double ratio = std::fabs(d[j + 1] / d[j]);
        if (!(ratio >= kEqualSteps)) return false;
        if (j > 0 && (ratio > 4 * previousRatio || previousRatio > 4 * ratio)) return false;
        previousRatio = ratio;
    }
    return true;
}

// The best estimate of where the values y[from..to) settle, and its error:
// at each probe k, Aitken's extrapolation from the last three values (when
// their differences shrink) and the value itself, each with an error
// estimate (how far the last extrapolations lie apart; for the value, the
// size of the last steps and of the next one, so that equal values the
// function then leaves are not taken as settled: int(x)/x stays put for a
// few doublings of x at a time); the estimate with the smallest error wins.
SequenceVerdict bestEstimate(const std::vector<double>& all, std::size_t from, std::size_t to) {
    SequenceVerdict best{Reading::Undecided, 0, std::numeric_limits<double>::infinity()};
    const double* y = all.data() + from;
    const std::size_t n = to - from;
    if (n < kFewestValues) return best;
    std::vector<double> d(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) d[k] = y[k + 1] - y[k];
    std::vector<double> aitken(n, std::numeric_limits<double>::quiet_NaN());
    for (std::size_t k = 2; k < n; ++k) {
        const double d1 = d[k - 2], d2 = d[k - 1];
        // Equal values are the plain estimate's business (with the next step).
        if (d2 != 0 && d1 != 0) {
            const double r = d2 / d1;
            if (std::fabs(r) < kAitkenRatio) aitken[k] = y[k] + d2 * r / (1 - r);
        }
    }
    auto offer = [&](double value, double error) {
        if (std::isfinite(value) && error < best.error) best = {Reading::Settles, value, error};
    };
    for (std::size_t k = 3; k < n; ++k) {
        double steps = std::max({std::fabs(d[k - 1]), std::fabs(d[k - 2]), std::fabs(d[k - 3])});
        if (from + k + 1 < all.size()) steps = std::max(steps, std::fabs(all[from + k + 1] - y[k]));
        offer(y[k], 2 * steps);
        // The extrapolation, when the last ones agree (two of them for a
        // sequence as short as four values).
        if (std::isnan(aitken[k]) || std::isnan(aitken[k - 1])) continue;
        double spread = std::fabs(aitken[k] - aitken[k - 1]);
        if (k >= 4) {
            if (std::isnan(aitken[k - 2])) continue;
            spread = std::max(spread, std::fabs(aitken[k] - aitken[k - 2]));
        } else if (n > kFewestValues) {
            continue;
        }
        offer(aitken[k], spread);
    }
    return best;
}

bool settles(const SequenceVerdict& v) {
    return v.reading == Reading::Settles && v.error <= kTolerance * scaleOf(v.value);
}

// An oscillation that dies down: over the second half of the sequence, in
// three parts, the largest step of each part is at most half the largest of
// the part before (rounding noise makes them grow instead); the last value
// is the estimate, off by about the last part's largest step.
SequenceVerdict dyingOscillation(const std::vector<double>& d, double lastValue) {
    // Over the second half, in three parts: the largest step of each part at
    // most half the one before.
    if (d.size() < 6) return {};
    const std::size_t half = d.size() / 2, part = (d.size() - half) / 3;
    auto largestStep = [&](std::size_t from, std::size_t to) {
        double largest = 0;
        for (std::size_t k = from; k < to; ++k) largest = std::max(largest, std::fabs(d[k]));
        return largest;
    };
    const double first = largestStep(half, half + part);
    const double second = largestStep(half + part, half + 2 * part);
    const double last = largestStep(half + 2 * part, d.size());
    // Steps that end exactly 0 are values stuck by rounding (x^2·(1-cos(1/x))
    // is exactly 0 beyond x = 10^8), not an oscillation dying down.
    if (!(last > 0 && second <= 0.5 * first && last <= 0.5 * second)) return {};
    const double error = 2 * last;
    if (error <= kTolerance * scaleOf(lastValue)) return {Reading::Settles, lastValue, error};
    return {};
}

// Where the values settle. Two readings:
//  - a smooth function: the first stretch (after any early turn) where the
//    steps do not grow, at least four of them; it ends where rounding noise
//    starts, which makes the steps grow again ((1+2/x)^x settles on 7,39
//    until x is about 10^8; further out its rounding gives values from 7,3
//    to 7,4, some of them stuck for a few probes);
//  - an oscillation that dies down (x·sen(1/x) at 0, sen(x)/x at + ∞).
// The one with the smaller error wins.
SequenceVerdict settledValue(const std::vector<double>& y) {
    const std::size_t n = y.size();
    std::vector<double> d(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) d[k] = y[k + 1] - y[k];

    SequenceVerdict smooth;
    const std::size_t needed = std::min<std::size_t>(4, d.size());
    for (std::size_t start = 0; start + needed <= d.size();) {
        std::size_t end = start;  // the stretch's steps are d[start..end]
        while (end + 1 < d.size() && std::fabs(d[end + 1]) <= std::fabs(d[end])) ++end;
        if (end - start + 1 >= needed) {
            smooth = bestEstimate(y, start, end + 2);
            if (!settles(smooth)) smooth = {};
            break;
        }
        start = end + 1;
    }
    const SequenceVerdict dying = dyingOscillation(d, y.back());
    // The better of the two readings.
    if (dying.reading == Reading::Settles && (smooth.reading != Reading::Settles || dying.error < smooth.error))
        return dying;
    return smooth;
}

SequenceVerdict readValues(const Sequence& s) {
    const std::vector<double>& y = s.ys;
    if (y.empty()) return {s.endedInOverflow ? Reading::Undecided : Reading::NoValues};
    if (s.endedInOverflow && grewIntoOverflow(y)) return {y.back() > 0 ? Reading::Plus : Reading::Minus};
    if (y.size() < kFewestValues) return {Reading::Undecided};
    bool up = false;
    if (keepsGrowing(y, s.noise, up)) return {up ? Reading::Plus : Reading::Minus};
    return settledValue(y);
}

// Where the rounding of a outweighs a distance from it.
double defaultClosest(double a) { return std::max(kClosestAtZero, kClosestRelative * std::fabs(a)); }

}  // namespace

Sample sampleOf(const eqn::Reading& r) {
    if (r.divisionUndone) return {Outcome::DivisionUndone, 0};
    if (r.failed) return {r.failure == eqn::kOverflow ? Outcome::Overflow : Outcome::NoValue, 0};
    if (r.domainViolation) return {Outcome::NoValue, 0};
    return {Outcome::Value, r.y};
}

Function functionOf(const std::string& text) {
    auto evaluator = std::make_shared<eqn::Evaluator>(text);
    return [evaluator](double x) { return sampleOf(evaluator->at(x)); };
}

std::vector<Sequence> sequencesAt(const Function& f, double a, Side side, double closest) {
    if (!(closest > 0)) closest = defaultClosest(a);
    const double sign = side == Side::Right ? 1 : -1;
    std::vector<Sequence> sequences;
    for (const double c : kConstants) {
        double h = kFirstDistance;
        bool first = true;
        sequences.push_back(readSequence(f, [&](double& x) {
            if (!first) h /= 2;
            first = false;
            const double distance = c * h;
            x = a + sign * distance;
            return distance >= closest && x != a && std::isfinite(x);
        }, [&](double x) { return x + sign * std::fabs(x - a) * kNudge; }));
    }
    return sequences;
}

std::vector<Sequence> sequencesAtInfinity(const Function& f, bool plus, double farthest) {
    farthest = std::min(farthest, kFarthest);
    const double sign = plus ? 1 : -1;
    std::vector<Sequence> sequences;
    for (const double c : kConstants) {
        double far = kFirstFar;
        bool first = true;
        sequences.push_back(readSequence(f, [&](double& x) {
            if (!first) far *= 2;
            first = false;
            x = sign * c * far;
            return std::fabs(x) <= farthest;
        }, [](double x) { return x * (1 + kNudge); }));
    }
    return sequences;
}

Verdict verdictOf(const std::vector<Sequence>& sequences) {
    std::vector<SequenceVerdict> read;
    bool anyValue = false, enough = false;
    for (const Sequence& s : sequences) {
        read.push_back(readValues(s));
        anyValue = anyValue || !s.ys.empty();
        const Reading r = read.back().reading;
        enough = enough || s.ys.size() >= kFewestValues || r == Reading::Plus || r == Reading::Minus;
    }
    if (!anyValue) {
        for (const SequenceVerdict& v : read)
            if (v.reading != Reading::NoValues) return {Kind::NoLimit};
        return {Kind::NoValues};
    }
    // Sequences with too few values to be read (a domain with gaps) are left
    // out when others can be read.
    std::vector<SequenceVerdict> counted;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        const bool decidedByOverflow = read[i].reading == Reading::Plus || read[i].reading == Reading::Minus;
        if (sequences[i].ys.size() >= kFewestValues || decidedByOverflow || !enough) counted.push_back(read[i]);
    }
    const Reading first = counted.front().reading;
    for (const SequenceVerdict& v : counted)
        if (v.reading != first) return {Kind::NoLimit};
    switch (first) {
    case Reading::Plus: return {Kind::PlusInfinity};
    case Reading::Minus: return {Kind::MinusInfinity};
    case Reading::Settles: break;
    default: return {Kind::NoLimit};
    }
    const SequenceVerdict* best = &counted.front();
    for (const SequenceVerdict& v : counted)
        if (v.error < best->error) best = &v;
    for (const SequenceVerdict& v : counted)
        if (std::fabs(v.value - best->value) > kTolerance * scaleOf(best->value) + v.error + best->error)
            return {Kind::NoLimit};
    // The middle one of the values that agree: one sequence stuck a little
    // off (int(x)/x stays put for many doublings of x) does not decide; the
    // uncertainty covers them all.
    std::vector<double> values;
    double uncertainty = 0;
    for (const SequenceVerdict& v : counted) {
        values.push_back(v.value);
        uncertainty = std::max(uncertainty, v.error);
    }
    std::sort(values.begin(), values.end());
    const double middle = values[values.size() / 2];
    for (double v : values) uncertainty = std::max(uncertainty, std::fabs(v - middle));
    // A limit within its uncertainty of 0, or within 10⁻¹² of it, is 0 (sen(x)/x
    // at + ∞ reads about 10⁻¹⁴; no "-0").
    const double value = std::fabs(middle) <= std::max(uncertainty, kZero) ? 0.0 : middle;
    return {Kind::Number, value, uncertainty};
}

Decision decideAt(const Function& f, double a, Side side, double closest) {
    Decision d{sequencesAt(f, a, side, closest), {}};
    d.verdict = verdictOf(d.sequences);
    return d;
}

Decision decideAtInfinity(const Function& f, bool plus, double farthest) {
    Decision d{sequencesAtInfinity(f, plus, farthest), {}};
    d.verdict = verdictOf(d.sequences);
    return d;
}

Verdict limitAt(const Function& f, double a, Side side, double closest) {
    return decideAt(f, a, side, closest).verdict;
}

Verdict limitAtInfinity(const Function& f, bool plus, double farthest) {
    return decideAtInfinity(f, plus, farthest).verdict;
}

}  // namespace limits
