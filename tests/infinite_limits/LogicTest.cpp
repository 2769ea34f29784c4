// The infinite-limits page's calculations without widgets: the checks and
// walks of the commands, what a label shows of the engine's verdicts, and the
// non-vertical asymptotes.

#include "pages/infinite_limits/LimitLogic.h"

#include "interpreter/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace infinite;

namespace {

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

// Near the point a walk stops for the display only, once the values have
// left the window by far; it decides nothing.
TEST(NearPhase, StopsOnceTheValuesLeaveTheWindowByFar) {
    struct Case {
        const char* text;
        double x;
        bool stops;
    };
    for (const Case& c : {Case{"398", 0, false}, Case{"1/x", 0.0024, true}, Case{"1/x", -0.0024, true},
                          Case{"sqr(x)", -0.0001, false},       // no value: nothing to show
                          Case{"1000/x", 0.0000001, false},     // undone: the dividend is no value
                          Case{"1000+x", 0, true}}) {
        eqn::Evaluator f(c.text);
        EXPECT_EQ(leavesTheWindow(f.at(c.x)), c.stops) << c.text << " at " << c.x;
    }
}

// What the labels show of the engine's verdicts; the verdicts that the old
// rules got wrong, through the page's own mapping.
TEST(Verdicts, AsTheLabelsShowThem) {
    struct Case {
        const char* text;
        double where;  // ±inf for the limits at infinity
        bool fromRight;
        Outcome outcome;
        const char* number;  // the label's text for Outcome::Number
    };
    const double inf = HUGE_VAL;
    for (const Case& c : {
             Case{"exp(x)", inf, false, Outcome::PlusInfinity, ""},  // used to stop at an overflow box
             Case{"x/sqr(x^2+1)", inf, false, Outcome::Number, "1"},
             Case{"x/sqr(x^2+1)", -inf, false, Outcome::Number, "-1"},
             Case{"ln(x)/x", inf, false, Outcome::Number, "0"},
             Case{"x/(x-11)", inf, false, Outcome::Number, "1"},    // used to probe 11 and refuse
             Case{"arctgh(x/20)", inf, false, Outcome::None, ""},   // no values beyond 20
             Case{"sen(x)", inf, false, Outcome::None, ""},
             Case{"arctgh(x)", 1, false, Outcome::PlusInfinity, ""},  // used to end at 16,4
             Case{"ln(x)", 0, true, Outcome::MinusInfinity, ""},
             Case{"sqr(x)", 0, false, Outcome::None, ""},
             Case{"x^2", 1, true, Outcome::Number, "1"},
         }) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.where));
        const limits::Function f = limits::functionOf(c.text);
        const limits::Verdict v = std::isinf(c.where)
                                      ? limits::limitAtInfinity(f, c.where > 0)
                                      : limits::limitAt(f, c.where, c.fromRight ? limits::Side::Right : limits::Side::Left);
        const LimitResult r = resultOf(v);
        EXPECT_EQ(r.outcome, c.outcome);
        if (c.outcome == Outcome::Number) {
            EXPECT_EQ(eqn::decimalText(r.value, 2), c.number);
        }
    }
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
    ASSERT_TRUE(r.found());
    ASSERT_TRUE(r.left && r.right);
    EXPECT_EQ(r.left->x1, -12);
    EXPECT_EQ(r.left->y1, 2);
    EXPECT_EQ(r.left->x2, 0);
    EXPECT_EQ(r.left->y2, 2);
    EXPECT_EQ(r.right->x1, 0);
    EXPECT_EQ(r.right->y2, 2);
    EXPECT_EQ(r.right->x2, 12);
    EXPECT_EQ(r.slopeExpression, "(2x^2/(x^2-9))/x");
    EXPECT_EQ(r.asymptoteExpression, "( 0)*x+ ( 2)");
}

TEST(Oblique, DifferentSlopesOnTheTwoSides) {
    const ObliqueResult r = obliqueAsymptotes("-2+abs(x^3/(2x^2-8))", -12, 12);
    ASSERT_TRUE(r.found());
    EXPECT_EQ(r.left->line.m, -0.5);
    EXPECT_EQ(r.left->line.b, -2);
    EXPECT_EQ(r.left->y1, 4);    // -x/2 - 2 at -12
    EXPECT_EQ(r.right->y2, 4);   // x/2 - 2 at 12
    EXPECT_EQ(r.interceptExpression, "(-2+abs(x^3/(2x^2-8)))-( 0.5)*x");
    EXPECT_EQ(r.asymptoteExpression, "( 0.5)*x+ (-2)");
}

TEST(Oblique, SlopeAsShown) {
    // m = 1 exactly, not the 0.99999999... of f(x)/x, so that f(x) - mx settles.
    for (const char* text : {"2x^3/(2x^2-8)", "(x^2+2x)/(x-1)", "sqr(x^2+4)"}) {
        const ObliqueResult r = obliqueAsymptotes(text, -12, 12);
        ASSERT_TRUE(r.right) << text;
        EXPECT_EQ(r.right->line.m, 1) << text;
    }
    EXPECT_EQ(obliqueAsymptotes("(x^2+2x)/(x-1)", -12, 12).right->line.b, 3);
}

TEST(Oblique, NotFound) {
    // An infinite slope; a slope with no intercept; no values on the left and
    // an infinite intercept on the right.
    for (const char* text : {"x^2", "sen(x)", "ln(x)", "sqr(x)", "sen(x^2)*x"}) {
        const ObliqueResult r = obliqueAsymptotes(text, -12, 12);
        EXPECT_FALSE(r.found()) << text;
        EXPECT_EQ(r.interceptExpression, "") << text;
    }
}

TEST(Oblique, EachSideOnItsOwn) {
    // No line on the left does not stop the right side, and the other way round.
    const ObliqueResult root = obliqueAsymptotes("sqr(x)/(x+1)", -12, 12);
    EXPECT_TRUE(root.found());
    EXPECT_FALSE(root.left);
    ASSERT_TRUE(root.right);
    EXPECT_EQ(root.right->y1, 0);
    const ObliqueResult exponential = obliqueAsymptotes("exp(x)", -12, 12);
    EXPECT_TRUE(exponential.found());
    ASSERT_TRUE(exponential.left);
    EXPECT_EQ(exponential.left->y1, 0);
    EXPECT_FALSE(exponential.right);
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
    EXPECT_EQ(horizontalRun(true, -12, 12).step, 0.0005);
    EXPECT_EQ(verticalSweep(-12, 12).step, 0.0001);
}

}  // namespace
