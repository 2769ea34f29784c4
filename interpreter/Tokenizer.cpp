/*
 * Turns an expression into tokens and an evaluation order in one pass. Scanner gathers letters or
 * digits in `pending` and flushes them as a Name or Number token when another character ends them.
 * Each token's priority is `base` (7 per open parenthesis) plus an offset by kind: 1 for + and -,
 * 2 for %, 3 for * / \, 4 for unary minus, 5 for ^, 6 for names, 7 for "(" and function tokens.
 * tokenize then sorts the positive-priority positions into evalOrder.
 */
#include "Tokenizer.h"

#include "Errors.h"

#include <algorithm>
#include <charconv>

namespace eqn {

NumberState readNumber(const std::string& text, double& value) {
    // Digits with at most one decimal separator and at least one digit.
    std::string plain;
    // Commas are read as points for from_chars: "3,5" becomes "3.5" and 3.5.
    plain.reserve(text.size());
    int separators = 0;
    bool digits = false;
    bool integerDigits = false;  // a non-zero digit before the separator
    for (char c : text) {
        if (c == ',') {
            ++separators;
            plain.push_back('.');
        } else {
            digits = true;
            if (separators == 0 && c != '0') integerDigits = true;
            plain.push_back(c);
        }
    }
    // An empty text, or one like "1,2,3" with two separators, is invalid.
    if (!digits || separators > 1) return NumberState::Invalid;
    const char* first = plain.data();
    const char* last = first + plain.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // Underflow of a text like "0,000…01" gives zero; only a non-zero integer digit makes an
    // out-of-range result an overflow.
    if (ec == std::errc::result_out_of_range) {
        // Too large is an overflow; too small is read as zero.
        if (integerDigits) return NumberState::Overflow;
        value = 0.0;
        return NumberState::Ok;
    }
    // ptr != last catches a text whose tail from_chars left unread.
    if (ec != std::errc() || ptr != last) return NumberState::Invalid;
    return NumberState::Ok;
}

namespace {

struct Scanner {
    enum class Pending { None, Name, Number };

    TokenList out;
    std::vector<std::int32_t> priorities;
    std::string pending;
    Pending kind = Pending::None;
    bool operandSeen = false;
    // Goes up by 7 at each "(" and down by 7 at each ")", so any operator inside parentheses
    // outranks every operator outside.
    std::int32_t base = 0;

    void append(Tok tok, std::int32_t priority, std::string text = {}) {
        Token t;
        t.kind = tok;
        t.text = std::move(text);
        out.tokens.push_back(std::move(t));
        priorities.push_back(priority);
    }

    void flush() {
        if (kind == Pending::Name) {
            append(Tok::Name, base + 6, pending);
        } else if (kind == Pending::Number) {
            Token t;
            t.kind = Tok::Number;
            t.numberState = readNumber(pending, t.number);
            t.text = pending;
            out.tokens.push_back(std::move(t));
            // Numbers take priority 0, so they never enter evalOrder.
            priorities.push_back(0);
        }
        pending.clear();
        kind = Pending::None;
    }

    void openParen(Tok tok, std::string text) {
        if (tok == Tok::Func) {
            Token t;
            t.kind = Tok::Func;
            t.func = functionByName(text);
            t.text = std::move(text);
            t.text.push_back('(');
            out.tokens.push_back(std::move(t));
            priorities.push_back(base + 7);
        } else {
            append(Tok::LParen, base + 7);
        }
        // The "(" or function token was given the inner depth's priority before base rises.
        base += 7;
        pending.clear();
        kind = Pending::None;
        operandSeen = false;
    }

    void binary(Tok tok, std::int32_t offset) {
        flush();
        append(tok, base + offset);
        operandSeen = false;
    }

    void scan(const std::string& text) {
        for (char ch : text) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
                // A letter right after digits means implicit multiplication: "2x" gives Number 2,
                // Mul, Name x. Digits after letters stay in the name, so "x2" is one name.
                if (kind == Pending::Number) {
                    flush();
                    append(Tok::Mul, base + 3);
                }
                kind = Pending::Name;
                pending.push_back(static_cast<char>(c));
                operandSeen = true;
            } else if ((c >= '0' && c <= '9') || c == '.') {
                if (kind == Pending::None) kind = Pending::Number;
                // A point is stored as a comma, the separator readNumber expects.
                pending.push_back(c == '.' ? ',' : static_cast<char>(c));
                operandSeen = true;
            } else if (c == '(') {
                if (kind == Pending::Name) {
                    openParen(Tok::Func, pending);
                } else {
                    if (kind == Pending::Number) {
                        flush();
                        append(Tok::Mul, base + 3);
                    }
                    openParen(Tok::LParen, {});
                }
            } else if (c == '*') {
                binary(Tok::Mul, 3);
            } else if (c == '/') {
                binary(Tok::Div, 3);
            } else if (c == '\\') {
                binary(Tok::IDiv, 3);
            } else if (c == '+') {
                binary(Tok::Plus, 1);
            } else if (c == '-') {
                // After an operand "-" is subtraction ("2-x"); otherwise it is unary minus ("-x",
                // "2*-x"), with priority 4 above * and /.
                if (operandSeen) binary(Tok::Minus, 1);
                else binary(Tok::Neg, 4);
            } else if (c == '^') {
                binary(Tok::Pow, 5);
            } else if (c == '%') {
                binary(Tok::Mod, 2);
            } else if (c == ',') {
                flush();
                // Markers take priority 0 and so stay out of evalOrder.
                append(Tok::Marker, 0);
                operandSeen = false;
            } else if (c == ')') {
                flush();
                // The ")" takes the inner depth's priority before base falls.
                append(Tok::RParen, base);
                base -= 7;
                operandSeen = true;
            }
            // Anything else (blanks, other symbols, non-ASCII bytes) is skipped.
        }
        flush();
    }
};

}  // namespace

bool drawsRandomNumbers(const TokenList& list) {
    for (const Token& t : list.tokens) {
        // "rnd" written without "(" is a bare Name token.
        if (t.kind == Tok::Name && t.text == "rnd") return true;
        if (t.kind == Tok::Func &&
            (t.func == FuncId::Rnd || t.func == FuncId::Random || t.func == FuncId::Rand))
            return true;
    }
    return false;
}

TokenList tokenize(const std::string& lowerText) {
    Scanner s;
    s.scan(lowerText);
    // Only the final balance is checked: base is non-zero when the counts of "(" and ")" differ.
    if (s.base != 0) fail(kParentheses);

    // Positions by decreasing priority, ties in increasing position; priorities
    // of 0 or less never enter the order. A stable sort keeps it n log n.
    auto& order = s.out.evalOrder;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(s.priorities.size()); ++i)
        if (s.priorities[i] > 0) order.push_back(i);
    // Example "2+3*4": Plus at position 1 has priority 1 and Mul at position 3 has priority 3, so
    // evalOrder is [3, 1].
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return s.priorities[a] > s.priorities[b];
    });
    return std::move(s.out);
}

}  // namespace eqn
