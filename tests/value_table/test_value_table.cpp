// The table of values behind a limit, without widgets: which rows of the
// engine's sequences it lists and every text around them, for limits the
// engine really decides and for sequences made by hand.

#include "kit/ValueTable.h"

#include <cmath>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kit::values;

namespace {

// The first member is the word a page writes as the value when f has no limit: this page's capital
// "Não" and the other page's "não" both come out verbatim in NoLimitWritesThePagesWord and
// NoValuesOnThatSide.
const PageWords kPointLimitPage{"Não", 2};
const PageWords kInfiniteLimitsPage{"não", 2};

// Builds a Limit from the side and the point together with the engine's own decision for f there;
// Approach::Right asks the engine for the right side and any other approach for the left, so the
// tables below are made from sequences the engine really computed.
Limit atPoint(const char* f, double a, Approach side) {
    return {side, a,
            limits::decideAt(limits::functionOf(f), a,
                             side == Approach::Right ? limits::Side::Right : limits::Side::Left)};
}
// At an infinity the point is given as 0, and the engine decides towards +∞ when `plus` is true,
// towards −∞ otherwise.
Limit atInfinity(const char* f, bool plus) {
    return {plus ? Approach::PlusInfinity : Approach::MinusInfinity, 0,
            limits::decideAtInfinity(limits::functionOf(f), plus)};
}

// The x texts of a column's rows in order; the "…" row that stands for skipped terms is a row too,
// so it appears in the list.
std::vector<std::string> xs(const Column& c) {
    std::vector<std::string> v;
    for (const Row& r : c.rows) v.push_back(r.x);
    return v;
}
// The f(x) texts of a column's rows in order, "…" included like the x texts.
std::vector<std::string> fxs(const Column& c) {
    std::vector<std::string> v;
    for (const Row& r : c.rows) v.push_back(r.fx);
    return v;
}

// ---- Limits the engine decides ----------------------------------------------------

TEST(ValueTable, FiniteLimitAtAPoint) {
    const Table t = tableOf(atPoint("x^2", 2, Approach::Right), kPointLimitPage);
    EXPECT_TRUE(t.hasLimit);
    EXPECT_EQ(t.title, "Tabela de valores: x → 2⁺");
    EXPECT_EQ(t.approach, "x → 2⁺");
    EXPECT_EQ(t.lead, "Três sucessões de valores de x que tendem para 2 pela direita, e as imagens f(x):");
    // One column per sequence the engine used; the three have different starting terms, as the
    // front checks below show.
    ASSERT_EQ(t.columns.size(), 3u);
    EXPECT_EQ(t.columns[0].caption, "1.ª sucessão");
    EXPECT_EQ(t.columns[1].caption, "2.ª sucessão");
    EXPECT_EQ(t.columns[2].caption, "3.ª sucessão");
    // x = 2 + √2·0,1/2ⁿ: the first seven, "…", the last four, each x with the
    // decimals that show its distance from 2.
    EXPECT_EQ(xs(t.columns[0]),
              (std::vector<std::string>{"2,14", "2,071", "2,035", "2,018", "2,0088", "2,0044", "2,0022", "…",
                                        "2,00000027", "2,00000013", "2,000000067", "2,000000034"}));
    // The first image is 2,1414² ≈ 4,5856, written "4,59"; near the end f(x) is 4 to two decimals,
    // and a whole number is written without decimals, so the rows read "4".
    EXPECT_EQ(fxs(t.columns[0]), (std::vector<std::string>{"4,59", "4,29", "4,14", "4,07", "4,04", "4,02", "4,01",
                                                           "…", "4", "4", "4", "4"}));
    // 2 + √3·0,1 = 2,1732…, cut to the same two decimals as the first sequence's first term.
    EXPECT_EQ(xs(t.columns[1]).front(), "2,17");  // √3·0,1
    // 2 + (e/2)·0,1 = 2,1359…, which rounds to "2,14".
    EXPECT_EQ(xs(t.columns[2]).front(), "2,14");  // e/2·0,1
    // No column has a note when every term has a value and none overflows.
    for (const Column& c : t.columns) EXPECT_TRUE(c.notes.empty());
    EXPECT_EQ(t.value, "4");
    EXPECT_EQ(t.sentence, "O limite de f quando x tende para 2 pela direita é 4.");
}

TEST(ValueTable, InfiniteLimitsAtAPoint) {
    const Table left = tableOf(atPoint("1/x", 0, Approach::Left), kInfiniteLimitsPage);
    EXPECT_EQ(left.title, "Tabela de valores: x → 0⁻");
    EXPECT_EQ(left.lead, "Três sucessões de valores de x que tendem para 0 pela esquerda, e as imagens f(x):");
    EXPECT_EQ(xs(left.columns[0]),
              (std::vector<std::string>{"−0,14", "−0,071", "−0,035", "−0,018", "−0,0088", "−0,0044", "−0,0022", "…",
                                        "−0,0000086", "−0,0000043", "−0,0000022", "−0,0000011"}));
    // f(−0,1414) = −1/0,1414 ≈ −7,07.
    EXPECT_EQ(fxs(left.columns[0]).front(), "−7,07");
    // Below a million an image is written in full, with no power of ten, however large.
    EXPECT_EQ(fxs(left.columns[0]).back(), "−926819");
    EXPECT_EQ(left.value, "− ∞");
    EXPECT_EQ(left.sentence, "O limite de f quando x tende para 0 pela esquerda é menos infinito.");

    // The reach ends early (the divisor comes within 0,000001 of 0): every row shows.
    const Table right = tableOf(atPoint("1/(x-2)^2", 2, Approach::Right), kPointLimitPage);
    // x − 2 = 0,1414/2ⁿ, so the first image is 1/0,02 = 50 and each halving of the distance
    // multiplies f by four; only eight terms exist, and eight is under the twelve that show
    // unabridged, so there is no "…".
    EXPECT_EQ(fxs(right.columns[0]), (std::vector<std::string>{"50", "200", "800", "3200", "12800", "51200",
                                                               "204800", "819200"}));
    EXPECT_EQ(right.value, "+ ∞");
    EXPECT_EQ(right.sentence, "O limite de f quando x tende para 2 pela direita é mais infinito.");
}

TEST(ValueTable, LimitAtPlusInfinity) {
    const Table t = tableOf(atInfinity("(2x+1)/(x-3)", true), kInfiniteLimitsPage);
    EXPECT_EQ(t.title, "Tabela de valores: x → +∞");
    EXPECT_EQ(t.approach, "x → +∞");
    EXPECT_EQ(t.lead, "Três sucessões de valores de x que tendem para +∞, e as imagens f(x):");
    // x = √2·10·2ⁿ, one decimal; a power of ten from a million on.
    EXPECT_EQ(xs(t.columns[0]),
              (std::vector<std::string>{"14,1", "28,3", "56,6", "113,1", "226,3", "452,5", "905,1", "…",
                                        "1,24 × 10¹⁴", "2,49 × 10¹⁴", "4,98 × 10¹⁴", "9,95 × 10¹⁴"}));
    // (2·14,14 + 1)/(14,14 − 3) = 29,28/11,14 ≈ 2,63.
    EXPECT_EQ(fxs(t.columns[0]), (std::vector<std::string>{"2,63", "2,28", "2,13", "2,06", "2,03", "2,02", "2,01",
                                                           "…", "2", "2", "2", "2"}));
    EXPECT_EQ(xs(t.columns[1])[6], "1109");  // no decimal from 1000 on
    EXPECT_EQ(t.value, "2");
    EXPECT_EQ(t.sentence, "O limite de f quando x tende para +∞ é 2.");

    const Table minus = tableOf(atInfinity("x^3", false), kInfiniteLimitsPage);
    EXPECT_EQ(minus.title, "Tabela de valores: x → −∞");
    // Towards −∞ the first term is −√2·10 ≈ −14,1 and its cube is ≈ −2828,43.
    EXPECT_EQ(xs(minus.columns[0]).front(), "−14,1");
    EXPECT_EQ(fxs(minus.columns[0]).front(), "−2828,43");
    EXPECT_EQ(minus.value, "− ∞");
    EXPECT_EQ(minus.sentence, "O limite de f quando x tende para −∞ é menos infinito.");
}

TEST(ValueTable, ValuesBeyondTheInterpretersRange) {
    // x doubles from term to term, so each image is the square of the one before: e^14,14 ≈
    // 1,39·10⁶, then ≈ 1,92·10¹², and so on; the square of 3,46·10¹⁹⁶ would pass the largest
    // double (about 1,8·10³⁰⁸), so the sequence stops after six terms.
    const Table t = tableOf(atInfinity("exp(x)", true), kInfiniteLimitsPage);
    EXPECT_EQ(fxs(t.columns[0]), (std::vector<std::string>{"1,39 × 10⁶", "1,92 × 10¹²", "3,69 × 10²⁴",
                                                           "1,36 × 10⁴⁹", "1,86 × 10⁹⁸", "3,46 × 10¹⁹⁶"}));
    // Each column stops for the same reason, and each ends with the same note.
    for (const Column& c : t.columns)
        EXPECT_EQ(c.notes, (std::vector<std::string>{"No termo seguinte, f(x) ultrapassa a capacidade do computador."}));
    EXPECT_EQ(t.value, "+ ∞");
}

TEST(ValueTable, NoLimitWritesThePagesWord) {
    const Limit oscillation = atPoint("sen(1/x)", 0, Approach::Right);
    const Table point = tableOf(oscillation, kPointLimitPage);
    // sen(1/0,1414) = sen(7,07) ≈ sen(0,79) ≈ 0,71; the images keep swinging between signs, and
    // the engine finds no limit.
    EXPECT_EQ(fxs(point.columns[0]), (std::vector<std::string>{"0,71", "1", "−0,01", "0,02", "0,04", "0,08", "0,16",
                                                               "…", "0,14", "−0,27", "−0,52", "−0,89"}));
    EXPECT_EQ(point.value, "Não");
    EXPECT_EQ(point.sentence, "f não tem limite quando x tende para 0 pela direita.");
    // The same decision under the other page's words changes only the value text.
    EXPECT_EQ(tableOf(oscillation, kInfiniteLimitsPage).value, "não");

    const Table infinity = tableOf(atInfinity("sen(x)", true), kInfiniteLimitsPage);
    EXPECT_EQ(infinity.value, "não");
    EXPECT_EQ(infinity.sentence, "f não tem limite quando x tende para +∞.");
}

TEST(ValueTable, NoValuesOnThatSide) {
    // sqr(x) has no value for any x below 0, so no column gets a single row.
    const Table t = tableOf(atPoint("sqr(x)", 0, Approach::Left), kPointLimitPage);
    ASSERT_EQ(t.columns.size(), 3u);
    for (const Column& c : t.columns) {
        EXPECT_TRUE(c.rows.empty());
        EXPECT_EQ(c.notes, (std::vector<std::string>{
                               "A partir de certa ordem, nenhum termo desta sucessão pertence ao domínio de f."}));
    }
    EXPECT_EQ(t.value, "Não");
    // When the sequences run out of the domain, the sentence gives that reason before saying f has
    // no limit, and the value is the page's word.
    EXPECT_EQ(t.sentence,
              "A partir de certa ordem, nenhum termo destas sucessões pertence ao domínio de f: f não tem limite "
              "quando x tende para 0 pela esquerda.");
    // The other side of the same point has its values.
    EXPECT_EQ(tableOf(atPoint("sqr(x)", 0, Approach::Right), kPointLimitPage).value, "0");
}

TEST(ValueTable, PointsWrittenAsTheTextbooksDo) {
    const Table negative = tableOf(atPoint("x", -0.5, Approach::Right), kPointLimitPage);
    // A negative point is written with the typographic minus and a decimal comma, with the side
    // sign after it.
    EXPECT_EQ(negative.approach, "x → −0,5⁺");
    // The distance to −0,5 is about 8,4·10⁻⁹, written to two significant figures, so the decimals
    // run to the tenth place.
    EXPECT_EQ(xs(negative.columns[0]).back(), "−0,4999999916");
    EXPECT_EQ(negative.value, "−0,5");
    EXPECT_EQ(negative.sentence, "O limite de f quando x tende para −0,5 pela direita é −0,5.");
    // A point known to six decimals under "lim".
    EXPECT_EQ(tableOf(atPoint("x", 1.0 / 3, Approach::Left), kPointLimitPage).approach, "x → 0,333333⁻");
}

// ---- Rows of sequences made by hand --------------------------------------------

limits::Sequence sequence(std::size_t n, int withoutValue = 0) {
    // Terms x = 1 + 0,1·2⁻ᵏ, tending to 1 from the right, with f(x) set to the index k, so the
    // f(x) texts name which terms a column kept.
    limits::Sequence s;
    for (std::size_t k = 0; k < n; ++k) {
        s.xs.push_back(1 + std::ldexp(0.1, -int(k)));
        s.ys.push_back(double(k));
    }
    s.withoutValue = withoutValue;
    return s;
}

// Up to twelve terms show in full; from thirteen on, the table keeps the first seven and the last
// four with "…" between them.
TEST(ValueTable, RowsShownOfASequence) {
    struct Case {
        const char* name;
        std::size_t values;
        std::vector<std::string> shown;  // f(x) of the rows, here the term's index
    };
    const Case cases[] = {
        {"one value", 1, {"0"}},
        {"a dozen, all", 12, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"thirteen: first seven, last four", 13, {"0", "1", "2", "3", "4", "5", "6", "…", "9", "10", "11", "12"}},
        {"forty", 40, {"0", "1", "2", "3", "4", "5", "6", "…", "36", "37", "38", "39"}},
    };
    for (const Case& c : cases) {
        // A single hand-made sequence and a NoLimit result; the kind of result does not change
        // which rows are shown.
        Limit limit{Approach::Right, 1, {{sequence(c.values)}, {limits::Kind::NoLimit}}};
        const Table t = tableOf(limit, kPointLimitPage);
        ASSERT_EQ(t.columns.size(), 1u) << c.name;
        EXPECT_EQ(fxs(t.columns[0]), c.shown) << c.name;
    }
}

// A note counts the terms left out for having no value, in the singular for one and the plural for
// more; with none left out there is no note.
TEST(ValueTable, TermsWithoutAValueAreCounted) {
    struct Case {
        int withoutValue;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {0, {}},
        {1, {"1 termo fora do domínio de f não aparece."}},
        {5, {"5 termos fora do domínio de f não aparecem."}},
    };
    for (const Case& c : cases) {
        // Six terms and a numeric limit of 5; only withoutValue changes from case to case.
        Limit limit{Approach::Left, 1, {{sequence(6, c.withoutValue)}, {limits::Kind::Number, 5}}};
        EXPECT_EQ(tableOf(limit, kPointLimitPage).columns[0].notes, c.notes) << c.withoutValue;
    }
}

TEST(ValueTable, AfterTheResultWasEmptied) {
    // The table a window shows once the page's limit was emptied: no columns, only the explaining
    // texts.
    const Table t = limitCleared();
    EXPECT_FALSE(t.hasLimit);
    EXPECT_EQ(t.title, "Tabela de valores");
    EXPECT_EQ(t.lead, "O limite que esta janela mostrava foi apagado na página.");
    EXPECT_EQ(t.sentence,
              "Quando calcular outro limite, esta janela mostra os valores de x e de f(x) a partir dos quais foi "
              "calculado.");
    EXPECT_TRUE(t.columns.empty());
}

TEST(ValueTable, BeforeAnyLimit) {
    // Before any limit there are no columns and the value text is empty.
    const Table t = noLimitYet();
    EXPECT_FALSE(t.hasLimit);
    EXPECT_EQ(t.title, "Tabela de valores");
    EXPECT_EQ(t.lead, "Ainda não foi calculado nenhum limite nesta página.");
    EXPECT_EQ(t.sentence,
              "Quando calcular um limite, esta janela mostra os valores de x e de f(x) a partir dos quais foi "
              "calculado.");
    EXPECT_TRUE(t.columns.empty());
    EXPECT_TRUE(t.value.empty());
}

// ---- Numbers ----------------------------------------------------------------------

TEST(ValueTable, NumberTexts) {
    // powerFrom is the size from which a number is written as a power of ten; decimals is how many
    // decimals are kept, and trailing zeros are dropped.
    struct Case {
        double value;
        int decimals;
        double powerFrom;
        const char* text;
    };
    // −0,004 rounds to zero and is written without a sign; −9,999·10²⁰ rounds up to −1·10²¹. Under
    // kColumnDigitsUpTo, 999999,996 becomes a million once rounded and is written as a power.
    const Case cases[] = {
        {3, 2, kLabelDigitsUpTo, "3"},
        {2.5, 2, kLabelDigitsUpTo, "2,5"},
        {-0.456, 2, kLabelDigitsUpTo, "−0,46"},
        {-0.004, 2, kLabelDigitsUpTo, "0"},                   // no "−0"
        {123456.78, 2, kLabelDigitsUpTo, "123456,78"},
        {1.5e20, 2, kLabelDigitsUpTo, "1,5 × 10²⁰"},
        {-9.999e20, 2, kLabelDigitsUpTo, "−1 × 10²¹"},        // the figures round up into the next power
        {123456.78, 2, kColumnDigitsUpTo, "123456,78"},
        {999999.996, 2, kColumnDigitsUpTo, "1 × 10⁶"},        // a million once rounded
        {2.5e6, 1, kColumnDigitsUpTo, "2,5 × 10⁶"},
        {-3.21e-7, 2, kColumnDigitsUpTo, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberText(c.value, c.decimals, c.powerFrom), c.text) << c.value;
}

// Near a point, x keeps two significant figures of its distance from the point (2,0707 → 0,071 →
// "2,071"; 1,9 → 0,10 → "1,9"). Towards an infinity, x keeps one decimal below 1000, none from
// 1000 on, and takes a power of ten from a million.
TEST(ValueTable, AbscissaTexts) {
    const Limit at2{Approach::Right, 2, {}};
    const Limit atPlus{Approach::PlusInfinity, 0, {}};
    const Limit atMinus{Approach::MinusInfinity, 0, {}};
    struct Case {
        double x;
        const Limit* limit;
        const char* text;
    };
    const Case cases[] = {
        {2.1414, &at2, "2,14"},        {2.0707, &at2, "2,071"},        {2 + 3.4e-8, &at2, "2,000000034"},
        {1.9, &at2, "1,9"},            {14.142, &atPlus, "14,1"},      {1108.5, &atPlus, "1108"},
        {-905.097, &atMinus, "−905,1"}, {2.4e6, &atPlus, "2,4 × 10⁶"},
    };
    for (const Case& c : cases) EXPECT_EQ(abscissaText(c.x, *c.limit), c.text) << c.x;
}

}  // namespace
