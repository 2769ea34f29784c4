// Speed of the animation kit's approach walk (the frames every walk of the
// pages and lessons draws): 10,000 steps along y = x / 2 over a graph window,
// carried out by the runner on the fake clock,
//  - every step drawn as a frame (a walk told it is 1 step of a 6.3 s
//    longest walk, so each step outlasts a screen frame): markers moved,
//    guide lines drawn and taken away, one ring of the alarm;
//  - as a command's longest walk at the bar's fast end (1 s): every step
//    computed, a frame drawn every 15 ms of the fake clock (about 67).

#include "app/WindowId.h"
#include "tests/support/WidgetBenchmarks.h"
#include "graph/Overlay.h"
#include "graph/core/Fonts.h"
#include "kit/Animation.h"
#include "kit/GraphWindow.h"
#include "kit/Pictures.h"
#include "kit/PageChrome.h"
#include "kit/PageWindow.h"
#include "kit/Widgets.h"
#include "tests/support/FakePlatform.h"

#include <QApplication>
#include <QScrollBar>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

class NoNavigation final : public kit::Navigator {
public:
    void show(WindowId) override {}
    void showFor(WindowId, WindowId) override {}
    QWidget* find(WindowId) const override { return nullptr; }
    QWidget* load(WindowId) override { return nullptr; }
    void close(WindowId) override {}
    void closeAndShow(WindowId, WindowId) override {}
    void endProgram() override {}
    // A full-size page without a menu bar.
    kit::PageChrome chrome(WindowId) const override { return {120, 690, 15240, 10650, {}, {}}; }
};

// A page with a graph window, three balls and a speed bar.
class WalkPage final : public kit::PageWindow {
public:
    WalkPage(kit::Navigator& nav, Platform& platform)
        : kit::PageWindow(WindowId::Form7, nav, platform), graph(client(), FrameStyle{.blackForeColour = true, .arrowheadsBeforeAxes = true}) {
        speed = kit::speedBar(client(), {700, 700, 200, 18});
        for (int i = 0; i < 3; ++i)
            balls[i] = graph.addPicture(kit::filledBall(qRgb(255, 0, 255)), QStringLiteral("Image1(%1)").arg(i));
        pace.emplace(platform, speed);
        runner.emplace(*this, *pace);
        show();
        graph.DesenharEixos();
        QCoreApplication::sendPostedEvents();
    }
    // One walk from -10 to 10 by 0.002, run to its end on the fake clock, as
    // the longest walk of a command with `longestSteps` steps.
    long walk(FakePlatform& clock, long longestSteps) {
        auto approach = std::make_unique<kit::Approach>(graph, kit::Markers{balls[0], balls[1], balls[2]});
        approach->begin();
        auto x = std::make_shared<double>(-10);
        long steps = 0;
        runner->start(
            std::move(approach), longestSteps,
            [x, &steps]() -> kit::Step {
                if (*x > 10) return kit::Step::done();
                const double at = *x;
                *x += 0.002;
                ++steps;
                return kit::Step::frame(at, at / 2);
            },
            [this] {
                runner->approach()->showLast();
                runner->approach()->end();
            });
        clock.runAnimations();
        return steps;
    }

    kit::GraphWindow graph;
    QScrollBar* speed = nullptr;
    Overlay* balls[3] = {};
    std::optional<kit::Pace> pace;
    std::optional<kit::Runner> runner;
};

void runWalk(benchmark::State& state, int speedValue, long longestSteps) {
    FakePlatform platform;
    NoNavigation nav;
    WalkPage page(nav, platform);
    page.speed->setValue(speedValue);
    long steps = 0;
    for (auto _ : state) steps += page.walk(platform, longestSteps);
    state.counters["per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every step a frame: a step lasts longer than a screen frame (not slept).
void BM_WalkEveryFrameDrawn(benchmark::State& state) { runWalk(state, 5, 1); }
BENCHMARK(BM_WalkEveryFrameDrawn)->Unit(benchmark::kMillisecond);

// The walk as a command's longest at the bar's fast end: 1 s, a frame every 15 ms.
void BM_WalkAtTheFastEnd(benchmark::State& state) { runWalk(state, 10, 10001); }
BENCHMARK(BM_WalkAtTheFastEnd)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
