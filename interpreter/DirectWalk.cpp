/*
 * Evaluates a token list at once with plain doubles. The same Walk drives DirectBackend, whose
 * hooks return values instead of registers. Variables are read from the caller's VariableSource. A
 * refusal from a function's domain unwinds as DomainStop and becomes Outcome::Domain.
 * EquationErrors are not caught here and reach the caller.
 */
#include "Program.h"
#include "Random.h"
#include "Walk.h"

namespace eqn {
namespace {

struct DomainStop {};

struct DirectBackend {
    using Value = double;

    const VariableSource& vars;
    // Set to true when a divisor is too small to divide by; the caller's flag is written directly.
    bool& undone;
    double result = 0.0;

    double constant(double c) { return c; }
    double random() { return nextRandom(); }
    double variable(const std::string& name) {
        const double* v = vars.find(name);
        // failUndefinedVariable always throws, so a null pointer is never dereferenced.
        if (!v) failUndefinedVariable(name);
        return *v;
    }
    double neg(double r) { return -r; }
    double arithmetic(Tok op, double l, double r) {
        switch (op) {
        case Tok::Plus: return checked(l + r);
        case Tok::Minus: return checked(l - r);
        case Tok::Mul: return checked(l * r);
        default: return checkedPow(l, r);
        }
    }
    bool divisorGuard(Tok op, double r) {
        // Written for every / step, before the size test, so it is set even when the division is
        // then made.
        if (op == Tok::Div) ÚltimoCódigoFunção = (r == 0.0) ? 18 : 66;
        if (std::fabs(r) > kTinyDivisor) return true;
        undone = true;
        // Returns false to the walk for a divisor whose magnitude is at most kTinyDivisor.
        return false;
    }
    double division(Tok op, double l, double r) {
        if (op == Tok::Div) return checked(l / r);
        if (op == Tok::IDiv) return integerDivide(l, r);
        return integerRemainder(l, r);
    }
    double function(FuncId f, double x, double y) {
        double v = 0.0;
        // A false from callFunction, such as sqr of a negative number, ends the whole evaluation
        // as a domain outcome.
        if (!callFunction(f, x, y, v)) throw DomainStop{};
        return v;
    }
    void domainStop() { throw DomainStop{}; }
    void finish(double v) { result = v; }
};

}  // namespace

Outcome evaluateDirect(const TokenList& list, const VariableSource& vars, double& value, bool& undone) {
    DirectBackend backend{vars, undone};
    try {
        Walk<DirectBackend>(list, backend).run();
    } catch (const DomainStop&) {
        // `value` is left untouched in this case.
        return Outcome::Domain;
    }
    value = backend.result;
    return Outcome::Value;
}

}  // namespace eqn
