#pragma once
// Asymptotes and the values a function tends to, all read through the limit
// engine (Engine.h):
//  - horizontal: y = L on a side exactly when the limit at that infinity is
//    the number L;
//  - non-vertical: y = m·x + b on a side when m = lim f(x)/x and
//    b = lim (f(x) - m·x) are both numbers, m taken as it is shown (1, not
//    0.9999999998) so that b is read with that slope;
//  - vertical: x = a where a sweep of the window finds a candidate (a jump
//    in sign or size between neighbouring abscissas, or values on one side
//    and none on the other), located precisely, and the engine finds + ∞ or
//    − ∞ on at least one side of it;
//  - the value a branch tends to at an end or a hole where it has no value.

#include "limits/Engine.h"

#include <cstddef>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace limits {

// ---- Horizontal and non-vertical ---------------------------------------------

std::optional<double> horizontalAsymptote(const Function& f, bool right);

struct Line {
    double m = 0, b = 0;
};
std::optional<Line> obliqueAsymptote(const Function& f, bool right);

// A number as a reader is shown it: the fewest significant digits (up to 15)
// that stay within `uncertainty` of it (at least 10⁻¹² of its size).
double shownValue(double value, double uncertainty);

// A line as the limit table writes it: "y = 0.5x - 2", "y = x + 3",
// "y = -x", "y = 2"; 4 significant digits, a coefficient below 0.00005 in
// size written 0 (so left out), a slope of ±1 written x or -x.
std::string lineText(const Line& line);
// A number with 4 significant digits, "." as separator ("-2", "0.3333").
std::string shortNumber(double v);

// ---- Vertical -------------------------------------------------------------------

// Collects the candidates of a sweep as its samples come (the page's ball
// runs across the window meanwhile), then locates and checks them.
class VerticalSearch {
public:
    explicit VerticalSearch(Function f) : f_(std::move(f)) {}

    // The samples of the sweep, in increasing x. Cheap: most samples only
    // move the window of the last four.
    void add(double x, const Sample& sample) {
        window_[0] = window_[1];
        window_[1] = window_[2];
        window_[2] = window_[3];
        window_[3] = {x, sample};
        if (++samples_ >= 4 && !plain(window_[0], window_[1], window_[2])) look(window_[0], window_[1], window_[2], window_[3]);
    }
    // The abscissas of the vertical asymptotes, increasing. Candidates are
    // checked sharpest first (a jump much larger than the steps beside it,
    // a peak much higher than its neighbours, an end of the domain), within
    // a budget of evaluations about that of the sweep itself, so that a
    // function that oscillates wildly (sen(1/x), rnd) cannot stall the page.
    std::vector<double> asymptotes();

private:
    struct Point {
        double x = 0;
        Sample s;
    };
    enum class Kind { Edge, Gap, SignChange, Peak };
    struct Candidate {
        Kind kind;
        double lo, hi;        // the bracket between samples
        double sharpness;     // how strongly it calls for a check
        bool valueOnLeft = false;  // Edge: which side has values
    };
    // Two neighbouring values of one sign, not a top above the sample before
    // them: nothing to look at (most samples of a sweep).
    static bool plain(const Point& a, const Point& b, const Point& c) {
        if (b.s.outcome != Outcome::Value || c.s.outcome != Outcome::Value) return false;
        const double yb = b.s.y, yc = c.s.y;
        if (!(yb > 0 ? yc > 0 : yb < 0 && yc < 0) || !std::isfinite(yb) || !std::isfinite(yc)) return false;
        const double mb = std::fabs(yb);
        return mb < std::fabs(yc) || a.s.outcome != Outcome::Value || (a.s.y > 0) != (yb > 0) || mb <= std::fabs(a.s.y);
    }
    void look(const Point& a, const Point& b, const Point& c, const Point& d);
    std::optional<double> check(const Candidate& c);

    Function f_;
    Point window_[4];  // the last four samples, the newest last
    std::vector<Candidate> candidates_;
    std::optional<double> gapStart_;  // a run of undone divisions began after this x
    std::size_t samples_ = 0;
    std::size_t evaluations_ = 0;
};

// The whole search over [from, to] by `step` (the page's sweep, without it).
std::vector<double> verticalAsymptotes(const Function& f, double from, double to, double step);

// ---- The value a branch tends to ------------------------------------------------

// Which way from the point the branch lies: a branch's end looks left, a
// branch's start right, a hole in a branch both ways.
enum class Towards { Left, Right, BothWays };

// The limit of f at a from that side (both ways: the two one-sided limits
// when they agree, or the one side that has values), rounded to 8
// significant digits and at most 9 decimals, about what a typed number is
// compared with ((x^2-4)/(x-2) tends to exactly 4 at 2). Nothing when it
// is not a number: no ball where the branch has no value near the point.
std::optional<double> tendedValue(const Function& f, double a, Towards towards);

}  // namespace limits
