// Asymptotes read through the engine, and the value a branch tends to at an
// end or a hole: the lines a page draws, the balls it places.

#include "limits/Asymptotes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace limits;

namespace {

std::string verticalText(const char* text) {
    const std::vector<double> xs = verticalAsymptotes(functionOf(text), -12, 12, 0.0001);
    if (xs.empty()) return "nenhuma";
    std::string lines;
    for (double x : xs) lines += (lines.empty() ? "x = " : "; x = ") + shortNumber(x);
    return lines;
}

TEST(Vertical, WhereTheEngineFindsAnInfiniteLimitBesideACandidate) {
    struct Case {
        const char* text;
        const char* lines;
    };
    for (const Case& c : {
             Case{"ln(x+2)", "x = -2"},                    // the end of the domain
             Case{"ln(x)", "x = 0"},                       // located within 10^-23 of 0
             Case{"arctgh(x)", "x = -1; x = 1"},
             Case{"1/(x^2-4)", "x = -2; x = 2"},           // sign changes
             Case{"2x^2/(x^2-9)", "x = -3; x = 3"},
             Case{"1/x^2", "x = 0"},                       // a run of undone divisions, its middle
             Case{"exp(1/x)", "x = 0"},                    // overflows beside it
             Case{"1/abs(x-0.123456)", "x = 0.1235"},      // a peak between samples
             Case{"ln(abs(x))", "x = 0"},                  // a peak barely above its neighbours
             Case{"tg(x)", "x = -11; x = -7.854; x = -4.712; x = -1.571; x = 1.571; x = 4.712; x = 7.854; x = 11"},
             Case{"1/cos(x/2)", "x = -9.425; x = -3.142; x = 3.142; x = 9.425"},
             Case{"cotg(x)", "x = -9.425; x = -6.283; x = -3.142; x = 0; x = 3.142; x = 6.283; x = 9.425"},
             Case{"x*cosec(x)", "x = -9.425; x = -6.283; x = -3.142; x = 3.142; x = 6.283; x = 9.425"},
             Case{"(x^2-4)/(x-2)", "nenhuma"},             // removable
             Case{"(x^2-1)/(x-1)", "nenhuma"},
             Case{"sqr(x)", "nenhuma"},                    // an end of the domain with a finite limit
             Case{"sen(x)", "nenhuma"},                    // smooth tops and roots
             Case{"sen(1/x)", "nenhuma"},
             Case{"x^2", "nenhuma"},
         }) {
        EXPECT_EQ(verticalText(c.text), c.lines) << c.text;
    }
    // The abscissa itself, as it is shown: pi/2 to double precision, 1 exactly.
    const std::vector<double> tangent = verticalAsymptotes(functionOf("tg(x)"), 0, 3, 0.0001);
    ASSERT_EQ(tangent.size(), 1u);
    EXPECT_NEAR(tangent[0], 1.5707963267948966, 1e-12);
    EXPECT_EQ(verticalAsymptotes(functionOf("arctgh(x)"), -12, 12, 0.0001).back(), 1);
}

TEST(Vertical, AWildFunctionCannotStallTheSearch) {
    // rnd has a sign change or a peak at nearly every sample: the checks stop
    // at their budget, and find nothing.
    EXPECT_EQ(verticalText("rnd"), "nenhuma");
}

TEST(Horizontal, AtAFiniteLimit) {
    EXPECT_EQ(horizontalAsymptote(functionOf("(3x^2+1)/(x^2+5)"), true), 3);
    EXPECT_EQ(horizontalAsymptote(functionOf("2x/sqr(4x^2+1)"), false), -1);
    EXPECT_EQ(horizontalAsymptote(functionOf("exp(x)"), false), 0);
    EXPECT_EQ(horizontalAsymptote(functionOf("exp(x)"), true), std::nullopt);
    EXPECT_EQ(horizontalAsymptote(functionOf("arctgh(x/20)"), true), std::nullopt);
    EXPECT_EQ(horizontalAsymptote(functionOf("sen(x)"), true), std::nullopt);
}

TEST(Oblique, SlopeAsShownThenIntercept) {
    struct Case {
        const char* text;
        bool right;
        const char* line;
    };
    for (const Case& c : {
             Case{"(x^2+2x)/(x-1)", true, "y = x + 3"},
             Case{"(x^2+2x)/(x-1)", false, "y = x + 3"},
             Case{"sqr(x^2+4)", true, "y = x"},
             Case{"sqr(x^2+4)", false, "y = -x"},
             Case{"2x^2/(x^2-9)", true, "y = 2"},
             Case{"2x^3/(2x^2-8)", false, "y = x"},
             Case{"-2+abs(x^3/(2x^2-8))", false, "y = -0.5x - 2"},
             Case{"-2+abs(x^3/(2x^2-8))", true, "y = 0.5x - 2"},
             Case{"(x^3-2x^2)/(x^2-1)", true, "y = x - 2"},
             // An irrational slope: b is read only as far as m's error allows.
             Case{"1.4142135623730951x+1+1/x", true, "y = 1.414x + 1"},
             Case{"x/3+sen(x)/x", true, "y = 0.3333x"},
         }) {
        const auto line = obliqueAsymptote(functionOf(c.text), c.right);
        ASSERT_TRUE(line) << c.text;
        EXPECT_EQ(lineText(*line), c.line) << c.text;
    }
    for (const char* none : {"x^2", "sen(x)", "x*sen(x)", "ln(x)", "exp(x)"})
        EXPECT_FALSE(obliqueAsymptote(functionOf(none), true)) << none;
}

TEST(Texts, LinesAndNumbersAsTheTableWritesThem) {
    EXPECT_EQ(lineText({0.5, -2}), "y = 0.5x - 2");
    EXPECT_EQ(lineText({1, 3}), "y = x + 3");
    EXPECT_EQ(lineText({-1, 0}), "y = -x");
    EXPECT_EQ(lineText({0, 2}), "y = 2");
    EXPECT_EQ(lineText({0, -0.00004}), "y = 0");
    EXPECT_EQ(lineText({0.00004, 1}), "y = 1");
    EXPECT_EQ(lineText({-2.5, 0.00004}), "y = -2.5x");
    EXPECT_EQ(lineText({1.23456, 1234567}), "y = 1.235x + 1235000");
    EXPECT_EQ(shortNumber(-2), "-2");
    EXPECT_EQ(shortNumber(1.0 / 3), "0.3333");
    EXPECT_EQ(shortNumber(-0.00001), "0");
    EXPECT_EQ(shortNumber(0.0001234), "0.0001234");
    EXPECT_EQ(shownValue(0.99999999999, 1e-9), 1);
    EXPECT_EQ(shownValue(2.0000000001, 1e-12), 2.0000000001);
    EXPECT_EQ(shownValue(-1.999998, 1e-9), -1.999998);
}

// The value a branch tends to where it has no value, rounded so that it
// compares equal with a typed number; nothing where it is no number.
TEST(Tended, AsABallIsPlaced) {
    struct Case {
        const char* text;
        double a;
        Towards towards;
        std::optional<double> value;
    };
    for (const Case& c : {
             Case{"(x^2-4)/(x-2)", 2, Towards::Left, 4},
             Case{"(x^2-1)/(x-1)", 1, Towards::BothWays, 2},
             Case{"sen(x)/x", 0, Towards::Left, 1},
             Case{"x^2/x", 0, Towards::Right, 0},
             Case{"(x-1)/(x^2+x-2)", 1, Towards::Right, 0.33333333},
             Case{"123456.789123x/x", 0, Towards::Right, 123456.79},
             Case{"sqr(x)", 0, Towards::BothWays, 0},             // one side has no values
             Case{"sqr(x)", -12, Towards::Right, std::nullopt},   // none near: no ball
             Case{"ln(x)", -12, Towards::Right, std::nullopt},
             Case{"cotg(x)", 0, Towards::Left, std::nullopt},     // - infinity: no ball
             Case{"abs(x)/x", 0, Towards::BothWays, std::nullopt},  // the sides disagree
         }) {
        const auto y = tendedValue(functionOf(c.text), c.a, c.towards);
        EXPECT_EQ(y, c.value) << c.text;
        if (y) {
            EXPECT_FALSE(std::signbit(*y) && *y == 0) << "no -0: " << c.text;
        }
    }
}

}  // namespace
