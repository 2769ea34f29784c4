#pragma once
// What each page window of the program looks like around its controls: its
// design place and size, and its menu bar. The navigator hands it to the page
// (kit::PageWindow asks for it when it is built).

#include "app/WindowId.h"
#include "kit/PageChrome.h"

// The title page and the four full-size pages have a menu bar; any other page
// window gets the full-size page's place and size and no menu.
kit::PageChrome pageChrome(WindowId id);
