#pragma once
// The drawing surface of a graph window: a picture box with a sunken border
// whose client area carries a user coordinate system (Scale) in which the
// pages draw points, lines and short texts.
//
// Two images back it, both covering the client area:
//  - the persistent image, what AutoRedraw on draws into and Image() returns;
//  - the screen image, what the window shows.  AutoRedraw on draws into both;
//    AutoRedraw off draws into the screen image only, so Refresh() (a repaint
//    from the persistent image) wipes that drawing.
// Erasing and Refresh() copy no pixels at once: an erased image is filled when
// something is first drawn on it or read from it, and while the screen image
// equals the persistent one (after an erase or a Refresh(), until drawing with
// AutoRedraw off) one image of pixels stands for both.  So erasing and
// redrawing a frame costs one fill per surface, and AutoRedraw on one write.
// Paint events never wipe anything by themselves: Qt repaints the surface when
// an overlay picture moves or the window is shown or activated, and a wipe at
// such moments would break the invert-and-restore lines of the animations.
//
// Repaint policy: drawing only writes pixels and widens a dirty rectangle.
// The dirty rectangle is painted (and only it) the next time events are
// processed, or at once by flushToScreen(), which a plotting loop that does
// not process events calls every few milliseconds so the curve shows as it
// grows.
//
// Pixels: a world point is drawn in the pixel given by ScaleMapping (floor of
// the real column and row).  Lines include both end pixels, touch each pixel
// once, and are clipped to the client area.
//
// Screens scaled by a device pixel ratio r (QT_SCALE_FACTOR 1.25, 2...): the
// images hold device pixels, ceil(client size x r) of them, so that Qt shows
// them 1:1 instead of stretching a logical-size image (which blurs, and turns
// a 1-pixel line into columns alternately 1 and 2 device pixels wide).  The
// mapping runs from the world to these pixels; the world of Pixels and Twips
// stays logical.  A pen is round(DrawWidth x r) device pixels (at least 1) and
// a point is a square of that side centred on its world point, so every line
// is the same whole number of pixels wide all along; the dot pattern is one
// pen square every round(3 r) steps.  Print renders at r times the resolution.
// Image() and ImageAsShown() (the clipboard's copy) are scaled smoothly down to
// the logical size: drawings are pixel writes with no record to draw them again.
// Ceil rather than round: a client at a fractional device offset spans up to
// ceil(size x r) device pixels, all of which must be painted.  At r = 1 all of
// this is the plain one-pixel drawing.

#include "graph/Mapping.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>
#include <cmath>
#include <initializer_list>
#include <memory>

// The surface's modes, each a named enumeration; the values are the numeric
// codes of the modes they stand for.
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };
enum class DrawStyle { Solid = 0, Dot = 2 };
enum class DrawMode { NotMergePen = 2, Invert = 6, CopyPen = 13 };
enum class MousePointer { Default = 0, Hourglass = 11 };

// One item of Print: a text, or a number written as a printed number: a
// leading blank when it is not negative, the shortest decimal form (decimal
// comma), and always a trailing blank: 5 -> " 5 ", -5 -> "-5 ", 2.5 -> " 2,5 ".
class PrintItem {
public:
    PrintItem(const QString& text) : text_(text) {}
    PrintItem(const char* text) : text_(QString::fromUtf8(text)) {}
    PrintItem(double number) : number_(number), isNumber_(true) {}
    PrintItem(int number) : number_(number), isNumber_(true) {}

    bool isNumber() const { return isNumber_; }
    // What is printed (Print keeps the texts of the numbers it prints).
    QString text() const { return isNumber_ ? numberText(number_) : text_; }
    double number() const { return number_; }

    static QString numberText(double number);

private:
    QString text_;
    double number_ = 0;
    bool isNumber_ = false;
};

class Surface : public QFrame {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    // Coordinate system (ScaleMode): Pixels; Twips (15 to a pixel, the mode at
    // creation); User (set by Scale).  Setting Twips or Pixels resets the
    // origin to the top-left corner; setting User is ignored (Scale sets it).
    ::ScaleMode ScaleMode() const { return scaleMode_; }
    void setScaleMode(::ScaleMode mode);
    float ScaleLeft() const { return mapping().left(); }
    float ScaleTop() const { return mapping().top(); }
    float ScaleWidth() const { ensureSize(); return scaleWidth_; }
    float ScaleHeight() const { ensureSize(); return scaleHeight_; }
    // (x1, y1) becomes the top-left corner of the client area, (x2, y2) the
    // bottom-right one.  A zero width or height is ignored.
    void Scale(float x1, float y1, float x2, float y2);
    // From the world to the images' pixels.  On a scaled screen these are
    // device pixels, exactly pixelRatio() to a logical pixel, and the
    // mapping's window spans the whole images (when their size was rounded
    // up, a fraction of a pixel more than ScaleWidth and ScaleHeight).
    const ScaleMapping& mapping() const { ensureSize(); return map_; }

    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) {
        autoRedraw_ = on;
        updateTargets();
    }

    // Assigning the empty picture: both images become plain BackColor.
    void ClearPicture();
    // Erases like ClearPicture and puts CurrentX, CurrentY at the top-left.
    void Cls();

    // Colours are opaque RGB: a QRgb such as QBColor(9) converts implicitly.
    QColor BackColor() const { return QColor(backColor_); }
    // Sets the background colour and erases the surface to it.
    void setBackColor(const QColor& colour);
    QColor ForeColor() const { return QColor(foreColor_); }
    void setForeColor(const QColor& colour) { foreColor_ = colour.rgb() | 0xFF000000u; }

    // Pen width in pixels (1 in this program).  A wider pen draws a point as
    // a square and a line as runs that wide across it, each pixel once.
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width) {
        drawWidth_ = width < 1 ? 1 : width;
        updatePen();
    }
    // DrawStyle: Solid; Dot, one pixel on and two off from the first end.
    // Points are unaffected.
    ::DrawStyle DrawStyle() const { return drawStyle_; }
    void setDrawStyle(::DrawStyle style) { drawStyle_ = style; }
    // DrawMode: CopyPen; NotMergePen: pixel = NOT (pen OR pixel); Invert:
    // pixel = NOT pixel.
    ::DrawMode DrawMode() const { return drawMode_; }
    void setDrawMode(::DrawMode mode) {
        drawMode_ = mode;
        updatePen();
    }

    // The bold look of a projected page: every pen at least `penPixels`
    // device pixels wide (DrawWidth 1 included; dots spaced two pens apart)
    // and every printed text at least `textPixels` device pixels tall (its
    // font's pixel size). Drawing already done keeps its look. (1, 0) is the
    // ordinary look.
    void setBoldLook(int penPixels, int textPixels);
    int minimumPenPixels() const { return minPen_; }
    int minimumTextPixels() const { return minText_; }
    // The point size Print draws the current font at: FontSize, or larger
    // to reach the bold look's text height.
    double printedFontSize() const;

    // Font of Print.  A property not set keeps its last value; a new surface
    // has "MS Sans Serif", 8.25 points, not bold.
    QString FontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    double FontSize() const { return fontSize_; }
    void setFontSize(double points) { if (points > 0) fontSize_ = points; }
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool bold) { fontBold_ = bold; }

    float CurrentX() const { return currentX_; }
    void setCurrentX(float x) { currentX_ = x; }
    float CurrentY() const { return currentY_; }
    void setCurrentY(float y) { currentY_ = y; }

    // A segment in ForeColor (or the given colour) with the current DrawStyle,
    // DrawWidth and DrawMode; CurrentX, CurrentY move to its end.
    void Line(float x1, float y1, float x2, float y2);
    void Line(float x1, float y1, float x2, float y2, const QColor& colour);

    // One point in the colour with the current DrawMode: a direct pixel write
    // with no repaint; CurrentX, CurrentY move to it.  A point whose pixel is
    // outside the picture draws nothing.
    void PSet(float x, float y, QRgb colour) {
        if (needsPrepare_) [[unlikely]] {
            // Out of line, so that no value of the point lives across a call
            // on the common path.
            preparedPSet(x, y, colour);
            return;
        }
        currentX_ = x;
        currentY_ = y;
        const double c = map_.column(x), r = map_.row(y);
        if (!(c >= 0 && c < imageW_ && r >= 0 && r < imageH_)) return;  // also NaN
        if (pen_ == Pen::Copy) {
            const int col = int(c), row = int(r);
            const std::size_t at = std::size_t(row) * stride_ + std::size_t(col);
            const QRgb pen = colour | 0xFF000000u;
            screenBits_[at] = pen;
            if (alsoBits_) alsoBits_[at] = pen;
            markDirty(col, row, col, row);
        } else {
            stampPoint(penStart(c), penStart(r), colour);
        }
    }
    void PSet(float x, float y, const QColor& colour) { PSet(x, y, colour.rgb()); }
    void PSet(float x, float y, Qt::GlobalColor) = delete;  // would convert to a tiny QRgb

    // Prints the items one after another (nothing in between) with the text's
    // top-left corner at (CurrentX, CurrentY), in the current font and
    // ForeColor, without background.  A Symbol-font text shows its glyphs
    // (symbolText).  Afterwards CurrentX is ScaleLeft and CurrentY is one
    // line lower.
    void Print(std::initializer_list<PrintItem> items);
    template <class... Items>
    void Print(const Items&... items) { Print({PrintItem(items)...}); }

    // The width of a text as Print would draw it now, in world units.
    float TextWidth(const QString& text) const;

    // A deep copy of the persistent image (RGB32, the client's logical size;
    // scaled down smoothly from the device pixels on a scaled screen).
    QImage Image() const;
    // What the window shows, as Image() gives the persistent image: the
    // screen image with the overlay pictures shown over it (balls, markers,
    // arrowheads) in their stacking order, at the client's logical size.
    // Copiar puts it on the clipboard.
    QImage ImageAsShown() const;
    // The persistent image as drawn, in device pixels (Image() at r = 1).
    QImage deviceImage() const {
        ensureSize();
        const_cast<Surface*>(this)->fillPersistentIfErased();
        return persistent_.copy();
    }
    // A deep copy of what the window shows, without overlay pictures, in
    // device pixels.
    QImage screenImage() const {
        ensureSize();
        return const_cast<Surface*>(this)->shownImage().copy();
    }

    // MousePointer: Hourglass, or Default (the arrow).
    ::MousePointer MousePointer() const { return mousePointer_; }
    void setMousePointer(::MousePointer pointer);

    // Paints what was drawn since the last paint, now (a few µs for a strip),
    // without processing any event.  Does nothing while the surface is hidden.
    void flushToScreen();
    // Repaints the window from the persistent image, wiping what AutoRedraw
    // off drew.
    void Refresh();

    // Client area size in (logical) pixels.
    int clientWidth() const { ensureSize(); return clientW_; }
    int clientHeight() const { ensureSize(); return clientH_; }
    // Top-left pixel of the client area in widget coordinates.
    QPoint clientOrigin() const { return contentsRect().topLeft(); }

    // Follows a change of its screen's scale at once (a projected page):
    // the images at the new resolution, what was drawn scaled onto them.
    void followScreen() { updateRatio(); }

    // Device pixels per logical pixel of the screen the surface is on (1 on
    // an unscaled screen), and the size of the images in device pixels.
    double pixelRatio() const { return ratio_; }
    int deviceWidth() const { ensureSize(); return imageW_; }
    int deviceHeight() const { ensureSize(); return imageH_; }
    // Side in device pixels of a one-pixel pen (round(r), at least 1).
    int unitPenSize() const { return unitPen_; }
    // First device pixel of a one-pixel pen's square centred on the real
    // column or row v: the pixel containing v when the square is one pixel.
    int unitSquareStart(double v) const {
        return ScaleMapping::floorClamped(unitPen_ == 1 ? v : v - (unitPen_ - 1) * 0.5);
    }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // How a point is drawn: a plain one-pixel write, or through stampPoint
    // (raster operations, wider pens).
    enum class Pen { Copy, Other };
    bool rasterPen() const { return drawMode_ == ::DrawMode::NotMergePen || drawMode_ == ::DrawMode::Invert; }
    void updatePen();
    // First pixel of the pen's square for a point at the real column or row v:
    // at r = 1 the square reaches (DrawWidth - 1) / 2 pixels before the
    // point's pixel; on a scaled screen it is centred on the point.
    double penStartReal(double v) const {
        if (ratio_ == 1) return std::floor(v) - (penSize_ - 1) / 2;
        return std::floor(v - (penSize_ - 1) * 0.5);
    }
    int penStart(double v) const { return int(penStartReal(v)); }  // v near the picture
    // Reads the screen's device pixel ratio; a change redraws the images at
    // the new resolution.
    void updateRatio();
    // The device pixels of a client rectangle in logical pixels and the
    // logical pixels covering a rectangle of device pixels (a pixel wider
    // each way on a scaled screen, for Qt's rounding of fractional edges).
    QRect toDevice(const QRect& logical) const;
    QRect toLogical(const QRect& device) const;

    QRgb rasterOp(QRgb pixel, QRgb pen) const {
        return drawMode_ == ::DrawMode::Invert ? ~pixel | 0xFF000000u : ~(pen | pixel) | 0xFF000000u;
    }
    void markDirty(int left, int top, int right, int bottom) {
        if (dirtyLeft_ > dirtyRight_) {
            dirtyLeft_ = left; dirtyTop_ = top; dirtyRight_ = right; dirtyBottom_ = bottom;
            scheduleFlush();
            return;
        }
        if (left < dirtyLeft_) dirtyLeft_ = left;
        if (top < dirtyTop_) dirtyTop_ = top;
        if (right > dirtyRight_) dirtyRight_ = right;
        if (bottom > dirtyBottom_) dirtyBottom_ = bottom;
    }
    void scheduleFlush();
    // Qt delays the resize event of a hidden widget until it is shown; the
    // images follow the client size at every entry point but PSet (which
    // follows Scale, itself an entry point).
    void ensureSize() const {
        // The client area only changes with the widget's size or its border.
        if (size() == checkedSize_ && frameWidth() == checkedFrame_) return;
        const QRect client = contentsRect();
        if (client.width() != clientW_ || client.height() != clientH_)
            const_cast<Surface*>(this)->resizeImages(client.width(), client.height());
        checkedSize_ = size();
        checkedFrame_ = frameWidth();
    }
    void resetMapping();
    // The window of Scale (or of Pixels and Twips) on the current images.
    void setWindow(float left, float top, float width, float height);
    // Images for a client of width x height logical pixels at the current ratio.
    void resizeImages(int width, int height);
    void cacheBits();
    void erase();

    // The lazy images.  The screen image stands in the persistent one while
    // screenShared_; the persistent image is all BackColor while
    // persistentErased_, whatever its pixels.
    void fillPersistentIfErased();
    // The screen image as its own pixels, before drawing on it alone.
    void unshareScreen();
    // Makes the pixels a drawing writes to real, for the current AutoRedraw.
    void prepareToDraw() {
        if (autoRedraw_) fillPersistentIfErased();
        else unshareScreen();
    }
    // Prepares the drawing, then sets the point.
    [[gnu::noinline, gnu::cold]] void preparedPSet(float x, float y, QRgb colour) {
        prepareToDraw();
        PSet(x, y, colour);
    }
    // The image that holds what the window shows (its pixels made real).
    QImage& shownImage();
    // Where drawing writes: screenBits_ always, alsoBits_ as well when not null.
    void updateTargets() {
        screenBits_ = screenShared_ ? persistentBits_ : screenOwnBits_;
        alsoBits_ = autoRedraw_ && !screenShared_ ? persistentBits_ : nullptr;
        needsPrepare_ = autoRedraw_ ? persistentErased_ : screenShared_;
    }
    // The pen's square with its top-left pixel at (col, row).
    void stampPoint(int col, int row, QRgb colour);
    void plot(int col, int row, QRgb pen);
    void drawSegment(float x1, float y1, float x2, float y2, QRgb colour);
    QRect takeDirty();

    QImage persistent_;
    QImage screen_;
    QRgb* persistentBits_ = nullptr;
    QRgb* screenOwnBits_ = nullptr;   // screen_'s pixels
    QRgb* screenBits_ = nullptr;      // what the window shows: screen_ or persistent_
    QRgb* alsoBits_ = nullptr;        // the persistent pixels when drawn apart
    bool screenShared_ = false;
    bool persistentErased_ = false;
    bool needsPrepare_ = false;
    std::size_t stride_ = 0;  // pixels per image line
    int clientW_ = 0, clientH_ = 0;  // logical
    int imageW_ = 0, imageH_ = 0;    // device pixels: the images' size
    double ratio_ = 1;               // device pixels per logical pixel
    int unitPen_ = 1;                // a one-pixel pen in device pixels
    int penSize_ = 1;                // the current pen in device pixels
    int dotPeriod_ = 3;              // steps from one dot to the next
    int minPen_ = 1;                 // the bold look: smallest pen, device pixels
    int minText_ = 0;                // the bold look: smallest text, device pixels
    mutable QSize checkedSize_{-1, -1};  // widget size and border when the images last matched
    mutable int checkedFrame_ = -1;

    ::ScaleMode scaleMode_ = ::ScaleMode::Twips;
    ScaleMapping map_;
    float scaleWidth_ = 1, scaleHeight_ = 1;  // the window's size as set
    bool autoRedraw_ = false;
    QRgb backColor_;
    QRgb foreColor_ = 0xFF000000u;
    int drawWidth_ = 1;
    ::DrawStyle drawStyle_ = ::DrawStyle::Solid;
    ::DrawMode drawMode_ = ::DrawMode::CopyPen;
    Pen pen_ = Pen::Copy;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    float currentX_ = 0, currentY_ = 0;
    ::MousePointer mousePointer_ = ::MousePointer::Default;
    // Texts Print has drawn, kept so that printing the same text again (every
    // frame prints the same few dozen) only copies pixels, and the texts of
    // the numbers printed; both bounded, both this surface's own.
    std::unique_ptr<struct PrintCache> printCache_;

    // Pixels changed since the last paint, inclusive; empty when left > right.
    int dirtyLeft_ = 1, dirtyTop_ = 1, dirtyRight_ = 0, dirtyBottom_ = 0;
    bool flushPosted_ = false;
};
