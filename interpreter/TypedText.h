#pragma once
// Checks of a text the user typed, made before the interpreter reads it.
//
// The interpreter reads "," only as the separator of a function's arguments:
// "x-2,5" is read as x - 2 and "2,5" as 2. A pupil who writes a decimal comma,
// as the program itself writes its results, would see another function drawn
// without a word, so the pages refuse such a text with kMisplacedCommaMessage.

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

}  // namespace eqn
