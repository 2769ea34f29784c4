// The function library: values, synonyms, domain tests and status codes.
#include "Eval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// π/2 built from the arctangent of 1. Rows expect arccotg(x) to equal this minus the arctangent of
// x, so arccotan(0) gives π/2.
const double kHalfPi = 2 * std::atan(1.0);

// An expected value of 1000 switches the check to exact equality, because a domain stop must
// return precisely that value without raising.
struct FunctionCase {
    const char* name;
    const char* text;
    double x;
    double expected;   // 1000: a domain violation
    double tolerance;
    int status;        // -1: left as it was
};

void PrintTo(const FunctionCase& c, std::ostream* os) { *os << c.text; }

class Library : public ::testing::TestWithParam<FunctionCase> {};

// The -77 preset detects rows that must leave the status global untouched.
TEST_P(Library, ValueAndStatus) {
    const FunctionCase& c = GetParam();
    ÚltimoCódigoFunção = -77;
    const Result r = evaluate(c.text, c.x);
    ASSERT_FALSE(r.failed) << c.text << ": " << r.number << " " << r.description;
    if (c.expected == 1000) EXPECT_EQ(r.value, 1000.0) << c.text;
    else EXPECT_NEAR(r.value, c.expected, c.tolerance) << c.text;
    EXPECT_EQ(ÚltimoCódigoFunção, c.status == -1 ? -77 : c.status) << c.text;
}

#define FN(name, text, x, expected, tol, status) FunctionCase{#name, text, x, expected, tol, status}
// Default tolerance for library rows; rows with 0 require the very double the standard library
// returns for the same argument.
constexpr double T = 1e-12;

// These functions write no status code, so every row expects -1. int floors -2.5 to -3, fix
// truncates it to -2, and mant gives x minus int(x), here 0.5. max with three arguments compares
// only the first and last, giving 2. mod rounds 7.5 to 8 before taking 8 mod 2 = 0. NestedCalls
// expects 31, the code sqr writes, since abs and sen write none.
INSTANTIATE_TEST_SUITE_P(
    Unguarded, Library,
    ::testing::Values(
        FN(Abs, "abs(x)", -2.5, 2.5, 0, -1),
        FN(SgnNegative, "sgn(x)", -0.1, -1, 0, -1),
        FN(SgnZero, "sgn(x)", 0, 0, 0, -1),
        FN(IntFloors, "int(x)", -2.5, -3, 0, -1),
        FN(FixTruncates, "fix(x)", -2.5, -2, 0, -1),
        FN(Mant, "mant(x)", -2.5, 0.5, 0, -1),
        FN(Exp, "exp(x)", 1, std::exp(1.0), T, -1),
        FN(Sen, "sen(x)", 1, std::sin(1.0), 0, -1),
        FN(SinSynonym, "sin(x)", 1, std::sin(1.0), 0, -1),
        FN(Cos, "cos(x)", 1, std::cos(1.0), 0, -1),
        FN(Tg, "tg(x)", 1, std::tan(1.0), 0, -1),
        FN(TanSynonym, "tan(x)", 1, std::tan(1.0), 0, -1),
        FN(Sec, "sec(x)", 1, 1 / std::cos(1.0), T, -1),
        FN(Cosec, "cosec(x)", 1, 1 / std::sin(1.0), T, -1),
        FN(Cotg, "cotg(x)", 1, 1 / std::tan(1.0), T, -1),
        FN(CotanSynonym, "cotan(x)", 1, 1 / std::tan(1.0), T, -1),
        FN(Arctg, "arctg(x)", 1, std::atan(1.0), 0, -1),
        FN(AtnSynonym, "atn(x)", 1, std::atan(1.0), 0, -1),
        FN(Arccotg, "arccotg(x)", 1, kHalfPi - std::atan(1.0), T, -1),
        FN(ArccotanSynonym, "arccotan(x)", 0, kHalfPi, T, -1),
        FN(Senh, "senh(x)", 1, std::sinh(1.0), T, -1),
        FN(SinhSynonym, "sinh(x)", 1, std::sinh(1.0), T, -1),
        FN(Cosh, "cosh(x)", 1, std::cosh(1.0), T, -1),
        FN(Tgh, "tgh(x)", 1, std::tanh(1.0), T, -1),
        FN(TanhSynonym, "tanh(x)", 1, std::tanh(1.0), T, -1),
        FN(Sech, "sech(x)", 1, 1 / std::cosh(1.0), T, -1),
        FN(Arcsenh, "arcsenh(x)", 1, std::asinh(1.0), T, -1),
        FN(ArcsinhSynonym, "arcsinh(x)", -2, std::asinh(-2.0), T, -1),
        FN(ArcsenhLargeNegative, "arcsenh(x)", -1e8, std::asinh(-1e8), 1e-9, -1),
        FN(ArcsenhOddForModerateX, "arcsenh(x)+arcsenh(-x)", 1e6, 0, 1e-9, -1),
        FN(MaxOneArgument, "max(3)", 0, 3, 0, -1),
        FN(Min, "min(2,5)", 0, 2, 0, -1),
        FN(Max, "max(2,5)", 0, 5, 0, -1),
        FN(MaxUsesFirstAndLast, "max(1,9,2)", 0, 2, 0, -1),
        FN(ModRoundsToEven, "mod(7.5,2)", 0, 0, 0, -1),
        FN(ModSignOfFirst, "mod(-7,3)", 0, -1, 0, -1),
        FN(Graus, "graus(pi)", 0, 180, 1e-9, -1),
        FN(Rad, "rad(180)", 0, 3.14159265359, 1e-11, -1),
        FN(NestedCalls, "sqr(abs(sen(x)))", 1, std::sqrt(std::sin(1.0)), T, 31)),
    [](const auto& info) { return std::string(info.param.name); });

// A guarded function writes one code when its argument is valid. For out-of-domain rows not named
// KeepsStatus it writes another code and returns exactly 1000. A domain stop ends the evaluation:
// ln(-1)+1/2 keeps ln's code 15 rather than the code the later division would write.
INSTANTIATE_TEST_SUITE_P(
    Guarded, Library,
    ::testing::Values(
        FN(SqrZero, "sqr(x)", 0, 0, 0, 31),
        FN(SqrNegative, "sqr(x)", -1, 1000, 0, 1),
        FN(Ln, "ln(x)", std::exp(2.0), 2, T, 49),
        FN(LnZero, "ln(x)", 0, 1000, 0, 15),
        FN(Log, "log(x)", 1, 0, 0, 30),
        FN(LogZero, "log(x)", 0, 1000, 0, 17),
        FN(Log10, "log10(x)", 1000, 3, T, 47),
        FN(Log10Negative, "log10(x)", -1, 1000, 0, 13),
        FN(Log2, "log2(x)", 8, 3, T, 48),
        FN(Log2Zero, "log2(x)", 0, 1000, 0, 14),
        FN(Logn, "logn(8,2)", 0, 3, T, 32),
        FN(LognBadBase, "logn(8,-2)", 0, 1000, 0, 16),
        FN(Arcsen, "arcsen(x)", 0.5, std::asin(0.5), T, 34),
        FN(Arcsin, "arcsin(x)", 0.5, std::asin(0.5), T, 33),
        FN(ArcsenAtOne, "arcsen(x)", 1, 1000, 0, 2),
        FN(ArcsinAtOne, "arcsin(x)", -1, 1000, 0, 2),
        FN(Arccos, "arccos(x)", 0.5, std::acos(0.5), T, 35),
        FN(ArccosAtMinusOne, "arccos(x)", -1, 1000, 0, 3),
        FN(ArcsecAtOne, "arcsec(x)", 1, 0, T, 36),
        FN(ArcsecAtMinusOne, "arcsec(x)", -1, 3.141592653589793, T, 36),
        FN(ArcsecInside, "arcsec(x)", 0.5, 1000, 0, 4),
        FN(Arccosec, "arccosec(x)", 2, std::asin(0.5), T, 37),
        FN(ArccosecAtOne, "arccosec(x)", 1, 1000, 0, 5),
        FN(Cosech, "cosech(x)", 1, 1 / std::sinh(1.0), T, 38),
        FN(CosechZero, "cosech(x)", 0, 1000, 0, 6),
        FN(Cotgh, "cotgh(x)", 1, 1 / std::tanh(1.0), T, 39),
        FN(CotanhZero, "cotanh(x)", 0, 1000, 0, 7),
        FN(Arccosh, "arccosh(x)", 2, std::acosh(2.0), T, 40),
        FN(ArccoshInsideKeepsStatus, "arccosh(x)", 0.5, 1000, 0, -1),
        FN(ArccoshNegative, "arccosh(x)", -2, 1000, 0, 8),
        FN(Arctgh, "arctgh(x)", 0.5, std::atanh(0.5), T, 41),
        FN(Arctanh, "arctanh(x)", 0.5, std::atanh(0.5), T, 42),
        FN(ArctghAtOneKeepsStatus, "arctgh(x)", 1, 1000, 0, -1),
        FN(ArctghOutside, "arctgh(x)", 2, 1000, 0, 9),
        FN(Arcsech, "arcsech(x)", 0.5, std::acosh(2.0), T, 43),
        FN(ArcsechZeroKeepsStatus, "arcsech(x)", 0, 1000, 0, -1),
        FN(ArcsechOutsideKeepsStatus, "arcsech(x)", 2, 1000, 0, -1),
        FN(ArcsechNegative, "arcsech(x)", -0.5, 1000, 0, 10),
        FN(Arccosech, "arccosech(x)", 2, std::asinh(0.5), T, 44),
        FN(ArccosechZeroKeepsStatus, "arccosech(x)", 0, 1000, 0, -1),
        FN(Arccotgh, "arccotgh(x)", 2, std::atanh(0.5), T, 45),
        FN(Arccotanh, "arccotanh(x)", 2, std::atanh(0.5), T, 46),
        FN(ArccotghAtOneKeepsStatus, "arccotgh(x)", 1, 1000, 0, -1),
        FN(ArccotghInside, "arccotgh(x)", 0.5, 1000, 0, 12),
        FN(DomainStopsBeforeLaterSteps, "ln(x)+1/2", -1, 1000, 0, 15),
        FN(DomainInsideSum, "1+sqr(x)", -4, 1000, 0, 1)),
    [](const auto& info) { return std::string(info.param.name); });

// Library failures are evaluated at x=0, and only the number is checked. 11 comes from a divisor
// of 0, as in logn with base 1, cotg(0), or mod by 0.4 once it is rounded to 0. 6 comes from a
// result beyond double range.
struct LibraryFailure {
    const char* name;
    const char* text;
    int number;
};

void PrintTo(const LibraryFailure& c, std::ostream* os) { *os << c.text; }

class LibraryFailures : public ::testing::TestWithParam<LibraryFailure> {};

TEST_P(LibraryFailures, Raise) {
    const Result r = evaluate(GetParam().text, 0);
    ASSERT_TRUE(r.failed) << GetParam().text << " gave " << r.value;
    EXPECT_EQ(r.number, GetParam().number) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, LibraryFailures,
    ::testing::Values(
        LibraryFailure{"LognBaseOne", "logn(8,1)", 11},
        LibraryFailure{"ModByFractionConvertingToZero", "mod(5,0.4)", 11},
        LibraryFailure{"ModBeyondLongRange", "mod(10^10,3)", 6},
        LibraryFailure{"CoshOverflow", "cosh(800)", 6},
        LibraryFailure{"SenhOfLargeNegative", "senh(-800)", 6},
        LibraryFailure{"ExpOverflow", "exp(710)", 6},
        LibraryFailure{"CosecAtZero", "cosec(0)", 11},
        LibraryFailure{"CotgAtZero", "cotg(0)", 11},
        LibraryFailure{"ArcsenhBeyondSquareRange", "arcsenh(-10^200)", 6}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever its argument, rnd(...) must give a value in [-10, 10) that survives a round trip
// through float. This shows it is produced in single precision. Each check runs over 200 draws.
TEST(Random, RndFunctionIsInRangeAndIgnoresArgument) {
    for (int i = 0; i < 200; ++i) {
        const Result a = evaluate("rnd(5)");
        const Result b = evaluate("rnd(-1000)");
        ASSERT_FALSE(a.failed);
        EXPECT_GE(a.value, -10.0);
        EXPECT_LT(a.value, 10.0);
        EXPECT_GE(b.value, -10.0);
        EXPECT_LT(b.value, 10.0);
        EXPECT_EQ(static_cast<double>(static_cast<float>(a.value)), a.value);  // single precision
    }
}

// Bare rnd lies in [0, 1) and random(2,5) in [2, 5). rand(6) is a whole number from 0 to 5.
TEST(Random, RndConstantRandomAndRand) {
    for (int i = 0; i < 200; ++i) {
        const double r = evaluate("rnd").value;
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        const double u = evaluate("random(2,5)").value;
        EXPECT_GE(u, 2.0);
        EXPECT_LT(u, 5.0);
        const double k = evaluate("rand(6)").value;
        EXPECT_EQ(k, std::floor(k));
        EXPECT_GE(k, 0.0);
        EXPECT_LE(k, 5.0);
    }
}

}  // namespace
