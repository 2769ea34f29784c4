// A lesson's approach animations: a fuchsia ball travels along the graph the
// step before drew, a purple one shows x on the x axis and a lime one the
// value on the y axis, with dotted guide lines to both axes; the page's
// runner carries them out, pausing after each frame, where Parar may hold
// them; Seguinte finishes one at once (Runner::finishNow), with the same end.

#include "kit/Lesson.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Palette.h"
#include "interpreter/Steps.h"

#include <QToolButton>

#include <memory>
#include <optional>

namespace kit {

namespace {

// The lesson keeps its pictures' stacking order and pointer; a window drawn
// afresh under an animation leaves its balls hidden until the end shows them.
constexpr ApproachStyle kLessonStyle{.raiseMarkers = false, .hourglass = false, .reshowMarkers = false};

}  // namespace

void LessonPage::animate(const lesson::Animation& a, std::function<void()> then) {
    // A lesson without Parar, Continuar and the speed bar has no runner: the
    // walk is left out and the step goes on.
    if (!runner_) {
        then();
        return;
    }
    if (a.startGraph) drawGraph(*a.startGraph);
    auto approach = std::make_unique<Approach>(graph_, Markers{Image1[0], Image1[1], Image1[2]}, kLessonStyle);
    approach->begin();
    // The passes one after another; the balls end each pass on its last x.
    struct Passing {
        const lesson::Animation* animation;
        std::size_t pass = 0;
        std::optional<eqn::Steps> steps;
        lesson::ShownValue value;
    };
    auto state = std::make_shared<Passing>(Passing{&a, 0, std::nullopt, lesson::ShownValue(a)});
    runner_->start(
        std::move(approach), plan_.longestAnimationSteps(),
        [this, state]() -> Step {
            Passing& p = *state;
            for (;;) {
                if (!p.steps) {
                    if (p.pass == p.animation->passes.size()) return Step::done();
                    const lesson::Pass& pass = p.animation->passes[p.pass];
                    p.steps.emplace(pass.from, pass.to, pass.step);
                }
                if (!p.steps->running()) {
                    runner_->approach()->showLast();
                    p.steps.reset();
                    ++p.pass;
                    continue;
                }
                const double x = p.steps->x();
                p.steps->advance();
                return Step::frame(x, p.value.at(x));
            }
        },
        [this, &a, then = std::move(then)] {
            endAnimation(a);
            then();
        });
}

void LessonPage::endAnimation(const lesson::Animation& a) {
    for (const lesson::EndAction& action : a.atEnd) {
        if (const auto* ball = std::get_if<lesson::Ball>(&action)) showBall(ball->icon, ball->x, ball->y);
        if (const auto* segment = std::get_if<lesson::Segment>(&action)) {
            // Dotted, on the screen only, with the pen of the guide lines:
            // the same pixels whether the walk ran or was finished at once.
            Picture1->setDrawStyle(DrawStyle::Dot);
            Picture1->setDrawMode(segment->notMergePen ? DrawMode::NotMergePen : DrawMode::Invert);
            Picture1->Line(float(segment->x1), float(segment->y1), float(segment->x2), float(segment->y2), QBColor(0));
        }
        if (const auto* hide = std::get_if<lesson::Hide>(&action)) Image1[std::size_t(hide->icon)]->hide();
    }
    // Copy mode again; the drawing stays on the screen only until the next graph.
    Picture1->setDrawMode(DrawMode::CopyPen);
}

}  // namespace kit
