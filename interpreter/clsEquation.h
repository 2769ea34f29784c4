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
    void Var(const std::string& name, double value);
    double Var(const std::string& name) const;  // 0 when not stored
    void VarRemove(const std::string& name);
    void VarClear();

    // Stored and returned only: trigonometric functions always use radians.
    void Graus(bool value);
    bool Graus() const;

    void Solve();
    double Solution();

private:
    struct Variable {
        std::string name;  // lower case
        double value;
    };

    Variable* findVariable(const std::string& name);
    const Variable* findVariable(const std::string& name) const;

    std::string text_;
    std::vector<Variable> variables_;
    unsigned variablesLayout_ = 0;  // bumped when names are added or removed
    bool graus_ = false;
    bool changed_ = false;
    bool tokenized_ = true;
    bool domainError_ = false;
    double lastResult_ = 0.0;
    std::unique_ptr<eqn::Compiled> compiled_;
};
