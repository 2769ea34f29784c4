#include "Program.h"
#include "Random.h"
#include "Walk.h"

#include <cfloat>

// With GCC and Clang each operation jumps straight to the next one's code
// (threaded dispatch through a table of label addresses): one indirect jump per
// operation, each predicted on its own. Other compilers get a switch in a loop.
#if defined(__GNUC__) || defined(__clang__)
#define THREADED_DISPATCH 1
#define OPERATION(label, op) label:
#define START goto* dispatch[static_cast<int>(ip->op)];
#define NEXT goto* dispatch[static_cast<int>((++ip)->op)]
#define OTHER other:
#define DISPATCH_END
#else
#define OPERATION(label, op) case Op::op:
#define START     \
    for (;; ++ip) { \
        switch (ip->op) {
#define NEXT continue
#define OTHER default:
#define DISPATCH_END \
    }                \
    }
#endif

namespace eqn {

namespace {
// Finite check as one compare: |v| <= DBL_MAX is false for infinities and NaN.
inline double finite(double v) {
    if (!(std::fabs(v) <= DBL_MAX)) [[unlikely]]
        failNonFinite(v);
    return v;
}
inline bool tiny(double divisor) { return !(std::fabs(divisor) > kTinyDivisor); }

Outcome runGeneral(Program& program, double& value);
}  // namespace

// Programs of plain arithmetic (most page functions: polynomials, quotients,
// abs) run in a leaf routine that calls nothing, so it needs no stack frame;
// the others run in the general routine.
Outcome runArithmetic(const Instruction* ip, double* const reg, double& value) {
#ifdef THREADED_DISPATCH
    static const void* const dispatch[] = {
        &&add, &&sub, &&mul, &&sqr, &&cube, &&other, &&other, &&neg, &&abs, &&other, &&other,
        &&div, &&other, &&other,
        &&other, &&other, &&other, &&other, &&other, &&other, &&end,
    };
    static_assert(sizeof(dispatch) / sizeof(dispatch[0]) == static_cast<int>(Op::End) + 1);
#endif
    // Every result is added into `sum`: it stays finite only when every result
    // was finite (or a sum of huge ones overflowed). A failure is then noticed
    // once, at the end, and the direct walk repeats the evaluation to raise it at
    // its own step with its own number. The status is put back as it was first,
    // so that a later step's status does not outlive an earlier failure.
    double sum = 0.0;
    const std::int16_t statusBefore = ÚltimoCódigoFunção;
#define KEEP(expr)             \
    {                          \
        const double r = expr; \
        reg[ip->dst] = r;      \
        sum += r;              \
    }
    START
    OPERATION(add, Add)
        KEEP(reg[ip->a] + reg[ip->b]);
        NEXT;
    OPERATION(sub, Sub)
        KEEP(reg[ip->a] - reg[ip->b]);
        NEXT;
    OPERATION(mul, Mul)
        KEEP(reg[ip->a] * reg[ip->b]);
        NEXT;
    OPERATION(sqr, Sqr) {
        const double a = reg[ip->a];
        KEEP(a * a);
        NEXT;
    }
    OPERATION(cube, Cube) {
        const double a = reg[ip->a];
        KEEP(a * (a * a));  // as integerPower(a, 3) associates
        NEXT;
    }
    OPERATION(neg, Neg)
        reg[ip->dst] = -reg[ip->a];
        NEXT;
    OPERATION(abs, Abs)
        reg[ip->dst] = std::fabs(reg[ip->a]);
        NEXT;
    OPERATION(div, Div) {
        const double b = reg[ip->b];
        ÚltimoCódigoFunção = (b == 0.0) ? 18 : 66;
        if (tiny(b)) [[unlikely]] {
            ÚltimoCódigoFunção = statusBefore;
            return Outcome::HandBack;
        }
        KEEP(reg[ip->a] / b);
        NEXT;
    }
    OPERATION(end, End)
        if (!(std::fabs(sum) <= DBL_MAX)) [[unlikely]] {
            ÚltimoCódigoFunção = statusBefore;
            return Outcome::HandBack;
        }
        value = reg[ip->a];
        return Outcome::Value;
    OTHER
        return Outcome::HandBack;  // not reached: such programs take the general routine
    DISPATCH_END
#undef KEEP
}

namespace {

Outcome runGeneral(Program& program, double& value) {
#ifdef THREADED_DISPATCH
    static const void* const dispatch[] = {
        &&add, &&sub, &&mul, &&sqr, &&cube, &&powInt, &&pow, &&neg, &&abs, &&sin, &&cos,
        &&div, &&idiv, &&mod,
        &&divGuard, &&intGuard, &&func, &&rnd, &&fail, &&stop, &&end,
    };
    static_assert(sizeof(dispatch) / sizeof(dispatch[0]) == static_cast<int>(Op::End) + 1);
#endif
    double* const reg = program.registers.data();
    const Instruction* ip = program.code.data();
    START
    OPERATION(add, Add)
        reg[ip->dst] = finite(reg[ip->a] + reg[ip->b]);
        NEXT;
    OPERATION(sub, Sub)
        reg[ip->dst] = finite(reg[ip->a] - reg[ip->b]);
        NEXT;
    OPERATION(mul, Mul)
        reg[ip->dst] = finite(reg[ip->a] * reg[ip->b]);
        NEXT;
    OPERATION(sqr, Sqr) {
        const double a = reg[ip->a];
        reg[ip->dst] = finite(a * a);
        NEXT;
    }
    OPERATION(cube, Cube) {
        const double a = reg[ip->a];
        reg[ip->dst] = finite(a * (a * a));
        NEXT;
    }
    OPERATION(powInt, PowInt)
        reg[ip->dst] = integerPower(reg[ip->a], ip->b);
        NEXT;
    OPERATION(pow, Pow)
        reg[ip->dst] = checkedPow(reg[ip->a], reg[ip->b]);
        NEXT;
    OPERATION(abs, Abs)
        reg[ip->dst] = std::fabs(reg[ip->a]);
        NEXT;
    OPERATION(sin, Sin)
        reg[ip->dst] = std::sin(reg[ip->a]);
        NEXT;
    OPERATION(cos, Cos)
        reg[ip->dst] = std::cos(reg[ip->a]);
        NEXT;
    OPERATION(neg, Neg)
        reg[ip->dst] = -reg[ip->a];
        NEXT;
    OPERATION(div, Div) {
        const double b = reg[ip->b];
        ÚltimoCódigoFunção = (b == 0.0) ? 18 : 66;
        if (tiny(b)) [[unlikely]]
            return Outcome::HandBack;
        reg[ip->dst] = finite(reg[ip->a] / b);
        NEXT;
    }
    OPERATION(idiv, IDiv)
        if (tiny(reg[ip->b])) return Outcome::HandBack;
        reg[ip->dst] = integerDivide(reg[ip->a], reg[ip->b]);
        NEXT;
    OPERATION(mod, Mod)
        if (tiny(reg[ip->b])) return Outcome::HandBack;
        reg[ip->dst] = integerRemainder(reg[ip->a], reg[ip->b]);
        NEXT;
    OPERATION(divGuard, DivGuard)
        ÚltimoCódigoFunção = (reg[ip->b] == 0.0) ? 18 : 66;
        if (tiny(reg[ip->b])) return Outcome::HandBack;
        NEXT;
    OPERATION(intGuard, IntGuard)
        if (tiny(reg[ip->b])) return Outcome::HandBack;
        NEXT;
    OPERATION(func, Func)
        if (!callFunction(ip->func, reg[ip->a], reg[ip->b], reg[ip->dst])) return Outcome::Domain;
        NEXT;
    OPERATION(rnd, Rnd)
        reg[ip->dst] = nextRandom();
        NEXT;
    OPERATION(fail, Fail)
        throw program.errors[ip->a];
    OPERATION(stop, Stop)
        return Outcome::Domain;
    OPERATION(end, End)
        value = reg[ip->a];
        return Outcome::Value;
    DISPATCH_END
    return Outcome::Value;  // not reached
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
