#pragma once
// A tokenized expression compiled into straight-line register operations that
// repeat the evaluation walk's steps for any variable values: one operation per
// computing step, constants folded, operand moves resolved at compile time.
// A division whose divisor turns out to be tiny changes which slots later steps
// see, so the program hands such an evaluation back to the direct walk.

#include "Functions.h"
#include "Tokenizer.h"
#include "clsEquation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eqn {

enum class Op : std::uint8_t {
    Add, Sub, Mul, Sqr, Cube, PowInt, Pow, Neg,
    Abs, Sin, Cos,  // library functions that never fail, called directly
    Div,        // writes the division status; hands back on a tiny divisor
    IDiv, Mod,  // hand back on a tiny divisor
    DivGuard,   // the status and the hand-back of "/" whose dividend then fails
    IntGuard,   // the hand-back of "\" or "%" whose dividend then fails
    Func, Rnd,
    Fail,       // raise errors[a]
    Stop,       // a domain stop (a "/" without an operand)
    End,        // the value is in register a
};

struct Instruction {
    Op op;
    FuncId func = FuncId::Unknown;
    std::uint8_t leaf = 0;  // the leaf routine's form of this operation (see Machine.cpp)
    std::int32_t dst = 0, a = 0, b = 0;  // registers (PowInt: b is the exponent)
};

enum class Outcome : int { Value, Domain, HandBack };

struct Program {
    std::vector<Instruction> code;
    std::vector<double> registers;        // constants filled in; variables and temporaries written
    std::vector<std::string> varNames;    // lower case
    std::vector<std::int32_t> varRegisters;
    std::vector<EquationError> errors;
    bool plainArithmetic = false;  // only operations the leaf routine runs
};

bool isPlainArithmetic(Op op);
// Marks the program plainArithmetic when it is, and gives each operation its
// leaf form, which takes an operand that the operation just before computed
// from a machine register instead of memory.
void prepareLeafForms(Program& program);

// Runs the program; the value is written only when it ends normally.
Outcome run(Program& program, double& value);
// The same for a plainArithmetic program, given its code and registers: its
// value, or NaN with `unusual` set (a plain value is always finite).
double runArithmetic(const Instruction* code, double* registers, Outcome& unusual);

Program compile(const TokenList& list);

// Looks a variable up by lower-case name; nullptr when not stored.
struct VariableSource {
    virtual const double* find(const std::string& lowerName) const = 0;
    virtual ~VariableSource() = default;
};

// The walk computed directly on values: the reference behaviour, and the path
// taken when the compiled program hands back. `undone` is set when a division
// by a tiny divisor was left undone (also when the walk then fails).
Outcome evaluateDirect(const TokenList& list, const VariableSource& vars, double& value, bool& undone);

}  // namespace eqn
