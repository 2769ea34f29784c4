#pragma once
// Checks of a text the user typed, made before the interpreter reads it.
//
// The interpreter reads "," only as the separator of a function's arguments:
// "x-2,5" is read as x - 2 and "2,5" as 2. A pupil who writes a decimal comma,
// as the program itself writes its results, would see another function drawn
// without a word, so the pages refuse such a text with kMisplacedCommaMessage.
//
// The interpreter also skips every character it does not read: "x²" would be
// drawn as y = x. So a character outside the expression language is refused
// too, named in the message, except the blanks and the brackets [ ] { } that
// the syntax pages tell the pupil are ignored.

#include <optional>
#include <string>
#include <string_view>

namespace eqn {

// True when a comma stands anywhere but as the one separator directly inside
// the parentheses of a function that takes two arguments (logn, min, max,
// mod, random): "x-2,5", "sen(0,5x)", "2,5" and "max(x,2,5)" are refused;
// "max(x,2)", "logn(x,3)" and "max(x,min(1,2))" are not. The text is read as
// the interpreter reads it: letter case and skipped characters do not matter.
bool misplacedComma(std::string_view text);

// What the pages say when they refuse such a text (UTF-8).
inline constexpr const char* kMisplacedCommaMessage =
    "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
    "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).";

// The first character of a UTF-8 text that may not stand in an expression,
// whole (its one to four bytes, with any accents written after it), or nothing.
// Allowed: what the interpreter reads (letters a-z A-Z, "_", digits and the
// signs . ( ) * / \ + - ^ % ,) and what it skips on purpose: blanks (space,
// tab, the no-break and other typographic spaces) and the brackets [ ] { }.
// A byte that is not part of a valid UTF-8 sequence is refused on its own.
std::optional<std::string> refusedCharacter(std::string_view text);

// What the pages say when they refuse `character` (UTF-8, as refusedCharacter
// gives it): the character named in «», and what to write instead where the
// pupil's intent is plain (² ³ × · ÷ √ π | −). A character that cannot be
// seen (a control character, an invalid byte) is described, not named.
std::string refusedCharacterMessage(std::string_view character);

// The message of the first check that refuses `text` (a misplaced comma,
// then a refused character), or nothing when the text may be read.
std::optional<std::string> typedTextRefusal(std::string_view text);

}  // namespace eqn
