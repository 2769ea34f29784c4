/*
 * Both Evaluator readings go through read, which clears the shared status code and the reading,
 * evaluates, and fills the Reading from the equation's flags or from a caught failure.
 */
#include "Values.h"

#include "Errors.h"

namespace eqn {

const Reading& Evaluator::at(double v) { return read(true, v); }

const Reading& Evaluator::alone() { return read(false, 0); }

const Reading& Evaluator::read(bool withX, double v) {
    ÚltimoCódigoFunção = 0;
    // Set before the try so that a throw leaves it true; y is not reset, so a failure keeps the
    // previous y.
    reading_.failed = true;
    reading_.domainViolation = false;
    reading_.divisionUndone = false;
    reading_.failure = 0;
    reading_.error.clear();
    try {
        if (withX) equation_.Var("x", v);
        equation_.Solve();
        reading_.y = equation_.Solution();
        reading_.failed = false;
        reading_.domainViolation = equation_.DomainViolation();
        reading_.divisionUndone = equation_.DivisionUndone();
    } catch (const EquationError& failure) {
        reading_.failure = failure.number;
        reading_.error = failure.description;
        // A failure after a division left undone is the dividend's doing.
        reading_.divisionUndone = equation_.DivisionUndone();
    }
    // Taken on both paths; the code was cleared first, so it reflects this evaluation alone.
    reading_.status = ÚltimoCódigoFunção;
    return reading_;
}

std::string failureDescription(int number) { return describe(number); }

}  // namespace eqn
