#pragma once
// Decisions of the infinite-limits page that need no window: its texts, the
// checks of each command in order, the walks of x each command animates, and
// what the label shows of the limit engine's verdict. Plain C++: the page
// reads its controls, calls these, and carries them out; every verdict on a
// limit or an asymptote is the engine's (limits/).

#include "interpreter/Values.h"
#include "limits/Asymptotes.h"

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

// ---- One-sided limits at a point ----------------------------------------------

// The checks before the point is evaluated, in order.
std::optional<Refusal> checkLateral(bool fromRight, bool hasFunction, bool hasPoint, bool graphDrawn);
// The check of the evaluated point against the window.
std::optional<Refusal> checkLateralPoint(bool fromRight, double a, double xMin, double xMax);

// A walk of x: from `start` by `step` while not past `end` (eqn::Steps), the
// value written with `decimals`; the near phase may stop early for the display.
struct Phase {
    double start = 0, end = 0, step = 0;
    int decimals = 0;
    bool near = false;

    // Its number of steps.
    long steps() const;
};

// The number of timed steps of each command's longest walk in the window
// [xMin, xMax] (the speed bar's duration is shared over them): a one-sided
// limit at a point at the far edge, a limit at infinity, a horizontal
// asymptote's run, and the vertical sweep's frames.
enum class Walk { Lateral, Infinity, Horizontal, Vertical };
long longestSteps(Walk walk, double xMin, double xMax);
// Far from the point every 0.01 down to a tenth from it, then every 0.0001 to it.
std::array<Phase, 2> lateralPhases(bool fromRight, double a, double xMin, double xMax);

// Near the point the walk stops once the values have left the window by far
// (|y| > 400): the ball could show nothing more. It decides nothing.
bool leavesTheWindow(const eqn::Reading& step);

// ---- Limits at plus and minus infinity ----------------------------------------

std::optional<Refusal> checkFunctionAndGraph(bool hasFunction, bool graphDrawn);
// The run of the ball from near the origin to the window's edge.
Phase infinityRun(bool plus, double xMin, double xMax);

// ---- What a result label shows -------------------------------------------------

enum class Outcome { Number, PlusInfinity, MinusInfinity, None };
struct LimitResult {
    Outcome outcome = Outcome::Number;
    double value = 0.0;  // only for Outcome::Number
};
// The engine's verdict as the label writes it: a number (2 decimals), an
// infinity, or "não" (no limit, and no values on that side).
LimitResult resultOf(const limits::Verdict& verdict);

// ---- Asymptotes ----------------------------------------------------------------

// Vertical: the ball sweeps the whole window every 0.0001, a frame every
// 10000 steps; the candidates it passes are checked afterwards.
inline constexpr long kVerticalFrameEvery = 10000;
Phase verticalSweep(double xMin, double xMax);

// Horizontal: the run from the y axis to one edge, then the limit on that side.
std::optional<Refusal> checkHorizontal(bool hasFunction, bool graphDrawn);
Phase horizontalRun(bool right, double xMin, double xMax);

// The text a slope or intercept takes inside an expression: rounded to
// 10 decimals, plain decimal notation with "." (never an exponent, which the
// interpreter would read as the constant e), a leading blank when not negative.
std::string expressionNumber(double value);

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    limits::Line line;  // the line it lies on
};

// The non-vertical asymptotes of f over the window [xMin, xMax], each side on
// its own: y = mx + b drawn over that half of the window. The page keeps, in
// its hidden boxes, the expressions read for the last side with a slope:
// f(x)/x, f(x) - mx and mx + b.
struct ObliqueResult {
    std::optional<Segment> left;
    std::optional<Segment> right;
    bool found() const { return left || right; }  // false: "Não foram encontradas ..." is due
    std::string slopeExpression;      // written into Função2
    std::string interceptExpression;  // written into Função3
    std::string asymptoteExpression;  // written into Função4
};
ObliqueResult obliqueAsymptotes(const std::string& f, double xMin, double xMax);

}  // namespace infinite
