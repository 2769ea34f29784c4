#include "LimitLogic.h"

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

// Round to `decimals` places, ties to the even neighbour; values too large to
// carry those decimals are returned as they are.
double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4.5e15)
        return value;
    const double rounded = std::nearbyint(scaled) / scale;  // default mode: ties to even
    return rounded == 0.0 ? 0.0 : rounded;                  // no "-0"
}

void trimZeros(std::string& digits) {
    if (digits.find('.') == std::string::npos)
        return;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (!digits.empty() && digits.back() == '.')
        digits.pop_back();
}

}  // namespace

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

std::string labelNumber(double value, int decimals) {
    const double rounded = roundHalfEven(value, decimals);
    std::array<char, 64> buffer{};
    std::string text;
    if (std::fabs(rounded) >= 1e15) {
        // Very large values in the short exponent form: 1,5E+20.
        std::snprintf(buffer.data(), buffer.size(), "%.14E", rounded);
        text = buffer.data();
        const auto e = text.find('E');
        std::string mantissa = text.substr(0, e);
        trimZeros(mantissa);
        text = mantissa + text.substr(e);
    } else {
        std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, rounded);
        text = buffer.data();
        trimZeros(text);
    }
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

Sampler::Sampler(const std::string& text) { equation_.Equation(text); }

bool Sampler::at(double x) {
    ÚltimoCódigoFunção = 0;
    error_.clear();
    reading_.failed = true;
    reading_.domainViolation = false;
    reading_.divisionUndone = false;
    try {
        equation_.Var("x", x);
        equation_.Solve();
        const double value = equation_.Solution();
        reading_.status = ÚltimoCódigoFunção;
        if (!std::isfinite(value)) {
            error_ = "Capacidade excedida.";
            return false;
        }
        reading_.y = value;
        reading_.failed = false;
        reading_.domainViolation = equation_.DomainViolation();
        reading_.divisionUndone = equation_.DivisionUndone();
        return true;
    } catch (const EquationError& failure) {
        reading_.status = ÚltimoCódigoFunção;
        error_ = failure.description;
        return false;
    }
}

PointValue evaluatePoint(const std::string& text) {
    PointValue point;
    try {
        clsEquation equation;
        equation.Equation(text);
        equation.Solve();
        point.value = equation.Solution();
        point.ok = std::isfinite(point.value);
        if (!point.ok)
            point.error = "Capacidade excedida.";
    } catch (const EquationError& failure) {
        point.error = failure.description;
    }
    return point;
}

std::optional<Outcome> nearPhaseVerdict(const Reading& step, int family) {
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
        throw std::overflow_error("Capacidade excedida.");

    if ((family == 3 || family == 4) && d12 > 0.01) return {Outcome::None, 0};
    if (d12 < 0.0001 && d23 < 0.0001 && d34 < 0.0001) return {Outcome::Number, y1};
    if (y1 > 1000) return {Outcome::PlusInfinity, 0};
    if (y1 < -1000) return {Outcome::MinusInfinity, 0};
    return {Outcome::None, 0};
}

bool probeRefuses(const Reading& probe) {
    return probe.domainViolation || (probe.status >= 1 && probe.status <= 18);
}

bool verticalHit(double y, int family) {
    const double v = (y != 1000 && family == 1) ? 50.0 * y : y;
    return v > 1000 || v < -1000;
}

bool horizontalAgrees(double y1, double y2) { return std::fabs(y2 - y1) < 0.0001; }

std::string expressionNumber(double value) {
    const double rounded = roundHalfEven(value, 10);
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    return rounded < 0 ? text : " " + text;
}

ObliqueResult obliqueAsymptotes(const std::string& f, double xMin, double xMax) {
    ObliqueResult result;
    clsEquation equation;

    // One evaluation of a built text; a failure or a non-number ends the side.
    auto value = [&equation](const std::string& text, double x, double& out) {
        try {
            equation.Equation(text);
            equation.Var("x", x);
            equation.Solve();
            out = equation.Solution();
            return std::isfinite(out);
        } catch (const EquationError&) {
            return false;
        }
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
