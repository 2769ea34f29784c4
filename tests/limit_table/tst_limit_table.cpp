// The public cases, as a user sees them after each command on the real pages
// (offscreen, at speed 0), through the limit table's own code: one row per
// command, the expected text written out.

#include "graph/core/Fonts.h"
#include "tools/limit_table/LimitTable.h"

#include <QTest>

// Every row sends one command line to the same Table and compares the text it answers with the
// expected text, character for character.
class TestLimitTable : public QObject {
    Q_OBJECT

private slots:
    // Font substitutions are installed once, before any data row runs.
    void initTestCase() { installFontSubstitutions(); }

    // A command is four tab-separated fields: the page, the expression, the point or infinity, and
    // the side. A "-" fills a field that the page does not use. Each row is named by its command
    // line, so no two rows may repeat a line.
    void publicCases_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        // Both strings are read as UTF-8, so accented words, the typographic minus and ∞ survive
        // the conversion.
        auto row = [](const char* line, const char* shown) {
            QTest::newRow(line) << QString::fromUtf8(line) << QString::fromUtf8(shown);
        };
        // The point-limit page.
        row("ponto\tx^3\t1\tesquerda", "1");
        row("ponto\tx^3\t1\tdireita", "1");
        row("ponto\t30x\t2\tdireita", "60");
        row("ponto\t5^x\t2\tesquerda", "25");
        row("ponto\t(x^3-27)/(x-3)\t3\tdireita", "27");
        row("ponto\tsen(3x)/x\t0\tesquerda", "3");
        row("ponto\t(1-cos(x))/x^2\t0\tdireita", "0,5");
        row("ponto\tx^0.1\t0\tdireita", "0");
        // x^0.1 has no values left of 0, and this page answers that case with "Não".
        row("ponto\tx^0.1\t0\tesquerda", "Não");
        // Limit values are written with a decimal comma, as in 999,5.
        row("ponto\t999.5\t0\tesquerda", "999,5");
        row("ponto\t999.5\t0\tdireita", "999,5");
        // An infinite limit is written as a sign, a space and ∞. Here the minus is the typographic
        // sign, not a hyphen.
        row("ponto\t1/(x+2)\t-2\tesquerda", "− ∞");
        row("ponto\t1/(x+2)\t-2\tdireita", "+ ∞");
        row("ponto\tcos(1/x)*x^2\t0\tdireita", "0");
        row("ponto\tsen(1/x)\t0\tdireita", "Não");
        row("ponto\tsen(pi/x)\t0\tesquerda", "Não");
        row("ponto\tsqr(x)\t0\tesquerda", "Não");
        row("ponto\tsqr(x)\t0\tdireita", "0");
        row("ponto\tln(x-1)\t1\tdireita", "− ∞");
        row("ponto\tx^2\t6\tdireita", "36");
        // The infinite-limits page.
        row("infinitos\texp(2x)\t+inf\t-", "+ ∞");
        row("infinitos\texp(2x)\t-inf\t-", "0");
        row("infinitos\t(3x^2+1)/(x^2+5)\t+inf\t-", "3");
        row("infinitos\t(3x^2+1)/(x^2+5)\t-inf\t-", "3");
        row("infinitos\t2x/sqr(4x^2+1)\t+inf\t-", "1");
        row("infinitos\t2x/sqr(4x^2+1)\t-inf\t-", "-1");
        row("infinitos\tln(x)/x^2\t+inf\t-", "0");
        row("infinitos\tx^3*exp(-x)\t+inf\t-", "0");
        row("infinitos\tx/(x-11)\t+inf\t-", "1");
        // On the infinite-limits page, "no limit" is written in lowercase: "não".
        row("infinitos\tcos(x)\t+inf\t-", "não");
        row("infinitos\tsen(pi*x)\t+inf\t-", "não");
        row("infinitos\texp(-1/x)\t0\tesquerda", "+ ∞");
        row("infinitos\texp(-1/x)\t0\tdireita", "0");
        row("infinitos\tarctgh(x)\t-1\tdireita", "− ∞");
        row("infinitos\t(1+2/x)^x\t+inf\t-", "7,39");
        row("infinitos\tsqr(x^2+4x)-x\t+inf\t-", "2");
        // Asymptotes.
        row("verticais\tln(x+2)\t-\t-", "x = -2");
        // Several vertical asymptotes are joined by "; " from left to right. The answer is
        // "nenhuma" when there are none, as for the removable hole at 2.
        row("verticais\t1/(x^2-4)\t-\t-", "x = -2; x = 2");
        row("verticais\t(x^2-4)/(x-2)\t-\t-", "nenhuma");
        row("horizontal\t(3x^2+1)/(x^2+5)\t-\tesquerda", "y = 3");
        row("horizontal\t(3x^2+1)/(x^2+5)\t-\tdireita", "y = 3");
        row("horizontal\t2x/sqr(4x^2+1)\t-\tdireita", "y = 1");
        row("horizontal\t2x/sqr(4x^2+1)\t-\tesquerda", "y = -1");
        row("obliquas\t(x^2+2x)/(x-1)\t-\tesquerda", "y = x + 3");
        row("obliquas\t(x^2+2x)/(x-1)\t-\tdireita", "y = x + 3");
        row("obliquas\tsqr(x^2+4)\t-\tdireita", "y = x");
        row("obliquas\tsqr(x^2+4)\t-\tesquerda", "y = -x");
        // Input: a character the language does not read is refused, named;
        // blanks and the brackets the syntax viewer lists are ignored.
        row("ponto\tx²\t2\tdireita",
            "O carácter «²» não pode ser usado numa expressão. Para elevar ao quadrado, escreva ^2 (por exemplo, x^2).");
        row("ponto\tx ^ 2\t2\tdireita", "4");
        row("ponto\t2[x+1]\t1\tdireita", "3");  // read 2x+1, as the syntax viewer says
        // The messages a command can end with.
        row("ponto\tx^2\t13\tdireita", "O ponto para calcular o limite deve estar compreendido entre Xmin e Xmax.");
        row("infinitos\tx+\t+inf\t-", "Erro na expressão analítica: Expressão inválida");
        // A missing asymptote is answered with "nenhuma", not with an error message.
        row("obliquas\tx^2\t-\tdireita", "nenhuma");
        row("horizontal\texp(x)\t-\tdireita", "nenhuma");
    }
    // One table_ answers every row, in the order the rows were added.
    void publicCases() {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        // The answer goes through std::string both ways, and the expected text must match it
        // exactly.
        QCOMPARE(QString::fromStdString(table_.answer(line.toStdString())), shown);
    }

private:
    limit_table::Table table_;
};

QTEST_MAIN(TestLimitTable)
#include "tst_limit_table.moc"
