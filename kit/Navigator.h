#pragma once
// Navigation between the program's single-instance windows. Pages and viewers
// reach the shell only through this interface, so they never depend on each
// other's classes.

class QWidget;

// A window of the program. The framework passes ids around without knowing
// which windows there are; the program's list is app/WindowId.h.
enum class WindowId : int;

namespace kit {
struct PageChrome;

// A window that serves the window it was opened for (the examples window and
// the page that asked for it): the navigator tells it its origin when it
// opens it for that window.
class OpenedFor {
public:
    virtual ~OpenedFor() = default;
    virtual void openedFor(WindowId origin) = 0;
};

// A window whose window-manager close button does what its own close does
// (a page's "Fechar esta página", a viewer's "Fechar", the title page's
// "Abandonar o programa"); the navigator calls it from the event loop.
class ClosedByItsOwnCommand {
public:
    virtual ~ClosedByItsOwnCommand() = default;
    virtual void closeByOwnCommand() = 0;
};

class Navigator {
public:
    virtual ~Navigator() = default;

    // Show: create the window when it is not loaded (its Load step runs), then
    // make it visible and active (its Activate step runs). A window already
    // visible keeps its state.
    virtual void show(WindowId id) = 0;

    // Show `id` for the window `origin`: when this call loads it, a window
    // that serves another (kit::OpenedFor) learns its origin before it is
    // shown; a window already loaded keeps the origin it has.
    virtual void showFor(WindowId id, WindowId origin) = 0;

    // The loaded window, or nullptr. load() creates it hidden when it is not
    // loaded (the examples window writes into a page that is not open).
    virtual QWidget* find(WindowId id) const = 0;
    virtual QWidget* load(WindowId id) = 0;

    // Hide and discard a loaded window; the next show() rebuilds it from its
    // defaults. A window may close itself from one of its own handlers: it is
    // deleted from the event loop, after the handler has returned.
    virtual void close(WindowId id) = 0;

    // Close `current`, then show `target`.
    virtual void closeAndShow(WindowId current, WindowId target) = 0;

    // End the program at once: no questions, no unload steps.
    virtual void endProgram() = 0;

    // The place, size and menu bar of the page window `id` (PageWindow asks
    // when it is built).
    virtual kit::PageChrome chrome(WindowId id) const = 0;
};

}  // namespace kit
