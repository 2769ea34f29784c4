// The point-limit page's decisions, without widgets: drawing checks, the cases
// table, walk plans, walk stepping, the verdict from probes, label texts.

#include "pages/point_limit/PointLimitLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace point_limit;

namespace {

// The messages as the user reads them, written out so that a changed text fails.
const QString kNoExpressions = QStringLiteral(
    "Deve escrever a expressão analítica de pelo menos um dos dois troços da função.");
const QString kNoEndOfBranch1 = QStringLiteral("Deve escrever onde termina o ramo 1 função.");
const QString kNoStartOfBranch2 = QStringLiteral("Deve escrever onde começa o ramo 2 função.");
const QString kNoOrdinate =
    QStringLiteral("Se indicou a abcissa do ponto, deve indicar também a ordenada.");
const QString kNoAbscissa =
    QStringLiteral("Se indicou a ordenada do ponto, deve indicar também a abcissa.");
const QString kExtraAbscissaOutside =
    QStringLiteral("A abcissa do ponto extra fica fora da janela de desenho.");
const QString kExtraOrdinateOutside =
    QStringLiteral("A ordenada do ponto extra fica fora da janela de desenho.");
const QString kEndOfBranch1Outside = QStringLiteral(
    "O final do ramo 1 da função tem de ficar entre os limites do eixo das abcissas.");
const QString kStartOfBranch2Outside = QStringLiteral(
    "O início do ramo 2 da função tem de ficar entre os limites do eixo das abcissas.");
const QString kBranchesCross =
    QStringLiteral("O final do ramo 1 da função não pode exceder o início do ramo 2.");
const QString kTwoClosedBalls =
    QStringLiteral("A função não pode ter duas bolas fechadas nesse ponto.");
const QString kXBarredRight =
    QStringLiteral("Com bola fechada à direita, o valor de x não pode ser esse.");
const QString kExtraOnRightBall = QStringLiteral(
    "O ponto extra corresponde à bola fechada à direita e não será considerado.");
const QString kXBarredLeft =
    QStringLiteral("Com bola fechada à esquerda, o valor de x não pode ser esse.");
const QString kExtraOnLeftBall = QStringLiteral(
    "O ponto extra corresponde à bola fechada à esquerda e não será considerado.");
const QString kNotAccumulation =
    QStringLiteral("Esse não é um ponto de acumulação do domínio da função.");
const QString kNoRightLimit = QStringLiteral("Esta função não tem limite à direita deste ponto.");
const QString kNoLeftLimit = QStringLiteral("Esta função não tem limite à esquerda deste ponto.");
const QString kNoLeftLimitBranch2 =
    QStringLiteral("A função não tem limite à esquerda desse ponto.");

struct TextCase {
    const char* name;
    TextosDesenho in;
    std::optional<QString> message;
    Foco focus;
};

TEST(PointLimitChecks, TextsInOrder) {
    // Fields: função1, função2, fimEsq, inícioDir, pontoX, pontoY.
    const TextCase cases[] = {
        {"both expressions empty", {false, false, true, true, true, true}, kNoExpressions,
         Foco::Função1},
        {"branch 1 without its end", {true, true, false, true, false, false}, kNoEndOfBranch1,
         Foco::FimEsq},
        {"branch 2 without its start", {true, true, true, false, false, false},
         kNoStartOfBranch2, Foco::InícioDir},
        {"end checked before start", {true, true, false, false, false, false}, kNoEndOfBranch1,
         Foco::FimEsq},
        {"abscissa without ordinate", {true, false, true, false, true, false}, kNoOrdinate,
         Foco::PontoY},
        {"ordinate without abscissa", {false, true, false, true, false, true}, kNoAbscissa,
         Foco::PontoX},
        {"only branch 2, complete", {false, true, false, true, false, false}, std::nullopt,
         Foco::Nenhum},
        {"default page", {true, true, true, true, true, true}, std::nullopt, Foco::Nenhum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = checkTexts(c.in);
        ASSERT_EQ(f.has_value(), c.message.has_value());
        if (f) {
            EXPECT_EQ(f->mensagem, *c.message);
            EXPECT_EQ(f->foco, c.focus);
        }
    }
}

TEST(PointLimitChecks, PositionsInOrder) {
    struct Row {
        const char* name;
        PosiçõesDesenho p;
        std::optional<QString> message;
        Foco focus;
    };
    PosiçõesDesenho base;  // default page: ends at 2, extra point (2, 6)
    base.temFunção1 = true;
    base.temExtra = true;
    base.xExtra = 2;
    base.yExtra = 6;
    base.fimRamo1 = 2;
    base.inícioRamo2 = 2;
    base.yFimRamo1 = 3;
    base.yInícioRamo2 = -1;
    auto with = [&](auto change) {
        PosiçõesDesenho p = base;
        change(p);
        return p;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {"default page passes", base, std::nullopt, Foco::Nenhum},
        {"extra abscissa 20", with([](auto& p) { p.xExtra = 20; }), kExtraAbscissaOutside,
         Foco::PontoX},
        {"extra abscissa on the edge", with([](auto& p) { p.xExtra = -12; }), std::nullopt,
         Foco::Nenhum},
        {"extra ordinate -13", with([](auto& p) { p.yExtra = -13; }), kExtraOrdinateOutside,
         Foco::PontoY},
        {"abscissa checked before ordinate",
         with([](auto& p) { p.xExtra = 20; p.yExtra = 20; }), kExtraAbscissaOutside,
         Foco::PontoX},
        {"no extra point: its values ignored",
         with([](auto& p) { p.temExtra = false; p.xExtra = 99; }), std::nullopt, Foco::Nenhum},
        {"branch 1 ends at 13", with([](auto& p) { p.fimRamo1 = 13; p.inícioRamo2 = 14; }),
         kEndOfBranch1Outside, Foco::Nenhum},
        {"branch 2 starts at -13", with([](auto& p) { p.fimRamo1 = -13 + 1; p.inícioRamo2 = -13; }),
         kStartOfBranch2Outside, Foco::Nenhum},
        {"end that is not a number", with([nan](auto& p) { p.fimRamo1 = nan; }), kEndOfBranch1Outside,
         Foco::Nenhum},
        {"branches cross", with([](auto& p) { p.fimRamo1 = 3; }), kBranchesCross,
         Foco::Nenhum},
        {"crossing ignored without branch 1",
         with([](auto& p) { p.temFunção1 = false; p.fimRamo1 = 3; }), std::nullopt, Foco::Nenhum},
        {"two closed balls apart",
         with([](auto& p) { p.fechadaEsquerda = p.fechadaDireita = true; }),
         kTwoClosedBalls, Foco::Nenhum},
        {"two closed balls on one point",
         with([](auto& p) { p.fechadaEsquerda = p.fechadaDireita = true; p.yInícioRamo2 = 3; }),
         std::nullopt, Foco::Nenhum},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto f = checkPositions(r.p);
        ASSERT_EQ(f.has_value(), r.message.has_value());
        if (f) {
            EXPECT_EQ(f->mensagem, *r.message);
            EXPECT_EQ(f->foco, r.focus);
        }
    }
}

TEST(PointLimitChecks, ClosedBallsAgainstExtraPoint) {
    // Right ball at (2, 3): another ordinate ends the drawing, the same drops the point.
    EXPECT_EQ(checkClosedBallRight(true, 2, 6, 2, 3).falha, kXBarredRight);
    EXPECT_EQ(checkClosedBallRight(true, 2, 3, 2, 3).aviso, kExtraOnRightBall);
    EXPECT_FALSE(checkClosedBallRight(true, 2, 3, 2, 3).falha);
    EXPECT_FALSE(checkClosedBallRight(false, 2, 6, 2, 3).falha);
    EXPECT_FALSE(checkClosedBallRight(true, 1, 6, 2, 3).falha);
    EXPECT_EQ(checkClosedBallLeft(true, 2, 6, 2, 3).falha, kXBarredLeft);
    EXPECT_EQ(checkClosedBallLeft(true, 2, 3, 2, 3).aviso, kExtraOnLeftBall);
    EXPECT_FALSE(checkClosedBallLeft(false, 2, 6, 2, 3).falha);
}

TEST(PointLimitCasos, Table) {
    struct Row {
        const char* name;
        EntradasCasos in;
        std::vector<int> set;  // entries expected non-zero
        Configuração config;
    };
    // Fields: f1, f2, equal texts, fimRamo1, inícioRamo2, extra point, xExtra.
    const Row rows[] = {
        {"default page: extra point at the junction", {true, true, false, 2, 2, true, 2}, {0},
         Configuração::DoisRamos},
        {"branches meet, no extra point", {true, true, false, 2, 2, false, 0}, {0},
         Configuração::DoisRamos},
        {"extra point left of the junction", {true, true, false, 2, 2, true, 1}, {1},
         Configuração::DoisRamos},
        {"extra point right of the junction", {true, true, false, 2, 2, true, 5}, {2},
         Configuração::DoisRamos},
        {"gap between the branches", {true, true, false, 1, 3, true, 2}, {3},
         Configuração::DoisRamos},
        {"only branch 1", {true, false, false, 2, 12, false, 0}, {5}, Configuração::SóRamo1},
        {"only branch 1, extra point left", {true, false, false, 2, 12, true, 1}, {5, 6},
         Configuração::SóRamo1},
        {"only branch 1, extra point right", {true, false, false, 2, 12, true, 4}, {5, 7},
         Configuração::SóRamo1},
        {"only branch 1, extra point at its end", {true, false, false, 2, 12, true, 2}, {5},
         Configuração::SóRamo1},
        {"only branch 2", {false, true, false, -12, 2, false, 0}, {8}, Configuração::SóRamo2},
        {"only branch 2, extra point left", {false, true, false, -12, 2, true, 0}, {8, 9},
         Configuração::SóRamo2},
        {"only branch 2, extra point right", {false, true, false, -12, 2, true, 3}, {8, 10},
         Configuração::SóRamo2},
        {"equal texts", {true, true, true, -3, 5, true, 1}, {11}, Configuração::UmaExpressão},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Casos c = computeCasos(r.in);
        for (int k = 0; k < 13; ++k) {
            const bool expected = std::find(r.set.begin(), r.set.end(), k) != r.set.end();
            EXPECT_EQ(c[k], expected ? k + 1 : 0) << "entry " << k;
        }
        EXPECT_EQ(configurationOf(c), r.config);
    }
    EXPECT_EQ(configurationOf(Casos{}), Configuração::Nenhuma);
}

TEST(PointLimitWalks, Plans) {
    struct Row {
        const char* name;
        EntradasLimite in;
        std::optional<QString> message;
        std::vector<Percurso> walks;
    };
    using enum Configuração;
    const Lado D = Lado::Direita, E = Lado::Esquerda;
    // Fields: side, configuration, gap, fimRamo1, inícioRamo2, xLimite (window ±12).
    const Row rows[] = {
        {"default page, right", {D, DoisRamos, false, 2, 2, 2}, {}, {{2, 12, 2}}},
        {"default page, left", {E, DoisRamos, false, 2, 2, 2}, {}, {{1, -12, 2}}},
        {"two branches, right, point inside branch 1", {D, DoisRamos, false, 2, 2, -5}, {},
         {{2, 12, 2}, {1, 2, -5}}},
        {"two branches, left, point inside branch 2", {E, DoisRamos, false, 2, 2, 7}, {},
         {{1, -12, 2}, {2, 2, 7}}},
        {"gap, point inside it, right", {D, DoisRamos, true, 1, 3, 2}, kNotAccumulation, {}},
        {"gap, point inside it, left", {E, DoisRamos, true, 1, 3, 2}, kNotAccumulation, {}},
        {"gap, end of branch 1, right", {D, DoisRamos, true, 1, 3, 1}, kNoRightLimit, {}},
        {"gap, start of branch 2, left", {E, DoisRamos, true, 1, 3, 3}, kNoLeftLimit,
         {}},
        {"gap, end of branch 1, left", {E, DoisRamos, true, 1, 3, 1}, {}, {{1, -12, 1}}},
        {"gap, start of branch 2, right", {D, DoisRamos, true, 1, 3, 3}, {}, {{2, 12, 3}}},
        {"only branch 1, right of its end", {D, SóRamo1, false, 5, 12, 6}, kNotAccumulation,
         {}},
        {"only branch 1, at its end, right", {D, SóRamo1, false, 5, 12, 5},
         kNoRightLimit, {}},
        {"only branch 1 (1/x), right", {D, SóRamo1, false, 5, 12, 0}, {}, {{1, 5, 0}}},
        {"only branch 1 (1/x), left", {E, SóRamo1, false, 5, 12, 0}, {}, {{1, -12, 0}}},
        {"only branch 1, left beyond end", {E, SóRamo1, false, 5, 12, 6}, kNotAccumulation, {}},
        {"only branch 2, right of start", {D, SóRamo2, false, -12, -12, 0}, {}, {{2, 12, 0}}},
        {"only branch 2, left of start, right", {D, SóRamo2, false, -12, 2, 0},
         kNotAccumulation, {}},
        {"only branch 2, at start, left", {E, SóRamo2, false, -12, 2, 2},
         kNoLeftLimitBranch2, {}},
        {"only branch 2, left of start, left", {E, SóRamo2, false, -12, 2, 0},
         kNotAccumulation, {}},
        {"only branch 2, left", {E, SóRamo2, false, -12, -12, 0}, {}, {{2, -12, 0}}},
        {"one expression, right", {D, UmaExpressão, false, -3, 5, 1}, {}, {{2, 12, 1}}},
        {"one expression, left", {E, UmaExpressão, false, -3, 5, 1}, {}, {{2, -12, 1}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const PlanoLimite p = planLimit(r.in);
        EXPECT_EQ(p.mensagem, r.message);
        ASSERT_EQ(p.percursos.size(), r.walks.size());
        for (size_t i = 0; i < r.walks.size(); ++i) {
            EXPECT_EQ(p.percursos[i].ramo, r.walks[i].ramo);
            EXPECT_EQ(p.percursos[i].início, r.walks[i].início);
            EXPECT_EQ(p.percursos[i].fim, r.walks[i].fim);
        }
    }
}

TEST(PointLimitWalks, StepsStopOneStepPastTheEnd) {
    for (Lado lado : {Lado::Direita, Lado::Esquerda}) {
        const double s = sideParameters(lado).passo;
        const double start = lado == Lado::Direita ? 12 : -12;
        Caminhada w(start, 2, s);
        long steps = 0;
        double last = start;
        for (; w.running(); w.advance()) {
            last = w.x();
            ++steps;
        }
        SCOPED_TRACE(lado == Lado::Direita ? "right" : "left");
        // About 10,000 or 14,000 steps; the accumulated sum decides the exact count.
        EXPECT_NEAR(steps, lado == Lado::Direita ? 10001 : 14001, 1);
        EXPECT_NEAR(w.x(), last + s, 1e-12);
        EXPECT_LT(std::abs(last - 2), 0.001 + 1e-9);
        EXPECT_TRUE(lado == Lado::Direita ? w.x() < 2 : w.x() > 2);
    }
    // A walk that starts on its end makes one step.
    Caminhada one(12, 12, -0.001);
    int n = 0;
    for (; one.running(); one.advance()) ++n;
    EXPECT_EQ(n, 1);
}

TEST(PointLimitVerdict, FromProbes) {
    struct Row {
        const char* name;
        Lado lado;
        std::optional<double> p1, p2, p3;
        bool temÚltimo;
        Veredicto v;
    };
    const Lado D = Lado::Direita, E = Lado::Esquerda;
    const Row rows[] = {
        {"1/x on the right", D, 10000, 100, 50, true, Veredicto::MaisInfinito},
        {"1/x on the left", E, -10000, -100, -50, true, Veredicto::MenosInfinito},
        {"999.5 on the right is infinite", D, 999.5, 999.5, 999.5, true, Veredicto::MaisInfinito},
        {"999.5 on the left is a number", E, 999.5, 999.5, 999.5, true, Veredicto::Número},
        {"-999.5 on the right", D, -999.5, -999.5, -999.5, true, Veredicto::MenosInfinito},
        {"undefined value 1000 on the left", E, 1000, 1000, 1000, true, Veredicto::Número},
        {"steep 20x: probes 0.2 apart", D, 20.002, 20.2, 20.4, true, Veredicto::Não},
        {"probes 0.1 apart is not enough", D, 0.5, 0.5, 0.6, true, Veredicto::Número},
        {"default page, right", D, -1.0001, -1.01, -1.02, true, Veredicto::Número},
        {"failed first probe", D, std::nullopt, 1, 1, true, Veredicto::Número},
        {"failed later probe", D, 1, std::nullopt, 5, true, Veredicto::Número},
        {"nothing could be evaluated", D, std::nullopt, std::nullopt, std::nullopt, false,
         Veredicto::Não},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(decideLimit(r.p1, r.p2, r.p3, sideParameters(r.lado).limiar, r.temÚltimo), r.v);
    }
}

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
        EXPECT_EQ(formatValue(r.y).toStdString(), r.text);
    }
    // Values that are not numbers read as the result labels show them.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(formatValue(inf), QStringLiteral("+ ∞"));
    EXPECT_EQ(formatValue(-inf), QStringLiteral("− ∞"));
    EXPECT_EQ(formatValue(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("Não"));
}

}  // namespace
