#pragma once
// Creates the program's windows by their WindowId (the navigator's factory).

#include "graph/core/Platform.h"
#include "kit/Navigator.h"

class QWidget;

// A new window `id`, hidden and without parent, its Load step done.
QWidget* createWindow(WindowId id, kit::Navigator& nav, Platform& platform);
