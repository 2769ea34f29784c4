// The expression object's life: text, variables, flags, failures that repeat.
#include "Eval.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

// A fresh object returns 0 from Solution without raising. Solve raises 1103 because no text was
// set, with source "Interpretador" and what() equal to the description.
TEST(ExpressionObject, NewObjectSolutionIsZeroAndSolveFails) {
    clsEquation eq;
    EXPECT_EQ(eq.Solution(), 0.0);
    try {
        eq.Solve();
        FAIL() << "Solve on a new object must fail";
    } catch (const EquationError& e) {
        EXPECT_EQ(e.number, 1103);
        EXPECT_EQ(e.description, "Expressão inválida");
        EXPECT_EQ(e.source, "Interpretador");
        EXPECT_STREQ(e.what(), "Expressão inválida");
    }
}

// Empty text, blanks alone, or blanks around a lone comma all count as no expression and raise
// 1103.
TEST(ExpressionObject, EmptyAndBlankTextsFail) {
    for (const char* text : {"", " ", "\t", "   ,  "}) {
        const Result r = evaluate(text);
        EXPECT_TRUE(r.failed) << '"' << text << '"';
        EXPECT_EQ(r.number, 1103) << '"' << text << '"';
    }
}

// Stored text has ASCII capitals and two-byte accented capitals lowered alike.
TEST(ExpressionObject, TextIsStoredInLowerCase) {
    clsEquation eq;
    eq.Equation("Sen(X)+ÁÉ");
    EXPECT_EQ(eq.Equation(), "sen(x)+áé");
    // A lead byte without its continuation leaves the next letter to be lowered.
    eq.Equation("\xc3X+\xc3");
    EXPECT_EQ(eq.Equation(), "\xc3x+\xc3");
}

// Variable lookup ignores letter case, and an unknown name reads as 0. Solution evaluates on its
// own after a change, with no Solve call in between.
TEST(ExpressionObject, VariablesIgnoreLetterCase) {
    clsEquation eq;
    eq.Equation("x+Ab");
    eq.Var("X", 2);
    eq.Var("aB", 3);
    EXPECT_EQ(eq.Var("x"), 2);
    EXPECT_EQ(eq.Var("AB"), 3);
    EXPECT_EQ(eq.Var("never"), 0);
    EXPECT_EQ(eq.Solution(), 5);
    eq.Var("AB", 10);  // replaces, does not add
    EXPECT_EQ(eq.Solution(), 12);
}

// Removing a name that is not defined is ignored without raising. After VarClear no variable
// remains, so y is undefined again.
TEST(ExpressionObject, RemovedVariableIsUndefinedAgain) {
    clsEquation eq;
    eq.Equation("2y");
    eq.Var("y", 4);
    EXPECT_EQ(eq.Solution(), 8);
    eq.VarRemove("Y");
    eq.VarRemove("not there");
    try {
        eq.Solve();
        FAIL();
    } catch (const EquationError& e) {
        EXPECT_EQ(e.number, 1102);
        EXPECT_EQ(e.description, "Variável não definida: y");
    }
    eq.Var("y", 1);
    EXPECT_EQ(eq.Solution(), 2);
    eq.VarClear();
    EXPECT_THROW(eq.Solve(), EquationError);
}

// A domain stop raises nothing. The next evaluation with a valid argument returns the real value
// and overwrites the status code, here ln(1) = 0 with 49.
TEST(ExpressionObject, DomainViolationGivesExactly1000ThenRecovers) {
    clsEquation eq;
    eq.Equation("ln(x)");
    eq.Var("x", -1);
    EXPECT_NO_THROW(eq.Solve());
    EXPECT_EQ(eq.Solution(), 1000.0);
    EXPECT_EQ(ÚltimoCódigoFunção, 15);
    eq.Var("x", 1);
    eq.Solve();
    EXPECT_EQ(eq.Solution(), 0.0);
    EXPECT_EQ(ÚltimoCódigoFunção, 49);
}

// A failed Solve is remembered: Solution raises the same number and description instead of
// returning a stale value.
TEST(ExpressionObject, FailedSolveRepeatsAtSolution) {
    clsEquation eq;
    eq.Equation("foo(x)");
    eq.Var("x", 1);
    EXPECT_THROW(eq.Solve(), EquationError);
    try {
        eq.Solution();
        FAIL() << "Solution must raise the same failure";
    } catch (const EquationError& e) {
        EXPECT_EQ(e.number, 1101);
        EXPECT_EQ(e.description, "Função não definida: foo()");
    }
}

// Unbalanced text fails at every Solve, not only the first. Setting balanced text ends the
// failures.
TEST(ExpressionObject, UnbalancedTextFailsAtEverySolve) {
    clsEquation eq;
    eq.Equation("((x)");
    eq.Var("x", 1);
    for (int i = 0; i < 3; ++i) {
        try {
            eq.Solve();
            FAIL();
        } catch (const EquationError& e) {
            EXPECT_EQ(e.number, 1100);
            EXPECT_EQ(e.description, "Número de parênteses incorrecto.");
        }
    }
    eq.Equation("((x))");
    eq.Solve();
    EXPECT_EQ(eq.Solution(), 1);
}

// With nothing changed, a second Solution returns the stored draw of rnd. Setting a variable, even
// one absent from the text, makes the next Solution evaluate again.
TEST(ExpressionObject, SolutionEvaluatesOnlyWhenChanged) {
    clsEquation eq;
    eq.Equation("rnd");
    eq.Solve();
    const double first = eq.Solution();
    EXPECT_EQ(eq.Solution(), first);  // unchanged: no new draw
    eq.Var("x", 1);                   // any change evaluates again
    const double second = eq.Solution();
    EXPECT_GE(second, 0.0);
    EXPECT_LT(second, 1.0);
}

// Powers, products, sums, abs and sen write no status code, so the sentinel 1234 survives.
TEST(ExpressionObject, NoGuardedOperationLeavesStatusAlone) {
    ÚltimoCódigoFunção = 1234;
    const Result r = evaluate("x^2+3*x-abs(x)+sen(x)", 2);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(ÚltimoCódigoFunção, 1234);
}

// Graus starts false, and setting it leaves sen(x) at its radian value.
TEST(ExpressionObject, GrausChangesNoResult) {
    clsEquation eq;
    eq.Equation("sen(x)");
    eq.Var("x", 1);
    const double radians = eq.Solution();
    EXPECT_FALSE(eq.Graus());
    eq.Graus(true);
    EXPECT_TRUE(eq.Graus());
    EXPECT_EQ(eq.Solution(), radians);
}

// One object keeps its text while the other has it set again before every step, in different
// letter case. Both must agree at each x from -5 to 5 in steps of 0.25, including the poles at ±3.
// Afterwards the object given new text must evaluate that text.
TEST(ExpressionObject, SettingTheSameTextAgainBehavesAlike) {
    clsEquation once, every;
    once.Equation("2x^2/(x^2-9)");
    for (double x = -5; x <= 5; x += 0.25) {
        every.Equation("2X^2/(x^2-9)");
        once.Var("x", x);
        every.Var("x", x);
        once.Solve();
        every.Solve();
        EXPECT_EQ(once.Solution(), every.Solution()) << x;
    }
    every.Equation("x+1");
    every.Var("x", 1);
    EXPECT_EQ(every.Solution(), 2);
}

TEST(ExpressionObject, BareNumericExpression) {
    clsEquation eq;
    eq.Equation("sqr(2)+1");
    eq.Solve();
    EXPECT_DOUBLE_EQ(eq.Solution(), std::sqrt(2.0) + 1);
}

// The decimal point must be read as a point even under locales whose separator is a comma. Locales
// not installed are skipped, and the saved global locale is restored so later tests run unchanged.
TEST(ExpressionObject, DecimalPointWhateverTheLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"pt_PT.UTF-8", "de_DE.UTF-8", "C"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(evaluate("2.5").value, 2.5) << name;
        EXPECT_EQ(evaluate("x*1.25", 2).value, 2.5) << name;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

// A move carries the variables and any change not yet evaluated, so setting x to 4 after Solve
// gives b 5 at its first Solution. A variable absent from the text is kept and read back through
// case-insensitive lookup.
TEST(ExpressionObject, ObjectsCanBeMoved) {
    clsEquation a;
    a.Equation("x+1");
    a.Var("x", 2);
    a.Solve();
    a.Var("y", 1);  // not in the text: its quick value goes nowhere
    a.Var("x", 4);
    clsEquation b = std::move(a);
    EXPECT_EQ(b.Solution(), 5);
    b.Var("x", 7);
    b.Solve();
    EXPECT_EQ(b.Solution(), 8);
    clsEquation c;
    c = std::move(b);
    c.Var("y", 3);
    c.Var("x", 1);
    EXPECT_EQ(c.Solution(), 2);
    EXPECT_EQ(c.Var("Y"), 3);
}

// How the last evaluation came about: a domain stop (with or without a code)
// or a division left undone. Values and codes stay what they always were.
struct HowCase {
    const char* name;
    const char* text;
    double x;
    double value;  // Solution()
    bool domain;   // DomainViolation()
    bool undone;   // DivisionUndone()
    int status;    // -1: left as it was
};

void PrintTo(const HowCase& c, std::ostream* os) { *os << c.text << " at " << c.x; }

class HowItCameAbout : public ::testing::TestWithParam<HowCase> {};

// The sentinel is written after the text and variable are set but just before Solve, so only the
// evaluation can change it.
TEST_P(HowItCameAbout, FlagsBesideTheValue) {
    const HowCase& c = GetParam();
    clsEquation eq;
    eq.Equation(c.text);
    eq.Var("x", c.x);
    ÚltimoCódigoFunção = -77;
    eq.Solve();
    EXPECT_EQ(eq.Solution(), c.value);
    EXPECT_EQ(eq.DomainViolation(), c.domain);
    EXPECT_EQ(eq.DivisionUndone(), c.undone);
    EXPECT_EQ(ÚltimoCódigoFunção, c.status == -1 ? -77 : c.status);
    // The next ordinary evaluation clears both, on the fast path and on the other.
    eq.Equation("x+1");
    eq.Solve();
    EXPECT_FALSE(eq.DomainViolation());
    EXPECT_FALSE(eq.DivisionUndone());
    eq.Equation(c.text);
    eq.Solve();
    eq.Equation("sen(x)+1");
    eq.Solve();
    EXPECT_FALSE(eq.DomainViolation());
    EXPECT_FALSE(eq.DivisionUndone());
}

#define HOW(name, text, x, value, domain, undone, status) HowCase{#name, text, x, value, domain, undone, status}

// The value 1000 alone does not mark a domain stop: 1000+x at 0 computes it with neither flag set,
// so only DomainViolation tells them apart. A zero or tiny divisor returns the dividend with
// DivisionUndone set, so (x^2-1)/(x-1) at x=1 gives 0. The tiny divisor writes 66 like an ordinary
// quotient, while a zero divisor writes 18.
INSTANTIATE_TEST_SUITE_P(
    Flags, HowItCameAbout,
    ::testing::Values(
        HOW(OrdinaryValue, "x+1", 2, 3, false, false, -1),
        HOW(OrdinaryQuotient, "1/x", 4, 0.25, false, false, 66),
        HOW(ZeroDivisorLeavesDividend, "1/x", 0, 1, false, true, 18),
        HOW(TinyDivisorLeavesDividend, "1/x", 0.0000005, 1, false, true, 66),
        HOW(RemovableGapGivesDividend, "(x^2-1)/(x-1)", 1, 0, false, true, 18),
        HOW(TinyIntegerDivisor, "7\\x", 0.0000001, 7, false, true, -1),
        HOW(TinyRemainderDivisor, "7%x", 0, 7, false, true, -1),
        HOW(DomainWithCode, "ln(x)", -1, 1000, true, false, 15),
        HOW(DomainWithoutCodeArccosh, "arccosh(x)", 0.5, 1000, true, false, -1),
        HOW(DomainWithoutCodeArctgh, "arctgh(x)", 1, 1000, true, false, -1),
        HOW(DomainWithoutCodeArcsech, "arcsech(x)", 0, 1000, true, false, -1),
        HOW(DivisionWithoutOperand, "x/", 3, 1000, true, false, -1),
        HOW(Computed1000IsAValue, "1000+x", 0, 1000, false, false, -1)),
    [](const auto& info) { return std::string(info.param.name); });

// Before any evaluation both flags read false.
TEST(ExpressionObject, NewObjectHasNeitherFlag) {
    clsEquation eq;
    EXPECT_FALSE(eq.DomainViolation());
    EXPECT_FALSE(eq.DivisionUndone());
}
