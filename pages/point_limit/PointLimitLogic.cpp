/*
 * Turns the point-limit page's inputs into decisions without touching any widget. The validation
 * steps return an optional refusal that names a message and the box to focus. computeCasos fills
 * the case table, and configurationOf, planPlots and hasGap read the drawing from that table.
 * planLimit turns a configuration and a point into a refusal or an ordered list of walks. text and
 * withIcon only map a Message to what its box shows, and resultText formats the engine's verdict.
 */
#include "pages/point_limit/PointLimitLogic.h"

#include "interpreter/NumberText.h"

#include <cmath>

namespace point_limit {

// Every enumerator has a case, so the empty string is reached only by a value outside the
// enumeration, for example one cast from an integer.
const char* text(Message message) {
    switch (message) {
    case Message::NoExpressions:
        return "Deve escrever a expressão analítica de pelo menos um dos dois troços da função.";
    case Message::NoEndOfBranch1: return "Deve escrever onde termina o ramo 1 função.";
    case Message::NoStartOfBranch2: return "Deve escrever onde começa o ramo 2 função.";
    case Message::NoOrdinate: return "Se indicou a abcissa do ponto, deve indicar também a ordenada.";
    case Message::NoAbscissa: return "Se indicou a ordenada do ponto, deve indicar também a abcissa.";
    case Message::ExtraAbscissaOutside: return "A abcissa do ponto extra fica fora da janela de desenho.";
    case Message::ExtraOrdinateOutside: return "A ordenada do ponto extra fica fora da janela de desenho.";
    case Message::EndOfBranch1Outside:
        return "O final do ramo 1 da função tem de ficar entre os limites do eixo das abcissas.";
    case Message::StartOfBranch2Outside:
        return "O início do ramo 2 da função tem de ficar entre os limites do eixo das abcissas.";
    case Message::BranchesCross: return "O final do ramo 1 da função não pode exceder o início do ramo 2.";
    case Message::TwoClosedBalls: return "A função não pode ter duas bolas fechadas nesse ponto.";
    case Message::PointOnFunction: return "O ponto já pertence à função e não será considerado.";
    case Message::XBarredRight: return "Com bola fechada à direita, o valor de x não pode ser esse.";
    case Message::ExtraOnRightBall:
        return "O ponto extra corresponde à bola fechada à direita e não será considerado.";
    case Message::XBarredLeft: return "Com bola fechada à esquerda, o valor de x não pode ser esse.";
    case Message::ExtraOnLeftBall:
        return "O ponto extra corresponde à bola fechada à esquerda e não será considerado.";
    case Message::NoLimitPoint: return "Falta indicar o ponto onde deseja calcular o limite.";
    case Message::DrawFirst: return "Deve desenhar primeiro o gráfico da função.";
    case Message::PointOutsideWindow:
        return "O ponto para calcular o limite deve estar compreendido entre Xmin e Xmax.";
    case Message::NotAccumulationPoint: return "Esse não é um ponto de acumulação do domínio da função.";
    case Message::NoRightLimit: return "Esta função não tem limite à direita deste ponto.";
    case Message::NoLeftLimit: return "Esta função não tem limite à esquerda deste ponto.";
    case Message::NoLeftLimitAtStart: return "A função não tem limite à esquerda desse ponto.";
    }
    return "";
}

// The five warnings about the extra point and the closed balls show no icon; every other message,
// refusals included, shows one.
bool withIcon(Message message) {
    switch (message) {
    case Message::PointOnFunction:
    case Message::XBarredRight:
    case Message::ExtraOnRightBall:
    case Message::XBarredLeft:
    case Message::ExtraOnLeftBall:
        return false;
    default:
        return true;
    }
}

// When neither branch has an expression nothing is cleared, and checkTexts then refuses with
// NoExpressions. Otherwise each missing branch is flagged, so (true, false) gives {false, true}.
ClearedBranches absentBranches(bool hasFunção1, bool hasFunção2) {
    if (!hasFunção1 && !hasFunção2) return {};
    return {!hasFunção1, !hasFunção2};
}

// The first failure wins: with no expressions at all, only NoExpressions is reported, even if the
// point's boxes are half filled. A branch's end is required only when that branch's expression is
// given, and the point's two coordinates must be both given or both absent.
std::optional<Refusal> checkTexts(const TextsGiven& t) {
    if (!t.Função1 && !t.Função2) return Refusal{Message::NoExpressions, Focus::Função1};
    if (t.Função1 && !t.FimEsq) return Refusal{Message::NoEndOfBranch1, Focus::FimEsq};
    if (t.Função2 && !t.InícioDir) return Refusal{Message::NoStartOfBranch2, Focus::InícioDir};
    if (t.PontoX && !t.PontoY) return Refusal{Message::NoOrdinate, Focus::PontoY};
    if (!t.PontoX && t.PontoY) return Refusal{Message::NoAbscissa, Focus::PontoX};
    return std::nullopt;
}

// The ranges are written negated so that a NaN, for which every comparison is false, counts as
// outside. The extra-point refusals come first and focus the coordinate box; the later refusals
// keep Focus::None.
std::optional<Refusal> checkPositions(const Positions& p) {
    if (p.hasExtra && (p.XExtra < p.xMin || p.XExtra > p.xMax))
        return Refusal{Message::ExtraAbscissaOutside, Focus::PontoX};
    if (p.hasExtra && (p.YExtra < p.yMin || p.YExtra > p.yMax))
        return Refusal{Message::ExtraOrdinateOutside, Focus::PontoY};
    // NaN ends (an end typed as a failing expression) fail these tests too.
    if (!(p.FimRamo1 >= p.xMin && p.FimRamo1 <= p.xMax)) return Refusal{Message::EndOfBranch1Outside};
    if (!(p.InícioRamo2 >= p.xMin && p.InícioRamo2 <= p.xMax)) return Refusal{Message::StartOfBranch2Outside};
    // The branches are tested for crossing only when branch 1 exists, since otherwise FimRamo1 is
    // not a branch end.
    if (p.hasFunção1 && p.FimRamo1 > p.InícioRamo2) return Refusal{Message::BranchesCross};
    // Two closed balls at one abscissa are fine only on the same point.
    if (p.FechadaEsquerda && p.FechadaDireita && p.InícioRamo2 == p.FimRamo1 && p.YInícioRamo2 != p.YFimRamo1)
        return Refusal{Message::TwoClosedBalls};
    return std::nullopt;
}

// Returns an empty check unless the right ball is closed and the extra point's abscissa equals
// branch 2's start exactly. There, a different ordinate refuses the drawing, and the same ordinate
// only warns that the point coincides with the ball.
BallCheck checkClosedBallRight(bool FechadaDireita, double XExtra, double YExtra, double InícioRamo2,
                               double YInícioRamo2) {
    if (!FechadaDireita || XExtra != InícioRamo2) return {};
    if (YExtra != YInícioRamo2) return {Message::XBarredRight, std::nullopt};
    return {std::nullopt, Message::ExtraOnRightBall};
}

// This is the mirror check for branch 1's end. A closed left ball at (2, 5) with the extra point
// at (2, 3) gives the refusal XBarredLeft; with the extra point at (2, 5) it gives the warning
// ExtraOnLeftBall.
BallCheck checkClosedBallLeft(bool FechadaEsquerda, double XExtra, double YExtra, double FimRamo1,
                              double YFimRamo1) {
    if (!FechadaEsquerda || XExtra != FimRamo1) return {};
    if (YExtra != YFimRamo1) return {Message::XBarredLeft, std::nullopt};
    return {std::nullopt, Message::ExtraOnLeftBall};
}

// Several entries can be set at once. For example, two different branches meeting at 1 with an
// extra point at 0 set only c[1] = 2, because case 0 needs either no extra point or one exactly at
// 1.
Casos computeCasos(const CasesInput& e) {
    Casos c{};
    const bool meet = e.InícioRamo2 == e.FimRamo1;
    if (e.hasFunção1 && e.hasFunção2 && !e.sameTexts) {
        if (meet && (!e.ComPontoExtra || e.FimRamo1 == e.XExtra)) c[0] = 1;
        if (e.ComPontoExtra && meet && e.XExtra < e.FimRamo1) c[1] = 2;
        if (e.ComPontoExtra && meet && e.XExtra > e.FimRamo1) c[2] = 3;
        // Case 3 is the gap between the branches, and it is the only entry hasGap reads.
        if (!meet) c[3] = 4;
    }
    // A lone branch sets its base case (5 or 8) whatever the extra point is. The extra point's
    // side of that branch's end then adds 6 or 7, or 9 or 10; a point exactly on the end adds
    // neither.
    if (e.hasFunção1 && !e.hasFunção2) {
        c[5] = 6;
        if (e.ComPontoExtra && e.XExtra < e.FimRamo1) c[6] = 7;
        if (e.ComPontoExtra && e.XExtra > e.FimRamo1) c[7] = 8;
    }
    if (e.hasFunção2 && !e.hasFunção1) {
        c[8] = 9;
        if (e.ComPontoExtra && e.XExtra < e.InícioRamo2) c[9] = 10;
        if (e.ComPontoExtra && e.XExtra > e.InícioRamo2) c[10] = 11;
    }
    if (e.hasFunção1 && e.hasFunção2 && e.sameTexts) c[11] = 12;
    return c;
}

// The four groups come from mutually exclusive conditions in computeCasos, so at most one of them
// is non-zero.
Configuration configurationOf(const Casos& c) {
    if (c[0] || c[1] || c[2] || c[3]) return Configuration::TwoBranches;
    if (c[5] || c[6] || c[7]) return Configuration::Branch1Only;
    if (c[8] || c[9] || c[10]) return Configuration::Branch2Only;
    if (c[11]) return Configuration::OneExpression;
    return Configuration::None;
}

// Example: ends 1 and 3 in the window [-12, 12] with an extra point at 5 give the plots {1,-12,1}
// and {2,3,12} and the holes {2}.
PlotPlan planPlots(const Casos& c, double FimRamo1, double InícioRamo2, double xMin, double xMax,
                   bool ComPontoExtra, double XExtra) {
    PlotPlan plan;
    // A point between the two ends, or on one of them, makes no hole.
    auto holesOnEitherBranch = [&] {
        if (ComPontoExtra && XExtra < FimRamo1) plan.holes.push_back(1);
        if (ComPontoExtra && XExtra > InícioRamo2) plan.holes.push_back(2);
    };
    if (c[0] || c[1] || c[2] || c[3]) {
        plan.plots.push_back({1, xMin, FimRamo1});
        plan.plots.push_back({2, InícioRamo2, xMax});
        holesOnEitherBranch();
    }
    if (c[5] || c[6] || c[7]) {
        plan.plots.push_back({1, xMin, FimRamo1});
        // For a lone branch, only the side where the branch is drawn adds a hole: case 6 here, and
        // case 10 for branch 2.
        if (c[6] && ComPontoExtra) plan.holes.push_back(1);
    }
    if (c[8] || c[9] || c[10]) {
        plan.plots.push_back({2, InícioRamo2, xMax});
        if (c[10] && ComPontoExtra) plan.holes.push_back(2);
    }
    if (c[11]) {
        // Equal texts: the one expression across the whole window.
        plan.plots.push_back({1, -12, xMax});
        holesOnEitherBranch();
    }
    return plan;
}

// An end equal to the default edge (-12 for branch 1, 12 for branch 2) is treated as absent, so
// the ends 1 and 12 give just {1}.
std::vector<double> separationLines(double FimRamo1, double InícioRamo2) {
    std::vector<double> lines;
    if (FimRamo1 != -12) lines.push_back(FimRamo1);
    if (InícioRamo2 != 12) lines.push_back(InícioRamo2);
    return lines;
}

double walkStep(Side side) { return side == Side::Left ? +0.001 : -0.001; }

// This uses the positive left step so that the count is positive: the window [-12, 12] gives
// lround(24 / 0.001) = 24000 steps.
long longestWalkSteps(double xMin, double xMax) { return std::lround((xMax - xMin) / walkStep(Side::Left)); }

// A missing point is reported first, even when no graph has been drawn either.
std::optional<LimitRefusal> checkLimit(bool hasPoint, bool graphDrawn) {
    if (!hasPoint) return LimitRefusal{Message::NoLimitPoint, true};
    if (!graphDrawn) return LimitRefusal{Message::DrawFirst, false};
    return std::nullopt;
}

std::optional<Message> checkLimitPoint(double XLimite, double xMin, double xMax) {
    if (!(XLimite >= xMin && XLimite <= xMax)) return Message::PointOutsideWindow;
    return std::nullopt;
}

namespace {

// A right limit walks down from xMax to x. If x is not past branch 2's start, the walk crosses
// branch 2 down to its start and then branch 1 from its end. For example, ends 1 and 1 with x = 0
// give the walks {2,12,1} and then {1,1,0}.
LimitPlan planRight(const LimitInput& e) {
    const double x = e.XLimite;
    switch (e.configuration) {
    case Configuration::TwoBranches:
        if (e.gap && e.FimRamo1 < x && x < e.InícioRamo2) return {Message::NotAccumulationPoint, {}};
        if (e.gap && x == e.FimRamo1) return {Message::NoRightLimit, {}};
        if (x >= e.InícioRamo2) return {std::nullopt, {{2, e.xMax, x}}};
        return {std::nullopt, {{2, e.xMax, e.InícioRamo2}, {1, e.FimRamo1, x}}};
    case Configuration::Branch1Only:
        if (x > e.FimRamo1) return {Message::NotAccumulationPoint, {}};
        if (x == e.FimRamo1) return {Message::NoRightLimit, {}};
        return {std::nullopt, {{1, e.FimRamo1, x}}};
    case Configuration::Branch2Only:
        // At branch 2's start there are still points to the right, so only an x left of the start
        // is refused.
        if (x < e.InícioRamo2) return {Message::NotAccumulationPoint, {}};
        return {std::nullopt, {{2, e.xMax, x}}};
    case Configuration::OneExpression:
        return {std::nullopt, {{2, e.xMax, x}}};
    case Configuration::None:
        break;
    }
    return {};
}

// This mirrors planRight, with walks moving up from xMin. For example, ends 1 and 3 with a gap and
// x = 5 give the walks {1,-12,1} and then {2,3,5}.
LimitPlan planLeft(const LimitInput& e) {
    const double x = e.XLimite;
    switch (e.configuration) {
    case Configuration::TwoBranches:
        if (e.gap && e.FimRamo1 < x && x < e.InícioRamo2) return {Message::NotAccumulationPoint, {}};
        if (e.gap && x == e.InícioRamo2) return {Message::NoLeftLimit, {}};
        if (x <= e.FimRamo1) return {std::nullopt, {{1, e.xMin, x}}};
        return {std::nullopt, {{1, e.xMin, e.FimRamo1}, {2, e.InícioRamo2, x}}};
    case Configuration::Branch1Only:
        if (x > e.FimRamo1) return {Message::NotAccumulationPoint, {}};
        return {std::nullopt, {{1, e.xMin, x}}};
    case Configuration::Branch2Only:
        // A lone branch 2 has no points to the left of its start, and that case has its own
        // message.
        if (x == e.InícioRamo2) return {Message::NoLeftLimitAtStart, {}};
        if (x < e.InícioRamo2) return {Message::NotAccumulationPoint, {}};
        return {std::nullopt, {{2, e.InícioRamo2, x}}};
    case Configuration::OneExpression:
        return {std::nullopt, {{2, e.xMin, x}}};
    case Configuration::None:
        break;
    }
    return {};
}

}  // namespace

// A None configuration yields a plan with neither a refusal nor any walks.
LimitPlan planLimit(const LimitInput& e) { return e.side == Side::Right ? planRight(e) : planLeft(e); }

limits::Decision decisionOf(const std::string& branch, double XLimite, Side side) {
    return limits::decideAt(limits::functionOf(branch), XLimite,
                           side == Side::Left ? limits::Side::Left : limits::Side::Right);
}

std::string valueText(double y) { return eqn::decimalText(y, 2); }

// NoLimit and NoValues share the text "Não", which also ends the function for any unlisted kind.
ResultText resultText(const limits::Verdict& verdict) {
    switch (verdict.kind) {
    case limits::Kind::PlusInfinity: return {"+ ¥", true};
    case limits::Kind::MinusInfinity: return {"- ¥", true};
    case limits::Kind::Number: return {valueText(verdict.value), false};
    case limits::Kind::NoLimit:
    case limits::Kind::NoValues: break;
    }
    return {"Não", false};
}

}  // namespace point_limit
