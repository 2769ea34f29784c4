/*
 * Paints the page's small pictures with QPainter: a coloured ball and the faces of the toolbar
 * buttons. buttonFace renders drawFace into pixmaps at device pixel ratios 1 to 4 and collects
 * them in one QIcon, so Qt can pick the sharpest one for each screen. drawFace works in logical
 * coordinates of the face and reuses drawAxes and drawCurve across several faces.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace infinite {

QImage ballPicture(QRgb colour) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(colour));
    // A ball 8 wide, centred in the 16x16 image, with a transparent margin of 4 on every side.
    painter.drawEllipse(QRectF(4, 4, 8, 8));
    return image;
}

namespace {

// Small axes used by several faces.
void drawAxes(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // The half-pixel coordinates put the 1-wide lines on pixel centres, so antialiasing keeps them
    // sharp.
    p.drawLine(QPointF(3, 15.5), QPointF(23, 15.5));
    p.drawLine(QPointF(8.5, 2), QPointF(8.5, 19));
}

void drawCurve(QPainter& p, QColor colour) {
    QPainterPath path;
    for (int i = 0; i <= 40; ++i) {
        const double x = 3 + i * 0.5;
        // Forty-one points from x = 3 to 23; the angle runs from 0 to 6.25 radians, about one full
        // wave of amplitude 6 around y = 10.
        const double y = 10 - 6 * std::sin((x - 3) / 3.2);
        if (i == 0) path.moveTo(x, y);
        else path.lineTo(x, y);
    }
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawFace(QPainter& p, Face face) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (face) {
    case Face::Desenhar:
        drawAxes(p);
        drawCurve(p, QColor(0, 0, 255));
        break;
    case Face::Apagar: {
        drawAxes(p);
        p.save();
        // The eraser is drawn around a rotated origin; save and restore keep that transform and
        // its brushes from reaching any later painting.
        p.translate(15, 9);
        p.rotate(-35);
        p.setPen(QPen(QColor(120, 60, 60), 1));
        p.setBrush(QColor(240, 150, 170));
        p.drawRect(QRectF(-7, -3.5, 14, 7));
        p.setBrush(QColor(250, 250, 250));
        // A white band over the left 5 of the 14 units, drawn on top of the pink body.
        p.drawRect(QRectF(-7, -3.5, 5, 7));
        p.restore();
        break;
    }
    case Face::Cor:
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QPointF(10, 8), 5, 5);
        p.setBrush(QColor(0, 200, 0));
        p.drawEllipse(QPointF(16, 8), 5, 5);
        p.setBrush(QColor(0, 0, 255));
        p.drawEllipse(QPointF(13, 13), 5, 5);
        break;
    case Face::Fundo:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 230, 120));
        p.drawRect(QRectF(3.5, 2.5, 19, 16));
        drawAxes(p);
        break;
    case Face::Copiar:
        p.setPen(QPen(QColor(40, 40, 40), 1));
        for (int k = 0; k < 2; ++k) {
            // The second sheet is offset by (6, 4) and painted over the first.
            const QRectF sheet(5.5 + 6 * k, 1.5 + 4 * k, 10, 13);
            p.setBrush(Qt::white);
            p.drawRect(sheet);
            p.setPen(QPen(QColor(0, 0, 255), 1));
            for (int line = 0; line < 3; ++line)
                p.drawLine(QPointF(sheet.left() + 2, sheet.top() + 4 + 3 * line),
                           QPointF(sheet.right() - 2, sheet.top() + 4 + 3 * line));
            // Restores the dark outline pen, so the next sheet's border is not drawn in the blue
            // of the lines.
            p.setPen(QPen(QColor(40, 40, 40), 1));
        }
        break;
    case Face::Radianos:
    case Face::Unidades: {
        drawAxes(p);
        QFont font(QStringLiteral("DejaVu Sans"));
        // The single π gets 13 px, while the two characters of "1 2" get 9 px so that both fit in
        // the box.
        font.setPixelSize(face == Face::Radianos ? 13 : 9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(200, 0, 0));
        p.drawText(QRectF(9, 0, 17, 15), Qt::AlignCenter,
                   face == Face::Radianos ? QStringLiteral("π") : QStringLiteral("1 2"));
        break;
    }
    case Face::Exemplos:
        p.setPen(QPen(QColor(60, 40, 10), 1));
        p.setBrush(QColor(255, 255, 240));
        p.drawRect(QRectF(3.5, 3.5, 9.5, 14));
        p.drawRect(QRectF(13, 3.5, 9.5, 14));
        p.setPen(QPen(QColor(0, 0, 255), 1));
        for (int line = 0; line < 4; ++line) {
            p.drawLine(QPointF(5, 7 + 3 * line), QPointF(11.5, 7 + 3 * line));
            p.drawLine(QPointF(14.5, 7 + 3 * line), QPointF(21, 7 + 3 * line));
        }
        break;
    }
}

}  // namespace

QIcon buttonFace(Face face) {
    QIcon icon;
    for (int ratio : {1, 2, 3, 4}) {
        // kFaceSize times the ratio gives physical pixels; with the device pixel ratio set, the
        // painter still uses logical coordinates, so drawFace draws the same face at every ratio.
        QPixmap pixmap(kFaceSize * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        drawFace(painter, face);
        // Painting ends before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace infinite
