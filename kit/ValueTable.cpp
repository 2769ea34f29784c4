/*
 * Turns the limit engine's decision into the texts of a table window. Numbers go through
 * eqn::decimalText with a true minus sign, and switch to three figures and a power of ten from a
 * size threshold on. Abscissas get as many decimals as their distance from the point needs, and
 * each sequence becomes a column cut to its first and last rows, with notes on what is left out.
 * The verdict is given both as the result label writes it and as a sentence. tableOf builds a
 * table from one decision; noLimitYet and limitCleared give the tables with hasLimit false, no
 * columns and no value.
 */
#include "kit/ValueTable.h"

#include "interpreter/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kit::values {

namespace {

constexpr const char* kMinus = "−";   // U+2212, as the textbooks write a negative number
constexpr const char* kEllipsis = "…";
constexpr int kPointDecimals = 6;      // the point under "lim"

// The exponent in superscript digits: 20 -> "²⁰", -5 -> "⁻⁵".
std::string superscript(int n) {
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = n < 0 ? "⁻" : "";
    const std::string plain = std::to_string(std::abs(n));
    // The sign is written first, so plain holds only digits and each one indexes the table: '2'
    // gives "²".
    for (char c : plain) text += digits[c - '0'];
    return text;
}

std::string withMinusSign(std::string text) {
    // Only a leading hyphen is replaced, and that one byte becomes the multi-byte UTF-8 sign.
    if (!text.empty() && text.front() == '-') text.replace(0, 1, kMinus);
    return text;
}

// Only one-sided approaches have a finite point a; for the infinities a is never read.
bool atPoint(Approach approach) { return approach == Approach::Left || approach == Approach::Right; }

std::string pointText(double a) { return numberText(a, kPointDecimals); }

std::string approachText(const Limit& limit) {
    switch (limit.approach) {
    case Approach::Left: return "x → " + pointText(limit.a) + "⁻";
    case Approach::Right: return "x → " + pointText(limit.a) + "⁺";
    case Approach::PlusInfinity: return "x → +∞";
    case Approach::MinusInfinity: return "x → −∞";
    }
    // Reached only if approach holds a value outside the four enumerators.
    return {};
}

// "tende para 2 pela direita", "tende para +∞", with the verb given (one
// x, or the terms of a sequence).
std::string tendsText(const Limit& limit, const std::string& verb) {
    switch (limit.approach) {
    case Approach::Left: return verb + " para " + pointText(limit.a) + " pela esquerda";
    case Approach::Right: return verb + " para " + pointText(limit.a) + " pela direita";
    case Approach::PlusInfinity: return verb + " para +∞";
    case Approach::MinusInfinity: return verb + " para −∞";
    }
    return {};
}

// "quando x tende para 2 pela direita", "quando x tende para +∞".
std::string whenText(const Limit& limit) { return "quando x " + tendsText(limit, "tende"); }

std::string towardsText(const Limit& limit) { return "que " + tendsText(limit, "tendem"); }

// NoLimit and NoValues both fall through to the page's own word, e.g. "Não".
std::string valueText(const limits::Verdict& verdict, const PageWords& words) {
    switch (verdict.kind) {
    case limits::Kind::Number: return numberText(verdict.value, words.decimals);
    case limits::Kind::PlusInfinity: return "+ ∞";
    case limits::Kind::MinusInfinity: return "− ∞";
    case limits::Kind::NoLimit:
    case limits::Kind::NoValues: break;
    }
    return words.no;
}

std::string sentenceOf(const Limit& limit, const PageWords& words) {
    const limits::Verdict& verdict = limit.decision.verdict;
    const std::string when = whenText(limit);
    switch (verdict.kind) {
    case limits::Kind::Number:
        return "O limite de f " + when + " é " + numberText(verdict.value, words.decimals) + ".";
    case limits::Kind::PlusInfinity: return "O limite de f " + when + " é mais infinito.";
    case limits::Kind::MinusInfinity: return "O limite de f " + when + " é menos infinito.";
    case limits::Kind::NoLimit: return "f não tem limite " + when + ".";
    case limits::Kind::NoValues:
        return "A partir de certa ordem, nenhum termo destas sucessões pertence ao domínio de f: f não tem "
               "limite " +
               when + ".";
    }
    return {};
}

// Zero-based index to the caption: 0 gives "1.ª sucessão".
std::string ordinal(std::size_t i) { return std::to_string(i + 1) + ".ª sucessão"; }

// Example: n = 20 is more than kAllRows (12), so the column shows terms 0 to 6, an ellipsis row,
// then terms 16 to 19: twelve rows in all. With n = 12, all twelve terms are shown.
Column columnOf(std::size_t index, const limits::Sequence& s, const Limit& limit, const PageWords& words) {
    Column column{ordinal(index), {}, {}};
    const std::size_t n = s.xs.size();
    auto row = [&](std::size_t k) {
        // The column threshold (1e6) makes f(x) values from a million on read as a power of ten.
        return Row{abscissaText(s.xs[k], limit), numberText(s.ys[k], words.decimals, kColumnDigitsUpTo)};
    };
    if (n <= kAllRows) {
        for (std::size_t k = 0; k < n; ++k) column.rows.push_back(row(k));
    } else {
        for (std::size_t k = 0; k < kFirstRows; ++k) column.rows.push_back(row(k));
        column.rows.push_back({kEllipsis, kEllipsis});
        for (std::size_t k = n - kLastRows; k < n; ++k) column.rows.push_back(row(k));
    }
    // The branches are exclusive, so an empty sequence shows only the domain note and its
    // withoutValue count is dropped. The overflow note below is added independently.
    if (n == 0) {
        column.notes.push_back("A partir de certa ordem, nenhum termo desta sucessão pertence ao domínio de f.");
    } else if (s.withoutValue == 1) {
        column.notes.push_back("1 termo fora do domínio de f não aparece.");
    } else if (s.withoutValue > 1) {
        column.notes.push_back(std::to_string(s.withoutValue) + " termos fora do domínio de f não aparecem.");
    }
    if (s.endedInOverflow) column.notes.push_back("No termo seguinte, f(x) ultrapassa a capacidade do computador.");
    return column;
}

}  // namespace

std::string numberText(double value, int decimals, double powerFrom) {
    // The test uses the value as rounded to the shown decimals, so 999999.996 with 2 decimals
    // counts as 1000000 and takes the power form. The negated >= also sends NaN to plain text.
    if (!(std::fabs(eqn::roundHalfEven(value, decimals)) >= powerFrom)) return withMinusSign(eqn::decimalText(value, decimals));
    // Beyond the page's plain digits: three figures and a power of ten.
    int exponent = int(std::floor(std::log10(std::fabs(value))));
    double mantissa = value / std::pow(10.0, exponent);
    // log10 of the unrounded value can leave a mantissa that rounds up to 10. In the 999999.996
    // case the exponent is 5 and the mantissa is 9.99999996, so it becomes 0.999999996 with
    // exponent 6.
    if (std::fabs(eqn::roundHalfEven(mantissa, 2)) >= 10) {
        ++exponent;
        mantissa /= 10;
    }
    return withMinusSign(eqn::decimalText(mantissa, 2)) + " × 10" + superscript(exponent);
}

std::string abscissaText(double x, const Limit& limit) {
    // Towards an infinity the precision depends only on size: one decimal below 1000, none from
    // 1000 on.
    if (!atPoint(limit.approach)) return numberText(x, std::fabs(x) < 1000 ? 1 : 0, kColumnDigitsUpTo);
    const double distance = std::fabs(x - limit.a);
    int decimals = 15;
    // Decimals are ceil(−log10 distance) + 1, clamped to 1..15. For a distance of 0.14: 0.85 gives
    // 1, plus 1 is 2 decimals (2,14). For 0.0071: 2.15 gives 3, plus 1 is 4 decimals. A distance
    // of 0 keeps 15.
    if (distance > 0) decimals = std::clamp(int(std::ceil(-std::log10(distance))) + 1, 1, 15);
    return numberText(x, decimals, kColumnDigitsUpTo);
}

Table tableOf(const Limit& limit, const PageWords& words) {
    Table table;
    table.hasLimit = true;
    table.approach = approachText(limit);
    table.title = "Tabela de valores: " + table.approach;
    const std::size_t count = limit.decision.sequences.size();
    // Only a count of three is written as a word; any other count is written as digits.
    table.lead = (count == 3 ? std::string("Três") : std::to_string(count)) + " sucessões de valores de x " +
                 towardsText(limit) + ", e as imagens f(x):";
    for (std::size_t i = 0; i < count; ++i)
        table.columns.push_back(columnOf(i, limit.decision.sequences[i], limit, words));
    table.value = valueText(limit.decision.verdict, words);
    table.sentence = sentenceOf(limit, words);
    return table;
}

// hasLimit stays false and columns and value stay empty, so the window draws no "lim" heading and
// no value line.
Table noLimitYet() {
    Table table;
    table.title = "Tabela de valores";
    table.lead = "Ainda não foi calculado nenhum limite nesta página.";
    table.sentence =
        "Quando calcular um limite, esta janela mostra os valores de x e de f(x) a partir dos quais foi calculado.";
    return table;
}

Table limitCleared() {
    // Keeps the title from noLimitYet and changes only the two sentences.
    Table table = noLimitYet();
    table.lead = "O limite que esta janela mostrava foi apagado na página.";
    table.sentence =
        "Quando calcular outro limite, esta janela mostra os valores de x e de f(x) a partir dos quais foi "
        "calculado.";
    return table;
}

}  // namespace kit::values
