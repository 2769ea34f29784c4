#include "TypedText.h"

#include "Functions.h"

#include <cstddef>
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

// One character of a UTF-8 text: its code point and its length in bytes. A
// byte that starts no valid sequence (a stray continuation byte, a sequence
// cut short, overlong or naming a surrogate) is a character of one byte,
// marked invalid.
struct Decoded {
    char32_t value;
    std::size_t length;
    bool valid;
};

Decoded decodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1, true};
    const Decoded invalid{lead, 1, false};
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return invalid;
    }
    if (text.size() - at < length) return invalid;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(at + k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return invalid;
        value = (value << 6) | (b & 0x3Fu);
    }
    return {value, length, true};
}

// What the interpreter reads.
bool readByInterpreter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '_': case '.': case '(': case ')': case '*': case '/': case '\\':
    case '+': case '-': case '^': case '%': case ',':
        return true;
    default:
        return false;
    }
}

// What the interpreter skips and the syntax pages say is ignored: blanks
// (the no-break and typographic spaces too, so that a number copied with a
// thin space between its digits still reads as one) and [ ] { }.
bool ignoredOnPurpose(char32_t c) {
    switch (c) {
    case ' ': case '\t': case '[': case ']': case '{': case '}':
    case 0x00A0: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// An accent written as a character of its own after the letter it sits on.
bool combiningMark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

// Characters that show nothing a pupil could recognise between « and ».
bool invisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

// What to write instead of a character whose intent is plain, or nothing.
const char* replacementAdvice(char32_t c) {
    switch (c) {
    case 0x00B2: return "Para elevar ao quadrado, escreva ^2 (por exemplo, x^2).";
    case 0x00B3: return "Para elevar ao cubo, escreva ^3 (por exemplo, x^3).";
    case 0x00D7:  // ×
    case 0x00B7:  // ·
        return "Para multiplicar, escreva * (por exemplo, 2*x).";
    case 0x00F7: return "Para dividir, escreva / (por exemplo, x/2).";
    case 0x221A: return "Para a raiz quadrada, use a função sqr (por exemplo, sqr(x+1)).";
    case 0x03C0: return "Para o número π, escreva pi (por exemplo, 2pi ou pi/2).";
    case '|': return "Para o valor absoluto, use a função abs (por exemplo, abs(x-1)).";
    case 0x2212: return "Escreva o sinal menos com a tecla - (por exemplo, x-1).";
    default: return nullptr;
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

std::optional<std::string> refusedCharacter(std::string_view text) {
    std::size_t previous = 0;  // where the character before `at` starts
    for (std::size_t at = 0; at < text.size();) {
        const Decoded c = decodeAt(text, at);
        if (c.valid && (readByInterpreter(c.value) || ignoredOnPurpose(c.value))) {
            previous = at;
            at += c.length;
            continue;
        }
        if (!c.valid) return std::string(text.substr(at, 1));
        // An accent on its own is named with the letter it sits on ("é"
        // written as e and an accent), and every accent after a character
        // goes with it.
        const std::size_t start = (combiningMark(c.value) && at > 0) ? previous : at;
        std::size_t end = at + c.length;
        while (end < text.size()) {
            const Decoded next = decodeAt(text, end);
            if (!next.valid || !combiningMark(next.value)) break;
            end += next.length;
        }
        return std::string(text.substr(start, end - start));
    }
    return std::nullopt;
}

std::string refusedCharacterMessage(std::string_view character) {
    const Decoded c = character.empty() ? Decoded{0, 0, false} : decodeAt(character, 0);
    if (!c.valid || invisible(c.value))
        return "A expressão tem um carácter invisível que não pode ser usado, talvez vindo de um texto "
               "copiado.\n\nApague a expressão e escreva-a de novo.";
    std::string message = "O carácter «";
    message += character;
    message += "» não pode ser usado numa expressão.";
    if (const char* advice = replacementAdvice(c.value); advice && c.length == character.size()) {
        message += "\n\n";
        message += advice;
    }
    return message;
}

std::optional<std::string> typedTextRefusal(std::string_view text) {
    if (misplacedComma(text)) return std::string(kMisplacedCommaMessage);
    if (const auto character = refusedCharacter(text)) return refusedCharacterMessage(*character);
    return std::nullopt;
}

}  // namespace eqn
