#include "lessons/continuity/ContinuityLesson.h"

#include <cmath>

namespace continuity_lesson {

namespace {

using namespace kit::lesson;

// The icons: two open balls (a point not on the graph) and a closed one.
constexpr int kOpen = 8, kOpenToo = 9, kClosed = 10;

// The example functions, branch by branch.
double xMais3(double x) { return x + 3; }
double menosXMenos2(double x) { return -x - 2; }
double seteMenosX(double x) { return 7 - x; }
double menosXMenos4(double x) { return -x - 4; }
double xMenos5(double x) { return x - 5; }
double xMais2(double x) { return x + 2; }
double menosXMenos1(double x) { return -x - 1; }
double menosXMenos11(double x) { return -x - 11; }
double xMenos1(double x) { return x - 1; }
double seno(double x) { return 6 * std::sin(x / 6) + 0.3; }

// x + 3 for x < 2, -x - 2 for x > 2: a jump at 2, which is not in the domain.
constexpr Mark kDescontínuaSalto[] = {
    Branch{xMais3, -12, 2},  Branch{menosXMenos2, 2, 10}, Dotted{2, 12, 2, -12},
    Dotted{2, 5, 0, 5},      Dotted{2, -4, 0, -4},        Ball{kOpen, 2, 5},
    Ball{kOpenToo, 2, -4},
};
// x + 3 for x < 2, 7 - x for x > 2: the limit 5 at 2, no value there.
constexpr Mark kDescontínuaBuraco[] = {
    Branch{xMais3, -12, 2}, Branch{seteMenosX, 2, 12}, Dotted{2, 12, 2, -12},
    Dotted{2, 5, 0, 5},     Dotted{2, 5, 2, 0},        Ball{kOpen, 2, 5},
};
// -x - 4 for x <= -1, x - 5 for x > -1: continuous from the left only.
constexpr Mark kContínuaEsquerda[] = {
    Branch{menosXMenos4, -12, -1}, Branch{xMenos5, -1, 12}, Dotted{-1, 12, -1, -12},
    Dotted{-1, -3, 0, -3},         Dotted{-1, -6, 0, -6},   Ball{kClosed, -1, -3},
    Ball{kOpenToo, -1, -6},
};
// x + 2 for x < 3, -x - 1 for x >= 3: continuous from the right only.
constexpr Mark kContínuaDireita[] = {
    Branch{xMais2, -12, 3}, Branch{menosXMenos1, 3, 11}, Dotted{3, 12, 3, -12},
    Dotted{0, 5, 3, 5},     Dotted{0, -4, 3, -4},        Ball{kOpenToo, 3, 5},
    Ball{kClosed, 3, -4},
};
// The function of the second step with the value -4 at 2.
constexpr Mark kImagemDiferente[] = {
    Branch{xMais3, -12, 2}, Branch{seteMenosX, 2, 12}, Dotted{2, 12, 2, -12},
    Dotted{2, 5, 0, 5},     Dotted{0, -4, 2, -4},      Ball{kOpen, 2, 5},
    Ball{kClosed, 2, -4},
};
// -x - 11 for x <= -5, x - 1 for x > -5: the branches meet at (-5, -6).
constexpr Mark kContínuaMenos5[] = {
    Branch{menosXMenos11, -12, -5},
    Branch{xMenos1, -5, 12},
    Dotted{-5, -6, -5, 0},
    Dotted{-5, -6, 0, -6},
};
// One expression, continuous everywhere; the guide lines meet at (4, 4).
constexpr Mark kContínuaSeno[] = {Branch{seno, -12, 12}, Dotted{4, 4, 0, 4}, Dotted{4, 4, 4, 0}};

constexpr bool kFinal = true;

// Step k is row k - 1; each draws its whole graph afresh, so any step shows
// the same whichever way it is reached.
constexpr Step kSteps[kLastStep] = {
    {1, ExampleGraph{kDescontínuaSalto}},
    {2, ExampleGraph{kDescontínuaBuraco}},
    {3, ExampleGraph{kContínuaEsquerda}},
    {4, ExampleGraph{kContínuaDireita}},
    {5, ExampleGraph{kImagemDiferente}},
    {6, ExampleGraph{kContínuaMenos5}},
    {7, ExampleGraph{kContínuaSeno}, -1, kFinal},
};

// Seguinte is disabled at the last step.
constexpr Plan kPlan{kSteps, false};

}  // namespace

const kit::lesson::Plan& plan() { return kPlan; }

const Step& step(int k) { return kPlan.step(k); }

}  // namespace continuity_lesson
