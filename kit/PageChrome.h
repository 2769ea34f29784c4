#pragma once
// What a page window is told about itself by the program, as data: its
// place and size, and its menu bar. The program (shell/) hands one to each
// page through the navigator, so the framework holds no table of windows.

#include "kit/Navigator.h"

#include <QString>

#include <vector>

namespace kit {

// What a menu item does when chosen.
enum class MenuCommand {
    CloseThisPage,  // close the page that carries the item
    EndProgram,     // end the program at once
    GoTo,           // close the page that carries the item, then show the target
    Show,           // show the target; the page that carries the item stays
    Projector,      // the projector mode of the page that carries the item, on or off (F11)
};

struct MenuItem {
    QString caption;          // with its mnemonic: "&" before the underlined letter
    QString name;             // the item's object name
    bool inFicheiro = false;  // inside the "Ficheiro" drop-down, otherwise on the bar
    MenuCommand command = MenuCommand::Show;
    WindowId target{};        // for GoTo and Show
};

struct PageChrome {
    // The window's design place and the size of its area below the menu bar,
    // in layout units.
    int left = 0, top = 0, width = 0, height = 0;
    // The menu bar's items in order ("Ficheiro" first, holding its own);
    // none: the window has no menu bar.
    std::vector<MenuItem> menu;
    // The caption of the drop-down, with its mnemonic.
    QString dropDownCaption;
};

}  // namespace kit
