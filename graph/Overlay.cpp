#include "Overlay.h"

#include "graph/Surface.h"

#include <QPainter>

#include <algorithm>

Overlay::Overlay(Surface* surface, const QImage& picture) : QWidget(surface), surface_(surface), picture_(picture) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Overlay::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Overlay::Move(float left, float top) {
    const ScaleMapping& map = surface_->mapping();
    const double col = map.column(left), row = map.row(top);
    if (col != col || row != row) return;
    // Far-away positions are kept just outside the client area.
    const int margin = 4 * kSize;
    const int x = std::clamp(ScaleMapping::floorClamped(col), -margin, map.pixelWidth() + margin);
    const int y = std::clamp(ScaleMapping::floorClamped(row), -margin, map.pixelHeight() + margin);
    move(surface_->clientOrigin() + QPoint(x, y));
}

QPoint Overlay::clientPosition() const { return pos() - surface_->clientOrigin(); }

void Overlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
