// Evaluations read as values of the function: the guarded reading and the
// samples of a plotted curve.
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

TEST(Values, ReadingCarriesTheFailureNumber) {
    struct Case {
        const char* text;
        double x;
        int failure;
        bool divisionUndone;
    };
    for (const Case& c : {
             Case{"x^0.5", -4, 5, false},
             Case{"exp(x)", 800, 6, false},
             Case{"cotg(x)", 0, 11, false},
             Case{"foo(x)", 1, 1101, false},
             Case{"x+", 1, 1103, false},
             // 1/x at 1e-7 is left undone; cos( then reads what is left and fails:
             // the undone division is what the reading reports.
             Case{"cos(1/x)*x^2", 1e-7, 1103, true},
         }) {
        eqn::Evaluator f(c.text);
        const eqn::Reading& r = f.at(c.x);
        EXPECT_TRUE(r.failed) << c.text;
        EXPECT_EQ(r.failure, c.failure) << c.text;
        EXPECT_EQ(r.divisionUndone, c.divisionUndone) << c.text;
    }
    EXPECT_EQ(eqn::Evaluator("x").at(2).failure, 0);
}

// A plotted curve's samples: NaN where the function has no value, whatever
// the reason at that x; a failure of the text itself at once; a curve with no
// value at all its first failure.
TEST(CurveSampler, SamplesWithoutValueAreNaN) {
    clsEquation eq;
    eq.Equation("exp(1/x)");
    eqn::CurveSampler sample(eq);
    EXPECT_NEAR(sample(1), 2.718281828459045, 1e-12);
    EXPECT_TRUE(std::isnan(sample(0.001)));   // overflow at this x alone
    EXPECT_TRUE(std::isnan(sample(1e-7)));    // 1/x left undone
    EXPECT_NO_THROW(sample.throwIfNoValue());

    clsEquation root;
    root.Equation("sqr(x)");
    eqn::CurveSampler rootSample(root);
    EXPECT_TRUE(std::isnan(rootSample(-1)));  // a domain stop
    EXPECT_NO_THROW(rootSample.throwIfNoValue());  // nothing failed: nothing to say

    clsEquation power;
    power.Equation("x^0.5-exp(1000)");
    eqn::CurveSampler powerSample(power);
    EXPECT_TRUE(std::isnan(powerSample(4)));
    EXPECT_TRUE(std::isnan(powerSample(-4)));
    try {
        powerSample.throwIfNoValue();
        ADD_FAILURE() << "a curve without any value must report its failure";
    } catch (const EquationError& failure) {
        EXPECT_EQ(failure.number, 6);  // the first failure met
    }

    clsEquation unknown;
    unknown.Equation("foo(x)");
    eqn::CurveSampler unknownSample(unknown);
    EXPECT_THROW(unknownSample(1), EquationError);
}

}  // namespace
