// Evaluations read as values of the function, and the value a function tends
// to where it has none.
#include "Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Values, DomainStopsAndUndoneDivisionsAreNoValues) {
    EXPECT_EQ(eqn::Evaluator("(x^2-1)/(x-1)").at(3).value(), 4);
    // The interpreter would hand back 0, the dividend.
    EXPECT_EQ(eqn::Evaluator("(x^2-1)/(x-1)").at(1).value(), std::nullopt);
    EXPECT_EQ(eqn::Evaluator("ln(x)").at(-1).value(), std::nullopt);
    EXPECT_EQ(eqn::Evaluator("arccosh(x)").at(0.5).value(), std::nullopt);  // no status code written
    EXPECT_EQ(eqn::Evaluator("(x-1)^(-1)").at(1).value(), std::nullopt);    // failure 11
    EXPECT_EQ(eqn::Evaluator("1000+x").at(0).value(), 1000);                // a computed 1000 is a value
}

TEST(Values, ReadingTellsWhatTheEvaluationWas) {
    eqn::Evaluator quotient("(x^2-1)/(x-1)");
    const eqn::Reading& r = quotient.at(1);
    EXPECT_FALSE(r.failed);
    EXPECT_TRUE(r.divisionUndone);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.status, 18);

    eqn::Evaluator root("sqr(x)");
    EXPECT_TRUE(root.at(-1).domainViolation);
    EXPECT_EQ(root.reading().y, 1000);
    EXPECT_EQ(root.reading().status, 1);
    // A polynomial after it: the status belongs to its own evaluation.
    EXPECT_EQ(eqn::Evaluator("x^2").at(1.5).status, 0);

    // A failure keeps the previous value and tells why.
    eqn::Evaluator power("x^0.5");
    EXPECT_EQ(power.at(4).y, 2);
    EXPECT_TRUE(power.at(-4).failed);
    EXPECT_EQ(power.reading().y, 2);
    EXPECT_EQ(power.reading().error,
              "Cálculo impossível: uma potência de base negativa com expoente não inteiro, "
              "ou uma função com um argumento que não pode receber.");
}

TEST(Values, NumbersAreEvaluatedOnTheirOwn) {
    EXPECT_NEAR(eqn::Evaluator("pi/2").alone().y, 1.5707963, 1e-6);
    eqn::Evaluator namingX("x+2");
    const eqn::Reading& x = namingX.alone();
    EXPECT_TRUE(x.failed);
    EXPECT_EQ(x.error, "Variável não definida: x");
    EXPECT_EQ(eqn::failureDescription(6),
              "Número grande demais: o cálculo chegou a um valor maior do que o computador consegue guardar.");
}

struct NearCase {
    const char* name;
    const char* text;
    double a;
    eqn::Outward side;
    double lo, hi;
    std::optional<double> expected;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.text << " near " << c.a; }

class Nearest : public ::testing::TestWithParam<NearCase> {};

TEST_P(Nearest, FirstValueOutward) {
    const NearCase& c = GetParam();
    eqn::Evaluator f(c.text);
    const auto y = eqn::nearestValue([&](double x) { return f.at(x).value(); }, c.a, c.side, c.lo, c.hi);
    ASSERT_EQ(y.has_value(), c.expected.has_value());
    if (y) {
        EXPECT_NEAR(*y, *c.expected, std::fabs(*c.expected) * 1e-12);
    }
}

using eqn::Outward;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Searches, Nearest,
    ::testing::Values(
        // 1/x^2 leaves its divisions undone while x^2 <= 0.000001: 0.0016 is the first.
        NearCase{"SquarePoleRight", "1/x^2", 0, Outward::Right, -12, 12, 1 / (0.0016 * 0.0016)},
        NearCase{"CubePoleLeft", "1/x^3", 0, Outward::Left, -12, 12, 1 / (-0.0128 * 0.0128 * 0.0128)},
        NearCase{"FirstTryIsTheNearest", "1/x", 0, Outward::Right, -12, 12, 10000},
        NearCase{"RemovableGapLeftFirst", "(x^2-1)/(x-1)", 1, Outward::BothWays, -12, 12, 1.9999},
        NearCase{"OtherSideWhenLeftHasNone", "sqr(x)", 0, Outward::BothWays, -12, 12, 0.01},
        NearCase{"NoneOnTheLeftOfARoot", "sqr(x)", 0, Outward::Left, -12, 0, std::nullopt},
        NearCase{"NotBeyondTheBound", "1/x^2", 0, Outward::Right, -12, 0.001, std::nullopt},
        NearCase{"NaNPoint", "x", kNaN, Outward::BothWays, -12, 12, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class Tended : public ::testing::TestWithParam<NearCase> {};

// The value a function tends to is exact where a typed number would be, so
// that it compares equal with one.
TEST_P(Tended, LineThroughTheTwoNearestValues) {
    const NearCase& c = GetParam();
    eqn::Evaluator f(c.text);
    const auto y = eqn::tendedValue([&](double x) { return f.at(x).value(); }, c.a, c.side, c.lo, c.hi);
    ASSERT_EQ(y.has_value(), c.expected.has_value());
    if (y) {
        EXPECT_EQ(*y, *c.expected);
        EXPECT_FALSE(std::signbit(*y) && *y == 0) << "no -0";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, Tended,
    ::testing::Values(
        NearCase{"RemovableGap", "(x^2-4)/(x-2)", 2, Outward::Left, -12, 2, 4},
        NearCase{"RemovableGapBothWays", "(x^2-1)/(x-1)", 1, Outward::BothWays, -12, 12, 2},
        NearCase{"SineOverX", "sen(x)/x", 0, Outward::Left, -12, 0, 1},
        NearCase{"ZeroLimitIsZero", "x^2/x", 0, Outward::Right, 0, 12, 0},
        NearCase{"ZeroLimitFromTheLeft", "x^2/x", 0, Outward::Left, -12, 0, 0},
        NearCase{"ThirdToEightDigits", "(x-1)/(x^2+x-2)", 1, Outward::Right, 1, 12, 0.33333333},
        NearCase{"LargeValueToEightDigits", "123456.789123x/x", 0, Outward::Right, 0, 12, 123456.79},
        // Where the second point would leave the interval, the nearest value alone.
        NearCase{"SecondPointOutside", "(x^2-4)/(x-2)", 2, Outward::Left, 1.99985, 2, 3.9999},
        NearCase{"NoneNearby", "sqr(x)", -1, Outward::Left, -12, -1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
