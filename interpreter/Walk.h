#pragma once
// The evaluation walk: applies the tokens in evaluation order to working slots,
// each operator finding its operands as the nearest non-empty slots on either
// side and leaving its result in the left operand's slot. The same walk serves
// two backends: one computes values directly, the other records the steps as a
// program of register operations (see Compiler.cpp).
//
// Nearest non-empty neighbours are found through two union-find chains with
// path compression, so a walk stays near-linear however deep the nesting.

#include "Errors.h"
#include "Tokenizer.h"

#include <cstdint>
#include <vector>

namespace eqn {

constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.718281828;
constexpr double kTinyDivisor = 0.000001;

template <class Backend>
class Walk {
public:
    using Value = typename Backend::Value;

    Walk(const TokenList& list, Backend& backend) : list_(list), b_(backend) {
        const auto n = static_cast<std::int32_t>(list.tokens.size());
        n_ = n;
        slots_.resize(n);
        next_.resize(n + 1);
        prev_.resize(n + 1);
        for (std::int32_t i = 0; i <= n; ++i) {
            next_[i] = i;
            prev_[i] = i;
        }
        for (std::int32_t i = 0; i < n; ++i) {
            slots_[i].token = i;
            if (list.tokens[i].kind == Tok::Marker) consume(i);
            else slots_[i].kind = Kind::Text;
        }
    }

    // Runs the walk and hands the expression's value to the backend.
    void run() {
        const auto& order = list_.evalOrder;
        const std::size_t m = order.size();
        for (std::size_t k = 0; k < m; ++k) {
            const std::int32_t p = order[k];
            const Slot& sp = slots_[p];
            if (sp.kind != Kind::Text) fail(kInvalidExpression);
            const Token& t = list_.tokens[sp.token];
            switch (t.kind) {
            case Tok::Neg: {
                const std::int32_t r = nextOperand(p);
                const Value R = operand(r);
                setValue(p, b_.neg(R));
                consume(r);
                break;
            }
            case Tok::Mul:
            case Tok::Plus:
            case Tok::Minus:
            case Tok::Pow: {
                const std::int32_t l = previousOperand(p);
                const std::int32_t r = nextOperand(p);
                const Value L = operand(l);
                const Value R = operand(r);
                setValue(l, b_.arithmetic(t.kind, L, R));
                consume(r);
                consume(p);
                break;
            }
            case Tok::Div:
            case Tok::IDiv:
            case Tok::Mod: {
                const std::int32_t l = previousOperand(p);
                const std::int32_t r = nextOperand(p);
                if (l < 0 || r < 0) {
                    b_.domainStop();
                    return;
                }
                const Value R = operand(r);
                if (b_.divisorGuard(t.kind, R)) {
                    const Value L = operand(l);
                    setValue(l, b_.division(t.kind, L, R));
                    consume(r);
                    consume(p);
                }
                break;
            }
            case Tok::LParen: {
                if (++k >= m) fail(kInvalidExpression);
                const std::int32_t c = order[k];
                const std::int32_t d = nextOperand(p);
                if (d >= 0 && d < c) {
                    slots_[p] = slots_[d];
                    consume(d);
                } else {
                    setValue(p, b_.constant(0.0));
                }
                consume(c);
                break;
            }
            case Tok::Func: {
                if (++k >= m) fail(kInvalidExpression);
                const std::int32_t c = order[k];
                const std::int32_t a = nextOperand(p);
                if (a < 0 || a >= c) failInvalidArgument(t.text);
                const std::int32_t z = previousOperand(c);
                const Value X = operand(a);
                const Value Y = operand(z);
                consume(z);
                consume(a);
                consume(c);
                if (t.func == FuncId::Unknown) failUndefinedFunction(t.text);
                setValue(p, b_.function(t.func, X, Y));
                break;
            }
            case Tok::Name:
                if (t.text == "pi") setValue(p, b_.constant(kPi));
                else if (t.text == "e") setValue(p, b_.constant(kE));
                else if (t.text == "rnd") setValue(p, b_.random());
                else setValue(p, b_.variable(t.text));
                break;
            default:
                // A ")" reached on its own, a number or a marker: not a step.
                fail(kInvalidExpression);
            }
        }
        const std::int32_t first = nextOperand(-1);
        b_.finish(operand(first));
    }

private:
    enum class Kind : std::uint8_t { Empty, Text, Value };
    struct Slot {
        Kind kind = Kind::Empty;
        std::int32_t token = 0;  // the token a Text slot holds
        Value value{};
    };

    Value operand(std::int32_t i) {
        if (i < 0) fail(kInvalidExpression);
        const Slot& s = slots_[i];
        if (s.kind == Kind::Value) return s.value;
        if (s.kind == Kind::Text) {
            const Token& t = list_.tokens[s.token];
            if (t.kind == Tok::Number) {
                if (t.numberState == NumberState::Ok) return b_.constant(t.number);
                if (t.numberState == NumberState::Overflow) fail(kOverflow);
            }
        }
        fail(kInvalidExpression);
    }

    void setValue(std::int32_t i, Value v) {
        slots_[i].kind = Kind::Value;
        slots_[i].value = v;
    }

    void consume(std::int32_t i) {
        slots_[i].kind = Kind::Empty;
        next_[i] = i + 1;
        prev_[i + 1] = i;  // prev_ is shifted by one: entry i+1 stands for slot i
    }

    // Smallest non-empty position after p, or -1.
    std::int32_t nextOperand(std::int32_t p) {
        const std::int32_t r = findRoot(next_, p + 1);
        return r == n_ ? -1 : r;
    }
    // Largest non-empty position before p, or -1.
    std::int32_t previousOperand(std::int32_t p) {
        return findRoot(prev_, p) - 1;  // entry p stands for slot p - 1
    }

    static std::int32_t findRoot(std::vector<std::int32_t>& link, std::int32_t i) {
        std::int32_t root = i;
        while (link[root] != root) root = link[root];
        while (link[i] != root) {
            const std::int32_t up = link[i];
            link[i] = root;
            i = up;
        }
        return root;
    }

    const TokenList& list_;
    Backend& b_;
    std::int32_t n_ = 0;
    std::vector<Slot> slots_;
    std::vector<std::int32_t> next_;  // next_[i] == i: slot i non-empty (n: the end)
    std::vector<std::int32_t> prev_;  // prev_[i] == i: slot i-1 non-empty (0: the start)
};

}  // namespace eqn
