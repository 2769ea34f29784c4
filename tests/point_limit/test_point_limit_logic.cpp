// The point-limit page's decisions, without widgets: drawing checks, the cases
// table, walk plans, walk stepping, the verdict from probes, label texts.

#include "pages/point_limit/PointLimitLogic.h"

#include "interpreter/Steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace point_limit;

namespace {

// The messages as the user reads them, written out so that a changed text fails.
const std::string kNoExpressions = "Deve escrever a expressão analítica de pelo menos um dos dois troços da função.";
// This is expected when branch 1's end field is empty. TextsInOrder also expects it when both the
// end and the start are missing, so the end is checked before the start.
const std::string kNoEndOfBranch1 = "Deve escrever onde termina o ramo 1 função.";
const std::string kNoStartOfBranch2 = "Deve escrever onde começa o ramo 2 função.";
const std::string kNoOrdinate = "Se indicou a abcissa do ponto, deve indicar também a ordenada.";
const std::string kNoAbscissa = "Se indicou a ordenada do ponto, deve indicar também a abcissa.";
const std::string kExtraAbscissaOutside = "A abcissa do ponto extra fica fora da janela de desenho.";
const std::string kExtraOrdinateOutside = "A ordenada do ponto extra fica fora da janela de desenho.";
// PositionsInOrder expects this for an end of 13 in the ±12 window and for an end that is not a
// number, in both cases with Focus::None.
const std::string kEndOfBranch1Outside = "O final do ramo 1 da função tem de ficar entre os limites do eixo das abcissas.";
const std::string kStartOfBranch2Outside = "O início do ramo 2 da função tem de ficar entre os limites do eixo das abcissas.";
const std::string kBranchesCross = "O final do ramo 1 da função não pode exceder o início do ramo 2.";
// This is expected when both balls are closed at different ordinates, as with 3 and -1 on the
// default page. With equal ordinates checkPositions passes.
const std::string kTwoClosedBalls = "A função não pode ter duas bolas fechadas nesse ponto.";
const std::string kXBarredRight = "Com bola fechada à direita, o valor de x não pode ser esse.";
const std::string kExtraOnRightBall = "O ponto extra corresponde à bola fechada à direita e não será considerado.";
const std::string kXBarredLeft = "Com bola fechada à esquerda, o valor de x não pode ser esse.";
const std::string kExtraOnLeftBall = "O ponto extra corresponde à bola fechada à esquerda e não será considerado.";
// In the Plans table, planLimit gives this refusal when the point lies inside the gap between the
// branches, or where the only branch does not reach on the side asked for.
const std::string kNotAccumulation = "Esse não é um ponto de acumulação do domínio da função.";
const std::string kNoRightLimit = "Esta função não tem limite à direita deste ponto.";
const std::string kNoLeftLimit = "Esta função não tem limite à esquerda deste ponto.";
// This is worded apart from kNoLeftLimit. In the Plans table it is given only for a point on the
// start of the only branch 2, approached from the left.
const std::string kNoLeftLimitBranch2 = "A função não tem limite à esquerda desse ponto.";

// Each row of TextsInOrder holds the six presence flags passed to checkTexts, the message expected
// (nullopt when the texts pass) and the field that must take the focus.
struct TextCase {
    const char* name;
    TextsGiven in;
    std::optional<std::string> message;
    Focus focus;
};

// A branch without an expression loses its end and ball; with neither
// given nothing is cleared (the message asks for one).
TEST(PointLimitChecks, AbsentBranchesAreCleared) {
    // f1 and f2 say which expressions are written. clears1 and clears2 are the expected fields of
    // the ClearedBranches result.
    struct Row {
        bool f1, f2, clears1, clears2;
    };
    // The four rows cover every combination of f1 and f2. A branch is cleared only when its own
    // expression is missing and the other one is given.
    for (const Row& r : {Row{true, true, false, false}, Row{true, false, false, true}, Row{false, true, true, false},
                         Row{false, false, false, false}}) {
        const ClearedBranches c = absentBranches(r.f1, r.f2);
        EXPECT_EQ(c.branch1, r.clears1) << r.f1 << r.f2;
        EXPECT_EQ(c.branch2, r.clears2) << r.f1 << r.f2;
    }
}

// The limit command's checks in order: the point, then the graph (whose
// refusal keeps the option selected), then the evaluated point's place.
TEST(PointLimitChecks, LimitCommandInOrder) {
    // This turns a refusal into its message text, or into an empty string when checkLimit returns
    // nothing, so both outcomes compare as strings.
    auto shown = [](std::optional<LimitRefusal> r) { return r ? std::string(text(r->message)) : std::string(); };
    EXPECT_EQ(shown(checkLimit(false, false)), "Falta indicar o ponto onde deseja calcular o limite.");
    // A missing point unchecks the option even when the graph is drawn. A missing graph with the
    // point given leaves it checked.
    EXPECT_TRUE(checkLimit(false, true)->unchecksOption);
    EXPECT_EQ(shown(checkLimit(true, false)), "Deve desenhar primeiro o gráfico da função.");
    EXPECT_FALSE(checkLimit(true, false)->unchecksOption);
    EXPECT_FALSE(checkLimit(true, true));
    // Both window ends, -12 and 12, are accepted, so the allowed range is closed.
    EXPECT_FALSE(checkLimitPoint(-12, -12, 12));
    EXPECT_FALSE(checkLimitPoint(12, -12, 12));
    EXPECT_STREQ(text(*checkLimitPoint(12.001, -12, 12)),
                 "O ponto para calcular o limite deve estar compreendido entre Xmin e Xmax.");
    // A point that is not a number is refused too, although it compares neither below Xmin nor
    // above Xmax.
    EXPECT_TRUE(checkLimitPoint(std::nan(""), -12, 12));
}

// Each row clears some fields of the default page, where all six are given, to reach one message.
// The first check that fails decides both the message and the focus.
TEST(PointLimitChecks, TextsInOrder) {
    // Fields: função1, função2, fimEsq, inícioDir, pontoX, pontoY.
    const TextCase cases[] = {
        {"both expressions empty", {false, false, true, true, true, true}, kNoExpressions,
         Focus::Função1},
        {"branch 1 without its end", {true, true, false, true, false, false}, kNoEndOfBranch1,
         Focus::FimEsq},
        {"branch 2 without its start", {true, true, true, false, false, false},
         kNoStartOfBranch2, Focus::InícioDir},
        {"end checked before start", {true, true, false, false, false, false}, kNoEndOfBranch1,
         Focus::FimEsq},
        {"abscissa without ordinate", {true, false, true, false, true, false}, kNoOrdinate,
         Focus::PontoY},
        {"ordinate without abscissa", {false, true, false, true, false, true}, kNoAbscissa,
         Focus::PontoX},
        {"only branch 2, complete", {false, true, false, true, false, false}, std::nullopt,
         Focus::None},
        {"default page", {true, true, true, true, true, true}, std::nullopt, Focus::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = checkTexts(c.in);
        // A row expects a message exactly when checkTexts returns one. The assertion ends the test
        // before *c.message is read on a row without a message.
        ASSERT_EQ(f.has_value(), c.message.has_value());
        if (f) {
            EXPECT_EQ(text(f->message), *c.message);
            EXPECT_EQ(f->focus, c.focus);
        }
    }
}

TEST(PointLimitChecks, PositionsInOrder) {
    struct Row {
        const char* name;
        Positions p;
        std::optional<std::string> message;
        Focus focus;
    };
    // The values mirror the default page: both branch ends at 2, with ordinates 3 and -1, and the
    // extra point at (2, 6).
    Positions base;  // default page: ends at 2, extra point (2, 6)
    base.hasFunção1 = true;
    base.hasExtra = true;
    base.XExtra = 2;
    base.YExtra = 6;
    base.FimRamo1 = 2;
    base.InícioRamo2 = 2;
    base.YFimRamo1 = 3;
    base.YInícioRamo2 = -1;
    // The lambda copies base and applies one change, so each row differs from the default page
    // only in what it names.
    auto with = [&](auto change) {
        Positions p = base;
        change(p);
        return p;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rows run from the extra point's abscissa, through its ordinate and the branch ends, to
    // the crossing and the balls. When two faults are set, only the earlier check's message
    // appears.
    const Row rows[] = {
        {"default page passes", base, std::nullopt, Focus::None},
        {"extra abscissa 20", with([](auto& p) { p.XExtra = 20; }), kExtraAbscissaOutside,
         Focus::PontoX},
        {"extra abscissa on the edge", with([](auto& p) { p.XExtra = -12; }), std::nullopt,
         Focus::None},
        {"extra ordinate -13", with([](auto& p) { p.YExtra = -13; }), kExtraOrdinateOutside,
         Focus::PontoY},
        {"abscissa checked before ordinate",
         with([](auto& p) { p.XExtra = 20; p.YExtra = 20; }), kExtraAbscissaOutside,
         Focus::PontoX},
        {"no extra point: its values ignored",
         with([](auto& p) { p.hasExtra = false; p.XExtra = 99; }), std::nullopt, Focus::None},
        {"branch 1 ends at 13", with([](auto& p) { p.FimRamo1 = 13; p.InícioRamo2 = 14; }),
         kEndOfBranch1Outside, Focus::None},
        {"branch 2 starts at -13", with([](auto& p) { p.FimRamo1 = -13 + 1; p.InícioRamo2 = -13; }),
         kStartOfBranch2Outside, Focus::None},
        {"end that is not a number", with([nan](auto& p) { p.FimRamo1 = nan; }), kEndOfBranch1Outside,
         Focus::None},
        {"branches cross", with([](auto& p) { p.FimRamo1 = 3; }), kBranchesCross,
         Focus::None},
        {"crossing ignored without branch 1",
         with([](auto& p) { p.hasFunção1 = false; p.FimRamo1 = 3; }), std::nullopt, Focus::None},
        {"two closed balls apart",
         with([](auto& p) { p.FechadaEsquerda = p.FechadaDireita = true; }),
         kTwoClosedBalls, Focus::None},
        {"two closed balls on one point",
         with([](auto& p) { p.FechadaEsquerda = p.FechadaDireita = true; p.YInícioRamo2 = 3; }),
         std::nullopt, Focus::None},
    };
    // Branch end and ball faults carry Focus::None. Only the extra point's faults move the focus
    // to PontoX or PontoY.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto f = checkPositions(r.p);
        ASSERT_EQ(f.has_value(), r.message.has_value());
        if (f) {
            EXPECT_EQ(text(f->message), *r.message);
            EXPECT_EQ(f->focus, r.focus);
        }
    }
}

// The arguments read as: ball closed, extra point (x, y), ball (x, y). The right ball sits at (2,
// 3) and the extra point at (2, 6) or (2, 3).
TEST(PointLimitChecks, ClosedBallsAgainstExtraPoint) {
    // Right ball at (2, 3): another ordinate ends the drawing, the same drops the point.
    EXPECT_EQ(text(*checkClosedBallRight(true, 2, 6, 2, 3).refusal), kXBarredRight);
    // An extra point on the ball itself is only a warning and not a refusal, as the next
    // expectation shows.
    EXPECT_EQ(text(*checkClosedBallRight(true, 2, 3, 2, 3).warning), kExtraOnRightBall);
    EXPECT_FALSE(checkClosedBallRight(true, 2, 3, 2, 3).refusal);
    // With the ball open, or the extra point at abscissa 1 instead of 2, nothing is refused.
    EXPECT_FALSE(checkClosedBallRight(false, 2, 6, 2, 3).refusal);
    EXPECT_FALSE(checkClosedBallRight(true, 1, 6, 2, 3).refusal);
    EXPECT_EQ(text(*checkClosedBallLeft(true, 2, 6, 2, 3).refusal), kXBarredLeft);
    EXPECT_EQ(text(*checkClosedBallLeft(true, 2, 3, 2, 3).warning), kExtraOnLeftBall);
    EXPECT_FALSE(checkClosedBallLeft(false, 2, 6, 2, 3).refusal);
}

// computeCasos turns the page's inputs into a table of 13 entries. Here the table is checked entry
// by entry, and so is the configuration read back from it.
TEST(PointLimitCasos, Table) {
    struct Row {
        const char* name;
        CasesInput in;
        // These are the indices of Casos whose entry is expected non-zero. Each such entry k must
        // hold k + 1 and every other entry must hold 0.
        std::vector<int> set;  // entries expected non-zero
        Configuration config;
    };
    // Fields: f1, f2, equal texts, fimRamo1, inícioRamo2, extra point, xExtra.
    const Row rows[] = {
        {"default page: extra point at the junction", {true, true, false, 2, 2, true, 2}, {0},
         Configuration::TwoBranches},
        {"branches meet, no extra point", {true, true, false, 2, 2, false, 0}, {0},
         Configuration::TwoBranches},
        {"extra point left of the junction", {true, true, false, 2, 2, true, 1}, {1},
         Configuration::TwoBranches},
        {"extra point right of the junction", {true, true, false, 2, 2, true, 5}, {2},
         Configuration::TwoBranches},
        {"gap between the branches", {true, true, false, 1, 3, true, 2}, {3},
         Configuration::TwoBranches},
        {"only branch 1", {true, false, false, 2, 12, false, 0}, {5}, Configuration::Branch1Only},
        {"only branch 1, extra point left", {true, false, false, 2, 12, true, 1}, {5, 6},
         Configuration::Branch1Only},
        {"only branch 1, extra point right", {true, false, false, 2, 12, true, 4}, {5, 7},
         Configuration::Branch1Only},
        {"only branch 1, extra point at its end", {true, false, false, 2, 12, true, 2}, {5},
         Configuration::Branch1Only},
        {"only branch 2", {false, true, false, -12, 2, false, 0}, {8}, Configuration::Branch2Only},
        {"only branch 2, extra point left", {false, true, false, -12, 2, true, 0}, {8, 9},
         Configuration::Branch2Only},
        {"only branch 2, extra point right", {false, true, false, -12, 2, true, 3}, {8, 10},
         Configuration::Branch2Only},
        {"equal texts", {true, true, true, -3, 5, true, 1}, {11}, Configuration::OneExpression},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Casos c = computeCasos(r.in);
        // All 13 entries are checked, so an extra entry fails as surely as a missing one. For
        // example, "only branch 1, extra point left" must set exactly entries 5 and 6, holding 6
        // and 7.
        for (int k = 0; k < 13; ++k) {
            const bool expected = std::find(r.set.begin(), r.set.end(), k) != r.set.end();
            EXPECT_EQ(c[k], expected ? k + 1 : 0) << "entry " << k;
        }
        EXPECT_EQ(configurationOf(c), r.config);
    }
    // A table with no entry set gives Configuration::None.
    EXPECT_EQ(configurationOf(Casos{}), Configuration::None);
}

TEST(PointLimitWalks, Plans) {
    struct Row {
        const char* name;
        LimitInput in;
        std::optional<std::string> message;
        std::vector<Walk> walks;
    };
    using enum Configuration;
    // In the rows below, D stands for Side::Right and E for Side::Left.
    const Side D = Side::Right, E = Side::Left;
    // Fields: side, configuration, gap, fimRamo1, inícioRamo2, xLimite (window ±12).
    const Row rows[] = {
        {"default page, right", {D, TwoBranches, false, 2, 2, 2}, {}, {{2, 12, 2}}},
        {"default page, left", {E, TwoBranches, false, 2, 2, 2}, {}, {{1, -12, 2}}},
        {"two branches, right, point inside branch 1", {D, TwoBranches, false, 2, 2, -5}, {},
         {{2, 12, 2}, {1, 2, -5}}},
        {"two branches, left, point inside branch 2", {E, TwoBranches, false, 2, 2, 7}, {},
         {{1, -12, 2}, {2, 2, 7}}},
        {"gap, point inside it, right", {D, TwoBranches, true, 1, 3, 2}, kNotAccumulation, {}},
        {"gap, point inside it, left", {E, TwoBranches, true, 1, 3, 2}, kNotAccumulation, {}},
        {"gap, end of branch 1, right", {D, TwoBranches, true, 1, 3, 1}, kNoRightLimit, {}},
        {"gap, start of branch 2, left", {E, TwoBranches, true, 1, 3, 3}, kNoLeftLimit,
         {}},
        {"gap, end of branch 1, left", {E, TwoBranches, true, 1, 3, 1}, {}, {{1, -12, 1}}},
        {"gap, start of branch 2, right", {D, TwoBranches, true, 1, 3, 3}, {}, {{2, 12, 3}}},
        {"only branch 1, right of its end", {D, Branch1Only, false, 5, 12, 6}, kNotAccumulation,
         {}},
        {"only branch 1, at its end, right", {D, Branch1Only, false, 5, 12, 5},
         kNoRightLimit, {}},
        {"only branch 1 (1/x), right", {D, Branch1Only, false, 5, 12, 0}, {}, {{1, 5, 0}}},
        {"only branch 1 (1/x), left", {E, Branch1Only, false, 5, 12, 0}, {}, {{1, -12, 0}}},
        {"only branch 1, left beyond end", {E, Branch1Only, false, 5, 12, 6}, kNotAccumulation, {}},
        {"only branch 2, right of start", {D, Branch2Only, false, -12, -12, 0}, {}, {{2, 12, 0}}},
        {"only branch 2, left of start, right", {D, Branch2Only, false, -12, 2, 0},
         kNotAccumulation, {}},
        {"only branch 2, at start, left", {E, Branch2Only, false, -12, 2, 2},
         kNoLeftLimitBranch2, {}},
        {"only branch 2, left of start, left", {E, Branch2Only, false, -12, 2, 0},
         kNotAccumulation, {}},
        {"only branch 2, left", {E, Branch2Only, false, -12, -12, 0}, {}, {{2, -12, 0}}},
        {"one expression, right", {D, OneExpression, false, -3, 5, 1}, {}, {{2, 12, 1}}},
        {"one expression, left", {E, OneExpression, false, -3, 5, 1}, {}, {{2, -12, 1}}},
    };
    // For example, "two branches, right, point inside branch 1" walks branch 2 from 12 down to the
    // junction at 2, then branch 1 from 2 to -5. The last walk is on the branch where the point
    // lies.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const LimitPlan p = planLimit(r.in);
        // A refusal and its walks are compared separately: every refused row expects no walks, and
        // every accepted row expects no message.
        EXPECT_EQ(p.refusal ? std::optional<std::string>(text(*p.refusal)) : std::nullopt, r.message);
        ASSERT_EQ(p.walks.size(), r.walks.size());
        for (size_t i = 0; i < r.walks.size(); ++i) {
            // Walks are compared field by field in order, since the verdict is taken on the branch
            // of the last one.
            EXPECT_EQ(p.walks[i].branch, r.walks[i].branch);
            EXPECT_EQ(p.walks[i].from, r.walks[i].from);
            EXPECT_EQ(p.walks[i].to, r.walks[i].to);
        }
    }
}

TEST(PointLimitWalks, StepsStopOneStepPastTheEnd) {
    for (Side lado : {Side::Right, Side::Left}) {
        const double s = walkStep(lado);
        const double start = lado == Side::Right ? 12 : -12;
        // eqn::Steps(start, end, step) runs from start toward end. The expected counts of 10001
        // and 14001 match a step of size 0.001 over the distances 10 (from 12) and 14 (from -12).
        eqn::Steps w(start, 2, s);
        long steps = 0;
        double last = start;
        for (; w.running(); w.advance()) {
            last = w.x();
            ++steps;
        }
        SCOPED_TRACE(lado == Side::Right ? "right" : "left");
        // About 10,000 or 14,000 steps; the accumulated sum decides the exact count.
        EXPECT_NEAR(steps, lado == Side::Right ? 10001 : 14001, 1);
        // After the loop, x has moved one step past the last value inside the walk, so the walk
        // ends beyond 2 and not on it.
        EXPECT_NEAR(w.x(), last + s, 1e-12);
        // The last value inside lies within one step of 2, plus a small slack for the rounding of
        // the summed steps.
        EXPECT_LT(std::abs(last - 2), 0.001 + 1e-9);
        // The direction of the overshoot depends on the side: below 2 when coming from the right,
        // above 2 when coming from the left.
        EXPECT_TRUE(lado == Side::Right ? w.x() < 2 : w.x() > 2);
    }
    // A walk that starts on its end makes one step.
    eqn::Steps one(12, 12, -0.001);
    int n = 0;
    for (; one.running(); one.advance()) ++n;
    EXPECT_EQ(n, 1);
}

// The verdict is the engine's on the branch of the last walk; here only the
// cases the old probes got wrong, the engine's own table being in tests/limits.
TEST(PointLimitVerdict, TheEngineOnTheLastBranch) {
    // Each row gives an expression as text, the point and the side, and the label text expected
    // for that limit.
    struct Row {
        const char* branch;
        double point;
        Side side;
        const char* shown;
    };
    const Row rows[] = {
        {"20x", 1, Side::Right, "20"},         // steep: its probes 0.01 apart differ by 0.2
        {"x^3", 2, Side::Left, "8"},
        {"999.5", 0, Side::Right, "999,5"},    // above the old threshold 999
        {"ln(x)", 0, Side::Right, "- ¥"},      // below the old threshold only by 500·ln
        {"1/x", 0, Side::Left, "- ¥"},
        {"sen(1/x)", 0, Side::Right, "Não"},
        {"sqr(x)", 0, Side::Left, "Não"},      // no values on that side
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.branch);
        // limitOf evaluates the expression text, and resultText formats the verdict as the label
        // shows it, with a decimal comma and the Symbol font letters.
        EXPECT_EQ(resultText(limitOf(r.branch, r.point, r.side)).text, r.shown);
    }
}

// Numbers are rounded to two decimals with a decimal comma and no trailing zeros: 1/3 gives 0,33,
// and -0.001 gives 0 with no sign. 0.125 gives 0,12 while 0.375 gives 0,38, so an exact tie goes
// to the even digit. 1e20 switches to exponent form, while 123456.789 keeps its digits.
TEST(PointLimitLabels, NumberText) {
    struct Row {
        double y;
        const char* text;
    };
    const Row rows[] = {
        {3, "3"},           {-1, "-1"},          {2.5, "2,5"},        {1.0 / 3, "0,33"},
        {-2.0 / 3, "-0,67"}, {999.5, "999,5"},   {1000, "1000"},      {0.125, "0,12"},
        {0.375, "0,38"},    {-0.001, "0"},       {0.004999, "0"},     {2.999, "3"},
        {-1.001, "-1"},     {123456.789, "123456,79"}, {1e20, "1E+20"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.y);
        EXPECT_EQ(valueText(r.y), r.text);
        // The same rows go through resultText as a Number verdict, which must give the same text
        // as valueText in the ordinary font.
        const limits::Verdict number{limits::Kind::Number, r.y};
        EXPECT_EQ(resultText(number).text, r.text);
        EXPECT_FALSE(resultText(number).symbolFont);
    }
    // The verdicts that are no number: the infinities in the Symbol font's
    // letters (they show + ∞ and − ∞), and "Não" for no limit and for no
    // values on that side.
    EXPECT_EQ(resultText({limits::Kind::PlusInfinity}).text, "+ ¥");
    // Only the two infinities are flagged for the Symbol font. "Não" for no limit is written in
    // the ordinary font.
    EXPECT_TRUE(resultText({limits::Kind::PlusInfinity}).symbolFont);
    EXPECT_EQ(resultText({limits::Kind::MinusInfinity}).text, "- ¥");
    EXPECT_TRUE(resultText({limits::Kind::MinusInfinity}).symbolFont);
    EXPECT_EQ(resultText({limits::Kind::NoLimit}).text, "Não");
    EXPECT_FALSE(resultText({limits::Kind::NoLimit}).symbolFont);
    EXPECT_EQ(resultText({limits::Kind::NoValues}).text, "Não");
}

}  // namespace

namespace {

// What a drawing plots: the branches the cases call for, in order, then the
// holes under the extra point.
TEST(PointLimitPlots, FromTheCases) {
    // plots lists the expected branch ranges in drawing order, as branch, from, to. holes lists
    // the branches that show a hole under the extra point.
    struct Row {
        const char* name;
        CasesInput in;
        std::vector<BranchPlot> plots;
        std::vector<int> holes;
    };
    // Fields: f1, f2, equal texts, fimRamo1, inícioRamo2, extra point, xExtra.
    const Row rows[] = {
        {"default page", {true, true, false, 2, 2, true, 2}, {{1, -12, 2}, {2, 2, 12}}, {}},
        {"hole on branch 1", {true, true, false, 2, 2, true, 1}, {{1, -12, 2}, {2, 2, 12}}, {1}},
        {"hole on branch 2", {true, true, false, 2, 2, true, 5}, {{1, -12, 2}, {2, 2, 12}}, {2}},
        {"gap", {true, true, false, 1, 3, false, 0}, {{1, -12, 1}, {2, 3, 12}}, {}},
        {"only branch 1, hole", {true, false, false, 2, 12, true, 1}, {{1, -12, 2}}, {1}},
        {"only branch 1, point right of it", {true, false, false, 2, 12, true, 4}, {{1, -12, 2}}, {}},
        {"only branch 2, hole", {false, true, false, -12, 2, true, 3}, {{2, 2, 12}}, {2}},
        {"one expression across the window", {true, true, true, -3, 5, false, 0}, {{1, -12, 12}}, {}},
        {"one expression, hole", {true, true, true, -3, 5, true, -5}, {{1, -12, 12}}, {1}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Each plan is built from the cases table with the branch ends, the window from -12 to 12,
        // and the extra point. For example, xExtra 1 lies on branch 1 (-12 to 2) and gives the
        // hole {1}. xExtra 2 sits at the junction and gives no hole.
        const PlotPlan plan = planPlots(computeCasos(r.in), r.in.FimRamo1, r.in.InícioRamo2, -12, 12,
                                        r.in.ComPontoExtra, r.in.XExtra);
        ASSERT_EQ(plan.plots.size(), r.plots.size());
        for (std::size_t i = 0; i < r.plots.size(); ++i) {
            // Each plot's range is bounded by the branch ends or the window edges. When both texts
            // are equal, a single plot for branch 1 covers -12 to 12.
            EXPECT_EQ(plan.plots[i].branch, r.plots[i].branch);
            EXPECT_EQ(plan.plots[i].from, r.plots[i].from);
            EXPECT_EQ(plan.plots[i].to, r.plots[i].to);
        }
        // Holes are compared as a whole vector, so their order and count both matter.
        EXPECT_EQ(plan.holes, r.holes);
    }
}

// A separation line is drawn at each branch end inside the window, and an end on -12 or 12 gets
// none.
TEST(PointLimitPlots, SeparationLinesLeaveOutTheEdges) {
    // Branches that meet at 2 give two lines at the same place, one for each end.
    EXPECT_EQ(separationLines(2, 2), (std::vector<double>{2, 2}));
    EXPECT_EQ(separationLines(-12, 3), (std::vector<double>{3}));  // no branch 1
    EXPECT_EQ(separationLines(1, 12), (std::vector<double>{1}));   // no branch 2
    EXPECT_TRUE(separationLines(-12, 12).empty());
}

}  // namespace
