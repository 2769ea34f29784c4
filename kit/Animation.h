#pragma once
// What the animations of the graph pages and lessons are made of:
//  - Pace: the speed bar's pause and PausaPasso (sleep, then process events
//    once; holding the bar's thumb holds the animation), and which frames are
//    drawn: with a pause every one; at speed 0 one when the screen can show it
//    (every 15 ms), every step still computed;
//  - PauseButtons: Parar and Continuar on one spot; Parar holds the running
//    animation inside its own wait until Continuar;
//  - InputLock: BloquearEntradas and DesbloquearEntradas over a page's inputs;
//  - Approach: the markers of a walk over the graph and its dotted guide lines
//    to the axes, drawn not-merge-pen for the pause and taken away by inverting.
// Every wait goes through PageWindow::pumpEvents: a step that gets false back
// must return at once, the page being closed or the program ending.

#include <QElapsedTimer>

#include <functional>
#include <vector>

class GraphWindow;
class Overlay;
class PageWindow;
class QAbstractButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace kit {

class Pace {
public:
    Pace(PageWindow& page, QScrollBar* speedBar) : page_(page), bar_(speedBar) {}

    // The pause of a step in milliseconds, 0 to 10 (10 at the bar's left end).
    int pauseMilliseconds() const;
    // A new run: its first frame is drawn.
    void start() { first_ = true; }
    // Whether this step's frame is drawn: always with a pause; at speed 0 the
    // first one, then one when a screen frame (15 ms) has passed.
    bool frameDue();
    // Sleeps for the bar's pause, then processes pending events once; while
    // the bar's thumb is held, waits in 50 ms steps. False when the page was
    // closed or the program is ending meanwhile.
    bool PausaPasso();
    // Processes pending events once (a wait's own step). False as above.
    bool pump();
    void sleep(int milliseconds);

private:
    PageWindow& page_;
    QScrollBar* bar_;
    QElapsedTimer sinceFrame_;
    bool first_ = true;
};

class PauseButtons {
public:
    // How Continuar is enabled: left to the page, or (the lessons) enabled
    // by Parar and disabled again once pressed.
    enum class Continuar { AsThePageSets, EnabledWhilePaused };
    PauseButtons(Pace& pace, QToolButton* parar, QToolButton* continuar,
                 Continuar continuar_enabling = Continuar::AsThePageSets);

    bool PodeContinuar() const { return podeContinuar_; }
    // Continuar takes Parar's place and the animation waits inside this call,
    // in 50 ms sleeps with event processing, until Continuar is clicked (or
    // the page goes).
    void Parar_Click();
    void Continuar_Click();

private:
    Pace& pace_;
    QToolButton* parar_;
    QToolButton* continuar_;
    Continuar enabling_;
    bool podeContinuar_ = false;
};

class InputLock {
public:
    // `inputs` are disabled while locked; `options` are also unchecked.
    InputLock(std::vector<QWidget*> inputs, std::vector<QAbstractButton*> options)
        : inputs_(std::move(inputs)), options_(std::move(options)) {}

    void BloquearEntradas();
    // Enables every input again; selects no option.
    void DesbloquearEntradas();

private:
    std::vector<QWidget*> inputs_;
    std::vector<QAbstractButton*> options_;
};

// The markers of a walk: on the curve, and where given its projections on
// the x and y axes. Each is placed to centre on its point.
struct Markers {
    Overlay* onCurve = nullptr;
    Overlay* onXAxis = nullptr;
    Overlay* onYAxis = nullptr;
};

// How a walk treats the graph window's pictures and pointer. The pages bring
// the markers in front, show the busy pointer and, when the window was drawn
// afresh under a walk, show the markers again; a lesson keeps its pictures'
// stacking order and lets the markers stay hidden until its end shows them.
struct ApproachStyle {
    bool raiseMarkers = true;
    bool hourglass = true;
    bool reshowMarkers = true;
};

class Approach {
public:
    Approach(GraphWindow& graph, Pace& pace, Markers markers, ApproachStyle style = {})
        : graph_(graph), pace_(pace), markers_(markers), style_(style) {}

    // Shows the markers (out of sight until a frame places them), draws on
    // the screen only with a dotted pen, hourglass over the graph window.
    void begin();
    // One step at (x, y), y a finite value of the function: its frame when due
    // (the markers, the guide lines from the point to both axes, then
    // `onFrame`, which writes the value), the pause, the guide lines taken
    // away. False when the page is gone.
    bool step(double x, double y, const std::function<void()>& onFrame = {});
    // Whether the last step's frame was drawn (a page that writes its value
    // after the pause writes it then).
    bool drawn() const { return lastDrawn_; }
    // A step with no value: nothing drawn, the pause kept.
    bool pauseOnly() { return pace_.PausaPasso(); }
    // Draws the last step's frame if it was not drawn (at speed 0), without
    // guide lines or pause, so that the markers and the value end on it.
    void showLast(const std::function<void()>& onFrame = {});
    // Hides the markers; solid pen, copy mode, drawing kept again, default pointer.
    void end();

private:
    void showMarkers();
    void place(double x, double y);
    void guideLines(double x, double y, int drawMode);
    void screenOnlyDots();

    GraphWindow& graph_;
    Pace& pace_;
    Markers markers_;
    ApproachStyle style_;
    bool lastDrawn_ = true;
    double lastX_ = 0, lastY_ = 0;
};

}  // namespace kit
