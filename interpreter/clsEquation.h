#pragma once
// The expression object: one expression text in x (or a bare number), a store
// of named variables and the result of the last evaluation. The text is
// tokenized once when it changes; each evaluation reuses the tokens.
//
// Usage: Equation("2x^2/(x^2-9)"); then for each x: Var("x", v); Solve();
// Solution(). Malformed texts and arithmetic failures throw EquationError; a
// function applied outside its domain throws nothing and Solution() is 1000.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

// Status of the most recent division or domain-guarded function, shared by all
// expression objects and never reset by them: 1..17 a domain violation, 18 a
// zero divisor, 30..49 a guarded function computed, 66 a non-zero divisor.
extern std::int16_t ÚltimoCódigoFunção;

// A failure raised by Solve/Solution. source is always "Interpretador";
// description is UTF-8 Portuguese text.
class EquationError : public std::exception {
public:
    EquationError(int number, std::string description);
    const char* what() const noexcept override { return description.c_str(); }

    int number;
    std::string source;
    std::string description;
};

namespace eqn {
struct Compiled;
struct Program;
struct Instruction;
enum class Outcome : int;
Outcome run(Program& program, double& value);
// A plainArithmetic program's value, or NaN with `unusual` set (values are finite).
double runArithmetic(const Instruction* code, double* registers, Outcome& unusual);
}

class clsEquation {
public:
    clsEquation();
    ~clsEquation();
    clsEquation(const clsEquation&) = delete;
    clsEquation& operator=(const clsEquation&) = delete;
    clsEquation(clsEquation&&) noexcept;
    clsEquation& operator=(clsEquation&&) noexcept;

    void Equation(const std::string& text);
    std::string Equation() const;

    // Variable names are matched without regard to letter case.
    void Var(const std::string& name, double value) {
        // The pages set the same one-letter variable before every evaluation.
        if (name.size() == 1 && name[0] == quickName_) {
            *quickValue_ = value;
            *quickRegister_ = value;
            changed_ = true;
            return;
        }
        setVariable(name, value);
    }
    double Var(const std::string& name) const;  // 0 when not stored
    void VarRemove(const std::string& name);
    void VarClear();

    // Stored and returned only: trigonometric functions always use radians.
    void Graus(bool value);
    bool Graus() const;

    void Solve() {
        if (ready_ && arithmeticCode_) [[likely]] {
            eqn::Outcome unusual;
            const double value = eqn::runArithmetic(arithmeticCode_, registers_, unusual);
            domainError_ = false;
            divisionUndone_ = false;
            changed_ = false;
            if (value == value) [[likely]] {
                lastResult_ = value;
            } else {
                lastResult_ = 1000.0;
                finishUnusual(unusual);
            }
        } else if (ready_) {
            domainError_ = false;
            divisionUndone_ = false;
            lastResult_ = 1000.0;
            const eqn::Outcome outcome = eqn::run(*program_, lastResult_);
            if (outcome != eqn::Outcome{}) finishUnusual(outcome);  // not a plain value
            changed_ = false;
        } else {
            prepareAndEvaluate();
        }
    }
    double Solution() {
        if (changed_) Solve();
        return domainError_ ? 1000.0 : lastResult_;
    }

    // What the last evaluation was, for callers that must not take its 1000
    // or its dividend for a value of the function. Values and codes are as
    // ever; these only tell how they came about.
    // The last evaluation stopped at a domain violation (Solution() is 1000),
    // whether or not it wrote a code into ÚltimoCódigoFunção.
    bool DomainViolation() const { return domainError_; }
    // The last evaluation met a divisor of magnitude at most 0.000001 ("/",
    // "\" or "%") and left that division undone, carrying on with the dividend.
    bool DivisionUndone() const { return divisionUndone_; }

private:
    struct Variable {
        std::string name;  // lower case
        double value;
    };

    Variable* findVariable(const std::string& name);
    const Variable* findVariable(const std::string& name) const;
    void setVariable(const std::string& name, double value);
    void variablesReshaped();
    void prepareAndEvaluate();
    void finishUnusual(eqn::Outcome outcome);
    eqn::Outcome evaluateDirectly();

    std::string text_;
    std::vector<Variable> variables_;
    unsigned variablesLayout_ = 0;  // bumped when names are added or removed
    bool graus_ = false;
    bool changed_ = false;
    bool tokenized_ = true;
    bool domainError_ = false;
    bool divisionUndone_ = false;
    bool ready_ = false;  // tokenized, compiled and every variable of the text bound
    eqn::Program* program_ = nullptr;  // the compiled program, when ready_
    const eqn::Instruction* arithmeticCode_ = nullptr;  // its code, when plain arithmetic
    double* registers_ = nullptr;
    double lastResult_ = 0.0;
    // The one-letter name last set, as written, with its stored value and the
    // compiled program's register for it (a sink when the text does not use it).
    char quickName_ = 0;
    double* quickValue_ = nullptr;
    double* quickRegister_ = nullptr;
    double quickSink_ = 0.0;
    std::unique_ptr<eqn::Compiled> compiled_;
};
