#include "shell/examples/ExamplePicture.h"

#include "graph/Mapping.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

ExamplePicture::ExamplePicture(examples::Picture picture, QWidget* parent)
    : QFrame(parent), picture_(std::move(picture)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void ExamplePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The border in device pixels. Qt paints a widget on the device pixels
    // from its left edge rounded to its right edge rounded; at a fractional
    // place (1.25, 1.4 …) a one-pixel line at the logical edge can fall
    // outside them, or leave a pixel of the window between it and the white.
    // So the border is those pixels' outer ring, round(r) wide, like the
    // graph windows' lines.
    const QTransform toDevice = p.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(QRectF(rect()));
    const QRect painted(QPoint(qRound(onDevice.left()), qRound(onDevice.top())),
                        QPoint(qRound(onDevice.right()) - 1, qRound(onDevice.bottom()) - 1));
    const int pen = std::max(1, int(std::lround(devicePixelRatioF())));
    const QRect inside = painted.adjusted(pen, pen, -pen, -pen);
    p.save();
    p.setWorldTransform(toDevice.inverted());
    p.fillRect(painted, palette().color(QPalette::WindowText));
    p.fillRect(inside, Qt::white);
    p.restore();

    const QRectF area = toDevice.inverted().mapRect(QRectF(inside));
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);

    // World [-12.96, 12.96] on both axes, y upwards, as the graph window maps it.
    const float half = float(examples::kWindowHalf);
    const ScaleMapping mapping(-half, half, 2 * half, -2 * half, int(area.width()), int(area.height()));
    auto map = [&](QPointF w) {
        return QPointF(area.left() + mapping.column(float(w.x())), area.top() + mapping.row(float(w.y())));
    };

    // Axes one margin unit beyond ±12, small ticks at every unit, arrowheads.
    const double reach = 12.48;
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(map({-reach, 0}), map({reach, 0}));
    p.drawLine(map({0, -reach}), map({0, reach}));
    for (int i = -12; i <= 12; ++i) {
        if (i == 0) continue;
        const QPointF tx = map({double(i), 0}), ty = map({0, double(i)});
        p.drawLine(tx + QPointF(0, -1.5), tx + QPointF(0, 1.5));
        p.drawLine(ty + QPointF(-1.5, 0), ty + QPointF(1.5, 0));
    }
    const QPointF xTip = map({reach, 0}), yTip = map({0, reach});
    p.drawLine(xTip, xTip + QPointF(-4, -3));
    p.drawLine(xTip, xTip + QPointF(-4, 3));
    p.drawLine(yTip, yTip + QPointF(-3, 4));
    p.drawLine(yTip, yTip + QPointF(3, 4));

    // Dotted lines, then the curves in the pages' default graph colour.
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
    for (const QLineF& line : picture_.dotted)
        p.drawLine(map(line.p1()), map(line.p2()));

    p.setPen(QPen(QColor(0, 0, 255), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& run : picture_.curves) {
        QPainterPath path(map(run.front()));
        for (std::size_t i = 1; i < run.size(); ++i)
            path.lineTo(map(run[i]));
        p.drawPath(path);
    }

    // Balls: filled blue discs or open ones (blue ring, white inside).
    const double radius = std::max(2.5, area.width() / 50.0);
    for (const examples::Ball& ball : picture_.balls) {
        p.setPen(QPen(QColor(0, 0, 255), 1.2));
        p.setBrush(ball.filled ? QColor(0, 0, 255) : QColor(255, 255, 255));
        p.drawEllipse(map(ball.at), radius, radius);
    }

    if (!picture_.caption.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(8, int(area.height() / 15)));
        p.setFont(font);
        const QRectF box = p.boundingRect(area.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop,
                                          picture_.caption);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRect(box.adjusted(-2, -1, 2, 1));
        p.setPen(QColor(150, 0, 0));
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, picture_.caption);
    }
}
