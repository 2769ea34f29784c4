// Speed of the animation kit's approach walk (the frames every walk of the
// pages and lessons draws): 10,000 steps along y = x / 2 over a graph window,
//  - at a speed with a pause (not slept here), where every frame is drawn:
//    markers moved, guide lines drawn and taken away, one event pump;
//  - at speed 0, where every step is computed and pumped but a frame is drawn
//    only when the screen can show it (every 15 ms) and at the end.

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

#include <benchmark/benchmark.h>

namespace {

class NoNavigation final : public Navigator {
public:
    void show(WindowId) override {}
    void showFor(WindowId, WindowId) override {}
    QWidget* find(WindowId) const override { return nullptr; }
    QWidget* load(WindowId) override { return nullptr; }
    void close(WindowId) override {}
    void closeAndShow(WindowId, WindowId) override {}
    void endProgram() override {}
    // A full-size page without a menu bar.
    kit::PageChrome chrome(WindowId) const override { return {120, 690, 15240, 10650, {}}; }
};

// A page with a graph window, three balls and a speed bar.
class WalkPage final : public PageWindow {
public:
    WalkPage(Navigator& nav, Platform& platform)
        : PageWindow(WindowId::Form7, nav, platform), graph(client(), FrameStyle{.blackForeColour = true, .arrowheadsBeforeAxes = true}) {
        speed = kit::speedBar(client(), {700, 700, 200, 18});
        for (int i = 0; i < 3; ++i)
            balls[i] = graph.addPicture(kit::filledBall(qRgb(255, 0, 255)), QStringLiteral("Image1(%1)").arg(i));
        pace.emplace(*this, speed);
        show();
        graph.DesenharEixos();
        QCoreApplication::processEvents();
    }
    // One walk from -10 to 10 by 0.002.
    long walk() {
        kit::Approach approach(graph, *pace, {balls[0], balls[1], balls[2]});
        approach.begin();
        long steps = 0;
        for (double x = -10; x <= 10; x += 0.002, ++steps)
            if (!approach.step(x, x / 2)) break;
        approach.showLast();
        approach.end();
        return steps;
    }

    GraphWindow graph;
    QScrollBar* speed = nullptr;
    Overlay* balls[3] = {};
    std::optional<kit::Pace> pace;
};

void runWalk(benchmark::State& state, int speedValue) {
    FakePlatform platform;
    NoNavigation nav;
    WalkPage page(nav, platform);
    page.speed->setValue(speedValue);
    long steps = 0;
    for (auto _ : state) steps += page.walk();
    state.counters["per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WalkEveryFrameDrawn(benchmark::State& state) { runWalk(state, 9); }  // a pause of 1 ms, not slept
BENCHMARK(BM_WalkEveryFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_WalkAtSpeed0(benchmark::State& state) { runWalk(state, 10); }
BENCHMARK(BM_WalkAtSpeed0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
