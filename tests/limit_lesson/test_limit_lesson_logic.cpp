// The limit lesson's tables without widgets: the state each step leaves
// (the step its window is rebuilt from, its pictures and buttons), the
// pictures in order, the graphs' marks and the values an
// animation shows where its function has none.

#include "interpreter/Steps.h"
#include "lessons/limit/LimitLesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <variant>

namespace {

namespace lesson = kit::lesson;
using limit_lesson::Procedure;

// A step is a state: showing step n at once rebuilds the window from the
// step that drew it afresh and carries out the steps after it; its picture
// while its animation runs and once it is over; Anterior from step 2 on,
// Seguinte always (at step 40 it shows step 40 again), Parar only while an
// animation runs; whether it ends on the picture the step before ended on.
TEST(LimitLessonStates, EveryStepIsRebuiltFromTheStepThatDrewItsWindow) {
    struct Row {
        int step, rebuiltAt, pictureDuring, pictureAtEnd;
    };
    const Row kRows[] = {
        {1, 1, 1, 1},     {2, 2, 2, 2},     {3, 3, 3, 3},     {4, 3, 4, 4},     {5, 3, 5, 5},
        {6, 3, 6, 6},     {7, 3, 8, 8},     {8, 3, 9, 9},     {9, 3, 10, 10},   {10, 3, 11, 11},
        {11, 3, 12, 12},  {12, 12, 13, 13}, {13, 12, 13, 14}, {14, 12, 14, 15}, {15, 12, 16, 16},
        {16, 12, 17, 17}, {17, 12, 17, 17}, {18, 18, 18, 18}, {19, 18, 18, 18}, {20, 18, 18, 19},
        {21, 21, 20, 20}, {22, 22, 21, 21}, {23, 22, 22, 22}, {24, 22, 23, 23}, {25, 25, 24, 24},
        {26, 25, 24, 24}, {27, 27, 25, 25}, {28, 27, 25, 25}, {29, 29, 26, 26}, {30, 29, 27, 27},
        {31, 31, 28, 28}, {32, 31, 29, 29}, {33, 33, 30, 30}, {34, 33, 30, 30}, {35, 35, 31, 31},
        {36, 35, 31, 31}, {37, 37, 32, 32}, {38, 37, 32, 32}, {39, 39, 33, 33}, {40, 39, 34, 34},
    };
    const std::set<int> kAnimated{3, 4, 13, 14, 19, 20, 23, 24, 26, 28, 30, 32, 34, 36, 38};
    // Steps that end on the picture the step before ended on.
    const std::set<int> kPictureAgain{17, 19, 26, 28, 34, 36, 38};
    for (const Row& r : kRows) {
        const lesson::StepState s = limit_lesson::plan().state(r.step);
        const bool animated = kAnimated.count(r.step) > 0;
        EXPECT_EQ(s.step, r.step);
        EXPECT_EQ(s.rebuiltAt, r.rebuiltAt) << "step " << r.step;
        EXPECT_EQ(s.animated, animated) << "step " << r.step;
        EXPECT_EQ(s.during.picture, r.pictureDuring) << "step " << r.step;
        EXPECT_EQ(s.atEnd.picture, r.pictureAtEnd) << "step " << r.step;
        EXPECT_EQ(s.final, r.step == 40) << "step " << r.step;
        EXPECT_EQ(s.pictureAgain, kPictureAgain.count(r.step) > 0) << "step " << r.step;
        for (const lesson::Controls& c : {s.during, s.atEnd}) {
            EXPECT_EQ(c.anterior, r.step >= 2) << "step " << r.step;
            EXPECT_TRUE(c.seguinte) << "step " << r.step;
        }
        EXPECT_EQ(s.during.parar, animated) << "step " << r.step;
        EXPECT_FALSE(s.atEnd.parar) << "step " << r.step;
    }
    // Step 0: the cover and picture 0, only Seguinte; values outside are kept to the range.
    const lesson::StepState cover = limit_lesson::plan().state(0);
    EXPECT_EQ(cover.rebuiltAt, 0);
    EXPECT_EQ(cover.atEnd.picture, 0);
    EXPECT_FALSE(cover.atEnd.anterior || cover.atEnd.parar || cover.animated);
    EXPECT_TRUE(cover.atEnd.seguinte);
    EXPECT_EQ(limit_lesson::plan().state(-3).step, 0);
    EXPECT_EQ(limit_lesson::plan().state(41).step, 40);
}

TEST(LimitLessonTables, EveryPictureButTheUnusedOneIsShownInOrder) {
    std::set<int> shown;
    int previous = 0;
    for (int k = 1; k <= limit_lesson::kLastStep; ++k) {
        const lesson::Step& s = limit_lesson::step(k);
        EXPECT_GE(s.picture, previous) << "step " << k;  // the pictures never go back
        shown.insert(s.picture);
        if (s.pictureAfter >= 0) shown.insert(s.pictureAfter);
        previous = s.pictureAfter >= 0 ? s.pictureAfter : s.picture;
    }
    for (int p = 1; p <= 34; ++p) EXPECT_EQ(shown.count(p), p == 7 ? 0u : 1u) << "picture " << p;
    EXPECT_EQ(limit_lesson::step(7).picture, 8);
    EXPECT_TRUE(limit_lesson::step(40).final);
    EXPECT_EQ(limit_lesson::step(40).picture, 34);
    // Past the last step the last row stays.
    EXPECT_EQ(&limit_lesson::step(41), &limit_lesson::step(40));
}

// The points a graph's branch gives, by repeated addition of 0.001.
struct Sampled {
    int points = 0;
    double firstX = 0, lastX = 0;
};
Sampled sample(const lesson::Branch& b) {
    Sampled s;
    for (eqn::Steps x(b.from, b.to, 0.001); x.running(); x.advance()) {
        const double y = b.f(x.x());
        if (!std::isfinite(y) || (b.clipped && !(-12 < y && y < 12))) continue;
        if (s.points++ == 0) s.firstX = x.x();
        s.lastX = x.x();
    }
    return s;
}

template <class T>
std::vector<T> marksOf(Procedure p) {
    std::vector<T> found;
    for (const lesson::Mark& m : limit_lesson::graph(p))
        if (const auto* t = std::get_if<T>(&m)) found.push_back(*t);
    return found;
}

TEST(LimitLessonGraphs, BranchesAndTheirEnds) {
    // The jump: x + 2 up to 2, -1 - x from 2 to 11, open balls at both ends.
    const auto salto = marksOf<lesson::Branch>(Procedure::DesenharSalto);
    ASSERT_EQ(salto.size(), 2u);
    EXPECT_DOUBLE_EQ(salto[0].f(2), 4);
    EXPECT_DOUBLE_EQ(salto[1].f(2), -3);
    EXPECT_NEAR(sample(salto[1]).lastX, 11, 1e-9);
    const auto balls = marksOf<lesson::Ball>(Procedure::DesenharSalto);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(balls[0].icon, 8);
    EXPECT_DOUBLE_EQ(balls[0].y, 4);
    EXPECT_EQ(balls[1].icon, 9);
    EXPECT_DOUBLE_EQ(balls[1].y, -3);

    // (x - 1)/(x + 3), clipped: a gap from about -3.364 to -2.692.
    const auto menos3 = marksOf<lesson::Branch>(Procedure::DesenharAssimptotaMenos3);
    ASSERT_EQ(menos3.size(), 1u);
    EXPECT_TRUE(menos3[0].clipped);
    const lesson::Branch left{menos3[0].f, -12, -3, true}, right{menos3[0].f, -3, 12, true};
    EXPECT_NEAR(sample(left).lastX, -3 - 4.0 / 11, 0.002);
    EXPECT_NEAR(sample(right).firstX, -3 + 4.0 / 13, 0.002);

    // x^2/4 - 8, clipped where |x| reaches sqrt(80).
    const auto infinita = marksOf<lesson::Branch>(Procedure::DesenharParábolaInfinita);
    ASSERT_EQ(infinita.size(), 1u);
    const Sampled s = sample(infinita[0]);
    EXPECT_NEAR(s.firstX, -std::sqrt(80.0), 0.002);
    EXPECT_NEAR(s.lastX, std::sqrt(80.0), 0.002);

    // sin(1/x) at 0 is no number: the point is skipped, the rest drawn.
    const auto senoInverso = marksOf<lesson::Branch>(Procedure::DesenharSenoInverso);
    ASSERT_EQ(senoInverso.size(), 1u);
    EXPECT_GE(sample(senoInverso[0]).points, 24000);
}

TEST(LimitLessonGraphs, AsymptotesAreBlackAndDotted) {
    for (Procedure p : {Procedure::DesenharAssimptotas4, Procedure::DesenharAssimptotas3,
                        Procedure::DesenharAssimptotasHorizontais, Procedure::DesenharAssimptotaOblíqua,
                        Procedure::DesenharDuasOblíquas}) {
        const auto colours = marksOf<lesson::Colour>(p);
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(colours[0].index, 0);
        EXPECT_FALSE(marksOf<lesson::Dotted>(p).empty());
    }
    // y = x + 1 across the window.
    const auto oblíqua = marksOf<lesson::Dotted>(Procedure::DesenharAssimptotaOblíqua);
    ASSERT_EQ(oblíqua.size(), 1u);
    EXPECT_DOUBLE_EQ(oblíqua[0].y1, oblíqua[0].x1 + 1);
    EXPECT_DOUBLE_EQ(oblíqua[0].y2, oblíqua[0].x2 + 1);
}

// Marking two values only adds to the jump graph: no branch of its own.
TEST(LimitLessonGraphs, MarkingTwoValuesAddsLinesAndBalls) {
    EXPECT_TRUE(marksOf<lesson::Branch>(Procedure::MarcarDoisValores).empty());
    EXPECT_EQ(marksOf<lesson::Dotted>(Procedure::MarcarDoisValores).size(), 4u);
    std::set<int> icons;
    for (const lesson::Ball& b : marksOf<lesson::Ball>(Procedure::MarcarDoisValores)) icons.insert(b.icon);
    EXPECT_EQ(icons, (std::set<int>{0, 1, 2, 4, 5, 6}));
}

TEST(LimitLessonAnimations, PassesEndWhereTheTableSays) {
    struct Row {
        Procedure p;
        double firstX, lastX;  // of the last pass
        int passes;
    };
    const Row kRows[] = {
        {Procedure::AproximarSaltoEsquerda, -12, 2, 1},
        {Procedure::AproximarSaltoDireita, 11, 2, 1},
        {Procedure::AproximarMenos3Esquerda, -12, -3.001, 1},
        {Procedure::AproximarMenos3Direita, 12, -2.999, 1},
        {Procedure::AproximarAssimptotas4, 12, 4.001, 4},
        {Procedure::AproximarInfinitoOblíqua, 0, 12, 2},
    };
    for (const Row& r : kRows) {
        const lesson::Animation& a = limit_lesson::animation(r.p);
        ASSERT_EQ(int(a.passes.size()), r.passes);
        const lesson::Pass& last = a.passes.back();
        double x = last.from, lastX = x;
        for (eqn::Steps s(last.from, last.to, last.step); s.running(); s.advance()) lastX = s.x();
        EXPECT_DOUBLE_EQ(x, r.firstX);
        // Repeated addition stops within one step of the end, never past it.
        EXPECT_NEAR(lastX, r.lastX, 0.0011);
        EXPECT_TRUE(last.step > 0 ? lastX <= last.to + 1e-9 : lastX >= last.to - 1e-9);
    }
}

// Where a tolerant animation's function has no value (at 0), the value
// shown stays the previous one: 0 before any, then the end of the pass before.
TEST(LimitLessonAnimations, ATolerantAnimationKeepsThePreviousValue) {
    struct Row {
        Procedure p;
        double firstShown;   // at the first x of the first pass
        double secondStart;  // at the first x of the second pass
    };
    const Row kRows[] = {
        {Procedure::AproximarInfinitoOblíqua, 0, 133.0 / -12},    // (144 - 12 + 1)/(-12)
        {Procedure::AproximarInfinitoDuasOblíquas, 0, 169.0 / 12 - 2},
        {Procedure::AproximarAssimptotas4, 1.0 / (4 - 12), 0.25},  // 1/(4 - |0|): a value
    };
    for (const Row& r : kRows) {
        const lesson::Animation& a = limit_lesson::animation(r.p);
        ASSERT_TRUE(a.tolerant);
        lesson::ShownValue value(a);
        const lesson::Pass& first = a.passes[0];
        EXPECT_NEAR(value.at(first.from), r.firstShown, 1e-12);
        double x = first.from;
        for (eqn::Steps s(first.from, first.to, first.step); s.running(); s.advance()) {
            x = s.x();
            value.at(x);
        }
        EXPECT_NEAR(value.at(a.passes[1].from), r.secondStart, 1e-2) << "after x = " << x;
    }
}

}  // namespace
