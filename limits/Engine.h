#pragma once
// The limit engine: the one place where the program decides what a function
// tends to, at a point from one side or as x tends to plus or minus infinity.
//
// It reads a limit as the limit lesson defines it (Heine): the values f(xₙ)
// along sequences xₙ → a, xₙ ≠ a, on the side asked. Three sequences are
// taken, a ± c·h with h halving from 0.1 at a point and ± c·X with X doubling
// from 10 towards infinity, for c = √2, √3 and e/2 (not short decimals: with
// c = 1, sen(pi/x) at 0 and sen(pi·x) at infinity would only be read at the
// zeros of the sine). Each sequence is read as far as the interpreter can
// follow it (its reach, below), and the verdict is the one every sequence
// that has values agrees on:
//  - a number L: the values settle, their differences shrinking steadily;
//    L is Aitken's extrapolation of the tail (x^0.1 at 0⁺ gives 0) or the
//    settled value itself, taken where its error estimate is smallest, so
//    the rounding noise of the last probes is never read as a trend;
//  - + ∞ or − ∞: the steps keep one sign and do not shrink (1/x at 0⁺,
//    ln(x) at 0⁺ with its equal steps per halving), or the values grow until
//    the interpreter overflows (exp(x) at + ∞, exp(1/x) at 0⁺). Steps no
//    larger than the values' rounding noise are not growth: the noise of a
//    cancellation doubles with x exactly as x doubles ((x^2+1)/(x-1)-x
//    settles on 1, then its rounding climbs to 1.125 by x = 10¹⁵);
//  - no values: no probe in reach has a value (sqr(x) at 0⁻);
//  - no limit otherwise (sen(1/x) at 0, sen(x) at + ∞, sequences settling
//    on different values), and whenever the sequences cannot tell.
//
// Reach of a sequence. It stops before its probe comes within 10⁻¹² of 0,
// or 10⁻⁸·|a| of another point a (closer, the rounding of a would outweigh
// the distance), at the first division the interpreter leaves undone (a
// divisor within 0.000001 of 0: after it the values are the dividend's, not
// the function's), at an overflow, and at infinity once |x| passes 10¹⁵
// (beyond it x + 4 rounds to x and (1+2/x)^x is exactly 1). A probe where
// the function has no value (a domain stop, failures 5 and 11, an invalid
// expression) is left out of its sequence and the sequence goes on; values
// followed by four probes or more without one are not near the limit, and
// are left out too (arctgh(x/20) has a value at 14 but none from 20 on).
//
// Out of reach, by construction (the verdict is then "no limit", or a
// number when the function moves by less than the tolerance):
//  - functions that move more slowly than any power of the distance, such as
//    1/ln(x) at 0⁺ or ln(ln(x)) at + ∞: no limit;
//  - oscillations faster than the sequences near the end of their reach,
//    or smaller than 10⁻⁴ of the values (10⁻⁵·sen(1/x) at 0 reads 0);
//  - values beyond the interpreter's range at every probe (exp(exp(x)) at
//    + ∞): no limit, the sign of an overflow being unknown;
//  - a function that uses rnd, random or rand gives another value at each
//    probe: no limit, or a different answer each time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eqn {
struct Reading;
}

namespace limits {

// What one evaluation tells the engine.
enum class Outcome : std::uint8_t {
    Value,           // y is a value of the function
    NoValue,         // a domain stop, failure 5 or 11, an invalid expression
    DivisionUndone,  // a divisor within 0.000001 of 0: the result is not f(x)
    Overflow,        // failure 6: the value is beyond the interpreter's range
};
struct Sample {
    Outcome outcome = Outcome::NoValue;
    double y = 0;
};
using Function = std::function<Sample(double)>;

// An evaluation as the engine reads it.
Sample sampleOf(const eqn::Reading& reading);
// The function of an expression text in x, through the guarded evaluation.
Function functionOf(const std::string& text);

enum class Side { Left, Right };

enum class Kind : std::uint8_t { Number, PlusInfinity, MinusInfinity, NoLimit, NoValues };
struct Verdict {
    Kind kind = Kind::NoLimit;
    double value = 0;        // the limit, for Kind::Number
    double uncertainty = 0;  // an estimate of |value - L|, for Kind::Number
    bool isNumber() const { return kind == Kind::Number; }
    bool isInfinite() const { return kind == Kind::PlusInfinity || kind == Kind::MinusInfinity; }
};

// The one-sided limit of f at a. `closest` is the smallest distance from a
// that a probe may take; 0 means the engine's own (above). A
// caller that knows a only to within some error passes a larger one.
Verdict limitAt(const Function& f, double a, Side side, double closest = 0);

// The limit of f as x tends to + ∞ (plus) or − ∞. `farthest` bounds |x|
// (10¹⁵ at most); a caller whose f loses precision as |x| grows passes less.
Verdict limitAtInfinity(const Function& f, bool plus, double farthest = 1e15);

// ---- What the engine read ------------------------------------------------------

// One sequence: the abscissas and values in reach (probes without a value
// left out) and how its reach ended.
struct Sequence {
    std::vector<double> xs, ys;
    // For each value, how far f moves when x is nudged by a millionth of its
    // distance (from a, or from 0 towards an infinity): about a millionth of
    // a step where f is smooth, the size of the rounding noise where that
    // noise outweighs it. Measured at the last probes only, where growth is
    // read (0 at the others); empty when not measured at all.
    std::vector<double> noise;
    bool endedInOverflow = false;
    int withoutValue = 0;  // probes in reach that had no value
};
// The three sequences at a point or towards an infinity, as read.
std::vector<Sequence> sequencesAt(const Function& f, double a, Side side, double closest = 0);
std::vector<Sequence> sequencesAtInfinity(const Function& f, bool plus, double farthest = 1e15);
// The verdict the engine takes from sequences.
Verdict verdictOf(const std::vector<Sequence>& sequences);

// A verdict with the sequences it was taken from, for a caller that shows
// them (the table of values): limitAt and limitAtInfinity are its verdict.
struct Decision {
    std::vector<Sequence> sequences;
    Verdict verdict;
};
Decision decideAt(const Function& f, double a, Side side, double closest = 0);
Decision decideAtInfinity(const Function& f, bool plus, double farthest = 1e15);

}  // namespace limits
