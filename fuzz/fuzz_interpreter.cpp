// libFuzzer target: any text, at any x, gives a value, exactly 1000 after a
// domain stop, or an EquationError; and the compiled program agrees with the
// direct walk on value, failure number, status code and whether a division
// by a tiny divisor was left undone.
#include "Program.h"
#include "Tokenizer.h"
#include "clsEquation.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Plain final : eqn::VariableSource {
    double x = 0;
    const double* find(const std::string& name) const override { return name == "x" ? &x : nullptr; }
};

struct Seen {
    int kind = 0;  // 0 value, 1 domain, 2 failure
    double value = 0;
    int number = 0;
    std::int16_t status = 0;
    bool undone = false;  // a division by a tiny divisor was left undone
};

bool same(const Seen& a, const Seen& b) {
    if (a.kind != b.kind || a.number != b.number || a.status != b.status) return false;
    if (a.kind != 2 && a.undone != b.undone) return false;
    return a.kind != 0 || a.value == b.value || (std::isnan(a.value) && std::isnan(b.value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first 8 bytes pick x (when there are more), the rest is the text.
    double x = 0.5;
    if (size > 8) {
        std::memcpy(&x, data, 8);
        if (!std::isfinite(x)) x = 3.0;
        data += 8;
        size -= 8;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);

    clsEquation eq;
    eq.Equation(text);
    eq.Var("x", x);
    Seen got;
    ÚltimoCódigoFunção = 0;
    try {
        eq.Solve();
        got.value = eq.Solution();
        if (!std::isfinite(got.value)) std::abort();
        if (eq.DomainViolation()) {
            if (got.value != 1000.0) std::abort();
            got.kind = 1;
        }
        got.undone = eq.DivisionUndone();
    } catch (const EquationError& e) {
        got.kind = 2;
        got.number = e.number;
        if (e.description.empty() || e.source != "Interpretador") std::abort();
    }
    got.status = ÚltimoCódigoFunção;

    // The reference: tokenize and walk directly on values.
    std::string lower = eq.Equation();
    Seen want;
    bool random = false;
    ÚltimoCódigoFunção = 0;
    try {
        const eqn::TokenList list = eqn::tokenize(lower);
        random = eqn::drawsRandomNumbers(list);
        Plain vars;
        vars.x = x;
        double v = 0;
        want.kind = eqn::evaluateDirect(list, vars, v, want.undone) == eqn::Outcome::Domain ? 1 : 0;
        want.value = want.kind == 0 ? v : 1000.0;
    } catch (const EquationError& e) {
        want.kind = 2;
        want.number = e.number;
    }
    want.status = ÚltimoCódigoFunção;
    // Random draws differ between the two evaluations, and so may what follows
    // from them (a divisor that rounds to 0 or not): compare only without them.
    if (!random && !same(got, want)) std::abort();

    // Setting the same text again and evaluating gives the same again.
    eq.Equation(text);
    if (random) return 0;
    try {
        eq.Solve();
        if (got.kind == 2) std::abort();
        const double again = eq.Solution();
        if (got.kind == 0 && !random && again != got.value) std::abort();
    } catch (const EquationError& e) {
        if (got.kind != 2 || e.number != got.number) std::abort();
    }
    return 0;
}
