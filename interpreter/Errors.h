#pragma once
// Failure numbers and their Portuguese descriptions.
#include "clsEquation.h"

#include <string>

namespace eqn {

enum ErrorNumber : int {
    kInvalidArgument = 5,   // a numeric primitive refused its argument
    kOverflow = 6,          // a result or an integer conversion out of range
    kDivisionByZero = 11,   // a computed step divided by exactly zero
    kParentheses = 1100,
    kUndefinedFunction = 1101,
    kUndefinedVariable = 1102,
    kInvalidExpression = 1103,
    kInvalidArgumentIn = 1104,
};

[[noreturn]] void fail(int number);                          // 5, 6, 11, 1100, 1103
[[noreturn]] void failUndefinedFunction(const std::string& functionToken);  // "foo(" -> "foo()"
[[noreturn]] void failUndefinedVariable(const std::string& name);
[[noreturn]] void failInvalidArgument(const std::string& functionToken);    // "sen(" -> "sen()"

// The description a failure number carries (for the fixed texts).
std::string describe(int number);

}  // namespace eqn
