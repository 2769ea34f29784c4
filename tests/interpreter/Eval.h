#pragma once
// Small helpers shared by the interpreter tests.
#include "clsEquation.h"

#include <optional>
#include <string>

struct Result {
    bool failed = false;
    int number = 0;
    std::string description;
    double value = 0.0;
};

// Evaluates text at x through the pages' calling sequence.
inline Result evaluate(const std::string& text, double x = 0.0) {
    clsEquation eq;
    eq.Equation(text);
    eq.Var("x", x);
    Result r;
    try {
        eq.Solve();
        r.value = eq.Solution();
    } catch (const EquationError& e) {
        r.failed = true;
        r.number = e.number;
        r.description = e.description;
    }
    return r;
}
