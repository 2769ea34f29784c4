#pragma once
// A lesson as data: its steps (the picture, what the graph does, the picture
// after), the state each step leaves (StepState: what any way of reaching it
// shows), and the marks and animations its graphs are made of. Plain C++ (no Qt), so that a
// lesson's tables live in its logic library and are tested without widgets;
// the kit's LessonPage carries the steps out.

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <variant>

namespace kit::lesson {

// An example function of a lesson, computed directly in double precision.
using Function = double (*)(double);

// ---- The marks of a graph ------------------------------------------------------

// A branch sampled at from, from + 0.001, ... (each x the previous plus
// 0.001) while x <= to, one point each; a clipped branch sets only the
// points with -12 < y < 12. A value that is not a number or infinite (a
// division by zero) sets no point.
struct Branch {
    Function f;
    double from, to;
    bool clipped = false;
};

// The drawing colour (a console colour index) from here on.
struct Colour {
    int index;
};

// A dotted segment in the drawing colour.
struct Dotted {
    double x1, y1, x2, y2;
};

// Ball `icon` of Image1 centred on (x, y) and shown.
struct Ball {
    int icon;
    double x, y;
};

using Mark = std::variant<Branch, Colour, Dotted, Ball>;

// Marks in the order they are drawn.
using Graph = std::span<const Mark>;

// The colours of the lessons' graphs and of the black asymptotes.
inline constexpr int kGraphColour = 9;
inline constexpr int kBlack = 0;

// ---- What a step does to the graph window ----------------------------------------

// An example graph: the window prepared afresh (bare axes, every ball
// hidden), the graph colour and solid lines, `graph`'s marks; then `added`,
// marks drawn on top of it.
struct ExampleGraph {
    Graph graph;
    Graph added = {};
};

// A ball shown at (x, y), moved there (its visibility kept), or hidden.
struct BallAction {
    enum class Kind { Show, Move, Hide };
    Kind kind;
    int icon;
    double x = 0, y = 0;
};

// An approach animation: a fuchsia ball (Image1(0)) walks the graph, a purple
// one (Image1(1)) shows x on the x axis and a lime one (Image1(2)) the value
// on the y axis, with dotted guide lines to both axes.

// A pass: x from `from`, adding `step` each frame while x has not passed `to`.
struct Pass {
    double from, to, step;
};
// A dotted segment drawn at the end, on the screen only: inverting the
// pixels, or in the not-merge-pen mode.
struct Segment {
    double x1, y1, x2, y2;
    bool notMergePen;
};
struct Hide {
    int icon;
};
using EndAction = std::variant<Ball, Segment, Hide>;

struct Animation {
    Function f;
    bool tolerant;  // a value that is not a number keeps the previous one
    std::span<const Pass> passes;
    std::optional<Graph> startGraph;  // drawn afresh before the passes
    std::span<const EndAction> atEnd;
};

// The value an animation shows at x: f(x); in a tolerant animation a value
// that is not a number (a division by zero) leaves the previous one, 0
// before any.
class ShownValue {
public:
    explicit ShownValue(const Animation& a) : f_(a.f), tolerant_(a.tolerant) {}
    double at(double x) {
        const double v = f_(x);
        if (!tolerant_ || std::isfinite(v)) y_ = v;
        return y_;
    }

private:
    Function f_;
    bool tolerant_;
    double y_ = 0;
};

// Nothing, an example graph, a ball, or an animation.
using GraphAction = std::variant<std::monostate, ExampleGraph, BallAction, Animation>;

// ---- Steps ---------------------------------------------------------------------

// Seguinte: picture `picture` (an Image4 index) shown and the graph action
// carried out; once it is done (at once, or at the end of its animation)
// `pictureAfter` shown instead of `picture` if set, and "Final" in the step
// label if `final`.
struct Step {
    int picture;
    GraphAction graph;
    int pictureAfter = -1;
    bool final = false;
};

// Whether a graph action draws the window afresh: an example graph, or an
// animation with a start graph. The steps after it build on what it drew.
inline bool drawsAfresh(const GraphAction& action) {
    if (std::holds_alternative<ExampleGraph>(action)) return true;
    const auto* a = std::get_if<Animation>(&action);
    return a && a->startGraph.has_value();
}

// What the step's controls show: the picture, and which of Anterior,
// Seguinte and Parar are enabled.
struct Controls {
    int picture = 0;
    bool anterior = false, seguinte = true, parar = false;
};

// Step n as a state: what the page shows at it however it was reached
// (Seguinte, Anterior, a jump), as going forward from the start leaves it.
struct StepState {
    int step = 0;        // 0 (the cover) to the last step
    // The step whose action drew the window afresh that this one builds on:
    // showing step n at once carries out the actions of steps rebuiltAt..n
    // (0: none yet, the window as the page was shown).
    int rebuiltAt = 0;
    bool animated = false;  // its own action is an animation
    bool final = false;     // "Final" in the step label once the action is over
    // The picture at its end is the one the step before ended with: the
    // picture's sentence on how to go on was written for that step.
    bool pictureAgain = false;
    // While its animation runs Parar is enabled (and the picture's sentence
    // that asks for Seguinte waits for the end); Seguinte finishes it at
    // once, Anterior leaves it for the step before.
    Controls during;
    Controls atEnd;
};

struct Plan {
    std::span<const Step> steps;  // step k is steps[k - 1]
    // Seguinte stays enabled at the last step (it shows the step again);
    // otherwise it is disabled there.
    bool seguinteAtLastStep = true;

    int lastStep() const { return int(steps.size()); }
    // Step k, 1 to lastStep() (values outside are kept to that range).
    const Step& step(int k) const {
        return steps[std::size_t((k < 1 ? 1 : k > lastStep() ? lastStep() : k) - 1)];
    }
    // The number of frames of the lesson's longest animation: the speed
    // bar's duration is shared over them.
    long longestAnimationSteps() const {
        long longest = 1;
        for (const Step& s : steps)
            if (const auto* a = std::get_if<Animation>(&s.graph)) {
                long frames = 0;
                for (const Pass& p : a->passes) frames += std::lround(std::floor((p.to - p.from) / p.step + 1e-9)) + 1;
                longest = std::max(longest, frames);
            }
        return longest;
    }
    // The state of step n (kept to 0..lastStep()).
    StepState state(int n) const {
        StepState s;
        s.step = std::clamp(n, 0, lastStep());
        // Step 0 is the cover, with picture 0 beside it.
        if (s.step == 0) {
            s.during = s.atEnd = Controls{0, false, true, false};
            return s;
        }
        for (int k = s.step; k >= 1 && s.rebuiltAt == 0; --k)
            if (drawsAfresh(step(k).graph)) s.rebuiltAt = k;
        const Step& row = step(s.step);
        s.animated = std::holds_alternative<Animation>(row.graph);
        s.final = row.final;
        s.atEnd.picture = row.pictureAfter >= 0 ? row.pictureAfter : row.picture;
        if (s.step >= 2) {
            const Step& before = step(s.step - 1);
            s.pictureAgain = (before.pictureAfter >= 0 ? before.pictureAfter : before.picture) == s.atEnd.picture;
        }
        s.atEnd.anterior = s.step >= 2;
        s.atEnd.seguinte = s.step < lastStep() || seguinteAtLastStep;
        s.during = s.atEnd;
        if (s.animated) {
            s.during.picture = row.picture;
            s.during.parar = true;
        }
        return s;
    }
};

}  // namespace kit::lesson
