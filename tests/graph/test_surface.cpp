// Surface and its overlay pictures: raster operations, AutoRedraw, erasing,
// lines and points at the right pixels, Print, the palette and repaints.
#include "tests/support/EventLoop.h"
#include "graph/BranchPoints.h"
#include "graph/core/Fonts.h"
#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <array>
#include <cstdint>
#include <cmath>
#include <memory>
#include <span>

Q_DECLARE_METATYPE(DrawStyle)
Q_DECLARE_METATYPE(DrawMode)

namespace {

constexpr int kSide = 631;  // 9465 layout units; the client is 627 inside the border

// A surface of a graph window in the frame's coordinates.
std::unique_ptr<Surface> frameSurface(QRgb background = 0xFFFFFFFF) {
    auto s = std::make_unique<Surface>();
    s->resize(kSide, kSide);
    s->setBackColor(background);
    s->setScaleMode(ScaleMode::Pixels);
    s->Scale(-12.96f, 12.96f, 12.96f, -12.96f);
    s->setAutoRedraw(true);
    return s;
}

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// A background of many different pixel values.
void paintPattern(Surface& s) {
    const ScaleMapping& m = s.mapping();
    for (int r = 0; r < s.clientHeight(); r += 1)
        for (int c = (r % 2); c < s.clientWidth(); c += 2)
            s.PSet(float(m.worldX(c + 0.5)), float(m.worldY(r + 0.5)),
                   qRgb((c * 7) & 255, (r * 5) & 255, (c + r) & 255));
}

QRgb at(const QImage& image, int column, int row) { return image.pixel(column, row) & 0xFFFFFF; }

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

}  // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void clientAreaIsInsideTheBorder() {
        auto s = frameSurface();
        QCOMPARE(s->clientWidth(), 627);
        QCOMPARE(s->clientHeight(), 627);
        QCOMPARE(s->Image().size(), QSize(627, 627));
        s->setScaleMode(ScaleMode::Pixels);
        QCOMPARE(s->ScaleWidth(), 627.0f);
        QCOMPARE(s->ScaleHeight(), 627.0f);
        s->setScaleMode(ScaleMode::Twips);
        QCOMPARE(s->ScaleWidth(), 627.0f * 15);
    }

    // NotMergePen then Invert along the same path gives pen OR pixel: the
    // pixels as they were for a black pen on any background.  (Lines crossing
    // each other give pixel AND NOT pen where they cross, which is the pixel
    // again only for a black pen: the pages' guide lines are black.)
    void invertPairRestoresPixels_data() {
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<bool>("pattern");
        QTest::addColumn<QRgb>("pen");
        QTest::addColumn<DrawStyle>("style");
        QTest::addColumn<bool>("autoRedraw");
        QTest::addColumn<bool>("crossing");
        QTest::newRow("black dotted on white, screen only") << QRgb(0xFFFFFFFF) << false << QRgb(0) << DrawStyle::Dot << false << true;
        QTest::newRow("black dotted on white, persistent") << QRgb(0xFFFFFFFF) << false << QRgb(0) << DrawStyle::Dot << true << true;
        QTest::newRow("black solid on a colour") << QRgb(0xFF3366CC) << false << QRgb(0) << DrawStyle::Solid << true << true;
        QTest::newRow("black dotted on button face") << QRgb(0xFFEFEFEF) << false << QRgb(0) << DrawStyle::Dot << false << true;
        QTest::newRow("black dotted over a many-valued picture") << QRgb(0xFFFFFFFF) << true << QRgb(0) << DrawStyle::Dot << true << true;
        QTest::newRow("blue solid on white") << QRgb(0xFFFFFFFF) << false << QRgb(0xFF0000FF) << DrawStyle::Solid << true << false;
        QTest::newRow("blue dotted on white") << QRgb(0xFFFFFFFF) << false << QRgb(0xFF0000FF) << DrawStyle::Dot << false << false;
    }
    void invertPairRestoresPixels() {
        QFETCH(QRgb, background);
        QFETCH(bool, pattern);
        QFETCH(QRgb, pen);
        QFETCH(DrawStyle, style);
        QFETCH(bool, autoRedraw);
        QFETCH(bool, crossing);
        auto s = frameSurface(background);
        if (pattern) paintPattern(*s);
        s->setAutoRedraw(autoRedraw);
        s->setForeColor(pen);
        s->setDrawStyle(style);
        const QImage screen = s->screenImage(), persistent = s->Image();
        // A walk's guide lines: long ones (Qt would hand them to its thread
        // pool), a diagonal, and two lines sharing their first pixel.
        struct Segment { float x1, y1, x2, y2; };
        const Segment crossingLines[] = {{7.3f, 9.1f, 7.3f, 0}, {7.3f, 9.1f, 0, 9.1f},
                                         {-12.5f, -11, 12.4f, 10.7f}, {-12.9f, 0.3f, 12.9f, 0.3f}};
        const Segment separateLines[] = {{7.3f, 9.1f, 7.3f, 0}, {-12.9f, -6.1f, 12.9f, -6.1f}};
        const std::span<const Segment> lines =
            crossing ? std::span<const Segment>(crossingLines) : std::span<const Segment>(separateLines);
        s->setDrawMode(DrawMode::NotMergePen);
        for (const Segment& l : lines) s->Line(l.x1, l.y1, l.x2, l.y2);
        QVERIFY(differingPixels(s->screenImage(), screen) > 0);  // the lines show meanwhile
        s->setDrawMode(DrawMode::Invert);
        for (const Segment& l : lines) s->Line(l.x1, l.y1, l.x2, l.y2);
        QCOMPARE(differingPixels(s->screenImage(), screen), 0);
        QCOMPARE(differingPixels(s->Image(), persistent), 0);
    }

    void bluePairLeavesPenOrPixelOnOtherColours() {
        auto s = frameSurface(0xFF808080);
        s->setForeColor(QBColor(9));
        s->setDrawMode(DrawMode::NotMergePen);
        s->Line(-5, 3, 5, 3);
        s->setDrawMode(DrawMode::Invert);
        s->Line(-5, 3, 5, 3);
        const int row = s->mapping().pixelRow(3);
        QCOMPARE(at(s->Image(), s->mapping().pixelColumn(0), row), QRgb(0x8080FF));
        QCOMPARE(at(s->Image(), s->mapping().pixelColumn(0), row + 1), QRgb(0x808080));
    }

    void modeTwoAndSixOnSinglePixels() {
        auto s = frameSurface(0xFF102030);
        s->setDrawMode(DrawMode::NotMergePen);
        s->PSet(0, 0, QBColor(0));
        QCOMPARE(at(s->Image(), 313, 313), QRgb(0xEFDFCF));
        s->setDrawMode(DrawMode::Invert);
        s->PSet(0, 0, QBColor(12));  // the pen does not matter
        QCOMPARE(at(s->Image(), 313, 313), QRgb(0x102030));
    }

    void autoRedrawOffIsWipedByARepaint() {
        auto s = frameSurface();
        s->show();
        s->setAutoRedraw(false);
        s->Line(-10, -10, 10, -10);
        s->setAutoRedraw(true);
        s->Line(-10, 10, 10, 10);
        const int offRow = s->mapping().pixelRow(-10), onRow = s->mapping().pixelRow(10);
        QCOMPARE(at(s->screenImage(), 313, offRow), QRgb(0));
        QCOMPARE(at(s->Image(), 313, offRow), QRgb(0xFFFFFF));  // never in the persistent image
        QCOMPARE(at(s->Image(), 313, onRow), QRgb(0));

        // Overlay pictures moving over it and ordinary paints leave it alone...
        Overlay ball(s.get());
        ball.show();
        ball.Move(0, -10);
        runEventLoopOnce();
        s->repaint();
        QCOMPARE(at(s->screenImage(), 313, offRow), QRgb(0));
        // ...a repaint from the persistent image wipes it.
        s->Refresh();
        QCOMPARE(at(s->screenImage(), 313, offRow), QRgb(0xFFFFFF));
        QCOMPARE(at(s->screenImage(), 313, onRow), QRgb(0));
    }

    void erasingLeavesBackgroundAndKeepsOverlays() {
        auto s = frameSurface();
        Overlay ball(s.get());
        ball.show();
        ball.Move(1, 1);
        s->setForeColor(QBColor(9));
        s->Line(-12, -12, 12, 12);
        s->setAutoRedraw(false);
        s->Line(-12, 12, 12, -12);
        s->ClearPicture();
        const QImage blank(627, 627, QImage::Format_RGB32);
        QImage white = blank;
        white.fill(0xFFFFFFFF);
        QCOMPARE(differingPixels(s->Image(), white), 0);
        QCOMPARE(differingPixels(s->screenImage(), white), 0);
        QVERIFY(ball.Visible());

        s->Line(0, -12, 0, 12);
        s->setBackColor(QBColor(14));
        QImage yellow = blank;
        yellow.fill(QBColor(14));
        QCOMPARE(differingPixels(s->Image(), yellow), 0);
        QCOMPARE(differingPixels(s->screenImage(), yellow), 0);

        s->setCurrentX(3);
        s->Line(0, -12, 0, 12);
        s->Cls();
        QCOMPARE(differingPixels(s->screenImage(), yellow), 0);
        QCOMPARE(s->CurrentX(), -12.96f);
        QCOMPARE(s->CurrentY(), 12.96f);
    }

    void linesCoverBothEndsAndDotsOneInThree_data() {
        QTest::addColumn<DrawStyle>("style");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("expected");  // pixels along the path, '#' drawn
        QTest::newRow("solid horizontal") << DrawStyle::Solid << QPoint(100, 50) << QPoint(110, 50) << "###########";
        QTest::newRow("solid leftwards") << DrawStyle::Solid << QPoint(110, 50) << QPoint(100, 50) << "###########";
        QTest::newRow("dotted horizontal") << DrawStyle::Dot << QPoint(100, 50) << QPoint(110, 50) << "#..#..#..#.";
        QTest::newRow("dotted upwards") << DrawStyle::Dot << QPoint(40, 200) << QPoint(40, 190) << "#..#..#..#.";
        QTest::newRow("dotted leftwards starts at its first end") << DrawStyle::Dot << QPoint(110, 50) << QPoint(100, 50)
                                                                  << ".#..#..#..#";
        QTest::newRow("dotted from far outside keeps its phase") << DrawStyle::Dot << QPoint(-10, 50) << QPoint(10, 50)
                                                                  << "..#..#..#..";
    }
    void linesCoverBothEndsAndDotsOneInThree() {
        QFETCH(DrawStyle, style);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, expected);
        auto s = frameSurface();
        s->setScaleMode(ScaleMode::Pixels);  // world = pixels; cell middles
        s->setDrawStyle(style);
        s->Line(from.x() + 0.5f, from.y() + 0.5f, to.x() + 0.5f, to.y() + 0.5f);
        const QImage image = s->Image();
        // Read the path from min to max (the "from far outside" row reads 0..10).
        const bool horizontal = from.y() == to.y();
        const int lo = horizontal ? std::max(0, std::min(from.x(), to.x())) : std::min(from.y(), to.y());
        QString seen;
        for (int k = 0; k < expected.size(); ++k) {
            const QRgb p = horizontal ? at(image, lo + k, from.y()) : at(image, from.x(), lo + k);
            seen += p == 0 ? QLatin1Char('#') : QLatin1Char('.');
        }
        if (!horizontal) std::reverse(seen.begin(), seen.end());  // drawn upwards
        QCOMPARE(seen, expected);
    }

    void farAndUndefinedLinesAreClippedOrSkipped() {
        auto s = frameSurface();
        s->Line(-1e30f, 0, 1e30f, 0);
        s->Line(5, 1e30f, 5, -3e38f);
        s->Line(-1e30f, -1e30f, 1e30f, 1e30f);  // oblique: just no hang
        const QImage image = s->Image();
        for (int c : {0, 313, 626}) QCOMPARE(at(image, c, 313), QRgb(0));
        for (int r : {0, 313, 626}) QCOMPARE(at(image, s->mapping().pixelColumn(5), r), QRgb(0));
        s->Line(std::nanf(""), 0, 1, 1);
        s->Line(INFINITY, 2, 1, 2);
        QCOMPARE(differingPixels(s->Image(), image), 0);
    }

    void pointsLandOnTheMappedPixel() {
        auto s = frameSurface();
        const ScaleMapping& m = s->mapping();
        const float xs[] = {-12.96f, -12.0f, 0.0f, 1.0f, 12.9f};
        for (float x : xs) s->PSet(x, -x, QBColor(12));
        const QImage image = s->Image();
        for (float x : xs) QCOMPARE(at(image, m.pixelColumn(x), m.pixelRow(-x)), QRgb(0xFF0000));
        // Outside the window, NaN: nothing, and no crash.
        s->PSet(13.0f, 0, QBColor(12));
        s->PSet(0, -13.0f, QBColor(12));
        QCOMPARE(s->CurrentX(), 0.0f);  // a point moves the current position
        QCOMPARE(s->CurrentY(), -13.0f);
        s->PSet(std::nanf(""), 0, QBColor(12));
        QCOMPARE(differingPixels(s->Image(), image), 0);
    }

    void printNumberFormat_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("5") << 5.0 << " 5 ";
        QTest::newRow("-5") << -5.0 << "-5 ";
        QTest::newRow("0") << 0.0 << " 0 ";
        QTest::newRow("negative zero") << -0.0 << " 0 ";
        QTest::newRow("12") << 12.0 << " 12 ";
        QTest::newRow("-12") << -12.0 << "-12 ";
        QTest::newRow("a half, decimal comma") << 2.5 << " 2,5 ";
        QTest::newRow("shortest form of 0.1") << 0.1 << " 0,1 ";
        QTest::newRow("1/3") << 1.0 / 3 << " 0,3333333333333333 ";
        QTest::newRow("large") << 1e20 << " 1e+20 ";
    }
    void printNumberFormat() {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(PrintItem(number).text(), text);
    }

    void printConcatenatesItemsAtTheTopLeftWithoutBackground() {
        auto a = frameSurface(0xFFFFFF00);
        auto b = frameSurface(0xFFFFFF00);
        // A red line through where the text goes must show between the letters.
        for (Surface* s : {a.get(), b.get()}) {
            s->setScaleMode(ScaleMode::Pixels);
            s->setForeColor(QBColor(12));
            s->Line(100, 105, 200, 105);
            s->setForeColor(QBColor(0));
            s->setFontName("MS Serif");
            s->setFontSize(8);
            s->setCurrentX(100);
            s->setCurrentY(100);
        }
        a->Print(3, "p/2");
        b->Print(" 3 p/2");
        const QImage image = a->Image();
        QCOMPARE(differingPixels(image, b->Image()), 0);

        int ink = 0, red = 0, minC = 9999, minR = 9999;
        for (int r = 90; r < 130; ++r)
            for (int c = 90; c < 200; ++c) {
                const QRgb p = at(image, c, r);
                if (p == 0xFF0000) ++red;
                else if (p != 0xFFFF00) { ++ink; minC = std::min(minC, c); minR = std::min(minR, r); }
            }
        QVERIFY(ink > 20);
        QVERIFY(red > 50);  // no background painted behind the letters
        QVERIFY(minR >= 100 && minR <= 104);  // top of the digits just under CurrentY
        QVERIFY(minC >= 100 && minC <= 106);  // after the leading blank
        QCOMPARE(a->CurrentX(), 0.0f);  // the next line
        QVERIFY(a->CurrentY() > 108);
    }

    void symbolFontShowsGreekAndMathsGlyphs_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pi over 2") << "-p/2" << QString::fromUtf8("−π/2");
        QTest::newRow("plus infinity") << "+ \u00A5" << QString::fromUtf8("+ ∞");
        QTest::newRow("minus infinity") << "- \u00A5" << QString::fromUtf8("− ∞");
        QTest::newRow("number and pi") << " 3 p/2" << QString::fromUtf8(" 3 π/2");
        QTest::newRow("letters") << "abgDW" << QString::fromUtf8("αβγΔΩ");
    }
    void symbolFontShowsGreekAndMathsGlyphs() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(symbolText(typed), shown);

        // Printing in "symbol" draws what the Greek text draws in the stand-in.
        auto a = frameSurface();
        auto b = frameSurface();
        a->setFontName("symbol");
        b->setFontName(standInFamily("Symbol"));
        for (Surface* s : {a.get(), b.get()}) {
            s->setFontSize(8);
            s->setCurrentX(-5);
            s->setCurrentY(5);
        }
        a->Print(typed);
        b->Print(shown);
        QCOMPARE(differingPixels(a->Image(), b->Image()), 0);
    }

    // Print copies the pixels of texts drawn before; the result must be what
    // Qt draws for the same text at the same place, pixel for pixel: on plain
    // backgrounds, over other drawing, clipped at the client edge, and again
    // on the same spot.  The texts are the frame's labels.
    void printedTextsMatchQtTextDrawing_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("background");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QList<QPoint>>("places");  // pixel of CurrentX, CurrentY for each Print

        const QList<QPoint> spread{{320, 321}, {40, 321}, {320, 321}, {612, 300}, {-6, -4}, {300, 622}};
        const uint white = 0xFFFFFFFF, yellow = QBColor(14), teal = 0xFF2A8C83, black = QBColor(0),
                   blue = QBColor(9);
        QTest::newRow("number on white") << "MS Serif" << 6.0 << true << " 10 " << white << black << spread;
        QTest::newRow("negative number on yellow") << "MS Serif" << 6.0 << true << "-12 " << yellow << black << spread;
        QTest::newRow("number in blue on teal") << "MS Serif" << 6.0 << true << " 5 " << teal << blue << spread;
        QTest::newRow("axis name on white") << "MS Sans Serif" << 8.25 << true << "x" << white << black << spread;
        QTest::newRow("axis name on teal") << "MS Sans Serif" << 8.25 << true << "y" << teal << white << spread;
        QTest::newRow("radians on white") << "symbol" << 8.0 << false << "-3p/2" << white << black << spread;
        QTest::newRow("radians on yellow") << "Symbol" << 8.0 << false << "p/2" << yellow << blue << spread;
        QTest::newRow("empty text") << "MS Serif" << 6.0 << true << "" << white << black << spread;
    }
    void printedTextsMatchQtTextDrawing() {
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QFETCH(uint, background);
        QFETCH(uint, colour);
        QFETCH(QList<QPoint>, places);

        for (bool autoRedraw : {true, false}) {
            auto s = frameSurface(background);
            s->setScaleMode(ScaleMode::Pixels);
            s->setAutoRedraw(autoRedraw);
            // A black cross under one of the places: texts there are drawn over other pixels.
            s->Line(0, 40, 626, 40, QColor(QBColor(0)));
            s->Line(46, 0, 46, 626, QColor(QBColor(0)));
            QImage expected = s->screenImage();
            const QImage persistentBefore = s->Image();

            s->setFontName(font);
            s->setFontSize(size);
            s->setFontBold(bold);
            s->setForeColor(QColor(QRgb(colour)));
            const QFont qtFont = standInFont(font, size, bold);
            const QString shown = isSymbolFont(font) ? symbolText(text) : text;
            const QFontMetrics metrics(qtFont, &expected);
            for (QPoint place : places + QList<QPoint>{{40, 36}}) {
                s->setCurrentX(float(place.x()));
                s->setCurrentY(float(place.y()));
                s->Print(text);
                QCOMPARE(s->CurrentX(), 0.0f);
                QCOMPARE(s->CurrentY(), float(place.y() + metrics.height()));
                QPainter painter(&expected);
                painter.setFont(qtFont);
                painter.setPen(QColor(QRgb(colour)));
                painter.drawText(QPoint(place.x(), place.y() + metrics.ascent()), shown);
            }
            QCOMPARE(differingPixels(s->screenImage(), expected), 0);
            QCOMPARE(differingPixels(s->Image(), autoRedraw ? expected : persistentBefore), 0);
            if (!text.isEmpty()) QVERIFY(differingPixels(expected, persistentBefore) > 20);
        }
    }

    // A branch's samples set once per pixel give the picture of setting every
    // sample in the y range with PSet, whatever the pen, even when the two
    // surfaces cover different windows and however the samples fall into
    // batches; CurrentX, CurrentY end at the last sample in range.
    void branchPointsMatchEverySampleSet_data() {
        QTest::addColumn<DrawMode>("drawMode");
        QTest::addColumn<bool>("otherWindow");
        QTest::addColumn<bool>("oneByOne");
        QTest::newRow("copy pen") << DrawMode::CopyPen << false << false;
        QTest::newRow("copy pen, one sample at a time") << DrawMode::CopyPen << false << true;
        QTest::newRow("invert") << DrawMode::Invert << false << false;
        QTest::newRow("not merge pen") << DrawMode::NotMergePen << false << false;
        QTest::newRow("second surface on another window") << DrawMode::CopyPen << true << false;
    }
    void branchPointsMatchEverySampleSet() {
        QFETCH(DrawMode, drawMode);
        QFETCH(bool, otherWindow);
        QFETCH(bool, oneByOne);
        auto make = [&](bool other) {
            auto s = frameSurface(QBColor(14));
            s->setAutoRedraw(!other);  // the live surface draws on screen only
            if (other) s->Scale(-3, 3, 3, -3);
            s->setDrawMode(drawMode);
            return s;
        };
        auto a1 = make(false), a2 = make(otherWindow), b1 = make(false), b2 = make(otherWindow);
        const QRgb colour = QBColor(9);
        // A curve that leaves the y range (-3, 3.5) through the top and the
        // bottom, ends out of range, and has a few samples with no value.
        auto f = [](double x) {
            if (x > 4 && x < 4.01) return std::nan("");
            return x > 12.2 ? 9.0 : std::sin(x) * 4 + x / 40;
        };
        const double yMin = -3, yMax = 3.5, from = -13, to = 12.5, step = 0.001;
        float lastX = 0, lastY = 0;
        int batches = 0;
        {
            BranchPoints points(*a1, a2.get(), colour);
            if (oneByOne) {
                for (double x = from; x <= to; x += step)
                    if (const double y = f(x); y > yMin && y < yMax) points.add(float(x), float(y));
            } else {
                sampleBranch(points, from, to, step, yMin, yMax, f, [&] { ++batches; });
            }
            for (double x = from; x <= to; x += step) {
                const double y = f(x);
                if (!(y > yMin && y < yMax)) continue;
                b1->PSet(float(x), float(y), colour);
                b2->PSet(float(x), float(y), colour);
                lastX = float(x);
                lastY = float(y);
            }
        }
        if (!oneByOne) QCOMPARE(batches, (25501 + 255) / 256);
        QCOMPARE(differingPixels(a1->Image(), b1->Image()), 0);
        QCOMPARE(differingPixels(a1->screenImage(), b1->screenImage()), 0);
        QCOMPARE(differingPixels(a2->screenImage(), b2->screenImage()), 0);
        QVERIFY(differingPixels(a1->screenImage(), frameSurface(QBColor(14))->screenImage()) > 500);
        for (Surface* s : {a1.get(), a2.get()}) {
            QVERIFY(s->CurrentX() == lastX);  // exactly, not within QCOMPARE's tolerance
            QVERIFY(s->CurrentY() == lastY);
        }
    }

    // A failing evaluation stops the branch; the points before it stay set.
    void sampleBranchKeepsPointsBeforeAFailure() {
        auto a = frameSurface(), b = frameSurface();
        const QRgb colour = QBColor(12);
        struct Failure {};
        {
            BranchPoints points(*a, nullptr, colour);
            auto f = [](double x) {
                if (x > 1.5) throw Failure{};
                return x;
            };
            QVERIFY_THROWS_EXCEPTION(Failure, sampleBranch(points, -12, 12, 0.001, -12, 12, f, [] {}));
        }
        for (double x = -12; x <= 1.5; x += 0.001) b->PSet(float(x), float(x), colour);
        QCOMPARE(differingPixels(a->Image(), b->Image()), 0);
        QVERIFY(a->CurrentX() == b->CurrentX());
    }

    // Erasing fills no pixels at once and the screen shares the persistent
    // image until drawing with AutoRedraw off; whatever the order of erasing,
    // AutoRedraw changes, points, lines in the three draw modes and Refresh,
    // both images and the painted window hold what two eagerly kept images
    // would.  Reads are spaced out so the lazy states last over many steps.
    void lazyImagesMatchEagerOnes() {
        constexpr int kClient = 24;
        Surface s;
        s.resize(kClient + 4, kClient + 4);
        s.setScaleMode(ScaleMode::Pixels);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.clientWidth(), kClient);
        QImage persistent = s.Image(), screen = s.screenImage();
        bool autoRedraw = s.AutoRedraw();
        const QRgb colours[] = {QBColor(0), QBColor(9), QBColor(12), QBColor(15), 0xFF3366CC};
        std::uint32_t seed = 12345;
        auto next = [&](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        // The model's pixel write for the current draw mode.
        auto put = [&](int c, int r, QRgb pen, DrawMode mode) {
            for (QImage* image : {&screen, autoRedraw ? &persistent : nullptr}) {
                if (!image) continue;
                QRgb& px = reinterpret_cast<QRgb*>(image->scanLine(r))[c];
                px = (mode == DrawMode::Invert ? ~px : mode == DrawMode::NotMergePen ? ~(pen | px) : pen) | 0xFF000000u;
            }
        };
        for (int step = 0; step < 4000; ++step) {
            const DrawMode mode = std::array{DrawMode::CopyPen, DrawMode::NotMergePen, DrawMode::Invert}[next(3)];
            const QRgb colour = colours[next(5)];
            switch (next(9)) {
            case 0:
                s.ClearPicture();
                persistent.fill(s.BackColor().rgb());
                screen.fill(s.BackColor().rgb());
                break;
            case 1:
                s.setBackColor(colour);
                persistent.fill(colour);
                screen.fill(colour);
                break;
            case 2:
            case 3:
                autoRedraw = next(2);
                s.setAutoRedraw(autoRedraw);
                break;
            case 4: {
                const int c = int(next(kClient)), r = int(next(kClient));
                s.setDrawMode(mode);
                s.PSet(c + 0.5f, r + 0.5f, colour);
                put(c, r, colour, mode);
                break;
            }
            case 5:
            case 6: {
                // An axis-parallel solid line, both ends included.
                const int a = int(next(kClient)), b = int(next(kClient)), k = int(next(kClient));
                const bool across = next(2);
                s.setDrawMode(mode);
                s.setDrawStyle(DrawStyle::Solid);
                if (across) s.Line(a + 0.5f, k + 0.5f, b + 0.5f, k + 0.5f, QColor(colour));
                else s.Line(k + 0.5f, a + 0.5f, k + 0.5f, b + 0.5f, QColor(colour));
                for (int i = std::min(a, b); i <= std::max(a, b); ++i)
                    across ? put(i, k, colour, mode) : put(k, i, colour, mode);
                break;
            }
            case 7:
                s.Refresh();
                screen = persistent.copy();
                break;
            case 8:
                break;
            }
            if (next(16) != 0) continue;
            const QString at = QStringLiteral("step %1").arg(step);
            switch (next(3)) {
            case 0: QVERIFY2(s.Image() == persistent, qPrintable(at)); break;
            case 1: QVERIFY2(s.screenImage() == screen, qPrintable(at)); break;
            case 2: {
                const QImage painted = s.grab(QRect(s.clientOrigin(), QSize(kClient, kClient))).toImage();
                QVERIFY2(painted.convertToFormat(QImage::Format_RGB32) == screen, qPrintable(at));
                break;
            }
            }
        }
        QVERIFY(s.Image() == persistent);
        QVERIFY(s.screenImage() == screen);
    }

    // Print goes where the AutoRedraw of the moment sends it, also right
    // after an erase, and Refresh takes screen-only text away.
    void printAfterEraseFollowsAutoRedraw() {
        for (const bool autoRedraw : {true, false}) {
            auto s = frameSurface(QBColor(15));
            const QImage blank = s->Image();
            s->setAutoRedraw(autoRedraw);
            s->setForeColor(QBColor(0));
            s->setCurrentX(-5);
            s->setCurrentY(5);
            s->Print("limite");
            QVERIFY(differingPixels(s->screenImage(), blank) > 20);
            QCOMPARE(differingPixels(s->Image(), blank), autoRedraw ? differingPixels(s->screenImage(), blank) : 0);
            s->Refresh();
            QCOMPARE(differingPixels(s->screenImage(), s->Image()), 0);
        }
    }

    void fontSizeIsKeptBetweenCalls() {
        Surface s;
        QCOMPARE(s.FontSize(), 8.25);
        QCOMPARE(s.FontName(), QString("MS Sans Serif"));
        s.setFontSize(6);
        s.setFontName("MS Serif");
        s.setFontBold(true);
        QCOMPARE(s.FontSize(), 6.0);
        QCOMPARE(standInFamily("ms sans serif"), QString("Liberation Sans"));
        QCOMPARE(standInFamily("Courier New"), QString("Liberation Mono"));
        QCOMPARE(standInFamily("Comic Sans MS"), QString("Comic Neue"));
    }

    void palette_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRgb>("rgb");
        const QRgb table[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
        for (int i = 0; i < 16; ++i) QTest::addRow("%d", i) << i << (table[i] | 0xFF000000u);
        QTest::newRow("out of range") << 16 << QRgb(0xFF000000);
    }
    void palette() {
        QFETCH(int, index);
        QFETCH(QRgb, rgb);
        QCOMPARE(QBColor(index), rgb);
    }

    void overlaysAreMovedInWorldCoordinates() {
        auto s = frameSurface();
        Overlay ball(s.get());
        Overlay marker(s.get());
        QVERIFY(!ball.Visible());
        ball.Move(-0.6f * 0.48f, 0.6f * 0.48f);  // centred on the origin
        QCOMPARE(ball.clientPosition(), QPoint(s->mapping().pixelColumn(-0.288f), s->mapping().pixelRow(0.288f)));
        QCOMPARE(ball.pos(), ball.clientPosition() + s->clientOrigin());
        ball.Move(std::nanf(""), 3);
        QCOMPARE(ball.clientPosition(), QPoint(306, 306));
        ball.Move(1e30f, -1e30f);  // parked just outside, no overflow
        QVERIFY(ball.clientPosition().x() > 627 && ball.clientPosition().x() < 1000);

        // ZOrder brings a picture in front of the others.
        QCOMPARE(s->children().indexOf(&marker) > s->children().indexOf(&ball), true);
        ball.ZOrder();
        QVERIFY(s->children().indexOf(&ball) > s->children().indexOf(&marker));
    }

    void onlyChangedStripsAreRepainted() {
        RecordingSurface s;
        s.resize(kSide, kSide);
        s.setScaleMode(ScaleMode::Pixels);
        s.setAutoRedraw(true);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        runEventLoopOnce();
        s.painted.clear();

        // Points write pixels only: nothing is painted per call.
        for (int k = 0; k < 1000; ++k) s.PSet(float(100 + k % 50), 200.0f, QBColor(0));
        QVERIFY(s.painted.empty());
        // flushToScreen paints the strip now, without processing events.
        s.flushToScreen();
        QCOMPARE(s.painted.size(), std::size_t(1));
        QCOMPARE(s.painted[0], QRect(100, 200, 50, 1).translated(s.clientOrigin()));

        // Without it, the next event pump paints the changed strip only.
        s.painted.clear();
        s.Line(10, 20, 10, 60);
        runEventLoopOnce();
        QVERIFY(!s.painted.empty());
        QCOMPARE(s.painted.front(), QRect(10, 20, 1, 41).translated(s.clientOrigin()));
    }

    // The bold look of a projected page: lines, points, dotted lines and the
    // invert-and-restore guide lines at least 3 pixels wide; printed texts at
    // least 16 pixels (a 6-point number included). Back to the ordinary look:
    // one pixel and the font's own size again.
    void boldLook() {
        auto s = frameSurface();
        const ScaleMapping& m = s->mapping();
        auto runAcross = [&](int column, int fromRow, int toRow) {
            const QImage image = s->deviceImage();
            int best = 0, run = 0;
            for (int r = fromRow; r <= toRow; ++r) {
                run = at(image, column, r) != 0xFFFFFF ? run + 1 : 0;
                best = std::max(best, run);
            }
            return best;
        };
        s->setBoldLook(3, 16);
        s->Line(-10, 2, 10, 2);
        QCOMPARE(runAcross(m.pixelColumn(0), m.pixelRow(3), m.pixelRow(1)), 3);
        s->PSet(-5, -5, QBColor(9));
        QCOMPARE(runAcross(m.pixelColumn(-5), m.pixelRow(-4), m.pixelRow(-6)), 3);
        // Dots as wide as the pen with gaps at least as wide.
        s->setDrawStyle(DrawStyle::Dot);
        s->Line(-10, 6, 10, 6);
        const QImage dotted = s->deviceImage();
        int dots = 0, gap = 0, shortestGap = 1000;
        for (int c = m.pixelColumn(-8); c < m.pixelColumn(8); ++c) {
            if (at(dotted, c, m.pixelRow(6)) != 0xFFFFFF) {
                if (gap > 0) shortestGap = std::min(shortestGap, gap);
                gap = 0;
                ++dots;
            } else {
                ++gap;
            }
        }
        QVERIFY(dots > 0 && shortestGap >= 3);
        s->setDrawStyle(DrawStyle::Solid);
        // A guide line drawn and undone with Invert leaves nothing behind.
        const QImage before = s->deviceImage();
        s->setDrawMode(DrawMode::Invert);
        s->Line(-12, 3, 12, 3);
        QCOMPARE(runAcross(m.pixelColumn(-8), m.pixelRow(4), m.pixelRow(2)), 3);
        s->Line(-12, 3, 12, 3);
        QCOMPARE(differingPixels(s->deviceImage(), before), 0);
        s->setDrawMode(DrawMode::CopyPen);
        // A 6-point number at 16 pixels.
        s->setFontName("MS Serif");
        s->setFontSize(6);
        s->setFontBold(true);
        QCOMPARE(s->FontSize(), 6.0);
        QVERIFY(s->printedFontSize() >= 12.0);  // 16 pixels at 96 dots per inch
        s->setFontSize(14);
        QCOMPARE(s->printedFontSize(), 14.0);  // a larger text keeps its size
        s->setFontSize(6);

        s->setBoldLook(1, 0);
        QCOMPARE(s->printedFontSize(), 6.0);
        s->Line(-10, -2, 10, -2);
        QCOMPARE(runAcross(m.pixelColumn(0), m.pixelRow(-1), m.pixelRow(-3)), 1);
    }

    void mousePointer() {
        Surface s;
        s.setMousePointer(MousePointer::Hourglass);
        QCOMPARE(s.cursor().shape(), Qt::WaitCursor);
        s.setMousePointer(MousePointer::Default);
        QCOMPARE(s.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(s.MousePointer(), MousePointer::Default);
    }
};

int runSurfaceTests(int argc, char** argv) {
    TestSurface t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_surface.moc"
