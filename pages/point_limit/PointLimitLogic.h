#pragma once
// Decisions of the point-limit page that need no window: the checks of a
// drawing and their messages, the table of drawing cases (Casos), what a
// drawing plots, the plan of a one-sided limit walk and the texts written
// into a result label, the limit itself being the limit engine's verdict
// (limits/). Plain C++: the page reads its controls, calls these, and
// carries them out.

#include "limits/Engine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace point_limit {

// ---- The page's texts -------------------------------------------------------

enum class Message {
    // The checks of a drawing.
    NoExpressions, NoEndOfBranch1, NoStartOfBranch2, NoOrdinate, NoAbscissa, ExtraAbscissaOutside,
    ExtraOrdinateOutside, EndOfBranch1Outside, StartOfBranch2Outside, BranchesCross, TwoClosedBalls,
    // Warnings that drop the extra point and let the drawing go on, and the
    // closed balls against the extra point.
    PointOnFunction, XBarredRight, ExtraOnRightBall, XBarredLeft, ExtraOnLeftBall,
    // The checks of a limit command.
    NoLimitPoint, DrawFirst, PointOutsideWindow, NotAccumulationPoint, NoRightLimit, NoLeftLimit,
    NoLeftLimitAtStart,
};
// The text of a message (UTF-8), exactly as the user reads it.
const char* text(Message message);
// Whether its box carries the information icon (the warnings carry none).
bool withIcon(Message message);

// What a box shows before the description of an interpreter failure.
inline constexpr const char* kErrorPrefix = "Erro:\n\n";

// ---- Checks of a drawing ------------------------------------------------------

// Which text box takes the focus after a refusal (the controls' names).
enum class Focus { None, Função1, FimEsq, InícioDir, PontoX, PontoY };

struct Refusal {
    Message message;
    Focus focus = Focus::None;
};

// A drawing clears the end box and the ball options of a branch without an
// expression (it has no end and no ball), unless neither branch has one.
struct ClearedBranches {
    bool branch1 = false;
    bool branch2 = false;
};
ClearedBranches absentBranches(bool hasFunção1, bool hasFunção2);

// Which inputs are given (not empty after trimming), for the checks made
// before any evaluation. A branch without an expression has already had its
// end box emptied.
struct TextsGiven {
    bool Função1 = false;
    bool Função2 = false;
    bool FimEsq = false;
    bool InícioDir = false;
    bool PontoX = false;
    bool PontoY = false;
};
std::optional<Refusal> checkTexts(const TextsGiven& given);

// The evaluated positions, for the checks made once they are known.
struct Positions {
    double xMin = -12, xMax = 12, yMin = -12, yMax = 12;
    bool hasFunção1 = false;
    bool hasExtra = false;
    double XExtra = 0, YExtra = 0;
    double FimRamo1 = -12, InícioRamo2 = 12;
    double YFimRamo1 = 0, YInícioRamo2 = 0;
    bool FechadaEsquerda = false, FechadaDireita = false;
};
std::optional<Refusal> checkPositions(const Positions& p);

// Closed end balls against the extra point: `refusal` ends the drawing;
// `warning` drops the extra point and the drawing goes on.
struct BallCheck {
    std::optional<Message> refusal;
    std::optional<Message> warning;
};
BallCheck checkClosedBallRight(bool FechadaDireita, double XExtra, double YExtra, double InícioRamo2,
                               double YInícioRamo2);
BallCheck checkClosedBallLeft(bool FechadaEsquerda, double XExtra, double YExtra, double FimRamo1,
                              double YFimRamo1);

// ---- Drawing cases ------------------------------------------------------------

// Entry k holds k + 1 when case k applies, 0 otherwise.
using Casos = std::array<std::int16_t, 13>;

struct CasesInput {
    bool hasFunção1 = false;
    bool hasFunção2 = false;
    bool sameTexts = false;  // both given and equal, letter case included
    double FimRamo1 = -12;
    double InícioRamo2 = 12;
    bool ComPontoExtra = false;
    double XExtra = 0;
};
Casos computeCasos(const CasesInput& in);

enum class Configuration { None, TwoBranches, Branch1Only, Branch2Only, OneExpression };
Configuration configurationOf(const Casos& casos);
inline bool hasGap(const Casos& casos) { return casos[3] != 0; }

// What a drawing plots, in order: branch 1 or 2 from one abscissa to
// another, then the holes the extra point leaves (on branch 1 or 2).
struct BranchPlot {
    int branch = 1;
    double from = 0, to = 0;
};
struct PlotPlan {
    std::vector<BranchPlot> plots;
    std::vector<int> holes;  // the branch under the extra point, once per hole
};
PlotPlan planPlots(const Casos& casos, double FimRamo1, double InícioRamo2, double xMin, double xMax,
                   bool ComPontoExtra, double XExtra);

// The dotted separation lines: at each end that is not the window's edge
// (the edge is also the value of an absent branch).
std::vector<double> separationLines(double FimRamo1, double InícioRamo2);

// ---- One-sided limits ---------------------------------------------------------

enum class Side { Left, Right };

// The step of a walk: towards the point, 0.001 at a time.
double walkStep(Side side);
// The steps of the longest walk, across the whole window [xMin, xMax]: the
// speed bar's duration is shared over them.
long longestWalkSteps(double xMin, double xMax);

// A walk of branch 1 or 2 from `from` towards `to`.
struct Walk {
    int branch = 1;
    double from = 0;
    double to = 0;
};

// The checks of a limit command before its point is evaluated, in order: no
// point (the option is unchecked), then no graph drawn (the option stays
// selected).
struct LimitRefusal {
    Message message;
    bool unchecksOption = true;
};
std::optional<LimitRefusal> checkLimit(bool hasPoint, bool graphDrawn);
// The evaluated point (NaN when its text could not be evaluated is the
// page's business before this) against the window.
std::optional<Message> checkLimitPoint(double XLimite, double xMin, double xMax);

// Either a message that ends the command, or the walks to run in order.
struct LimitPlan {
    std::optional<Message> refusal;
    std::vector<Walk> walks;
};

struct LimitInput {
    Side side = Side::Right;
    Configuration configuration = Configuration::None;
    bool gap = false;  // between the branches
    double FimRamo1 = -12, InícioRamo2 = 12;
    double XLimite = 0;
    double xMin = -12, xMax = 12;
};
LimitPlan planLimit(const LimitInput& in);

// The limit once the walks are over: the engine's, for the branch of the last
// walk (the one defined on that side of the point), with the sequences it
// was decided from (the table of values shows them).
limits::Decision decisionOf(const std::string& branch, double XLimite, Side side);
inline limits::Verdict limitOf(const std::string& branch, double XLimite, Side side) {
    return decisionOf(branch, XLimite, side).verdict;
}

// ---- Result labels -------------------------------------------------------------

// A step's value: rounded to 2 decimals (halves to even), in its shortest
// text with a decimal comma: 3 -> "3", 2.5 -> "2,5", 1/3 -> "0,33".
std::string valueText(double y);

// What a verdict writes into the result label: the limit (as valueText), or
// "+ ¥" / "- ¥" in the Symbol font (they show + ∞ and − ∞), or "Não" (no
// limit, or no values on that side).
struct ResultText {
    std::string text;
    bool symbolFont = false;
};
ResultText resultText(const limits::Verdict& verdict);

}  // namespace point_limit
