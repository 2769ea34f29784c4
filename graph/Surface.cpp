#include "Surface.h"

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
    resizeImages(contentsRect().width(), contentsRect().height());
}

Surface::~Surface() = default;

void Surface::setScaleMode(int mode) {
    ensureSize();
    if (mode != ScaleMode::Twips && mode != ScaleMode::Pixels) return;
    scaleMode_ = mode;
    resetMapping();
}

void Surface::Scale(float x1, float y1, float x2, float y2) {
    ensureSize();
    const float width = x2 - x1, height = y2 - y1;
    if (!(std::isfinite(width) && std::isfinite(height)) || width == 0 || height == 0) return;
    scaleMode_ = ScaleMode::User;
    map_ = ScaleMapping(x1, y1, width, height, clientW_, clientH_);
}

void Surface::resetMapping() {
    switch (scaleMode_) {
    case ScaleMode::Pixels:
        map_ = ScaleMapping(0, 0, float(clientW_), float(clientH_), clientW_, clientH_);
        break;
    case ScaleMode::Twips:
        map_ = ScaleMapping(0, 0, float(clientW_ * kTwipsPerPixel), float(clientH_ * kTwipsPerPixel),
                            clientW_, clientH_);
        break;
    default:
        map_ = ScaleMapping(map_.left(), map_.top(), map_.width(), map_.height(), clientW_, clientH_);
        break;
    }
}

void Surface::resizeImages(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == clientW_ && height == clientH_ && !persistent_.isNull()) return;
    QImage persistent(width, height, QImage::Format_RGB32);
    QImage screen(width, height, QImage::Format_RGB32);
    persistent.fill(backColor_);
    screen.fill(backColor_);
    clearUpperVectorState();
    // Keep what was drawn, anchored at the top-left corner.
    fillPersistentIfErased();
    const int keepW = std::min(width, clientW_), keepH = std::min(height, clientH_);
    for (int y = 0; y < keepH; ++y) {
        std::memcpy(persistent.scanLine(y), persistent_.constScanLine(y), std::size_t(keepW) * 4);
        if (!screenShared_) std::memcpy(screen.scanLine(y), screen_.constScanLine(y), std::size_t(keepW) * 4);
    }
    persistent_ = std::move(persistent);
    screen_ = std::move(screen);
    clientW_ = width;
    clientH_ = height;
    cacheBits();
    resetMapping();
    markDirty(0, 0, clientW_ - 1, clientH_ - 1);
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
    resizeImages(contentsRect().width(), contentsRect().height());
}

void Surface::erase() {
    ensureSize();
    // Both images become BackColor; the pixels are filled when first needed.
    persistentErased_ = true;
    screenShared_ = true;
    updateTargets();
    if (clientW_ > 0 && clientH_ > 0) markDirty(0, 0, clientW_ - 1, clientH_ - 1);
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
    if (col < 0 || row < 0 || col >= clientW_ || row >= clientH_) return;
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
    const int half = (drawWidth_ - 1) / 2;
    for (int dy = 0; dy < drawWidth_; ++dy)
        for (int dx = 0; dx < drawWidth_; ++dx) plot(col - half + dx, row - half + dy, pen);
    markDirty(std::max(col - half, 0), std::max(row - half, 0),
              std::min(col - half + drawWidth_ - 1, clientW_ - 1),
              std::min(row - half + drawWidth_ - 1, clientH_ - 1));
}

void Surface::Line(float x1, float y1, float x2, float y2) { drawSegment(x1, y1, x2, y2, foreColor_); }

void Surface::Line(float x1, float y1, float x2, float y2, const QColor& colour) {
    drawSegment(x1, y1, x2, y2, colour.rgb());
}

void Surface::drawSegment(float x1, float y1, float x2, float y2, QRgb colour) {
    ensureSize();
    currentX_ = x2;
    currentY_ = y2;
    if (clientW_ <= 0 || clientH_ <= 0) return;
    prepareToDraw();
    const QRgb pen = colour | 0xFF000000u;
    double c1 = map_.column(x1), r1 = map_.row(y1), c2 = map_.column(x2), r2 = map_.row(y2);
    if (!(std::isfinite(c1) && std::isfinite(r1) && std::isfinite(c2) && std::isfinite(r2))) return;
    const double startC = std::floor(c1), startR = std::floor(r1);
    // Clip to a one-pixel ring around the client area, so the Bresenham walk
    // stays short even for far-away ends.
    if (!clipSegment(c1, r1, c2, r2, -1.0, clientW_ + 1.0, clientH_ + 1.0)) return;
    int x = int(std::floor(c1)), y = int(std::floor(r1));
    const int xe = int(std::floor(c2)), ye = int(std::floor(r2));
    // Keep the dot pattern in phase with the unclipped start.
    int phase = 0;
    if (drawStyle_ == DrawStyle::Dot) {
        const double skipped = std::max(std::fabs(x - startC), std::fabs(y - startR));
        phase = int(std::fmod(skipped, 3.0));
    }
    const bool dotted = drawStyle_ == DrawStyle::Dot;
    const int dx = std::abs(xe - x), sx = x < xe ? 1 : -1;
    const int dy = -std::abs(ye - y), sy = y < ye ? 1 : -1;
    int err = dx + dy;
    const bool thin = drawWidth_ == 1;
    for (int k = phase;; ++k) {
        if (!dotted || k % 3 == 0) {
            if (thin) plot(x, y, pen);
            else stampPoint(x, y, pen);
        }
        if (x == xe && y == ye) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    const int half = (drawWidth_ - 1) / 2;
    const int left = std::max(std::min(int(std::floor(c1)), xe) - half, 0);
    const int right = std::min(std::max(int(std::floor(c1)), xe) - half + drawWidth_ - 1, clientW_ - 1);
    const int top = std::max(std::min(int(std::floor(r1)), ye) - half, 0);
    const int bottom = std::min(std::max(int(std::floor(r1)), ye) - half + drawWidth_ - 1, clientH_ - 1);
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
        const QFontMetrics metrics(standInFont(fontName_, fontSize_, fontBold_));
        currentX_ = map_.left();
        currentY_ = float(map_.worldY(map_.row(currentY_) + metrics.height()));
        return;
    }
    auto& cache = printCache_->texts;
    const PrintKey key{fontName_, fontSize_, fontBold_, screen_.dotsPerMeterX(), screen_.dotsPerMeterY(),
                       shown, foreColor_, backColor_};
    auto found = cache.constFind(key);
    if (found == cache.constEnd()) {
        if (cache.size() >= kMaxPrintedTexts) cache.clear();
        found = cache.insert(key, renderText(key, shown));
    }
    const PrintedText& t = *found;
    const int col = map_.pixelColumn(currentX_), row = map_.pixelRow(currentY_);
    const QPoint pen(col, row + t.ascent);
    if (!shown.isEmpty() && clientW_ > 0 && clientH_ > 0) {
        prepareToDraw();
        const QRect client(0, 0, clientW_, clientH_);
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
                drawText(image, standInFont(fontName_, fontSize_, fontBold_), foreColor_, pen, shown);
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

void Surface::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == MousePointer::Hourglass) setCursor(Qt::WaitCursor);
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
    repaint(r.translated(clientOrigin()));
}

void Surface::Refresh() {
    ensureSize();
    screenShared_ = true;  // the screen shows the persistent image again
    updateTargets();
    if (clientW_ > 0 && clientH_ > 0) markDirty(0, 0, clientW_ - 1, clientH_ - 1);
    flushToScreen();
}

bool Surface::event(QEvent* event) {
    if (event->type() == kFlushEvent) {
        flushPosted_ = false;
        flushToScreen();
        return true;
    }
    return QFrame::event(event);
}

void Surface::paintEvent(QPaintEvent* event) {
    ensureSize();
    const QRect client = contentsRect();
    {
        QPainter painter(this);
        if (!client.contains(event->rect())) drawFrame(&painter);
        for (const QRect& r : event->region()) {
            const QRect area = r.intersected(client);
            if (!area.isEmpty())
                painter.drawImage(area.topLeft(), shownImage(), area.translated(-client.topLeft()));
        }
    }
    clearUpperVectorState();  // a plotting loop may go on right after a repaint
    // What was drawn inside the painted area is now on screen.
    if (dirtyLeft_ <= dirtyRight_ &&
        event->region().contains(QRect(QPoint(dirtyLeft_, dirtyTop_), QPoint(dirtyRight_, dirtyBottom_))
                                     .translated(client.topLeft())))
        takeDirty();
}
