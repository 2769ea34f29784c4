#include "PointLimitLogic.h"

#include <cfenv>
#include <cmath>

namespace point_limit {

std::optional<Falha> checkTexts(const TextosDesenho& t) {
    if (!t.temFunção1 && !t.temFunção2)
        return Falha{msg::semExpressões, Foco::Função1};
    if (t.temFunção1 && !t.temFimEsq)
        return Falha{msg::semFimRamo1, Foco::FimEsq};
    if (t.temFunção2 && !t.temInícioDir)
        return Falha{msg::semInícioRamo2, Foco::InícioDir};
    if (t.temPontoX && !t.temPontoY)
        return Falha{msg::semOrdenada, Foco::PontoY};
    if (!t.temPontoX && t.temPontoY)
        return Falha{msg::semAbcissa, Foco::PontoX};
    return std::nullopt;
}

std::optional<Falha> checkPositions(const PosiçõesDesenho& p) {
    if (p.temExtra && (p.xExtra < p.xMin || p.xExtra > p.xMax))
        return Falha{msg::abcissaExtraFora, Foco::PontoX};
    if (p.temExtra && (p.yExtra < p.yMin || p.yExtra > p.yMax))
        return Falha{msg::ordenadaExtraFora, Foco::PontoY};
    // NaN ends (an end typed as a failing expression) fail these tests too.
    if (!(p.fimRamo1 >= p.xMin && p.fimRamo1 <= p.xMax))
        return Falha{msg::fimRamo1Fora, Foco::Nenhum};
    if (!(p.inícioRamo2 >= p.xMin && p.inícioRamo2 <= p.xMax))
        return Falha{msg::inícioRamo2Fora, Foco::Nenhum};
    if (p.temFunção1 && p.fimRamo1 > p.inícioRamo2)
        return Falha{msg::ramosCruzados, Foco::Nenhum};
    // Two closed balls at one abscissa are fine only on the same point.
    if (p.fechadaEsquerda && p.fechadaDireita && p.inícioRamo2 == p.fimRamo1 &&
        p.yInícioRamo2 != p.yFimRamo1)
        return Falha{msg::duasBolasFechadas, Foco::Nenhum};
    return std::nullopt;
}

VerificaçãoBolas checkClosedBallRight(bool fechadaDireita, double xExtra, double yExtra,
                                      double inícioRamo2, double yInícioRamo2) {
    if (!fechadaDireita || xExtra != inícioRamo2)
        return {};
    if (yExtra != yInícioRamo2)
        return {msg::xProibidoDireita, std::nullopt};
    return {std::nullopt, msg::extraNaBolaDireita};
}

VerificaçãoBolas checkClosedBallLeft(bool fechadaEsquerda, double xExtra, double yExtra,
                                     double fimRamo1, double yFimRamo1) {
    if (!fechadaEsquerda || xExtra != fimRamo1)
        return {};
    if (yExtra != yFimRamo1)
        return {msg::xProibidoEsquerda, std::nullopt};
    return {std::nullopt, msg::extraNaBolaEsquerda};
}

Casos computeCasos(const EntradasCasos& e) {
    Casos c{};
    const bool juntos = e.inícioRamo2 == e.fimRamo1;
    if (e.temFunção1 && e.temFunção2 && !e.textosIguais) {
        if (juntos && (!e.comPontoExtra || e.fimRamo1 == e.xExtra)) c[0] = 1;
        if (e.comPontoExtra && juntos && e.xExtra < e.fimRamo1) c[1] = 2;
        if (e.comPontoExtra && juntos && e.xExtra > e.fimRamo1) c[2] = 3;
        if (!juntos) c[3] = 4;
    }
    if (e.temFunção1 && !e.temFunção2) {
        c[5] = 6;
        if (e.comPontoExtra && e.xExtra < e.fimRamo1) c[6] = 7;
        if (e.comPontoExtra && e.xExtra > e.fimRamo1) c[7] = 8;
    }
    if (e.temFunção2 && !e.temFunção1) {
        c[8] = 9;
        if (e.comPontoExtra && e.xExtra < e.inícioRamo2) c[9] = 10;
        if (e.comPontoExtra && e.xExtra > e.inícioRamo2) c[10] = 11;
    }
    if (e.temFunção1 && e.temFunção2 && e.textosIguais) c[11] = 12;
    return c;
}

Configuração configurationOf(const Casos& c) {
    if (c[0] || c[1] || c[2] || c[3]) return Configuração::DoisRamos;
    if (c[5] || c[6] || c[7]) return Configuração::SóRamo1;
    if (c[8] || c[9] || c[10]) return Configuração::SóRamo2;
    if (c[11]) return Configuração::UmaExpressão;
    return Configuração::Nenhuma;
}

ParâmetrosLado sideParameters(Lado lado) {
    if (lado == Lado::Esquerda)
        return {+0.001, {-0.0001, -0.01, -0.02}, 1000.0};
    return {-0.001, {+0.0001, +0.01, +0.02}, 999.0};
}

namespace {

PlanoLimite planRight(const EntradasLimite& e) {
    const double x = e.xLimite;
    switch (e.configuração) {
    case Configuração::DoisRamos:
        if (e.intervalo && e.fimRamo1 < x && x < e.inícioRamo2) return {msg::nãoAcumulação, {}};
        if (e.intervalo && x == e.fimRamo1) return {msg::semLimiteDireita, {}};
        if (x >= e.inícioRamo2) return {std::nullopt, {{2, e.xMax, x}}};
        return {std::nullopt, {{2, e.xMax, e.inícioRamo2}, {1, e.fimRamo1, x}}};
    case Configuração::SóRamo1:
        if (x > e.fimRamo1) return {msg::nãoAcumulação, {}};
        if (x == e.fimRamo1) return {msg::semLimiteDireita, {}};
        return {std::nullopt, {{1, e.fimRamo1, x}}};
    case Configuração::SóRamo2:
        if (x < e.inícioRamo2) return {msg::nãoAcumulação, {}};
        return {std::nullopt, {{2, e.xMax, x}}};
    case Configuração::UmaExpressão:
        return {std::nullopt, {{2, e.xMax, x}}};
    case Configuração::Nenhuma:
        break;
    }
    return {};
}

PlanoLimite planLeft(const EntradasLimite& e) {
    const double x = e.xLimite;
    switch (e.configuração) {
    case Configuração::DoisRamos:
        if (e.intervalo && e.fimRamo1 < x && x < e.inícioRamo2) return {msg::nãoAcumulação, {}};
        if (e.intervalo && x == e.inícioRamo2) return {msg::semLimiteEsquerda, {}};
        if (x <= e.fimRamo1) return {std::nullopt, {{1, e.xMin, x}}};
        return {std::nullopt, {{1, e.xMin, e.fimRamo1}, {2, e.inícioRamo2, x}}};
    case Configuração::SóRamo1:
        if (x > e.fimRamo1) return {msg::nãoAcumulação, {}};
        return {std::nullopt, {{1, e.xMin, x}}};
    case Configuração::SóRamo2:
        if (x == e.inícioRamo2) return {msg::semLimiteEsquerdaRamo2, {}};
        if (x < e.inícioRamo2) return {msg::nãoAcumulação, {}};
        return {std::nullopt, {{2, e.inícioRamo2, x}}};
    case Configuração::UmaExpressão:
        return {std::nullopt, {{2, e.xMin, x}}};
    case Configuração::Nenhuma:
        break;
    }
    return {};
}

}  // namespace

PlanoLimite planLimit(const EntradasLimite& e) {
    return e.lado == Lado::Direita ? planRight(e) : planLeft(e);
}

Veredicto decideLimit(std::optional<double> p1, std::optional<double> p2,
                      std::optional<double> p3, double limiar, bool temÚltimo) {
    if (p1 && *p1 > limiar) return Veredicto::MaisInfinito;
    if (p1 && *p1 < -limiar) return Veredicto::MenosInfinito;
    if (p2 && p3 && std::abs(*p3 - *p2) > 0.1) return Veredicto::Não;
    // Nothing could be evaluated near the point: there is no value to show.
    if (!temÚltimo) return Veredicto::Não;
    return Veredicto::Número;
}

QString formatValue(double y) {
    if (!std::isfinite(y))
        return y > 0 ? textoMaisInfinito : y < 0 ? textoMenosInfinito : textoNão;
    QString text;
    if (std::abs(y) >= 1e15) {
        // Too large for two decimals to matter: 15 significant digits, E notation.
        text = QString::number(y, 'g', 15).toUpper().replace(QLatin1String("E+0"),
                                                             QLatin1String("E+"));
    } else {
        const int previous = std::fegetround();
        std::fesetround(FE_TONEAREST);
        double r = std::nearbyint(y * 100.0) / 100.0;
        std::fesetround(previous);
        if (r == 0.0) r = 0.0;  // no "-0"
        text = QString::number(r, 'f', 2);
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace point_limit
