#pragma once
// What a user would see after one command on a graph page, for many functions
// at once: the pages themselves, offscreen, at speed 0, their plans and
// verdicts run as the program runs them. One line in, one line out:
//
//   ponto      f  a       esquerda|direita   the point-limit page, f as its one
//                                            expression over the whole window
//   infinitos  f  a       esquerda|direita   the infinite-limits page at a point
//   infinitos  f  +inf|-inf  -               ... at plus or minus infinity
//   verticais  f  -       -                  the vertical asymptotes drawn
//   horizontal f  -       esquerda|direita   the horizontal asymptote on that side
//   obliquas   f  -       esquerda|direita   the non-vertical one on that side
//
// (fields separated by tabs). The answer is the result label's text (the
// infinities "+ ∞" and "− ∞"), or the message the page showed, or the lines
// drawn ("x = -1; x = 1", "y = 0.5x - 2", "nenhuma").

#include <memory>
#include <string>

namespace limit_table {

class Table {
public:
    // Needs a QApplication.
    Table();
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The answer to one line of the table (UTF-8, without its newline).
    std::string answer(const std::string& line);

private:
    struct Pages;
    std::unique_ptr<Pages> pages_;
};

}  // namespace limit_table
