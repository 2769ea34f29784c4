/*
 * Keeps the page's window-free decisions as plain values: the message texts, the ordered refusal
 * checks of each command, the walks of x (Phase) that the animations step through, and how many
 * timed steps the longest walk takes. After a walk, resultOf turns the engine's verdict into what
 * a result label shows, and obliqueAsymptotes turns the engine's lines into expressions and
 * drawable segments. The page calls a check first, builds its phases only when nothing is refused,
 * and reads the engine's verdict only once the walk has ended.
 */
#include "pages/infinite_limits/LimitLogic.h"

#include "interpreter/NumberText.h"
#include "limits/Asymptotes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace infinite {

const char* text(Message message) {
    switch (message) {
    case Message::NothingToDraw:
        return "Deve escrever a expressão analítica da função que pretende representar graficamente.";
    case Message::NoFunction: return "Não há expressão analítica da função.";
    case Message::NoFunctionAtAll: return "Não existe função.";
    case Message::NoPointValue: return "Tem de indicar o valor de x.";
    case Message::DrawFirst: return "Deve desenhar primeiro o gráfico da função.";
    case Message::PointOutside: return "Esse valor ultrapassa a graduação dos eixos.Escolha outro.";
    case Message::NoObliqueAsymptotes: return "Não foram encontradas assímptotas não verticais.";
    }
    // Reached only by a value outside the listed enumerators, since every one of them returns
    // above.
    return "";
}

std::optional<Refusal> checkLateral(bool fromRight, bool hasFunction, bool hasPoint, bool graphDrawn) {
    if (!hasFunction) return Refusal{Message::NoFunction};
    // The right-hand command asks for the point without an icon, the left-hand one with it.
    if (!hasPoint) return Refusal{Message::NoPointValue, !fromRight};
    if (!graphDrawn) return Refusal{Message::DrawFirst};
    return std::nullopt;
}

std::optional<Refusal> checkLateralPoint(bool fromRight, double a, double xMin, double xMax) {
    // Only the left-hand command refuses a = xMin, because its far phase starts at xMin and walks
    // up to a - 0.1; both sides refuse a = xMax.
    const bool outside = fromRight ? (a < xMin || a >= xMax) : (a <= xMin || a >= xMax);
    if (outside) return Refusal{Message::PointOutside, true, true};
    return std::nullopt;
}

std::array<Phase, 2> lateralPhases(bool fromRight, double a, double xMin, double xMax) {
    // With a = 2 and xMax = 10, the far phase goes from 10 down to 2.1 by 0.01 (790 steps, 3
    // decimals), then the near phase from 2.1 to 2 by 0.0001 (1000 steps, 1 decimal).
    if (fromRight) return {{{xMax, a + 0.1, -0.01, 3, false}, {a + 0.1, a, -0.0001, 1, true}}};
    return {{{xMin, a - 0.1, 0.01, 3, false}, {a - 0.1, a, 0.0001, 1, true}}};
}

// Rounding absorbs floating error in the quotient: (2.1 - 10) / -0.01 gives 790.
long Phase::steps() const { return std::lround(std::fabs((end - start) / step)); }

long longestSteps(Walk walk, double xMin, double xMax) {
    switch (walk) {
    case Walk::Lateral: {
        // A right-hand point at xMin makes the far phase span the whole window less 0.1; in [-10,
        // 10] that is 1990 + 1000 = 2990 steps.
        const auto phases = lateralPhases(true, xMin, xMin, xMax);
        return phases[0].steps() + phases[1].steps();
    }
    case Walk::Infinity:
        return std::max(infinityRun(true, xMin, xMax).steps(), infinityRun(false, xMin, xMax).steps());
    case Walk::Horizontal:
        return std::max(horizontalRun(true, xMin, xMax).steps(), horizontalRun(false, xMin, xMax).steps());
    // Counts frames rather than samples: [-10, 10] has 200000 samples, which gives 20 frames.
    case Walk::Vertical: return verticalSweep(xMin, xMax).steps() / kVerticalFrameEvery;
    }
    // A fallback of one step for a value outside the listed walks.
    return 1;
}

std::optional<Refusal> checkFunctionAndGraph(bool hasFunction, bool graphDrawn) {
    if (!hasFunction) return Refusal{Message::NoFunction};
    if (!graphDrawn) return Refusal{Message::DrawFirst};
    return std::nullopt;
}

Phase infinityRun(bool plus, double xMin, double xMax) {
    return plus ? Phase{0.1, xMax, 0.005, 2, false} : Phase{-0.1, xMin, -0.005, 2, false};
}

Phase verticalSweep(double xMin, double xMax) { return {xMin, xMax, 0.0001, 0, false}; }

std::optional<Refusal> checkHorizontal(bool hasFunction, bool graphDrawn) {
    // Unlike the other checks, this one uses NoFunctionAtAll and shows no icon.
    if (!hasFunction) return Refusal{Message::NoFunctionAtAll, false};
    if (!graphDrawn) return Refusal{Message::DrawFirst};
    return std::nullopt;
}

Phase horizontalRun(bool right, double xMin, double xMax) {
    return right ? Phase{0, xMax, 0.0005, 0, false} : Phase{0, xMin, -0.0005, 0, false};
}

// A failed or domain-stopped reading never counts, however large its y.
bool leavesTheWindow(const eqn::Reading& step) { return step.isValue() && std::fabs(step.y) > 400; }

LimitResult resultOf(const limits::Verdict& verdict) {
    switch (verdict.kind) {
    case limits::Kind::Number: return {Outcome::Number, verdict.value};
    case limits::Kind::PlusInfinity: return {Outcome::PlusInfinity, 0};
    case limits::Kind::MinusInfinity: return {Outcome::MinusInfinity, 0};
    case limits::Kind::NoLimit:
    // Both cases fall through to None, which the label writes as "não".
    case limits::Kind::NoValues: break;
    }
    return {Outcome::None, 0};
}

std::string expressionNumber(double value) {
    // Fixed notation with the shortest digits that read back the rounded value: 0.5 becomes " 0.5"
    // and -2 becomes "-2".
    const double rounded = eqn::roundHalfEven(value, 10);
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    return rounded < 0 ? text : " " + text;
}

ObliqueResult obliqueAsymptotes(const std::string& f, double xMin, double xMax) {
    ObliqueResult result;
    const limits::Function function = limits::functionOf(f);
    auto side = [&](bool right, double from, double to) -> std::optional<Segment> {
        const auto line = limits::obliqueAsymptote(function, right);
        if (!line) return std::nullopt;
        const std::string m = expressionNumber(line->m), b = expressionNumber(line->b);
        // Each side that finds a line overwrites these three texts, and the right side runs after
        // the left, so its texts win when both exist.
        result.slopeExpression = "(" + f + ")/x";
        result.interceptExpression = "(" + f + ")" + "-(" + m + ")*x";
        result.asymptoteExpression = "(" + m + ")" + "*x" + "+ (" + b + ")";
        // The endpoints are the line's values at the ends of that half-window: m = 1 and b = 2
        // over [0, 10] give (0, 2) to (10, 12).
        return Segment{from, line->m * from + line->b, to, line->m * to + line->b, *line};
    };
    // Each side on its own: a side without one never stops the other's search.
    result.left = side(false, xMin, 0);
    result.right = side(true, 0, xMax);
    return result;
}

}  // namespace infinite
