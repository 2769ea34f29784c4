// Hostile input: every text gives a value, 1000 or an EquationError, never a
// crash, a hang or another exception; and the compiled program agrees with the
// direct walk on every input.
#include "Eval.h"
#include "Program.h"
#include "Tokenizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>
#include <cctype>

namespace {

// Any outcome but a foreign exception is acceptable.
void mustBehave(const std::string& text, double x = 0.5) {
    // Each call builds a fresh equation object, so no text or variable from an earlier call
    // carries over. Any exception other than EquationError escapes the try and is reported by
    // gtest as a test failure.
    clsEquation eq;
    eq.Equation(text);
    eq.Var("x", x);
    try {
        eq.Solve();
        const double v = eq.Solution();
        // The message is cut to 80 characters because many inputs here are 100000 characters long.
        EXPECT_TRUE(std::isfinite(v)) << text.substr(0, 80);
    } catch (const EquationError& e) {
        EXPECT_FALSE(e.description.empty());
        EXPECT_EQ(e.source, "Interpretador");
    }
}

TEST(Robustness, DeepNesting) {
    // The test expects 50000 parentheses around x+1 to give 3 at x=2, so nesting this deep must
    // neither fail nor exhaust the stack.
    const int depth = 50000;
    const std::string deep = std::string(depth, '(') + "x+1" + std::string(depth, ')');
    const Result r = evaluate(deep, 2);
    ASSERT_FALSE(r.failed) << r.description;
    EXPECT_EQ(r.value, 3);

    std::string functions;
    // Twenty thousand nested abs calls around -x at x=2 give abs(-2)=2 at every level, so the
    // expected value is 2.
    for (int i = 0; i < 20000; ++i) functions += "abs(";
    functions += "-x" + std::string(20000, ')');
    EXPECT_EQ(evaluate(functions, 2).value, 2);

    // Openings only, closings only, and equal counts of both must each end in a value or an
    // EquationError.
    mustBehave(std::string(depth, '('));
    mustBehave(std::string(depth, ')'));
    mustBehave(std::string(depth, '(') + std::string(depth, ')'));
    std::string alternating;
    // The text ")(" repeated has equal counts of each parenthesis but every closing comes before
    // its opening.
    for (int i = 0; i < depth; ++i) alternating += ")(";
    mustBehave(alternating);
}

TEST(Robustness, LongExpressions) {
    std::string sum = "x";
    while (sum.size() < 100000) sum += "+x";
    const Result r = evaluate(sum, 1);
    ASSERT_FALSE(r.failed);
    EXPECT_EQ(r.value, static_cast<double>((sum.size() + 1) / 2));

    std::string mixed;
    while (mixed.size() < 100000) mixed += "sen(x)*2^x/(x-1)-";
    mustBehave(mixed, 1);
    mustBehave(std::string(100000, '9'));
    mustBehave(std::string(100000, '.'));
    mustBehave(std::string(100000, '-') + "x");
    mustBehave(std::string(100000, '^'));
    mustBehave(std::string(100000, ','));
    mustBehave(std::string(100000, 'x'));
}

TEST(Robustness, EveryByteAlone) {
    for (int c = 0; c < 256; ++c) {
        // All 256 byte values are tried alone, between x and 2, and three times inside
        // parentheses. This includes NUL and bytes above 127 that are not valid UTF-8 on their
        // own.
        mustBehave(std::string(1, static_cast<char>(c)));
        mustBehave("x" + std::string(1, static_cast<char>(c)) + "2");
        mustBehave("(" + std::string(3, static_cast<char>(c)) + ")");
    }
}

TEST(Robustness, AccentsAndOtherUtf8AreSkipped) {
    EXPECT_EQ(evaluate("2ãx", 3).value, 6);  // skipped inside the number-name pair
    EXPECT_EQ(evaluate("2x + ã", 3).number, 1103);  // the sum lacks its right operand
    EXPECT_EQ(evaluate("√x", 4).value, 4);  // the root sign is not an operator
    // A valid multibyte character is followed by bytes that do not form valid UTF-8.
    mustBehave("x€\xff\xfe\xc3");
}

TEST(Robustness, NumbersWithManyDigits) {
    // The literal is 1e-401, below the smallest positive double, so it must read as exactly 0
    // rather than fail.
    EXPECT_EQ(evaluate("0." + std::string(400, '0') + "1").value, 0.0);
    // Three hundred ones still fit in a double, and a tolerance of 1e285 leaves about 1e-14 of
    // relative error for the digit-by-digit reading.
    EXPECT_NEAR(evaluate(std::string(300, '1') + ".5").value, 1.111111111111111e299, 1e285);
    // A second decimal point gives failure 1103, and a point after a name gives 1102.
    EXPECT_EQ(evaluate("1.2.3").number, 1103);
    EXPECT_EQ(evaluate("1..2").number, 1103);
    EXPECT_EQ(evaluate("2x.5", 1).number, 1102);
}

TEST(Robustness, OverflowingResultsFail) {
    for (const char* text : {"10^308*10", "exp(x)", "x^x^x^x", "(10^200)*(10^200)", "2^1024"}) {
        // At x=1000 every text goes past the largest double (about 1.8e308): exp(1000), 1000 to a
        // tower of powers, 1e400, and 2^1024. Each must fail with number 6 rather than return
        // infinity.
        const Result r = evaluate(text, 1000);
        EXPECT_TRUE(r.failed) << text;
        EXPECT_EQ(r.number, 6) << text;
    }
}

// ----------------------------------------------------------------------------
// The compiled program against the direct walk.

struct Plain final : eqn::VariableSource {
    double x = 0;
    // Only x is known. Any other name gets nullptr, so unknown names take the evaluator's own
    // undefined-variable path.
    const double* find(const std::string& name) const override { return name == "x" ? &x : nullptr; }
};

// One evaluation is reduced to fields that two paths can compare. undone counts only when the run
// did not fail, value only for kind 0, and two NaNs compare equal because NaN never equals itself.
struct Observed {
    int kind = 0;  // 0 value, 1 domain, 2 failure
    double value = 0;
    int number = 0;
    std::int16_t status = 0;
    bool undone = false;  // a division by a tiny divisor was left undone
    bool operator==(const Observed& o) const {
        return kind == o.kind && number == o.number && status == o.status &&
               (kind == 2 || undone == o.undone) &&
               (kind != 0 || (std::isnan(value) && std::isnan(o.value)) || value == o.value);
    }
};

std::ostream& operator<<(std::ostream& os, const Observed& o) {
    return os << "{kind " << o.kind << ", value " << o.value << ", number " << o.number
              << ", status " << o.status << ", undone " << o.undone << "}";
}

Observed direct(const eqn::TokenList& list, double x) {
    Plain vars;
    vars.x = x;
    Observed o;
    // The global status is cleared before each run, so the value read afterwards belongs to this
    // evaluation alone.
    ÚltimoCódigoFunção = 0;
    try {
        o.kind = eqn::evaluateDirect(list, vars, o.value, o.undone) == eqn::Outcome::Domain ? 1 : 0;
    } catch (const EquationError& e) {
        o.kind = 2;
        o.number = e.number;
    }
    o.status = ÚltimoCódigoFunção;
    // The value of a domain stop or a failure is zeroed, so leftover partial results cannot make
    // the two paths differ.
    if (o.kind != 0) o.value = 0;
    return o;
}

Observed viaObject(const std::string& text, double x) {
    clsEquation eq;
    eq.Equation(text);
    eq.Var("x", x);
    Observed o;
    ÚltimoCódigoFunção = 0;
    try {
        eq.Solve();
        o.value = eq.Solution();
        if (eq.DomainViolation()) {
            // Kind 3 matches no kind from direct, so a domain stop that reads anything but 1000
            // makes agree fail.
            if (o.value != 1000.0) o.kind = 3;  // a domain stop must read 1000
            else o.kind = 1;
        }
        // This is not reached when Solve throws, which is harmless because operator== ignores
        // undone for kind 2.
        o.undone = eq.DivisionUndone();
    } catch (const EquationError& e) {
        o.kind = 2;
        o.number = e.number;
    }
    o.status = ÚltimoCódigoFunção;
    return o;
}

void agree(const std::string& text, double x) {
    eqn::TokenList list;
    try {
        clsEquation lowered;  // the object's own lower-casing
        lowered.Equation(text);
        // The tokens come from the text as the object stores it, lower-cased, so both paths read
        // the same text. When tokenizing throws, only the failure number of evaluate is compared.
        list = eqn::tokenize(lowered.Equation());
    } catch (const EquationError& e) {
        EXPECT_EQ(evaluate(text, x).number, e.number);
        return;
    }
    const Observed want = direct(list, x);
    Observed got = viaObject(text, x);
    // The object reports 1000 for a domain stop while direct zeroes it, so the value is zeroed
    // here too.
    if (got.kind == 1) got.value = 0;
    // Random draws differ between two evaluations, and so may what follows from
    // them (a divisor that rounds to 0 or not): such texts are only run.
    if (eqn::drawsRandomNumbers(list)) return;
    EXPECT_EQ(got, want) << "text " << text << " at x = " << x;
}

std::string randomExpression(std::mt19937& rng, int depth) {
    // The empty atom, the unknown foo(, and the blank or comma operators make many of these texts
    // malformed on purpose.
    static const char* atoms[] = {"x", "2", "0", "1.5", "pi", "e", "9", "0.0000001", "3", "x2", ""};
    static const char* ops[] = {"+", "-", "*", "/", "^", "\\", "%", ",", " ", "--", "*-"};
    static const char* funcs[] = {"sen(", "ln(", "sqr(", "max(", "mod(", "foo(", "(", "arccosh(",
                                  "logn(", "abs(", "tg(", "cotg(", "arctgh(", "int("};
    std::uniform_int_distribution<int> pick(0, 9);
    // Past depth 4 the choice is reduced to 0–2, so only atoms are chosen and recursion ends by
    // depth 5. Otherwise 0–2 gives an atom, 3–4 an optional unary minus, 5–7 a binary operation,
    // and 8–9 a call. The call may have two arguments, a missing closing parenthesis (1 in 10) and
    // a leading 2.
    const int choice = depth > 4 ? pick(rng) % 3 : pick(rng);
    auto any = [&](const auto& arr) { return arr[std::uniform_int_distribution<std::size_t>(0, std::size(arr) - 1)(rng)]; };
    if (choice < 3) return any(atoms);
    if (choice < 5) return std::string(pick(rng) < 3 ? "-" : "") + randomExpression(rng, depth + 1);
    if (choice < 8)
        return randomExpression(rng, depth + 1) + any(ops) + randomExpression(rng, depth + 1);
    std::string inner = randomExpression(rng, depth + 1);
    if (pick(rng) < 4) inner += "," + randomExpression(rng, depth + 1);
    std::string close = pick(rng) == 0 ? "" : ")";
    return std::string(pick(rng) < 2 ? "2" : "") + any(funcs) + inner + close;
}

TEST(CompiledAgreesWithDirectWalk, RandomExpressions) {
    // The fixed seed draws the same 4000 texts on every run, so a failure can be reproduced.
    std::mt19937 rng(20261213);
    const double xs[] = {0, 1, -1, 0.5, 3, -3, 2.0000001, 1e-7, 1e300, -0.0};
    for (int i = 0; i < 4000; ++i) {
        const std::string text = randomExpression(rng, 0);
        for (double x : xs) agree(text, x);
    }
}

TEST(CompiledAgreesWithDirectWalk, PagesExpressionsAcrossTheWindow) {
    for (const char* text : {"x+1", "-x+1", "2x^2/(x^2-9)", "3x/(x^2-5x+4)", "8x/((x+4)*(x+1)*(x-5))",
                             "(x^3-2x^2)/(x^2-1)", "-2+abs(x^3/(2x^2-8))", "sen(1/x)", "4cos(x/4)",
                             "1/cos(x/2)", "x/(x-1)", "2x^3/(2x^2-8)", "abs(x+1)+1", "x+sen(x)"}) {
        // Steps of 0.007 from -12 to 12 give 3429 sample points per text.
        for (int i = -12000; i <= 12000; i += 7) agree(text, i / 1000.0);
        // Offsets of up to 2e-6 around each integer from -5 to 5 put divisors of these texts at or
        // near zero.
        for (double pole : {-5.0, -4.0, -3.0, -2.0, -1.0, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0})
            for (double d : {0.0, 1e-7, -1e-7, 1e-6, 2e-6})
                agree(text, pole + d);
    }
}

// Inputs the fuzzer found once are kept and replayed here, read as the fuzz
// target reads them: the first 8 bytes are x when more follow.
TEST(Regressions, FuzzerFindings) {
    const std::filesystem::path dir = ZENTARI_FUZZ_CORPUS;
    // The directory comes from a preprocessor definition. When it does not exist, the test is
    // skipped instead of failed.
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no regression inputs";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        std::vector<double> xs = {0.0, 0.5, -3.0, 1e9};
        if (text.size() > 8) {
            double x = 0;
            // The first 8 bytes are copied into a double. It is kept only when finite, so
            // xs.back() is either that x or 1e9, and the rest of the file is run at that value.
            std::memcpy(&x, text.data(), 8);
            if (std::isfinite(x)) xs.push_back(x);
            mustBehave(text.substr(8), xs.back());
            agree(text.substr(8), xs.back());
        }
        for (double x : xs) {
            // The whole file, its first 8 bytes included, is also run at every value in xs.
            mustBehave(text, x);
            agree(text, x);
        }
        ++count;
    }
    // At least one file must have been read, so an empty directory fails the test.
    EXPECT_GT(count, 0);
}

}  // namespace
