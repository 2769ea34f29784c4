#pragma once
// The world <-> pixel mapping of a surface's user coordinate system.
//
// Scale (x1, y1)-(x2, y2) makes (x1, y1) the top-left corner of the client
// area and (x2, y2) the bottom-right one; coordinates are single precision.
// A world point lies at the real column (x - left) * W / width and the real
// row (y - top) * H / height.  Its pixel is the one whose cell contains it:
// pixel c covers columns [c, c + 1), so the index is floor(column).  With the
// frame's window [-12.96, 12.96] on a 627-pixel client the origin falls on
// column 313.5, the middle of pixel 313, and the picture is symmetric about
// it; points placed a whole number of pixels from the origin land on cell
// middles too, so float rounding never flips them to the next pixel.  On a
// screen scaled by a ratio r a surface maps to its device pixels, r to a
// logical pixel (Surface.h): a cell middle then lies at (k + 0.5) r, clear of
// pixel edges for r a multiple of 1/4 save whole numbers, where it falls on
// an edge and the pen's square of round(r) pixels is centred on it.

#include <cmath>

class ScaleMapping {
public:
    // Indices are clamped to this range so far-away points still fit an int.
    static constexpr int kFar = 1 << 24;

    ScaleMapping() = default;
    ScaleMapping(float left, float top, float width, float height, int pixelWidth, int pixelHeight)
        : left_(left), top_(top), width_(width), height_(height),
          pixelWidth_(pixelWidth), pixelHeight_(pixelHeight),
          sx_(double(pixelWidth) / double(width)), sy_(double(pixelHeight) / double(height)) {}

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // Real pixel coordinates of a world point (not rounded).
    double column(float x) const { return (double(x) - double(left_)) * sx_; }
    double row(float y) const { return (double(y) - double(top_)) * sy_; }

    // Index of the pixel containing the point, clamped to [-kFar, kFar];
    // a NaN coordinate gives kFar (off the picture).
    int pixelColumn(float x) const { return floorClamped(column(x)); }
    int pixelRow(float y) const { return floorClamped(row(y)); }

    // World coordinate of a real column or row (the inverse of column/row).
    double worldX(double column) const { return double(left_) + column / sx_; }
    double worldY(double row) const { return double(top_) + row / sy_; }

    static int floorClamped(double v) {
        if (!(v > -kFar)) return v != v ? kFar : -kFar;  // NaN or far left
        if (v >= kFar) return kFar;
        return int(std::floor(v));
    }

private:
    float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    int pixelWidth_ = 1, pixelHeight_ = 1;
    double sx_ = 1, sy_ = 1;
};
