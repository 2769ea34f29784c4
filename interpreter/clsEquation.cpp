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
    // Registers of the program's variables hold the stored values at all times:
    // binding copies them, and setting a variable writes its register too.
    struct Binding {
        std::int32_t reg;      // the program's register for the variable
        std::size_t variable;  // its index in the store
    };
    std::vector<Binding> bindings;
    unsigned boundLayout = 0;
    bool bound = false;
    bool allFound = false;
};

namespace {

// Lower case for ASCII and for the Latin-1 capitals written in UTF-8.
inline unsigned char lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
inline bool latinCapital(unsigned char d) { return d >= 0x80 && d <= 0x9E && d != 0x97; }

std::string lowerCase(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(lowerAscii(c));
        // A Latin-1 capital: 0xC3 followed by a continuation byte of a capital.
        if (c == 0xC3 && i + 1 < out.size() && latinCapital(static_cast<unsigned char>(out[i + 1]))) {
            out[i + 1] = static_cast<char>(static_cast<unsigned char>(out[i + 1]) + 32);
            ++i;
        }
    }
    return out;
}

// Whether lowerCase(text) == lowered, without building the lowered copy.
bool equalsLowered(const std::string& lowered, const std::string& text) {
    const std::size_t n = text.size();
    if (lowered.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (static_cast<unsigned char>(lowered[i]) != lowerAscii(c)) return false;
        if (c == 0xC3 && i + 1 < n && latinCapital(static_cast<unsigned char>(text[i + 1]))) {
            if (static_cast<unsigned char>(lowered[i + 1]) != static_cast<unsigned char>(text[i + 1]) + 32)
                return false;
            ++i;
        }
    }
    return true;
}

}  // namespace
}  // namespace eqn

using eqn::Compiled;

clsEquation::clsEquation() = default;
clsEquation::~clsEquation() = default;
clsEquation::clsEquation(clsEquation&& other) noexcept { *this = std::move(other); }

clsEquation& clsEquation::operator=(clsEquation&& other) noexcept {
    text_ = std::move(other.text_);
    variables_ = std::move(other.variables_);  // the buffer, and so value addresses, move along
    variablesLayout_ = other.variablesLayout_;
    graus_ = other.graus_;
    changed_ = other.changed_;
    tokenized_ = other.tokenized_;
    domainError_ = other.domainError_;
    divisionUndone_ = other.divisionUndone_;
    ready_ = other.ready_;
    program_ = other.program_;
    arithmeticCode_ = other.arithmeticCode_;
    registers_ = other.registers_;
    lastResult_ = other.lastResult_;
    compiled_ = std::move(other.compiled_);
    quickName_ = 0;  // relearnt at the next set (its register may be the other's sink)
    other.ready_ = false;
    other.quickName_ = 0;
    other.program_ = nullptr;
    other.arithmeticCode_ = nullptr;
    other.tokenized_ = false;
    return *this;
}

void clsEquation::Equation(const std::string& text) {
    // Setting the same text again keeps the tokens: tokenizing is a pure function
    // of the text, so only the "changed" mark matters.
    // (The stored text is lower case already, so an equal text lowers to it.)
    if (tokenized_ && compiled_ && (text == text_ || eqn::equalsLowered(text_, text))) {
        changed_ = true;
        return;
    }
    text_ = eqn::lowerCase(text);
    changed_ = true;
    tokenized_ = false;
    ready_ = false;
    quickName_ = 0;  // its register belongs to the old program
}

std::string clsEquation::Equation() const { return text_; }

clsEquation::Variable* clsEquation::findVariable(const std::string& name) {
    for (auto& v : variables_)
        if (eqn::equalsLowered(v.name, name)) return &v;
    return nullptr;
}

const clsEquation::Variable* clsEquation::findVariable(const std::string& name) const {
    return const_cast<clsEquation*>(this)->findVariable(name);
}

void clsEquation::setVariable(const std::string& name, double value) {
    changed_ = true;
    Variable* v = findVariable(name);
    if (!v) {
        variables_.push_back(Variable{eqn::lowerCase(name), value});
        variablesReshaped();
        return;  // bound (and its register written) at the next evaluation
    }
    v->value = value;
    double* reg = nullptr;
    if (compiled_ && compiled_->bound && compiled_->boundLayout == variablesLayout_) {
        const std::size_t index = static_cast<std::size_t>(v - variables_.data());
        for (const auto& b : compiled_->bindings) {
            if (b.variable == index) {
                reg = &compiled_->program.registers[b.reg];
                *reg = value;
            }
        }
    }
    if (name.size() == 1 && name[0] != 0) {
        quickName_ = name[0];
        quickValue_ = &v->value;
        quickRegister_ = reg ? reg : &quickSink_;
    }
}

// Names were added or removed: value addresses and bindings are stale.
void clsEquation::variablesReshaped() {
    ++variablesLayout_;
    quickName_ = 0;
    ready_ = false;
}

double clsEquation::Var(const std::string& name) const {
    const Variable* v = findVariable(name);
    return v ? v->value : 0.0;
}

void clsEquation::VarRemove(const std::string& name) {
    changed_ = true;
    for (auto it = variables_.begin(); it != variables_.end(); ++it) {
        if (eqn::equalsLowered(it->name, name)) {
            variables_.erase(it);
            variablesReshaped();
            return;
        }
    }
}

void clsEquation::VarClear() {
    changed_ = true;
    variables_.clear();
    variablesReshaped();
}

void clsEquation::Graus(bool value) {
    if (value != graus_) {
        graus_ = value;
        changed_ = true;
    }
}

bool clsEquation::Graus() const { return graus_; }

void clsEquation::prepareAndEvaluate() {
    if (!tokenized_) {
        compiled_.reset();
        auto fresh = std::make_unique<Compiled>();
        fresh->tokens = eqn::tokenize(text_);  // 1100 leaves the text not tokenized
        fresh->program = eqn::compile(fresh->tokens);
        compiled_ = std::move(fresh);
        tokenized_ = true;
    }
    if (!compiled_) {  // no token list yet
        domainError_ = false;
        divisionUndone_ = false;
        lastResult_ = 1000.0;
        eqn::fail(eqn::kInvalidExpression);
    }
    Compiled& c = *compiled_;
    if (!c.bound || c.boundLayout != variablesLayout_) {
        c.bindings.clear();
        c.allFound = true;
        eqn::Program& prog = c.program;
        for (std::size_t k = 0; k < prog.varNames.size(); ++k) {
            std::size_t found = variables_.size();
            for (std::size_t i = 0; i < variables_.size(); ++i)
                if (variables_[i].name == prog.varNames[k]) found = i;
            if (found == variables_.size()) {
                c.allFound = false;
            } else {
                c.bindings.push_back({prog.varRegisters[k], found});
                prog.registers[prog.varRegisters[k]] = variables_[found].value;
            }
        }
        c.bound = true;
        c.boundLayout = variablesLayout_;
        quickName_ = 0;  // the next quick set learns its register
    }
    ready_ = c.allFound;
    program_ = &c.program;
    arithmeticCode_ = c.program.plainArithmetic ? c.program.code.data() : nullptr;
    registers_ = c.program.registers.data();
    if (ready_) {
        Solve();
        return;
    }
    domainError_ = false;
    divisionUndone_ = false;
    lastResult_ = 1000.0;
    finishUnusual(eqn::Outcome::HandBack);
    changed_ = false;
}

// The compiled program stopped at a domain violation, or handed the evaluation
// back to the direct walk (a tiny divisor).
void clsEquation::finishUnusual(eqn::Outcome outcome) {
    if (outcome == eqn::Outcome::HandBack) outcome = evaluateDirectly();
    if (outcome == eqn::Outcome::Domain) {
        domainError_ = true;
        lastResult_ = 1000.0;
    }
}

// The walk computed on values: for the evaluations the compiled program hands
// back (a tiny divisor) and for texts whose variables are not all stored.
eqn::Outcome clsEquation::evaluateDirectly() {
    struct Store final : eqn::VariableSource {
        const clsEquation& eq;
        explicit Store(const clsEquation& e) : eq(e) {}
        const double* find(const std::string& lowerName) const override {
            const Variable* v = eq.findVariable(lowerName);
            return v ? &v->value : nullptr;
        }
    } store(*this);
    lastResult_ = 1000.0;
    double value = 0.0;
    divisionUndone_ = false;
    const eqn::Outcome outcome = eqn::evaluateDirect(compiled_->tokens, store, value, divisionUndone_);
    if (outcome == eqn::Outcome::Value) lastResult_ = value;
    return outcome;
}
