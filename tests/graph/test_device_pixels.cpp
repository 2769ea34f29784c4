// The surface on a screen scaled by a device pixel ratio r (QT_SCALE_FACTOR in
// the test's environment: CTest runs this class at 1, 1.25 and 2): images in
// device pixels and Image() at the logical size, lines a whole number of pixels
// thick, a regular dot pattern, exact raster operations, points, overlays and
// arrowheads where the surface draws, texts at the device resolution, and
// repaints that show the pixels 1:1.
#include "tests/support/EventLoop.h"
#include "graph/Frame.h"
#include "graph/Overlay.h"
#include "graph/core/Fonts.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(DrawStyle)

namespace {

constexpr int kSide = 631;  // the graph window; the client is 627 inside the border
constexpr int kClient = 627;
constexpr QRgb kWhite = 0xFFFFFFFF;

std::unique_ptr<Surface> frameSurface(QRgb background = kWhite) {
    auto s = std::make_unique<Surface>();
    s->resize(kSide, kSide);
    s->setBackColor(background);
    s->setScaleMode(ScaleMode::Pixels);
    s->Scale(-12.96f, 12.96f, 12.96f, -12.96f);
    s->setAutoRedraw(true);
    return s;
}

// The ratio the environment asks for.
double expectedRatio() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

int unitPen(double ratio) { return std::max(1, int(std::lround(ratio))); }
int dotPeriod(double ratio) { return std::max(3, int(std::lround(3 * ratio))); }

bool inked(const QImage& image, int c, int r, QRgb background = kWhite) {
    return (image.pixel(c, r) & 0xFFFFFF) != (background & 0xFFFFFF);
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// The ink of an image along one axis: for each column (alongX) or row, the
// first and last inked pixel across it and how many there are; -1 if none.
struct Run {
    int from = -1, to = -1, count = 0;
};
std::vector<Run> inkAcross(const QImage& image, bool alongX) {
    const int length = alongX ? image.width() : image.height();
    const int across = alongX ? image.height() : image.width();
    std::vector<Run> runs(std::size_t(length), Run{});
    for (int m = 0; m < length; ++m)
        for (int k = 0; k < across; ++k) {
            const bool on = alongX ? inked(image, m, k) : inked(image, k, m);
            if (!on) continue;
            Run& run = runs[std::size_t(m)];
            if (run.count == 0) run.from = k;
            run.to = k;
            ++run.count;
        }
    return runs;
}

// Records the rectangles it is asked to paint.
class RecordingSurface : public Surface {
public:
    std::vector<QRect> painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted.push_back(event->rect());
        Surface::paintEvent(event);
    }
};

// Where a widget grab shows the top-left pixel of the surface's images: the
// client's corner scaled and rounded, as the surface paints it.
QPoint grabbedOrigin(const Surface& s) {
    return QPointF(QPointF(s.clientOrigin()) * s.pixelRatio()).toPoint();
}

}  // namespace

class TestDevicePixels : public QObject {
    Q_OBJECT
private slots:
    // The images are ceil(627 r) device pixels, exactly r to a logical pixel;
    // the world of the Pixels mode still counts logical pixels.
    void imagesHoldDevicePixels() {
        const double r = expectedRatio();
        auto s = frameSurface();
        QCOMPARE(s->pixelRatio(), r);
        QCOMPARE(s->clientWidth(), kClient);
        QCOMPARE(s->deviceWidth(), int(std::ceil(kClient * r - 1e-6)));
        QCOMPARE(s->deviceHeight(), s->deviceWidth());
        QCOMPARE(s->screenImage().size(), QSize(s->deviceWidth(), s->deviceHeight()));
        QCOMPARE(s->unitPenSize(), unitPen(r));
        QCOMPARE(s->ScaleWidth(), 25.92f);
        // (To a thousandth of a pixel: the mapping keeps its window in single precision.)
        auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
        QVERIFY(near(s->mapping().column(0), kClient / 2.0 * r));
        s->setScaleMode(ScaleMode::Pixels);
        QCOMPARE(s->ScaleWidth(), float(kClient));
        QVERIFY(near(s->mapping().column(100), 100 * r));
        QVERIFY(near(s->mapping().row(-7), -7 * r));
    }

    // Image() (the tests' and the clipboard's copy) keeps the logical size:
    // the device pixels scaled down smoothly, lines where they were.
    void imageKeepsTheLogicalSize() {
        const double r = expectedRatio();
        auto s = frameSurface();
        s->setForeColor(QBColor(0));
        s->Line(-12, 3, 12, 3);
        s->Line(-5, -12, -5, 12);
        const QImage image = s->Image();
        QCOMPARE(image.size(), QSize(kClient, kClient));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.dotsPerMeterX(), QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX());
        // The darkest pixel of a column crossing the line is in the line's row.
        const int lineRow = int(std::floor(s->mapping().row(3) / r));
        int darkest = -1, darkness = 256;
        for (int row = 0; row < kClient; ++row)
            if (qGray(image.pixel(100, row)) < darkness) {
                darkness = qGray(image.pixel(100, row));
                darkest = row;
            }
        QVERIFY2(std::abs(darkest - lineRow) <= 1, qPrintable(QString::number(darkest)));
        QVERIFY(darkness < 128);
        // Away from the lines the background stays exactly as it was.
        QCOMPARE(image.pixel(500, 500), kWhite);
        QCOMPARE(image.pixel(10, 600), kWhite);
    }

    // A one-pixel line is round(r) device pixels thick at every column (a
    // line walked along x) or row, from the first end's pen square to the
    // last end's, in every direction.
    void linesAreEvenlyThick_data() {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("horizontal") << QPointF(-11.3, 2.71) << QPointF(10.9, 2.71);
        QTest::newRow("leftwards") << QPointF(10.9, -4.2) << QPointF(-11.3, -4.2);
        QTest::newRow("vertical") << QPointF(0.37, -11) << QPointF(0.37, 11);
        QTest::newRow("shallow") << QPointF(-11, -3) << QPointF(11, 2.3);
        QTest::newRow("steep downwards") << QPointF(2, 11) << QPointF(-1.1, -10);
        QTest::newRow("diagonal") << QPointF(-10, -10) << QPointF(10, 10);
        QTest::newRow("an axis") << QPointF(-12.48, 0) << QPointF(12.48, 0);
    }
    void linesAreEvenlyThick() {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        auto s = frameSurface();
        s->setForeColor(QBColor(0));
        s->Line(float(from.x()), float(from.y()), float(to.x()), float(to.y()));
        const ScaleMapping& m = s->mapping();
        const double c1 = m.column(float(from.x())), c2 = m.column(float(to.x()));
        const double r1 = m.row(float(from.y())), r2 = m.row(float(to.y()));
        const bool alongX = std::fabs(c2 - c1) >= std::fabs(r2 - r1);
        const int w = s->unitPenSize();
        const int a1 = s->unitSquareStart(alongX ? c1 : r1), a2 = s->unitSquareStart(alongX ? c2 : r2);
        const std::vector<Run> runs = inkAcross(s->deviceImage(), alongX);
        for (int k = 0; k < int(runs.size()); ++k) {
            const Run& run = runs[std::size_t(k)];
            const bool inLine = k >= std::min(a1, a2) && k <= std::max(a1, a2) + w - 1;
            if (!inLine) {
                QVERIFY2(run.count == 0, qPrintable(QStringLiteral("ink outside the line at %1").arg(k)));
                continue;
            }
            QVERIFY2(run.count == w && run.to - run.from + 1 == w,
                     qPrintable(QStringLiteral("at %1: %2 pixels from %3 to %4").arg(k).arg(run.count)
                                    .arg(run.from).arg(run.to)));
        }
        // The ends are the pen squares of the end points.
        const int b1 = s->unitSquareStart(alongX ? r1 : c1);
        const Run& first = runs[std::size_t(a1)];
        QCOMPARE(first.from, b1);
    }

    // A dotted line: squares of round(r) pixels every round(3 r) steps (one
    // on, two off at r = 1), from its first end, all along.
    void dotPatternIsRegular_data() {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("horizontal") << QPointF(-11.5, -6.1) << QPointF(11.5, -6.1);
        QTest::newRow("vertical, upwards") << QPointF(7.3, -11) << QPointF(7.3, 9.1);
        QTest::newRow("leftwards") << QPointF(11.5, 5) << QPointF(0, 5);
        QTest::newRow("diagonal") << QPointF(-10, 10) << QPointF(10, -10);
        QTest::newRow("shallow") << QPointF(-12, 1) << QPointF(12, 4);
    }
    void dotPatternIsRegular() {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        const double r = expectedRatio();
        auto s = frameSurface();
        s->setForeColor(QBColor(0));
        s->setDrawStyle(DrawStyle::Dot);
        s->Line(float(from.x()), float(from.y()), float(to.x()), float(to.y()));
        const ScaleMapping& m = s->mapping();
        const double c1 = m.column(float(from.x())), c2 = m.column(float(to.x()));
        const double r1 = m.row(float(from.y())), r2 = m.row(float(to.y()));
        const bool alongX = std::fabs(c2 - c1) >= std::fabs(r2 - r1);
        const int w = unitPen(r), period = dotPeriod(r);
        const std::vector<Run> runs = inkAcross(s->deviceImage(), alongX);
        // The dots along the line: runs of inked columns (or rows).
        std::vector<std::pair<int, int>> dots;  // first and last index
        for (int k = 0; k < int(runs.size()); ++k) {
            if (runs[std::size_t(k)].count == 0) continue;
            QCOMPARE(runs[std::size_t(k)].count, w);  // each dot a square
            if (!dots.empty() && dots.back().second == k - 1) dots.back().second = k;
            else dots.push_back({k, k});
        }
        QVERIFY(dots.size() > 20);
        for (std::size_t k = 0; k < dots.size(); ++k) {
            QCOMPARE(dots[k].second - dots[k].first + 1, w);
            if (k > 0) QCOMPARE(dots[k].first - dots[k - 1].first, period);
        }
        // The first end has a dot.
        const int start = s->unitSquareStart(alongX ? c1 : r1);
        const bool forward = alongX ? c2 > c1 : r2 > r1;
        QCOMPARE(forward ? dots.front().first : dots.back().first, start);
    }

    // The animations' guide lines: drawn in NotMergePen, then again in
    // Invert, leave every pixel as it was, on either image, solid or dotted,
    // crossing or far outside; in between, a line shows exactly the pixels
    // the copy pen would draw (each pixel changed once).
    void invertPairRestoresPixels_data() {
        QTest::addColumn<DrawStyle>("style");
        QTest::addColumn<bool>("autoRedraw");
        QTest::addColumn<bool>("pattern");
        QTest::newRow("dotted, screen only") << DrawStyle::Dot << false << false;
        QTest::newRow("dotted, persistent") << DrawStyle::Dot << true << false;
        QTest::newRow("solid, persistent") << DrawStyle::Solid << true << false;
        QTest::newRow("solid over a many-valued picture") << DrawStyle::Solid << false << true;
        QTest::newRow("dotted over a many-valued picture") << DrawStyle::Dot << true << true;
    }
    void invertPairRestoresPixels() {
        QFETCH(DrawStyle, style);
        QFETCH(bool, autoRedraw);
        QFETCH(bool, pattern);
        auto s = frameSurface();
        if (pattern) {
            const ScaleMapping& m = s->mapping();
            for (int r = 0; r < s->deviceHeight(); r += 3)
                for (int c = r % 2; c < s->deviceWidth(); c += 2)
                    s->PSet(float(m.worldX(c + 0.5)), float(m.worldY(r + 0.5)),
                            qRgb((c * 7) & 255, (r * 5) & 255, (c + r) & 255));
        }
        s->setAutoRedraw(autoRedraw);
        s->setForeColor(QBColor(0));
        s->setDrawStyle(style);
        const QImage screen = s->screenImage(), persistent = s->deviceImage();
        struct Segment { float x1, y1, x2, y2; };
        const Segment lines[] = {{7.3f, 9.1f, 7.3f, 0}, {7.3f, 9.1f, 0, 9.1f}, {-12.5f, -11, 12.4f, 10.7f},
                                 {-1e30f, 0.3f, 1e30f, 0.3f}, {3, 1e30f, 3, -1e30f}};
        s->setDrawMode(DrawMode::NotMergePen);
        for (const Segment& l : lines) s->Line(l.x1, l.y1, l.x2, l.y2);
        QVERIFY(differingPixels(s->screenImage(), screen) > 100);
        s->setDrawMode(DrawMode::Invert);
        for (const Segment& l : lines) s->Line(l.x1, l.y1, l.x2, l.y2);
        QCOMPARE(differingPixels(s->screenImage(), screen), 0);
        QCOMPARE(differingPixels(s->deviceImage(), persistent), 0);

        // One line alone in NotMergePen changes the pixels the copy pen draws.
        for (const Segment& l : lines) {
            auto copy = frameSurface(), raster = frameSurface();
            for (Surface* t : {copy.get(), raster.get()}) {
                t->setDrawStyle(style);
                t->setForeColor(QBColor(0));
            }
            raster->setDrawMode(DrawMode::NotMergePen);
            copy->Line(l.x1, l.y1, l.x2, l.y2);
            raster->Line(l.x1, l.y1, l.x2, l.y2);
            QCOMPARE(differingPixels(copy->deviceImage(), raster->deviceImage()), 0);
        }
    }

    // A point is the one-pixel pen's square centred on its world point, which
    // holds the device pixel the point falls in; the ends of a line are the
    // squares of its end points; Invert twice restores them.
    void pointsLandOnTheirDevicePixels() {
        auto s = frameSurface();
        const ScaleMapping& m = s->mapping();
        const int w = s->unitPenSize();
        const QPointF points[] = {{0, 0}, {-12.96, 12.96}, {1, 1}, {-7.77, 3.1}, {12.9, -12.9}, {5.5, -0.04}};
        for (QPointF p : points) s->PSet(float(p.x()), float(p.y()), QBColor(12));
        const QImage image = s->deviceImage();
        int red = 0;
        for (int r = 0; r < image.height(); ++r)
            for (int c = 0; c < image.width(); ++c) red += inked(image, c, r) ? 1 : 0;
        int expected = 0;
        for (QPointF p : points) {
            const double c = m.column(float(p.x())), r = m.row(float(p.y()));
            const QRect square(s->unitSquareStart(c), s->unitSquareStart(r), w, w);
            QVERIFY(square.contains(int(std::floor(c)), int(std::floor(r))));
            const QRect inside = square.intersected(image.rect());
            expected += inside.width() * inside.height();
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    QCOMPARE(image.pixel(x, y), QBColor(12));
        }
        QCOMPARE(red, expected);  // nothing else

        // A line's ends are the squares of its end points.
        auto t = frameSurface();
        t->PSet(-3.3f, 2.2f, QBColor(12));
        t->PSet(4.4f, 2.2f, QBColor(12));
        const QImage points2 = t->deviceImage();
        t->Line(-3.3f, 2.2f, 4.4f, 2.2f, QColor(QBColor(12)));
        QCOMPARE(differingPixels(t->deviceImage(), points2) > 0, true);
        auto u = frameSurface();
        u->Line(-3.3f, 2.2f, 4.4f, 2.2f, QColor(QBColor(12)));
        QCOMPARE(differingPixels(t->deviceImage(), u->deviceImage()), 0);  // the points were in the line

        // Invert twice leaves no trace.
        const QImage before = s->deviceImage();
        s->setDrawMode(DrawMode::Invert);
        for (int k = 0; k < 2; ++k)
            for (QPointF p : points) s->PSet(float(p.x()), float(p.y()), QBColor(0));
        QCOMPARE(differingPixels(s->deviceImage(), before), 0);
    }

    // An overlay picture's top-left pixel is shown on the device pixel where
    // the surface draws its world point; the arrowheads' tips meet the axes.
    void overlaysSitWhereTheSurfaceDraws() {
        const double r = expectedRatio();
        auto s = frameSurface();
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        const int side = int(std::ceil(Overlay::kSize * r - 1e-6));
        QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        picture.setPixel(0, 0, 0xFFFF0000u);
        picture.setDevicePixelRatio(r);
        Overlay ball(s.get(), picture);
        ball.show();
        const QPointF points[] = {{0, 0}, {-11.7, 8.3}, {6.02, -2.51}, {-0.3, -12}};
        for (QPointF p : points) {
            ball.Move(float(p.x()), float(p.y()));
            s->PSet(float(p.x()), float(p.y()), QBColor(9));
            const ScaleMapping& m = s->mapping();
            const QPoint at(s->unitSquareStart(m.column(float(p.x()))), s->unitSquareStart(m.row(float(p.y()))));
            QCOMPARE(ball.devicePosition(), at);
            if (r == 1) QCOMPARE(ball.clientPosition(), at);
            QCOMPARE(s->deviceImage().pixel(at), QBColor(9));
            runEventLoopOnce();
            const QImage shown = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QPoint onScreen = grabbedOrigin(*s) + at;
            QCOMPARE(shown.pixel(onScreen), 0xFFFF0000u);
            // Beside it, the point the surface drew (or the background).
            QCOMPARE(shown.pixel(onScreen + QPoint(-1, 0)) == 0xFFFF0000u, false);
            QCOMPARE(shown.pixel(onScreen + QPoint(0, -1)) == 0xFFFF0000u, false);
        }
    }

    void arrowheadsTipTheAxes() {
        const double r = expectedRatio();
        const int w = unitPen(r), tip = int(std::lround(4 * r));
        Surface picture1;
        picture1.resize(kSide, kSide);
        picture1.setBackColor(kWhite);
        Overlay image2(&picture1, ArrowheadUp(r)), image3(&picture1, ArrowheadRight(r));
        FrameVars frame;
        drawFrame({.blackForeColour = true, .arrowheadsBeforeAxes = true}, frame, GraduationSettings{},
                  {.picture1 = picture1, .image2 = &image2, .image3 = &image3});
        const QImage image = picture1.deviceImage();
        // Image3's tip (4, 4) on the rows of the x axis, one pixel past its end.
        const QPoint right = image3.devicePosition() + QPoint(tip, tip);
        // (Looked for a few pixels around the tip, clear of ticks and names.)
        const int near = 4 * w;
        const Run axisX = inkAcross(image.copy(right.x() - 6 * w, right.y() - near, 1, 2 * near), true)[0];
        QCOMPARE(axisX.from + right.y() - near, right.y());
        QCOMPARE(axisX.count, w);
        QVERIFY(qAlpha(image3.picture().pixel(tip, tip)) == 255);
        QVERIFY(qAlpha(image3.picture().pixel(tip + w - 1, tip + w - 1)) == 255);
        // Image2's tip (4, 0) on the columns of the y axis.
        const QPoint up = image2.devicePosition() + QPoint(tip, 0);
        const Run axisY = inkAcross(image.copy(up.x() - near, up.y() + 6 * w, 2 * near, 1), false)[0];
        QCOMPARE(axisY.from + up.x() - near, up.x());
        QCOMPARE(axisY.count, w);
        QVERIFY(qAlpha(image2.picture().pixel(tip, 0)) == 255);
        // The pictures are the screen's: 16 logical pixels.
        QCOMPARE(image3.picture().devicePixelRatio(), r);
        QCOMPARE(image3.picture().width(), int(std::ceil(16 * r - 1e-6)));
    }

    // Print renders at the device resolution: exactly what Qt draws with the
    // font at r times the resolution, about r times as tall as at 1.
    void printRendersAtDeviceResolution_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("axis number") << "MS Serif" << 6.0 << "-12 ";
        QTest::newRow("axis name") << "MS Sans Serif" << 8.25 << "y";
        QTest::newRow("radians") << "symbol" << 8.0 << "-3p/2";
    }
    void printRendersAtDeviceResolution() {
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(QString, text);
        const double r = expectedRatio();
        auto s = frameSurface();
        s->setFontName(font);
        s->setFontSize(size);
        s->setFontBold(true);
        s->setForeColor(QBColor(0));
        // Once where nothing was drawn (the copied pixels), once over a line (Qt's own drawing).
        s->Line(-12, -5.15f, 12, -5.15f);
        QImage expected = s->deviceImage();
        const QFont qtFont = standInFont(font, size, true);
        const QString shown = isSymbolFont(font) ? symbolText(text) : text;
        const QFontMetrics metrics(qtFont, &expected);
        for (float y : {5.0f, -5.0f}) {
            s->setCurrentX(-3);
            s->setCurrentY(y);
            s->Print(text);
            const QPoint pen(s->mapping().pixelColumn(-3), s->mapping().pixelRow(y) + metrics.ascent());
            QPainter painter(&expected);
            painter.setFont(qtFont);
            painter.setPen(QColor(QBColor(0)));
            painter.drawText(pen, shown);
        }
        QCOMPARE(differingPixels(s->deviceImage(), expected), 0);

        // The ink is about r times as tall as the same text at the default resolution.
        auto inkHeight = [](const QImage& image) {
            int top = image.height(), bottom = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 160) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            return bottom - top + 1;
        };
        QImage plain(200, 100, QImage::Format_RGB32);  // the default resolution
        plain.fill(kWhite);
        {
            QPainter painter(&plain);
            painter.setFont(qtFont);
            painter.drawText(QPoint(10, 60), shown);
        }
        const QImage printed = s->deviceImage().copy(QRect(s->mapping().pixelColumn(-3), s->mapping().pixelRow(5),
                                                           int(120 * r), int(40 * r)));
        const int height = inkHeight(printed), plainHeight = inkHeight(plain);
        QVERIFY2(std::abs(height - r * plainHeight) <= 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(height).arg(plainHeight)));
    }

    // A repaint shows the screen image's pixels 1:1 (no stretching, so no
    // blur), and a flush repaints at least the logical pixels over the
    // device pixels that changed.
    void repaintsShowPixelsOneToOne() {
        RecordingSurface s;
        s.resize(kSide, kSide);
        s.setBackColor(kWhite);
        s.setScaleMode(ScaleMode::Pixels);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const ScaleMapping& m = s.mapping();
        // A device-pixel checkerboard in a corner, lines and a text.
        for (int r = 0; r < 40; ++r)
            for (int c = r % 2; c < 40; c += 2) s.PSet(float(m.worldX(c + 100.5)), float(m.worldY(r + 200.5)), QBColor(0));
        s.setForeColor(QBColor(4));
        s.Line(3.5f, 3.5f, 600.5f, 420.5f);
        s.setCurrentX(300);
        s.setCurrentY(100);
        s.Print("limite");
        runEventLoopOnce();
        const QImage image = s.screenImage();
        QImage shown = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = grabbedOrigin(s);
        // The client's device pixels, but for one at each edge (Qt's rounding).
        const int span = int(std::floor(kClient * s.pixelRatio())) - 2;
        int differing = 0;
        for (int y = 1; y < span; ++y)
            for (int x = 1; x < span; ++x)
                if (shown.pixel(origin + QPoint(x, y)) != image.pixel(x, y)) ++differing;
        QCOMPARE(differing, 0);

        // A flush paints the changed pixels now.
        s.painted.clear();
        s.setAutoRedraw(false);
        const QImage before = s.screenImage();
        s.Line(-0.5f, 310.2f, 50.3f, 330.7f, QColor(QBColor(2)));
        s.flushToScreen();
        QCOMPARE(s.painted.size(), std::size_t(1));
        const QImage after = s.screenImage();
        const double r = s.pixelRatio();
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    const QPoint logical(int(std::floor(x / r)), int(std::floor(y / r)));
                    QVERIFY(s.painted[0].contains(logical + s.clientOrigin()));
                }
    }
};

int runDevicePixelTests(int argc, char** argv) {
    TestDevicePixels t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_device_pixels.moc"
