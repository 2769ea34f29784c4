#include "Frame.h"

#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// i = 0, step, 2·step, ... while i <= Int(high), then i = 0, -step, ... while
// i >= Int(low), skipping 0; i is accumulated by adding the step.  A step
// that is not a positive finite number (or too small to move i) gives none.
template <class Fn>
void forEachGraduation(double step, double low, double high, Fn&& fn) {
    if (!(step > 0) || !std::isfinite(step)) return;
    for (double i = 0; i <= std::floor(high); i += step) {
        if (i != 0) fn(i);
        if (i + step == i) break;
    }
    for (double i = 0; i >= std::floor(low); i -= step) {
        if (i != 0) fn(i);
        if (i - step == i) break;
    }
}

// The surfaces a frame is drawn on, Picture1 first; each step of a job is
// done on every surface in turn.
class FrameTarget {
public:
    explicit FrameTarget(const FrameSurfaces& s) : picture1_(s.picture1), picture2_(s.picture2) {}
    template <class Step>
    void each(Step&& step) const {
        step(picture1_);
        if (picture2_) step(*picture2_);
    }
    Surface& picture1() const { return picture1_; }
    Surface* picture2() const { return picture2_; }

private:
    Surface& picture1_;
    Surface* picture2_;
};

// The surfaces erased and set to pixel scale and a solid pen (with the copy
// pen and a black fore colour as the style says); Picture1 keeps what it
// draws. The balls and markers go; only the arrowheads are shown again.
void prepareSurfaces(const FrameStyle& style, const FrameTarget& target, std::span<Overlay* const> pictures) {
    target.each([](Surface& s) { s.ClearPicture(); });
    target.each([](Surface& s) { s.setScaleMode(ScaleMode::Pixels); });
    target.picture1().setAutoRedraw(true);
    if (!style.liveSurfaceKeepsAutoRedraw && target.picture2()) target.picture2()->setAutoRedraw(false);
    if (style.copyPen) target.each([](Surface& s) { s.setDrawMode(DrawMode::CopyPen); });
    target.each([](Surface& s) { s.setDrawStyle(DrawStyle::Solid); });
    if (style.blackForeColour) target.picture1().setForeColor(QBColor(0));

    for (Overlay* picture : pictures)
        if (picture) picture->hide();
}

// The bounds, the margins and the world units per pixel of Picture1; every
// surface's window reaches two margin units beyond the bounds, y upwards.
void setBoundsAndScale(FrameVars& f, const FrameTarget& target) {
    f.XMin = -12;
    f.XMax = 12;
    f.YMin = -12;
    f.YMax = 12;
    f.MargemX = std::fabs(f.XMax - f.XMin) / 50;
    f.MargemY = std::fabs(f.YMax - f.YMin) / 50;
    const double w = target.picture1().ScaleWidth(), h = target.picture1().ScaleHeight();
    f.EscalaX = std::fabs((f.XMax + 2 * f.MargemX) - (f.XMin - 2 * f.MargemX)) / w;
    f.EscalaY = std::fabs((f.YMax + 2 * f.MargemY) - (f.YMin - 2 * f.MargemY)) / h;

    target.each([&](Surface& s) {
        s.Scale(float(f.XMin - 2 * f.MargemX), float(f.YMax + 2 * f.MargemY), float(f.XMax + 2 * f.MargemX),
                float(f.YMin - 2 * f.MargemY));
        s.setDrawWidth(1);
    });
}

// The axes, one margin unit beyond the bounds.
void drawAxes(const FrameVars& f, const FrameTarget& target) {
    target.each([&](Surface& s) {
        s.Line(float(f.XMin - f.MargemX), 0, float(f.XMax + f.MargemX), 0);
        s.Line(0, float(f.YMin - f.MargemY), 0, float(f.YMax + f.MargemY));
    });
}

// A pair of arrowheads at the ends of the axes, shown.
void placeArrowheads(const FrameVars& f, Overlay* image2, Overlay* image3) {
    const double px = f.EscalaX, py = f.EscalaY;  // one pixel in world units
    if (image3) image3->Move(float(f.XMax + f.MargemX - 3 * px), float(4 * py));
    if (image2) image2->Move(float(-4 * px), float(f.YMax + f.MargemY));
    if (image3) image3->show();
    if (image2) image2->show();
}

// The axis names, at the same size in every frame (the numbers of a previous
// frame leave the surface's font at their own smaller size).
void writeAxisNames(const FrameVars& f, const FrameTarget& target) {
    const double px = f.EscalaX, py = f.EscalaY;
    target.each([&](Surface& s) {
        s.setFontName(QStringLiteral("MS Sans Serif"));
        s.setFontSize(kAxisNameFontSize);
        s.setFontBold(true);
        s.setCurrentX(float(f.XMax + f.MargemX + 2 * px));
        s.setCurrentY(float(-5 * py));
        s.Print("x");
        s.setCurrentX(float(-12 * px));
        s.setCurrentY(float(f.YMax + f.MargemY + 9 * py));
        s.Print("y");
    });
}

// Ticks at every step of both axes, or at the multiples of π/2 on an x axis
// in radians (on Picture1 only).
void drawTicks(const FrameVars& f, const GraduationSettings& g, bool radians, const FrameTarget& target) {
    const double px = f.EscalaX, py = f.EscalaY;
    if (g.MarcaX) {
        if (!radians)
            forEachGraduation(g.PassoX, f.XMin, f.XMax, [&](double i) {
                target.each([&](Surface& s) { s.Line(float(i), float(2 * py), float(i), float(-2 * py)); });
            });
        else
            MarcarRadianos(f, target.picture1());
    }
    if (g.MarcaY)
        forEachGraduation(g.PassoY, f.YMin, f.YMax, [&](double i) {
            target.each([&](Surface& s) { s.Line(float(-2 * px), float(i), float(2 * px), float(i)); });
        });
}

// A number at every tick, or the multiples of π/2 written on an x axis in
// radians (on Picture1 only).
void writeNumbers(const FrameVars& f, const GraduationSettings& g, bool radians, const FrameTarget& target) {
    const double px = f.EscalaX, py = f.EscalaY;
    auto numberFont = [](Surface& s) {
        s.setFontName(QStringLiteral("MS Serif"));
        s.setFontSize(6);
        s.setFontBold(true);
    };
    if (g.GradNumX) {
        if (!radians) {
            target.each(numberFont);
            forEachGraduation(g.PassoX, f.XMin, f.XMax, [&](double i) {
                target.each([&](Surface& s) {
                    s.setCurrentX(float(i - 8 * px));
                    s.setCurrentY(float(-8 * py));
                    s.Print(axisNumberText(i));
                });
            });
        } else {
            EscreverRadianos(f, target.picture1());
        }
    }
    if (g.GradNumY) {
        target.each(numberFont);
        forEachGraduation(g.PassoY, f.YMin, f.YMax, [&](double i) {
            target.each([&](Surface& s) {
                // The bold look's larger numbers end left of the ticks, as the
                // ordinary ones do.
                if (s.minimumTextPixels() > 0)
                    s.setCurrentX(float(-(s.TextWidth(axisNumberText(i)) + 3 * px)));
                else
                    s.setCurrentX(float(-18 * px));
                s.setCurrentY(float(i + 5 * py));
                s.Print(axisNumberText(i));
            });
        });
    }
}

}  // namespace

QString axisNumberText(double number) {
    QString text = PrintItem::numberText(number);
    if (text.startsWith(QLatin1Char('-'))) text[0] = QChar(0x2212);
    return text;
}

namespace {

QImage transparentPicture(double ratio) {
    const int side = ratio == 1 ? Overlay::kSize : int(std::ceil(Overlay::kSize * ratio - 1e-6));
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    if (ratio != 1) picture.setDevicePixelRatio(ratio);
    return picture;
}

// A one-pixel diagonal stroke from pixel (x1, y1) to (x2, y2), |dx| == |dy|,
// in the pen a surface draws at the ratio: logical pixel k starts at device
// pixel round(k r) and a stroke is round(r) device pixels thick, so the tip
// meets the axis line the surface draws there.
void diagonal(QImage& picture, double ratio, int x1, int y1, int x2, int y2) {
    const int pen = ratio == 1 ? 1 : std::max(1, int(std::lround(ratio)));
    auto device = [ratio](int v) { return ratio == 1 ? v : int(std::lround(v * ratio)); };
    const int dx1 = device(x1), dy1 = device(y1), dx2 = device(x2), dy2 = device(y2);
    const int n = std::abs(dx2 - dx1);
    const int sx = dx2 > dx1 ? 1 : -1, sy = dy2 > dy1 ? 1 : -1;
    for (int k = 0; k <= n; ++k)
        for (int i = 0; i < pen; ++i)
            for (int j = 0; j < pen; ++j) {
                const int x = dx1 + k * sx + i, y = dy1 + k * sy + j;
                if (picture.valid(x, y)) picture.setPixel(x, y, 0xFF000000u);
            }
}

}  // namespace

QImage ArrowheadRight(double devicePixelRatio) {
    QImage picture = transparentPicture(devicePixelRatio);
    diagonal(picture, devicePixelRatio, 0, 0, 4, 4);
    diagonal(picture, devicePixelRatio, 0, 8, 4, 4);
    return picture;
}

QImage ArrowheadUp(double devicePixelRatio) {
    QImage picture = transparentPicture(devicePixelRatio);
    diagonal(picture, devicePixelRatio, 0, 4, 4, 0);
    diagonal(picture, devicePixelRatio, 8, 4, 4, 0);
    return picture;
}

void drawFrame(const FrameStyle& style, FrameVars& frame, const GraduationSettings& settings,
               const FrameSurfaces& surfaces) {
    const FrameTarget target(surfaces);
    prepareSurfaces(style, target, surfaces.pictures);
    setBoundsAndScale(frame, target);
    auto arrowheads = [&] {
        placeArrowheads(frame, surfaces.image2, surfaces.image3);
        placeArrowheads(frame, surfaces.liveImage2, surfaces.liveImage3);
    };
    if (style.arrowheadsBeforeAxes) arrowheads();
    drawAxes(frame, target);
    if (!style.arrowheadsBeforeAxes) arrowheads();
    writeAxisNames(frame, target);
    const GraduationSettings graduation = style.graduationSettings ? settings : GraduationSettings{};
    const bool radians = style.radians && frame.EmRadianos;
    drawTicks(frame, graduation, radians, target);
    writeNumbers(frame, graduation, radians, target);
}

void MarcarRadianos(const FrameVars& f, Surface& picture1) {
    const double py = f.EscalaY;
    forEachGraduation(kHalfPiFrame, f.XMin, f.XMax, [&](double i) {
        picture1.Line(float(i), float(2 * py), float(i), float(-2 * py));
    });
}

void EscreverRadianos(const FrameVars& f, Surface& picture1) {
    picture1.setFontName(QStringLiteral("symbol"));
    picture1.setFontSize(8);
    picture1.setFontBold(false);
    auto at = [&](double position, int offset) {
        picture1.setCurrentX(float(position - offset * f.EscalaX));
        picture1.setCurrentY(float(-6 * f.EscalaY));
    };
    at(-kPiFrame / 2, 6);
    picture1.Print("-p/2");
    int n = 3;
    for (double x = -3 * kPiFrame / 2; x >= f.XMin; x -= kPiFrame, n += 2) {
        at(x, 6);
        picture1.Print(-n, "p/2");
    }
    at(-kPiFrame, 4);
    picture1.Print("-p");
    n = 2;
    for (double x = -2 * kPiFrame; x >= f.XMin; x -= kPiFrame, n += 1) {
        at(x, 6);
        picture1.Print(-n, "p");
    }
    at(kPiFrame / 2, 4);
    picture1.Print("p/2");
    n = 3;
    for (double x = 3 * kPiFrame / 2; x <= f.XMax; x += kPiFrame, n += 2) {
        at(x, 6);
        picture1.Print(n, "p/2");
    }
    at(kPiFrame, 2);
    picture1.Print("p");
    n = 2;
    for (double x = 2 * kPiFrame; x <= f.XMax; x += kPiFrame, n += 1) {
        at(x, 6);
        picture1.Print(n, "p");
    }
}
