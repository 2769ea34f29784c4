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
// the others run in the general routine. In the leaf routine the result of
// each operation also stays in a machine register (`acc`), and an operation
// whose operand is that result takes it from there: each operation has forms
// for "operand in memory" (R) and "operand just computed" (A).
enum Leaf : std::uint8_t {
    AddRR, AddAR, AddRA, SubRR, SubAR, SubRA, MulRR, MulAR, MulRA, DivRR, DivAR, DivRA,
    SqrR, SqrA, CubeR, CubeA, NegR, NegA, AbsR, AbsA, EndR, EndA, LeafCount
};

void prepareLeafForms(Program& program) {
    program.plainArithmetic = true;
    for (const Instruction& in : program.code)
        program.plainArithmetic = program.plainArithmetic && isPlainArithmetic(in.op);
    if (!program.plainArithmetic) return;
    std::int32_t previous = -1;  // register the operation before wrote
    for (Instruction& in : program.code) {
        const bool a = in.a == previous;
        const bool b = in.b == previous;
        auto binary = [&](Leaf rr) { return static_cast<std::uint8_t>(a ? rr + 1 : (b ? rr + 2 : rr)); };
        auto unary = [&](Leaf r) { return static_cast<std::uint8_t>(a ? r + 1 : r); };
        switch (in.op) {
        case Op::Add: in.leaf = binary(AddRR); break;
        case Op::Sub: in.leaf = binary(SubRR); break;
        case Op::Mul: in.leaf = binary(MulRR); break;
        case Op::Div: in.leaf = binary(DivRR); break;
        case Op::Sqr: in.leaf = unary(SqrR); break;
        case Op::Cube: in.leaf = unary(CubeR); break;
        case Op::Neg: in.leaf = unary(NegR); break;
        case Op::Abs: in.leaf = unary(AbsR); break;
        default: in.leaf = unary(EndR); break;  // End
        }
        previous = in.dst;
    }
}

#ifdef THREADED_DISPATCH
#define LEAF_OPERATION(label, form) label:
#define LEAF_START goto* dispatch[ip->leaf];
#define LEAF_NEXT goto* dispatch[(++ip)->leaf]
#define LEAF_DISPATCH_END
#else
#define LEAF_OPERATION(label, form) case form:
#define LEAF_START    \
    for (;; ++ip) {   \
        switch (ip->leaf) {
#define LEAF_NEXT continue
#define LEAF_DISPATCH_END \
    default:              \
        unusual = Outcome::HandBack; \
        return NAN;       \
    }                     \
    }
#endif

double runArithmetic(const Instruction* ip, double* const reg, Outcome& unusual) {
#ifdef THREADED_DISPATCH
    static const void* const dispatch[] = {
        &&addRR, &&addAR, &&addRA, &&subRR, &&subAR, &&subRA, &&mulRR, &&mulAR, &&mulRA,
        &&divRR, &&divAR, &&divRA, &&sqrR, &&sqrA, &&cubeR, &&cubeA, &&negR, &&negA,
        &&absR, &&absA, &&endR, &&endA,
    };
    static_assert(sizeof(dispatch) / sizeof(dispatch[0]) == LeafCount);
#endif
    // Every result is added into `sum`: it stays finite only when every result
    // was finite (or a sum of huge ones overflowed). A failure is then noticed
    // once, at the end, and the direct walk repeats the evaluation to raise it at
    // its own step with its own number. The status is put back as it was first,
    // so that a later step's status does not outlive an earlier failure.
    double sum = 0.0;
    double acc = 0.0;
    const std::int16_t statusBefore = ÚltimoCódigoFunção;
#define KEEP(expr)        \
    {                     \
        acc = expr;       \
        reg[ip->dst] = acc; \
        sum += acc;       \
    }
#define DIVIDE(dividend, divisor)                  \
    {                                              \
        const double d = divisor;                  \
        ÚltimoCódigoFunção = (d == 0.0) ? 18 : 66; \
        if (tiny(d)) [[unlikely]] {                \
            ÚltimoCódigoFunção = statusBefore;     \
            unusual = Outcome::HandBack;           \
            return NAN;                            \
        }                                          \
        KEEP(dividend / d);                        \
    }
    LEAF_START
    LEAF_OPERATION(addRR, AddRR) KEEP(reg[ip->a] + reg[ip->b]); LEAF_NEXT;
    LEAF_OPERATION(addAR, AddAR) KEEP(acc + reg[ip->b]); LEAF_NEXT;
    LEAF_OPERATION(addRA, AddRA) KEEP(reg[ip->a] + acc); LEAF_NEXT;
    LEAF_OPERATION(subRR, SubRR) KEEP(reg[ip->a] - reg[ip->b]); LEAF_NEXT;
    LEAF_OPERATION(subAR, SubAR) KEEP(acc - reg[ip->b]); LEAF_NEXT;
    LEAF_OPERATION(subRA, SubRA) KEEP(reg[ip->a] - acc); LEAF_NEXT;
    LEAF_OPERATION(mulRR, MulRR) KEEP(reg[ip->a] * reg[ip->b]); LEAF_NEXT;
    LEAF_OPERATION(mulAR, MulAR) KEEP(acc * reg[ip->b]); LEAF_NEXT;
    LEAF_OPERATION(mulRA, MulRA) KEEP(reg[ip->a] * acc); LEAF_NEXT;
    LEAF_OPERATION(divRR, DivRR) DIVIDE(reg[ip->a], reg[ip->b]); LEAF_NEXT;
    LEAF_OPERATION(divAR, DivAR) DIVIDE(acc, reg[ip->b]); LEAF_NEXT;
    LEAF_OPERATION(divRA, DivRA) DIVIDE(reg[ip->a], acc); LEAF_NEXT;
    LEAF_OPERATION(sqrR, SqrR) { const double a = reg[ip->a]; KEEP(a * a); } LEAF_NEXT;
    LEAF_OPERATION(sqrA, SqrA) { const double a = acc; KEEP(a * a); } LEAF_NEXT;
    // As integerPower(a, 3) associates.
    LEAF_OPERATION(cubeR, CubeR) { const double a = reg[ip->a]; KEEP(a * (a * a)); } LEAF_NEXT;
    LEAF_OPERATION(cubeA, CubeA) { const double a = acc; KEEP(a * (a * a)); } LEAF_NEXT;
    LEAF_OPERATION(negR, NegR) acc = -reg[ip->a]; reg[ip->dst] = acc; LEAF_NEXT;
    LEAF_OPERATION(negA, NegA) acc = -acc; reg[ip->dst] = acc; LEAF_NEXT;
    LEAF_OPERATION(absR, AbsR) acc = std::fabs(reg[ip->a]); reg[ip->dst] = acc; LEAF_NEXT;
    LEAF_OPERATION(absA, AbsA) acc = std::fabs(acc); reg[ip->dst] = acc; LEAF_NEXT;
    LEAF_OPERATION(endR, EndR) acc = reg[ip->a]; goto finish;
    LEAF_OPERATION(endA, EndA) goto finish;
    LEAF_DISPATCH_END
finish:
    if (!(std::fabs(sum) <= DBL_MAX)) [[unlikely]] {
        ÚltimoCódigoFunção = statusBefore;
        unusual = Outcome::HandBack;
        return NAN;
    }
    return acc;
#undef DIVIDE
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
    if (program.plainArithmetic) {
        Outcome unusual = Outcome::Value;
        const double v = runArithmetic(program.code.data(), program.registers.data(), unusual);
        if (v != v) return unusual;
        value = v;
        return Outcome::Value;
    }
    return runGeneral(program, value);
}

}  // namespace eqn
