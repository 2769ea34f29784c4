// The world <-> pixel mapping on its own: corners, axis ends, the origin,
// whole-pixel offsets, far and undefined points.
#include "graph/Mapping.h"

#include <QTest>
#include <cmath>

namespace {

// The frame's window on a 627-pixel client, as Scale receives it.
ScaleMapping frameMapping() { return ScaleMapping(-12.96f, 12.96f, 25.92f, -25.92f, 627, 627); }

// One pixel is about 0.04134 world units; half of it moves a point from a pixel edge to the middle
// of that pixel, as in the bottom-right row below.
constexpr double kEscala = 25.92 / 627;  // world units per pixel

}  // namespace

// QTest runs the private slots in order, feeding each row of a _data slot to the slot of the same
// name through QFETCH.
class TestMapping : public QObject {
    Q_OBJECT
private slots:
    void pixelOfWorldPoint_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("top-left corner") << -12.96 << 12.96 << 0 << 0;
        // Half a pixel inside the corner: (25.92 - 0.0207) / 0.04134 = 626.5, floored to 626.
        QTest::newRow("just inside bottom-right") << 12.96 - kEscala / 2 << -12.96 + kEscala / 2 << 626 << 626;
        // The mapping does not clamp to the client: the far corner lands on 627, one past the last
        // pixel.
        QTest::newRow("bottom-right corner is past the last pixel") << 12.96 << -12.96 << 627 << 627;
        QTest::newRow("origin: column 313.5, middle of pixel 313") << 0.0 << 0.0 << 313 << 313;
        // (-12.48 + 12.96) / 0.04134 = 11.6, floored to 11.
        QTest::newRow("x axis ends") << -12.48 << 0.0 << 11 << 313;
        QTest::newRow("x axis positive end") << 12.48 << 0.0 << 615 << 313;
        QTest::newRow("y axis top end") << 0.0 << 12.48 << 313 << 11;
        QTest::newRow("y axis bottom end") << 0.0 << -12.48 << 313 << 615;
        QTest::newRow("unit ticks") << 1.0 << -1.0 << 337 << 337;
        QTest::newRow("bounds") << -12.0 << 12.0 << 23 << 23;
        // Two pixels right of 313.5 is 315.5, column 315; two pixels up is 311.5, row 311.
        QTest::newRow("two pixels off the origin") << 2 * kEscala << 2 * kEscala << 315 << 311;
        QTest::newRow("minus two pixels") << -2 * kEscala << -2 * kEscala << 311 << 315;
        QTest::newRow("arrowhead Image3 corner") << 12.48 - 3 * kEscala << 4 * kEscala << 612 << 309;
        // (-13.5 + 12.96) / 0.04134 = -13.06 gives -14, so the mapping floors rather than
        // truncating towards zero.
        QTest::newRow("left of the window") << -13.5 << 13.5 << -14 << -14;
    }
    void pixelOfWorldPoint() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, column);
        QFETCH(int, row);
        const ScaleMapping m = frameMapping();
        QCOMPARE(m.pixelColumn(float(x)), column);
        QCOMPARE(m.pixelRow(float(y)), row);
    }

    void farAndUndefinedPointsAreClamped() {
        const ScaleMapping m = frameMapping();
        // Points too far for an int column come back as kFar with the sign of their side; NaN and
        // infinity take the positive side.
        QCOMPARE(m.pixelColumn(1e30f), ScaleMapping::kFar);
        QCOMPARE(m.pixelColumn(-1e30f), -ScaleMapping::kFar);
        QCOMPARE(m.pixelRow(1e30f), -ScaleMapping::kFar);  // y grows upwards
        QCOMPARE(m.pixelColumn(std::nanf("")), ScaleMapping::kFar);
        QCOMPARE(m.pixelColumn(INFINITY), ScaleMapping::kFar);
    }

    void inverseGivesBackTheWorldPoint() {
        const ScaleMapping m = frameMapping();
        for (double x : {-12.96, -12.0, -0.5, 0.0, 3.25, 12.48}) {
            // Each value serves as both an x and a y, which the symmetric window allows.
            QVERIFY(std::fabs(m.worldX(m.column(float(x))) - x) < 1e-5);
            QVERIFY(std::fabs(m.worldY(m.row(float(x))) - x) < 1e-5);
        }
        // Real column of the origin is exactly the middle of pixel 313.
        QCOMPARE(m.column(0.0f), 313.5);
    }

    void pixelAndTwipScales() {
        // One world unit per pixel, so 10.99 floors to 10.
        const ScaleMapping pixels(0, 0, 627, 627, 627, 627);
        QCOMPARE(pixels.pixelColumn(10.0f), 10);
        QCOMPARE(pixels.pixelColumn(10.99f), 10);
        QCOMPARE(pixels.pixelRow(626.5f), 626);
        // Fifteen units per pixel: 29.9 / 15 = 1.99 gives 1, and 30 / 15 gives 2.
        const ScaleMapping twips(0, 0, 627 * 15, 627 * 15, 627, 627);
        QCOMPARE(twips.pixelColumn(29.9f), 1);
        QCOMPARE(twips.pixelColumn(30.0f), 2);
    }
};

// Runs every slot of TestMapping and returns QTest's result, non-zero when any test fails.
int runMappingTests(int argc, char** argv) {
    TestMapping t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_mapping.moc"
