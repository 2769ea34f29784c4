#pragma once
// The table of values behind a limit, as a graph page's table window shows
// it: which abscissas and values of the limit engine's sequences it lists,
// and every text around them (title, approach, the verdict as the page's
// result label writes it, a sentence in the textbooks' words). Plain C++,
// no Qt: the window only lays these texts out.

#include "limits/Engine.h"

#include <string>
#include <vector>

namespace kit::values {

// Where the limit was taken: one side of a point, or an infinity.
enum class Approach { Left, Right, PlusInfinity, MinusInfinity };

// What a page decided: the engine's sequences and its verdict on them.
struct Limit {
    Approach approach = Approach::Right;
    double a = 0;  // the point, for Left and Right
    limits::Decision decision;
};

// How the page's result labels write a verdict: values with `decimals`,
// no limit (and no values) as `no` ("Não" on one page, "não" on the other).
struct PageWords {
    std::string no;
    int decimals = 2;
};

// Rows a sequence shows: all of them up to kAllRows, otherwise the first
// kFirstRows, a row of "…" and the last kLastRows.
inline constexpr std::size_t kAllRows = 12;
inline constexpr std::size_t kFirstRows = 7;
inline constexpr std::size_t kLastRows = 4;

struct Row {
    std::string x, fx;  // both "…" for the row that stands for the rows left out
};
struct Column {
    std::string caption;  // "1.ª sucessão"
    std::vector<Row> rows;
    std::vector<std::string> notes;  // what the rows do not show (terms without a value, an overflow)
};

struct Table {
    bool hasLimit = false;  // false: no limit computed yet
    std::string title;      // the window's title
    std::string approach;   // written under "lim": "x → 2⁺", "x → +∞"
    std::string lead;       // the sentence above the columns
    std::vector<Column> columns;
    std::string value;     // the verdict as the result label writes it: "4", "+ ∞", "Não"
    std::string sentence;  // the verdict in words
};

// The table of a page's last limit.
Table tableOf(const Limit& limit, const PageWords& words);
// The table before any limit.
Table noLimitYet();
// The table once the page has emptied the result it showed (a new drawing,
// another point, a click on the result).
Table limitCleared();

// Numbers as the table writes them: the page's decimal comma, a minus sign
// (−), and values from `powerFrom` on (in size) as "1,23 × 10²⁰". The
// verdict keeps the result label's digits up to 10¹⁵; the columns write
// millions and more with a power of ten, which reads from the back of a class.
inline constexpr double kLabelDigitsUpTo = 1e15;
inline constexpr double kColumnDigitsUpTo = 1e6;
std::string numberText(double value, int decimals, double powerFrom = kLabelDigitsUpTo);
// An abscissa of a sequence: near a point with the decimals that show its
// distance from the point to two figures (2,14; 2,071 … 2,000000021),
// towards an infinity with one decimal below 1000 and none above (a power of
// ten from a million on).
std::string abscissaText(double x, const Limit& limit);

}  // namespace kit::values
