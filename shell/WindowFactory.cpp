/*
 * Makes a new window for a window id. createWindow switches over the ids, sends the four viewer
 * ids to ViewerWindow, and returns nullptr for an id it does not list. programWindows wraps this
 * in a factory for kit::AppNavigator that gives the picture source to viewers and leaves every
 * other id to createWindow.
 */
#include "shell/WindowFactory.h"

#include "app/WindowId.h"
#include "lessons/continuity/Form8.h"
#include "lessons/limit/Form7.h"
#include "pages/infinite_limits/Form10.h"
#include "pages/point_limit/Form1.h"
#include "shell/Form2.h"
#include "shell/ViewerWindow.h"
#include "shell/examples/Form5.h"

QWidget* createWindow(WindowId id, kit::Navigator& nav, Platform& platform) {
    switch (id) {
    case WindowId::Form2: return new Form2(nav, platform);
    case WindowId::Form7: return new Form7(nav, platform);
    case WindowId::Form8: return new Form8(nav, platform);
    case WindowId::Form3:
    case WindowId::Form4:
    case WindowId::Form6:
    case WindowId::Form11: return new ViewerWindow(id, nav, platform);
    case WindowId::Form1: return new Form1(nav, platform);
    case WindowId::Form10: return new Form10(nav, platform);
    case WindowId::Form5: return new Form5(nav, platform);
    }
    return nullptr;
}

kit::AppNavigator::Factory programWindows(kit::PictureSource pictures) {
    // The picture source is captured by value, so every call of the factory uses the same one.
    return [pictures = std::move(pictures)](WindowId id, kit::Navigator& nav, Platform& platform) -> QWidget* {
        // Only ids with a viewer table row get the pictures; everything else is made without them.
        if (viewerRow(id)) return new ViewerWindow(id, nav, platform, pictures);
        return createWindow(id, nav, platform);
    };
}
