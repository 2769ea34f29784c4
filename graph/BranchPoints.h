#pragma once
// The samples of one plotted branch, set as points on one surface or on two
// surfaces that cover the same window.
//
// Neighbouring samples mostly fall in the same pixel.  With a copy pen,
// setting the pixel the previous sample set, in the same colour and with
// nothing drawn in between, changes nothing, so only a sample in a new pixel
// is set.  With a raster-op pen (DrawMode NotMergePen or Invert) every sample
// is set, as a second pass would change the pixel again.  When the branch
// ends, CurrentX and CurrentY are where the last sample left them.

#include "graph/Surface.h"
#include "graph/VectorState.h"

#include <algorithm>

class BranchPoints {
public:
    BranchPoints(Surface& first, Surface* second, QRgb colour)
        : first_(first), second_(second), colour_(colour), mapping_(first.mapping()),
          skipRepeats_(copyPen(first) && (!second || (copyPen(*second) && sameWindow(first, *second)))) {}
    ~BranchPoints() {
        if (!any_) return;
        first_.setCurrentX(lastX_);
        first_.setCurrentY(lastY_);
        if (second_) {
            second_->setCurrentX(lastX_);
            second_->setCurrentY(lastY_);
        }
    }
    BranchPoints(const BranchPoints&) = delete;
    BranchPoints& operator=(const BranchPoints&) = delete;

    // Samples in order: those with yMin < y < yMax as add(float(x), float(y)).
    // A sample inside the pixel the previous point set changes nothing
    // whatever its y (that pixel was set in range), so the bounds of that
    // pixel, kept in locals, settle most samples before the range test.
    void add(const double* xs, const double* ys, int count, double yMin, double yMax) {
        auto inRange = [&](double y) { return y > yMin && y < yMax; };
        if (!skipRepeats_) {
            for (int k = 0; k < count; ++k)
                if (inRange(ys[k])) add(float(xs[k]), float(ys[k]));
            return;
        }
        double xLo = xLo_, xHi = xHi_, yLo = yLo_, yHi = yHi_;
        int last = -1;
        for (int k = 0; k < count; ++k) {
            const double wx = double(float(xs[k])), wy = double(float(ys[k]));
            if (wx >= xLo && wx <= xHi && wy >= yLo && wy <= yHi) continue;
            if (!inRange(ys[k])) continue;
            add(float(xs[k]), float(ys[k]));
            xLo = xLo_, xHi = xHi_, yLo = yLo_, yHi = yHi_;
            last = k;
        }
        // CurrentX and CurrentY end at the last sample in range.
        for (int k = count - 1; k > last; --k)
            if (inRange(ys[k])) {
                lastX_ = float(xs[k]);
                lastY_ = float(ys[k]);
                break;
            }
    }

    // One sample, as PSet(x, y) on each surface.
    void add(float x, float y) {
        any_ = true;
        lastX_ = x;
        lastY_ = y;
        if (skipRepeats_) {
            // Most samples fall well inside the pixel the previous one set: a
            // test against that pixel's bounds, drawn a little inside its edges,
            // settles them without mapping.
            const double wx = x, wy = y;
            if (wx >= xLo_ && wx <= xHi_ && wy >= yLo_ && wy <= yHi_) return;
            // A sample outside the picture (or NaN) sets nothing anywhere.
            const double c = mapping_.column(x), r = mapping_.row(y);
            if (!(c >= 0 && c < mapping_.pixelWidth() && r >= 0 && r < mapping_.pixelHeight())) return;
            const int column = int(c), row = int(r);
            if (column == lastColumn_ && row == lastRow_) return;
            lastColumn_ = column;
            lastRow_ = row;
            insidePixel(column, row);
        }
        first_.PSet(x, y, colour_);
        if (second_) second_->PSet(x, y, colour_);
    }

private:
    static bool copyPen(const Surface& s) {
        return s.DrawMode() != DrawMode::NotMergePen && s.DrawMode() != DrawMode::Invert;
    }
    static bool sameWindow(const Surface& a, const Surface& b) {
        const ScaleMapping &m = a.mapping(), &n = b.mapping();
        return m.left() == n.left() && m.top() == n.top() && m.width() == n.width() &&
               m.height() == n.height() && m.pixelWidth() == n.pixelWidth() &&
               m.pixelHeight() == n.pixelHeight();
    }

    // The world bounds of the pixel's cell shrunk by a thousandth of a pixel,
    // so that any sample inside maps to that pixel whatever the rounding.
    // (Multiplying by the pixel size instead of dividing by the scale differs
    // by far less than the margin.)
    void insidePixel(int column, int row) {
        constexpr double kMargin = 0.001;
        const double left = mapping_.left(), top = mapping_.top();
        const double x1 = left + (column + kMargin) * pixelX_, x2 = left + (column + 1 - kMargin) * pixelX_;
        const double y1 = top + (row + kMargin) * pixelY_, y2 = top + (row + 1 - kMargin) * pixelY_;
        xLo_ = std::min(x1, x2);
        xHi_ = std::max(x1, x2);
        yLo_ = std::min(y1, y2);
        yHi_ = std::max(y1, y2);
    }

    Surface& first_;
    Surface* second_;
    QRgb colour_;
    ScaleMapping mapping_;  // a copy: PSet itself never changes the window
    double pixelX_ = double(mapping_.width()) / mapping_.pixelWidth();   // one pixel in world units
    double pixelY_ = double(mapping_.height()) / mapping_.pixelHeight();
    bool skipRepeats_;
    bool any_ = false;
    float lastX_ = 0, lastY_ = 0;
    int lastColumn_ = -1, lastRow_ = -1;  // no pixel yet
    double xLo_ = 1, xHi_ = 0, yLo_ = 1, yHi_ = 0;  // empty until a pixel is set
};

namespace branch_detail {
// x, x + step, ... while <= to, at most `max` of them; x moves past the last.
// Out of line, so the running sum stays in a register: inside the sampling
// loop, which calls f, it would live in memory and every sample would wait
// on the store and reload of the previous one.
[[gnu::noinline]] inline int abscissas(double* xs, int max, double& x, double to, double step) {
    double v = x;
    int n = 0;
    for (; n < max && v <= to; ++n, v += step) xs[n] = v;
    x = v;
    return n;
}
}  // namespace branch_detail

// Samples y = f(x) at x = from, from + step, ... while x <= to and sets the
// points with yMin < y < yMax, in batches: the evaluations of a batch run
// back to back, then its points are set, then between() runs (a live
// repaint, say).  If f throws, the points of the samples before it are set
// and the exception goes on.
template <class F, class Between>
void sampleBranch(BranchPoints& points, double from, double to, double step, double yMin, double yMax, F&& f,
                  Between&& between) {
    constexpr int kBatch = 256;
    double xs[kBatch], ys[kBatch];
    int done = 0;
    double x = from;
    try {
        while (x <= to) {
            const int n = branch_detail::abscissas(xs, kBatch, x, to, step);
            // Whatever ran before (Qt's text and image code, a repaint) may have
            // left the vector state that slows the evaluations; see VectorState.h.
            clearUpperVectorState();
            for (done = 0; done < n; ++done) ys[done] = f(xs[done]);
            points.add(xs, ys, n, yMin, yMax);
            done = 0;
            between();
        }
    } catch (...) {
        points.add(xs, ys, done, yMin, yMax);
        throw;
    }
}
