// Typed texts with a comma the interpreter would misread as a decimal comma.
#include "TypedText.h"
#include "Eval.h"

#include <gtest/gtest.h>

namespace {

struct CommaCase {
    const char* name;
    const char* text;
    bool refused;
};

void PrintTo(const CommaCase& c, std::ostream* os) { *os << c.text; }

class Commas : public ::testing::TestWithParam<CommaCase> {};

TEST_P(Commas, RefusedUnlessTheSeparatorOfATwoArgumentCall) {
    EXPECT_EQ(eqn::misplacedComma(GetParam().text), GetParam().refused) << GetParam().text;
}

#define COMMA(name, text, refused) CommaCase{#name, text, refused}

INSTANTIATE_TEST_SUITE_P(
    Texts, Commas,
    ::testing::Values(
        COMMA(NoComma, "2x^2/(x^2-9)", false),
        COMMA(Empty, "", false),
        COMMA(DecimalCommaInNumber, "2,5", true),
        COMMA(DecimalCommaInFunction, "x-2,5", true),
        COMMA(DecimalCommaInsideOneArgumentCall, "sen(0,5x)", true),
        COMMA(DecimalCommaInsideParentheses, "(0,5)x", true),
        COMMA(Max, "max(x,2)", false),
        COMMA(Logn, "logn(x,3)", false),
        COMMA(MinMod, "min(x,1)+mod(x,3)", false),
        COMMA(Random, "random(1,2)", false),
        COMMA(CapitalsAndBlanks, "MAX ( x , 2 )", false),
        COMMA(NameSplitBySkippedCharacter, "ma x(x,2)", false),
        COMMA(NestedCalls, "max(x,min(1,2))", false),
        COMMA(CommaOfInnerOneArgumentCall, "max(x,sen(1,2))", true),
        COMMA(DecimalCommaInSecondArgument, "max(x,2,5)", true),
        COMMA(DecimalCommaInFirstArgument, "logn(2,5,x)", true),
        COMMA(CommaAfterTheCall, "max(x,2),5", true),
        COMMA(OneArgumentNamesAlike, "maxi(x,2)", true),
        COMMA(NumberBeforeParenthesisIsNoName, "2(x,2)", true),
        COMMA(FunctionNameWithDigits, "log10(x,2)", true),
        COMMA(UnbalancedClose, "x),5", true)),
    [](const auto& info) { return std::string(info.param.name); });

// The texts refused are exactly those the interpreter would read as another number.
TEST(Commas, RefusedTextsAreMisread) {
    EXPECT_EQ(evaluate("2,5").value, 2);
    EXPECT_EQ(evaluate("x-2,5", 10).value, 8);
    EXPECT_EQ(evaluate("max(x,2)", 1).value, 2);
}

}  // namespace
