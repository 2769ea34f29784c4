#include "lessons/limit/LimitLesson.h"

#include <cmath>

namespace limit_lesson {

namespace {

using namespace kit::lesson;
using P = Procedure;

// The example functions.
double saltoEsquerda(double x) { return x + 2; }
double saltoDireita(double x) { return -1 - x; }
double parábolaMenos2(double x) { return 8.5 - x * x / 8; }
double rectaMenos2(double x) { return 6 - x; }
double parábola(double x) { return 6 - (x - 8) * (x - 8) / 16; }
double parábolaPontoIsolado(double x) { return (x - 4) * (x - 4) / 8 - 6; }
double assimptotaMenos3(double x) { return (x - 1) / (x + 3); }
double assimptotas4(double x) { return 1 / (4 - std::fabs(x)); }
double assimptotas3(double x) { return -2 * x / ((x * x - 9) * (x * x - 9)); }
double horizontais(double x) { return 5 * x / (std::fabs(x) + 1); }
double oblíqua(double x) { return (x * x + x + 1) / x; }
double duasOblíquas(double x) { return std::fabs((x * x - 2 * x + 1) / x) - 2; }
double seno(double x) { return 5 * std::sin(x); }
double parábolaInfinita(double x) { return x * x / 4 - 8; }
double senoInverso(double x) { return std::sin(1 / x); }

constexpr bool kClipped = true;

// The graphs, their marks in the order they are drawn.
constexpr Mark kSalto[] = {
    Branch{saltoEsquerda, -12, 2}, Ball{8, 2, 4}, Dotted{2, 12, 2, -12}, Branch{saltoDireita, 2, 11}, Ball{9, 2, -3},
};
constexpr Mark kDoisValores[] = {
    Dotted{-7, -5, -7, 0}, Dotted{-7, -5, 0, -5}, Dotted{9, 0, 9, -10}, Dotted{0, -10, 9, -10},
    Ball{1, -7, 0},        Ball{0, -7, -5},       Ball{2, 0, -5},       Ball{5, 9, 0},
    Ball{4, 9, -10},       Ball{6, 0, -10},
};
constexpr Mark kLimiteMenos2[] = {
    Branch{parábolaMenos2, -12, -2}, Branch{rectaMenos2, -2, 12}, Dotted{-2, 8, 0, 8}, Dotted{-2, 8, -2, 0},
    Ball{8, -2, 8},
};
constexpr Mark kParábola[] = {Branch{parábola, -8, 8}, Dotted{4, 5, 0, 5}, Dotted{4, 5, 4, 0}};
constexpr Mark kPontoIsolado[] = {
    Branch{parábolaMenos2, -12, -2},
    Dotted{-2, 8, 0, 8},
    Dotted{-2, 8, -2, 0},
    Ball{8, -2, 8},
    Branch{parábolaPontoIsolado, 4, 12},
    Dotted{4, -6, 0, -6},
    Dotted{4, -6, 4, 0},
    Ball{11, 4, -6},
    Ball{12, 2, 3},
    Dotted{2, 3, 0, 3},
    Dotted{2, 3, 2, 0},
};
constexpr Mark kAssimptotaMenos3[] = {Branch{assimptotaMenos3, -12, 12, kClipped}, Dotted{-3, 12, -3, -12}};
constexpr Mark kAssimptotas4[] = {
    Branch{assimptotas4, -12, 12, kClipped}, Colour{kBlack}, Dotted{-4, 12, -4, -12}, Dotted{4, 12, 4, -12},
};
constexpr Mark kAssimptotas3[] = {
    Branch{assimptotas3, -12, 12, kClipped}, Colour{kBlack}, Dotted{-3, 12, -3, -12}, Dotted{3, 12, 3, -12},
};
constexpr Mark kHorizontais[] = {
    Branch{horizontais, -12, 12, kClipped}, Colour{kBlack}, Dotted{-12, -5, 0, -5}, Dotted{0, 5, 12, 5},
};
// The line y = x + 1.
constexpr Mark kOblíqua[] = {Branch{oblíqua, -12, 12, kClipped}, Colour{kBlack}, Dotted{-12, -11, 11, 12}};
// y = -x on the left, y = x - 4 on the right.
constexpr Mark kDuasOblíquas[] = {
    Branch{duasOblíquas, -12, 12, kClipped}, Colour{kBlack}, Dotted{0, 0, -12, 12}, Dotted{0, -4, 12, 8},
};
constexpr Mark kSeno[] = {Branch{seno, -12, 12, kClipped}};
constexpr Mark kParábolaInfinita[] = {Branch{parábolaInfinita, -12, 12, kClipped}};
constexpr Mark kSenoInverso[] = {Branch{senoInverso, -12, 12, kClipped}};

constexpr Graph graphOf(Procedure p) {
    switch (p) {
    case P::DesenharSalto: return kSalto;
    case P::MarcarDoisValores: return kDoisValores;
    case P::DesenharLimiteMenos2: return kLimiteMenos2;
    case P::DesenharParábola: return kParábola;
    case P::DesenharPontoIsolado: return kPontoIsolado;
    case P::DesenharAssimptotaMenos3: return kAssimptotaMenos3;
    case P::DesenharAssimptotas4: return kAssimptotas4;
    case P::DesenharAssimptotas3: return kAssimptotas3;
    case P::DesenharAssimptotasHorizontais: return kHorizontais;
    case P::DesenharAssimptotaOblíqua: return kOblíqua;
    case P::DesenharDuasOblíquas: return kDuasOblíquas;
    case P::DesenharSeno: return kSeno;
    case P::DesenharParábolaInfinita: return kParábolaInfinita;
    case P::DesenharSenoInverso: return kSenoInverso;
    default: return {};
    }
}

// The animations' passes.
constexpr double kUp = 0.001, kDown = -0.001;
constexpr Pass kSaltoEsquerdaPasses[] = {{-12, 2, kUp}};
constexpr Pass kSaltoDireitaPasses[] = {{11, 2, kDown}};
constexpr Pass kMenos2EsquerdaPasses[] = {{-12, -2, kUp}};
constexpr Pass kMenos2DireitaPasses[] = {{12, -2, kDown}};
constexpr Pass kParábolaEsquerdaPasses[] = {{-8, 4, kUp}};
constexpr Pass kParábolaDireitaPasses[] = {{8, 4, kDown}};
constexpr Pass kMenos3EsquerdaPasses[] = {{-12, -3.001, kUp}};
constexpr Pass kMenos3DireitaPasses[] = {{12, -2.999, kDown}};
constexpr Pass kAssimptotas4Passes[] = {{-12, -4.001, kUp}, {0, -3.99, kDown}, {0, 3.99, kUp}, {12, 4.001, kDown}};
constexpr Pass kAssimptotas3Passes[] = {{-12, -3.001, kUp}, {0, -2.99, kDown}, {0, 2.99, kUp}, {12, 3.001, kDown}};
// From the origin out to both ends of the window.
constexpr Pass kBothWays[] = {{0, -12, kDown}, {0, 12, kUp}};

// What the animations leave at their end.
constexpr EndAction kSaltoEsquerdaEnd[] = {Ball{3, 0, 4}, Segment{0, 4, 2, 4, false}, Hide{1}};
constexpr EndAction kSaltoDireitaEnd[] = {Ball{7, 0, -3}, Segment{0, -3, 2, -3, true}, Hide{1}};
constexpr EndAction kMenos2EsquerdaEnd[] = {Ball{3, 0, 8}, Hide{1}};
constexpr EndAction kMenos2DireitaEnd[] = {Ball{7, 0, 8}, Hide{1}, PauseButtonsEnabled{false}};
constexpr EndAction kParábolaEnd[] = {Ball{7, 0, 5}, Hide{1}, Hide{0}, PauseButtonsEnabled{false}};
constexpr EndAction kVerticalEnd[] = {Hide{1}, Hide{0}, PauseButtonsEnabled{false}};
constexpr EndAction kAllHiddenEnd[] = {Hide{0}, Hide{1}, Hide{2}};

constexpr bool kTolerant = true;
constexpr bool kEnablePause = true;
constexpr std::nullopt_t kNoGraph = std::nullopt;

// In the order of the Aproximar names.
constexpr Animation kAnimations[] = {
    {saltoEsquerda, false, kSaltoEsquerdaPasses, graphOf(P::DesenharSalto), kEnablePause, kSaltoEsquerdaEnd},
    {saltoDireita, false, kSaltoDireitaPasses, kNoGraph, false, kSaltoDireitaEnd},
    {parábolaMenos2, false, kMenos2EsquerdaPasses, kNoGraph, kEnablePause, kMenos2EsquerdaEnd},
    {rectaMenos2, false, kMenos2DireitaPasses, kNoGraph, kEnablePause, kMenos2DireitaEnd},
    {parábola, false, kParábolaEsquerdaPasses, kNoGraph, kEnablePause, kParábolaEnd},
    {parábola, false, kParábolaDireitaPasses, kNoGraph, kEnablePause, kParábolaEnd},
    {assimptotaMenos3, false, kMenos3EsquerdaPasses, kNoGraph, kEnablePause, kVerticalEnd},
    {assimptotaMenos3, false, kMenos3DireitaPasses, kNoGraph, kEnablePause, kVerticalEnd},
    {assimptotas4, kTolerant, kAssimptotas4Passes, kNoGraph, kEnablePause, kVerticalEnd},
    {assimptotas3, kTolerant, kAssimptotas3Passes, kNoGraph, false, kAllHiddenEnd},
    {horizontais, kTolerant, kBothWays, kNoGraph, false, kAllHiddenEnd},
    {oblíqua, kTolerant, kBothWays, kNoGraph, false, kAllHiddenEnd},
    {duasOblíquas, kTolerant, kBothWays, kNoGraph, false, kAllHiddenEnd},
    {seno, kTolerant, kBothWays, kNoGraph, false, kAllHiddenEnd},
    {parábolaInfinita, kTolerant, kBothWays, kNoGraph, false, kAllHiddenEnd},
};

constexpr const Animation& animationOf(Procedure p) {
    const int k = int(p) - int(P::AproximarSaltoEsquerda);
    return kAnimations[k < 0 ? 0 : k];
}

// What a step does to the graph window, by name: a graph drawn afresh (and
// another's marks added to it), or an animation.
constexpr ExampleGraph draw(Procedure p) { return {graphOf(p)}; }
constexpr ExampleGraph draw(Procedure p, Procedure added) { return {graphOf(p), graphOf(added)}; }
constexpr const Animation& approach(Procedure p) { return animationOf(p); }

// The step table's button cells.
constexpr Buttons kNone{};
constexpr Buttons kAnteriorOff{.Anterior = false};
constexpr Buttons kAnteriorOn{.Anterior = true};
constexpr Buttons kNavOff{.Anterior = false, .Seguinte = false};
constexpr Buttons kNavOn{.Anterior = true, .Seguinte = true};
constexpr Buttons kPauseOff{.Parar = false, .Continuar = false};
constexpr Buttons kNavOnPauseOff{.Anterior = true, .Seguinte = true, .Parar = false, .Continuar = false};
constexpr Buttons kNavOffPauseOn{.Anterior = false, .Seguinte = false, .Parar = true, .Continuar = true};
constexpr Buttons kPararOff{.Parar = false};
constexpr Buttons kNavOnPararOff{.Anterior = true, .Seguinte = true, .Parar = false};
constexpr Buttons kNavOffPararOn{.Anterior = false, .Seguinte = false, .Parar = true};

using K = BallAction::Kind;
constexpr std::monostate kNothing{};
constexpr bool kFinal = true;

// Step k is row k - 1.
constexpr Step kSteps[kLastStep] = {
    {kAnteriorOff, 1, draw(P::DesenharSalto)},
    {kAnteriorOn, 2, draw(P::DesenharSalto, P::MarcarDoisValores)},
    {kNavOff, 3, approach(P::AproximarSaltoEsquerda), -1, kNavOn},  // Parar and Continuar stay enabled
    {kNavOff, 4, approach(P::AproximarSaltoDireita), -1, kNavOnPauseOff},
    {kPauseOff, 5, BallAction{K::Hide, 10}},
    {kNone, 6, kNothing},
    {kNone, 8, kNothing},
    {kNone, 9, BallAction{K::Show, 10, 2, 4}},
    {kNone, 10, BallAction{K::Move, 10, 2, -3}},
    {kNone, 11, BallAction{K::Move, 10, 2, -9}},
    {kNone, 12, kNothing},
    {kPararOff, 13, draw(P::DesenharLimiteMenos2)},
    {kNavOff, 13, approach(P::AproximarMenos2Esquerda), 14, kNavOnPararOff},
    {kNavOffPararOn, 14, approach(P::AproximarMenos2Direita), 15, kNavOnPararOff},
    {kNone, 16, kNothing},
    {kNone, 17, BallAction{K::Show, 10, -2, 3}},
    {kNone, 17, BallAction{K::Show, 10, -2, 8}},
    {kNone, 18, draw(P::DesenharParábola)},
    {kNavOff, 18, approach(P::AproximarParábolaEsquerda), -1, kNavOn},
    {kNavOff, 18, approach(P::AproximarParábolaDireita), 19, kNavOn},
    {kNone, 20, draw(P::DesenharPontoIsolado)},
    {kNone, 21, draw(P::DesenharAssimptotaMenos3)},
    {kNavOff, 22, approach(P::AproximarMenos3Esquerda), -1, kNavOn},
    {kNavOff, 23, approach(P::AproximarMenos3Direita), -1, kNavOn},
    {kNone, 24, draw(P::DesenharAssimptotas4)},
    {kNavOff, 24, approach(P::AproximarAssimptotas4), -1, kNavOn},
    {kNone, 25, draw(P::DesenharAssimptotas3)},
    {kNavOffPauseOn, 25, approach(P::AproximarAssimptotas3), -1, kNavOnPauseOff},
    {kNone, 26, draw(P::DesenharAssimptotasHorizontais)},
    {kNavOffPauseOn, 27, approach(P::AproximarInfinitoHorizontais), -1, kNavOnPauseOff},
    {kNone, 28, draw(P::DesenharAssimptotaOblíqua)},
    {kNavOffPauseOn, 29, approach(P::AproximarInfinitoOblíqua), -1, kNavOnPauseOff},
    {kNone, 30, draw(P::DesenharDuasOblíquas)},
    {kNavOffPauseOn, 30, approach(P::AproximarInfinitoDuasOblíquas), -1, kNavOnPauseOff},
    {kNone, 31, draw(P::DesenharSeno)},
    {kNavOffPauseOn, 31, approach(P::AproximarInfinitoSeno), -1, kNavOnPauseOff},
    {kNone, 32, draw(P::DesenharParábolaInfinita)},
    {kNavOffPararOn, 32, approach(P::AproximarInfinitoParábola), -1, kNavOnPararOff},
    {kNone, 33, draw(P::DesenharSenoInverso)},
    {kNone, 34, kNothing, -1, kNone, kFinal},
};

// Anterior goes back by replaying the step whose drawing the later ones
// build on; from steps 7 to 12, which only change the picture and the ball,
// the step before.
constexpr Replay kReplays[] = {
    {2, 2, 1},    {3, 6, 2},    {7, 12, kStepBefore}, {13, 18, 12}, {19, 21, 18},
    {22, 22, 21}, {23, 25, 22}, {26, 27, 25},         {28, 29, 27}, {30, 31, 29},
    {32, 33, 31}, {34, 35, 33}, {36, 37, 35},         {38, 39, 37}, {40, 40, 39},
};

constexpr Plan kPlan{kSteps, kReplays};

}  // namespace

const kit::lesson::Plan& plan() { return kPlan; }

const Step& step(int k) { return kPlan.step(k); }

int replayedStep(int current) { return kPlan.replayedStep(current); }

Graph graph(Procedure p) { return graphOf(p); }

const Animation& animation(Procedure p) { return animationOf(p); }

}  // namespace limit_lesson
