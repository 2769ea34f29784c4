/*
 * Holds the limit lesson as constant tables: the example functions, each graph as marks in drawing
 * order, each approach animation's passes and end actions, and the forty steps. kAnimations is
 * indexed by a Procedure's distance from AproximarSaltoEsquerda, so its rows must keep the enum's
 * Aproximar order. Several steps share a picture (three show 18) and none shows 7, so step 40
 * shows picture 34.
 */
#include "lessons/limit/LimitLesson.h"

#include <cmath>

namespace limit_lesson {

namespace {

using namespace kit::lesson;
using P = Procedure;

// The example functions.
double saltoEsquerda(double x) { return x + 2; }
// At x = 2 this gives -3 and x + 2 gives 4: kSalto's balls sit on those two ends.
double saltoDireita(double x) { return -1 - x; }
// Meets rectaMenos2 at x = -2 (8.5 - 4/8 = 8 = 6 + 2), the value that both approaches of steps 13
// and 14 end at.
double parábolaMenos2(double x) { return 8.5 - x * x / 8; }
double rectaMenos2(double x) { return 6 - x; }
// At x = 4: 6 - 16/16 = 5, where kParábola's guide lines meet.
double parábola(double x) { return 6 - (x - 8) * (x - 8) / 16; }
// At x = 4: 0 - 6 = -6, where kPontoIsolado's second branch starts.
double parábolaPontoIsolado(double x) { return (x - 4) * (x - 4) / 8 - 6; }
// Its denominator vanishes at x = -3; at -3.001 the value is already 4001 (-4.001 / -0.001).
double assimptotaMenos3(double x) { return (x - 1) / (x + 3); }
// Infinite at x = ±4; at 3.99 it is 100.
double assimptotas4(double x) { return 1 / (4 - std::fabs(x)); }
double assimptotas3(double x) { return -2 * x / ((x * x - 9) * (x * x - 9)); }
// Tends to -5 on the left and 5 on the right: at x = 12 it is 60/13, about 4.6.
double horizontais(double x) { return 5 * x / (std::fabs(x) + 1); }
// Equals x + 1 + 1/x, hence the asymptote y = x + 1.
double oblíqua(double x) { return (x * x + x + 1) / x; }
// For large x this is x - 4 + 1/x, and for large negative x it is -x - 1/x: the two dotted lines
// of kDuasOblíquas.
double duasOblíquas(double x) { return std::fabs((x * x - 2 * x + 1) / x) - 2; }
double seno(double x) { return 5 * std::sin(x); }
// At x = ±12: 36 - 8 = 28, far above the 12 that the guide lines reach.
double parábolaInfinita(double x) { return x * x / 4 - 8; }
double senoInverso(double x) { return std::sin(1 / x); }

constexpr bool kClipped = true;

// The graphs, their marks in the order they are drawn.
constexpr Mark kSalto[] = {
    Branch{saltoEsquerda, -12, 2}, Ball{8, 2, 4}, Dotted{2, 12, 2, -12}, Branch{saltoDireita, 2, 11}, Ball{9, 2, -3},
};
// No branches: it marks (-7, -5) on kSalto's left branch and (9, -10) on its right, each with
// guide lines and balls on both axes; step 2 draws it over kSalto.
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
// The left branch is kLimiteMenos2's; between x = -2 and 4 only the ball at (2, 3) is drawn.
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
// Each dotted line covers only the side where the function approaches it.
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

// Every Aproximar name falls to default: an empty graph.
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
// Starts at 11, where kSalto's right branch ends.
constexpr Pass kSaltoDireitaPasses[] = {{11, 2, kDown}};
constexpr Pass kMenos2EsquerdaPasses[] = {{-12, -2, kUp}};
constexpr Pass kMenos2DireitaPasses[] = {{12, -2, kDown}};
constexpr Pass kParábolaEsquerdaPasses[] = {{-8, 4, kUp}};
constexpr Pass kParábolaDireitaPasses[] = {{8, 4, kDown}};
// Stops 0.001 short of -3, where the denominator is zero.
constexpr Pass kMenos3EsquerdaPasses[] = {{-12, -3.001, kUp}};
constexpr Pass kMenos3DireitaPasses[] = {{12, -2.999, kDown}};
// Towards each pole from outside, stopping 0.001 short, and from the origin outwards, stopping
// 0.01 short.
constexpr Pass kAssimptotas4Passes[] = {{-12, -4.001, kUp}, {0, -3.99, kDown}, {0, 3.99, kUp}, {12, 4.001, kDown}};
constexpr Pass kAssimptotas3Passes[] = {{-12, -3.001, kUp}, {0, -2.99, kDown}, {0, 2.99, kUp}, {12, 3.001, kDown}};
// From the origin out to both ends of the window.
constexpr Pass kBothWays[] = {{0, -12, kDown}, {0, 12, kUp}};

// What the animations leave at their end.
constexpr EndAction kSaltoEsquerdaEnd[] = {Ball{3, 0, 4}, Segment{0, 4, 2, 4, false}, Hide{1}};
// Only this segment sets notMergePen; Form7::animate restores CopyPen after the end actions.
constexpr EndAction kSaltoDireitaEnd[] = {Ball{7, 0, -3}, Segment{0, -3, 2, -3, true}, Hide{1}};
// Hide{n} hides Image1[n], one of the three pictures the approach moves.
constexpr EndAction kMenos2EsquerdaEnd[] = {Ball{3, 0, 8}, Hide{1}};
constexpr EndAction kMenos2DireitaEnd[] = {Ball{7, 0, 8}, Hide{1}};
constexpr EndAction kParábolaEnd[] = {Ball{7, 0, 5}, Hide{1}, Hide{0}};
constexpr EndAction kVerticalEnd[] = {Hide{1}, Hide{0}};
constexpr EndAction kAllHiddenEnd[] = {Hide{0}, Hide{1}, Hide{2}};

constexpr bool kTolerant = true;
// Only the first animation draws first: step 3 redraws kSalto alone, clearing the marks step 2
// added.
constexpr std::nullopt_t kNoGraph = std::nullopt;

// In the order of the Aproximar names.
constexpr Animation kAnimations[] = {
    {saltoEsquerda, false, kSaltoEsquerdaPasses, graphOf(P::DesenharSalto), kSaltoEsquerdaEnd},
    {saltoDireita, false, kSaltoDireitaPasses, kNoGraph, kSaltoDireitaEnd},
    {parábolaMenos2, false, kMenos2EsquerdaPasses, kNoGraph, kMenos2EsquerdaEnd},
    {rectaMenos2, false, kMenos2DireitaPasses, kNoGraph, kMenos2DireitaEnd},
    {parábola, false, kParábolaEsquerdaPasses, kNoGraph, kParábolaEnd},
    {parábola, false, kParábolaDireitaPasses, kNoGraph, kParábolaEnd},
    {assimptotaMenos3, false, kMenos3EsquerdaPasses, kNoGraph, kVerticalEnd},
    {assimptotaMenos3, false, kMenos3DireitaPasses, kNoGraph, kVerticalEnd},
    {assimptotas4, kTolerant, kAssimptotas4Passes, kNoGraph, kVerticalEnd},
    {assimptotas3, kTolerant, kAssimptotas3Passes, kNoGraph, kAllHiddenEnd},
    {horizontais, kTolerant, kBothWays, kNoGraph, kAllHiddenEnd},
    {oblíqua, kTolerant, kBothWays, kNoGraph, kAllHiddenEnd},
    {duasOblíquas, kTolerant, kBothWays, kNoGraph, kAllHiddenEnd},
    {seno, kTolerant, kBothWays, kNoGraph, kAllHiddenEnd},
    {parábolaInfinita, kTolerant, kBothWays, kNoGraph, kAllHiddenEnd},
};

// AproximarSaltoEsquerda is enumerator 14, so AproximarInfinitoParábola (28) gives k = 14, the
// last row; a drawing name gives a negative k, taken as 0.
constexpr const Animation& animationOf(Procedure p) {
    const int k = int(p) - int(P::AproximarSaltoEsquerda);
    return kAnimations[k < 0 ? 0 : k];
}

// What a step does to the graph window, by name: a graph drawn afresh (and
// another's marks added to it), or an animation.
constexpr ExampleGraph draw(Procedure p) { return {graphOf(p)}; }
// Step 2: kSalto drawn afresh, with kDoisValores's marks on top.
constexpr ExampleGraph draw(Procedure p, Procedure added) { return {graphOf(p), graphOf(added)}; }
constexpr const Animation& approach(Procedure p) { return animationOf(p); }

using K = BallAction::Kind;
// Rows with kNothing only change the picture; steps 8 to 10 show icon 10 at (2, 4), kSalto's left
// end, then move it to (2, -3) and (2, -9).
constexpr std::monostate kNothing{};
// Set on row 40 only.
constexpr bool kFinal = true;

// Step k is row k - 1: its picture, what it does to the graph, the picture
// once that is over, "Final". Anterior, Seguinte and Parar follow from the
// step (kit::lesson::StepState).
constexpr Step kSteps[kLastStep] = {
    {1, draw(P::DesenharSalto)},
    {2, draw(P::DesenharSalto, P::MarcarDoisValores)},
    {3, approach(P::AproximarSaltoEsquerda)},
    {4, approach(P::AproximarSaltoDireita)},
    {5, BallAction{K::Hide, 10}},
    {6, kNothing},
    {8, kNothing},
    {9, BallAction{K::Show, 10, 2, 4}},
    {10, BallAction{K::Move, 10, 2, -3}},
    {11, BallAction{K::Move, 10, 2, -9}},
    {12, kNothing},
    {13, draw(P::DesenharLimiteMenos2)},
    {13, approach(P::AproximarMenos2Esquerda), 14},
    {14, approach(P::AproximarMenos2Direita), 15},
    {16, kNothing},
    {17, BallAction{K::Show, 10, -2, 3}},
    {17, BallAction{K::Show, 10, -2, 8}},
    {18, draw(P::DesenharParábola)},
    {18, approach(P::AproximarParábolaEsquerda)},
    {18, approach(P::AproximarParábolaDireita), 19},
    {20, draw(P::DesenharPontoIsolado)},
    {21, draw(P::DesenharAssimptotaMenos3)},
    {22, approach(P::AproximarMenos3Esquerda)},
    {23, approach(P::AproximarMenos3Direita)},
    {24, draw(P::DesenharAssimptotas4)},
    {24, approach(P::AproximarAssimptotas4)},
    {25, draw(P::DesenharAssimptotas3)},
    {25, approach(P::AproximarAssimptotas3)},
    {26, draw(P::DesenharAssimptotasHorizontais)},
    {27, approach(P::AproximarInfinitoHorizontais)},
    {28, draw(P::DesenharAssimptotaOblíqua)},
    {29, approach(P::AproximarInfinitoOblíqua)},
    {30, draw(P::DesenharDuasOblíquas)},
    {30, approach(P::AproximarInfinitoDuasOblíquas)},
    {31, draw(P::DesenharSeno)},
    {31, approach(P::AproximarInfinitoSeno)},
    {32, draw(P::DesenharParábolaInfinita)},
    {32, approach(P::AproximarInfinitoParábola)},
    {33, draw(P::DesenharSenoInverso)},
    {34, kNothing, -1, kFinal},
};

// Seguinte stays enabled at step 40, which it shows again.
constexpr Plan kPlan{kSteps, true};

}  // namespace

const kit::lesson::Plan& plan() { return kPlan; }

const Step& step(int k) { return kPlan.step(k); }

Graph graph(Procedure p) { return graphOf(p); }

const Animation& animation(Procedure p) { return animationOf(p); }

}  // namespace limit_lesson
