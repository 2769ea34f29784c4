// Values, failures and status codes of evaluation: one table per behaviour,
// each row named by what it shows.
#include "Eval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row of a value table. The text is evaluated with x bound to the given value. A tolerance of
// 0 demands the identical double, so that a slip in precedence cannot hide as rounding noise.
struct ValueCase {
    const char* name;
    const char* text;
    double x;
    double expected;
    double tolerance;  // 0: exact
};

// Makes gtest name a failing row by its expression text instead of dumping the struct's bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.text; }

class Values : public ::testing::TestWithParam<ValueCase> {};

// The failed flag is asserted first, so a row that raised reports its number and description
// instead of being compared through the default value of 0.
TEST_P(Values, Evaluate) {
    const ValueCase& c = GetParam();
    const Result r = evaluate(c.text, c.x);
    ASSERT_FALSE(r.failed) << c.text << ": " << r.number << " " << r.description;
    if (c.tolerance == 0) EXPECT_EQ(r.value, c.expected) << c.text;
    else EXPECT_NEAR(r.value, c.expected, c.tolerance) << c.text;
}

// The stringised name becomes the gtest parameter name through the lambda closing each
// instantiation, so it must be a valid identifier and unique within its suite.
#define ROW(name, text, x, expected, tol) ValueCase{#name, text, x, expected, tol}

// Powers group left to right, so 2^3^2 is (2^3)^2 = 64, not 512. A leading minus applies after the
// power, so -2^2 is -(2^2) = -4. In 7%2*2 the product binds first, giving 7%4 = 3, while 7\2*2 is
// (7\2)*2 = 6. The worked example at x=4 is 2*16/(16-9) = 32/7.
INSTANTIATE_TEST_SUITE_P(
    Precedence, Values,
    ::testing::Values(
        ROW(WorkedExample, "2x^2/(x^2-9)", 4, 32.0 / 7.0, 0),
        ROW(PowerLeftToRight, "2^3^2", 0, 64, 0),
        ROW(DivisionLeftToRight, "8/4/2", 0, 1, 0),
        ROW(MinusAfterPower, "-2^2", 0, -4, 0),
        ROW(MinusXSquared, "-x^2", 3, -9, 0),
        ROW(ParenthesisedNegativeExponent, "2^(-1)", 0, 0.5, 0),
        ROW(UnaryMinusAfterTimes, "2*-3", 0, -6, 0),
        ROW(UnaryMinusAfterDivide, "2/-4", 0, -0.5, 0),
        ROW(ProductBeforeSum, "1+2*3", 0, 7, 0),
        ROW(RemainderBelowProduct, "7%2*2", 0, 3, 0),
        ROW(RemainderAboveSum, "1+7%3", 0, 2, 0),
        ROW(IntegerDivisionWithProduct, "7\\2*2", 0, 6, 0),
        ROW(SubtractionLeftToRight, "10-3-2", 0, 5, 0),
        ROW(NestedParentheses, "((2+3))*((4))", 0, 20, 0),
        ROW(DeepGroups, "8x/((x+4)*(x+1)*(x-5))", 2, 16.0 / (6 * 3 * -3), 1e-15)),
    [](const auto& info) { return std::string(info.param.name); });

// A minus directly after another operator, even with a blank between, negates the next operand. So
// x--1 at x=3 is 3-(-1) = 4, and x- -x is 3+3 = 6.
INSTANTIATE_TEST_SUITE_P(
    UnaryMinus, Values,
    ::testing::Values(
        ROW(Negate, "-x", 3, -3, 0),
        ROW(MinusMinus, "x--1", 3, 4, 0),
        ROW(LeadingMinusNumber, "-2+abs(x)", -3, 1, 0),
        ROW(UnaryAfterSubtraction, "x- -x", 3, 6, 0)),
    [](const auto& info) { return std::string(info.param.name); });

// A number before a name, constant, function or group multiplies it, so 3e is 3 times the e of the
// Constants table. Two adjacent calls or groups keep only the first value: sen(x)cos(x) gives
// sin(1), and (2)(3) gives 2. Blanks inside a number are dropped, so "1 2" reads as 12.
INSTANTIATE_TEST_SUITE_P(
    ImplicitMultiplication, Values,
    ::testing::Values(
        ROW(NumberName, "2x", 3, 6, 0),
        ROW(NumberBlankName, "2 x", 3, 6, 0),
        ROW(NumberPi, "2pi", 0, 6.28318530717958, 1e-14),
        ROW(NumberE, "3e", 0, 8.154845484, 1e-12),
        ROW(NumberFunction, "5sen(2x)", 1, 5 * std::sin(2.0), 1e-15),
        ROW(NumberParenthesis, "2(x+1)", 1, 4, 0),
        ROW(FunctionThenFunction, "sen(x)cos(x)", 1, std::sin(1.0), 0),
        ROW(GroupThenGroup, "(2)(3)", 0, 2, 0),
        ROW(BlanksInNumber, "1 2", 0, 12, 0)),
    [](const auto& info) { return std::string(info.param.name); });

// pi and e are compared exactly against these fixed decimal values, not against the full double
// precision of the constants. A decimal point may stand at either end of the digits.
INSTANTIATE_TEST_SUITE_P(
    Constants, Values,
    ::testing::Values(
        ROW(Pi, "pi", 0, 3.14159265358979, 0),
        ROW(E, "e", 0, 2.718281828, 0),
        ROW(DecimalPoint, "2.5", 0, 2.5, 0),
        ROW(LeadingPoint, ".5", 0, 0.5, 0),
        ROW(TrailingPoint, "5.", 0, 5, 0)),
    [](const auto& info) { return std::string(info.param.name); });

// Every row here expects a value, not a failure. An empty group counts as 0, and 2,5 keeps only
// the 2. A division whose divisor is 0 or as small as 1e-7 is left undone and yields its dividend.
// So 1/0 gives 1, 2+1/x at x=0 gives 3, and the rational at its pole x=3 gives its numerator 2*9 =
// 18.
INSTANTIATE_TEST_SUITE_P(
    SlotRules, Values,
    ::testing::Values(
        ROW(EmptyGroup, "()", 0, 0, 0),
        ROW(NumberEmptyGroup, "2()", 0, 0, 0),
        ROW(CommaSeparatesOnly, "2,5", 0, 2, 0),
        ROW(CommaInGroup, "(2,3)+1", 0, 2, 0),
        ROW(TinyDivisorLeftUndone, "1/0", 0, 1, 0),
        ROW(TinyDivisorMidExpression, "2+1/x", 0, 3, 0),
        ROW(TinyNonZeroDivisor, "1/0.0000001", 0, 1, 0),
        ROW(TinyIntegerDivisor, "7\\0.0000001", 0, 7, 0),
        ROW(TinyRemainderDivisor, "7%0", 0, 7, 0),
        ROW(PoleOfRational, "2x^2/(x^2-9)", 3, 18, 0)),
    [](const auto& info) { return std::string(info.param.name); });

// Operands are rounded half to even before the operator applies, so 7.5\2 becomes 8\2 = 4 and
// 6.5\1 becomes 6\1 = 6. Quotients truncate toward zero, so -7\2 = -3. A remainder takes the
// dividend's sign, so -7%3 = -1 and 7%-3 = 1.
INSTANTIATE_TEST_SUITE_P(
    IntegerOperators, Values,
    ::testing::Values(
        ROW(Quotient, "7\\2", 0, 3, 0),
        ROW(NegativeQuotient, "-7\\2", 0, -3, 0),
        ROW(DividendRoundsToEven, "7.5\\2", 0, 4, 0),
        ROW(TieRoundsDown, "6.5\\1", 0, 6, 0),
        ROW(Remainder, "7%3", 0, 1, 0),
        ROW(RemainderSignOfDividend, "-7%3", 0, -1, 0),
        ROW(RemainderNegativeDivisor, "7%-3", 0, 1, 0)),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

struct FailureCase {
    // A failure row is evaluated at x=1 and must raise EquationError with exactly this number and
    // description text.
    const char* name;
    const char* text;
    int number;
    const char* description;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.text; }

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, Raise) {
    const FailureCase& c = GetParam();
    const Result r = evaluate(c.text, 1);
    ASSERT_TRUE(r.failed) << c.text << " gave " << r.value;
    EXPECT_EQ(r.number, c.number) << c.text;
    EXPECT_EQ(r.description, c.description) << c.text;
}

#define FAILS(name, text, number, description) FailureCase{#name, text, number, description}

// Unbalanced parentheses raise 1100, an unknown function raises 1101 and an unknown variable
// raises 1102. An empty argument list raises 1104, even for an unknown name. Any misplaced
// operator, point or parenthesis raises 1103. A name runs on over following letters and digits, so
// x2 and pix are single unknown names. A minus directly after ^ is rejected, although 2^(-1)
// evaluates.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Failures,
    ::testing::Values(
        FAILS(Parentheses, "((x)", 1100, "Número de parênteses incorrecto."),
        FAILS(ParenthesesClose, "x)", 1100, "Número de parênteses incorrecto."),
        FAILS(UndefinedFunction, "foo(x)", 1101, "Função não definida: foo()"),
        FAILS(VariableUsedAsFunction, "x(2)", 1101, "Função não definida: x()"),
        FAILS(UndefinedVariable, "y+1", 1102, "Variável não definida: y"),
        FAILS(UndefinedVariableAfterNumber, "2y", 1102, "Variável não definida: y"),
        FAILS(NameWithDigits, "x2", 1102, "Variável não definida: x2"),
        FAILS(PiFollowedByName, "2pix", 1102, "Variável não definida: pix"),
        FAILS(NoArgument, "sen()", 1104, "Argumento inválido na expressão: sen()"),
        FAILS(NoArgumentUnknown, "foo()", 1104, "Argumento inválido na expressão: foo()"),
        FAILS(MissingRightOperand, "2+", 1103, "Expressão inválida"),
        FAILS(MissingLeftOperand, "*2", 1103, "Expressão inválida"),
        FAILS(LeadingPlus, "+2", 1103, "Expressão inválida"),
        FAILS(NegativeExponentWithoutParentheses, "2^-1", 1103, "Expressão inválida"),
        FAILS(TwoDecimalPoints, "1.2.3", 1103, "Expressão inválida"),
        FAILS(LonePoint, ".", 1103, "Expressão inválida"),
        FAILS(LoneOperator, "-", 1103, "Expressão inválida"),
        FAILS(DoubleUnaryMinus, "--x", 1103, "Expressão inválida"),
        FAILS(OnlyParenthesesMisordered, ")(", 1103, "Expressão inválida"),
        FAILS(MisorderedAroundName, ")x(", 1103, "Expressão inválida"),
        FAILS(OperatorInsideGroup, "(+)", 1103, "Expressão inválida")),
    [](const auto& info) { return std::string(info.param.name); });

// What a pupil reads when a calculation fails: an impossible power or
// argument (5), a value too large (6), a division by zero (11).
constexpr const char* kImpossible =
    "Cálculo impossível: uma potência de base negativa com expoente não inteiro, "
    "ou uma função com um argumento que não pode receber.";
constexpr const char* kTooLarge =
    "Número grande demais: o cálculo chegou a um valor maior do que o computador consegue guardar.";
constexpr const char* kByZero = "Divisão por zero: o cálculo chegou a uma divisão por 0, que não tem resultado.";

// 1e300 is read as the name e300, not as exponent notation. 7\0.4 and 7%0.4 round their divisor to
// 0 and raise 11, unlike 7\0.0000001, which is left undone. 10^10\3 raises 6 because the dividend
// cannot be converted to a whole number.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Failures,
    ::testing::Values(
        FAILS(NegativeBaseFractionalPower, "(-8)^(1/3)", 5, kImpossible),
        FAILS(ExponentNotationIsAName, "1e300", 1102, "Variável não definida: e300"),
        FAILS(PowerOverflow, "10^400", 6, kTooLarge),
        FAILS(SquareOverflow, "(10^200)^2", 6, kTooLarge),
        FAILS(ProductOverflow, "10^308*9", 6, kTooLarge),
        FAILS(SumOverflow, "10^308+10^308", 6, kTooLarge),
        FAILS(NumberTooLong, "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", 6, kTooLarge),
        FAILS(ZeroToNegativePower, "0^(-1)", 11, kByZero),
        FAILS(ZeroVariableToNegativePower, "(x-1)^(-2)", 11, kByZero),
        // A non-zero base whose power is too large overflows, even where the
        // power of its reciprocal underflows on the way.
        FAILS(TinyBaseToLargeNegativeWholePower, "0.000001^(-60)", 6, kTooLarge),
        FAILS(TinyBaseToLargerNegativeWholePower, "0.000001^(-65)", 6, kTooLarge),
        FAILS(UnderflowingBaseSquaredBack, "(0.5^1000)^(-2)", 6, kTooLarge),
        FAILS(TinyVariableBaseToNegativePower, "(0.000001x)^(-60)", 6, kTooLarge),
        FAILS(TinyBaseToNegativeFractionalPower, "0.000001^(-60.5)", 6, kTooLarge),
        FAILS(IntegerDivisorConvertsToZero, "7\\0.4", 11, kByZero),
        FAILS(RemainderDivisorConvertsToZero, "7%0.4", 11, kByZero),
        FAILS(IntegerConversionOutOfRange, "10^10\\3", 6, kTooLarge),
        FAILS(DivisionOverflow, "10^305/0.0001", 6, kTooLarge)),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

struct StatusCase {
    // A status row checks two things besides the absence of a failure: whether the value is
    // exactly 1000, and what ÚltimoCódigoFunção holds afterwards.
    const char* name;
    const char* text;
    double x;
    bool domain;      // Solution is exactly 1000 without a failure
    int status;       // -1: left as it was
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.text; }

class Status : public ::testing::TestWithParam<StatusCase> {};

// The global is preset to -77 so that a row expecting -1 can tell a status left alone from one
// that was written.
TEST_P(Status, CodeAndDomain) {
    const StatusCase& c = GetParam();
    ÚltimoCódigoFunção = -77;
    const Result r = evaluate(c.text, c.x);
    ASSERT_FALSE(r.failed) << c.text << ": " << r.description;
    if (c.domain) EXPECT_EQ(r.value, 1000.0) << c.text;
    else EXPECT_NE(r.value, 1000.0) << c.text;
    EXPECT_EQ(ÚltimoCódigoFunção, c.status == -1 ? -77 : c.status) << c.text;
}

#define STATUS(name, text, x, domain, status) StatusCase{#name, text, x, domain, status}

// A zero divisor, including the pole at x=0, writes 18, while a tiny or ordinary divisor writes
// 66. With two divisions the later code remains, so 1/0+1/2 ends at 66. A division operator
// lacking an operand yields exactly 1000 and writes no code.
INSTANTIATE_TEST_SUITE_P(
    Division, Status,
    ::testing::Values(
        STATUS(ZeroDivisor, "1/0", 0, false, 18),
        STATUS(TinyDivisor, "1/0.0000001", 0, false, 66),
        STATUS(OrdinaryDivisor, "1/x", 4, false, 66),
        STATUS(PoleAtX, "1/x", 0, false, 18),
        STATUS(NoDividend, "/2", 0, true, -1),
        STATUS(NoIntegerDivisor, "2\\", 0, true, -1),
        STATUS(NoRemainderDivisor, "2%", 0, true, -1),
        STATUS(LastDivisionCounts, "1/0+1/2", 0, false, 66),
        STATUS(NoDivisionNoCode, "x*x+1", 2, false, -1)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
