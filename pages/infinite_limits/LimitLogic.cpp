#include "pages/infinite_limits/LimitLogic.h"

#include "interpreter/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace infinite {

namespace {

bool containsAny(const std::string& text, std::initializer_list<std::string_view> needles) {
    for (std::string_view needle : needles)
        if (text.find(needle) != std::string::npos)
            return true;
    return false;
}


}  // namespace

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
    const bool outside = fromRight ? (a < xMin || a >= xMax) : (a <= xMin || a >= xMax);
    if (outside) return Refusal{Message::PointOutside, true, true};
    return std::nullopt;
}

std::array<Phase, 2> lateralPhases(bool fromRight, double a, double xMin, double xMax) {
    if (fromRight) return {{{xMax, a + 0.1, -0.01, 3, false}, {a + 0.1, a, -0.0001, 1, true}}};
    return {{{xMin, a - 0.1, 0.01, 3, false}, {a - 0.1, a, 0.0001, 1, true}}};
}

std::optional<Refusal> checkFunctionAndGraph(bool hasFunction, bool graphDrawn) {
    if (!hasFunction) return Refusal{Message::NoFunction};
    if (!graphDrawn) return Refusal{Message::DrawFirst};
    return std::nullopt;
}

double probeAbscissa(bool plus) { return plus ? 11 : -11; }

Phase infinityRun(bool plus, double xMin, double xMax) {
    return plus ? Phase{0.1, xMax, 0.005, 2, false} : Phase{-0.1, xMin, -0.005, 2, false};
}

std::array<double, 4> farAbscissas(bool plus) {
    const double s = plus ? 1 : -1;
    return {s * 5000000, s * 5000000.5, s * 5000015, s * 5000020};
}

Phase verticalSweep(double xMin, double xMax) { return {xMin, xMax, 0.0001, 0, false}; }

std::optional<Refusal> checkHorizontal(bool hasFunction, bool graphDrawn) {
    if (!hasFunction) return Refusal{Message::NoFunctionAtAll, false};
    if (!graphDrawn) return Refusal{Message::DrawFirst};
    return std::nullopt;
}

Phase horizontalRun(bool right, double xMin, double xMax) {
    return right ? Phase{0, xMax, 0.0005, 0, false} : Phase{0, xMin, -0.0005, 0, false};
}

std::array<double, 2> horizontalFarAbscissas(bool right) {
    const double s = right ? 1 : -1;
    return {s * 100000000, s * 100000002};
}

int functionFamily(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');

    int family = 0;
    if (containsAny(lower, {"log", "ln"})) family = 1;
    if (containsAny(lower, {"sqr"})) family = 2;
    if (containsAny(lower, {"sen", "sin", "cos", "sec", "cosec"})) family = 3;
    if (containsAny(lower, {"tg", "tan", "cotg", "cotan"})) family = 4;
    return family;
}

std::optional<Outcome> nearPhaseVerdict(const eqn::Reading& step, int family) {
    if (step.failed) return std::nullopt;
    if (step.domainViolation) return Outcome::None;
    if (step.divisionUndone) return std::nullopt;
    const double v = (family == 1 || family == 2) ? 500.0 * step.y : step.y;
    if (v > 400) return Outcome::PlusInfinity;
    if (v < -400) return Outcome::MinusInfinity;
    return std::nullopt;
}

LimitResult limitAtInfinity(double y1, double y2, double y3, double y4, int family) {
    if (family == 1 || family == 2)
        y1 *= 500.0;
    const double d12 = std::fabs(y1 - y2);
    const double d23 = std::fabs(y2 - y3);
    const double d34 = std::fabs(y3 - y4);
    if (!std::isfinite(y1) || !std::isfinite(d12) || !std::isfinite(d23) || !std::isfinite(d34))
        throw std::overflow_error(eqn::failureDescription(6));

    if ((family == 3 || family == 4) && d12 > 0.01) return {Outcome::None, 0};
    if (d12 < 0.0001 && d23 < 0.0001 && d34 < 0.0001) return {Outcome::Number, y1};
    if (y1 > 1000) return {Outcome::PlusInfinity, 0};
    if (y1 < -1000) return {Outcome::MinusInfinity, 0};
    return {Outcome::None, 0};
}

bool probeRefuses(const eqn::Reading& probe) {
    return probe.domainViolation || (probe.status >= 1 && probe.status <= 18);
}

bool verticalHit(double y, int family) {
    const double v = (y != 1000 && family == 1) ? 50.0 * y : y;
    return v > 1000 || v < -1000;
}

bool horizontalAgrees(double y1, double y2) { return std::fabs(y2 - y1) < 0.0001; }

std::string expressionNumber(double value) {
    const double rounded = eqn::roundHalfEven(value, 10);
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    return rounded < 0 ? text : " " + text;
}

ObliqueResult obliqueAsymptotes(const std::string& f, double xMin, double xMax) {
    ObliqueResult result;

    // One evaluation of a built text; a failure ends the side.
    auto value = [](const std::string& text, double x, double& out) {
        eqn::Evaluator built(text);
        const eqn::Reading& r = built.at(x);
        out = r.y;
        return !r.failed;
    };

    std::string m;
    std::string b;
    auto slopeOf = [&](double x1, double limit1, double x2, double limit2) {
        result.slopeExpression = "(" + f + ")/x";
        double s1 = 0, s2 = 0;
        if (!value(result.slopeExpression, x1, s1) || std::fabs(s1) > limit1) return false;
        if (!value(result.slopeExpression, x2, s2) || std::fabs(s2) > limit2) return false;
        if (!(std::fabs(s1 - s2) < 0.000001)) return false;
        m = expressionNumber(s1);
        return true;
    };
    auto interceptOf = [&](double x1, double x2, double tolerance) {
        result.interceptExpression = "(" + f + ")" + "-(" + m + ")*x";
        double b1 = 0, b2 = 0;
        if (!value(result.interceptExpression, x1, b1) || std::fabs(b1) > 1e12) return false;
        if (!value(result.interceptExpression, x2, b2) || std::fabs(b2) > 1e12) return false;
        if (!(std::fabs(b1 - b2) < tolerance)) return false;
        b = expressionNumber(b1);
        return true;
    };
    auto lineOver = [&](double xa, double xb) -> std::optional<Segment> {
        result.asymptoteExpression = "(" + m + ")" + "*x" + "+ (" + b + ")";
        double ya = 0, yb = 0;
        if (!value(result.asymptoteExpression, xa, ya) || !value(result.asymptoteExpression, xb, yb))
            return std::nullopt;
        return Segment{xa, ya, xb, yb};
    };

    // Left side: x towards minus infinity, drawn over the left half.
    if (!slopeOf(-1000000000000.0, 999, -1000000000010.0, 999)) return result;
    if (!interceptOf(-1000000.0, -1000010.0, 0.000001)) return result;
    result.left = lineOver(xMin, -0.001);
    if (!result.left) return result;
    result.left->x2 = 0;

    // Right side: x towards plus infinity, drawn over the right half.
    if (!slopeOf(1000000000000.0, 1000000000000.0, 1000000000010.0, 999)) return result;
    if (!interceptOf(1000000.0, 1000010.0, 0.001)) return result;
    result.right = lineOver(0.001, xMax);
    if (!result.right) return result;
    result.right->x1 = 0;

    result.found = true;
    return result;
}

}  // namespace infinite
