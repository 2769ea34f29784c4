#include "shell/PageChrome.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

// Windows that carry a menu bar, in the column order of the menu table.
constexpr std::array<WindowId, 5> menuWindows = {WindowId::Form2, WindowId::Form1, WindowId::Form10,
                                                 WindowId::Form7, WindowId::Form8};

std::optional<std::size_t> menuColumn(WindowId id) {
    for (std::size_t i = 0; i < menuWindows.size(); ++i)
        if (menuWindows[i] == id) return i;
    return std::nullopt;
}

// What an item of the table does: close the page, end the program, or open a
// window; a full-size page is opened in place of the page that carries the
// item (the title page stays), the viewers beside it.
enum class Effect { Close, End, Page, Viewer, Projector };

struct MenuRow {
    const char* caption;               // "&" before its mnemonic, the letter underlined
    bool inFicheiro;                   // inside the "Ficheiro" drop-down
    Effect effect;
    WindowId target;                   // for Page and Viewer
    std::array<const char*, 5> names;  // object name per window, nullptr when absent
};

// The menu bar: same items in the same order everywhere; each full-size page
// leaves out the item that would open itself. Each item keeps its mnemonic
// (Alt and the letter, or the letter in the open drop-down) on every window;
// the letters differ within the bar and within the drop-down.
const std::array<MenuRow, 11> menuRows = {{
    {"&Fechar esta página", true, Effect::Close, {},
     {nullptr, "FecharPágina", "FecharPágina", "FecharPágina", "FecherPágina"}},
    {"&Abandonar o programa", true, Effect::End, {},
     {"Sair", "Abandonar", "AbandonarPrograma", "AbandonarPrograma", "AbandonarPrograma"}},
    {"&Modo de projecção", true, Effect::Projector, {},
     {"ModoProjecção", "ModoProjecção", "ModoProjecção", "ModoProjecção", "ModoProjecção"}},
    {"Conceito de &limite", false, Effect::Page, WindowId::Form7,
     {"ConceitoLimite", "ConceitoLimite", "ConceitoLimite", nullptr, "ConceitoLimite"}},
    {"Conceito de &continuidade", false, Effect::Page, WindowId::Form8,
     {"ConceitoContinuidade", "ConceitoContinuidade", "ConceitoContinuidade", "ConceitoContinuidade", nullptr}},
    {"Limite num &ponto", false, Effect::Page, WindowId::Form1,
     {"LimitePonto", nullptr, "LimitePonto", "LimitePonto", "LimitePonto"}},
    {"Limites &infinitos", false, Effect::Page, WindowId::Form10,
     {"LimitesInfinitos", "LimitesInfinitos", nullptr, "LimitesInfinitos", "LimitesInfinitos"}},
    {"I&nstruções", false, Effect::Viewer, WindowId::Form6,
     {"Instruções", "Instruções", "Instruções", "Instruções", "Instruções"}},
    {"Co&mentários", false, Effect::Viewer, WindowId::Form11,
     {"Comentários", "Comentários", "Comentários", "Comentários", "Comentários"}},
    {"&Sintaxe", false, Effect::Viewer, WindowId::Form3,
     {"Sintaxe", "Sintaxe", "Sintaxe", "Sintaxe", "Sintaxe"}},
    {"Funções &definidas", false, Effect::Viewer, WindowId::Form4,
     {"FunçõesDefinidas", "FunçõesDefinidas", "FunçõesDefinidas", "FunçõesDefinidas", "FunçõesDefinidas"}},
}};

// The continuity lesson's own spelling of the last item.
constexpr const char* form8DefinedFunctionsCaption = "Funções &definitas";

kit::MenuCommand commandOf(Effect effect, WindowId id) {
    switch (effect) {
    case Effect::Close: return kit::MenuCommand::CloseThisPage;
    case Effect::End: return kit::MenuCommand::EndProgram;
    case Effect::Page:
        // On the title page the items only show a page; elsewhere they close
        // the current page and show the other.
        return id == WindowId::Form2 ? kit::MenuCommand::Show : kit::MenuCommand::GoTo;
    case Effect::Viewer: return kit::MenuCommand::Show;
    case Effect::Projector: return kit::MenuCommand::Projector;
    }
    return kit::MenuCommand::Show;
}

}  // namespace

kit::PageChrome pageChrome(WindowId id) {
    kit::PageChrome chrome;
    chrome.left = 120;
    chrome.top = 690;
    chrome.width = id == WindowId::Form8 ? 15345 : 15240;
    chrome.height = 10650;

    const auto column = menuColumn(id);
    if (!column) return chrome;
    chrome.dropDownCaption = QStringLiteral("&Ficheiro");
    for (const MenuRow& row : menuRows) {
        const char* name = row.names[*column];
        if (!name) continue;
        kit::MenuItem item;
        item.caption = QString::fromUtf8(row.caption);
        if (id == WindowId::Form8 && row.target == WindowId::Form4 && row.effect == Effect::Viewer)
            item.caption = QString::fromUtf8(form8DefinedFunctionsCaption);
        item.name = QString::fromUtf8(name);
        item.inFicheiro = row.inFicheiro;
        item.command = commandOf(row.effect, id);
        item.target = row.target;
        chrome.menu.push_back(item);
    }
    return chrome;
}
