// The frame in the three styles the program draws it in: the frame variables,
// axes, ticks in units and radians, numbers, arrowheads, axis names, and what
// differs between the graph pages and the lessons.
#include "graph/Frame.h"
#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"

#include <QTest>
#include <array>
#include <cmath>
#include <memory>
#include <set>

namespace {

constexpr int kSide = 631;     // 9465 layout units
constexpr int kClient = 627;   // inside the border
constexpr int kAxis = 313;     // row of the x axis, column of the y axis
constexpr double kEscala = 25.92 / kClient;

// The pixel column of world x and the pixel row of world y, by the frame's formula.
int columnOf(double x) { return int(std::floor((x + 12.96) / kEscala)); }
int rowOf(double y) { return int(std::floor((12.96 - y) / kEscala)); }

bool dark(const QImage& image, int c, int r) { return qGray(image.pixel(c, r)) < 128; }

// The styles of the point-limit page, the infinite-limits page and the lessons.
constexpr FrameStyle kPointLimitStyle{.liveSurface = true, .graduationSettings = true, .copyPen = true,
                                      .radians = true};
constexpr FrameStyle kInfiniteLimitsStyle{.liveSurface = true, .liveSurfaceWhite = false,
                                          .liveSurfaceArrowheads = true, .graduationSettings = true,
                                          .liveSurfaceKeepsAutoRedraw = true, .copyPen = true, .radians = true};
constexpr FrameStyle kLessonStyle{.blackForeColour = true, .arrowheadsBeforeAxes = true};

// A graph page's graph window: two surfaces, 14 balls and markers, arrowheads.
struct GraphWindow {
    std::unique_ptr<Surface> picture1 = std::make_unique<Surface>();
    std::unique_ptr<Surface> picture2 = std::make_unique<Surface>();
    std::array<Overlay*, 14> image1{};
    Overlay* image2;
    Overlay* image3;
    FrameVars frame;
    GraduationSettings settings;

    GraphWindow() {
        for (Surface* s : {picture1.get(), picture2.get()}) {
            s->resize(kSide, kSide);
            s->setBackColor(QBColor(15));
        }
        for (Overlay*& o : image1) {
            o = new Overlay(picture1.get());
            o->show();
        }
        image2 = new Overlay(picture1.get(), ArrowheadUp());
        image3 = new Overlay(picture1.get(), ArrowheadRight());
    }
    void drawForm1() {
        drawFrame(kPointLimitStyle, frame, settings,
                  {.picture1 = *picture1, .picture2 = picture2.get(), .pictures = image1, .image2 = image2,
                   .image3 = image3});
    }
};

// Columns of the dark pixels of a row between two columns.
std::set<int> darkColumns(const QImage& image, int row, int from = 0, int to = kClient - 1) {
    std::set<int> found;
    for (int c = from; c <= to; ++c)
        if (dark(image, c, row)) found.insert(c);
    return found;
}
std::set<int> darkRows(const QImage& image, int column, int from = 0, int to = kClient - 1) {
    std::set<int> found;
    for (int r = from; r <= to; ++r)
        if (dark(image, column, r)) found.insert(r);
    return found;
}

std::set<int> unitTickColumns() {
    std::set<int> ticks;
    for (int i = -12; i <= 12; ++i)
        if (i != 0) ticks.insert(columnOf(i));
    return ticks;
}

// Dark pixels in a box of the image.
int inkIn(const QImage& image, const QRect& box) {
    int n = 0;
    for (int r = box.top(); r <= box.bottom(); ++r)
        for (int c = box.left(); c <= box.right(); ++c)
            if (image.pixel(c, r) != 0xFFFFFFFF) ++n;
    return n;
}

}  // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void frameVariables() {
        GraphWindow w;
        w.frame.EmRadianos = true;
        w.drawForm1();
        QCOMPARE(w.frame.XMin, -12.0);
        QCOMPARE(w.frame.XMax, 12.0);
        QCOMPARE(w.frame.YMin, -12.0);
        QCOMPARE(w.frame.YMax, 12.0);
        QCOMPARE(w.frame.MargemX, 0.48);
        QCOMPARE(w.frame.MargemY, 0.48);
        QCOMPARE(w.frame.EscalaX, 25.92 / kClient);
        QCOMPARE(w.frame.EscalaY, 25.92 / kClient);
        QVERIFY(w.frame.EmRadianos);  // not the frame's to change
        for (Surface* s : {w.picture1.get(), w.picture2.get()}) {
            QCOMPARE(s->ScaleLeft(), -12.96f);
            QCOMPARE(s->ScaleTop(), 12.96f);
            QCOMPARE(s->ScaleWidth(), 25.92f);
            QCOMPARE(s->ScaleHeight(), -25.92f);
            QCOMPARE(s->DrawMode(), DrawMode::CopyPen);
            QCOMPARE(s->DrawStyle(), DrawStyle::Solid);
            QCOMPARE(s->DrawWidth(), 1);
        }
        QVERIFY(w.picture1->AutoRedraw());
        QVERIFY(!w.picture2->AutoRedraw());
    }

    void axesRunOneMarginBeyondTheBounds() {
        GraphWindow w;
        w.drawForm1();
        for (const QImage& image : {w.picture1->Image(), w.picture2->screenImage()}) {
            const auto row = darkColumns(image, kAxis);
            QCOMPARE(*row.begin(), columnOf(-12.48));  // 11
            QCOMPARE(*row.rbegin(), columnOf(12.48));  // 615
            QCOMPARE(int(row.size()), columnOf(12.48) - columnOf(-12.48) + 1);
            const auto column = darkRows(image, kAxis);
            QCOMPARE(*column.begin(), rowOf(12.48));
            QCOMPARE(*column.rbegin(), rowOf(-12.48));
            QCOMPARE(int(column.size()), rowOf(-12.48) - rowOf(12.48) + 1);
        }
        // Picture2 draws straight to the screen, never to its persistent image.
        QCOMPARE(darkColumns(w.picture2->Image(), kAxis).size(), std::size_t(0));
    }

    void unitTicksAtEveryUnitButTheOrigin() {
        GraphWindow w;
        w.drawForm1();
        std::set<int> expectedX = unitTickColumns();
        expectedX.insert(kAxis);  // the y axis crosses the row
        for (const QImage& image : {w.picture1->Image(), w.picture2->screenImage()}) {
            // Ticks run 2 pixels either side of the axis: rows 311 to 315.
            QCOMPARE(darkColumns(image, kAxis - 2), expectedX);
            QCOMPARE(darkColumns(image, kAxis + 2), expectedX);
            QCOMPARE(darkColumns(image, kAxis - 3).size(), std::size_t(1));
            std::set<int> expectedY;
            for (int i = -12; i <= 12; ++i) expectedY.insert(rowOf(i));
            QCOMPARE(darkRows(image, kAxis + 2), expectedY);
            QCOMPARE(darkRows(image, kAxis + 3).count(rowOf(1)), std::size_t(0));
        }
    }

    void numbersUnderAndBesideTheTicks() {
        GraphWindow w;
        w.drawForm1();
        const QImage image = w.picture1->Image();
        // An x label sits below each tick, roughly centred: ink in a box
        // around it, and none below the origin.
        for (int i = -12; i <= 12; ++i) {
            const QRect box(columnOf(i) - 8, kAxis + 7, 17, 10);
            if (i == 0) {  // either side of the y axis
                QCOMPARE(inkIn(image, QRect(kAxis - 6, kAxis + 7, 6, 10)), 0);
                QCOMPARE(inkIn(image, QRect(kAxis + 1, kAxis + 7, 6, 10)), 0);
            } else {
                QVERIFY2(inkIn(image, box) > 5, qPrintable(QString("x label %1").arg(i)));
            }
        }
        // A y label stands left of the axis with the tick at its middle height.
        for (int i = -12; i <= 12; ++i) {
            const QRect box(kAxis - 19, rowOf(i) - 5, 17, 10);
            if (i == 0) {  // either side of the x axis
                QCOMPARE(inkIn(image, QRect(box.left(), kAxis - 5, 17, 5)), 0);
                QCOMPARE(inkIn(image, QRect(box.left(), kAxis + 1, 17, 4)), 0);
            } else {
                QVERIFY2(inkIn(image, box) > 5, qPrintable(QString("y label %1").arg(i)));
            }
        }
        // The numbers are left in the 6-point bold serif font.
        QCOMPARE(w.picture1->FontName(), QString("MS Serif"));
        QCOMPARE(w.picture1->FontSize(), 6.0);
        QVERIFY(w.picture1->FontBold());
    }

    void radianTicksAndLabelsOnPicture1Only() {
        GraphWindow w;
        w.frame.EmRadianos = true;
        w.drawForm1();
        std::set<int> expected{kAxis};
        for (int k = 1; k <= 7; ++k) {
            expected.insert(columnOf(1.570795 * k));
            expected.insert(columnOf(-1.570795 * k));
        }
        const QImage p1 = w.picture1->Image();
        QCOMPARE(darkColumns(p1, kAxis - 2), expected);
        QCOMPARE(darkColumns(p1, kAxis + 2), expected);
        // The live surface shows an x axis without graduation...
        const QImage p2 = w.picture2->screenImage();
        QCOMPARE(darkColumns(p2, kAxis - 2), std::set<int>{kAxis});
        QCOMPARE(inkIn(p2, QRect(20, kAxis + 4, 280, 12)), 0);
        // ...and both keep the y numbers.
        QVERIFY(inkIn(p2, QRect(kAxis - 19, rowOf(5) - 5, 17, 10)) > 5);
        // Fourteen π labels under the ticks on Picture1.
        for (int k = 1; k <= 7; ++k)
            for (int sign : {-1, 1}) {
                const int c = columnOf(sign * 1.570795 * k);
                QVERIFY2(inkIn(p1, QRect(c - 6, kAxis + 6, 13, 12)) > 5, qPrintable(QString::number(sign * k)));
            }
        // Nothing under the origin, either side of the y axis.
        QCOMPARE(inkIn(p1, QRect(kAxis - 8, kAxis + 4, 8, 12)), 0);
        QCOMPARE(inkIn(p1, QRect(kAxis + 1, kAxis + 4, 8, 12)), 0);
    }

    void arrowheadsTipTheAxes() {
        GraphWindow w;
        w.drawForm1();
        QVERIFY(w.image2->Visible() && w.image3->Visible());
        // Image3 at (12.48 - 3 px, 4 px): tip (column 4, row 4) one pixel past the axis end.
        QCOMPARE(w.image3->clientPosition(), QPoint(612, 309));
        QCOMPARE(w.image3->clientPosition() + QPoint(4, 4), QPoint(columnOf(12.48) + 1, kAxis));
        // Image2 at (-4 px, 12.48): tip (column 4, row 0) on the axis end.
        QCOMPARE(w.image2->clientPosition(), QPoint(309, 11));
        QCOMPARE(w.image2->clientPosition() + QPoint(4, 0), QPoint(kAxis, rowOf(12.48)));
        // Overlays are never part of the pictures.
        QVERIFY(!dark(w.picture1->Image(), 616, kAxis));
    }

    void arrowheadPictures() {
        const QImage right = ArrowheadRight(), up = ArrowheadUp();
        QCOMPARE(right.size(), QSize(16, 16));
        QCOMPARE(up.size(), QSize(16, 16));
        auto opaque = [](const QImage& image) {
            std::set<std::pair<int, int>> points;
            for (int r = 0; r < 16; ++r)
                for (int c = 0; c < 16; ++c) {
                    const QRgb p = image.pixel(c, r);
                    if (qAlpha(p) != 0) {
                        if (p != 0xFF000000) return std::set<std::pair<int, int>>{};  // black only
                        points.insert({c, r});
                    }
                }
            return points;
        };
        const auto r = opaque(right), u = opaque(up);
        QCOMPARE(int(r.size()), 9);  // two strokes of 5 sharing the tip
        QVERIFY(r.count({4, 4}) && r.count({0, 0}) && r.count({0, 8}) && r.count({2, 2}) && r.count({2, 6}));
        QCOMPARE(int(u.size()), 9);
        QVERIFY(u.count({4, 0}) && u.count({0, 4}) && u.count({8, 4}) && u.count({2, 2}) && u.count({6, 2}));
    }

    // The axis names are the same size at every frame (Apagar, Fundo,
    // Radianos, every activation), not smaller after the numbers of the
    // first one: the same pixels each time.
    void axisNamesKeepTheirSize() {
        GraphWindow w;
        const QRect xName(columnOf(12.48) + 2, kAxis + 1, kClient - columnOf(12.48) - 2, 20);
        const QRect yName(kAxis - 13, rowOf(12.48) - 10, 12, 16);
        w.drawForm1();
        const QImage first = w.picture1->Image();
        QVERIFY(inkIn(first, xName) > 0 && inkIn(first, yName) > 0);
        for (int call = 0; call < 2; ++call) {
            w.drawForm1();
            const QImage later = w.picture1->Image();
            QCOMPARE(later.copy(xName), first.copy(xName));
            QCOMPARE(later.copy(yName), first.copy(yName));
        }
    }

    // Negative numbers of the graduation are written with the minus sign
    // (U+2212), on both axes; the positive ones as before.
    void axisNumbersWriteTheMinusSign() {
        QCOMPARE(axisNumberText(-5), QString::fromUtf8("\u22125 "));
        QCOMPARE(axisNumberText(-12), QString::fromUtf8("\u221212 "));
        QCOMPARE(axisNumberText(5), QString(" 5 "));
        QCOMPARE(axisNumberText(2.5), QString(" 2,5 "));
        GraphWindow w;
        w.drawForm1();
        const QImage frame = w.picture1->Image();
        // The label of -5 on each axis, printed again by hand on a blank surface
        // at the same place: the minus sign matches, a hyphen does not.
        auto printed = [&](const QString& text, bool xAxis) {
            GraphWindow blank;
            blank.drawForm1();
            Surface& s = *blank.picture1;
            s.ClearPicture();
            s.setFontName("MS Serif");
            s.setFontSize(6);
            s.setFontBold(true);
            const double px = blank.frame.EscalaX, py = blank.frame.EscalaY;
            s.setCurrentX(float(xAxis ? -5 - 8 * px : -18 * px));
            s.setCurrentY(float(xAxis ? -8 * py : -5 + 5 * py));
            s.Print(text);
            return s.Image();
        };
        const QRect xBox(columnOf(-5) - 9, kAxis + 5, 19, 12), yBox(kAxis - 20, rowOf(-5) - 7, 18, 14);
        QCOMPARE(frame.copy(xBox), printed(QString::fromUtf8("\u22125 "), true).copy(xBox));
        QCOMPARE(frame.copy(yBox), printed(QString::fromUtf8("\u22125 "), false).copy(yBox));
        QVERIFY(frame.copy(xBox) != printed(QString("-5 "), true).copy(xBox));
    }

    void everyCallErasesAndHidesTheBalls() {
        GraphWindow w;
        w.drawForm1();
        w.drawForm1();  // axis names at their later size
        const QImage empty = w.picture1->Image();
        w.picture1->Line(-5, -5, 5, 5, QBColor(9));
        w.picture2->PSet(3, 3, QBColor(9));
        for (Overlay* o : w.image1) o->show();
        w.drawForm1();
        QCOMPARE(w.picture1->Image(), empty);
        QVERIFY(!dark(w.picture2->screenImage(), columnOf(3), rowOf(3)));
        for (Overlay* o : w.image1) QVERIFY(!o->Visible());
        QVERIFY(w.image2->Visible() && w.image3->Visible());
    }

    void graduationSettings_data() {
        QTest::addColumn<double>("passoX");
        QTest::addColumn<bool>("marcaX");
        QTest::addColumn<bool>("gradNumX");
        QTest::addColumn<int>("xTicks");
        QTest::newRow("step 2") << 2.0 << true << true << 12;
        QTest::newRow("no marks") << 1.0 << false << true << 0;
        QTest::newRow("zero step draws nothing and ends") << 0.0 << true << true << 0;
        QTest::newRow("negative step") << -1.0 << true << true << 0;
        QTest::newRow("NaN step") << double(NAN) << true << false << 0;
    }
    void graduationSettings() {
        QFETCH(double, passoX);
        QFETCH(bool, marcaX);
        QFETCH(bool, gradNumX);
        QFETCH(int, xTicks);
        GraphWindow w;
        w.settings.PassoX = passoX;
        w.settings.MarcaX = marcaX;
        w.settings.GradNumX = gradNumX;
        w.settings.GradNumY = false;
        w.drawForm1();
        const QImage image = w.picture1->Image();
        QCOMPARE(int(darkColumns(image, kAxis - 2).size()) - 1, xTicks);
        QCOMPARE(int(darkRows(image, kAxis + 2).size()), 25);  // y ticks unchanged
        QCOMPARE(inkIn(image, QRect(0, 0, 290, 300)), 0);      // no y numbers
    }

    void form10KeepsPicture2AutoRedraw() {
        GraphWindow w;
        w.picture2->setAutoRedraw(true);
        drawFrame(kInfiniteLimitsStyle, w.frame, w.settings,
                  {.picture1 = *w.picture1,
                   .picture2 = w.picture2.get(),
                   .pictures = std::span<Overlay* const>(w.image1.data(), 3),
                   .image2 = w.image2,
                   .image3 = w.image3});
        QVERIFY(w.picture2->AutoRedraw());
        QVERIFY(!w.image1[2]->Visible());
        QVERIFY(w.image1[3]->Visible());  // Form10 hides only its three
    }

    void lessonFrameHasABlackPenAndAlwaysItsGraduation() {
        Surface picture1;
        picture1.resize(kSide, kSide);
        picture1.setBackColor(QBColor(15));
        picture1.setForeColor(QBColor(9));
        picture1.setDrawStyle(DrawStyle::Dot);
        Overlay image2(&picture1, ArrowheadUp()), image3(&picture1, ArrowheadRight());
        std::array<Overlay*, 14> image1{};
        for (Overlay*& o : image1) {
            o = new Overlay(&picture1);
            o->show();
        }
        FrameVars frame;
        frame.EmRadianos = true;  // lessons have no radians
        drawFrame(kLessonStyle, frame, GraduationSettings{},
                  {.picture1 = picture1, .pictures = image1, .image2 = &image2, .image3 = &image3});
        QCOMPARE(picture1.ForeColor(), QColor(QBColor(0)));
        QCOMPARE(picture1.DrawStyle(), DrawStyle::Solid);
        QVERIFY(picture1.AutoRedraw());
        const QImage image = picture1.Image();
        QCOMPARE(image.pixel(kAxis, kAxis) & 0xFFFFFF, 0u);
        std::set<int> expectedX = unitTickColumns();
        expectedX.insert(kAxis);
        QCOMPARE(darkColumns(image, kAxis - 2), expectedX);
        QCOMPARE(image3.clientPosition(), QPoint(612, 309));
        for (Overlay* o : image1) QVERIFY(!o->Visible());
    }

    // A style with a fixed graduation draws steps of 1 with every tick and
    // number, whatever settings it is handed.
    void fixedGraduationIgnoresTheSettings() {
        auto draw = [](const GraduationSettings& settings) {
            Surface picture1;
            picture1.resize(kSide, kSide);
            picture1.setBackColor(QBColor(15));
            FrameVars frame;
            drawFrame(kLessonStyle, frame, settings, {.picture1 = picture1});
            return picture1.Image();
        };
        GraduationSettings none;
        none.PassoX = 3;
        none.MarcaX = none.MarcaY = none.GradNumX = none.GradNumY = false;
        QCOMPARE(draw(none), draw(GraduationSettings{}));
    }

    // The live surface's own arrowheads stand where Picture1's do.
    void liveSurfaceArrowheadsMatchPicture1s() {
        GraphWindow w;
        Overlay* live2 = new Overlay(w.picture2.get(), ArrowheadUp());
        Overlay* live3 = new Overlay(w.picture2.get(), ArrowheadRight());
        drawFrame(kInfiniteLimitsStyle, w.frame, w.settings,
                  {.picture1 = *w.picture1,
                   .picture2 = w.picture2.get(),
                   .pictures = w.image1,
                   .image2 = w.image2,
                   .image3 = w.image3,
                   .liveImage2 = live2,
                   .liveImage3 = live3});
        QVERIFY(live2->Visible() && live3->Visible());
        QCOMPARE(live3->clientPosition(), w.image3->clientPosition());
        QCOMPARE(live2->clientPosition(), w.image2->clientPosition());
        QCOMPARE(live3->clientPosition(), QPoint(612, 309));
    }
};

int runFrameTests(int argc, char** argv) {
    TestFrame t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_frame.moc"
