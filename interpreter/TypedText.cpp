#include "TypedText.h"

#include "Functions.h"

#include <string>
#include <vector>

namespace eqn {

namespace {

bool takesTwoArguments(const std::string& name) {
    switch (functionByName(name)) {
    case FuncId::Logn:
    case FuncId::Min:
    case FuncId::Max:
    case FuncId::Mod:
    case FuncId::Random:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool misplacedComma(std::string_view text) {
    // Names and numbers are read as the tokenizer reads them, so that the
    // function before a "(" is the one the interpreter will call.
    enum class Pending { None, Name, Number } pending = Pending::None;
    std::string name;
    struct Group {
        bool twoArguments;
        int commas;
    };
    std::vector<Group> groups;
    for (const char raw : text) {
        const char c = (raw >= 'A' && raw <= 'Z') ? static_cast<char>(raw - 'A' + 'a') : raw;
        if ((c >= 'a' && c <= 'z') || c == '_') {
            if (pending != Pending::Name) name.clear();
            name += c;
            pending = Pending::Name;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            if (pending == Pending::Name) name += c;
            else pending = Pending::Number;
        } else if (c == '(') {
            groups.push_back({pending == Pending::Name && takesTwoArguments(name), 0});
            pending = Pending::None;
        } else if (c == ')') {
            if (!groups.empty()) groups.pop_back();  // unbalanced: the interpreter reports it
            pending = Pending::None;
        } else if (c == ',') {
            if (groups.empty() || !groups.back().twoArguments || ++groups.back().commas > 1)
                return true;
            pending = Pending::None;
        } else if (c == '+' || c == '-' || c == '*' || c == '/' || c == '\\' || c == '^' || c == '%') {
            pending = Pending::None;
        }
        // Anything else (blanks, accented letters, ...) is skipped by the
        // interpreter and leaves a name or number going on.
    }
    return false;
}

}  // namespace eqn
