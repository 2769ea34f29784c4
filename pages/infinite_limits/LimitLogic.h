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

// One evaluation of the page's function at x. The status code of the
// interpreter is cleared first, so what status() reports belongs to this
// evaluation alone. A failure raised by the interpreter (or a result that is
// not a finite number) keeps the previous value, as the walks require.
class Sampler {
public:
    explicit Sampler(const std::string& text);

    // Evaluate at x; false when the interpreter raised a failure.
    bool at(double x);
    double y() const { return y_; }
    std::int16_t status() const { return status_; }
    // True when the last evaluation hit a guarded function outside its domain.
    bool domainViolation() const { return status_ >= 1 && status_ <= 17; }
    // Description of the last failure (empty after a success).
    const std::string& error() const { return error_; }

private:
    clsEquation equation_;
    std::string error_;
    double y_ = 0.0;
    std::int16_t status_ = 0;
};

// Result of evaluating a typed number (the point of a lateral limit).
struct PointValue {
    bool ok = false;
    double value = 0.0;
    std::string error;  // the interpreter's description when !ok
};
PointValue evaluatePoint(const std::string& text);

// Near phase of a one-sided limit at a point: the verdict for one step, or
// nothing while the walk goes on.
std::optional<Outcome> nearPhaseVerdict(double y, std::int16_t status, int family);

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
