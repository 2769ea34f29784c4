// The infinite-limits page's calculations without widgets: function families,
// the checks and walks of the commands, the probes' decisions and the
// non-vertical asymptotes.

#include "pages/infinite_limits/LimitLogic.h"

#include "interpreter/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace infinite;

namespace {

struct FamilyCase {
    const char* name;
    const char* text;
    int family;
};

class Family : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(Family, ClassifiesTheTextBeingDrawn) {
    EXPECT_EQ(functionFamily(GetParam().text), GetParam().family);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Family,
    ::testing::Values(
        FamilyCase{"polynomial_has_none", "x^3", 0},
        FamilyCase{"initial_function_has_none", "2x^2/(x^2-9)", 0},
        FamilyCase{"natural_log", "ln(x)", 1},
        FamilyCase{"log", "log(x)", 1},
        FamilyCase{"capitals_are_found", "LN(X)", 1},
        FamilyCase{"mixed_case", "Log(x)+1", 1},
        FamilyCase{"square_root", "sqr(x)", 2},
        FamilyCase{"sine_pt", "sen(x)", 3},
        FamilyCase{"sine_en_capitals", "SIN(x)/x", 3},
        FamilyCase{"secant", "1/cos(x/2)", 3},
        FamilyCase{"tangent", "tg(x)", 4},
        FamilyCase{"later_test_wins", "log(x)+tg(x)", 4},
        FamilyCase{"root_after_log", "sqr(ln(x))", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The page's evaluations: what each reading tells (eqn::Evaluator).
TEST(Evaluation, ReportsTheStatusOfItsOwnEvaluationOnly) {
    // A domain error left by another expression must not taint a polynomial.
    eqn::Evaluator root("sqr(x)");
    EXPECT_TRUE(root.at(-1).domainViolation);
    EXPECT_EQ(root.reading().y, 1000);

    eqn::Evaluator polynomial("x^2");
    ASSERT_FALSE(polynomial.at(1.05).failed);
    EXPECT_FALSE(polynomial.reading().domainViolation);
    EXPECT_EQ(polynomial.reading().status, 0);
    EXPECT_NEAR(polynomial.reading().y, 1.1025, 1e-12);
}

TEST(Evaluation, AFailureKeepsThePreviousValue) {
    eqn::Evaluator sampler("1/(x-2)+y");  // y is not a variable: every evaluation fails
    EXPECT_TRUE(sampler.at(3).failed);
    EXPECT_EQ(sampler.reading().y, 0);

    eqn::Evaluator power("x^0.5");
    ASSERT_FALSE(power.at(4).failed);
    EXPECT_TRUE(power.at(-4).failed);  // negative base, fractional exponent: failure 5
    EXPECT_EQ(power.reading().y, 2);
}

TEST(Evaluation, TellsAValueFromWhatIsNone) {
    eqn::Evaluator quotient("(x^2-1)/(x-1)");
    EXPECT_TRUE(quotient.at(3).isValue());
    const eqn::Reading& gap = quotient.at(1);  // the division is left undone: the dividend, 0
    ASSERT_FALSE(gap.failed);
    EXPECT_EQ(gap.y, 0);
    EXPECT_TRUE(gap.divisionUndone);
    EXPECT_FALSE(gap.isValue());

    eqn::Evaluator arccosh("arccosh(x)");
    const eqn::Reading& domain = arccosh.at(0.5);  // a domain stop that writes no code
    ASSERT_FALSE(domain.failed);
    EXPECT_EQ(domain.y, 1000);
    EXPECT_TRUE(domain.domainViolation);
    EXPECT_FALSE(domain.isValue());

    eqn::Evaluator constant("1000");
    EXPECT_TRUE(constant.at(0).isValue());
}

TEST(Point, EvaluatesExpressionsAndReportsRejectedTexts) {
    eqn::Evaluator three("3"), halfPi("pi/2"), letter("k"), open("(3");
    EXPECT_FALSE(three.alone().failed);
    EXPECT_NEAR(halfPi.alone().y, 1.5707963, 1e-6);
    EXPECT_TRUE(letter.alone().failed);
    EXPECT_FALSE(letter.reading().error.empty());
    EXPECT_TRUE(open.alone().failed);
}

struct NearCase {
    const char* name;
    const char* text;
    double x;
    int family;
    std::optional<Outcome> verdict;
};

class NearPhase : public ::testing::TestWithParam<NearCase> {};

// A step near the point decides from what the interpreter made of it.
TEST_P(NearPhase, Decides) {
    const auto& c = GetParam();
    eqn::Evaluator s(c.text);
    s.at(c.x);
    EXPECT_EQ(nearPhaseVerdict(s.reading(), c.family), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NearPhase,
    ::testing::Values(
        NearCase{"small_value_goes_on", "398", 0, 0, std::nullopt},
        NearCase{"above_400", "1/x", 0.0024, 0, Outcome::PlusInfinity},
        NearCase{"below_minus_400", "1/x", -0.0024, 0, Outcome::MinusInfinity},
        NearCase{"domain_violation_is_no_limit", "sqr(x)", -0.0001, 2, Outcome::None},
        NearCase{"domain_violation_without_code_is_no_limit", "arccosh(x)", 0.9999, 0, Outcome::None},
        // The interpreter leaves a division by a divisor within 0.000001 of 0
        // undone and hands back the dividend, 1 here: no value, no verdict (it
        // used to be read as the 1000 of a domain stop, a large value).
        NearCase{"undone_division_decides_nothing", "1/x", 0.0000000001, 0, std::nullopt},
        NearCase{"undone_division_with_large_dividend", "1000/x", 0, 0, std::nullopt},
        NearCase{"failure_decides_nothing", "(x-1)^(-1)", 1, 0, std::nullopt},
        NearCase{"log_scaled_by_500", "ln(x)", 0.44, 1, Outcome::MinusInfinity},
        NearCase{"log_not_yet", "ln(x)", 0.46, 1, std::nullopt},
        NearCase{"computed_1000_is_large", "1000+x", 0, 0, Outcome::PlusInfinity}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtInfinity, ProbeRefusesWhereTheFunctionHasNoValue) {
    auto refuses = [](const char* text, double x) {
        eqn::Evaluator s(text);
        return probeRefuses(s.at(x));
    };
    EXPECT_TRUE(refuses("log(x)", -11));      // code 17
    EXPECT_TRUE(refuses("1/(x-11)", 11));     // zero divisor, code 18
    EXPECT_TRUE(refuses("arcsech(x)", 11));   // a domain stop without a code
    EXPECT_FALSE(refuses("2x^2/(x^2-9)", 11));
    EXPECT_FALSE(refuses("x^2", -11));
}

TEST(AtInfinity, DecidesFromTheFourFarValues) {
    auto f = [](const char* text, double sign, int family) {
        eqn::Evaluator s(text);
        double y[4];
        const double xs[4] = {5000000, 5000000.5, 5000015, 5000020};
        for (int i = 0; i < 4; ++i) {
            y[i] = s.at(sign * xs[i]).y;
        }
        return limitAtInfinity(y[0], y[1], y[2], y[3], family);
    };

    LimitResult r = f("2x^2/(x^2-9)", 1, 0);
    EXPECT_EQ(r.outcome, Outcome::Number);
    EXPECT_EQ(eqn::decimalText(r.value, 2), "2");
    EXPECT_EQ(f("2x^2/(x^2-9)", -1, 0).outcome, Outcome::Number);
    EXPECT_EQ(f("x^2", 1, 0).outcome, Outcome::PlusInfinity);
    EXPECT_EQ(f("x^2", -1, 0).outcome, Outcome::PlusInfinity);
    EXPECT_EQ(f("-x", 1, 0).outcome, Outcome::MinusInfinity);
    EXPECT_EQ(f("sen(x)", 1, 3).outcome, Outcome::None);
    r = f("sen(x)/x", 1, 3);
    EXPECT_EQ(r.outcome, Outcome::Number);
    EXPECT_EQ(eqn::decimalText(r.value, 2), "0");
    EXPECT_EQ(f("ln(x)", 1, 1).outcome, Outcome::PlusInfinity);  // 500 ln 5e6, about 7712
    EXPECT_EQ(f("x^3", 1, 0).outcome, Outcome::PlusInfinity);     // with family reset to 0
    EXPECT_EQ(f("x^3", 1, 3).outcome, Outcome::None);             // what a stale family gave

    EXPECT_THROW(limitAtInfinity(1e308, 1e308, 0, 0, 1), std::overflow_error);
}

TEST(Asymptotes, VerticalAndHorizontalTests) {
    EXPECT_TRUE(verticalHit(1000.5, 0));
    EXPECT_TRUE(verticalHit(-2000, 0));
    EXPECT_FALSE(verticalHit(1000, 0));    // the domain-violation value
    EXPECT_FALSE(verticalHit(1000, 1));    // not scaled either
    EXPECT_TRUE(verticalHit(-20.5, 1));    // 50 ln x below -1000
    EXPECT_FALSE(verticalHit(-9.2, 1));    // ln(0.0001), about -460 after scaling
    EXPECT_TRUE(horizontalAgrees(2.00000001, 2.00000002));
    EXPECT_FALSE(horizontalAgrees(1e16, 1.0000004e16));
}

struct ExpressionNumberCase {
    const char* name;
    double value;
    const char* text;
};

class ExpressionNumber : public ::testing::TestWithParam<ExpressionNumberCase> {};

TEST_P(ExpressionNumber, IsPlainDecimalTheInterpreterReadsBack) {
    const auto& c = GetParam();
    const std::string text = expressionNumber(c.value);
    EXPECT_EQ(text, c.text);
    // Reads back as the same (rounded) number inside an expression.
    clsEquation e;
    e.Equation("(" + text + ")");
    e.Solve();
    EXPECT_NEAR(e.Solution(), std::round(c.value * 1e10) / 1e10, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ExpressionNumber,
    ::testing::Values(
        ExpressionNumberCase{"zero_has_a_blank", 2e-12, " 0"},
        ExpressionNumberCase{"minus_zero", -2e-12, " 0"},
        ExpressionNumberCase{"slope_half", -0.5, "-0.5"},
        ExpressionNumberCase{"small_without_exponent", -0.000004, "-0.000004"},
        ExpressionNumberCase{"rounded_to_ten_decimals", 2.00000000001234, " 2"},
        ExpressionNumberCase{"intercept", -1.999998000002, "-1.999998"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Oblique, InitialFunctionHasY2OnBothSides) {
    const ObliqueResult r = obliqueAsymptotes("2x^2/(x^2-9)", -12, 12);
    ASSERT_TRUE(r.found);
    ASSERT_TRUE(r.left && r.right);
    EXPECT_NEAR(r.left->x1, -12, 1e-12);
    EXPECT_NEAR(r.left->y1, 2, 1e-6);
    EXPECT_EQ(r.left->x2, 0);
    EXPECT_NEAR(r.left->y2, 2, 1e-6);
    EXPECT_EQ(r.right->x1, 0);
    EXPECT_NEAR(r.right->y2, 2, 1e-6);
    EXPECT_EQ(r.right->x2, 12);
    EXPECT_EQ(r.slopeExpression, "(2x^2/(x^2-9))/x");
}

TEST(Oblique, DifferentSlopesOnTheTwoSides) {
    const ObliqueResult r = obliqueAsymptotes("-2+abs(x^3/(2x^2-8))", -12, 12);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.left->y1, 6 - 2, 1e-4);    // -x/2 - 2 at -12
    EXPECT_NEAR(r.right->y2, 6 - 2, 1e-4);   // x/2 - 2 at 12
    EXPECT_NEAR(r.right->y1, 0.5 * 0.001 - 1.999998, 1e-9);  // taken at x = 0.001
    EXPECT_EQ(r.asymptoteExpression, "( 0.5)*x+ (-1.999998)");
}

TEST(Oblique, SlopeOneWithATinyIntercept) {
    const ObliqueResult r = obliqueAsymptotes("2x^3/(2x^2-8)", -12, 12);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.left->y1, -12, 1e-4);
    EXPECT_NEAR(r.right->y2, 12, 1e-4);
}

TEST(Oblique, NotFound) {
    // Slope too large; intercepts disagree; undefined on the left.
    for (const char* text : {"x^2", "sen(x)", "ln(x)", "sqr(x)"}) {
        const ObliqueResult r = obliqueAsymptotes(text, -12, 12);
        EXPECT_FALSE(r.found) << text;
        EXPECT_FALSE(r.left) << text;
    }
}

TEST(Oblique, DisagreeingSlopesEndTheCommand) {
    // sen(x^2)*x: f(x)/x oscillates, so the two slope values differ; the
    // command must stop rather than build an expression from an empty text.
    const ObliqueResult r = obliqueAsymptotes("sen(x^2)*x", -12, 12);
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.left);
    EXPECT_EQ(r.interceptExpression, "");
}

TEST(Oblique, RightSideFailureKeepsTheLeftLine) {
    // exp(x) tends to 0 on the left; on the right it overflows.
    const ObliqueResult r = obliqueAsymptotes("exp(x)", -12, 12);
    EXPECT_FALSE(r.found);
    ASSERT_TRUE(r.left);
    EXPECT_NEAR(r.left->y1, 0, 1e-9);
    EXPECT_FALSE(r.right);
}

TEST(Oblique, DisagreeingRightInterceptsEndTheCommand) {
    // 0 for negative x, sen(x) for positive x: the left side finds y = 0, the
    // right side's slope is 0 but its two intercept values disagree.
    const ObliqueResult s = obliqueAsymptotes("(abs(x)+x)*sen(x)/(2abs(x))", -12, 12);
    EXPECT_FALSE(s.found);
    EXPECT_TRUE(s.left);
    EXPECT_FALSE(s.right);
}

}  // namespace

namespace {

// The commands' checks in their order, and the walks they animate.
TEST(Plans, LateralChecksInOrder) {
    using M = Message;
    auto message = [](std::optional<Refusal> r) { return r ? std::optional<M>(r->message) : std::nullopt; };
    EXPECT_EQ(message(checkLateral(true, false, false, false)), M::NoFunction);
    EXPECT_EQ(message(checkLateral(true, true, false, false)), M::NoPointValue);  // before the graph
    EXPECT_EQ(message(checkLateral(true, true, true, false)), M::DrawFirst);
    EXPECT_EQ(message(checkLateral(true, true, true, true)), std::nullopt);
    // The right-hand command asks for the point without an icon, the left-hand one with it.
    EXPECT_FALSE(checkLateral(true, true, false, true)->icon);
    EXPECT_TRUE(checkLateral(false, true, false, true)->icon);
    EXPECT_STREQ(text(M::NoPointValue), "Tem de indicar o valor de x.");
    // -12 is a point for the right-hand limit only; 12 for neither; a refused point is emptied.
    EXPECT_FALSE(checkLateralPoint(true, -12, -12, 12));
    EXPECT_TRUE(checkLateralPoint(false, -12, -12, 12));
    EXPECT_TRUE(checkLateralPoint(true, 12, -12, 12)->emptiesPoint);
    EXPECT_STREQ(text(checkLateralPoint(false, 12, -12, 12)->message),
                 "Esse valor ultrapassa a graduação dos eixos.Escolha outro.");
    // The horizontal searches say so without an icon.
    EXPECT_EQ(message(checkHorizontal(false, true)), M::NoFunctionAtAll);
    EXPECT_FALSE(checkHorizontal(false, true)->icon);
    EXPECT_STREQ(text(M::NoFunctionAtAll), "Não existe função.");
    EXPECT_EQ(message(checkFunctionAndGraph(true, false)), M::DrawFirst);
}

TEST(Plans, Walks) {
    const auto right = lateralPhases(true, 3, -12, 12);
    EXPECT_EQ(right[0].start, 12);
    EXPECT_EQ(right[0].end, 3.1);
    EXPECT_EQ(right[0].step, -0.01);
    EXPECT_EQ(right[0].decimals, 3);
    EXPECT_FALSE(right[0].near);
    EXPECT_EQ(right[1].start, 3.1);
    EXPECT_EQ(right[1].end, 3);
    EXPECT_EQ(right[1].step, -0.0001);
    EXPECT_EQ(right[1].decimals, 1);
    EXPECT_TRUE(right[1].near);
    const auto left = lateralPhases(false, 3, -12, 12);
    EXPECT_EQ(left[0].start, -12);
    EXPECT_EQ(left[1].end, 3);
    EXPECT_EQ(left[1].step, 0.0001);

    EXPECT_EQ(infinityRun(false, -12, 12).start, -0.1);
    EXPECT_EQ(infinityRun(false, -12, 12).end, -12);
    EXPECT_EQ(farAbscissas(false)[1], -5000000.5);
    EXPECT_EQ(probeAbscissa(false), -11);
    EXPECT_EQ(horizontalRun(true, -12, 12).step, 0.0005);
    EXPECT_EQ(horizontalFarAbscissas(false)[1], -100000002);
    EXPECT_EQ(verticalSweep(-12, 12).step, 0.0001);
}

}  // namespace
