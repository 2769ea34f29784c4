// The continuity lesson's step table without widgets: each step's picture,
// buttons, branches, dotted guide lines and balls, and the facts its
// pictures state about the graphs.

#include "lessons/continuity/ContinuityLesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace continuity_lesson;

namespace {

namespace lesson = kit::lesson;

// The example graph step k draws.
lesson::Graph graphOf(int k) { return std::get<lesson::ExampleGraph>(step(k).graph).graph; }

// A branch by its interval and the values at its two ends.
struct BranchEnds {
    double from, to, yFrom, yTo;
};
struct Line {
    double x1, y1, x2, y2;
};
struct BallAt {
    int icon;
    double x, y;
};

struct StepCase {
    const char* name;
    int k;
    bool anterior, seguinte, final;
    std::vector<BranchEnds> branches;
    std::vector<Line> dotted;
    std::vector<BallAt> balls;
};

// The marks of a step's graph, sorted by kind, and the order the kinds came in.
struct Marks {
    std::vector<lesson::Branch> branches;
    std::vector<lesson::Dotted> dotted;
    std::vector<lesson::Ball> balls;
    std::string kinds;  // one letter a mark: b(ranch), d(otted), o (ball), c(olour)
};
Marks marksOf(int k) {
    Marks m;
    for (const lesson::Mark& mark : graphOf(k)) {
        if (const auto* b = std::get_if<lesson::Branch>(&mark)) m.branches.push_back(*b), m.kinds += 'b';
        if (const auto* d = std::get_if<lesson::Dotted>(&mark)) m.dotted.push_back(*d), m.kinds += 'd';
        if (const auto* o = std::get_if<lesson::Ball>(&mark)) m.balls.push_back(*o), m.kinds += 'o';
        if (std::holds_alternative<lesson::Colour>(mark)) m.kinds += 'c';
    }
    return m;
}

// The abscissas of a branch, as the page walks them.
template <class F>
void walk(const lesson::Branch& b, F&& at) {
    for (double x = b.from; x <= b.to; x += 0.001) at(x);
}

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, DrawWhatTheirPicturesTell) {
    const StepCase& c = GetParam();
    const lesson::Step& row = step(c.k);
    EXPECT_EQ(row.picture, c.k);
    const lesson::StepState state = plan().state(c.k);
    EXPECT_EQ(state.atEnd.anterior, c.anterior);
    EXPECT_EQ(state.atEnd.seguinte, c.seguinte);
    EXPECT_FALSE(state.animated || state.atEnd.parar);
    EXPECT_EQ(row.final, c.final);

    const Marks m = marksOf(c.k);
    // The branches first, then the guide lines, then the balls; all in colour 9.
    EXPECT_EQ(m.kinds, std::string(c.branches.size(), 'b') + std::string(c.dotted.size(), 'd') +
                           std::string(c.balls.size(), 'o'));
    ASSERT_EQ(m.branches.size(), c.branches.size());
    for (std::size_t i = 0; i < c.branches.size(); ++i) {
        const lesson::Branch& b = m.branches[i];
        SCOPED_TRACE("branch " + std::to_string(i));
        EXPECT_EQ(b.from, c.branches[i].from);
        EXPECT_EQ(b.to, c.branches[i].to);
        EXPECT_NEAR(b.f(b.from), c.branches[i].yFrom, 1e-4);
        EXPECT_NEAR(b.f(b.to), c.branches[i].yTo, 1e-4);
        // Unclipped, and every point inside the window.
        EXPECT_FALSE(b.clipped);
        walk(b, [&](double x) {
            const double y = b.f(x);
            if (!(y >= -12.0001 && y <= 12.0001)) ADD_FAILURE() << "f(" << x << ") = " << y << " outside the window";
        });
    }

    ASSERT_EQ(m.dotted.size(), c.dotted.size());
    for (std::size_t i = 0; i < c.dotted.size(); ++i) {
        SCOPED_TRACE("dotted line " + std::to_string(i));
        EXPECT_EQ(m.dotted[i].x1, c.dotted[i].x1);
        EXPECT_EQ(m.dotted[i].y1, c.dotted[i].y1);
        EXPECT_EQ(m.dotted[i].x2, c.dotted[i].x2);
        EXPECT_EQ(m.dotted[i].y2, c.dotted[i].y2);
    }
    ASSERT_EQ(m.balls.size(), c.balls.size());
    for (std::size_t i = 0; i < c.balls.size(); ++i) {
        SCOPED_TRACE("ball " + std::to_string(i));
        EXPECT_EQ(m.balls[i].icon, c.balls[i].icon);
        EXPECT_EQ(m.balls[i].x, c.balls[i].x);
        EXPECT_EQ(m.balls[i].y, c.balls[i].y);
    }
}

// Icons 8 and 9 are open balls, 10 a closed one.
INSTANTIATE_TEST_SUITE_P(
    Lesson, Steps,
    ::testing::Values(
        StepCase{"jump_not_in_domain", 1, false, true, false,
                 {{-12, 2, -9, 5}, {2, 10, -4, -12}},
                 {{2, 12, 2, -12}, {2, 5, 0, 5}, {2, -4, 0, -4}},
                 {{8, 2, 5}, {9, 2, -4}}},
        StepCase{"hole_not_in_domain", 2, true, true, false,
                 {{-12, 2, -9, 5}, {2, 12, 5, -5}},
                 {{2, 12, 2, -12}, {2, 5, 0, 5}, {2, 5, 2, 0}},
                 {{8, 2, 5}}},
        StepCase{"continuous_from_the_left", 3, true, true, false,
                 {{-12, -1, 8, -3}, {-1, 12, -6, 7}},
                 {{-1, 12, -1, -12}, {-1, -3, 0, -3}, {-1, -6, 0, -6}},
                 {{10, -1, -3}, {9, -1, -6}}},
        StepCase{"continuous_from_the_right", 4, true, true, false,
                 {{-12, 3, -10, 5}, {3, 11, -4, -12}},
                 {{3, 12, 3, -12}, {0, 5, 3, 5}, {0, -4, 3, -4}},
                 {{9, 3, 5}, {10, 3, -4}}},
        StepCase{"value_differs_from_limit", 5, true, true, false,
                 {{-12, 2, -9, 5}, {2, 12, 5, -5}},
                 {{2, 12, 2, -12}, {2, 5, 0, 5}, {0, -4, 2, -4}},
                 {{8, 2, 5}, {10, 2, -4}}},
        StepCase{"continuous_at_minus_5", 6, true, true, false,
                 {{-12, -5, 1, -6}, {-5, 12, -6, 11}},
                 {{-5, -6, -5, 0}, {-5, -6, 0, -6}},
                 {}},
        StepCase{"continuous_everywhere", 7, true, false, true,
                 {{-12, 12, -5.1557, 5.7557}},
                 {{4, 4, 0, 4}, {4, 4, 4, 0}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Step 6: the two branches meet at (-5, -6), where both guide lines start.
TEST(Facts, StepSixBranchesMeetWhereTheGuideLinesEnd) {
    const Marks m = marksOf(6);
    ASSERT_EQ(m.branches.size(), 2u);
    EXPECT_EQ(m.branches[0].to, -5);
    EXPECT_EQ(m.branches[1].from, -5);
    EXPECT_EQ(m.branches[0].f(-5), -6);
    EXPECT_EQ(m.branches[1].f(-5), -6);
    for (const lesson::Dotted& d : m.dotted) {
        EXPECT_EQ(d.x1, -5);
        EXPECT_EQ(d.y1, -6);
    }
    EXPECT_TRUE(m.balls.empty());
}

// Step 7: the guide lines meet at (4, 4); the curve passes there at about 4.01.
TEST(Facts, StepSevenCurvePassesNearTheGuideLinesCorner) {
    const Marks m = marksOf(7);
    ASSERT_EQ(m.branches.size(), 1u);
    EXPECT_NEAR(m.branches[0].f(4), 4.0105, 0.0005);
    EXPECT_NEAR(m.branches[0].f(0), 0.3, 1e-12);
    // A single expression: no jump anywhere between two neighbouring points.
    double previous = m.branches[0].f(-12);
    walk(m.branches[0], [&](double x) {
        const double y = m.branches[0].f(x);
        EXPECT_LT(std::fabs(y - previous), 0.0011) << "at " << x;
        previous = y;
    });
}

// Each step draws its own graph: the seven graphs are all different.
TEST(Table, EveryStepHasItsOwnGraph) {
    for (int k = 1; k <= kLastStep; ++k)
        for (int j = k + 1; j <= kLastStep; ++j) EXPECT_NE(graphOf(k).data(), graphOf(j).data()) << k << ", " << j;
}

// Every step draws its whole graph: shown at once, however reached, a step
// is rebuilt from itself.
TEST(Table, EveryStepIsRebuiltFromItself) {
    for (int k = 1; k <= kLastStep; ++k) EXPECT_EQ(plan().state(k).rebuiltAt, k) << k;
}

// Steps outside 1..7 are read as the nearest end.
TEST(Table, StepsOutsideTheLessonAreKeptToItsEnds) {
    EXPECT_EQ(&step(0), &step(1));
    EXPECT_EQ(&step(-3), &step(1));
    EXPECT_EQ(&step(8), &step(7));
    EXPECT_EQ(step(8).picture, 7);
}

}  // namespace
