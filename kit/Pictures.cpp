/*
 * Draws the program's pictures in code, with no image files. The ball pictures come from one 8 x 8
 * disc mask. At a device pixel ratio of exactly 1 the mask's pixels are set one by one. At any
 * other ratio the same disc is painted as an antialiased circle on a canvas of the same logical
 * size. The button faces go through a QIcon engine that paints each face in a 32 x 32 design
 * space, scaled to whatever rectangle Qt asks for, so the icon has no fixed bitmap size.
 */
#include "kit/Pictures.h"

#include "graph/Overlay.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace kit {

namespace {

// The 8 x 8 disc, row by row: '#' inside the disc.
constexpr const char* kDisc[8] = {
    "..####..",
    ".######.",
    "########",
    "########",
    "########",
    "########",
    ".######.",
    "..####..",
};

// Coordinates outside the 8 x 8 grid count as outside the disc, so onRing can test the neighbours
// of edge pixels without its own bounds check.
bool inDisc(int col, int row) {
    return col >= 0 && col < 8 && row >= 0 && row < 8 && kDisc[row][col] == '#';
}

// A disc pixel with a neighbour (4-connected) outside the disc is on the ring.
bool onRing(int col, int row) {
    // Worked cases: (0, 2) has its left neighbour at column -1, so it is on the ring; (3, 0) has
    // row -1 above it, so it is on the ring; (3, 3) has all four neighbours inside, so it is not.
    return inDisc(col, row) && (!inDisc(col - 1, row) || !inDisc(col + 1, row) ||
                                !inDisc(col, row - 1) || !inDisc(col, row + 1));
}

constexpr QRgb kRingBlue = 0xFF0000FFu;
constexpr QRgb kWhite = 0xFFFFFFFFu;

QImage blankPicture(qreal dpr) {
    // The canvas is 16 logical pixels whatever the ratio: at 1.5 it is qRound(24) = 24 device
    // pixels, and setting the ratio makes Qt treat it as 16 x 16.
    const int side = qRound(16 * dpr);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage ballPicture(QRgb fill, bool ring, qreal dpr) {
    QImage image = blankPicture(dpr);
    // Only an exact ratio of 1 takes the pixel path; 1.25 or 2 both paint. The offset 4 puts mask
    // column 0 at image column 4, so the disc fills columns and rows 4 to 11. Or-ing in the alpha
    // byte makes each disc pixel opaque, whatever alpha the caller's colour held.
    if (dpr == 1) {
        // Exact pixels at the screen's own resolution.
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if (inDisc(col, row))
                    image.setPixel(4 + col, 4 + row,
                                   ring && onRing(col, row) ? kRingBlue : (fill | 0xFF000000u));
        return image;
    }
    // Finer screens: the same disc as a smooth shape, 8 logical pixels
    // across, centred where Overlay::MoveCentred puts a picture's centre on
    // its point's device pixels.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(fill));
    if (ring)
        p.setPen(QPen(QColor(kRingBlue), 1.0));
    else
        p.setPen(Qt::NoPen);
    // Overlay::centreFor gives the centre in device pixels, and dividing by the ratio turns it
    // into the logical coordinates this painter works in.
    const qreal centre = Overlay::centreFor(dpr) / dpr;
    // A 1-pixel pen is stroked half inside and half outside the outline, so a ring at radius 3.5
    // reaches out to 4.0, the same edge as the filled disc drawn without a pen.
    const qreal radius = ring ? 3.5 : 4.0;
    p.drawEllipse(QPointF(centre, centre), radius, radius);
    return image;
}

// Paints a face in a 32 x 32 design space scaled to the requested rectangle,
// so the buttons stay crisp at any screen scale.
class FaceEngine final : public QIconEngine {
public:
    explicit FaceEngine(Face face) : face_(face) {}
    QIconEngine* clone() const override { return new FaceEngine(face_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Faces are square: in a 48 x 24 rectangle the side is 24, the origin moves 12 to the
        // right to centre it, and the 32-unit design is scaled by 0.75.
        const qreal side = qMin(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 32.0, side / 32.0);
        // Disabled buttons get the same drawing faded rather than a separate greyed picture; save
        // and restore give the caller back its painter state, opacity included.
        if (mode == QIcon::Disabled) painter->setOpacity(0.35);
        draw(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Pixmap requests reuse paint on a transparent canvas of exactly the requested size, so
        // both routes draw the same face.
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

private:
    void draw(QPainter& p) const {
        const QColor ink(40, 40, 40);
        switch (face_) {
        case Face::Desenhar: {
            p.setPen(QPen(ink, 1.5));
            p.drawLine(QPointF(3, 16), QPointF(29, 16));
            p.drawLine(QPointF(16, 29), QPointF(16, 3));
            QPainterPath curve(QPointF(3, 27));
            curve.cubicTo(QPointF(12, 27), QPointF(14, 5), QPointF(29, 5));
            p.setPen(QPen(QColor(0, 0, 255), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(curve);
            break;
        }
        case Face::Apagar: {
            p.translate(16, 16);
            p.rotate(-35);
            p.setPen(QPen(ink, 1.5));
            p.setBrush(QColor(250, 170, 180));
            p.drawRoundedRect(QRectF(-12, -6, 16, 12), 2, 2);
            p.setBrush(QColor(120, 160, 230));
            p.drawRoundedRect(QRectF(4, -6, 8, 12), 2, 2);
            break;
        }
        case Face::Cor: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 0, 0, 220));
            p.drawEllipse(QPointF(12, 12), 8, 8);
            p.setBrush(QColor(0, 200, 0, 200));
            p.drawEllipse(QPointF(20, 12), 8, 8);
            p.setBrush(QColor(0, 0, 255, 190));
            p.drawEllipse(QPointF(16, 20), 8, 8);
            break;
        }
        case Face::Fundo: {
            p.setPen(QPen(ink, 1.5));
            p.setBrush(QColor(255, 230, 120));
            p.drawRect(QRectF(4, 4, 24, 24));
            p.setPen(QPen(QColor(0, 0, 255), 2));
            p.drawLine(QPointF(7, 24), QPointF(25, 8));
            break;
        }
        case Face::Radianos: {
            QFont f(QStringLiteral("DejaVu Serif"));
            f.setPixelSize(24);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(128, 0, 0));
            p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("π"));
            break;
        }
        case Face::Copiar: {
            p.setPen(QPen(ink, 1.5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 3, 16, 20));
            p.drawRect(QRectF(12, 9, 16, 20));
            p.setPen(QPen(QColor(0, 0, 255), 1.5));
            for (int i = 0; i < 3; ++i) p.drawLine(QPointF(15, 15 + 4 * i), QPointF(25, 15 + 4 * i));
            break;
        }
        case Face::Exemplos: {
            p.setPen(QPen(ink, 1));
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col) {
                    const QRectF cell(2 + col * 10, 6 + row * 11, 8, 9);
                    p.setBrush(Qt::white);
                    p.drawRect(cell);
                    // Each diagonal uses a blue pen, and the ink pen is put back afterwards so
                    // that the next cell's border is drawn in ink.
                    p.setPen(QPen(QColor(0, 0, 255), 1));
                    p.drawLine(cell.bottomLeft() + QPointF(1, -2), cell.topRight() + QPointF(-1, 2));
                    p.setPen(QPen(ink, 1));
                }
            break;
        }
        case Face::Parar: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 0, 0));
            p.drawRoundedRect(QRectF(8, 6, 6, 20), 1.5, 1.5);
            p.drawRoundedRect(QRectF(18, 6, 6, 20), 1.5, 1.5);
            break;
        }
        case Face::Continuar: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 150, 0));
            QPolygonF play;
            play << QPointF(9, 5) << QPointF(27, 16) << QPointF(9, 27);
            p.drawPolygon(play);
            break;
        }
        case Face::Seguinte:
        case Face::Anterior: {
            // A broad arrow, pointing right for the next page, left for the previous one.
            if (face_ == Face::Anterior) {
                // Translating by 32 and then mirroring maps x to 32 - x, so the right-pointing
                // arrow below, with its tip at x = 28, points left with its tip at x = 4.
                p.translate(32, 0);
                p.scale(-1, 1);
            }
            QPolygonF arrow;
            arrow << QPointF(4, 12) << QPointF(16, 12) << QPointF(16, 5) << QPointF(28, 16) << QPointF(16, 27)
                  << QPointF(16, 20) << QPointF(4, 20);
            p.setPen(QPen(QColor(0, 0, 128), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(255, 200, 0));
            p.drawPolygon(arrow);
            break;
        }
        }
    }

    Face face_;
};

}  // namespace

QImage filledBall(QRgb colour, qreal devicePixelRatio) {
    return ballPicture(colour, false, devicePixelRatio);
}

QImage openBall(qreal devicePixelRatio) { return ballPicture(kWhite, true, devicePixelRatio); }

std::array<QImage, 14> ballPictures(qreal devicePixelRatio) {
    const QImage fuchsia = filledBall(qRgb(255, 0, 255), devicePixelRatio);
    const QImage purple = filledBall(qRgb(128, 0, 128), devicePixelRatio);
    const QImage lime = filledBall(qRgb(0, 255, 0), devicePixelRatio);
    const QImage red = filledBall(qRgb(255, 0, 0), devicePixelRatio);
    const QImage blue = filledBall(qRgb(0, 0, 255), devicePixelRatio);
    const QImage open = openBall(devicePixelRatio);
    // The order follows the indices Image1(0) to Image1(13): the four coloured balls twice over,
    // then open, open, three blue, open.
    return {fuchsia, purple, lime, red, fuchsia, purple, lime, red, open, open, blue, blue, blue, open};
}

// The QIcon takes ownership of the new engine.
QIcon faceIcon(Face face) { return QIcon(new FaceEngine(face)); }

}  // namespace kit
