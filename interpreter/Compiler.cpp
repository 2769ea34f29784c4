/*
 * Turns a token list into a Program of register-based instructions, which are run later. The
 * shared Walk drives CompileBackend with the same hooks it gives the direct evaluator, but each
 * hook returns a register index instead of a number. Constants and variables get one register
 * each, reused on every later mention. Steps whose operands are all constants are folded to a new
 * constant when the result is finite. A failure met while compiling is stored and becomes a Fail
 * instruction at that point in the code. Every program ends with an End instruction that names the
 * result register.
 */
#include "Program.h"
#include "Walk.h"

#include <bit>
#include <unordered_map>

namespace eqn {
namespace {

// Thrown by domainStop to leave the walk once a Stop instruction is in place.
struct Halt {};  // the walk reached a step after which nothing more runs

struct CompileBackend {
    using Value = std::int32_t;

    explicit CompileBackend(Program& p) : prog(p) {}

    Program& prog;
    // The key is the double's bit pattern, so 0.0 and -0.0 get separate registers and keep their
    // sign.
    std::unordered_map<std::uint64_t, std::int32_t> constants;
    std::unordered_map<std::string, std::int32_t> variables;
    // Runs parallel to prog.registers: newRegister appends to both, so an index is valid in each.
    std::vector<bool> isConstant;  // per register
    // A divisor guard waiting for its dividend: emitted alone if the dividend fails.
    bool guardPending = false;
    Instruction pendingGuard{Op::DivGuard};

    std::int32_t newRegister(double initial, bool constant) {
        prog.registers.push_back(initial);
        isConstant.push_back(constant);
        return static_cast<std::int32_t>(prog.registers.size() - 1);
    }
    // Every instruction writes a fresh register, so no register is written twice.
    std::int32_t emit(Op op, std::int32_t a, std::int32_t b = 0, FuncId f = FuncId::Unknown) {
        const std::int32_t dst = newRegister(0.0, false);
        prog.code.push_back(Instruction{op, f, 0, dst, a, b});
        return dst;
    }
    double value(std::int32_t r) const { return prog.registers[r]; }
    bool both(std::int32_t a, std::int32_t b) const { return isConstant[a] && isConstant[b]; }

    std::int32_t constant(double c) {
        const auto key = std::bit_cast<std::uint64_t>(c);
        const auto it = constants.find(key);
        if (it != constants.end()) return it->second;
        const std::int32_t r = newRegister(c, true);
        constants.emplace(key, r);
        return r;
    }
    // Never folded, because each run must draw a new number.
    std::int32_t random() { return emit(Op::Rnd, 0); }
    // The first mention appends the name and its register to varNames and varRegisters at matching
    // positions, so the two lists stay in step.
    std::int32_t variable(const std::string& name) {
        const auto it = variables.find(name);
        if (it != variables.end()) return it->second;
        const std::int32_t r = newRegister(0.0, false);
        variables.emplace(name, r);
        prog.varNames.push_back(name);
        prog.varRegisters.push_back(r);
        return r;
    }
    std::int32_t neg(std::int32_t r) {
        if (isConstant[r]) return constant(-value(r));
        return emit(Op::Neg, r);
    }
    std::int32_t arithmetic(Tok op, std::int32_t l, std::int32_t r) {
        // Fold constant steps whose result is finite; others fail at their turn.
        if (both(l, r)) {
            const double a = value(l), b = value(r);
            double v = 0.0;
            switch (op) {
            case Tok::Plus: v = a + b; break;
            case Tok::Minus: v = a - b; break;
            case Tok::Mul: v = a * b; break;
            // Any other token here is the power.
            default:
                try {
                    v = checkedPow(a, b);
                } catch (const EquationError&) {
                    v = NAN;  // fails at its turn
                }
                break;
            }
            // A non-finite fold is not kept. For example, 1e200*1e200 gives inf, so a Mul
            // instruction is emitted instead and fails when it runs.
            if (std::isfinite(v)) return constant(v);
        }
        switch (op) {
        case Tok::Plus: return emit(Op::Add, l, r);
        case Tok::Minus: return emit(Op::Sub, l, r);
        case Tok::Mul: return emit(Op::Mul, l, r);
        default:
            // A constant exponent picks a cheaper opcode. x^2 becomes Sqr and x^3 becomes Cube.
            // x^5 becomes PowInt, with 5 stored directly as the b operand rather than as a
            // register.
            if (isConstant[r]) {
                const double n = value(r);
                if (n == 2.0) return emit(Op::Sqr, l);
                if (n == 3.0) return emit(Op::Cube, l);
                if (n == std::trunc(n) && std::fabs(n) <= kMaxIntegerExponent)
                    return emit(Op::PowInt, l, static_cast<std::int32_t>(n));
            }
            return emit(Op::Pow, l, r);
        }
    }
    bool divisorGuard(Tok op, std::int32_t r) {
        guardPending = true;
        pendingGuard = Instruction{op == Tok::Div ? Op::DivGuard : Op::IntGuard, FuncId::Unknown, 0, 0, 0, r};
        // Only remembers the guard; nothing is emitted yet.
        return true;  // assume the division is made; a tiny divisor hands back at run time
    }
    std::int32_t division(Tok op, std::int32_t l, std::int32_t r) {
        // A successful division drops the pending guard, so a guard reaches the code only through
        // failHere.
        guardPending = false;
        const Op code = op == Tok::Div ? Op::Div : (op == Tok::IDiv ? Op::IDiv : Op::Mod);
        return emit(code, l, r);
    }
    std::int32_t function(FuncId f, std::int32_t x, std::int32_t y) {
        // Abs, Sen and Cos have their own opcodes. Every other function goes through Func, with
        // its FuncId carried in the instruction.
        switch (f) {
        case FuncId::Abs: return emit(Op::Abs, x);
        case FuncId::Sen: return emit(Op::Sin, x);
        case FuncId::Cos: return emit(Op::Cos, x);
        default: return emit(Op::Func, x, y, f);
        }
    }
    void domainStop() {
        // A run that reaches Stop ends there. The Halt unwinds the walk, so nothing after this
        // step is compiled.
        prog.code.push_back(Instruction{Op::Stop});
        throw Halt{};
    }
    void finish(std::int32_t r) { result = r; }
    std::int32_t result = 0;

    void failHere(const EquationError& e) {
        // The remembered divisor guard goes before the Fail, so it is checked before the stored
        // error is raised.
        if (guardPending) prog.code.push_back(pendingGuard);
        prog.errors.push_back(e);
        // The error's index in prog.errors is carried as the instruction's a operand.
        prog.code.push_back(Instruction{Op::Fail, FuncId::Unknown, 0, 0,
                                        static_cast<std::int32_t>(prog.errors.size() - 1)});
    }
};

}  // namespace

Program compile(const TokenList& list) {
    Program prog;
    CompileBackend backend(prog);
    // Made first, so it gets index 0 and result 0 points at it.
    backend.newRegister(0.0, false);  // register 0: what operations without operands read
    try {
        Walk<CompileBackend>(list, backend).run();
    } catch (const Halt&) {
    } catch (const EquationError& e) {
        // For example, an undefined variable thrown from inside the walk ends up stored in the
        // program instead of reaching the caller now.
        backend.failHere(e);
    }
    // If the walk stopped or failed before finish(), result is still 0, so End names register 0.
    prog.code.push_back(Instruction{Op::End, FuncId::Unknown, 0, 0, backend.result});
    prepareLeafForms(prog);
    return prog;
}

}  // namespace eqn
