#pragma once
// Base of the title page and of every full-size page: the window without
// control box at its place and size and with its menu bar, both as the
// navigator describes them for its WindowId (kit::PageChrome), and the
// runners of its animations, which stop when the page closes or the program
// ends.

#include "graph/core/Platform.h"
#include "kit/Examples.h"
#include "kit/Navigator.h"
#include "kit/PageChrome.h"

#include <QLineEdit>
#include <QMainWindow>

#include <initializer_list>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QScreen;

namespace kit {
class PauseButtons;
class Runner;

class PageWindow : public QMainWindow, public ExampleTarget, public ClosedByItsOwnCommand {
    Q_OBJECT

public:
    PageWindow(WindowId self, Navigator& nav, Platform& platform, QWidget* parent = nullptr);
    ~PageWindow() override;

    WindowId windowId() const { return self_; }
    Navigator& navigator() const { return nav_; }
    Platform& platform() const { return platform_; }

    // True once this page is being closed or the program is ending.
    bool closing() const { return closing_; }

    // The runners of the page's animations (kit::Runner registers itself).
    void addRunner(kit::Runner* runner) { runners_.push_back(runner); }
    void removeRunner(kit::Runner* runner) { std::erase(runners_, runner); }
    // Parar and Continuar of the page's animations, which Escape presses
    // (kit::PauseButtons registers itself).
    void addPauseButtons(kit::PauseButtons* buttons) { pauseButtons_.push_back(buttons); }
    void removePauseButtons(kit::PauseButtons* buttons) { std::erase(pauseButtons_, buttons); }

    // Runs Form_Activate (the navigator calls it when this window becomes
    // the program's active window).
    void activate();

    // For the navigator: stop the page's animations, hide it and delete it
    // from the event loop.
    void discard();
    // For the navigator: the program is ending; the animations stop.
    void markClosing();

    // The area below the menu bar where a page puts its controls, at its
    // design size.
    QWidget* client() const { return client_; }

    // The projector mode (F11, and its item in "Ficheiro"): the window full
    // screen, the menu bar at the top and the client centred below it, the
    // whole as large as the screen holds it (every window on that screen is
    // scaled with it), its graph windows and result labels in the bold look.
    // Leaving it (F11 again, or Escape while no animation is on) shows the
    // window as it was. One window of the program projects at a time; a page
    // opened from a projecting page by its menu projects in its place.
    bool projecting() const { return projection_ != nullptr; }
    void enterProjector();
    void leaveProjector();
    void toggleProjector();
    // An animation of the page is running or paused.
    bool animationOn() const;

    // A message box of the page: "Zentari", the information icon unless told.
    void message(const QString& text, bool withIcon = true);
    // Checks each of `boxes` in turn before the interpreter reads it: a comma
    // it would misread (a decimal comma), then a character it does not read
    // ("x²"). Refuses the first box that fails: its message, the command's
    // `option` (if any) unchecked, then the focus in that box. True when a
    // box was refused.
    bool refusesTypedText(std::initializer_list<QLineEdit*> boxes, QAbstractButton* option = nullptr);

    // An example from the examples window: each named text box of the page
    // gets its text, then each named option is checked; names the page does
    // not have are passed over.
    void takeExample(const kit::Example& example) override;

    // The window manager's close button: the page's "Fechar esta página", or
    // on a window without it (the title page) its "Abandonar o programa".
    void closeByOwnCommand() override;

protected:
    // Each time this window becomes the active window of the program (not
    // when a message box or the colour dialog closes over it).
    virtual void Form_Activate() {}

    // Escape pauses or resumes a running animation (the Parar or Continuar
    // in front); when none runs it leaves the projector mode, if on; every
    // other key is the page's.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Projection;
    void applyBoldLook(bool on);

    void buildMenuBar(const kit::PageChrome& chrome);
    // F10: the menu bar in keyboard navigation on its first menu, as a
    // press and release of Alt puts it; again, back to the page.
    void menuBarByKey();

    // The menu items' handlers, one per kind of command (kit::MenuCommand).
    void closeThisPage();
    void endProgram();
    void goTo(WindowId target);
    void showWindow(WindowId target);

    WindowId self_;
    Navigator& nav_;
    Platform& platform_;
    bool closing_ = false;
    bool closesItself_ = false;  // its menu has "Fechar esta página"
    std::vector<kit::Runner*> runners_;
    std::vector<kit::PauseButtons*> pauseButtons_;
    QWidget* background_ = nullptr;  // the central widget, holding the client at its centre
    QWidget* client_ = nullptr;
    std::unique_ptr<Projection> projection_;
};

}  // namespace kit
