// The limit engine: verdicts on the syllabus's functions, what a sequence can
// reach, readings that rounding noise must not mislead, and the functions
// documented as out of reach.

#include "limits/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace limits;

namespace {

// A verdict as a short text: a number to 6 significant digits, "+inf",
// "-inf", "no" (no limit) or "novalues".
std::string said(const Verdict& v) {
    switch (v.kind) {
    case Kind::Number: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6g", v.value);
        return buffer;
    }
    case Kind::PlusInfinity: return "+inf";
    case Kind::MinusInfinity: return "-inf";
    case Kind::NoLimit: return "no";
    case Kind::NoValues: return "novalues";
    }
    return "?";
}

constexpr double kPlus = HUGE_VAL;
constexpr double kMinus = -HUGE_VAL;

struct Case {
    const char* text;
    double where;  // kPlus / kMinus for the limits at infinity
    char side;     // 'l' or 'r' at a point
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.text << " at " << c.where << " " << c.side; }

Verdict verdictFor(const Case& c) {
    const Function f = functionOf(c.text);
    if (std::isinf(c.where)) return limitAtInfinity(f, c.where > 0);
    return limitAt(f, c.where, c.side == 'l' ? Side::Left : Side::Right);
}

class Syllabus : public ::testing::TestWithParam<Case> {};

// Numbers are compared to 6 significant digits: the label shows 2 decimals.
TEST_P(Syllabus, TheTrueLimit) { EXPECT_EQ(said(verdictFor(GetParam())), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Points, Syllabus,
    ::testing::Values(
        // Polynomials, and the cases the old probes and thresholds got wrong.
        Case{"x^3", 1, 'l', "1"}, Case{"x^3", 2, 'r', "8"}, Case{"30x", 2, 'r', "60"}, Case{"20x", 1, 'r', "20"},
        Case{"x^2", 6, 'r', "36"}, Case{"5^x", 2, 'l', "25"}, Case{"2^x", 4, 'r', "16"},
        Case{"999.5", 0, 'l', "999.5"}, Case{"999.5", 0, 'r', "999.5"},
        // Removable discontinuities: a division left undone ends the reach.
        Case{"(x^3-27)/(x-3)", 3, 'l', "27"}, Case{"(x^2-4)/(x-2)", 2, 'r', "4"},
        Case{"(x^2-5x+6)/(x^2-4)", 2, 'r', "-0.25"}, Case{"(sqr(x)-2)/(x-4)", 4, 'r', "0.25"},
        Case{"(sqr(x+1)-1)/x", 0, 'l', "0.5"}, Case{"(1/x-1/2)/(x-2)", 2, 'l', "-0.25"},
        Case{"(2^x-8)/(x-3)", 3, 'r', "5.54518"},
        // Trigonometric and exponential indeterminate forms.
        Case{"sen(3x)/x", 0, 'r', "3"}, Case{"(1-cos(x))/x^2", 0, 'r', "0.5"}, Case{"tg(x)/x", 0, 'l', "1"},
        Case{"(x-sen(x))/x^3", 0, 'r', "0.166667"}, Case{"1/x^2-1/sen(x)^2", 0, 'r', "-0.333333"},
        Case{"(exp(x)-1)/x", 0, 'l', "1"}, Case{"ln(1+x)/x", 0, 'r', "1"}, Case{"x*ln(x)", 0, 'r', "0"},
        Case{"x^x", 0, 'r', "1"}, Case{"(cos(x))^(1/x^2)", 0, 'r', "0.606531"}, Case{"(x+1)^(1/x)", 0, 'r', "2.71828"},
        // Slow powers: Aitken's extrapolation of a geometric tail.
        Case{"x^0.1", 0, 'r', "0"}, Case{"x^0.01", 0, 'r', "0"},
        // Dying oscillations.
        Case{"cos(1/x)*x^2", 0, 'r', "0"}, Case{"x*sen(1/x)", 0, 'r', "0"}, Case{"(x-2)*sen(1/(x-2))", 2, 'r', "0"},
        // One side only; jumps.
        Case{"abs(x)/x", 0, 'l', "-1"}, Case{"int(x)", 2, 'l', "1"}, Case{"int(x)", 2, 'r', "2"},
        Case{"exp(1/x)", 0, 'l', "0"}, Case{"1/(1+exp(1/x))", 0, 'l', "1"}, Case{"arctg(1/x)", 0, 'r', "1.5708"},
        Case{"sqr(9-x^2)", 3, 'l', "0"}, Case{"arccos(x)", -1, 'r', "3.14159"},
        // Infinite limits: steps that do not shrink, growth into an overflow.
        Case{"1/(x+2)", -2, 'l', "-inf"}, Case{"1/(x+2)", -2, 'r', "+inf"}, Case{"1/x^2", 0, 'l', "+inf"},
        Case{"1/(x-3)^3", 3, 'r', "+inf"}, Case{"ln(x)", 0, 'r', "-inf"}, Case{"ln(x-1)", 1, 'r', "-inf"},
        Case{"log10(x)", 0, 'r', "-inf"}, Case{"arctgh(x)", -1, 'r', "-inf"}, Case{"arctgh(x)", 1, 'l', "+inf"},
        Case{"exp(1/x)", 0, 'r', "+inf"}, Case{"exp(-1/x)", 0, 'l', "+inf"}, Case{"1/sqr(x)", 0, 'r', "+inf"},
        Case{"(x+1)/(x-1)", 1, 'l', "-inf"}, Case{"tg(x)", 1.5707963267948966, 'l', "+inf"},
        Case{"tg(x)", 1.5707963267948966, 'r', "-inf"}, Case{"cotg(x)", 0, 'l', "-inf"},
        Case{"ln(abs(x))", 0, 'l', "-inf"}, Case{"1/ln(x)", 1, 'r', "+inf"},
        // No limit; no values on that side.
        Case{"sen(1/x)", 0, 'r', "no"}, Case{"sen(pi/x)", 0, 'l', "no"}, Case{"cos(1/x)", 0, 'r', "no"},
        Case{"tg(1/x)", 0, 'r', "no"}, Case{"mant(1/x)", 0, 'r', "no"},
        Case{"sqr(x)", 0, 'l', "novalues"}, Case{"x^0.1", 0, 'l', "novalues"}, Case{"ln(x)", 0, 'l', "novalues"},
        Case{"arcsen(x)", 1, 'r', "novalues"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Infinities, Syllabus,
    ::testing::Values(
        Case{"exp(2x)", kPlus, 'r', "+inf"}, Case{"exp(2x)", kMinus, 'r', "0"}, Case{"exp(x)", kPlus, 'r', "+inf"},
        Case{"exp(x^2)", kPlus, 'r', "+inf"},
        Case{"(3x^2+1)/(x^2+5)", kPlus, 'r', "3"}, Case{"(3x^2+1)/(x^2+5)", kMinus, 'r', "3"},
        Case{"2x/sqr(4x^2+1)", kPlus, 'r', "1"}, Case{"2x/sqr(4x^2+1)", kMinus, 'r', "-1"},
        Case{"x/sqr(x^2+1)", kMinus, 'r', "-1"}, Case{"(3x^3-x)/(1-2x^3)", kMinus, 'r', "-1.5"},
        Case{"x/(x-11)", kPlus, 'r', "1"}, Case{"(x^2+1)/(x+1)", kMinus, 'r', "-inf"},
        Case{"ln(x)/x^2", kPlus, 'r', "0"}, Case{"ln(x)/x", kPlus, 'r', "0"}, Case{"x^3*exp(-x)", kPlus, 'r', "0"},
        Case{"x^10/exp(x)", kPlus, 'r', "0"}, Case{"ln(x)", kPlus, 'r', "+inf"}, Case{"x/ln(x)", kPlus, 'r', "+inf"},
        Case{"x^2-1000x", kPlus, 'r', "+inf"}, Case{"-x^4+x", kPlus, 'r', "-inf"},
        // Cancellations whose rounding grows with x: read before the noise.
        Case{"(1+2/x)^x", kPlus, 'r', "7.38906"}, Case{"(1+1/x)^x", kMinus, 'r', "2.71828"},
        Case{"(1-1/x)^x", kPlus, 'r', "0.367879"}, Case{"sqr(x^2+4x)-x", kPlus, 'r', "2"},
        Case{"sqr(x^2+x)-x", kPlus, 'r', "0.5"}, Case{"x*(exp(1/x)-1)", kPlus, 'r', "1"},
        Case{"x*ln(1+1/x)", kPlus, 'r', "1"},
        // Rounding that doubles exactly as x does is noise, not growth; growth
        // as slow but smooth is still growth.
        Case{"(x^2+1)/(x-1)-x", kPlus, 'r', "1"}, Case{"(x^2+1)/(x-1)-x", kMinus, 'r', "1"},
        Case{"(x^2+1)/(x-1)-(x+1)", kPlus, 'r', "0"}, Case{"(x^2-3)/(x+1)-x", kPlus, 'r', "-1"},
        Case{"1+1/x+x/10^16", kPlus, 'r', "+inf"},
        // Exactly 0 beyond x = 10^8 by rounding, 0,5 in truth.
        Case{"x^2*(1-cos(1/x))", kPlus, 'r', "0.5"},
        // Oscillations: dying down, or not.
        Case{"sen(x)/x", kPlus, 'r', "0"}, Case{"(2x+cos(x))/(x-sen(x))", kPlus, 'r', "2"},
        Case{"int(x)/x", kPlus, 'r', "1"}, Case{"cos(x)", kPlus, 'r', "no"}, Case{"sen(pi*x)", kPlus, 'r', "no"},
        Case{"x*sen(x)", kPlus, 'r', "no"}, Case{"tg(x)", kPlus, 'r', "no"},
        Case{"arctg(x)", kMinus, 'r', "-1.5708"}, Case{"tgh(x)", kPlus, 'r', "1"},
        // No values far out.
        Case{"arctgh(x/20)", kPlus, 'r', "novalues"}, Case{"sqr(x)", kMinus, 'r', "novalues"},
        Case{"ln(x)", kMinus, 'r', "novalues"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Out of reach, and said so: "no limit" rather than a wrong number.
INSTANTIATE_TEST_SUITE_P(
    OutOfReach, Syllabus,
    ::testing::Values(
        // Slower than any power of the distance: 1/ln(x) is still -0,036 at 10^-12.
        Case{"1/ln(x)", 0, 'r', "no"}, Case{"ln(ln(x))", kPlus, 'r', "no"},
        // Still 2,4 at 10^15, its values rising until e^10.
        Case{"ln(x)^10/x", kPlus, 'r', "no"},
        // Beyond the interpreter's range before it settles.
        Case{"x^100/exp(x)", kPlus, 'r', "no"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The reach of a sequence: where the interpreter can still follow it.
TEST(Reach, EndsAtAnUndoneDivisionAnOverflowOrTheClosestDistance) {
    // x^2 below 0.000001 is left undone: h from 0.1·c halving down to about 0.001.
    for (const Sequence& s : sequencesAt(functionOf("1/x^2"), 0, Side::Right)) {
        EXPECT_GE(s.ys.size(), 7u);
        EXPECT_LE(s.ys.size(), 8u);
        EXPECT_GT(s.xs.back(), 0.0005);
    }
    // A simple zero of a divisor: about 10^-5.
    for (const Sequence& s : sequencesAt(functionOf("(x^3-27)/(x-3)"), 3, Side::Left)) EXPECT_LT(3 - s.xs.back(), 3e-6);
    // exp(1/x) overflows below 1/709.
    for (const Sequence& s : sequencesAt(functionOf("exp(1/x)"), 0, Side::Right)) {
        EXPECT_TRUE(s.endedInOverflow);
        EXPECT_GT(s.xs.back(), 1.0 / 709.8);
    }
    // Without divisions: down to 10^-12 from 0, 10^-8·|a| elsewhere.
    for (const Sequence& s : sequencesAt(functionOf("x"), 0, Side::Left)) EXPECT_GE(-s.xs.back(), 1e-12);
    for (const Sequence& s : sequencesAt(functionOf("x"), 0, Side::Left)) EXPECT_LT(-s.xs.back(), 2e-12);
    for (const Sequence& s : sequencesAt(functionOf("x"), 100, Side::Right)) EXPECT_GE(s.xs.back() - 100, 1e-6);
    // A caller that knows the point less precisely keeps the probes farther.
    for (const Sequence& s : sequencesAt(functionOf("x"), 0, Side::Right, 1e-3)) EXPECT_GE(s.xs.back(), 1e-3);
    // Towards infinity: up to 10^15, or less when asked.
    for (const Sequence& s : sequencesAtInfinity(functionOf("x"), true)) {
        EXPECT_LE(s.xs.back(), 1e15);
        EXPECT_GT(s.xs.back(), 4e14);
    }
    for (const Sequence& s : sequencesAtInfinity(functionOf("x"), false, 1e6)) EXPECT_GE(s.xs.back(), -1e6);
}

TEST(Reach, ProbesWithoutValueAreLeftOut) {
    // sqr(x) has no value left of 0: every probe in reach is counted, none kept.
    const auto sequences = sequencesAt(functionOf("sqr(x)"), 0, Side::Left);
    for (const Sequence& s : sequences) {
        EXPECT_TRUE(s.ys.empty());
        EXPECT_GT(s.withoutValue, 20);
    }
    // Values followed by four probes or more without one are not near the limit.
    for (const Sequence& s : sequencesAtInfinity(functionOf("arctgh(x/20)"), true)) EXPECT_TRUE(s.ys.empty());
    // Never the sequences' abscissa itself; none a short decimal.
    for (const Sequence& s : sequencesAt(functionOf("x"), 2, Side::Right))
        for (double x : s.xs) {
            EXPECT_NE(x, 2);
            EXPECT_NE(x * 1000, std::round(x * 1000));
        }
}

// A decision carries the sequences its verdict was read from, as the table
// of values shows them: the same probes as sequencesAt, the same verdict as limitAt.
TEST(Reach, ADecisionKeepsTheSequencesItWasReadFrom) {
    const Function f = functionOf("(x^2-4)/(x-2)");
    const Decision d = decideAt(f, 2, Side::Left);
    const std::vector<Sequence> read = sequencesAt(f, 2, Side::Left);
    ASSERT_EQ(d.sequences.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(d.sequences[i].xs, read[i].xs);
        EXPECT_EQ(d.sequences[i].ys, read[i].ys);
    }
    EXPECT_EQ(said(d.verdict), said(limitAt(f, 2, Side::Left)));
    EXPECT_EQ(said(d.verdict), "4");
    const Decision far = decideAtInfinity(functionOf("exp(x)"), true);
    EXPECT_EQ(said(far.verdict), "+inf");
    for (const Sequence& s : far.sequences) EXPECT_TRUE(s.endedInOverflow);
}

// Verdicts from hand-made sequences: how the readings combine.
TEST(Verdicts, FromSequences) {
    auto sequence = [](std::vector<double> ys, bool overflow = false) {
        Sequence s;
        for (std::size_t i = 0; i < ys.size(); ++i) s.xs.push_back(double(i));
        s.ys = std::move(ys);
        s.endedInOverflow = overflow;
        return s;
    };
    const Sequence halving = sequence({3.5, 3.25, 3.125, 3.0625, 3.03125, 3.015625});
    EXPECT_EQ(said(limits::verdictOf({halving, halving, halving})), "3");
    // Two sequences settling on different values: no limit.
    const Sequence other = sequence({4.5, 4.25, 4.125, 4.0625, 4.03125, 4.015625});
    EXPECT_EQ(said(limits::verdictOf({halving, other, halving})), "no");
    // Growth into an overflow, and an overflow after settling.
    EXPECT_EQ(said(limits::verdictOf({sequence({10, 1e4, 1e8}, true)})), "+inf");
    EXPECT_EQ(said(limits::verdictOf({sequence({-10, -1e4, -1e8}, true)})), "-inf");
    EXPECT_EQ(said(limits::verdictOf({sequence({1, 1, 1, 1, 1}, true)})), "1");
    // An overflow at every probe: the sign is unknown.
    EXPECT_EQ(said(limits::verdictOf({sequence({}, true)})), "no");
    EXPECT_EQ(said(limits::verdictOf({sequence({}), sequence({})})), "novalues");
    // Too few values everywhere: undecided.
    EXPECT_EQ(said(limits::verdictOf({sequence({1, 2}), sequence({1, 2, 3})})), "no");
    // A sequence with too few values (a domain with gaps) is left out when
    // the others can be read.
    EXPECT_EQ(said(limits::verdictOf({halving, sequence({7, 9}), halving})), "3");
    // Equal steps: infinite; ratio 1 within rounding.
    EXPECT_EQ(said(limits::verdictOf({sequence({1, 2, 3, 4, 5, 6, 7, 8})})), "+inf");
    // A limit within its error of 0 is 0.
    const Verdict tiny = limits::verdictOf({sequence({1e-13, -1e-14, 1e-15, -1e-16, 1e-17, 0, 0, 0})});
    EXPECT_EQ(said(tiny), "0");
    EXPECT_FALSE(std::signbit(tiny.value));
}

}  // namespace
