#pragma once
// Splits a lower-case expression text into tokens, each with a numeric
// priority from its kind and parenthesis depth, and builds the order in which
// evaluation applies them: positions sorted by decreasing priority, ties kept
// in text order. Only the balance of parentheses is checked here.

#include "Functions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eqn {

enum class Tok : std::uint8_t {
    Number,   // digits and decimal separators
    Marker,   // written for ","; an empty slot at evaluation
    Name,     // constant or variable
    Func,     // a name followed by "(", e.g. "sen("
    LParen,
    RParen,
    Plus,
    Minus,    // subtraction
    Neg,      // unary minus, written "~"
    Mul,
    Div,
    IDiv,     // "\"
    Mod,      // "%"
    Pow,
};

enum class NumberState : std::uint8_t { Ok, Invalid, Overflow };

struct Token {
    Tok kind = Tok::Marker;
    NumberState numberState = NumberState::Ok;
    FuncId func = FuncId::Unknown;   // for Func tokens
    double number = 0.0;             // for Number tokens read successfully
    std::string text;                // number, name, or function token ("sen(")
};

struct TokenList {
    std::vector<Token> tokens;
    std::vector<std::int32_t> evalOrder;  // positions into tokens
};

// Throws EquationError 1100 when the counts of "(" and ")" differ.
TokenList tokenize(const std::string& lowerText);

// Whether evaluating these tokens may draw random numbers ("rnd", "rnd(",
// "random(", "rand("): two evaluations of such a text need not agree.
bool drawsRandomNumbers(const TokenList& list);

// Reads a number token ("12", "3,5" with "," as decimal separator).
NumberState readNumber(const std::string& text, double& value);

}  // namespace eqn
