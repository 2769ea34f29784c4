#include "Overlay.h"

#include "graph/Surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Logical pixels the widget reaches beyond the picture on a scaled screen:
// room for the picture's fractional place inside it and Qt's rounding.
constexpr int kSlack = 3;

}  // namespace

Overlay::Overlay(Surface* surface, const QImage& picture) : QWidget(surface), surface_(surface), picture_(picture) {
    fitToRatio();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Overlay::fitToRatio() {
    const double ratio = surface_->pixelRatio();
    const int side = ratio == 1 ? kSize : kSize + kSlack;
    if (width() == side && height() == side) return;
    setFixedSize(side, side);
    // Until moved, the picture stays at the widget's top-left corner.
    const QPoint inClient = pos() - surface_->clientOrigin();
    devicePosition_ = ratio == 1 ? inClient
                                 : QPoint(int(std::lround(inClient.x() * ratio)), int(std::lround(inClient.y() * ratio)));
}

void Overlay::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Overlay::Move(float left, float top) {
    const ScaleMapping& map = surface_->mapping();
    const double col = map.column(left), row = map.row(top);
    if (col != col || row != row) return;
    placeAt(QPoint(surface_->unitSquareStart(col), surface_->unitSquareStart(row)));
}

double Overlay::centreFor(double ratio) {
    if (ratio == 1) return kSize / 2.0;
    const double pen = std::max(1L, std::lround(ratio));
    return double(std::lround(kSize / 2.0 * ratio - pen / 2)) + pen / 2;
}

void Overlay::MoveCentred(float x, float y, float left, float top) {
    const double ratio = surface_->pixelRatio();
    if (ratio == 1) {
        Move(left, top);
        return;
    }
    const ScaleMapping& map = surface_->mapping();
    const double col = map.column(x), row = map.row(y);
    if (col != col || row != row) return;
    // The square's first pixel, less the whole pixels from the picture's
    // corner to its centre less half the square.
    const int back = int(std::lround(centreFor(ratio) - surface_->unitPenSize() / 2.0));
    placeAt(QPoint(surface_->unitSquareStart(col) - back, surface_->unitSquareStart(row) - back));
}

void Overlay::placeAt(QPoint at) {
    fitToRatio();
    const ScaleMapping& map = surface_->mapping();
    const double ratio = surface_->pixelRatio();
    // Far-away positions are kept just outside the client area.
    const int margin = int(std::ceil(4 * kSize * ratio));
    const int x = std::clamp(at.x(), -margin, map.pixelWidth() + margin);
    const int y = std::clamp(at.y(), -margin, map.pixelHeight() + margin);
    devicePosition_ = QPoint(x, y);
    if (ratio == 1) {
        move(surface_->clientOrigin() + devicePosition_);
        return;
    }
    // The widget starts at least one device pixel before the picture.
    const QPoint logical(int(std::floor((x - 1) / ratio)), int(std::floor((y - 1) / ratio)));
    const QPoint widgetAt = surface_->clientOrigin() + logical;
    if (widgetAt == pos()) update();  // the same widget place, the picture moved inside it
    else move(widgetAt);
}

QPoint Overlay::clientPosition() const { return pos() - surface_->clientOrigin(); }

QSize Overlay::deviceSize() const {
    const double ratio = surface_->pixelRatio();
    if (picture_.devicePixelRatio() == ratio) return picture_.size();
    return (QSizeF(picture_.size()) * (ratio / picture_.devicePixelRatio())).toSize();
}

void Overlay::paintOnImage(QPainter& painter) const {
    // (A target rectangle: a point would draw the picture at its logical size.)
    painter.drawImage(QRectF(QRect(devicePosition_, deviceSize())), picture_, QRectF(picture_.rect()));
}

void Overlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double ratio = surface_->pixelRatio();
    if (ratio == 1) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    // In device pixels, from the device pixel where the surface puts the
    // top-left of its images (the same rounding as Surface::paintEvent).
    const QTransform deviceMap = painter.deviceTransform();
    const QPoint origin = deviceMap.map(QPointF(surface_->clientOrigin() - pos())).toPoint();
    painter.setWorldTransform(deviceMap.inverted());
    painter.drawImage(QRectF(QRect(origin + devicePosition_, deviceSize())), picture_, QRectF(picture_.rect()));
}
