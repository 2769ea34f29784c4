// The continuity lesson page driven as a user would, on the offscreen
// platform, through the real navigator with a fake platform.

// moc cannot read accented identifiers: they are kept out of its sight.
#ifndef Q_MOC_RUN
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Fonts.h"
#include "kit/AppNavigator.h"
#include "lessons/continuity/Form8.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Keys.h"
#include "tests/support/PageHarness.h"
#endif

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {

constexpr QRgb kGraph = 0xFF0000FFu;  // colour 9, light blue

// A ball the page shows: its icon and the point it stands on.
struct Ball {
    int icon;
    double x, y;
    bool operator==(const Ball&) const = default;
};
using Balls = std::vector<Ball>;

// How QCOMPARE shows a list of balls.
char* toString(const Balls& balls) {
    QStringList items;
    for (const Ball& b : balls) items << QStringLiteral("Image1(%1) at (%2, %3)").arg(b.icon).arg(b.x).arg(b.y);
    return qstrdup(qPrintable(items.join(QStringLiteral("; "))));
}

}  // namespace

Q_DECLARE_METATYPE(Balls)

class TestForm8 : public QObject, private PageUnderTest<Form8, WindowId::Form8> {
    Q_OBJECT

    Overlay* image1(int k) { return get<Overlay>(QStringLiteral("Image1(%1)").arg(k).toUtf8()); }
    QWidget* image4(int k) { return get<QWidget>(QStringLiteral("Image4(%1)").arg(k).toUtf8()); }
    QWidget* image5() { return get<QWidget>("Image5"); }

    void seguinte(int times = 1) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(button("Seguinte"), Qt::LeftButton);
    }
    void anterior(int times = 1) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(button("Anterior"), Qt::LeftButton);
    }

    QRgb pixelAt(const QImage& image, double x, double y) { return pixelAtWorld(*picture1(), image, x, y); }
    QPoint ballCorner(double x, double y) { return ballCornerAt(*picture1(), page->frame(), x, y); }
    // The balls shown, with the point each is centred on.
    Balls visibleBalls() {
        Balls shown;
        for (int k = 0; k < 14; ++k) {
            Overlay* o = image1(k);
            if (!o->isVisibleTo(picture1())) continue;
            const ScaleMapping& m = picture1()->mapping();
            const FrameVars& f = page->frame();
            const QPoint at = o->clientPosition();
            // Back from the corner to the point, rounded to the nearest half unit.
            const double x = std::round(2 * (m.worldX(at.x() + 0.5) + 0.6 * f.MargemX)) / 2;
            const double y = std::round(2 * (m.worldY(at.y() + 0.5) - 0.6 * f.MargemY)) / 2;
            shown.push_back({k, x, y});
        }
        return shown;
    }
    // The step pictures shown, by index.
    QString shownPictures() {
        QStringList shown;
        for (int k = 0; k <= 7; ++k)
            if (image4(k)->isVisibleTo(page)) shown << QString::number(k);
        return shown.join(QLatin1Char(' '));
    }
    // Graph-coloured pixels in the rectangle [x1, x2] x [y1, y2] (world units).
    int graphPixelsIn(const QImage& image, double x1, double x2, double y1, double y2) {
        const ScaleMapping& m = picture1()->mapping();
        int n = 0;
        for (int col = m.pixelColumn(float(x1)); col <= m.pixelColumn(float(x2)); ++col)
            for (int row = m.pixelRow(float(y2)); row <= m.pixelRow(float(y1)); ++row)
                if ((image.pixel(col, row) | kBlack) == kGraph) ++n;
        return n;
    }
    int graphPixelsInColumn(const QImage& image, double x, double y1, double y2) {
        return graphPixelsIn(image, x, x, y1, y2);
    }
    // The columns holding graph-coloured pixels between two heights.
    QList<int> graphColumnsBetween(const QImage& image, double y1, double y2) {
        QList<int> columns;
        for (int col = 0; col < image.width(); ++col) {
            const double x = picture1()->mapping().worldX(col + 0.5);
            if (graphPixelsIn(image, x, x, y1, y2) > 0) columns.push_back(col);
        }
        return columns;
    }
    // The pixels in the graph colour, the rest white.
    QImage graphColoured(const QImage& image) {
        QImage only(image.size(), QImage::Format_RGB32);
        for (int row = 0; row < image.height(); ++row)
            for (int col = 0; col < image.width(); ++col)
                only.setPixel(col, row, (image.pixel(col, row) | kBlack) == kGraph ? kGraph : kWhite);
        return only;
    }
    bool allWhite(const QImage& image) {
        for (int row = 0; row < image.height(); ++row)
            for (int col = 0; col < image.width(); ++col)
                if ((image.pixel(col, row) | kBlack) != kWhite) return false;
        return true;
    }

    // The state at step 0: cover on the empty white window, picture 0.
    void verifyOpening() {
        QCOMPARE(label("Label3")->text(), QStringLiteral("0"));
        QVERIFY(button("Seguinte")->isEnabled());
        QVERIFY(!button("Anterior")->isEnabled());
        QVERIFY(image5()->isVisibleTo(page));
        QCOMPARE(shownPictures(), QStringLiteral("0"));
        for (int k = 0; k < 14; ++k) QVERIFY(!image1(k)->isVisibleTo(picture1()));
        // No axes: no arrowheads, and nothing drawn on the white window.
        QVERIFY(!get<Overlay>("Image2")->isVisibleTo(picture1()));
        QVERIFY(!get<Overlay>("Image3")->isVisibleTo(picture1()));
        QVERIFY(allWhite(picture1()->Image()));
        QVERIFY(allWhite(picture1()->screenImage()));
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        open();
        QVERIFY(page);
    }
    void cleanup() { close(); }

    // The controls at their places, with their texts, fonts and tips.

    void controls() {
        QLabel* title = label("Label1");
        QCOMPARE(title->text(), QStringLiteral("CONCEITO DE CONTINUIDADE DE UMA FUNÇÃO NUM PONTO "));
        QCOMPARE(title->pos(), QPoint(12, 20));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSizeF(), 14.25);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        QCOMPARE(picture1()->geometry(), QRect(4, 76, 631, 631));
        auto* opções = get<QGroupBox>("Opções");
        QCOMPARE(opções->title(), QStringLiteral("Opções"));
        QCOMPARE(opções->geometry(), QRect(636, 628, 369, 81));
        QVERIFY(opções->font().bold());
        QCOMPARE(opções->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        QToolButton* seguinte = button("Seguinte");
        QCOMPARE(seguinte->parentWidget(), opções);
        QCOMPARE(seguinte->geometry(), QRect(20, 24, 41, 41));
        QCOMPARE(seguinte->text(), QStringLiteral("Seguinte"));
        QCOMPARE(seguinte->toolTip(), QStringLiteral("Ir para a página seguinte."));
        QToolButton* anterior = button("Anterior");
        QCOMPARE(anterior->geometry(), QRect(92, 24, 41, 41));
        QCOMPARE(anterior->text(), QStringLiteral("Anterior"));
        QCOMPARE(anterior->toolTip(), QStringLiteral("Ir para a página anterior."));

        QLabel* label2 = label("Label2");
        QCOMPARE(label2->text(), QStringLiteral("Página activa:"));
        QCOMPARE(label2->pos(), QPoint(208, 36));
        QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QLabel* label3 = label("Label3");
        QCOMPARE(label3->parentWidget(), opções);
        QCOMPARE(label3->geometry(), QRect(288, 36, 41, 17));
        QVERIFY(label3->alignment() & Qt::AlignHCenter);

        for (int k = 0; k <= 7; ++k) QCOMPARE(image4(k)->pos(), QPoint(640, 4));
        // No pause buttons or speed bar in this lesson.
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("Parar")));
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("HScroll1")));
    }

    // Opening: the cover alone on the white window, 12 pixels left of its
    // corner, cut at the window's edge so that the border stays drawn.

    void opening() {
        verifyOpening();
        QCOMPARE(image5()->pos(), picture1()->clientOrigin() + QPoint(-12, 0));
        QCOMPARE(image5()->height(), picture1()->clientHeight());
        QCOMPARE(image5()->geometry().right(), picture1()->contentsRect().right());
        const QImage seen = picture1()->grab().toImage();
        const int middle = picture1()->height() / 2;
        QVERIFY((seen.pixel(0, middle) | kBlack) != kWhite);           // the border
        QCOMPARE(seen.pixel(picture1()->clientOrigin().x(), middle) | kBlack, kWhite);  // the cover
        QCOMPARE(page->step(), 0);
    }

    // Every step, reached forward with Seguinte, backward with Anterior from
    // the last step and by a jump: the same picture, label, buttons, balls
    // and graph every way.

    void everyStepEveryWay_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("anteriorOn");
        QTest::addColumn<bool>("seguinteOn");
        QTest::addColumn<Balls>("balls");
        QTest::newRow("1 jump") << 1 << "1" << false << true << Balls{{8, 2, 5}, {9, 2, -4}};
        QTest::newRow("2 hole") << 2 << "2" << true << true << Balls{{8, 2, 5}};
        QTest::newRow("3 from the left") << 3 << "3" << true << true << Balls{{9, -1, -6}, {10, -1, -3}};
        QTest::newRow("4 from the right") << 4 << "4" << true << true << Balls{{9, 3, 5}, {10, 3, -4}};
        QTest::newRow("5 other value") << 5 << "5" << true << true << Balls{{8, 2, 5}, {10, 2, -4}};
        QTest::newRow("6 continuous at -5") << 6 << "6" << true << true << Balls{};
        QTest::newRow("7 continuous") << 7 << "Final" << true << false << Balls{};
    }
    void everyStepEveryWay() {
        QFETCH(int, step);
        QFETCH(QString, shown);
        QFETCH(bool, anteriorOn);
        QFETCH(bool, seguinteOn);
        QFETCH(Balls, balls);
        auto verifyStep = [&] {
            QCOMPARE(page->step(), step);
            QCOMPARE(label("Label3")->text(), shown);
            QCOMPARE(button("Anterior")->isEnabled(), anteriorOn);
            QCOMPARE(button("Seguinte")->isEnabled(), seguinteOn);
            QCOMPARE(shownPictures(), QString::number(step));
            QVERIFY(!image5()->isVisibleTo(page));
            QVERIFY(get<Overlay>("Image2")->isVisibleTo(picture1()));
            QVERIFY(get<Overlay>("Image3")->isVisibleTo(picture1()));
            QCOMPARE(visibleBalls(), balls);
            for (const Ball& b : balls) QCOMPARE(image1(b.icon)->clientPosition(), ballCorner(b.x, b.y));
        };
        seguinte(step);
        verifyStep();
        const QImage forward = graphColoured(picture1()->Image());
        if (step < 7) {
            seguinte(7 - step);
            anterior(7 - step);
            verifyStep();
            // The same graph, guide lines and all (the axis names may differ in
            // size: the first frame drawn on the window prints them larger).
            QVERIFY(graphColoured(picture1()->Image()) == forward);
        }
        // Typed into the step box, from the far end of the lesson.
        QVERIFY(activate(page));
        pressKeys(page, QStringLiteral("%1 Return").arg(step <= 3 ? 7 : 1));
        pressKeys(page, QStringLiteral("%1 Return").arg(step));
        verifyStep();
        QVERIFY(graphColoured(picture1()->Image()) == forward);
    }

    // The graph pixels that matter: the axes, where each branch starts and
    // stops, and the guide lines.

    void graphPixels_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("drawn");  // in the graph colour
        QTest::newRow("1 left branch start") << 1 << -12.0 << -9.0 << true;
        QTest::newRow("1 left branch before its end") << 1 << 1.8 << 4.8 << true;
        QTest::newRow("1 left branch not past 2") << 1 << 2.3 << 5.3 << false;
        QTest::newRow("1 right branch end") << 1 << 10.0 << -12.0 << true;
        QTest::newRow("1 right branch not past 10") << 1 << 10.4 << -12.4 << false;
        QTest::newRow("1 right branch not before 2") << 1 << 1.7 << -3.7 << false;
        QTest::newRow("2 right branch end") << 2 << 12.0 << -5.0 << true;
        QTest::newRow("3 left branch start") << 3 << -12.0 << 8.0 << true;
        QTest::newRow("3 right branch end") << 3 << 12.0 << 7.0 << true;
        QTest::newRow("4 right branch end") << 4 << 11.0 << -12.0 << true;
        QTest::newRow("4 left branch start") << 4 << -12.0 << -10.0 << true;
        QTest::newRow("6 left branch start") << 6 << -12.0 << 1.0 << true;
        QTest::newRow("6 the corner") << 6 << -5.0 << -6.0 << true;
        QTest::newRow("6 right branch end") << 6 << 12.0 << 11.0 << true;
        QTest::newRow("7 curve start") << 7 << -12.0 << 6 * std::sin(-2.0) + 0.3 << true;
        QTest::newRow("7 curve at 4") << 7 << 4.0 << 6 * std::sin(4.0 / 6) + 0.3 << true;
        QTest::newRow("7 curve end") << 7 << 12.0 << 6 * std::sin(2.0) + 0.3 << true;
    }
    void graphPixels() {
        QFETCH(int, step);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, drawn);
        seguinte(step);
        const QImage image = picture1()->Image();
        QCOMPARE(pixelAt(image, x, y) == kGraph, drawn);
        // The frame under every graph: black axes.
        QCOMPARE(pixelAt(image, 12.3, 0), kBlack);
        QCOMPARE(pixelAt(image, 0, -12.3), kBlack);
    }

    // Step 5: one vertical dotted line, at x = 2, with both balls on it.
    void stepFiveSingleVerticalLineThroughBothBalls() {
        seguinte(5);
        const QImage image = picture1()->Image();
        const ScaleMapping& m = picture1()->mapping();
        const int column = m.pixelColumn(2);
        // Above the graph (y > 5.5) only the vertical line is in the graph colour.
        QCOMPARE(graphColumnsBetween(image, 5.6, 12), QList<int>{column});
        // Dotted, all the way down to -12.
        const int above = graphPixelsInColumn(image, 2, 5.6, 12);
        const int below = graphPixelsInColumn(image, 2, -12, -4.6);
        QVERIFY2(above > 40 && above < 100, qPrintable(QString::number(above)));
        QVERIFY2(below > 40 && below < 100, qPrintable(QString::number(below)));
        // Both balls' discs (pixels 4 to 11 of the icon) are centred on that column.
        for (int icon : {8, 10}) {
            const int left = image1(icon)->clientPosition().x();
            QVERIFY(image1(icon)->isVisibleTo(picture1()));
            QVERIFY2(std::abs(left + 8 - column) <= 1, qPrintable(QStringLiteral("ball %1").arg(icon)));
        }
        QCOMPARE(image1(8)->clientPosition().x(), image1(10)->clientPosition().x());
        // The horizontal guide lines reach the y axis.
        QVERIFY(graphPixelsIn(image, 0.05, 0.2, 4.95, 5.05) > 0);
        QVERIFY(graphPixelsIn(image, 0.05, 0.2, -4.05, -3.95) > 0);
    }

    // Step 6: no balls; the two guide lines end where the branches meet.
    void stepSixNoBallsGuideLinesEndAtTheCorner() {
        seguinte(6);
        QCOMPARE(visibleBalls(), Balls{});
        const QImage image = picture1()->Image();
        QCOMPARE(pixelAt(image, -5, -6), kGraph);
        const int dots = graphPixelsInColumn(image, -5, -5.7, -0.2);
        QVERIFY2(dots > 10 && dots < 120, qPrintable(QString::number(dots)));
        QCOMPARE(graphPixelsInColumn(image, -5, 0.3, 12), 0);
        QCOMPARE(graphPixelsInColumn(image, -5, -12, -6.4), 0);
    }

    // Anterior at step 2 leads to step 1, where it is disabled.
    void anteriorFromStepTwo() {
        seguinte(2);
        anterior();
        QCOMPARE(label("Label3")->text(), QStringLiteral("1"));
        QVERIFY(!button("Anterior")->isEnabled());
        QVERIFY(button("Seguinte")->isEnabled());
        QCOMPARE(shownPictures(), QStringLiteral("1"));
        QCOMPARE(visibleBalls(), (Balls{{8, 2, 5}, {9, 2, -4}}));
    }

    // The lesson from the keyboard or a presenter remote: the step reached,
    // what Label3 reads and where the focus is (on Anterior only at the end,
    // where Seguinte is disabled).
    void keys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("focus");
        QTest::newRow("opening") << "" << "0" << "Seguinte";
        QTest::newRow("Page Down") << "PgDown" << "1" << "Seguinte";
        QTest::newRow("Right") << "Right Right" << "2" << "Seguinte";
        QTest::newRow("Page Up") << "PgDown PgDown PgDown PgUp" << "2" << "Seguinte";
        QTest::newRow("Left") << "Right Right Left" << "1" << "Seguinte";
        QTest::newRow("Space and Enter") << "Space Return" << "2" << "Seguinte";
        QTest::newRow("to the end") << "PgDown PgDown PgDown PgDown PgDown PgDown PgDown" << "Final" << "Anterior";
        QTest::newRow("past the end") << "PgDown PgDown PgDown PgDown PgDown PgDown PgDown PgDown Right"
                                      << "Final" << "Anterior";
        QTest::newRow("back from the end")
            << "PgDown PgDown PgDown PgDown PgDown PgDown PgDown PgUp" << "6" << "Seguinte";
        QTest::newRow("Tab") << "PgDown PgDown Tab" << "2" << "Anterior";
        QTest::newRow("Tab, then Page Down") << "PgDown PgDown Tab PgDown" << "3" << "Seguinte";
    }
    void keys() {
        QFETCH(QString, keys);
        QFETCH(QString, label3);
        QFETCH(QString, focus);
        QVERIFY(activate(page));
        pressKeys(page, keys);
        QCOMPARE(label("Label3")->text(), label3);
        QCOMPARE(page->focusWidget()->objectName(), focus);
    }

    // The last step reads "Final" with Seguinte disabled; Anterior then
    // leads to step 6 with both buttons enabled.
    void finalAndBack() {
        seguinte(7);
        QCOMPARE(label("Label3")->text(), QStringLiteral("Final"));
        QVERIFY(!button("Seguinte")->isEnabled());
        QVERIFY(button("Anterior")->isEnabled());
        // A click on the disabled button does nothing.
        seguinte();
        QCOMPARE(label("Label3")->text(), QStringLiteral("Final"));
        QCOMPARE(page->step(), 7);
        anterior();
        QCOMPARE(label("Label3")->text(), QStringLiteral("6"));
        QVERIFY(button("Seguinte")->isEnabled());
        QVERIFY(button("Anterior")->isEnabled());
        QCOMPARE(shownPictures(), QStringLiteral("6"));
    }

    // Coming back to the page (or any activation) changes nothing: not the
    // cover before the first step, not a step's graph and balls.
    void activationChangesNothing() {
        page->activate();
        verifyOpening();
        seguinte(3);
        const QImage before = picture1()->Image();
        // Another window in front, then this page again.
        nav->show(WindowId::Form3);
        nav->show(WindowId::Form8);
        page->activate();
        QCOMPARE(page->step(), 3);
        QCOMPARE(label("Label3")->text(), QStringLiteral("3"));
        QCOMPARE(shownPictures(), QStringLiteral("3"));
        QCOMPARE(visibleBalls(), (Balls{{9, -1, -6}, {10, -1, -3}}));
        QVERIFY(picture1()->Image() == before);
    }

    // Closing the lesson from its menu discards it: the next visit starts
    // again at step 0. Ending the program from the menu leaves the main loop.
    void closingFromTheMenu() {
        seguinte(4);
        QAction* close = page->findChild<QAction*>(QStringLiteral("FecherPágina"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("&Fechar esta página"));
        QPointer<Form8> closed = page;
        close->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QVERIFY(!nav->find(WindowId::Form8));
        nav->show(WindowId::Form8);
        page = dynamic_cast<Form8*>(nav->find(WindowId::Form8));
        QVERIFY(page);
        verifyOpening();
    }
    void endingFromTheMenu() {
        seguinte(2);
        QAction* end = page->findChild<QAction*>(QStringLiteral("AbandonarPrograma"));
        QVERIFY(end);
        QCOMPARE(end->text(), QStringLiteral("&Abandonar o programa"));
        end->trigger();
        QCOMPARE(quits, 1);
        QVERIFY(nav->ending());
    }
};

QTEST_MAIN(TestForm8)
#include "tst_form8.moc"
