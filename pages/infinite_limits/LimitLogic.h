#pragma once
// Decisions of the infinite-limits page that need no window: its texts, the
// function family the page scales by, the checks of each command in order,
// the walks of x each command animates, the verdicts the limit and asymptote
// commands take from their values, and the non-vertical asymptotes. Plain
// C++: the page reads its controls, calls these, and carries them out.

#include "interpreter/Values.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace infinite {

// ---- The page's texts -----------------------------------------------------------

enum class Message {
    NothingToDraw,      // Desenhar with no function
    NoFunction,         // a limit, vertical or non-vertical asymptote with no function
    NoFunctionAtAll,    // a horizontal asymptote with no function
    NoPointValue,       // a one-sided limit with no point
    DrawFirst,
    PointOutside,
    NoObliqueAsymptotes,
};
// The text of a message (UTF-8), exactly as the user reads it.
const char* text(Message message);

// What a box shows before the description of an interpreter failure.
inline constexpr const char* kDrawingErrorPrefix = "Erro na expressão analítica:\n\n";
inline constexpr const char* kPointErrorPrefix = "Erro:\n\n";
inline constexpr const char* kOverflowPrefix = "Ultrapassada a capacidade do computador:\n\n";

// What a result label shows besides numbers: "não" (in Courier New), and the
// infinities "+ ¥" and "- ¥" (in the Symbol font, where they show + ∞ and − ∞).
inline constexpr const char* kNo = "não";
inline constexpr const char* kPlusInfinity = "+ ¥";
inline constexpr const char* kMinusInfinity = "- ¥";

// A refused command: its message, with the information icon or none; the
// option clicked is cleared, and a point outside the window is emptied too.
struct Refusal {
    Message message;
    bool icon = true;
    bool emptiesPoint = false;
};

// ---- The function --------------------------------------------------------------

// Families of built-in functions (`TipoFunção`): 0 none, 1 logarithm,
// 2 square root, 3 sine/cosine/secant/cosecant, 4 tangent/cotangent.
// Letter case is ignored; the last family found in the text wins.
int functionFamily(std::string_view text);

// ---- One-sided limits at a point ----------------------------------------------

// The checks before the point is evaluated, in order.
std::optional<Refusal> checkLateral(bool fromRight, bool hasFunction, bool hasPoint, bool graphDrawn);
// The check of the evaluated point against the window.
std::optional<Refusal> checkLateralPoint(bool fromRight, double a, double xMin, double xMax);

// A walk of x: from `start` by `step` while not past `end` (eqn::Steps), the
// value written with `decimals`; the near phase decides at each step.
struct Phase {
    double start = 0, end = 0, step = 0;
    int decimals = 0;
    bool near = false;
};
// Far from the point every 0.01 down to a tenth from it, then every 0.0001 to it.
std::array<Phase, 2> lateralPhases(bool fromRight, double a, double xMin, double xMax);

// Near the point: the verdict for one step, or nothing while the walk goes
// on. A domain violation means no limit; a step that is no value otherwise
// (a failure, an undone division) decides nothing.
enum class Outcome { Number, PlusInfinity, MinusInfinity, None };
std::optional<Outcome> nearPhaseVerdict(const eqn::Reading& step, int family);

// ---- Limits at plus and minus infinity ----------------------------------------

std::optional<Refusal> checkFunctionAndGraph(bool hasFunction, bool graphDrawn);
// The probe at ±11: a function that has no value there (a domain violation,
// with or without a code, or a zero divisor) has no limit on that side.
double probeAbscissa(bool plus);
bool probeRefuses(const eqn::Reading& probe);
// The run of the ball from near the origin to the window's edge.
Phase infinityRun(bool plus, double xMin, double xMax);
// The four abscissas about five million out whose values decide.
std::array<double, 4> farAbscissas(bool plus);

struct LimitResult {
    Outcome outcome = Outcome::Number;
    double value = 0.0;  // only for Outcome::Number
};
// The limit from the four far values; y1 is scaled by 500 for logarithms and
// square roots. Throws std::overflow_error when the comparison overflows.
LimitResult limitAtInfinity(double y1, double y2, double y3, double y4, int family);

// ---- Asymptotes ----------------------------------------------------------------

// Vertical: the sweep of the whole window every 0.0001, a frame every 10000
// steps; a line wherever the value's magnitude passes 1000.
inline constexpr long kVerticalFrameEvery = 10000;
Phase verticalSweep(double xMin, double xMax);
bool verticalHit(double y, int family);

// Horizontal: the run from the y axis to one edge, then two far values.
std::optional<Refusal> checkHorizontal(bool hasFunction, bool graphDrawn);
Phase horizontalRun(bool right, double xMin, double xMax);
std::array<double, 2> horizontalFarAbscissas(bool right);
bool horizontalAgrees(double y1, double y2);

// The text a slope or intercept takes inside a built expression: rounded to
// 10 decimals, plain decimal notation with "." (never an exponent, which the
// interpreter would read as the constant e), a leading blank when not negative.
std::string expressionNumber(double value);

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The non-vertical asymptotes of f over the window [xMin, xMax]. The texts
// last built for the three scratch fields are kept so the page can show them.
struct ObliqueResult {
    std::optional<Segment> left;
    std::optional<Segment> right;
    bool found = false;               // false: "Não foram encontradas ..." is due
    std::string slopeExpression;      // written into Função2
    std::string interceptExpression;  // written into Função3
    std::string asymptoteExpression;  // written into Função4
};
ObliqueResult obliqueAsymptotes(const std::string& f, double xMin, double xMax);

}  // namespace infinite
