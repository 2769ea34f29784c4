#pragma once
// The limit lesson as data: its forty steps (picture, what the graph does,
// picture after), the fourteen example graphs and the fifteen approach
// animations. Plain C++: the kit's lesson page carries the steps out; a
// teacher-facing change touches one row.

#include "kit/LessonPlan.h"

namespace limit_lesson {

// The lesson's graphs and animations, by name.
enum class Procedure {
    DesenharSalto,
    MarcarDoisValores,
    DesenharLimiteMenos2,
    DesenharParábola,
    DesenharPontoIsolado,
    DesenharAssimptotaMenos3,
    DesenharAssimptotas4,
    DesenharAssimptotas3,
    DesenharAssimptotasHorizontais,
    DesenharAssimptotaOblíqua,
    DesenharDuasOblíquas,
    DesenharSeno,
    DesenharParábolaInfinita,
    DesenharSenoInverso,
    AproximarSaltoEsquerda,
    AproximarSaltoDireita,
    AproximarMenos2Esquerda,
    AproximarMenos2Direita,
    AproximarParábolaEsquerda,
    AproximarParábolaDireita,
    AproximarMenos3Esquerda,
    AproximarMenos3Direita,
    AproximarAssimptotas4,
    AproximarAssimptotas3,
    AproximarInfinitoHorizontais,
    AproximarInfinitoOblíqua,
    AproximarInfinitoDuasOblíquas,
    AproximarInfinitoSeno,
    AproximarInfinitoParábola,
};

// The steps.
const kit::lesson::Plan& plan();

inline constexpr int kLastStep = 40;
// Step k, 1 to kLastStep (values outside are kept to that range).
const kit::lesson::Step& step(int k);

// The marks of a graph, drawn on the prepared window; for MarcarDoisValores,
// the marks it adds to DesenharSalto's graph. No marks for an animation.
kit::lesson::Graph graph(Procedure p);

// An animation by its Aproximar name (a graph's name gives the first animation).
const kit::lesson::Animation& animation(Procedure p);

}  // namespace limit_lesson
