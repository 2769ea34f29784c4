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
    fitToRatio();
    const double ratio = surface_->pixelRatio();
    // Far-away positions are kept just outside the client area.
    const int margin = int(std::ceil(4 * kSize * ratio));
    const int x = std::clamp(surface_->unitSquareStart(col), -margin, map.pixelWidth() + margin);
    const int y = std::clamp(surface_->unitSquareStart(row), -margin, map.pixelHeight() + margin);
    devicePosition_ = QPoint(x, y);
    if (ratio == 1) {
        move(surface_->clientOrigin() + devicePosition_);
        return;
    }
    // The widget starts at least one device pixel before the picture.
    const QPoint logical(int(std::floor((x - 1) / ratio)), int(std::floor((y - 1) / ratio)));
    const QPoint at = surface_->clientOrigin() + logical;
    if (at == pos()) update();  // the same widget place, the picture moved inside it
    else move(at);
}

QPoint Overlay::clientPosition() const { return pos() - surface_->clientOrigin(); }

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
    QSize size = picture_.size();
    if (picture_.devicePixelRatio() != ratio)
        size = (QSizeF(picture_.size()) * (ratio / picture_.devicePixelRatio())).toSize();
    painter.drawImage(QRectF(QRect(origin + devicePosition_, size)), picture_, QRectF(picture_.rect()));
}
