// Speed of the drawing surface on a graph window of the program's size
// (631 x 631 widget, 627 x 627 client), in the frame's coordinates.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise;
// QT_SCALE_FACTOR=1.25 or 2 times the same drawing in a scaled screen's
// device pixels.
#include "tests/support/EventLoop.h"
#include "graph/BranchPoints.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<Surface> graphWindow(bool autoRedraw) {
    auto s = std::make_unique<Surface>();
    s->resize(631, 631);
    s->setBackColor(QBColor(15));
    s->setScaleMode(ScaleMode::Pixels);
    s->Scale(-12.96f, 12.96f, 12.96f, -12.96f);
    s->setAutoRedraw(autoRedraw);
    return s;
}

// 96 number labels of the frame (as many as the frame prints on its two
// surfaces), each where nothing was drawn, so the pixels Qt drew for it the
// first time are copied; the erase between rounds is not timed.
void BM_Print96Labels(benchmark::State& state) {
    auto s = graphWindow(true);
    s->setScaleMode(ScaleMode::Pixels);
    s->setFontName(QStringLiteral("MS Serif"));
    s->setFontSize(6);
    s->setFontBold(true);
    for (auto _ : state) {
        state.PauseTiming();
        s->ClearPicture();
        state.ResumeTiming();
        for (int k = 0; k < 96; ++k) {
            s->setCurrentX(float(20 + (k % 12) * 50));
            s->setCurrentY(float(20 + (k / 12) * 70));
            s->Print(k % 25 - 12);
        }
    }
}
BENCHMARK(BM_Print96Labels)->Unit(benchmark::kMicrosecond);

// One label over other drawing, which Qt draws itself.
void BM_PrintLabelOverDrawing(benchmark::State& state) {
    auto s = graphWindow(true);
    s->setScaleMode(ScaleMode::Pixels);
    s->setFontName(QStringLiteral("MS Serif"));
    s->setFontSize(6);
    s->setFontBold(true);
    for (auto _ : state) {
        s->Line(290, 335, 340, 335);
        s->setCurrentX(300);
        s->setCurrentY(330);
        s->Print(-12);
    }
}
BENCHMARK(BM_PrintLabelOverDrawing);

// A plot of the infinite-limits page: 48,000 samples, each on both surfaces.
void BM_PSet48000OnTwoSurfaces(benchmark::State& state) {
    auto picture1 = graphWindow(true), picture2 = graphWindow(false);
    std::vector<float> xs, ys;
    for (int k = 0; k < 48000; ++k) {
        const double x = -12 + k * 0.0005;
        xs.push_back(float(x));
        ys.push_back(float(6 * std::sin(x)));
    }
    const QRgb colour = QBColor(9);
    for (auto _ : state) {
        for (std::size_t k = 0; k < xs.size(); ++k) {
            picture1->PSet(xs[k], ys[k], colour);
            picture2->PSet(xs[k], ys[k], colour);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 96000);
}
BENCHMARK(BM_PSet48000OnTwoSurfaces)->Unit(benchmark::kMicrosecond);

// The two branches of the point-limit page's default function (x + 1 left
// of 2, -x + 1 right of it, a sample every 0.001) set once per pixel on both
// surfaces through sampleBranch, with the arithmetic written inline: the
// point work of a drawing without the interpreter.  With `erase`, both
// surfaces are erased first, as every drawing does.
void BM_SampleTwoBranches(benchmark::State& state) {
    const bool erase = state.range(0) != 0;
    auto picture1 = graphWindow(true), picture2 = graphWindow(false);
    const QRgb colour = QBColor(9);
    for (auto _ : state) {
        if (erase) {
            picture1->ClearPicture();
            picture2->ClearPicture();
        }
        {
            BranchPoints points(*picture1, picture2.get(), colour);
            sampleBranch(points, -12, 2, 0.001, -12, 12, [](double x) { return x + 1; }, [] {});
        }
        {
            BranchPoints points(*picture1, picture2.get(), colour);
            sampleBranch(points, 2, 12, 0.001, -12, 12, [](double x) { return -x + 1; }, [] {});
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SampleTwoBranches)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of a limit walk: the two dotted guide lines from a point of the
// curve to the axes, drawn in NotMergePen (mode 2) and taken away in Invert
// (mode 6).
void BM_WalkGuideLinesMode2ThenMode6(benchmark::State& state) {
    auto picture1 = graphWindow(false);
    picture1->setDrawStyle(DrawStyle::Dot);
    const float x = 11.5f, y = -11.0f;  // long lines: 267 and 279 pixels
    for (auto _ : state) {
        picture1->setDrawMode(DrawMode::NotMergePen);
        picture1->Line(x, y, x, 0);
        picture1->Line(x, y, 0, y);
        picture1->setDrawMode(DrawMode::Invert);
        picture1->Line(x, y, x, 0);
        picture1->Line(x, y, 0, y);
    }
}
BENCHMARK(BM_WalkGuideLinesMode2ThenMode6);

// One long dotted line in NotMergePen (mode 2) and again in Invert (mode 6),
// the pair the goal names.
void BM_DottedLinePairMode2Mode6(benchmark::State& state) {
    auto picture1 = graphWindow(false);
    picture1->setDrawStyle(DrawStyle::Dot);
    for (auto _ : state) {
        picture1->setDrawMode(DrawMode::NotMergePen);
        picture1->Line(11.5f, -11.0f, 11.5f, 0);
        picture1->setDrawMode(DrawMode::Invert);
        picture1->Line(11.5f, -11.0f, 11.5f, 0);
    }
}
BENCHMARK(BM_DottedLinePairMode2Mode6);

// For comparison: the same pair through QPainter's raster operations, which
// hands a line of 96 dots or more to Qt's thread pool.
void BM_QPainterRasterOpPairForComparison(benchmark::State& state) {
    QImage image(627, 627, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPen pen(Qt::black, 1, Qt::DotLine);
    for (auto _ : state) {
        for (auto op : {QPainter::RasterOp_NotSourceAndNotDestination, QPainter::RasterOp_NotDestination}) {
            QPainter p(&image);
            p.setPen(pen);
            p.setCompositionMode(op);
            p.drawLine(600, 600, 600, 313);
        }
    }
}
BENCHMARK(BM_QPainterRasterOpPairForComparison);

// Making a small change visible: a short segment, then flushToScreen paints
// the strip it touched.  The second case repaints the whole client area.
void BM_RepaintDirtyStrip(benchmark::State& state) {
    auto picture2 = graphWindow(false);
    picture2->show();
    runEventLoopOnce();
    float x = -12;
    for (auto _ : state) {
        picture2->Line(x, 0.5f, x, 1.5f, QBColor(9));
        picture2->flushToScreen();
        x = x > 12 ? -12 : x + 0.01f;
    }
    runEventLoopOnce();
}
BENCHMARK(BM_RepaintDirtyStrip);

void BM_RepaintWholeWindow(benchmark::State& state) {
    auto picture1 = graphWindow(true);
    picture1->show();
    runEventLoopOnce();
    for (auto _ : state) picture1->Refresh();
    runEventLoopOnce();
}
BENCHMARK(BM_RepaintWholeWindow);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
