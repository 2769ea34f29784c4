#include "Program.h"
#include "Random.h"
#include "Walk.h"

#include <cfloat>

namespace eqn {

namespace {
// Finite check as one compare: |v| <= DBL_MAX is false for infinities and NaN.
inline double finite(double v) {
    if (!(std::fabs(v) <= DBL_MAX)) [[unlikely]]
        failNonFinite(v);
    return v;
}
inline bool tiny(double divisor) { return !(std::fabs(divisor) > kTinyDivisor); }
}  // namespace

// Each operation jumps straight to the next one's code (threaded dispatch):
// one indirect jump per operation, each predicted on its own.
//
// Programs of plain arithmetic (most page functions: polynomials, quotients,
// abs) run in a leaf routine that calls nothing but the cold failure path, so
// it needs no stack frame; the others run in the general routine.
namespace {

Outcome runGeneral(Program& program, double& value);

}  // namespace

Outcome runArithmetic(const Instruction* ip, double* const reg, double& value) {
    static const void* const dispatch[] = {
        &&add, &&sub, &&mul, &&sqr, &&cube, &&other, &&other, &&neg, &&abs, &&other, &&other,
        &&div, &&other, &&other,
        &&other, &&other, &&other, &&other, &&other, &&other, &&end,
    };
    static_assert(sizeof(dispatch) / sizeof(dispatch[0]) == static_cast<int>(Op::End) + 1);
    // Every result is added into `sum`: it stays finite only when every result
    // was finite (or a sum of huge ones overflowed). Then a failure is found
    // once, at the end, and the direct walk repeats the evaluation to raise it at
    // its own step with its own number.
    double sum = 0.0;
    // A hand-back repeats the evaluation from the start, so the status is put
    // back as it was: a failure found late must not leave a later step's status.
    const std::int16_t statusBefore = ÚltimoCódigoFunção;
#define NEXT goto* dispatch[static_cast<int>((++ip)->op)]
#define KEEP(expr)            \
    {                         \
        const double r = expr; \
        reg[ip->dst] = r;     \
        sum += r;             \
    }
    goto* dispatch[static_cast<int>(ip->op)];
add:
    KEEP(reg[ip->a] + reg[ip->b]);
    NEXT;
sub:
    KEEP(reg[ip->a] - reg[ip->b]);
    NEXT;
mul:
    KEEP(reg[ip->a] * reg[ip->b]);
    NEXT;
sqr: {
    const double a = reg[ip->a];
    KEEP(a * a);
    NEXT;
}
cube: {
    const double a = reg[ip->a];
    KEEP(a * (a * a));
    NEXT;
}
neg:
    reg[ip->dst] = -reg[ip->a];
    NEXT;
abs:
    reg[ip->dst] = std::fabs(reg[ip->a]);
    NEXT;
div: {
    const double b = reg[ip->b];
    ÚltimoCódigoFunção = (b == 0.0) ? 18 : 66;
    if (tiny(b)) [[unlikely]] {
        ÚltimoCódigoFunção = statusBefore;
        return Outcome::HandBack;
    }
    KEEP(reg[ip->a] / b);
    NEXT;
}
end:
    if (!(std::fabs(sum) <= DBL_MAX)) [[unlikely]] {
        ÚltimoCódigoFunção = statusBefore;
        return Outcome::HandBack;
    }
    value = reg[ip->a];
    return Outcome::Value;
other:
    __builtin_unreachable();  // such programs take the general routine
#undef KEEP
#undef NEXT
}

namespace {

Outcome runGeneral(Program& program, double& value) {
    static const void* const dispatch[] = {
        &&add, &&sub, &&mul, &&sqr, &&cube, &&powInt, &&pow, &&neg, &&abs, &&sin, &&cos,
        &&div, &&idiv, &&mod,
        &&divGuard, &&intGuard, &&func, &&rnd, &&fail, &&stop, &&end,
    };
    static_assert(sizeof(dispatch) / sizeof(dispatch[0]) == static_cast<int>(Op::End) + 1);
    double* const reg = program.registers.data();
    const Instruction* ip = program.code.data();
#define NEXT goto* dispatch[static_cast<int>((++ip)->op)]
    goto* dispatch[static_cast<int>(ip->op)];
add:
    reg[ip->dst] = finite(reg[ip->a] + reg[ip->b]);
    NEXT;
sub:
    reg[ip->dst] = finite(reg[ip->a] - reg[ip->b]);
    NEXT;
mul:
    reg[ip->dst] = finite(reg[ip->a] * reg[ip->b]);
    NEXT;
sqr: {
    const double a = reg[ip->a];
    reg[ip->dst] = finite(a * a);
    NEXT;
}
cube: {
    const double a = reg[ip->a];
    reg[ip->dst] = finite(a * (a * a));  // as integerPower(a, 3) associates
    NEXT;
}
powInt:
    reg[ip->dst] = integerPower(reg[ip->a], ip->b);
    NEXT;
pow:
    reg[ip->dst] = checkedPow(reg[ip->a], reg[ip->b]);
    NEXT;
abs:
    reg[ip->dst] = std::fabs(reg[ip->a]);
    NEXT;
sin:
    reg[ip->dst] = std::sin(reg[ip->a]);
    NEXT;
cos:
    reg[ip->dst] = std::cos(reg[ip->a]);
    NEXT;
neg:
    reg[ip->dst] = -reg[ip->a];
    NEXT;
div: {
    const double b = reg[ip->b];
    ÚltimoCódigoFunção = (b == 0.0) ? 18 : 66;
    if (tiny(b)) [[unlikely]]
        return Outcome::HandBack;
    reg[ip->dst] = finite(reg[ip->a] / b);
    NEXT;
}
idiv:
    if (tiny(reg[ip->b])) return Outcome::HandBack;
    reg[ip->dst] = integerDivide(reg[ip->a], reg[ip->b]);
    NEXT;
mod:
    if (tiny(reg[ip->b])) return Outcome::HandBack;
    reg[ip->dst] = integerRemainder(reg[ip->a], reg[ip->b]);
    NEXT;
divGuard:
    ÚltimoCódigoFunção = (reg[ip->b] == 0.0) ? 18 : 66;
    if (tiny(reg[ip->b])) return Outcome::HandBack;
    NEXT;
intGuard:
    if (tiny(reg[ip->b])) return Outcome::HandBack;
    NEXT;
func:
    if (!callFunction(ip->func, reg[ip->a], reg[ip->b], reg[ip->dst])) return Outcome::Domain;
    NEXT;
rnd:
    reg[ip->dst] = nextRandom();
    NEXT;
fail:
    throw program.errors[ip->a];
stop:
    return Outcome::Domain;
end:
    value = reg[ip->a];
    return Outcome::Value;
#undef NEXT
}

}  // namespace

bool isPlainArithmetic(Op op) {
    switch (op) {
    case Op::Add: case Op::Sub: case Op::Mul: case Op::Sqr: case Op::Cube:
    case Op::Neg: case Op::Abs: case Op::Div: case Op::End:
        return true;
    default:
        return false;
    }
}

Outcome run(Program& program, double& value) {
    if (program.plainArithmetic) return runArithmetic(program.code.data(), program.registers.data(), value);
    return runGeneral(program, value);
}

}  // namespace eqn
