#include "clsEquation.h"

#include "Errors.h"
#include "Program.h"
#include "Tokenizer.h"

namespace eqn {

// What a tokenized text keeps: its tokens (for the direct walk) and its
// compiled program, with the program's variables bound to the store.
struct Compiled {
    TokenList tokens;
    Program program;
    std::vector<std::int32_t> varSlots;  // index into the store per program variable
    unsigned boundLayout = 0;
    bool bound = false;
    bool allFound = false;
};

namespace {

// Lower case for ASCII and for the Latin-1 capitals written in UTF-8.
std::string lowerCase(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 32);
            ++i;
        }
    }
    return out;
}

bool sameNameIgnoringCase(const std::string& stored, const std::string& name) {
    if (stored.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
        if (static_cast<unsigned char>(stored[i]) != c) return false;
    }
    return true;
}

}  // namespace
}  // namespace eqn

using eqn::Compiled;

clsEquation::clsEquation() = default;
clsEquation::~clsEquation() = default;
clsEquation::clsEquation(clsEquation&&) noexcept = default;
clsEquation& clsEquation::operator=(clsEquation&&) noexcept = default;

void clsEquation::Equation(const std::string& text) {
    // Setting the same text again keeps the tokens: tokenizing is a pure function
    // of the text, so only the "changed" mark matters.
    if (tokenized_ && compiled_ && text.size() == text_.size() && eqn::lowerCase(text) == text_) {
        changed_ = true;
        return;
    }
    text_ = eqn::lowerCase(text);
    changed_ = true;
    tokenized_ = false;
}

std::string clsEquation::Equation() const { return text_; }

clsEquation::Variable* clsEquation::findVariable(const std::string& name) {
    for (auto& v : variables_)
        if (eqn::sameNameIgnoringCase(v.name, name)) return &v;
    return nullptr;
}

const clsEquation::Variable* clsEquation::findVariable(const std::string& name) const {
    return const_cast<clsEquation*>(this)->findVariable(name);
}

void clsEquation::Var(const std::string& name, double value) {
    changed_ = true;
    if (Variable* v = findVariable(name)) {
        v->value = value;
        return;
    }
    variables_.push_back(Variable{eqn::lowerCase(name), value});
    ++variablesLayout_;
}

double clsEquation::Var(const std::string& name) const {
    const Variable* v = findVariable(name);
    return v ? v->value : 0.0;
}

void clsEquation::VarRemove(const std::string& name) {
    changed_ = true;
    for (auto it = variables_.begin(); it != variables_.end(); ++it) {
        if (eqn::sameNameIgnoringCase(it->name, name)) {
            variables_.erase(it);
            ++variablesLayout_;
            return;
        }
    }
}

void clsEquation::VarClear() {
    changed_ = true;
    variables_.clear();
    ++variablesLayout_;
}

void clsEquation::Graus(bool value) {
    if (value != graus_) {
        graus_ = value;
        changed_ = true;
    }
}

bool clsEquation::Graus() const { return graus_; }

void clsEquation::Solve() {
    if (!tokenized_) {
        compiled_.reset();
        auto fresh = std::make_unique<Compiled>();
        fresh->tokens = eqn::tokenize(text_);  // 1100 leaves the text not tokenized
        fresh->program = eqn::compile(fresh->tokens);
        compiled_ = std::move(fresh);
        tokenized_ = true;
    }
    domainError_ = false;
    lastResult_ = 1000.0;
    if (!compiled_) eqn::fail(eqn::kInvalidExpression);  // no token list yet

    Compiled& c = *compiled_;
    eqn::Program& prog = c.program;
    if (!c.bound || c.boundLayout != variablesLayout_) {
        c.varSlots.clear();
        c.allFound = true;
        for (const std::string& name : prog.varNames) {
            std::int32_t slot = -1;
            for (std::size_t i = 0; i < variables_.size(); ++i)
                if (variables_[i].name == name) slot = static_cast<std::int32_t>(i);
            c.allFound = c.allFound && slot >= 0;
            c.varSlots.push_back(slot);
        }
        c.bound = true;
        c.boundLayout = variablesLayout_;
    }

    double value = 0.0;
    eqn::Outcome outcome = eqn::Outcome::HandBack;
    if (c.allFound) {
        for (std::size_t i = 0; i < c.varSlots.size(); ++i)
            prog.registers[prog.varRegisters[i]] = variables_[c.varSlots[i]].value;
        outcome = prog.run(value);
    }
    if (outcome == eqn::Outcome::HandBack) {
        struct Store final : eqn::VariableSource {
            const clsEquation& eq;
            explicit Store(const clsEquation& e) : eq(e) {}
            const double* find(const std::string& lowerName) const override {
                const Variable* v = eq.findVariable(lowerName);
                return v ? &v->value : nullptr;
            }
        } store(*this);
        outcome = eqn::evaluateDirect(c.tokens, store, value);
    }
    if (outcome == eqn::Outcome::Domain) {
        domainError_ = true;
    } else {
        lastResult_ = value;
    }
    changed_ = false;
}

double clsEquation::Solution() {
    if (changed_) Solve();
    if (domainError_) return 1000.0;
    return lastResult_;
}
