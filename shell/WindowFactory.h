#pragma once
// Creates the program's windows by their WindowId (the navigator's factory).

#include "graph/core/Platform.h"
#include "kit/AppNavigator.h"
#include "kit/Navigator.h"
#include "kit/TextPicture.h"

class QWidget;

// A new window `id`, hidden and without parent, its Load step done.
QWidget* createWindow(WindowId id, kit::Navigator& nav, Platform& platform);

// The navigator's factory of the running program: createWindow, with the
// viewers' pages showing `pictures` (made at the screen's ratio) before
// their own.
kit::AppNavigator::Factory programWindows(kit::PictureSource pictures);
