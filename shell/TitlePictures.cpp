/*
 * Paints the title page's four pictures with QPainter. paintEvent scales the painter from a design
 * size to the widget and then dispatches on the kind. The two graphs are laid out on a 300 x 300
 * canvas, where a Plot maps world coordinates to pixels and the helpers draw grid paper, axes,
 * sampled curves, points and a typeset limit. The version and credits pictures draw centred lines
 * inside a rounded frame at the design size given to the constructor. Because every picture is
 * painted at the final scale, its lines and text stay sharp.
 */
#include "shell/TitlePictures.h"

#include "graph/Mapping.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

const QColor ink(20, 20, 20);
const QColor curveBlue(0, 70, 200);
const QColor guideGrey(120, 120, 120);
const QColor paperLine(214, 226, 240);
const QColor accentRed(200, 30, 30);

QFont mathFont(qreal pixels, bool italic = false, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Rounds to whole pixels, and never goes below 1 because setPixelSize takes only positive
    // sizes.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

// A graph in world coordinates [x0, x1] x [y0, y1] drawn over `area` (whole
// pixels), mapped as the graph window maps its world.
struct Plot {
    QRectF area;
    double x0, x1, y0, y1;
    QPointF at(double x, double y) const {
        // A mapping is built on each call from the world's top-left corner (x0, y1), its width, a
        // negative height y0 - y1 and the area's whole-pixel size. Its column and row are then
        // offset by the area's top-left corner.
        const ScaleMapping m(float(x0), float(y1), float(x1 - x0), float(y0 - y1), int(area.width()),
                             int(area.height()));
        return {area.left() + m.column(float(x)), area.top() + m.row(float(y))};
    }
};

void drawPaper(QPainter& p, const Plot& plot) {
    p.setPen(QPen(paperLine, 1));
    // One line is drawn per whole unit inside the range; for x from -2 to 9 that is 12 vertical
    // lines.
    for (int x = int(std::ceil(plot.x0)); x <= int(std::floor(plot.x1)); ++x)
        p.drawLine(plot.at(x, plot.y0), plot.at(x, plot.y1));
    for (int y = int(std::ceil(plot.y0)); y <= int(std::floor(plot.y1)); ++y)
        p.drawLine(plot.at(plot.x0, y), plot.at(plot.x1, y));
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF direction, qreal size) {
    const double len = std::hypot(direction.x(), direction.y());
    // u is the unit direction and n is its perpendicular, so direction must not be zero. With size
    // 9, the base lies 9 pixels behind the tip and reaches 4.05 pixels to each side.
    const QPointF u = direction / len, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * size + n * size * 0.45);
    head.lineTo(tip - u * size - n * size * 0.45);
    head.closeSubpath();
    // The head is filled in the current pen colour, so it matches the line it ends.
    p.fillPath(head, p.pen().color());
}

void drawAxes(QPainter& p, const Plot& plot) {
    p.setPen(QPen(ink, 1.4));
    // The axes pass through world 0, so both ranges must include 0.
    const QPointF xa = plot.at(plot.x0, 0), xb = plot.at(plot.x1, 0);
    const QPointF ya = plot.at(0, plot.y0), yb = plot.at(0, plot.y1);
    p.drawLine(xa, xb);
    p.drawLine(ya, yb);
    drawArrowHead(p, xb, {1, 0}, 9);
    drawArrowHead(p, yb, {0, -1}, 9);
    p.setFont(mathFont(15, true));
    p.drawText(QRectF(xb.x() - 16, xb.y() + 4, 14, 18), Qt::AlignCenter, QStringLiteral("x"));
    p.drawText(QRectF(yb.x() + 6, yb.y() - 2, 14, 18), Qt::AlignCenter, QStringLiteral("y"));
    p.setPen(QPen(ink, 1));
    // The strict < leaves no tick under the arrow head, and 0 is skipped at the origin. For x from
    // -2 to 9 the ticks fall at -2, -1 and 1 to 8.
    for (int x = int(std::ceil(plot.x0)); x < plot.x1; ++x)
        if (x != 0) p.drawLine(plot.at(x, 0) + QPointF(0, -3), plot.at(x, 0) + QPointF(0, 3));
    for (int y = int(std::ceil(plot.y0)); y < plot.y1; ++y)
        if (y != 0) p.drawLine(plot.at(0, y) + QPointF(-3, 0), plot.at(0, y) + QPointF(3, 0));
}

QPainterPath curve(const Plot& plot, double from, double to, const std::function<double(double)>& f) {
    QPainterPath path;
    // The 240 segments give 241 samples, both ends included. f is called at each of them, so the
    // range must stay clear of any pole.
    const int steps = 240;
    for (int i = 0; i <= steps; ++i) {
        const double x = from + (to - from) * i / steps;
        const QPointF pt = plot.at(x, f(x));
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    return path;
}

// "lim f(x) = value" with "x → below" under "lim", its top-left at `origin`.
void drawLimit(QPainter& p, QPointF origin, const QString& below, const QString& value) {
    p.setPen(ink);
    p.setFont(mathFont(20));
    const QFontMetricsF big(p.font());
    const QString lim = QStringLiteral("lim");
    // Baselines sit one ascent below origin, so origin is the top-left corner of the text.
    p.drawText(origin + QPointF(0, big.ascent()), lim);
    const qreal limWidth = big.horizontalAdvance(lim);
    p.setFont(mathFont(11, true));
    const QFontMetricsF small(p.font());
    const qreal belowWidth = small.horizontalAdvance(below);
    // The subscript is centred under "lim" and set just below the large line, raised by 2 pixels.
    p.drawText(origin + QPointF((limWidth - belowWidth) / 2, big.height() + small.ascent() - 2), below);
    p.setFont(mathFont(20, true));
    const QString rest = QStringLiteral(" f(x) = ");
    p.drawText(origin + QPointF(limWidth, big.ascent()), rest);
    const qreal restWidth = QFontMetricsF(p.font()).horizontalAdvance(rest);
    p.setPen(accentRed);
    p.setFont(mathFont(20, false, true));
    p.drawText(origin + QPointF(limWidth + restWidth, big.ascent()), value);
}

void drawBall(QPainter& p, QPointF centre, bool open, const QColor& rim) {
    p.setPen(QPen(rim, 2));
    // An open point is filled white to show a hole; a closed one is filled with the rim colour.
    p.setBrush(open ? QColor(Qt::white) : rim);
    p.drawEllipse(centre, 5, 5);
    // The brush is cleared so that paths drawn later are not filled.
    p.setBrush(Qt::NoBrush);
}

void paintLimitAtPoint(QPainter& p) {
    p.fillRect(QRectF(0, 0, 300, 300), Qt::white);
    // The graph area starts 62 pixels down, leaving the strip above it for the limit.
    const Plot plot{QRectF(14, 62, 272, 226), -2, 9, -1.5, 7.5};
    drawPaper(p, plot);
    drawAxes(p, plot);

    // A smooth curve with a hole at x = a: the limit exists, f(a) does not.
    auto f = [](double x) { return 0.08 * (x - 4) * (x - 4) * (x - 4) / 4 + 0.5 * x + 1; };
    // f(4) = 0 + 2 + 1 = 3, so L is 3.
    const double a = 4, limit = f(a);
    p.setPen(QPen(guideGrey, 1, Qt::DashLine));
    p.drawLine(plot.at(a, 0), plot.at(a, limit));
    p.drawLine(plot.at(0, limit), plot.at(a, limit));

    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(plot.area);
    p.setPen(QPen(curveBlue, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The 0.18 gap on each side of a leaves a break where the open point sits.
    p.drawPath(curve(plot, -1.5, a - 0.18, f));
    p.drawPath(curve(plot, a + 0.18, 8.6, f));
    drawBall(p, plot.at(a, limit), true, curveBlue);

    // The variable approaching a from both sides, on the x axis and on the graph.
    p.setPen(QPen(accentRed, 2));
    // The arrows run 12 pixels below the x axis: from 2.2 to 3.5 and from 5.8 to 4.5, both
    // pointing at a.
    const QPointF left = plot.at(2.2, 0) + QPointF(0, 12), right = plot.at(5.8, 0) + QPointF(0, 12);
    p.drawLine(left, plot.at(3.5, 0) + QPointF(0, 12));
    drawArrowHead(p, plot.at(3.5, 0) + QPointF(0, 12), {1, 0}, 8);
    p.drawLine(right, plot.at(4.5, 0) + QPointF(0, 12));
    drawArrowHead(p, plot.at(4.5, 0) + QPointF(0, 12), {-1, 0}, 8);
    for (double x : {2.6, 3.2}) drawBall(p, plot.at(x, f(x)), false, accentRed);
    for (double x : {5.4, 4.8}) drawBall(p, plot.at(x, f(x)), false, accentRed);
    // Clipping is turned off so the labels and the limit at the top, outside the area, are not
    // cut.
    p.setClipping(false);

    p.setPen(ink);
    p.setFont(mathFont(14, true));
    p.drawText(QRectF(plot.at(a, 0).x() - 10, plot.at(a, 0).y() + 14, 20, 18), Qt::AlignCenter, QStringLiteral("a"));
    p.drawText(QRectF(plot.at(0, limit).x() - 22, plot.at(0, limit).y() - 9, 18, 18), Qt::AlignCenter,
               QStringLiteral("L"));

    drawLimit(p, QPointF(62, 8), QStringLiteral("x → a"), QStringLiteral("L"));
}

void paintAsymptotes(QPainter& p) {
    p.fillRect(QRectF(0, 0, 300, 300), Qt::white);
    const Plot plot{QRectF(14, 62, 272, 226), -4, 8, -3, 8};
    drawPaper(p, plot);
    drawAxes(p, plot);

    const double a = 2, b = 2;
    // f(x) = 2/(x-2) + 2 has the vertical asymptote x = 2 and the horizontal asymptote y = 2.
    auto f = [&](double x) { return 2.0 / (x - a) + b; };
    p.setPen(QPen(accentRed, 1.4, Qt::DashLine));
    p.drawLine(plot.at(a, plot.y0), plot.at(a, plot.y1));
    p.drawLine(plot.at(plot.x0, b), plot.at(plot.x1, b));

    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(plot.area);
    p.setPen(QPen(curveBlue, 2.4, Qt::SolidLine, Qt::RoundCap));
    // Each branch stops where it leaves the picture.
    p.drawPath(curve(plot, -3.8, a + 2.0 / (plot.y0 - b), f));
    p.drawPath(curve(plot, a + 2.0 / (plot.y1 - b), 7.8, f));
    p.setClipping(false);

    // The asymptotes' equations where the curve leaves room for them.
    p.setPen(accentRed);
    p.setFont(mathFont(13, true));
    p.drawText(plot.at(a, plot.y0) + QPointF(6, -8), QStringLiteral("x = 2"));
    p.drawText(plot.at(plot.x1, b) + QPointF(-44, 17), QStringLiteral("y = 2"));

    drawLimit(p, QPointF(50, 8), QStringLiteral("x → 2⁺"), QStringLiteral("+ ∞"));
}

void paintFramedText(QPainter& p, QSizeF size, const QStringList& lines, const QList<QFont>& fonts,
                     const QColor& frame) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.setPen(QPen(frame, 1.5));
    p.setBrush(QColor(244, 248, 255));
    // The 1-pixel inset keeps the 1.5-pixel frame inside the picture.
    p.drawRoundedRect(QRectF(QPointF(1, 1), size - QSizeF(2, 2)), 6, 6);
    qreal total = 0;
    for (const QFont& font : fonts) total += QFontMetricsF(font).height();
    // The summed heights of the fonts centre the block of lines vertically.
    qreal y = (size.height() - total) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        p.setFont(fonts[i]);
        const qreal h = QFontMetricsF(fonts[i]).height();
        // The first line is drawn in dark blue and the rest in ink.
        p.setPen(i == 0 ? QColor(0, 0, 160) : ink);
        p.drawText(QRectF(0, y, size.width(), h), Qt::AlignCenter, lines[i]);
        y += h;
    }
}

} // namespace

TitlePicture::TitlePicture(Kind kind, QSize designSize, QWidget* parent)
    : QWidget(parent), kind_(kind), design_(designSize) {
    // The widget starts at its design size; any later size only rescales the drawing.
    resize(designSize);
}

void TitlePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Every picture is laid out at its design size and scaled to the widget.
    switch (kind_) {
    case Kind::LimitAtPoint:
    case Kind::Asymptotes:
        // The graph kinds always use the fixed 300 x 300 canvas rather than design_.
        p.scale(width() / 300.0, height() / 300.0);
        if (kind_ == Kind::LimitAtPoint) paintLimitAtPoint(p);
        else paintAsymptotes(p);
        break;
    case Kind::Version:
        p.scale(double(width()) / design_.width(), double(height()) / design_.height());
        paintFramedText(p, design_, {QStringLiteral("Versão 1.0"), QStringLiteral("Resolução 1024x768")},
                        {mathFont(15, false, true), mathFont(12)}, QColor(0, 0, 160));
        break;
    case Kind::Credits:
        p.scale(double(width()) / design_.width(), double(height()) / design_.height());
        paintFramedText(p, design_,
                        {QStringLiteral("Zentari de Funções"), QStringLiteral("Limites e continuidade"),
                         QStringLiteral("Matemática · Ensino Secundário")},
                        {mathFont(14, false, true), mathFont(11.5), mathFont(11, true)}, QColor(0, 0, 160));
        break;
    }
}
