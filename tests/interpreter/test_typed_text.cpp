// Typed texts with a comma the interpreter would misread as a decimal comma,
// or with a character it does not read.
#include "TypedText.h"
#include "Eval.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {

struct CommaCase {
    const char* name;
    const char* text;
    bool refused;
};

// With this overload, gtest prints the text itself in failure messages instead of the struct's raw
// bytes.
void PrintTo(const CommaCase& c, std::ostream* os) { *os << c.text; }

class Commas : public ::testing::TestWithParam<CommaCase> {};

TEST_P(Commas, RefusedUnlessTheSeparatorOfATwoArgumentCall) {
    EXPECT_EQ(eqn::misplacedComma(GetParam().text), GetParam().refused) << GetParam().text;
}

#define COMMA(name, text, refused) CommaCase{#name, text, refused}

// A comma is accepted only as the separator of max, logn, min, mod or random, even when written
// with capitals, blanks, or a skipped character inside the name. It is refused as a decimal comma,
// inside a one-argument call, as a third argument, after the call, in a name that only looks like
// max, after a number's parenthesis, and after an unbalanced closing parenthesis.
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
    // Misread texts lose what follows the comma: "2,5" gives 2, and "x-2,5" at x=10 gives 8 rather
    // than 7.5.
    EXPECT_EQ(evaluate("2,5").value, 2);
    EXPECT_EQ(evaluate("x-2,5", 10).value, 8);
    // The accepted separator gives the intended max, 2 at x=1.
    EXPECT_EQ(evaluate("max(x,2)", 1).value, 2);
}

// ---- Characters ---------------------------------------------------------

struct CharacterCase {
    const char* name;
    std::string_view text;
    // std::nullopt means the text is accepted; otherwise the value is the exact characters
    // expected in the report.
    std::optional<std::string_view> refused;  // the character named, or accepted
};

void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

class Characters : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(Characters, FirstCharacterOutsideTheLanguageIsRefusedWhole) {
    const std::optional<std::string> got = eqn::refusedCharacter(GetParam().text);
    // ASSERT stops here when only one side has a value, so the dereference below never touches an
    // empty optional.
    ASSERT_EQ(got.has_value(), GetParam().refused.has_value()) << (got ? *got : std::string("accepted"));
    if (got) {
        EXPECT_EQ(*got, *GetParam().refused);
    }
}

#define ACCEPTED(name, text) CharacterCase{#name, text, std::nullopt}
#define REFUSED(name, text, character) CharacterCase{#name, text, character}

// Every reported character is the first one outside the language, taken whole with any combining
// accents after it and all four bytes of a long sequence. For invalid UTF-8 (a cut sequence, an
// overlong form, a surrogate, or a value beyond Unicode), only the lead byte is reported. The sv
// literals keep the embedded NUL that a plain char pointer would end at.
INSTANTIATE_TEST_SUITE_P(
    Texts, Characters,
    ::testing::Values(
        ACCEPTED(Empty, ""sv),
        ACCEPTED(EveryCharacterRead, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789.()*/\\+-^%,"sv),
        ACCEPTED(Spaces, "x ^ 2"sv),
        ACCEPTED(Tabs, "\tx\t+\t1"sv),
        ACCEPTED(SquareBrackets, "2[x+1]"sv),
        ACCEPTED(Braces, "{x}"sv),
        ACCEPTED(Function, "sen(x)"sv),
        ACCEPTED(TwoArguments, "max(x,2)"sv),
        ACCEPTED(NoBreakSpace, "1\u00A0250"sv),
        ACCEPTED(ThinSpace, "1\u2009250"sv),
        ACCEPTED(NarrowNoBreakSpace, "1\u202F250"sv),
        REFUSED(Square, "x²"sv, "²"sv),
        REFUSED(Cube, "x³+1"sv, "³"sv),
        REFUSED(Times, "2×x"sv, "×"sv),
        REFUSED(AccentedLetter, "é"sv, "é"sv),
        REFUSED(FirstOfSeveral, "x+é²"sv, "é"sv),
        REFUSED(AfterBlanksAndBrackets, " [x] ÷2"sv, "÷"sv),
        REFUSED(FourBytes, "x+\U0001D465"sv, "\U0001D465"sv),  // mathematical italic x
        REFUSED(Equals, "y=x^2"sv, "="sv),
        REFUSED(Bar, "|x|"sv, "|"sv),
        REFUSED(Tilde, "~x"sv, "~"sv),
        REFUSED(Semicolon, "max(x;2)"sv, ";"sv),
        REFUSED(DecomposedAccentWithItsLetter, "x+e\u0301"sv, "e\u0301"sv),
        REFUSED(AccentsAfterARefusedCharacter, "\u03C0\u0301x"sv, "\u03C0\u0301"sv),
        REFUSED(Newline, "x\n+1"sv, "\n"sv),
        REFUSED(Nul, "x\0"sv, "\0"sv),
        REFUSED(Delete, "x\x7F"sv, "\x7F"sv),
        REFUSED(ZeroWidthSpace, "1\u200B2"sv, "\u200B"sv),
        REFUSED(StrayContinuationByte, "x\x80"sv, "\x80"sv),
        REFUSED(SequenceCutShort, "x\xC3"sv, "\xC3"sv),
        REFUSED(SequenceCutShortBeforeAscii, "\xE2\x88x"sv, "\xE2"sv),
        REFUSED(Overlong, "\xC0\xAF"sv, "\xC0"sv),
        REFUSED(Surrogate, "\xED\xA0\x80"sv, "\xED"sv),
        REFUSED(BeyondUnicode, "\xF4\x90\x80\x80"sv, "\xF4"sv),
        REFUSED(Latin1Byte, "x\xB2"sv, "\xB2"sv)),
    [](const auto& info) { return std::string(info.param.name); });

// The interpreter skips what is refused, so the pupil would see another
// function drawn; what is accepted is read as the syntax pages say.
TEST(Characters, RefusedCharactersWouldBeSkipped) {
    // The ² is skipped, so x² at 3 reads as x and gives 3.
    EXPECT_EQ(evaluate("x²", 3).value, 3);
    EXPECT_EQ(evaluate("2×x", 3).value, 6);  // read as 2x here, but "x×2" would be x2
    // Skipping × leaves the name x2, which has no value, so the evaluation fails.
    EXPECT_TRUE(evaluate("x×2", 3).failed);
    EXPECT_EQ(evaluate("x ^ 2", 3).value, 9);
    EXPECT_EQ(evaluate("2[x+1]", 1).value, 3);  // 2x+1: brackets do not group
    EXPECT_EQ(evaluate("{x}", 4).value, 4);
    EXPECT_EQ(evaluate("\tx\t+\t1", 4).value, 5);
    // The no-break space inside the number is skipped like a blank, joining 1 and 250 into 1250.
    EXPECT_EQ(evaluate("1\u00A0250").value, 1250);
    EXPECT_EQ(evaluate("1\u2009250").value, 1250);
}

struct MessageCase {
    const char* name;
    std::string_view character;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class CharacterMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CharacterMessages, NameTheCharacterAndWhatToWrite) {
    EXPECT_EQ(eqn::refusedCharacterMessage(GetParam().character), GetParam().message);
}

// A character that cannot be seen is described rather than named.
constexpr const char* kInvisible =
    "A expressão tem um carácter invisível que não pode ser usado, talvez vindo de um texto copiado.\n\n"
    "Apague a expressão e escreva-a de novo.";

// Symbols that have a known replacement get a second paragraph saying what to write. Other refused
// characters get only the first sentence, and invisible ones (newline, NUL, zero-width space, a
// lone invalid byte) get the kInvisible text.
INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterMessages,
    ::testing::Values(
        MessageCase{"Square", "²"sv,
                    "O carácter «²» não pode ser usado numa expressão.\n\n"
                    "Para elevar ao quadrado, escreva ^2 (por exemplo, x^2)."},
        MessageCase{"Cube", "³"sv,
                    "O carácter «³» não pode ser usado numa expressão.\n\n"
                    "Para elevar ao cubo, escreva ^3 (por exemplo, x^3)."},
        MessageCase{"Times", "×"sv,
                    "O carácter «×» não pode ser usado numa expressão.\n\n"
                    "Para multiplicar, escreva * (por exemplo, 2*x)."},
        MessageCase{"MiddleDot", "·"sv,
                    "O carácter «·» não pode ser usado numa expressão.\n\n"
                    "Para multiplicar, escreva * (por exemplo, 2*x)."},
        MessageCase{"Division", "÷"sv,
                    "O carácter «÷» não pode ser usado numa expressão.\n\n"
                    "Para dividir, escreva / (por exemplo, x/2)."},
        MessageCase{"Root", "√"sv,
                    "O carácter «√» não pode ser usado numa expressão.\n\n"
                    "Para a raiz quadrada, use a função sqr (por exemplo, sqr(x+1))."},
        MessageCase{"Pi", "π"sv,
                    "O carácter «π» não pode ser usado numa expressão.\n\n"
                    "Para o número π, escreva pi (por exemplo, 2pi ou pi/2)."},
        MessageCase{"Bar", "|"sv,
                    "O carácter «|» não pode ser usado numa expressão.\n\n"
                    "Para o valor absoluto, use a função abs (por exemplo, abs(x-1))."},
        MessageCase{"MinusSign", "−"sv,
                    "O carácter «−» não pode ser usado numa expressão.\n\n"
                    "Escreva o sinal menos com a tecla - (por exemplo, x-1)."},
        MessageCase{"AccentedLetter", "é"sv, "O carácter «é» não pode ser usado numa expressão."},
        MessageCase{"DecomposedAccent", "e\u0301"sv, "O carácter «e\u0301» não pode ser usado numa expressão."},
        MessageCase{"PiWithAnAccent", "\u03C0\u0301"sv, "O carácter «\u03C0\u0301» não pode ser usado numa expressão."},
        MessageCase{"Equals", "="sv, "O carácter «=» não pode ser usado numa expressão."},
        MessageCase{"FourBytes", "\U0001D465"sv, "O carácter «\U0001D465» não pode ser usado numa expressão."},
        MessageCase{"Newline", "\n"sv, kInvisible},
        MessageCase{"Nul", "\0"sv, kInvisible},
        MessageCase{"ZeroWidthSpace", "\u200B"sv, kInvisible},
        MessageCase{"InvalidByte", "\x80"sv, kInvisible}),
    [](const auto& info) { return std::string(info.param.name); });

// Every form a message suggests is one the interpreter reads as meant.
TEST(CharacterMessages, SuggestedFormsAreRead) {
    EXPECT_EQ(evaluate("x^2", 3).value, 9);
    EXPECT_EQ(evaluate("x^3", 2).value, 8);
    EXPECT_EQ(evaluate("2*x", 3).value, 6);
    EXPECT_EQ(evaluate("x/2", 3).value, 1.5);
    EXPECT_EQ(evaluate("sqr(x+1)", 3).value, 2);
    // The expected value uses the program's pi written to 14 decimals. EXPECT_DOUBLE_EQ allows a
    // difference of only 4 units in the last place.
    EXPECT_DOUBLE_EQ(evaluate("2pi").value, 2 * 3.14159265358979);  // the program's pi
    EXPECT_DOUBLE_EQ(evaluate("pi/2").value, 3.14159265358979 / 2);
    EXPECT_EQ(evaluate("abs(x-1)", -1).value, 2);
    EXPECT_EQ(evaluate("x-1", 3).value, 2);
}

// Both checks of a typed text, the comma first.
TEST(TypedTextRefusal, CommaThenCharacter) {
    EXPECT_FALSE(eqn::typedTextRefusal("x+1").has_value());
    // A blank after the separator comma and brackets around x pass both checks.
    EXPECT_FALSE(eqn::typedTextRefusal("max(x, 2) + [x]").has_value());
    // The text holds both faults and ² comes first in it, yet the comma message is returned,
    // because the comma is checked first.
    EXPECT_EQ(eqn::typedTextRefusal("x²+2,5"),
              "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
              "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).");
    // With no comma present, the character check reports ² with its suggested form.
    EXPECT_EQ(eqn::typedTextRefusal("x²"),
              "O carácter «²» não pode ser usado numa expressão.\n\n"
              "Para elevar ao quadrado, escreva ^2 (por exemplo, x^2).");
}

}  // namespace
