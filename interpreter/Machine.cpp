#include "Program.h"
#include "Random.h"
#include "Walk.h"

namespace eqn {

Outcome Program::run(double& value) {
    double* reg = registers.data();
    for (const Instruction& in : code) {
        const double a = reg[in.a];
        const double b = reg[in.b];
        switch (in.op) {
        case Op::Add: reg[in.dst] = checked(a + b); break;
        case Op::Sub: reg[in.dst] = checked(a - b); break;
        case Op::Mul: reg[in.dst] = checked(a * b); break;
        case Op::Sqr: reg[in.dst] = checked(a * a); break;
        case Op::Pow: reg[in.dst] = checkedPow(a, b); break;
        case Op::Neg: reg[in.dst] = -a; break;
        case Op::Div:
            ÚltimoCódigoFunção = (b == 0.0) ? 18 : 66;
            if (!(std::fabs(b) > kTinyDivisor)) [[unlikely]]
                return Outcome::HandBack;
            reg[in.dst] = checked(a / b);
            break;
        case Op::IDiv:
            if (!(std::fabs(b) > kTinyDivisor)) return Outcome::HandBack;
            reg[in.dst] = integerDivide(a, b);
            break;
        case Op::Mod:
            if (!(std::fabs(b) > kTinyDivisor)) return Outcome::HandBack;
            reg[in.dst] = integerRemainder(a, b);
            break;
        case Op::DivGuard:
            ÚltimoCódigoFunção = (b == 0.0) ? 18 : 66;
            [[fallthrough]];
        case Op::IntGuard:
            if (!(std::fabs(b) > kTinyDivisor)) return Outcome::HandBack;
            break;
        case Op::Func:
            if (!callFunction(in.func, a, b, reg[in.dst])) return Outcome::Domain;
            break;
        case Op::Rnd: reg[in.dst] = nextRandom(); break;
        case Op::Fail: throw errors[in.a];
        case Op::Stop: return Outcome::Domain;
        }
    }
    value = reg[result];
    return Outcome::Value;
}

}  // namespace eqn
