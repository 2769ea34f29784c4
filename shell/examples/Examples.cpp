#include "shell/examples/Examples.h"

#include "interpreter/Values.h"
#include "limits/Asymptotes.h"

#include <cmath>
#include <optional>

namespace examples {

const std::array<FiniteExample, 6> kFiniteExamples = {{
    {"x+1", "-x ", true, "-2", "2", "1", "6", "4"},
    {"4cos(x/4)", "7cos(x/5)-8", false, "-1", "0", "2", "6", "4"},
    {"x/(x-1)", "-x+1", false, "2", "2", "2", "-5", "2"},
    {"x^2/4", "x^2/4-4", true, "-2", "2", "2", "5", "2"},
    {"abs(x+1)+1", "-1-abs(x-5)", false, "2", "2", "2", "6", "2"},
    {"x+sen(x)", "4sen(x^2/4)", false, "-2", "-2", "2", "6", "-4"},
}};

const std::array<const char*, 6> kInfiniteExamples = {
    "3x/(x^2-5x+4)", "2x^3/(2x^2-8)",          "1/cos(x/2)",
    "8x/((x+4)*(x+1)*(x-5))", "(x^3-2x^2)/(x^2-1)", "-2+abs(x^3/(2x^2-8))",
};

kit::Example finiteTransfer(const FiniteExample& e) {
    auto q = [](const char* text) { return QString::fromUtf8(text); };
    kit::Example example;
    example.texts = {{q("Função1"), q(e.Função1)},   {q("Função2"), q(e.Função2)},
                     {q("FimEsq"), q(e.FimEsq)},     {q("InícioDir"), q(e.InícioDir)},
                     {q("PontoX"), q(e.PontoX)},     {q("PontoY"), q(e.PontoY)},
                     {q("PontoLimite"), q(e.PontoLimite)}};
    example.checked = {q(e.closedLeftBall ? "FechadaEsquerda" : "AbertaEsquerda"), q("AbertaDireita"),
                       q("DesenharLinha")};
    return example;
}

kit::Example infiniteTransfer(const char* function) {
    kit::Example example;
    example.texts = {{QString::fromUtf8("Função1"), QString::fromUtf8(function)}};
    return example;
}

namespace {

constexpr double kMin = -12, kMax = 12;

// One expression, evaluated as the graph pages do; nothing where it has no
// value (the interpreter rejects it, a domain stop, a division left undone).
class Function {
public:
    explicit Function(const char* text) : text_(text), evaluator_(text) {}
    std::optional<double> at(double x) { return evaluator_.at(x).value(); }
    // The value at x or, where there is none, the value the function tends to
    // there from the side the branch lies on (the limit engine's).
    std::optional<double> valueNear(double x, limits::Towards side) {
        if (const auto y = at(x)) return y;
        return limits::tendedValue(limits::functionOf(text_), x, side);
    }

private:
    std::string text_;
    eqn::Evaluator evaluator_;
};

double number(const char* text) {
    Function f(text);
    return f.at(0).value_or(0);
}

bool inside(double y) { return kMin < y && y < kMax; }

// Samples from a to b every 0.01, split where the curve leaves the window or
// jumps (a vertical asymptote), so no line joins separate pieces.
void plot(Picture& picture, const char* text, double a, double b) {
    Function f(text);
    std::vector<QPointF> run;
    double previous = 0;
    auto flush = [&] {
        if (run.size() > 1) picture.curves.push_back(run);
        run.clear();
    };
    for (double x = a; x <= b + 1e-9; x += 0.01) {
        const auto y = f.at(x);
        if (!y || !inside(*y) || (!run.empty() && std::fabs(*y - previous) > 3)) {
            flush();
            if (!y || !inside(*y)) continue;
        }
        run.emplace_back(x, *y);
        previous = *y;
    }
    flush();
}

void ball(Picture& picture, double x, std::optional<double> y, bool filled) {
    if (y && inside(*y) && x >= kMin && x <= kMax) picture.balls.push_back({QPointF(x, *y), filled});
}

}  // namespace

Picture finitePicture(const FiniteExample& e) {
    Picture picture;
    Function f1(e.Função1), f2(e.Função2);
    const double end1 = number(e.FimEsq), start2 = number(e.InícioDir);
    const double xExtra = number(e.PontoX), yExtra = number(e.PontoY);
    const auto yEnd1 = f1.valueNear(end1, limits::Towards::Left);
    const auto yStart2 = f2.valueNear(start2, limits::Towards::Right);

    // The extra point, unless it lies on a branch or on a closed ball.
    bool extra = true;
    std::optional<double> hole1, hole2;
    if (xExtra < end1) {
        hole1 = f1.valueNear(xExtra, limits::Towards::BothWays);
        if (f1.at(xExtra) && *hole1 == yExtra) extra = false;
    }
    if (extra && xExtra > start2) {
        hole2 = f2.valueNear(xExtra, limits::Towards::BothWays);
        if (f2.at(xExtra) && *hole2 == yExtra) extra = false;
    }
    if (extra && e.closedLeftBall && xExtra == end1) extra = false;

    // Dotted separation lines where the branches end and start.
    if (end1 != kMin) picture.dotted.emplace_back(end1, kMax, end1, kMin);
    if (start2 != kMax) picture.dotted.emplace_back(start2, kMax, start2, kMin);

    plot(picture, e.Função1, kMin, end1);
    plot(picture, e.Função2, start2, kMax);

    if (extra && xExtra < end1) ball(picture, xExtra, hole1, false);
    if (extra && xExtra > start2) ball(picture, xExtra, hole2, false);
    ball(picture, end1, yEnd1, e.closedLeftBall);
    ball(picture, start2, yStart2, false);
    if (extra) {
        picture.dotted.emplace_back(xExtra, yExtra, 0, yExtra);
        picture.dotted.emplace_back(xExtra, 0, xExtra, yExtra);
        ball(picture, xExtra, yExtra, true);
    }
    return picture;
}

Picture infinitePicture(const char* function) {
    Picture picture;
    plot(picture, function, kMin, kMax);
    picture.caption = QStringLiteral("y = ") + QString::fromUtf8(function);
    return picture;
}

}  // namespace examples
