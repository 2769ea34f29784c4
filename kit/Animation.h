#pragma once
// What the animations of the graph pages and lessons are made of:
//  - Pace: how long a step lasts. The speed bar sets how long a command's
//    longest walk takes (40 s at its slow end, 1 s at its fast end, about
//    6 s in the middle), shared out over that walk's steps, so a shorter walk
//    of the same command takes proportionally less;
//  - Approach: the markers of a walk over the graph and its dotted guide
//    lines to the axes, drawn not-merge-pen for the pause and taken away by
//    inverting;
//  - Runner: carries an animation out on the event loop. A command gives it
//    the steps one by one and what to do at the end, and returns at once. At
//    each visit from the event loop the runner takes the guide lines of the
//    last frame away, computes every step that is due by then, draws the
//    last of them as the frame and waits on an alarm for the next screen
//    frame (15 ms) or the next step, whichever is later. Holding the speed
//    bar's thumb holds it; Parar and Continuar pause and resume it; a page
//    that closes stops it.
//  - PauseButtons: Parar and Continuar on one spot, over a runner;
//  - InputLock: BloquearEntradas and DesbloquearEntradas over a page's inputs.
// No handler waits: nothing processes events inside a click.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class DrawMode;
class Alarm;
class Overlay;
class Platform;
class QAbstractButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace kit {

class GraphWindow;
class PageWindow;

class Pace {
public:
    Pace(Platform& platform, QScrollBar* speedBar) : platform_(platform), bar_(speedBar) {}

    // How long a command's longest walk lasts at the bar's position, in
    // milliseconds: 40 000 at the left (slow) end, 1 000 at the right (fast)
    // end, by equal ratios between (about 6 300 in the middle).
    double longestWalkMilliseconds() const;
    // How long one of its `longestSteps` steps lasts.
    double stepMilliseconds(long longestSteps) const;
    // Whether the bar's thumb is held, which holds the animation.
    bool held() const;
    Platform& platform() const { return platform_; }

private:
    Platform& platform_;
    QScrollBar* bar_;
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
    Approach(GraphWindow& graph, Markers markers, ApproachStyle style = {})
        : graph_(graph), markers_(markers), style_(style) {}

    // Shows the markers (out of sight until a frame places them), draws on
    // the screen only with a dotted pen, hourglass over the graph window.
    void begin();
    // The frame of a step at (x, y), y a finite value of the function: the
    // markers, the guide lines from the point to both axes, then `onFrame`,
    // which writes the value.
    void frame(double x, double y, const std::function<void()>& onFrame = {});
    // A step at (x, y) computed but not shown (another frame follows it
    // before the screen is due).
    void passed(double x, double y);
    // Back from the event loop: the guide lines of a frame shown before the
    // pause taken away; or, when the window was drawn afresh meanwhile, the
    // walk's settings and markers back instead.
    void afterPause(bool linesShown);
    // Whether the last step's frame was drawn.
    bool drawn() const { return lastDrawn_; }
    // Draws the last step's frame if it was not drawn, without guide lines,
    // so that the markers and the value end on it.
    void showLast(const std::function<void()>& onFrame = {});
    // Hides the markers; solid pen, copy mode, drawing kept again, default pointer.
    void end();

private:
    void showMarkers();
    void place(double x, double y);
    void guideLines(double x, double y, DrawMode drawMode);
    void screenOnlyDots();

    GraphWindow& graph_;
    Markers markers_;
    ApproachStyle style_;
    bool lastDrawn_ = true;
    double lastX_ = 0, lastY_ = 0;
    unsigned generation_ = 0;  // the window's, when the last frame was drawn
};

// One step of an animation, as its command gives it to the runner.
struct Step {
    enum class Kind {
        Done,   // the animation is over
        Quiet,  // computed, nothing shown, no time of its own (a sweep between its frames)
        Wait,   // nothing shown, but the step's time kept (a walk where there is no value)
        Frame,  // the markers at (x, y), shown when it is the last step due at a screen frame
    };
    Kind kind = Kind::Done;
    double x = 0, y = 0;
    std::function<void()> onFrame;     // when the frame is drawn
    std::function<void()> afterPause;  // at the next visit after the frame was drawn

    static Step done() { return {}; }
    static Step quiet() { return withKind(Kind::Quiet); }
    static Step wait() { return withKind(Kind::Wait); }
    static Step frame(double x, double y, std::function<void()> onFrame = {}, std::function<void()> afterPause = {}) {
        Step s = withKind(Kind::Frame);
        s.x = x;
        s.y = y;
        s.onFrame = std::move(onFrame);
        s.afterPause = std::move(afterPause);
        return s;
    }

private:
    static Step withKind(Kind kind) {
        Step s;
        s.kind = kind;
        return s;
    }
};

class Runner {
public:
    // The runner of a page's animations; the page stops it when it closes.
    Runner(PageWindow& page, Pace& pace);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Starts an animation drawn by `approach` (kept by the runner until the
    // next start; none for an animation with nothing over the graph): `next`
    // gives its steps in order; `finish` runs after the last (not when the
    // animation is stopped). `longestSteps` is the number of timed steps
    // (Wait and Frame) of the command's longest walk, which the speed bar's
    // duration is shared over. The first steps run from the event loop,
    // never inside this call.
    void start(std::unique_ptr<Approach> approach, long longestSteps, std::function<Step()> next,
               std::function<void()> finish);
    bool running() const { return running_; }
    bool paused() const { return paused_; }
    PageWindow& page() const { return page_; }
    Approach* approach() const { return approach_.get(); }

    // Parar: the animation stops where it is, its frame on the screen.
    void pause();
    // Continuar: it goes on with its next step.
    void resume();
    // Abandons the animation (its page is closing, a lesson leaves the
    // step): no finish.
    void stop();
    // Ends the animation at once, running or paused: every step left is
    // computed and none drawn, the guide lines of the frame shown go, then
    // the finish runs as at the end of the walk.
    void finishNow();

private:
    void tick();
    void wait(int milliseconds);
    void showFrame(const Step& step);

    Pace& pace_;
    long longestSteps_ = 1;
    double due_ = 0;          // when the next step is due, on the platform's clock
    bool rebase_ = true;      // the next visit starts the timing afresh (start, resume, release)
    std::unique_ptr<Alarm> alarm_;
    std::unique_ptr<Approach> approach_;
    std::function<Step()> next_;
    std::function<void()> finish_;
    std::function<void()> afterPause_;
    bool frameShown_ = false;  // a drawn frame waits for its guide lines to go
    bool running_ = false;
    bool paused_ = false;
    PageWindow& page_;
};

class PauseButtons {
public:
    // How Continuar is enabled: left to the page, or (the lessons) enabled
    // by Parar and disabled again once pressed.
    enum class Enabling { AsThePageSets, WhilePaused };
    PauseButtons(Runner& runner, QToolButton* parar, QToolButton* continuar,
                 Enabling enabling = Enabling::AsThePageSets);
    ~PauseButtons();
    PauseButtons(const PauseButtons&) = delete;
    PauseButtons& operator=(const PauseButtons&) = delete;

    // The design's flag: false from Parar until Continuar.
    bool PodeContinuar() const { return podeContinuar_; }
    // Continuar takes Parar's place and the running animation stops where it
    // is until Continuar is clicked.
    void Parar_Click();
    void Continuar_Click();
    // The Escape key: while an animation runs, presses the button in front
    // (Parar or Continuar) when it is enabled. False when it pressed none.
    bool pressByKey();
    // The pair as an animation starts (`running`: Parar in front and
    // enabled) or once it is over or left (Parar in front, both disabled).
    void reset(bool running);

private:
    Runner& runner_;
    QToolButton* parar_;
    QToolButton* continuar_;
    Enabling enabling_;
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

}  // namespace kit
