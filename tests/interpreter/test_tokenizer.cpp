// Tokens, priorities and the order of application.
#include "Tokenizer.h"
#include "clsEquation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eqn::Tok;

namespace {

std::string spell(const eqn::Token& t) {
    // A unary minus is spelled "~" so that it can be told apart from subtraction, and the comma
    // marker is spelled "<,>". Function tokens keep their opening parenthesis in their text.
    switch (t.kind) {
    case Tok::Number: case Tok::Name: case Tok::Func: return t.text;
    case Tok::Marker: return "<,>";
    case Tok::LParen: return "(";
    case Tok::RParen: return ")";
    case Tok::Plus: return "+";
    case Tok::Minus: return "-";
    case Tok::Neg: return "~";
    case Tok::Mul: return "*";
    case Tok::Div: return "/";
    case Tok::IDiv: return "\\";
    case Tok::Mod: return "%";
    case Tok::Pow: return "^";
    }
    // The "?" is reached only for a kind outside the cases listed.
    return "?";
}

std::vector<std::string> spellAll(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& t : eqn::tokenize(text).tokens) out.push_back(spell(t));
    return out;
}

}  // namespace

TEST(Tokenizer, WorkedExampleTokensAndOrder) {
    const auto list = eqn::tokenize("2x^2/(x^2-9)");
    std::vector<std::string> tokens;
    for (const auto& t : list.tokens) tokens.push_back(spell(t));
    // The "*" at index 2 is implied by a number followed directly by a name.
    EXPECT_EQ(tokens, (std::vector<std::string>{"2", "*", "x", "^", "2", "/", "(", "x", "^", "2", "-", "9", ")"}));
    std::vector<int> order;
    for (int p : list.evalOrder) order.push_back(p + 1);  // 1-based as written by hand
    // Counting from 1, the inner ^ (9) and - (11) are applied before the outer ^ (4) and * (2),
    // and the division (6) comes last.
    EXPECT_EQ(order, (std::vector<int>{8, 9, 11, 7, 13, 3, 4, 2, 6}));
}

struct TokenCase {
    const char* name;
    const char* text;
    std::vector<std::string> tokens;
};

class TokenTable : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenTable, Tokens) {
    const TokenCase& c = GetParam();
    clsEquation eq;
    // The text goes through the object so that capitals are lowered as they are on assignment.
    eq.Equation(c.text);  // lower-cased on assignment
    EXPECT_EQ(spellAll(eq.Equation()), c.tokens) << c.text;
}

// Blanks inside a number or a name are dropped ("1 2" gives 12, "co s" gives cos), but a blank
// between a number and a name still implies "*". No "*" is implied after a closing parenthesis,
// and a decimal point is kept as a comma in the number's text.
INSTANTIATE_TEST_SUITE_P(
    Scanner, TokenTable,
    ::testing::Values(
        TokenCase{"CapitalsAreLowered", "Sen(X)", {"sen(", "x", ")"}},
        TokenCase{"BlankBetweenNumberAndName", "2 x", {"2", "*", "x"}},
        TokenCase{"BlanksInsideNumber", "1 2", {"12"}},
        TokenCase{"BlanksInsideName", "co s (x)", {"cos(", "x", ")"}},
        TokenCase{"NameWithDigits", "x2", {"x2"}},
        TokenCase{"Log10IsOneName", "log10(x)", {"log10(", "x", ")"}},
        TokenCase{"LeadingMinusIsUnary", "-x^2", {"~", "x", "^", "2"}},
        TokenCase{"MinusAfterOperatorIsUnary", "2^-1", {"2", "^", "~", "1"}},
        TokenCase{"CommaIsMarker", "max(x,2)", {"max(", "x", "<,>", "2", ")"}},
        TokenCase{"NumberBeforeParen", "2(x+1)", {"2", "*", "(", "x", "+", "1", ")"}},
        TokenCase{"NumberBeforeFunction", "5sen(2x)", {"5", "*", "sen(", "2", "*", "x", ")"}},
        TokenCase{"NothingImpliedAfterParen", "(x+1)(x-1)", {"(", "x", "+", "1", ")", "(", "x", "-", "1", ")"}},
        TokenCase{"PiAfterNumber", "2pix", {"2", "*", "pix"}},
        TokenCase{"PointBecomesComma", "2.5x", {"2,5", "*", "x"}},
        TokenCase{"OtherCharactersSkipped", "[x]=é\x01", {"x"}},
        TokenCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tokenizer, MisorderedParenthesesPassWhenCountsAgree) {
    // Only the counts of the two parentheses are checked, so ")x(" passes, while "((x)" fails with
    // number 1100.
    EXPECT_NO_THROW(eqn::tokenize(")x("));
    try {
        eqn::tokenize("((x)");
        FAIL();
    } catch (const EquationError& e) {
        EXPECT_EQ(e.number, 1100);
    }
}

TEST(Tokenizer, EmptyTextHasEmptyOrder) {
    // Empty text gives empty tokens and an empty order, and does not throw.
    const auto list = eqn::tokenize("");
    EXPECT_TRUE(list.tokens.empty());
    EXPECT_TRUE(list.evalOrder.empty());
}
