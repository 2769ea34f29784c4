// limit_table: reads lines "page<TAB>function<TAB>where<TAB>side" from
// standard input and prints, for each, what the user would see after that
// command (see LimitTable.h). For a teacher or a reviewer checking many
// functions at once:
//   printf 'ponto\tx^3\t2\tdireita\n' | limit_table

#include "tools/limit_table/LimitTable.h"

#include "graph/core/Fonts.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    // No window ever shows: the pages run on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    limit_table::Table table;
    std::string line;
    int status = 0;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            std::cout << '\n';
            continue;
        }
        try {
            std::cout << table.answer(line) << std::endl;
        } catch (const std::exception& e) {
            std::cout << "erro: " << e.what() << std::endl;
            status = 1;
        }
    }
    return status;
}
