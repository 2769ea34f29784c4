// The limit lesson page driven as a pupil would, on the offscreen platform,
// through the real navigator with a fake platform (no sleeping, a hook at
// every event pump): the forty steps, each the same reached forward, back or
// by a jump, the animations' pause, speed and end (Seguinte finishing one),
// Parar per step, and leaving or re-activating the page mid-animation.

// moc cannot read accented identifiers: it is kept out of the page's headers.
#ifndef Q_MOC_RUN
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Fonts.h"
#include "kit/AppNavigator.h"
#include "kit/TextPicture.h"
#include "lessons/limit/Form7.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Keys.h"
#include "tests/support/PageHarness.h"
#endif

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <map>
#include <set>

namespace {

using Balls = std::set<int>;

}  // namespace

class TestForm7 : public QObject, private PageUnderTest<Form7, WindowId::Form7> {
    Q_OBJECT

    Overlay* image1(int i) { return get<Overlay>(QStringLiteral("Image1(%1)").arg(i).toUtf8()); }
    kit::TextPicture* picture(int k) {
        return page->findChild<kit::TextPicture*>(QStringLiteral("Image4(%1)").arg(k));
    }
    kit::TextPicture* cover() { return get<kit::TextPicture>("Image5"); }

    Balls visibleBalls() {
        Balls shown;
        for (int i = 0; i < 14; ++i)
            if (image1(i)->isVisible()) shown.insert(i);
        return shown;
    }
    std::vector<int> shownPictures() {
        std::vector<int> shown;
        for (int k = 0; k <= 34; ++k)
            if (picture(k) && picture(k)->isVisible()) shown.push_back(k);
        return shown;
    }
    QPoint ballCorner(double x, double y) { return ballCornerAt(*picture1(), page->frame(), x, y); }
    QRgb pixelAt(const QImage& image, double x, double y) { return pixelAtWorld(*picture1(), image, x, y); }
    // Pixels of `colour` in the column of x, between y0 and y1.
    int countInColumn(const QImage& image, double x, double y0, double y1, QRgb colour) {
        const ScaleMapping& m = picture1()->mapping();
        const int c = m.pixelColumn(float(x));
        int n = 0;
        for (int r = m.pixelRow(float(y1)); r <= m.pixelRow(float(y0)); ++r) n += (image.pixel(c, r) | kBlack) == colour;
        return n;
    }

    // A step button clicked, and the step's animation run to its end on the fake clock.
    void seguinte() {
        button("Seguinte")->click();
        platform->runAnimations();
    }
    void anterior() {
        button("Anterior")->click();
        platform->runAnimations();
    }
    void speed(int value) { get<QScrollBar>("HScroll1")->setValue(value); }
    // Forward to step k at the fastest speed.
    void goTo(int k) {
        speed(10);
        while (page->step() < k) seguinte();
    }
    struct Enabled {
        bool anterior, seguinte, parar, continuar;
    };
    Enabled enabled() {
        return {button("Anterior")->isEnabled(), button("Seguinte")->isEnabled(), button("Parar")->isEnabled(),
                button("Continuar")->isEnabled()};
    }

    // Everything a step shows: the graph window as seen and as kept, the
    // balls and where they stand, the picture and its text, the step label
    // and the buttons.
    struct Shown {
        QImage screen, persistent;
        std::map<int, QPoint> balls;
        std::vector<int> pictures;
        QString text, step;
        bool anterior = false, seguinte = false, parar = false, continuar = false, pararInFront = false;
    };
    Shown shown() {
        Shown s;
        s.screen = picture1()->screenImage();
        s.persistent = picture1()->Image();
        for (int i = 0; i < 14; ++i)
            if (image1(i)->isVisible()) s.balls[i] = image1(i)->clientPosition();
        s.pictures = shownPictures();
        if (s.pictures.size() == 1) s.text = picture(s.pictures[0])->document().toPlainText();
        s.step = label("Label3")->text();
        const Enabled e = enabled();
        s.anterior = e.anterior, s.seguinte = e.seguinte, s.parar = e.parar, s.continuar = e.continuar;
        s.pararInFront = button("Parar")->isVisible() && !button("Continuar")->isVisible();
        return s;
    }
    // What differs between two showings, empty when nothing does.
    static QByteArray differences(const Shown& a, const Shown& b) {
        QByteArrayList d;
        if (a.screen != b.screen) d << "screen pixels";
        if (a.persistent != b.persistent) d << "kept pixels";
        if (a.balls != b.balls) d << "balls";
        if (a.pictures != b.pictures || a.text != b.text) d << "picture";
        if (a.step != b.step) d << "step label " + a.step.toUtf8() + " / " + b.step.toUtf8();
        if (a.anterior != b.anterior || a.seguinte != b.seguinte || a.parar != b.parar || a.continuar != b.continuar ||
            a.pararInFront != b.pararInFront)
            d << "buttons";
        return d.join(", ");
    }
    // Step k typed into the step box (a digit opens it over the step
    // label), then Enter.
    void jumpTo(int k) {
        QString keys;
        for (QChar c : QString::number(k)) keys += c + QLatin1Char(' ');
        pressKeys(page, keys + QStringLiteral("Return"));
        platform->runAnimations();
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void init() {
        open();
        QVERIFY(page);
    }

    void cleanup() { close(); }

    void opening() {
        QCOMPARE(label("Label3")->text(), QStringLiteral("0"));
        QCOMPARE(label("Label1")->text(), QStringLiteral("CONCEITO DE LIMITE DE UMA FUNÇÃO NUM PONTO "));
        QCOMPARE(label("Label2")->text(), QStringLiteral("Página activa:"));
        QCOMPARE(get<QGroupBox>("Opções")->title(), QStringLiteral("Opções"));
        QCOMPARE(button("Seguinte")->toolTip(), QStringLiteral("Ir para a página seguinte."));
        QCOMPARE(button("Anterior")->toolTip(), QStringLiteral("Ir para a página anterior."));
        QCOMPARE(button("Parar")->toolTip(), QStringLiteral("Suspende a geração do gráfico\n(tecla Esc)"));
        QCOMPARE(button("Continuar")->toolTip(), QStringLiteral("Continua a geração do gráfico\n(tecla Esc)"));
        QCOMPARE(button("Seguinte")->text(), QStringLiteral("Seguinte"));
        QCOMPARE(button("Anterior")->text(), QStringLiteral("Anterior"));
        // Only Seguinte; Parar in front of Continuar at the same place.
        const Enabled e = enabled();
        QVERIFY(e.seguinte && !e.anterior && !e.parar && !e.continuar);
        QCOMPARE(button("Parar")->geometry(), button("Continuar")->geometry());
        const QObjectList& order = button("Parar")->parentWidget()->children();
        QVERIFY(order.indexOf(button("Parar")) > order.indexOf(button("Continuar")));
        QVERIFY(button("Parar")->isVisible());
        QCOMPARE(get<QScrollBar>("HScroll1")->value(), 5);
        // The cover over the whole graph window, picture 0 beside it, no ball.
        QVERIFY(cover()->isVisible());
        QCOMPARE(cover()->geometry(), picture1()->contentsRect());
        QCOMPARE(shownPictures(), std::vector<int>{0});
        QVERIFY(!picture(7));
        // Picture 0 does not point at the graph the cover hides.
        const QString first = picture(0)->document().toPlainText();
        QVERIFY(first.contains(QStringLiteral("cujo gráfico aparece à esquerda no primeiro passo")));
        QVERIFY(!first.contains(QStringLiteral("ao lado")));
        QVERIFY(first.contains(QStringLiteral("Carregue em «Seguinte» para começar.")));
        QCOMPARE(picture(0)->pos(), QPoint(640, 4));  // 9600, 60 layout units
        QCOMPARE(picture(0)->size(), QSize(369, 620));
        QVERIFY(visibleBalls().empty());
        QCOMPARE(page->step(), 0);
    }

    // Every step forward: its picture, step label, buttons and balls, then
    // Seguinte at the last step keeps it.
    void everyStepForward() {
        struct Row {
            int picture;
            Enabled buttons;
            Balls balls;
        };
        const Enabled nav{true, true, false, false};
        const Row kRows[41] = {
            {},
            {1, {false, true, false, false}, {8, 9}},
            {2, nav, {0, 1, 2, 4, 5, 6, 8, 9}},
            {3, nav, {0, 2, 3, 8, 9}},
            {4, nav, {0, 2, 3, 7, 8, 9}},
            {5, nav, {0, 2, 3, 7, 8, 9}},
            {6, nav, {0, 2, 3, 7, 8, 9}},
            {8, nav, {0, 2, 3, 7, 8, 9}},
            {9, nav, {0, 2, 3, 7, 8, 9, 10}},
            {10, nav, {0, 2, 3, 7, 8, 9, 10}},
            {11, nav, {0, 2, 3, 7, 8, 9, 10}},
            {12, nav, {0, 2, 3, 7, 8, 9, 10}},
            {13, nav, {8}},
            {14, nav, {0, 2, 3, 8}},
            {15, nav, {0, 2, 3, 7, 8}},
            {16, nav, {0, 2, 3, 7, 8}},
            {17, nav, {0, 2, 3, 7, 8, 10}},
            {17, nav, {0, 2, 3, 7, 8, 10}},
            {18, nav, {}},
            {18, nav, {2, 7}},
            {19, nav, {2, 7}},
            {20, nav, {8, 11, 12}},
            {21, nav, {}},
            {22, nav, {2}},
            {23, nav, {2}},
            {24, nav, {}},
            {24, nav, {2}},
            {25, nav, {}},
            {25, nav, {}},
            {26, nav, {}},
            {27, nav, {}},
            {28, nav, {}},
            {29, nav, {}},
            {30, nav, {}},
            {30, nav, {}},
            {31, nav, {}},
            {31, nav, {}},
            {32, nav, {}},
            {32, nav, {}},
            {33, nav, {}},
            {34, nav, {}},
        };
        speed(10);
        for (int k = 1; k <= 40; ++k) {
            seguinte();
            const Row& r = kRows[k];
            const QByteArray at = QByteArray("step ") + QByteArray::number(k);
            QVERIFY2(page->step() == k, at);
            QVERIFY2(shownPictures() == std::vector<int>{r.picture}, at);
            QVERIFY2(label("Label3")->text() == (k == 40 ? QStringLiteral("Final") : QString::number(k)), at);
            const Enabled e = enabled();
            QVERIFY2(e.anterior == r.buttons.anterior && e.seguinte == r.buttons.seguinte &&
                         e.parar == r.buttons.parar && e.continuar == r.buttons.continuar,
                     at);
            QVERIFY2(visibleBalls() == r.balls, at);
            QVERIFY2(!cover()->isVisible(), at);
            // Where the balls stand that the steps place.
            if (k == 2) {
                QCOMPARE(image1(1)->clientPosition(), ballCorner(-7, 0));
                QCOMPARE(image1(4)->clientPosition(), ballCorner(9, -10));
                QCOMPARE(image1(6)->clientPosition(), ballCorner(0, -10));
            }
            if (k == 3) {
                QCOMPARE(image1(3)->clientPosition(), ballCorner(0, 4));
                // The pink ball ends on the last x not beyond 2, behind the open ball.
                QCOMPARE(image1(0)->clientPosition(), ballCorner(2, 4));
            }
            if (k == 4) {
                QCOMPARE(image1(7)->clientPosition(), ballCorner(0, -3));
                QCOMPARE(image1(3)->clientPosition(), ballCorner(0, 4));
            }
            if (k == 8 || k == 9 || k == 10 || k == 16 || k == 17) {
                const QPointF kAt[] = {{2, 4}, {2, -3}, {2, -9}, {-2, 3}, {-2, 8}};
                const QPointF p = kAt[k <= 10 ? k - 8 : k - 13];
                QCOMPARE(image1(10)->clientPosition(), ballCorner(p.x(), p.y()));
            }
            if (k == 21) {
                QCOMPARE(image1(11)->clientPosition(), ballCorner(4, -6));
                QCOMPARE(image1(12)->clientPosition(), ballCorner(2, 3));
            }
        }
        seguinte();
        QCOMPARE(page->step(), 40);
        QCOMPARE(label("Label3")->text(), QStringLiteral("Final"));
        QCOMPARE(shownPictures(), std::vector<int>{34});
    }

    // A step is a state: every step reached by Seguinte from the start, by
    // Anterior from the step after, by a jump (from the far end of the
    // lesson), and by Seguinte from the step before reached by a jump, shows
    // the same graph pixels (seen and kept), balls, picture, step label and
    // buttons.
    void everyStepThreeWays() {
        QVERIFY(activate(page));
        speed(10);
        std::vector<Shown> forward(41);
        for (int k = 1; k <= 40; ++k) {
            seguinte();
            forward[std::size_t(k)] = shown();
        }
        for (int k = 40; k >= 2; --k) {
            QCOMPARE(page->step(), k);
            anterior();
            const QByteArray d = differences(shown(), forward[std::size_t(k - 1)]);
            QVERIFY2(d.isEmpty(), "Anterior from " + QByteArray::number(k) + ": " + d);
        }
        for (int k = 1; k <= 40; ++k) {
            jumpTo(k <= 20 ? 40 : 1);
            jumpTo(k);
            QByteArray d = differences(shown(), forward[std::size_t(k)]);
            QVERIFY2(d.isEmpty(), "jump to " + QByteArray::number(k) + ": " + d);
            if (k == 1) continue;
            jumpTo(k - 1);
            seguinte();
            d = differences(shown(), forward[std::size_t(k)]);
            QVERIFY2(d.isEmpty(), "Seguinte after a jump to " + QByteArray::number(k - 1) + ": " + d);
        }
    }

    // The step box: a click on the step label opens it with the step
    // selected; a step outside the lesson, or Escape, changes nothing; a
    // jump leaves the focus on Seguinte.
    void stepBox() {
        QVERIFY(activate(page));
        speed(10);
        QLineEdit* box = get<QLineEdit>("CaixaPágina");
        QVERIFY(!box->isVisible());
        QTest::mouseClick(label("Label3"), Qt::LeftButton);
        QVERIFY(box->isVisible() && box->hasFocus());
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(box->geometry(), label("Label3")->geometry());
        QTest::keyClicks(box, "12");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(page->step(), 12);
        QCOMPARE(label("Label3")->text(), QStringLiteral("12"));
        QCOMPARE(shownPictures(), std::vector<int>{13});
        QVERIFY(!cover()->isVisible());
        QVERIFY(!box->isVisible());
        QCOMPARE(page->focusWidget(), button("Seguinte"));
        for (const char* keys : {"4 1 Return", "0 Return", "3 Escape"}) {
            pressKeys(page, QString::fromLatin1(keys));
            QVERIFY2(page->step() == 12 && !box->isVisible(), keys);
            QCOMPARE(label("Label3")->text(), QStringLiteral("12"));
        }
        // The last step shows "Final"; the box opens empty there.
        jumpTo(40);
        QCOMPARE(label("Label3")->text(), QStringLiteral("Final"));
        QCOMPARE(shownPictures(), std::vector<int>{34});
        QTest::mouseClick(label("Label3"), Qt::LeftButton);
        QCOMPARE(box->text(), QString());
    }

    // Parar per step: enabled, in front and reading "Parar" while the step's
    // animation runs, disabled once it is over and at every step without one;
    // Continuar hidden and disabled; the picture asks to wait only meanwhile.
    void pararPerStep() {
        const std::set<int> kAnimated{3, 4, 13, 14, 19, 20, 23, 24, 26, 28, 30, 32, 34, 36, 38};
        speed(10);
        for (int k = 1; k <= 40; ++k) {
            const QByteArray at = "step " + QByteArray::number(k);
            button("Seguinte")->click();
            const bool animated = kAnimated.count(k) > 0;
            QVERIFY2(platform->animating() == animated, at);
            QVERIFY2(button("Parar")->isVisible() && !button("Continuar")->isVisible(), at);
            QVERIFY2(button("Parar")->text() == QStringLiteral("Parar"), at);
            QVERIFY2(button("Parar")->isEnabled() == animated && !button("Continuar")->isEnabled(), at);
            const QString text = picture(shownPictures().at(0))->document().toPlainText();
            QVERIFY2(text.contains(QStringLiteral(
                         "Espere pelo fim da animação, ou carregue em «Seguinte» para a ver já no fim.")) == animated,
                     at);
            // Seguinte and Anterior stay usable: one finishes the animation, the other leaves it.
            QVERIFY2(button("Seguinte")->isEnabled() && button("Anterior")->isEnabled() == (k >= 2), at);
            platform->runAnimations();
            QVERIFY2(button("Parar")->isVisible() && !button("Parar")->isEnabled(), at);
            QVERIFY2(!button("Continuar")->isVisible() && !button("Continuar")->isEnabled(), at);
            QVERIFY2(!picture(shownPictures().at(0))->document().toPlainText().contains(QStringLiteral("Espere")), at);
        }
    }

    // A picture shown again at the next step, once what its sentence
    // announced has happened, says what comes next instead; reached by a
    // jump, the same; reached afresh, its own sentence again.
    void sentenceOfAPictureShownAgain() {
        speed(10);
        auto text = [&] { return picture(shownPictures().at(0))->document().toPlainText(); };
        goTo(18);
        QCOMPARE(shownPictures(), std::vector<int>{18});
        QVERIFY(text().contains(QStringLiteral("para ver x tender para 4 pela esquerda; no fim")));
        button("Seguinte")->click();
        platform->runAnimations();
        QCOMPARE(shownPictures(), std::vector<int>{18});
        QVERIFY(text().contains(QStringLiteral("Carregue em «Seguinte» para ver x tender para 4 pela direita.")));
        QVERIFY(!text().contains(QStringLiteral("pela esquerda; no fim")));
        jumpTo(26);
        QCOMPARE(shownPictures(), std::vector<int>{24});
        QVERIFY(text().contains(QStringLiteral("Carregue em «Seguinte» para continuar.")));
        jumpTo(25);
        QVERIFY(text().contains(QStringLiteral("para ver a animação e, no fim, outra vez para continuar.")));
        // Every picture whose sentence asks for Seguinte twice says something
        // else the second time.
        for (int k : {17, 19, 26, 28, 34, 36, 38}) {
            jumpTo(k);
            QVERIFY2(text().contains(QStringLiteral("Carregue em «Seguinte» para")), QByteArray::number(k));
            QVERIFY2(!text().contains(QStringLiteral("outra vez")), QByteArray::number(k));
        }
    }

    // Parar pressed at step 3 and Continuar after: the next animations start
    // with Parar in front again. Held at step 13 and left with Seguinte, the
    // animation ends and Parar is back in front, disabled.
    void pauseButtonsAfterAHold() {
        goTo(2);
        speed(5);
        const long start = platform->rings;
        platform->onRing = [&] {
            if (platform->rings == start + 10) QTest::mouseClick(button("Parar"), Qt::LeftButton);
        };
        seguinte();
        platform->onRing = nullptr;
        QVERIFY(button("Continuar")->isVisible() && button("Continuar")->isEnabled());
        QTest::mouseClick(button("Continuar"), Qt::LeftButton);
        platform->runAnimations();
        QCOMPARE(page->step(), 3);
        QVERIFY(!button("Parar")->isEnabled() && button("Parar")->isVisible());
        goTo(12);
        button("Seguinte")->click();
        QVERIFY(button("Parar")->isVisible() && button("Parar")->isEnabled());
        QCOMPARE(button("Parar")->text(), QStringLiteral("Parar"));
        platform->runAnimations(5);
        QTest::mouseClick(button("Parar"), Qt::LeftButton);
        QVERIFY(button("Continuar")->isVisible());
        QVERIFY(button("Seguinte")->isEnabled());
        button("Seguinte")->click();
        QVERIFY(!platform->animating());
        QCOMPARE(page->step(), 13);
        QCOMPARE(shownPictures(), std::vector<int>{14});
        QVERIFY(button("Parar")->isVisible() && !button("Parar")->isEnabled());
        QVERIFY(!button("Continuar")->isVisible() && !button("Continuar")->isEnabled());
    }

    // Seguinte (or Page Down) during an animation, running or held, ends it
    // at once: the step as its whole walk leaves it, nothing left to ring.
    // Anterior during one leaves it for the step before.
    void seguinteFinishesAnAnimation_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("key");
        QTest::newRow("3, one pass") << 3 << false << "";
        QTest::newRow("3 held") << 3 << true << "";
        QTest::newRow("14, Page Down") << 14 << false << "PgDown";
        QTest::newRow("26, four passes") << 26 << false << "";
        QTest::newRow("32, no value at 0") << 32 << false << "";
    }
    void seguinteFinishesAnAnimation() {
        QFETCH(int, step);
        QFETCH(bool, held);
        QFETCH(QString, key);
        QVERIFY(activate(page));
        speed(10);
        goTo(step);
        const Shown walked = shown();
        jumpTo(step - 1);
        speed(5);
        button("Seguinte")->click();
        platform->runAnimations(40);
        QVERIFY(platform->animating());
        if (held) QTest::mouseClick(button("Parar"), Qt::LeftButton);
        if (key.isEmpty()) button("Seguinte")->click();
        else pressKeys(page, key);
        QVERIFY(!platform->animating());
        const QByteArray d = differences(shown(), walked);
        QVERIFY2(d.isEmpty(), d);
        QCOMPARE(page->focusWidget(), button("Seguinte"));

        speed(10);
        jumpTo(step - 1);
        const Shown before = shown();
        jumpTo(step);
        button("Anterior")->click();  // at rest: the step before
        QVERIFY(differences(shown(), before).isEmpty());
        speed(5);
        button("Seguinte")->click();
        platform->runAnimations(40);
        button("Anterior")->click();  // mid-animation: the step before as well
        QVERIFY(!platform->animating());
        const QByteArray back = differences(shown(), before);
        QVERIFY2(back.isEmpty(), back);
    }

    // What the graphs leave in the persistent picture.
    void graphPixels() {
        goTo(22);  // (x - 1)/(x + 3), clipped at 12 in size: a gap around the pole
        QImage img = picture1()->Image();
        QCOMPARE(countInColumn(img, -3.2, -12, 12, kBlue), 0);
        QCOMPARE(countInColumn(img, -2.8, -12, 12, kBlue), 0);
        QVERIFY(countInColumn(img, -3.6, -12, 12, kBlue) > 0);
        QVERIFY(countInColumn(img, -2.5, -12, 12, kBlue) > 0);
        QVERIFY(countInColumn(img, -3, 1, 11, kBlue) > 20);  // the dotted line x = -3, in the graph colour
        QVERIFY(countInColumn(img, -3, 1, 11, kBlue) < 220);

        goTo(25);  // the asymptotes x = -4 and x = 4 in black dots
        img = picture1()->Image();
        for (double x : {-4.0, 4.0}) {
            const int black = countInColumn(img, x, 1, 11, kBlack);
            QVERIFY(black > 20 && black < 220);
        }
        QCOMPARE(pixelAt(img, 0, 0.25), kBlue);  // 1/(4 - |0|)

        goTo(37);  // x^2/4 - 8 leaves the window where |x| passes sqrt(80)
        img = picture1()->Image();
        QCOMPARE(countInColumn(img, 9.2, -12, 12, kBlue), 0);
        QCOMPARE(countInColumn(img, -9.2, -12, 12, kBlue), 0);
        QVERIFY(countInColumn(img, 8.7, -12, 12, kBlue) > 0);
        QCOMPARE(pixelAt(img, 0, -8), kBlue);
    }

    // An animation draws only on the screen: its guide lines and end segment
    // never reach the persistent picture, and the next graph has its colours.
    void animationsDrawOnTheScreenOnly() {
        goTo(3);
        QVERIFY(!picture1()->AutoRedraw());
        const QImage persistent = picture1()->Image();
        QCOMPARE(pixelAt(persistent, 1, 4), kWhite);  // the segment (0, 4)-(2, 4) is on the screen only
        QCOMPARE(pixelAt(picture1()->screenImage(), 1, 4), kBlack);
        QCOMPARE(picture1()->DrawMode(), DrawMode::CopyPen);
        goTo(12);
        QVERIFY(picture1()->AutoRedraw());
        QCOMPARE(pixelAt(picture1()->Image(), 4, 2), kBlue);  // 6 - x
    }

    // The x between x0 and x1 whose column has the most pixels of the colour
    // between y = -7.5 and y = -0.5, and how many: a vertical guide line.
    std::pair<double, int> mostInColumns(const QImage& image, double x0, double x1, QRgb colour) {
        std::pair<double, int> most{x0, 0};
        for (double x = x0; x <= x1; x += 0.01)
            if (const int n = countInColumn(image, x, -7.5, -0.5, colour); n > most.second) most = {x, n};
        return most;
    }

    // Parar holds the frame with its guide lines drawn; Continuar takes them
    // away in the same frame and goes on.
    void pauseAndResume() {
        goTo(2);
        speed(5);
        const long startRings = platform->rings;
        const std::int64_t startClock = platform->clock;
        std::int64_t pausedAt = -1;
        platform->onRing = [&] {
            // Before this ring, the frame of ring 34 (x about -10.1) is on the screen.
            if (platform->rings == startRings + 35) {
                QTest::mouseClick(button("Parar"), Qt::LeftButton);
                pausedAt = platform->clock - startClock;
            }
        };
        seguinte();
        platform->onRing = nullptr;
        QCOMPARE(pausedAt, 34 * 15L);
        // Held with the frame's guide line down to the x axis drawn.
        QVERIFY(!platform->animating());
        QVERIFY(button("Continuar")->isVisible() && button("Continuar")->isEnabled());
        QVERIFY(!button("Parar")->isVisible());
        const QPoint frozen = image1(0)->clientPosition();
        const auto [lineX, lineLength] = mostInColumns(picture1()->screenImage(), -10.5, -9.5, kBlack);
        QVERIFY(lineLength > 20);
        platform->runAnimations();
        QCOMPARE(image1(0)->clientPosition(), frozen);
        // The step is not over: its picture asks to wait.
        QVERIFY(picture(3)->document().toPlainText().contains(QStringLiteral("Espere pelo fim da animação")));
        int linesAfter = -1;
        const long resumedAt = platform->rings;
        platform->onRing = [&] {
            if (platform->rings == resumedAt + 5) linesAfter = countInColumn(picture1()->screenImage(), lineX, -7.5, -0.5, kBlack);
        };
        QTest::mouseClick(button("Continuar"), Qt::LeftButton);
        platform->runAnimations();
        platform->onRing = nullptr;
        QCOMPARE(linesAfter, 0);
        QVERIFY(button("Parar")->isVisible() && !button("Continuar")->isVisible());
        QVERIFY(!button("Continuar")->isEnabled());  // Continuar disables itself
        QCOMPARE(page->step(), 3);
        QCOMPARE(image1(3)->clientPosition(), ballCorner(0, 4));
        // The walk from -12 to 2 is 14,001 of the 24,002 frames of the
        // lesson's longest animation (6.3 s at the bar's start): about 3.7 s,
        // the pause not counted.
        const std::int64_t walked = platform->clock - startClock;
        QVERIFY2(walked >= 3689 && walked <= 3720, qPrintable(QString::number(walked)));
    }

    // The lesson from the keyboard or a presenter remote: the step reached,
    // where the focus is, and the speed bar (the arrows are its own while it
    // has the focus; Page Down and Page Up step all the same). Each key's
    // animation runs to its end on the fake clock before the next key.
    void keys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("speed");
        QTest::newRow("opening") << "" << 0 << "Seguinte" << 5;
        QTest::newRow("Page Down") << "PgDown" << 1 << "Seguinte" << 5;
        QTest::newRow("Right") << "Right" << 1 << "Seguinte" << 5;
        QTest::newRow("Space") << "Space" << 1 << "Seguinte" << 5;
        QTest::newRow("Enter") << "Return" << 1 << "Seguinte" << 5;
        QTest::newRow("Page Up shows the step before") << "PgDown PgDown PgUp" << 1 << "Seguinte" << 5;
        QTest::newRow("Left shows the step before") << "Right Right Left" << 1 << "Seguinte" << 5;
        QTest::newRow("Page Up on the cover") << "PgUp" << 0 << "Seguinte" << 5;
        QTest::newRow("through an animated step") << "PgDown PgDown PgDown PgDown" << 4 << "Seguinte" << 5;
        QTest::newRow("a step typed") << "2 5 Return" << 25 << "Seguinte" << 5;
        QTest::newRow("a step typed, then Page Up") << "3 0 Return PgUp" << 29 << "Seguinte" << 5;
        QTest::newRow("Right on the speed bar") << "Tab Right" << 0 << "HScroll1" << 6;
        QTest::newRow("Left on the speed bar") << "Tab Left Left" << 0 << "HScroll1" << 3;
        QTest::newRow("Page Down on the speed bar") << "Tab PgDown" << 1 << "Seguinte" << 5;
    }
    void keys() {
        QFETCH(QString, keys);
        QFETCH(int, step);
        QFETCH(QString, focus);
        QFETCH(int, speed);
        QVERIFY(activate(page));
        for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
            pressKeys(page, key);
            platform->runAnimations();
        }
        QCOMPARE(page->step(), step);
        QCOMPARE(page->focusWidget()->objectName(), focus);
        QCOMPARE(get<QScrollBar>("HScroll1")->value(), speed);
    }

    // An animated step taken with Page Down: while it runs the focus stays
    // on Seguinte; at its end too, and the next Page Down goes on.
    void focusOnSeguinteThroughAnAnimation() {
        goTo(2);
        QVERIFY(activate(page));
        bool midway = false;
        platform->onRing = [&] {
            if (midway) return;
            midway = true;
            QCOMPARE(page->focusWidget(), button("Seguinte"));
        };
        pressKeys(page, "PgDown");
        platform->runAnimations();
        platform->onRing = nullptr;
        QVERIFY(midway);
        QCOMPARE(page->step(), 3);
        QCOMPARE(page->focusWidget(), button("Seguinte"));
        pressKeys(page, "PgDown");
        platform->runAnimations();
        QCOMPARE(page->step(), 4);
        QCOMPARE(page->focusWidget(), button("Seguinte"));
    }

    // Escape presses Parar while an animation runs, Continuar while it is
    // held; when nothing runs the page leaves the key alone.
    void escapePausesAndResumes() {
        goTo(2);
        speed(5);
        QVERIFY(activate(page));
        QVERIFY(!escapeTaken(page));
        const long startRings = platform->rings;
        bool paused = false;
        platform->onRing = [&] {
            if (platform->rings == startRings + 35) paused = escapeTaken(page);
        };
        pressKeys(page, "PgDown");
        platform->runAnimations();
        platform->onRing = nullptr;
        QVERIFY(paused);
        QVERIFY(!platform->animating());
        QVERIFY(button("Continuar")->isVisible() && !button("Parar")->isVisible());
        QCOMPARE(page->step(), 3);
        QVERIFY(button("Continuar")->isEnabled());
        QVERIFY(escapeTaken(page));
        QVERIFY(button("Parar")->isVisible() && !button("Continuar")->isVisible());
        platform->runAnimations();
        QVERIFY(button("Seguinte")->isEnabled());
        QCOMPARE(page->focusWidget(), button("Seguinte"));
        // Over: Parar and Continuar are disabled, and Escape is not theirs any more.
        QVERIFY(!button("Parar")->isEnabled() && !button("Continuar")->isEnabled());
        QVERIFY(!escapeTaken(page));
        QVERIFY(button("Parar")->isVisible());
    }

    // The speed bar is read at every frame: the walk goes on at the new speed.
    void speedBarTakesEffectAtTheNextFrame() {
        goTo(2);
        speed(5);
        const long startRings = platform->rings;
        const std::int64_t startClock = platform->clock;
        platform->onRing = [&] {
            if (platform->rings == startRings + 10) speed(8);
        };
        seguinte();
        platform->onRing = nullptr;
        // 135 ms at the start speed walked about 510 of the 14,001 frames;
        // the rest at speed 8 (2.1 s for the lesson's longest animation)
        // take about 1.18 s instead of 3.5 s.
        const std::int64_t walked = platform->clock - startClock;
        QVERIFY2(walked >= 135 + 1150 && walked <= 135 + 1215, qPrintable(QString::number(walked)));
    }

    // Every animation of the lesson lasts at most 6.3 s at the bar's start,
    // 1 s at its fast end.
    void animationsFitTheSpeedBar() {
        for (const auto& [value, mostMs] : {std::pair{5, 6340L}, {10, 1015L}}) {
            close();
            open();
            speed(value);
            std::int64_t longest = 0;
            for (int step = page->step(); button("Seguinte")->isEnabled(); step = page->step()) {
                const std::int64_t before = platform->clock;
                seguinte();
                longest = std::max(longest, std::int64_t(platform->clock - before));
                if (page->step() == step) break;
            }
            QVERIFY2(longest > mostMs - 100 && longest <= mostMs, qPrintable(QString::number(longest)));
        }
    }

    // Coming back to the page at rest (through a viewer in front, or an
    // activation alone) changes nothing it shows.
    void activationKeepsTheStep() {
        QVERIFY(activate(page));
        goTo(10);
        const Shown before = shown();
        QCOMPARE(pixelAt(picture1()->Image(), -5, -3), kBlue);
        nav->show(WindowId::Form6);
        page->activate();
        QByteArray d = differences(shown(), before);
        QVERIFY2(d.isEmpty(), d);
        // At step 3, its end segment (on the screen only) stays too.
        jumpTo(3);
        const Shown three = shown();
        page->activate();
        d = differences(shown(), three);
        QVERIFY2(d.isEmpty(), d);
    }

    // Re-activated under a running animation, or while it is held: the
    // window as it was the moment before, the walk going on over its graph,
    // and the same end as a walk left alone.
    void activationMidAnimation_data() {
        QTest::addColumn<bool>("held");
        QTest::newRow("running") << false;
        QTest::newRow("held") << true;
    }
    void activationMidAnimation() {
        QFETCH(bool, held);
        goTo(3);
        const Shown alone = shown();
        jumpTo(2);
        speed(5);
        platform->millisecondsPerReading = 1;  // a frame every 15 readings of the clock
        QByteArray atActivation = "not reached";
        const long startRings = platform->rings;
        platform->onRing = [&] {
            if (platform->rings != startRings + 20) return;
            if (held) QTest::mouseClick(button("Parar"), Qt::LeftButton);
            const Shown before = shown();
            nav->show(WindowId::Form6);
            page->activate();
            atActivation = differences(shown(), before);
        };
        seguinte();
        platform->onRing = nullptr;
        QVERIFY2(atActivation.isEmpty(), atActivation);
        if (held) {
            QTest::mouseClick(button("Continuar"), Qt::LeftButton);
            platform->runAnimations();
        }
        QCOMPARE(page->step(), 3);
        const QByteArray d = differences(shown(), alone);
        QVERIFY2(d.isEmpty(), d);
    }

    // Closing the page, opening another or ending the program while an
    // animation runs or is paused: the animation ends without touching it.
    void leavingMidAnimation_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("paused");
        QTest::newRow("close page while running") << "FecharPágina" << false;
        QTest::newRow("close page while paused") << "FecharPágina" << true;
        QTest::newRow("other page while running") << "ConceitoContinuidade" << false;
        QTest::newRow("other page while paused") << "ConceitoContinuidade" << true;
        QTest::newRow("end program while running") << "AbandonarPrograma" << false;
        QTest::newRow("end program while paused") << "AbandonarPrograma" << true;
    }

    void leavingMidAnimation() {
        QFETCH(QString, action);
        QFETCH(bool, paused);
        goTo(2);
        speed(5);  // a frame every 5 ms: many rings before the end
        QAction* item = page->findChild<QAction*>(action);
        QVERIFY(item);
        QPointer<Form7> watched = page;
        QToolButton* parar = button("Parar");
        const long before = platform->rings;
        button("Seguinte")->click();
        platform->onRing = [&] {
            if (platform->rings == before + 50) {
                if (paused) QTest::mouseClick(parar, Qt::LeftButton);
                else item->trigger();
            }
        };
        platform->runAnimations();
        platform->onRing = nullptr;
        if (paused) {
            QVERIFY(!platform->animating());
            item->trigger();
        }
        // Nothing rings after the page went.
        platform->runAnimations();
        QCOMPARE(platform->rings, before + 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull() || action == QLatin1String("AbandonarPrograma"));
        if (action == QLatin1String("AbandonarPrograma")) QCOMPARE(quits, 1);
        if (action == QLatin1String("FecharPágina")) QVERIFY(!nav->find(WindowId::Form7));
    }
};

QTEST_MAIN(TestForm7)
#include "tst_form7.moc"
