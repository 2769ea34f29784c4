#include "Surface.h"

#include "graph/Overlay.h"
#include "graph/VectorState.h"
#include "graph/core/Fonts.h"
#include "graph/core/Layout.h"
#include "interpreter/NumberText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Posted once when the surface gets dirty; delivering it paints the dirty
// rectangle, so drawings show at the next event pump without a full repaint.
const QEvent::Type kFlushEvent = QEvent::Type(QEvent::registerEventType());

// Clips the segment (x1, y1)-(x2, y2) to [lo, hiX] x [lo, hiY] (Liang-Barsky);
// false when nothing of it is inside.  A clipped end is put exactly on the
// boundary that cut it and interpolated from the nearer end, so ends far
// beyond the window (1e30) still give exact points for axis-parallel lines,
// and never a point outside the box.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    int k0 = -1, k1 = -1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
    const double bound[4] = {lo, hiX, lo, hiY};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            if (t > t0) { t0 = t; k0 = k; }
        } else if (t < t1) {
            t1 = t;
            k1 = k;
        }
        if (t0 > t1) return false;
    }
    const double ax = x1, ay = y1, bx = x2, by = y2;
    auto pointAt = [&](double t, int k, double& x, double& y) {
        if (k < 0) return;
        x = t <= 0.5 ? ax + t * dx : bx - (1 - t) * dx;
        y = t <= 0.5 ? ay + t * dy : by - (1 - t) * dy;
        if (k < 2) x = bound[k];
        else y = bound[k];
        x = std::clamp(x, lo, hiX);
        y = std::clamp(y, lo, hiY);
    };
    pointAt(t0, k0, x1, y1);
    pointAt(t1, k1, x2, y2);
    return true;
}

}  // namespace

QString PrintItem::numberText(double number) {
    const QString digits = QString::fromStdString(eqn::decimalText(number));
    return (digits.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

Surface::Surface(QWidget* parent) : QFrame(parent), printCache_(std::make_unique<PrintCache>()) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAttribute(Qt::WA_OpaquePaintEvent);
    backColor_ = palette().color(QPalette::Button).rgb() | 0xFF000000u;
    ratio_ = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    updatePen();
    resizeImages(contentsRect().width(), contentsRect().height());
}

Surface::~Surface() = default;

void Surface::setScaleMode(::ScaleMode mode) {
    ensureSize();
    if (mode != ::ScaleMode::Twips && mode != ::ScaleMode::Pixels) return;
    scaleMode_ = mode;
    resetMapping();
}

void Surface::Scale(float x1, float y1, float x2, float y2) {
    ensureSize();
    const float width = x2 - x1, height = y2 - y1;
    if (!(std::isfinite(width) && std::isfinite(height)) || width == 0 || height == 0) return;
    scaleMode_ = ::ScaleMode::User;
    setWindow(x1, y1, width, height);
}

// The world of Pixels and Twips counts logical pixels; the mapping goes to
// the images' device pixels.
void Surface::resetMapping() {
    switch (scaleMode_) {
    case ::ScaleMode::Pixels:
        setWindow(0, 0, float(clientW_), float(clientH_));
        break;
    case ::ScaleMode::Twips:
        setWindow(0, 0, float(clientW_ * kTwipsPerPixel), float(clientH_ * kTwipsPerPixel));
        break;
    case ::ScaleMode::User:
        setWindow(map_.left(), map_.top(), scaleWidth_, scaleHeight_);
        break;
    }
}

void Surface::setWindow(float left, float top, float width, float height) {
    scaleWidth_ = width;
    scaleHeight_ = height;
    if (ratio_ == 1 || clientW_ <= 0 || clientH_ <= 0) {
        map_ = ScaleMapping(left, top, width, height, imageW_, imageH_);
        return;
    }
    // Exactly ratio_ device pixels to a logical pixel: the mapping's window
    // spans the whole images, a fraction of a pixel beyond the client when
    // its device size was rounded up.
    const double spanX = double(imageW_) / (clientW_ * ratio_), spanY = double(imageH_) / (clientH_ * ratio_);
    map_ = ScaleMapping(left, top, float(width * spanX), float(height * spanY), imageW_, imageH_);
}

namespace {

// Device pixels covering `logical` pixels at the ratio (see Surface.h).
int deviceExtent(int logical, double ratio) {
    if (ratio == 1) return logical;
    return std::max(int(std::ceil(logical * ratio - 1e-6)), 0);
}

}  // namespace

void Surface::updatePen() {
    penSize_ = ratio_ == 1 ? drawWidth_ : std::max(1, int(std::lround(drawWidth_ * ratio_)));
    penSize_ = std::max(penSize_, minPen_);
    pen_ = penSize_ == 1 && !rasterPen() ? Pen::Copy : Pen::Other;
    dotPeriod_ = ratio_ == 1 ? 3 : std::max(3, int(std::lround(3 * ratio_)));
    // Wide dots of the bold look stay apart: a gap at least as wide as a dot.
    if (minPen_ > 1) dotPeriod_ = std::max(dotPeriod_, 2 * penSize_);
}

void Surface::setBoldLook(int penPixels, int textPixels) {
    minPen_ = std::max(penPixels, 1);
    minText_ = std::max(textPixels, 0);
    updatePen();
}

double Surface::printedFontSize() const {
    if (minText_ <= 0) return fontSize_;
    // Points to device pixels on the images: 96 dots per inch at ratio 1.
    const double pointsForMinimum = minText_ * 72.0 / (96.0 * ratio_);
    return std::max(fontSize_, pointsForMinimum);
}

void Surface::updateRatio() {
    const double ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    if (ratio == ratio_) return;
    ratio_ = ratio;
    updatePen();
    resizeImages(clientW_, clientH_);
}

void Surface::resizeImages(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int deviceW = deviceExtent(width, ratio_), deviceH = deviceExtent(height, ratio_);
    if (width == clientW_ && height == clientH_ && deviceW == imageW_ && deviceH == imageH_ &&
        !persistent_.isNull())
        return;
    unitPen_ = ratio_ == 1 ? 1 : std::max(1, int(std::lround(ratio_)));
    updatePen();
    QImage persistent(deviceW, deviceH, QImage::Format_RGB32);
    QImage screen(deviceW, deviceH, QImage::Format_RGB32);
    if (ratio_ != 1) {
        // Text printed on these images is rendered at the device resolution.
        for (QImage* image : {&persistent, &screen}) {
            image->setDotsPerMeterX(int(std::lround(image->dotsPerMeterX() * ratio_)));
            image->setDotsPerMeterY(int(std::lround(image->dotsPerMeterY() * ratio_)));
        }
    }
    persistent.fill(backColor_);
    screen.fill(backColor_);
    clearUpperVectorState();
    // Keep what was drawn, anchored at the top-left corner (rescaled when the
    // screen's ratio changed, a window moved to another screen).
    fillPersistentIfErased();
    const bool rescale = !persistent_.isNull() && clientW_ > 0 && clientH_ > 0 &&
                         (imageW_ != deviceExtent(clientW_, ratio_) || imageH_ != deviceExtent(clientH_, ratio_));
    QImage oldPersistent = persistent_, oldScreen = screenShared_ ? QImage() : screen_;
    if (rescale) {
        const QSize to(deviceExtent(clientW_, ratio_), deviceExtent(clientH_, ratio_));
        oldPersistent = oldPersistent.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!oldScreen.isNull()) oldScreen = oldScreen.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        clearUpperVectorState();
    }
    const int keepW = std::min(deviceW, oldPersistent.width()), keepH = std::min(deviceH, oldPersistent.height());
    for (int y = 0; y < keepH; ++y) {
        std::memcpy(persistent.scanLine(y), oldPersistent.constScanLine(y), std::size_t(keepW) * 4);
        if (!oldScreen.isNull()) std::memcpy(screen.scanLine(y), oldScreen.constScanLine(y), std::size_t(keepW) * 4);
    }
    persistent_ = std::move(persistent);
    screen_ = std::move(screen);
    clientW_ = width;
    clientH_ = height;
    imageW_ = deviceW;
    imageH_ = deviceH;
    cacheBits();
    resetMapping();
    markDirty(0, 0, imageW_ - 1, imageH_ - 1);
}

float Surface::TextWidth(const QString& text) const {
    ensureSize();
    const QString shown = isSymbolFont(fontName_) ? symbolText(text) : text;
    QImage scratch(1, 1, QImage::Format_RGB32);
    if (!screen_.isNull()) {
        scratch.setDotsPerMeterX(screen_.dotsPerMeterX());
        scratch.setDotsPerMeterY(screen_.dotsPerMeterY());
    }
    const QFontMetricsF metrics(standInFont(fontName_, printedFontSize(), fontBold_), &scratch);
    return float(map_.worldX(metrics.horizontalAdvance(shown)) - map_.worldX(0));
}

QImage Surface::Image() const {
    ensureSize();
    const_cast<Surface*>(this)->fillPersistentIfErased();
    if (ratio_ == 1) return persistent_.copy();
    // Area-averaged down to the logical size.
    QImage image = persistent_.scaled(clientW_, clientH_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDotsPerMeterX(int(std::lround(persistent_.dotsPerMeterX() / ratio_)));
    image.setDotsPerMeterY(int(std::lround(persistent_.dotsPerMeterY() / ratio_)));
    clearUpperVectorState();
    return image;
}

QImage Surface::ImageAsShown() const {
    ensureSize();
    QImage image = const_cast<Surface*>(this)->shownImage().copy();
    {
        QPainter painter(&image);
        for (QObject* child : children()) {
            const auto* overlay = qobject_cast<const Overlay*>(child);
            if (overlay && !overlay->isHidden()) overlay->paintOnImage(painter);
        }
    }
    if (ratio_ == 1) return image;
    const QImage device = image;
    image = device.scaled(clientW_, clientH_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDotsPerMeterX(int(std::lround(device.dotsPerMeterX() / ratio_)));
    image.setDotsPerMeterY(int(std::lround(device.dotsPerMeterY() / ratio_)));
    clearUpperVectorState();
    return image;
}

QRect Surface::toDevice(const QRect& logical) const {
    if (ratio_ == 1) return logical;
    const QRectF scaled(logical.x() * ratio_, logical.y() * ratio_, logical.width() * ratio_,
                        logical.height() * ratio_);
    return scaled.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(QRect(0, 0, imageW_, imageH_));
}

QRect Surface::toLogical(const QRect& device) const {
    if (ratio_ == 1) return device;
    const QRectF scaled(device.x() / ratio_, device.y() / ratio_, device.width() / ratio_,
                        device.height() / ratio_);
    return scaled.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(QRect(0, 0, clientW_, clientH_));
}

void Surface::cacheBits() {
    persistentBits_ = persistent_.isNull() ? nullptr : reinterpret_cast<QRgb*>(persistent_.bits());
    screenOwnBits_ = screen_.isNull() ? nullptr : reinterpret_cast<QRgb*>(screen_.bits());
    stride_ = persistent_.isNull() ? 0 : std::size_t(persistent_.bytesPerLine()) / sizeof(QRgb);
    updateTargets();
}

void Surface::fillPersistentIfErased() {
    if (!persistentErased_) return;
    persistent_.fill(backColor_);
    clearUpperVectorState();
    persistentErased_ = false;
    cacheBits();
}

void Surface::unshareScreen() {
    if (!screenShared_) return;
    if (persistentErased_) screen_.fill(backColor_);
    else if (!screen_.isNull()) std::memcpy(screen_.bits(), persistent_.constBits(), std::size_t(screen_.sizeInBytes()));
    clearUpperVectorState();
    screenShared_ = false;
    cacheBits();
}

QImage& Surface::shownImage() {
    if (!screenShared_) return screen_;
    fillPersistentIfErased();
    return persistent_;
}

void Surface::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    updateRatio();
    resizeImages(contentsRect().width(), contentsRect().height());
}

void Surface::erase() {
    ensureSize();
    // Both images become BackColor; the pixels are filled when first needed.
    persistentErased_ = true;
    screenShared_ = true;
    updateTargets();
    if (imageW_ > 0 && imageH_ > 0) markDirty(0, 0, imageW_ - 1, imageH_ - 1);
}

void Surface::ClearPicture() { erase(); }

void Surface::Cls() {
    erase();
    currentX_ = map_.left();
    currentY_ = map_.top();
}

void Surface::setBackColor(const QColor& colour) {
    backColor_ = colour.rgb() | 0xFF000000u;
    erase();
}

void Surface::plot(int col, int row, QRgb pen) {
    if (col < 0 || row < 0 || col >= imageW_ || row >= imageH_) return;
    const std::size_t at = std::size_t(row) * stride_ + std::size_t(col);
    if (rasterPen()) {
        screenBits_[at] = rasterOp(screenBits_[at], pen);
        if (alsoBits_) alsoBits_[at] = rasterOp(alsoBits_[at], pen);
    } else {
        screenBits_[at] = pen;
        if (alsoBits_) alsoBits_[at] = pen;
    }
}

void Surface::stampPoint(int col, int row, QRgb colour) {
    const QRgb pen = colour | 0xFF000000u;
    for (int dy = 0; dy < penSize_; ++dy)
        for (int dx = 0; dx < penSize_; ++dx) plot(col + dx, row + dy, pen);
    const int left = std::max(col, 0), top = std::max(row, 0);
    const int right = std::min(col + penSize_ - 1, imageW_ - 1), bottom = std::min(row + penSize_ - 1, imageH_ - 1);
    if (left <= right && top <= bottom) markDirty(left, top, right, bottom);
}

void Surface::Line(float x1, float y1, float x2, float y2) { drawSegment(x1, y1, x2, y2, foreColor_); }

void Surface::Line(float x1, float y1, float x2, float y2, const QColor& colour) {
    drawSegment(x1, y1, x2, y2, colour.rgb());
}

void Surface::drawSegment(float x1, float y1, float x2, float y2, QRgb colour) {
    ensureSize();
    currentX_ = x2;
    currentY_ = y2;
    if (imageW_ <= 0 || imageH_ <= 0) return;
    prepareToDraw();
    const QRgb pen = colour | 0xFF000000u;
    double c1 = map_.column(x1), r1 = map_.row(y1), c2 = map_.column(x2), r2 = map_.row(y2);
    if (!(std::isfinite(c1) && std::isfinite(r1) && std::isfinite(c2) && std::isfinite(r2))) return;
    // The walk goes through the top-left pixels of the pen's squares (the
    // pixels themselves for a one-pixel pen).
    const double startC = penStartReal(c1), startR = penStartReal(r1);
    const int wide = penSize_ - 1;
    // Clip to a ring one pen wide around the picture, so the Bresenham walk
    // stays short even for far-away ends.
    if (!clipSegment(c1, r1, c2, r2, -1.0 - wide, imageW_ + 1.0 + wide, imageH_ + 1.0 + wide)) return;
    int x = penStart(c1), y = penStart(r1);
    const int xe = penStart(c2), ye = penStart(r2);
    const bool dotted = drawStyle_ == ::DrawStyle::Dot;
    // Keep the dot pattern in phase with the unclipped start: steps until the
    // next dot (0: a dot now).
    int untilDot = 0;
    if (dotted) {
        const double skipped = std::max(std::fabs(x - startC), std::fabs(y - startR));
        const int phase = int(std::fmod(skipped, double(dotPeriod_)));
        untilDot = phase == 0 ? 0 : dotPeriod_ - phase;
    }
    const int dx = std::abs(xe - x), sx = x < xe ? 1 : -1;
    const int dy = -std::abs(ye - y), sy = y < ye ? 1 : -1;
    int err = dx + dy;
    const int x0 = x, y0 = y;
    if (wide == 0) {
        for (;;) {
            if (!dotted || untilDot == 0) plot(x, y, pen);
            if (dotted) untilDot = untilDot == 0 ? dotPeriod_ - 1 : untilDot - 1;
            if (x == xe && y == ye) break;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x += sx; }
            if (e2 <= dx) { err += dx; y += sy; }
        }
    } else {
        // A wide pen: each step a run of penSize_ pixels across the line, so
        // the line is that many pixels thick all along, and the steps' runs
        // never overlap, so each pixel is touched once (which keeps the
        // raster operations exact: a line drawn twice in Invert is gone).
        // The pen's square at the line's far end (in x or y) and every dot
        // are whole squares.
        const bool alongX = dx >= -dy;
        const bool forward = alongX ? sx > 0 : sy > 0;
        for (bool first = true;; first = false) {
            const bool last = x == xe && y == ye;
            if (!dotted || untilDot == 0) {
                const int length = dotted || (forward ? last : first) ? wide : 0;
                for (int along = 0; along <= length; ++along)
                    for (int across = 0; across <= wide; ++across) {
                        if (alongX) plot(x + along, y + across, pen);
                        else plot(x + across, y + along, pen);
                    }
            }
            if (dotted) untilDot = untilDot == 0 ? dotPeriod_ - 1 : untilDot - 1;
            if (last) break;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x += sx; }
            if (e2 <= dx) { err += dx; y += sy; }
        }
    }
    const int left = std::max(std::min(x0, xe), 0);
    const int right = std::min(std::max(x0, xe) + wide, imageW_ - 1);
    const int top = std::max(std::min(y0, ye), 0);
    const int bottom = std::min(std::max(y0, ye) + wide, imageH_ - 1);
    if (left <= right && top <= bottom) markDirty(left, top, right, bottom);
}

namespace {

// A text as Qt draws it in one font on one background colour, kept so that a
// later Print of it only copies pixels.  Positions are relative to the pen
// position on the baseline; glyphs land on whole pixels, so the picture only
// moves with the pen.
struct PrintedText {
    int ascent = 0;
    int lineHeight = 0;
    QRect dirty;                       // what a Print marks for repainting
    QRect box;                         // bounds of the pixels the glyphs touch
    std::vector<QPoint> touched;       // every pixel with some coverage
    std::vector<QRgb> drawn;           // its colour drawn on the background
};

struct PrintKey {
    QString fontName;
    double size;
    bool bold;
    int dotsX, dotsY;                  // resolution of the images drawn on
    QString text;
    QRgb colour, background;
    bool operator==(const PrintKey&) const = default;
};

size_t qHash(const PrintKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.fontName, k.size, k.bold, k.dotsX, k.dotsY, k.text, k.colour, k.background);
}

// The frame prints a few dozen distinct texts and numbers; the bounds only
// guard against a caller printing ever new ones.
constexpr qsizetype kMaxPrintedTexts = 2048;
constexpr qsizetype kMaxNumberTexts = 4096;

void drawText(QImage& image, const QFont& font, QRgb colour, QPoint baselineStart, const QString& text) {
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(colour));
        painter.drawText(baselineStart, text);
    }
    clearUpperVectorState();
}

// Draws the text once through Qt on a scratch image of the given resolution,
// records which pixels it covers (seen on black and on white, so that faint
// coverage is not missed) and their colour on the background.
PrintedText renderText(const PrintKey& key, const QString& shown) {
    PrintedText t;
    const QFont font = standInFont(key.fontName, key.size, key.bold);
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(key.dotsX);
    scratch.setDotsPerMeterY(key.dotsY);
    const QFontMetrics metrics(font, &scratch);
    t.ascent = metrics.ascent();
    t.lineHeight = metrics.height();
    const QRect advance(0, -t.ascent, metrics.horizontalAdvance(shown), t.lineHeight);
    t.dirty = metrics.boundingRect(shown).united(advance).adjusted(-1, -1, 1, 1);
    // Generous room around the layout boxes for antialiased edges.
    const int pad = t.lineHeight + 4;
    const QRect area = t.dirty.adjusted(-pad, -pad, pad, pad);
    const QPoint origin = -area.topLeft();
    auto canvas = [&](QRgb fill, QRgb pen) {
        QImage image(area.size(), QImage::Format_RGB32);
        image.setDotsPerMeterX(key.dotsX);
        image.setDotsPerMeterY(key.dotsY);
        image.fill(fill);
        drawText(image, font, pen, origin, shown);
        return image;
    };
    const QImage onBlack = canvas(0xFF000000u, 0xFFFFFFFFu);
    const QImage onWhite = canvas(0xFFFFFFFFu, 0xFF000000u);
    const QImage onBackground = canvas(key.background, key.colour);
    for (int y = 0; y < area.height(); ++y) {
        const QRgb* black = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        const QRgb* white = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        const QRgb* drawn = reinterpret_cast<const QRgb*>(onBackground.constScanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            if (black[x] == 0xFF000000u && white[x] == 0xFFFFFFFFu && drawn[x] == key.background) continue;
            const QPoint at = QPoint(x, y) + area.topLeft();
            t.touched.push_back(at);
            t.drawn.push_back(drawn[x]);
            t.box = t.box.united(QRect(at, QSize(1, 1)));
        }
    }
    return t;
}

}  // namespace

struct PrintCache {
    QHash<PrintKey, PrintedText> texts;
    QHash<quint64, QString> numbers;  // keyed by the bits of the value, NaNs too
};

// Texts are drawn by copying the pixels Qt drew for the same text, font and
// colour on the background colour, where every pixel beneath is that colour;
// elsewhere (over other drawing) Qt draws the text itself.  Either way the
// pixels are those of Qt's own text drawing.
void Surface::Print(std::initializer_list<PrintItem> items) {
    ensureSize();
    QString text;
    for (const PrintItem& item : items) {
        if (!item.isNumber()) {
            text += item.text();
            continue;
        }
        double number = item.number();
        if (number == 0) number = 0;  // one text for 0 and -0
        quint64 bits;
        std::memcpy(&bits, &number, sizeof bits);
        auto& numbers = printCache_->numbers;
        auto known = numbers.constFind(bits);
        if (known == numbers.constEnd()) {
            if (numbers.size() >= kMaxNumberTexts) numbers.clear();
            known = numbers.insert(bits, PrintItem::numberText(number));
        }
        text += *known;
    }
    const QString shown = isSymbolFont(fontName_) ? symbolText(text) : text;
    if (screen_.isNull()) {
        // No pixels: the line moves by the font's height at the screen's resolution.
        const QFontMetrics metrics(standInFont(fontName_, printedFontSize(), fontBold_));
        currentX_ = map_.left();
        currentY_ = float(map_.worldY(map_.row(currentY_) + metrics.height() * ratio_));
        return;
    }
    auto& cache = printCache_->texts;
    const double size = printedFontSize();
    const PrintKey key{fontName_, size, fontBold_, screen_.dotsPerMeterX(), screen_.dotsPerMeterY(),
                       shown, foreColor_, backColor_};
    auto found = cache.constFind(key);
    if (found == cache.constEnd()) {
        if (cache.size() >= kMaxPrintedTexts) cache.clear();
        found = cache.insert(key, renderText(key, shown));
    }
    const PrintedText& t = *found;
    const int col = map_.pixelColumn(currentX_), row = map_.pixelRow(currentY_);
    const QPoint pen(col, row + t.ascent);
    if (!shown.isEmpty() && imageW_ > 0 && imageH_ > 0) {
        prepareToDraw();
        const QRect client(0, 0, imageW_, imageH_);
        auto print = [&](QImage& image, QRgb* bits) {
            const QRect box = t.box.translated(pen);
            if (!box.intersects(client)) return;
            const bool inside = client.contains(box);
            bool plain = true;
            for (const QPoint& p : t.touched) {
                const QPoint at = p + pen;
                if (!inside && !client.contains(at)) continue;
                if (bits[std::size_t(at.y()) * stride_ + std::size_t(at.x())] != backColor_) {
                    plain = false;
                    break;
                }
            }
            if (!plain) {
                drawText(image, standInFont(fontName_, size, fontBold_), foreColor_, pen, shown);
                return;
            }
            for (std::size_t k = 0; k < t.touched.size(); ++k) {
                const QPoint at = t.touched[k] + pen;
                if (inside || client.contains(at)) bits[std::size_t(at.y()) * stride_ + std::size_t(at.x())] = t.drawn[k];
            }
        };
        QImage& onScreen = shownImage();  // its pixels are real: drawing was prepared
        print(onScreen, screenBits_);
        if (alsoBits_) print(persistent_, alsoBits_);
        cacheBits();
        const QRect ink = t.dirty.translated(pen).intersected(client);
        if (!ink.isEmpty()) markDirty(ink.left(), ink.top(), ink.right(), ink.bottom());
    }
    currentX_ = map_.left();
    currentY_ = float(map_.worldY(map_.row(currentY_) + t.lineHeight));
}

void Surface::setMousePointer(::MousePointer pointer) {
    mousePointer_ = pointer;
    if (pointer == ::MousePointer::Hourglass) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

QRect Surface::takeDirty() {
    if (dirtyLeft_ > dirtyRight_) return {};
    const QRect r(QPoint(dirtyLeft_, dirtyTop_), QPoint(dirtyRight_, dirtyBottom_));
    dirtyLeft_ = 1;
    dirtyRight_ = 0;
    return r;
}

void Surface::scheduleFlush() {
    if (flushPosted_) return;
    flushPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kFlushEvent));
}

void Surface::flushToScreen() {
    ensureSize();
    const QRect r = takeDirty();
    if (r.isEmpty() || !isVisible()) return;  // a hidden surface is painted whole when shown
    repaint(toLogical(r).translated(clientOrigin()));
}

void Surface::Refresh() {
    ensureSize();
    screenShared_ = true;  // the screen shows the persistent image again
    updateTargets();
    if (imageW_ > 0 && imageH_ > 0) markDirty(0, 0, imageW_ - 1, imageH_ - 1);
    flushToScreen();
}

bool Surface::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
    case QEvent::ParentChange:
        updateRatio();  // the window may be on a screen of another ratio
        break;
    default:
        if (event->type() == kFlushEvent) {
            flushPosted_ = false;
            flushToScreen();
            return true;
        }
        break;
    }
    return QFrame::event(event);
}

void Surface::paintEvent(QPaintEvent* event) {
    ensureSize();
    const QRect client = contentsRect();
    {
        QPainter painter(this);
        if (!client.contains(event->rect())) drawFrame(&painter);
        if (ratio_ == 1) {
            for (const QRect& r : event->region()) {
                const QRect area = r.intersected(client);
                if (!area.isEmpty())
                    painter.drawImage(area.topLeft(), shownImage(), area.translated(-client.topLeft()));
            }
        } else {
            // The images' pixels go 1:1 to the device pixels, the client's
            // top-left at the device pixel nearest to where Qt puts it.
            painter.setClipRect(client, Qt::IntersectClip);
            const QTransform deviceMap = painter.deviceTransform();
            const QPoint origin = deviceMap.map(QPointF(client.topLeft())).toPoint();
            painter.setWorldTransform(deviceMap.inverted());
            const QImage& shown = shownImage();
            for (const QRect& r : event->region()) {
                const QRect area = toDevice(r.intersected(client).translated(-client.topLeft()));
                if (!area.isEmpty()) painter.drawImage(QRectF(area.translated(origin)), shown, QRectF(area));
            }
        }
    }
    clearUpperVectorState();  // a plotting loop may go on right after a repaint
    // What was drawn inside the painted area is now on screen.
    if (dirtyLeft_ <= dirtyRight_ &&
        event->region().contains(toLogical(QRect(QPoint(dirtyLeft_, dirtyTop_), QPoint(dirtyRight_, dirtyBottom_)))
                                     .translated(client.topLeft())))
        takeDirty();
}
