#pragma once
// The calculations behind the infinite-limits page, free of widgets: the
// function family the page scales by, the decisions the limit and asymptote
// commands take from their probes, the label texts, and the non-vertical
// asymptotes. The page runs the animations and shows what these return.

#include "clsEquation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace infinite {

// Families of built-in functions (`TipoFunção`): 0 none, 1 logarithm,
// 2 square root, 3 sine/cosine/secant/cosecant, 4 tangent/cotangent.
// Letter case is ignored; the last family found in the text wins.
int functionFamily(std::string_view text);

// What a limit command writes into its result label.
enum class Outcome { Number, PlusInfinity, MinusInfinity, None };

struct LimitResult {
    Outcome outcome = Outcome::Number;
    double value = 0.0;  // only for Outcome::Number
};

// A value rounded to `decimals` places (ties to even) in its shortest text,
// with a decimal comma: 2 -> "2", -0.5 -> "-0,5", 401.53 (1 place) -> "401,5".
std::string labelNumber(double value, int decimals);

// One evaluation of the page's function, as the commands see it.
struct Reading {
    double y = 0.0;                // the result: 1000 after a domain stop, the
                                   // dividend after an undone division
    bool failed = false;           // the interpreter raised a failure: y is the previous value
    bool domainViolation = false;  // a function outside its domain, with or without a code
    bool divisionUndone = false;   // a divisor of magnitude at most 0.000001 was met
    std::int16_t status = 0;       // ÚltimoCódigoFunção after this evaluation alone

    // A value of the function: what a plot sets and a walk to a point shows.
    bool isValue() const { return !failed && !domainViolation && !divisionUndone; }
};

// One evaluation of the page's function at x. The status code of the
// interpreter is cleared first, so what status() reports belongs to this
// evaluation alone. A failure raised by the interpreter (or a result that is
// not a finite number) keeps the previous value, as the walks require.
class Sampler {
public:
    explicit Sampler(const std::string& text);

    // Evaluate at x; false when the interpreter raised a failure.
    bool at(double x);
    const Reading& reading() const { return reading_; }
    double y() const { return reading_.y; }
    std::int16_t status() const { return reading_.status; }
    // True when the last evaluation stopped at a function outside its domain,
    // whether or not the function wrote a code.
    bool domainViolation() const { return reading_.domainViolation; }
    // Description of the last failure (empty after a success).
    const std::string& error() const { return error_; }

private:
    clsEquation equation_;
    std::string error_;
    Reading reading_;
};

// Result of evaluating a typed number (the point of a lateral limit).
struct PointValue {
    bool ok = false;
    double value = 0.0;
    std::string error;  // the interpreter's description when !ok
};
PointValue evaluatePoint(const std::string& text);

// Near phase of a one-sided limit at a point: the verdict for one step, or
// nothing while the walk goes on. A domain violation means no limit; a step
// that is not a value otherwise (a failure, an undone division) decides nothing.
std::optional<Outcome> nearPhaseVerdict(const Reading& step, int family);

// The probe of a limit at plus or minus infinity, at x = ±11: a function that
// has no value there (a domain violation, with or without a code, or a zero
// divisor) has no limit on that side.
bool probeRefuses(const Reading& probe);

// Limit at plus/minus infinity from the four far values. y1 is scaled by 500
// for logarithms and square roots. Throws std::overflow_error when the
// comparison itself overflows.
LimitResult limitAtInfinity(double y1, double y2, double y3, double y4, int family);

// Vertical asymptote sweep: does the value at this abscissa mark a line?
bool verticalHit(double y, int family);

// Horizontal asymptote: do the two far values agree?
bool horizontalAgrees(double y1, double y2);

// The text a slope or intercept takes inside a built expression: rounded to
// 10 decimals, plain decimal notation with "." (never an exponent, which the
// interpreter would read as the constant e), a leading blank when not negative.
std::string expressionNumber(double value);

struct Segment {
    double x1, y1, x2, y2;
};

// The non-vertical asymptotes of f over the window [xMin, xMax]. The texts
// last built for the three scratch fields are kept so the page can show them.
struct ObliqueResult {
    std::optional<Segment> left;
    std::optional<Segment> right;
    bool found = false;         // false: "Não foram encontradas ..." is due
    std::string slopeExpression;      // written into Função2
    std::string interceptExpression;  // written into Função3
    std::string asymptoteExpression;  // written into Função4
};
ObliqueResult obliqueAsymptotes(const std::string& f, double xMin, double xMax);

}  // namespace infinite
