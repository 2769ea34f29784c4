// The infinite-limits page driven as a user would, on the offscreen platform,
// through the real navigator with a fake platform (message boxes, colour
// dialog, clipboard, no sleeping, a hook at every event pump).

// moc cannot read accented identifiers: it is kept out of the page's headers.
#ifndef Q_MOC_RUN
#include "clsEquation.h"
#include "graph/core/Fonts.h"
#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"
#include "pages/infinite_limits/Form10.h"
#include "kit/AppNavigator.h"
#include "kit/ValueTableWindow.h"
#include "kit/Widgets.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/PageHarness.h"
#include "tests/support/Keys.h"
#endif

#include <QLocale>
#include <tuple>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The caption every message box of the page is expected to carry. Tests compare each recorded
// message's caption to it, whatever the icon.
const QString kZentari = QStringLiteral("Zentari");
// Opaque red in the ARGB form QImage::pixel returns. The fake colour dialog hands this colour back
// in graphColourFromCor, and asymptote lines are counted by it everywhere else.
constexpr QRgb kRed = 0xFFFF0000u;
// The text a result label shows for a limit of plus infinity. The space between sign and symbol is
// part of it, so an exact comparison fails without it.
const QString kPlusInfinity = QStringLiteral("+ ∞");
// The sign here is the Unicode minus, not the hyphen typed in expressions. A label that showed a
// hyphen before the infinity would not compare equal.
const QString kMinusInfinity = QStringLiteral("− ∞");
// The word a result label shows when the page finds no limit, in lower case with its accent. The
// value table's verdict lines repeat the same word.
const QString kNo = QStringLiteral("não");


// The one font of the result labels, whatever they show: DejaVu Sans bold, 9 points.
bool hasTheResultFont(const QLabel* label) {
    // The point size is compared exactly to 9. A font sized in pixels reports a negative point
    // size and fails, as does 8.5 or 9.5.
    const QFont f = label->font();
    return f.family() == QStringLiteral("DejaVu Sans") && f.bold() && f.pointSizeF() == 9;
}

// The family a label shows for a font the page names: the Symbol font of the
// infinity signs is drawn in DejaVu Sans (bold), whose ∞ reads as clearly as the digits.
QString familyShown(const QString& programFont) {
    // Only the name "Symbol" is mapped. Every other family is expected to reach the label under
    // its own name.
    if (programFont == QStringLiteral("Symbol")) return QStringLiteral("DejaVu Sans");
    return programFont;
}

// All eight radio options of the page. anyOptionChecked walks this list, so an option left out of
// it would never be seen checked.
const char* const kOptions[] = {"LateralInfinitoEsquerda", "LateralInfinitoDireita",
                                "MenosInfinito",           "MaisInfinito",
                                "Verticais",               "HorizontalEsquerda",
                                "HorizontalDireita",       "Oblíquas"};

}  // namespace

// Each test slot gets a fresh page: init opens it and cleanup closes it. The slot drives the page
// through its widgets, then reads back what the fake platform recorded: messages, rings of the
// event pump, a clock that advances only by requested waits, and the clipboard.
class TestForm10 : public QObject, private PageUnderTest<Form10, WindowId::Form10> {
    Q_OBJECT

    Overlay* ball(int i) { return get<Overlay>(QStringLiteral("Image1(%1)").arg(i).toUtf8()); }

    // Maps a graph coordinate to its pixel through the surface's own mapping. For example, (6,
    // 72/27) is the point of 2x^2/(x^2-9) at x = 6. The read value is ORed with kBlack, as every
    // comparison in this file does, so both sides carry the same bits.
    QRgb pixel(const QImage& image, double x, double y) {
        const ScaleMapping& m = picture1()->mapping();
        return image.pixel(m.pixelColumn(float(x)), m.pixelRow(float(y))) | kBlack;
    }
    // Reads the persistent image, the one drawing leaves behind. Tests that need what the screen
    // shows during a walk read screenImage() instead.
    QRgb pixelAt(double x, double y) { return pixel(picture1()->Image(), x, y); }
    // Pixels of a colour in a column (x fixed) or a row (y fixed) of the persistent image.
    int countInColumn(double x, QRgb colour) {
        // A copy of the image is taken once, so the loop below reads one consistent picture.
        const QImage image = picture1()->Image();
        // The column is fixed by x alone. Every row of the image is then counted, including the
        // rows outside the graph's y range.
        const int c = picture1()->mapping().pixelColumn(float(x));
        int n = 0;
        for (int r = 0; r < image.height(); ++r) n += (image.pixel(c, r) | kBlack) == colour;
        return n;
    }
    // Counts along the row of y, from the column of fromX up to and including the column of toX.
    int countInRow(double y, double fromX, double toX, QRgb colour) {
        const QImage image = picture1()->Image();
        const ScaleMapping& m = picture1()->mapping();
        const int r = m.pixelRow(float(y));
        int n = 0;
        for (int c = m.pixelColumn(float(fromX)); c <= m.pixelColumn(float(toX)); ++c)
            n += (image.pixel(c, r) | kBlack) == colour;
        return n;
    }

    // Clicks the button synchronously. Tests read pixels and messages right after this call, so
    // drawing is expected to be over when click() returns.
    void draw(const QString& function) {
        text("Função1")->setText(function);
        button("DesenharGráfico")->click();
    }
    // A click on the option's round indicator, as a user would; its
    // animation then runs to the end on the fake clock.
    void choose(const char* name) {
        // Clicks 7 pixels in from the left, half way down, over the round indicator rather than
        // the label text. Selection then happens the way a user's click would make it.
        QRadioButton* o = option(name);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(7, o->height() / 2));
        // Runs any animation the click started to its end on the fake clock. The walk of a
        // command, with all its rings, has happened by the time choose returns.
        platform->runAnimations();
    }
    // Every command is expected to leave all options unchecked once it ends or is refused. Many
    // tests check that through this helper.
    bool anyOptionChecked() {
        for (const char* name : kOptions)
            if (option(name)->isChecked()) return true;
        return false;
    }
    // The table window is looked up by its object name each time, so it is found even after it has
    // been recreated.
    kit::ValueTableWindow* valueTable() { return get<kit::ValueTableWindow>("TabelaDeValores"); }
    // Clicks the button that opens the table. The table is then read through valueTable().
    void openValueTable() { QTest::mouseClick(get<QPushButton>("TabelaValores"), Qt::LeftButton); }
    // Matches a piece of the table's plain text by substring. It takes UTF-8 so the arrows and
    // superscripts in expected texts survive.
    bool tableShows(const char* text) { return valueTable()->plainText().contains(QString::fromUtf8(text)); }

    // Returns an empty string when no message was recorded. A comparison against an expected text
    // then fails instead of reading past the end.
    QString lastMessage() { return platform->messages.empty() ? QString() : platform->messages.back().text; }

private slots:
    // Runs once before any page is opened, so every page in the run sees the same font
    // substitutions that familyShown and hasTheResultFont rely on.
    void initTestCase() { installFontSubstitutions(); }

    // The page is expected to exist right after opening. Without it, every later lookup in the
    // slot would fail.
    void init() {
        open();
        QVERIFY(page);
    }

    // Closes the page after every slot, including slots that failed part way, so the next slot
    // starts from a fresh page.
    void cleanup() { close(); }

    // ---- The page as it opens ---------------------------------------------

    void defaults() {
        // The state right after opening, before any user input: titles, the default function and
        // point, empty result labels and no option checked.
        QCOMPARE(page->windowTitle(), QStringLiteral("ZENTARI"));
        QCOMPARE(label("Label1")->text(), QStringLiteral("LIMITES INFINITOS"));
        QCOMPARE(text("Função1")->text(), QStringLiteral("2x^2/(x^2-9)"));
        QCOMPARE(text("ValorPonto")->text(), QStringLiteral("3"));
        QCOMPARE(text("ValorPonto")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        for (const char* name : {"Label12", "Label13", "Label7", "Label15"})
            QVERIFY2(label(name)->text().isEmpty(), name);
        QVERIFY(!anyOptionChecked());
        QCOMPARE(label("Label16")->text(), kMinusInfinity);
        QCOMPARE(label("Label10")->text(), kPlusInfinity);
        for (const char* name : {"Label16", "Label10"}) {
            QCOMPARE(label(name)->font().family(), familyShown(QStringLiteral("Symbol")));
            QVERIFY2(label(name)->font().bold(), name);
        }
        QCOMPARE(option("MenosInfinito")->text(), QStringLiteral("quando    x ----> "));
        QCOMPARE(option("Oblíquas")->text(), QStringLiteral("Não verticais"));
        // The bar's start position. Later tests tie the 6.3 s duration of the longest walk to this
        // value.
        QCOMPARE(get<QScrollBar>("HScroll1")->value(), 5);
        QVERIFY(!page->graphDrawn());
        QCOMPARE(page->focusWidget(), text("Função1"));
        // Only the frame is drawn: nothing blue in the window.
        QCOMPARE(countInColumn(6, kBlue), 0);
        for (int i = 0; i < 3; ++i) QVERIFY(!ball(i)->isVisible());
        // Hidden controls keep their design values.
        QCOMPARE(text("PassoX")->text(), QStringLiteral("1"));
        QVERIFY(get<QCheckBox>("GradNumY")->isChecked());
        QVERIFY(!text("Função2")->isVisible());
        // A square 631 by 631 pixels. pixelColumn and pixelRow are expected to map the window onto
        // this area.
        QCOMPARE(picture1()->geometry(), QRect(4, 76, 631, 631));
        // The live surface lies exactly over Picture1. Its screen image can then be compared pixel
        // for pixel with the persistent one.
        QCOMPARE(get<Surface>("Picture2")->geometry(), picture1()->geometry());
        // The live surface keeps the toolkit's button face; Picture1 is white.
        QCOMPARE(get<Surface>("Picture2")->BackColor(), page->palette().color(QPalette::Button));
        QCOMPARE(picture1()->BackColor(), QColor(255, 255, 255));
    }

    // One row per control, named by its object name. The test finds the widget with
    // findChild<QWidget*>, so only widgets, not actions, can be listed here.
    void tooltips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Função1") << "Função1"
                                 << "Escreva aqui a expressão analítica da função que pretende estudar.";
        QTest::newRow("DesenharGráfico")
            << "DesenharGráfico" << "Desenhar o gráfico cuja expressão analítica foi escrita acima";
        QTest::newRow("Exemplos") << "Exemplos" << "Abrir a página com exemplos de funções.";
        QTest::newRow("ValorPonto")
            << "ValorPonto" << "Escreva aqui a abcissa do ponto onde pretende calcular os limites.";
        QTest::newRow("Label15") << "Label15"
                                 << "Aqui aparece o valor do limite quando x tende para mais infinito "
                                    "ou \"não existe\" se não existir.";
        QTest::newRow("HorizontalDireita")
            << "HorizontalDireita"
            << "Clique aqui para ser desenhadas a assimptota horizontal à direita, se existir.";
        QTest::newRow("Velocidade") << "Velocidade"
                                    << "Utilize as setas nas extremidades ou a barra de deslocamento "
                                       "para alterar a velocidade dos movimentos.";
    }
    void tooltips() {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        QWidget* w = page->findChild<QWidget*>(name);
        // A renamed control fails here, before the text comparison.
        QVERIFY(w);
        QCOMPARE(w->toolTip(), tip);
    }

    // ---- Drawing ----------------------------------------------------------

    void blankFunctionIsRefused() {
        // A text of spaces alone counts as no function. It is refused with a message instead of
        // being handed to the interpreter.
        draw(QStringLiteral("   "));
        QCOMPARE(platform->messages.size(), std::size_t(1));
        QCOMPARE(lastMessage(), QStringLiteral("Deve escrever a expressão analítica da função que "
                                               "pretende representar graficamente."));
        // An information icon, unlike the no-point refusals in lateralChecks that come without
        // one.
        QCOMPARE(platform->messages[0].icon, Platform::Icon::Information);
        QCOMPARE(platform->messages[0].caption, kZentari);
        QVERIFY(!page->graphDrawn());
    }

    void initialFunctionStopsAtTheWindowEdge() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        QVERIFY(page->graphDrawn());
        QVERIFY(platform->messages.empty());
        // f(6) = 2·36/(36 − 9) = 72/27 ≈ 2.67, and f(0) = 0. Both pixels lie on the curve and must
        // be blue.
        QCOMPARE(pixelAt(6, 2 * 36.0 / 27), kBlue);
        QCOMPARE(pixelAt(0, 0), kBlue);
        // No vertical stroke joins the branches at x = 3: only the steep
        // parts near the edges of the window.
        QCOMPARE(pixelAt(3, 5), kWhite);
        QCOMPARE(pixelAt(3, -5), kWhite);
        // After drawing, Picture1 is shown and the live surface is hidden. Later reads of the
        // persistent image then match what the user sees.
        QVERIFY(picture1()->isVisible());
        QVERIFY(!get<Surface>("Picture2")->isVisible());
    }

    void everySampleInTheWindowIsSet() {
        // The window before drawing, with every sample's pixel set by hand.
        QImage expected = picture1()->Image();
        const ScaleMapping& m = picture1()->mapping();
        // The same interpreter the page uses evaluates the function independently here. Each
        // sample then sets its own pixel.
        clsEquation f;
        f.Equation("2x^2/(x^2-9)");
        // Steps of 0.0005 across the whole window give about 48,000 samples. The test expects the
        // page to plot at the same step and the same x values.
        for (double x = -12; x <= 12; x += 0.0005) {
            f.Var("x", x);
            f.Solve();
            const double y = f.Solution();
            // Only values strictly inside the window's y range set a pixel. A value near the poles
            // at ±3 beyond ±12 leaves the image untouched.
            if (-12 < y && y < 12) expected.setPixel(m.pixelColumn(float(x)), m.pixelRow(float(y)), kBlue);
        }
        draw(QStringLiteral("2x^2/(x^2-9)"));
        // Whole-image equality: one extra or missing pixel anywhere, even a stray joining stroke
        // at x = 3, fails the test.
        QCOMPARE(picture1()->Image(), expected);
        // The live surface showed the same points as they were computed.
        QCOMPARE(pixel(get<Surface>("Picture2")->screenImage(), 6, 2 * 36.0 / 27), kBlue);
    }

    // Samples that give no value of the function set no point: at x = 1 the
    // interpreter leaves (x^2-1)/(x-1)'s division undone and hands back 0, at
    // x = 0 it hands back 1/x's dividend 1; those would be stray dots on the axes.
    void samplesWithoutAValueAreNotPlotted_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("strayY");
        QTest::addColumn<double>("curveX");
        QTest::addColumn<double>("curveY");
        // Each row gives the sample with no value, where its stray dot would fall, and one point
        // known to be on the curve. For (x^2−1)/(x−1) at 3 the value is 8/2 = 4; for 1/x at 2 it
        // is 0.5.
        QTest::newRow("removable gap") << "(x^2-1)/(x-1)" << 1.0 << 0.0 << 3.0 << 4.0;
        QTest::newRow("pole of 1/x") << "1/x" << 0.0 << 1.0 << 2.0 << 0.5;
    }
    void samplesWithoutAValueAreNotPlotted() {
        QFETCH(QString, function);
        QFETCH(double, x);
        QFETCH(double, strayY);
        QFETCH(double, curveX);
        QFETCH(double, curveY);
        // Read before drawing, so the axis or background colour at the stray spot is what must
        // remain there afterwards.
        const QRgb before = pixelAt(x, strayY);
        draw(function);
        QCOMPARE(pixelAt(curveX, curveY), kBlue);
        QCOMPARE(pixelAt(x, strayY), before);
    }

    // Enter in the function box draws, as "Desenhar" does; in the point's
    // box it does not.
    void enterDraws_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("draws");
        QTest::newRow("function") << "Função1" << true;
        QTest::newRow("point") << "ValorPonto" << false;
    }
    void enterDraws() {
        QFETCH(QString, box);
        QFETCH(bool, draws);
        // The page must be the active window, or the Return key press would not reach the focused
        // box.
        QVERIFY(activate(page));
        text("Função1")->setText(QStringLiteral("x"));
        text(box.toUtf8())->setFocus();
        pressKeys(page, "Return");
        QCOMPARE(page->graphDrawn(), draws);
        // y = x passes through (−5, −5). When nothing was drawn, that pixel must still be black or
        // white, never the curve's blue.
        QCOMPARE(pixelAt(-5, -5) == kBlack || pixelAt(-5, -5) == kWhite, !draws);
    }

    // Tab goes through the page's controls from top to bottom, left to right
    // in a row (the options of a group one by one).
    void tabOrder() {
        // The whole chain, in order, starting from the function box. Adding a focusable control
        // anywhere changes this list.
        QCOMPARE(tabChain(page),
                 (QStringList{"Função1", "DesenharGráfico", "ApagarGráfico", "CorGráfico", "CorFundo",
                              "CopiarFunção", "EixosRad", "Exemplos", "ValorPonto", "TabelaValores", "LateralInfinitoEsquerda",
                              "LateralInfinitoDireita", "MenosInfinito", "MaisInfinito", "Verticais", "Oblíquas",
                              "HorizontalEsquerda", "HorizontalDireita", "HScroll1"}));
    }

    void graphsAccumulate() {
        // Drawing again does not erase: (5, 5) lies only on y = x and (2, 4) only on y = x², so
        // both curves must remain.
        draw(QStringLiteral("x"));
        draw(QStringLiteral("x^2"));
        QCOMPARE(pixelAt(5, 5), kBlue);
        QCOMPARE(pixelAt(2, 4), kBlue);
    }

    void graphColourFromCor() {
        // One answer is queued. The first click takes it; the second finds the queue empty and
        // stands for a cancelled dialog.
        platform->colourAnswers.push_back(QColor(255, 0, 0));
        button("CorGráfico")->click();
        draw(QStringLiteral("x"));
        QCOMPARE(pixelAt(5, 5), kRed);
        button("CorGráfico")->click();  // cancelled: stays red
        draw(QStringLiteral("-x"));
        QCOMPARE(pixelAt(5, -5), kRed);
    }

    void drawingErrorIsReported() {
        // A trailing operator the interpreter cannot finish. The message starts with a fixed
        // prefix and then the interpreter's own text, hence the length check above 30 characters.
        draw(QStringLiteral("x+"));
        QVERIFY(!page->graphDrawn());
        QCOMPARE(platform->messages.size(), std::size_t(1));
        QVERIFY(lastMessage().startsWith(QStringLiteral("Erro na expressão analítica:\n\n")));
        QVERIFY(lastMessage().size() > 30);
        QCOMPARE(platform->messages[0].icon, Platform::Icon::Information);
        // After a failed drawing Picture1 stays the visible surface, as it is after a successful
        // one.
        QVERIFY(picture1()->isVisible());
    }

    void editingTheFunctionClearsResults() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        // With the default function, the limit at plus infinity is 2 (2x²/x² for large x), shown
        // on Label15.
        choose("MaisInfinito");
        QCOMPARE(label("Label15")->text(), QStringLiteral("2"));
        // Set by hand, so clearing can be checked on a label this command never filled.
        label("Label12")->setText(QStringLiteral("1"));
        // Typed as keystrokes so the box's edit signals fire as they do for a user. setText would
        // not count as editing here.
        QTest::keyClicks(text("Função1"), QStringLiteral("+1"));
        QVERIFY(text("ValorPonto")->text().isEmpty());
        for (const char* name : {"Label12", "Label13", "Label7", "Label15"})
            QVERIFY2(label(name)->text().isEmpty(), name);
        QVERIFY(!anyOptionChecked());
        QVERIFY(page->graphDrawn());  // the graph stays
    }

    // Coming back to the page (a viewer in front, then the page active
    // again) keeps its graphs, results and GráficoDesenhado.
    void comingBackKeepsTheGraph() {
        draw(QStringLiteral("x"));
        draw(QStringLiteral("2x^2/(x^2-9)"));
        choose("MaisInfinito");
        // Everything the graph area shows is recorded before another window comes in front.
        const GraphShown before = graphShown(page, picture1());
        // Another window is shown in front of the page, then the page is activated again.
        // Reactivation must not redraw or clear anything.
        nav->show(WindowId::Form6);
        page->activate();
        // An empty difference means the graph area is identical to the recorded one.
        const QByteArray d = graphDifferences(graphShown(page, picture1()), before);
        QVERIFY2(d.isEmpty(), d);
        QCOMPARE(pixelAt(5, 5), kBlue);
        QVERIFY(page->graphDrawn());
    }

    // ---- Walking to a point from either side ---------------------------------

    void initialFunctionAtThreeFromTheRight() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        QStringList seen;
        bool locked = true, ballsShown = true;
        // Called at each ring of the event pump during the walk. It records Label13 and checks, at
        // every ring, that inputs stay locked, the speed bar stays usable and the three balls stay
        // shown.
        platform->onRing = [&] {
            seen << label("Label13")->text();
            locked = locked && !text("Função1")->isEnabled() && !option("MaisInfinito")->isEnabled() &&
                     !button("Exemplos")->isEnabled() && !anyOptionChecked() &&
                     get<QScrollBar>("HScroll1")->isEnabled();
            ballsShown = ballsShown && ball(0)->isVisible() && ball(1)->isVisible() && ball(2)->isVisible();
        };
        choose("LateralInfinitoDireita");
        QCOMPARE(label("Label13")->text(), kPlusInfinity);
        QVERIFY(hasTheResultFont(label("Label13")));
        QVERIFY(locked);
        QVERIFY(ballsShown);
        // The start, 891 far steps (12 down to 3.1 by 0.01), then near steps
        // from 3.1 down to about 3.0075, the first value above 400: about
        // 1,815 of the 3,390 steps of the longest walk to a point (from 12 to
        // -12), which lasts 6.3 s at the bar's start. Each value shown is
        // written once its frame's pause is over.
        QVERIFY2(platform->clock > 3343 && platform->clock < 3418, qPrintable(QString::number(platform->clock)));
        // The first ring is the start, before any value. The second frame is still empty because a
        // value is only written once its frame's pause ends.
        QCOMPARE(seen[1], QString());
        // f(12) = 288/135 ≈ 2.1333, shown with three decimals and a decimal comma.
        QCOMPARE(seen[2], QStringLiteral("2,133"));  // f(12) to 3 decimals
        bool ok = false;
        // Parsed with the Portuguese locale because of the decimal comma. A value above 300 means
        // the walk stopped close to x = 3.
        QVERIFY(QLocale(QLocale::Portuguese).toDouble(seen.last(), &ok) > 300 && ok);  // near the asymptote
        // Afterwards: inputs free, balls hidden, nothing left on the screen.
        QVERIFY(text("Função1")->isEnabled());
        QVERIFY(option("MaisInfinito")->isEnabled());
        QVERIFY(!anyOptionChecked());
        for (int i = 0; i < 3; ++i) QVERIFY(!ball(i)->isVisible());
        // When the walk ends, the screen shows exactly the persistent image: guide lines and balls
        // leave nothing behind.
        QCOMPARE(picture1()->screenImage(), picture1()->Image());
    }

    void initialFunctionAtThreeFromTheLeft() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        // Walking from the left of 3, the default function falls to minus infinity. The right-hand
        // label, untouched by this command, stays empty.
        choose("LateralInfinitoEsquerda");
        QCOMPARE(label("Label12")->text(), kMinusInfinity);
        QVERIFY(label("Label13")->text().isEmpty());
    }

    void guideLinesShowDuringThePause() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        int dark = -1;
        platform->onRing = [&] {
            // The hook does nothing after its one measurement and skips the first ring, the start,
            // before any frame has been drawn.
            if (dark >= 0 || platform->rings < 2) return;
            // After the first frame (x = 12, y about 2.13), in its pause: the
            // vertical guide line runs down to the axis over white pixels
            // that become black.
            const QImage screen = picture1()->screenImage();
            dark = 0;
            // About 40 samples of the vertical line x = 12, between y = 0.3 and 1.9, below the
            // curve's value there (about 2.13). More than three black ones shows the guide line.
            for (double y = 0.3; y < 1.9; y += 0.04) dark += pixel(screen, 12, y) == kBlack;
        };
        choose("LateralInfinitoDireita");
        QVERIFY2(dark > 3, qPrintable(QString::number(dark)));
    }

    void lateralLimits_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("expected");
        // Each row gives a function, the point typed in the box, the side, and the exact text the
        // matching result label must show.
        QTest::newRow("1/x right") << "1/x" << "0" << true << kPlusInfinity;
        QTest::newRow("1/x left") << "1/x" << "0" << false << kMinusInfinity;
        QTest::newRow("ln right, scaled") << "ln(x)" << "0" << true << kMinusInfinity;
        QTest::newRow("LN capitals right") << "LN(X)" << "0" << true << kMinusInfinity;
        QTest::newRow("sqr left, domain") << "sqr(x)" << "0" << false << kNo;
        // A continuous function gives its value at the point as a plain number, without decimals.
        QTest::newRow("continuous x^2 at 1") << "x^2" << "1" << true << "1";
        // The point box accepts an expression: pi/2 is evaluated before the walk.
        QTest::newRow("point as expression") << "1/(x-pi/2)" << "pi/2" << true << kPlusInfinity;
        // A walk from the right may start at −12. Only −12 from the left and 12 from either side
        // are refused, as lateralChecks shows.
        QTest::newRow("right at -12") << "x" << "-12" << true << "-12";
        // Near a point where the interpreter leaves a division undone (and
        // hands back the dividend) the walk keeps the last value it had.
        QTest::newRow("removable gap at 1, right") << "(x^2-1)/(x-1)" << "1" << true << "2";
        QTest::newRow("removable gap at 1, left") << "(x^2-1)/(x-1)" << "1" << false << "2";
        QTest::newRow("removable gap at 2") << "(x^2-4)/(x-2)" << "2" << true << "4";
        QTest::newRow("removable gap at -1") << "(x^2-1)/(x+1)" << "-1" << false << "-2";
        QTest::newRow("sen(x)/x at 0, right") << "sen(x)/x" << "0" << true << "1";
        QTest::newRow("sen(x)/x at 0, left") << "sen(x)/x" << "0" << false << "1";
        QTest::newRow("1/x^2 right") << "1/x^2" << "0" << true << kPlusInfinity;
        QTest::newRow("1/x^2 left") << "1/x^2" << "0" << false << kPlusInfinity;
        QTest::newRow("1/x^3 right") << "1/x^3" << "0" << true << kPlusInfinity;
        QTest::newRow("1/x^3 left") << "1/x^3" << "0" << false << kMinusInfinity;
        // A domain stop that writes no status code is no limit either.
        QTest::newRow("arccosh left of 1") << "arccosh(x)" << "1" << false << kNo;
    }
    void lateralLimits() {
        QFETCH(QString, function);
        QFETCH(QString, point);
        QFETCH(bool, right);
        QFETCH(QString, expected);
        draw(function);
        text("ValorPonto")->setText(point);
        choose(right ? "LateralInfinitoDireita" : "LateralInfinitoEsquerda");
        // Label13 holds the right-hand result and Label12 the left-hand one.
        QLabel* result = label(right ? "Label13" : "Label12");
        QCOMPARE(result->text(), expected);
        QVERIFY(hasTheResultFont(result));
        // Every row must finish without a message box, even the rows whose answer is "não".
        QVERIFY(platform->messages.empty());
    }

    void staleDomainErrorDoesNotTaintAPolynomial() {
        // sqr(x) from the left of 0 ends on a domain violation of the root...
        draw(QStringLiteral("sqr(x)"));
        text("ValorPonto")->setText(QStringLiteral("0"));
        // This walk ends on the root's domain violation and shows "não".
        choose("LateralInfinitoEsquerda");
        QCOMPARE(label("Label12")->text(), kNo);
        // ... which must not make x^2 at 1 answer "não".
        text("Função1")->setText(QStringLiteral("x^2"));
        // The same steps a user takes: a new text, then Desenhar. draw() would do the same.
        button("DesenharGráfico")->click();
        text("ValorPonto")->setText(QStringLiteral("1"));
        choose("LateralInfinitoDireita");
        QCOMPARE(label("Label13")->text(), QStringLiteral("1"));
    }

    // The same font after every kind of verdict, whatever came before: a
    // number, + ∞, "não", − ∞ and a number again, on one label.
    void oneFontWhateverCameBefore() {
        // One command and its expected outcome. A null point keeps whatever the point box already
        // holds, since limits at infinity ignore it.
        struct Verdict {
            const char* function;
            const char* point;
            const char* option;
            const char* label;
            QString shown;
        };
        // The order matters: every kind of verdict follows a different kind on the same label. x/2
        // from the left of 3.14 gives 1.57, shown as 1,57.
        const Verdict verdicts[] = {
            {"x^2", "1", "LateralInfinitoEsquerda", "Label12", QStringLiteral("1")},
            {"1/x", "0", "LateralInfinitoEsquerda", "Label12", kMinusInfinity},
            {"sqr(x)", "0", "LateralInfinitoEsquerda", "Label12", kNo},
            {"1/x^2", "0", "LateralInfinitoEsquerda", "Label12", kPlusInfinity},
            {"x/2", "3.14", "LateralInfinitoEsquerda", "Label12", QStringLiteral("1,57")},
            {"sen(x)", nullptr, "MaisInfinito", "Label15", kNo},
            {"x", nullptr, "MaisInfinito", "Label15", kPlusInfinity},
            {"1/x", nullptr, "MaisInfinito", "Label15", QStringLiteral("0")},
        };
        // Taken before any verdict. Every later label, Label15 as well, must have exactly this
        // font.
        const QFont first = label("Label12")->font();
        for (const Verdict& v : verdicts) {
            draw(QString::fromUtf8(v.function));
            if (v.point) text("ValorPonto")->setText(QString::fromUtf8(v.point));
            choose(v.option);
            QCOMPARE(label(v.label)->text(), v.shown);
            QCOMPARE(label(v.label)->font(), first);
            QVERIFY(hasTheResultFont(label(v.label)));
        }
    }

    // A value too long for its box is drawn smaller, inside the border; a
    // short one keeps the label's size.
    void longValueShrinksToFit() {
        // The label's own font stays as designed; shownFont is the font it actually draws with.
        auto* result = get<kit::ResultLabel>("Label15");
        // A short value is drawn in the label's own font, without shrinking.
        result->setText(QStringLiteral("1,57"));
        QCOMPARE(result->shownFont(), result->font());
        result->setText(QStringLiteral("-123456789,0123"));
        const QFont shown = result->shownFont();
        QVERIFY(shown.pointSizeF() < result->font().pointSizeF());
        // The smaller font fits the whole text inside the contents rectangle.
        QVERIFY(QFontMetricsF(shown).horizontalAdvance(result->text()) <= result->contentsRect().width());
        // The red text inside the red border with a gap on each side: clipped
        // at the border, its ink would touch the columns next to it.
        const QImage image = result->grab().toImage();
        // Starting values that fail the final check, so a label with no red ink at all is caught.
        int inkLeft = image.width(), inkRight = -1;
        // The outer ring of pixels, where the border is, is skipped. Only ink inside the border is
        // measured.
        for (int r = 1; r < image.height() - 1; ++r)
            for (int c = 1; c < image.width() - 1; ++c) {
                const QColor pixel(image.pixel(c, r));
                // Reddish pixels, anti-aliased edges included: strong red with little green.
                if (pixel.red() > 200 && pixel.green() < 120) {
                    inkLeft = std::min(inkLeft, c);
                    inkRight = std::max(inkRight, c);
                }
            }
        // Ink from column 2 to width − 3 leaves at least one column free on each side, between the
        // text and the border.
        QVERIFY2(inkLeft >= 2 && inkRight <= image.width() - 3 && inkRight > inkLeft,
                 qPrintable(QString("%1 %2 of %3").arg(inkLeft).arg(inkRight).arg(image.width())));
    }

    void lateralChecks_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("drawFirst");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("pointEmptied");
        // Stored as int because the data column is int. Converted the same way when compared.
        const int info = int(Platform::Icon::Information), none = int(Platform::Icon::None);
        const QString noFunction = QStringLiteral("Não há expressão analítica da função.");
        const QString noPoint = QStringLiteral("Tem de indicar o valor de x.");
        const QString drawFirst = QStringLiteral("Deve desenhar primeiro o gráfico da função.");
        const QString outside = QStringLiteral("Esse valor ultrapassa a graduação dos eixos.Escolha outro.");
        QTest::newRow("no function") << "" << false << "3" << true << noFunction << info << false;
        // The point is a single space. From the right the refusal comes without an icon; from the
        // left the same text comes with one.
        QTest::newRow("no point, right: no icon") << "x" << true << " " << true << noPoint << none << false;
        QTest::newRow("no point, left: icon") << "x" << true << "" << false << noPoint << info << false;
        // No graph and no point: the missing point is reported, not the missing graph, so the
        // point is checked first.
        QTest::newRow("point before graph") << "x" << false << "" << true << noPoint << none << false;
        QTest::newRow("no graph") << "x" << false << "3" << false << drawFirst << info << false;
        // Points at the window's edge, or one that cannot be evaluated, give the same message. The
        // point box is then emptied.
        QTest::newRow("12 right") << "x" << true << "12" << true << outside << info << true;
        QTest::newRow("12 left") << "x" << true << "12" << false << outside << info << true;
        QTest::newRow("-12 left") << "x" << true << "-12" << false << outside << info << true;
        QTest::newRow("domain error point") << "x" << true << "sqr(-1)" << true << outside << info << true;
    }
    void lateralChecks() {
        QFETCH(QString, function);
        QFETCH(bool, drawFirst);
        QFETCH(QString, point);
        QFETCH(bool, right);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(bool, pointEmptied);
        if (drawFirst) draw(function);
        else text("Função1")->setText(function);
        text("ValorPonto")->setText(point);
        choose(right ? "LateralInfinitoDireita" : "LateralInfinitoEsquerda");
        QCOMPARE(platform->messages.size(), std::size_t(1));
        QCOMPARE(lastMessage(), message);
        QCOMPARE(int(platform->messages[0].icon), icon);
        QCOMPARE(platform->messages[0].caption, kZentari);
        QVERIFY(!anyOptionChecked());
        // A refusal comes before any walk, so the pump never rang.
        QCOMPARE(platform->rings, 0L);
        // The box is either emptied by the page or was blank to begin with. Otherwise the typed
        // point must still be there.
        QCOMPARE(text("ValorPonto")->text().trimmed().isEmpty(), pointEmptied || point.trimmed().isEmpty());
    }

    // A decimal comma would be read as another number ("x-2,5" as x - 2): every
    // command that evaluates a typed text refuses it before anything else.
    void decimalCommaIsRefused_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("box");
        // The offending comma is placed in the function box in every row but one, where the point
        // carries it. The box column names the box that must take focus.
        QTest::newRow("Desenhar") << "DesenharGráfico" << "x-2,5" << "3" << "Função1";
        QTest::newRow("one-sided limit, function") << "LateralInfinitoDireita" << "sen(0,5x)" << "3" << "Função1";
        QTest::newRow("one-sided limit, point") << "LateralInfinitoEsquerda" << "x" << "2,5" << "ValorPonto";
        QTest::newRow("plus infinity") << "MaisInfinito" << "1/x+0,5" << "3" << "Função1";
        QTest::newRow("minus infinity") << "MenosInfinito" << "max(x,2,5)" << "3" << "Função1";
        QTest::newRow("vertical") << "Verticais" << "1/(x-0,5)" << "3" << "Função1";
        QTest::newRow("horizontal right") << "HorizontalDireita" << "0,5x" << "3" << "Função1";
        QTest::newRow("horizontal left") << "HorizontalEsquerda" << "0,5x" << "3" << "Função1";
        QTest::newRow("non-vertical") << "Oblíquas" << "0,5x" << "3" << "Função1";
    }
    void decimalCommaIsRefused() {
        QFETCH(QString, command);
        QFETCH(QString, function);
        QFETCH(QString, point);
        QFETCH(QString, box);
        // A graph is drawn first, so only the comma can cause the refusal, not a missing graph.
        draw(QStringLiteral("x"));
        QVERIFY(page->graphDrawn());
        text("Função1")->setText(function);
        text("ValorPonto")->setText(point);
        // Desenhar is a push button, not a radio option, so it is clicked directly instead of
        // chosen.
        if (command == QStringLiteral("DesenharGráfico")) button("DesenharGráfico")->click();
        else choose(command.toUtf8().constData());
        QCOMPARE(platform->messages.size(), std::size_t(1));
        QCOMPARE(lastMessage(), QStringLiteral(
            "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
            "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3)."));
        QCOMPARE(platform->messages[0].icon, Platform::Icon::Information);
        QCOMPARE(platform->messages[0].caption, kZentari);
        // Focus goes to the box that holds the comma, so the user can correct it at once.
        QCOMPARE(page->focusWidget()->objectName(), box);
        QVERIFY(!anyOptionChecked());
        QCOMPARE(platform->rings, 0L);
        // The earlier graph of x is neither erased nor marked as undrawn.
        QVERIFY(page->graphDrawn());
        QVERIFY(text("Função1")->isEnabled());
    }

    void twoArgumentFunctionsKeepTheirComma() {
        draw(QStringLiteral("max(x,2)+logn(x+13,3)"));
        QVERIFY(platform->messages.empty());
        QVERIFY(page->graphDrawn());
        // At x = 5, max(5, 2) = 5. The test reads logn(18, 3) as ln 18 / ln 3 ≈ 2.63, so the curve
        // passes near (5, 7.63).
        QCOMPARE(pixelAt(5, 5 + std::log(18.0) / std::log(3.0)), kBlue);
    }

    // A character the interpreter does not read would be skipped ("x²" drawn
    // as x): every command that evaluates a typed text refuses it and names it.
    void refusedCharacterIsNamed_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        // Each refused character has its own hint after the blank line, naming what to type
        // instead.
        const QString square = QStringLiteral(
            "O carácter «²» não pode ser usado numa expressão.\n\n"
            "Para elevar ao quadrado, escreva ^2 (por exemplo, x^2).");
        QTest::newRow("Desenhar") << "DesenharGráfico" << "x²" << "3" << "Função1" << square;
        QTest::newRow("one-sided limit, function") << "LateralInfinitoDireita" << "1/x²" << "0" << "Função1" << square;
        // Here the offending character is in the point box. The function itself is acceptable.
        QTest::newRow("one-sided limit, point") << "LateralInfinitoEsquerda" << "1/x" << "π" << "ValorPonto"
            << QStringLiteral("O carácter «π» não pode ser usado numa expressão.\n\n"
                              "Para o número π, escreva pi (por exemplo, 2pi ou pi/2).");
        QTest::newRow("plus infinity") << "MaisInfinito" << "1/x÷2" << "3" << "Função1"
            << QStringLiteral("O carácter «÷» não pode ser usado numa expressão.\n\n"
                              "Para dividir, escreva / (por exemplo, x/2).");
        QTest::newRow("vertical") << "Verticais" << "1/(x−1)" << "3" << "Função1"
            << QStringLiteral("O carácter «−» não pode ser usado numa expressão.\n\n"
                              "Escreva o sinal menos com a tecla - (por exemplo, x-1).");
        QTest::newRow("non-vertical") << "Oblíquas" << "2×x+1/x" << "3" << "Função1"
            << QStringLiteral("O carácter «×» não pode ser usado numa expressão.\n\n"
                              "Para multiplicar, escreva * (por exemplo, 2*x).");
        // A box holding both a comma and a refused character gets the comma message: that check
        // runs first.
        QTest::newRow("comma first in the same box") << "DesenharGráfico" << "x²+0,5" << "3" << "Função1"
            << QStringLiteral("Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
                              "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).");
    }
    void refusedCharacterIsNamed() {
        QFETCH(QString, command);
        QFETCH(QString, function);
        QFETCH(QString, point);
        QFETCH(QString, box);
        QFETCH(QString, message);
        draw(QStringLiteral("x"));
        QVERIFY(page->graphDrawn());
        // Copied after the first drawing. The refused command must leave this image unchanged.
        const QImage before = picture1()->Image();
        text("Função1")->setText(function);
        text("ValorPonto")->setText(point);
        if (command == QStringLiteral("DesenharGráfico")) button("DesenharGráfico")->click();
        else choose(command.toUtf8().constData());
        QCOMPARE(platform->messages.size(), std::size_t(1));
        QCOMPARE(lastMessage(), message);
        QCOMPARE(platform->messages[0].icon, Platform::Icon::Information);
        QCOMPARE(platform->messages[0].caption, kZentari);
        QCOMPARE(page->focusWidget()->objectName(), box);
        QVERIFY(!anyOptionChecked());
        QCOMPARE(platform->rings, 0L);
        QVERIFY(page->graphDrawn());
        QCOMPARE(picture1()->Image(), before);  // nothing drawn over the graph of x
        QVERIFY(text("Função1")->isEnabled());
    }

    // Blanks and the brackets [ ] { } are ignored, as the syntax pages say.
    void blanksAndBracketsAreAccepted_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QPointF>("onCurve");
        QTest::addColumn<QPointF>("offCurve");
        // The off-curve point of each row is where a wrong reading would draw. For 2[x+1] at x = 1
        // the brackets are dropped, giving 2·1 + 1 = 3, not 2·(1 + 1) = 4.
        QTest::newRow("spaces: x^2") << "x ^ 2" << QPointF(3, 9) << QPointF(3, 6);
        QTest::newRow("square brackets: 2x+1, not 2(x+1)") << "2[x+1]" << QPointF(1, 3) << QPointF(1, 4);
        QTest::newRow("braces and tabs: x-3") << "{x}\t-\t3" << QPointF(5, 2) << QPointF(5, 5);
    }
    void blanksAndBracketsAreAccepted() {
        QFETCH(QString, function);
        QFETCH(QPointF, onCurve);
        QFETCH(QPointF, offCurve);
        draw(function);
        QVERIFY(platform->messages.empty());
        QVERIFY(page->graphDrawn());
        QCOMPARE(pixelAt(onCurve.x(), onCurve.y()), kBlue);
        // A blanks-only misreading would put the curve at the off-curve point, so blue there fails
        // the test.
        QVERIFY(pixelAt(offCurve.x(), offCurve.y()) != kBlue);
    }

    void rejectedPointIsReportedNotWalkedTowardsZero() {
        draw(QStringLiteral("1/x"));
        // An undefined name as the point. It is reported, instead of being read as 0 and walked
        // towards.
        text("ValorPonto")->setText(QStringLiteral("k"));
        choose("LateralInfinitoDireita");
        QCOMPARE(platform->messages.size(), std::size_t(1));
        QCOMPARE(lastMessage(), QStringLiteral("Erro:\n\nVariável não definida: k"));
        QCOMPARE(platform->messages[0].icon, Platform::Icon::Information);
        // No ring: the error stops the command before any walk starts.
        QCOMPARE(platform->rings, 0L);
        QVERIFY(label("Label13")->text().isEmpty());
        QVERIFY(!anyOptionChecked());
        QVERIFY(text("Função1")->isEnabled());
    }

    void resultLabelClicks() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        choose("LateralInfinitoDireita");
        // Checked by hand after the walk, so the click below has a checked option to clear.
        option("LateralInfinitoDireita")->setChecked(true);
        // A single click on a result label empties it and unchecks the option that produced it.
        QTest::mouseClick(label("Label13"), Qt::LeftButton);
        QVERIFY(label("Label13")->text().isEmpty());
        QVERIFY(!option("LateralInfinitoDireita")->isChecked());

        label("Label15")->setText(QStringLiteral("2"));
        option("MaisInfinito")->setChecked(true);
        // A double click empties Label15 but leaves its option checked.
        QTest::mouseDClick(label("Label15"), Qt::LeftButton);
        QVERIFY(label("Label15")->text().isEmpty());
        QVERIFY(option("MaisInfinito")->isChecked());  // a double click only empties

        label("Label12")->setText(QStringLiteral("1"));
        label("Label13")->setText(QStringLiteral("1"));
        // Editing the point empties both one-sided results. This is a setText, so the box's change
        // handling runs without any typing.
        text("ValorPonto")->setText(QStringLiteral("4"));
        QVERIFY(label("Label12")->text().isEmpty());
        QVERIFY(label("Label13")->text().isEmpty());
    }

    // The walk to + infinity is the command's longest (0.1 to 12 by 0.005):
    // 1 s at the bar's fast end, 40 s at its slow end, 6.3 s at its start.
    void speedBarSetsTheDuration() {
        draw(QStringLiteral("x"));
        QScrollBar* speed = get<QScrollBar>("HScroll1");
        // Bar values 10, 0 and 5 with their expected durations. Each gets 15 ms of slack over the
        // 2380-step walk from 0.1 to 12.
        for (const auto& [value, fromMs, toMs] : {std::tuple{10, 1000, 1015}, {0, 40000, 40015}, {5, 6324, 6340}}) {
            speed->setValue(value);
            // The fake clock is reset before each run, so each reading measures only its own walk.
            platform->clock = 0;
            choose("MaisInfinito");
            QCOMPARE(label("Label15")->text(), kPlusInfinity);
            QVERIFY2(platform->clock >= fromMs && platform->clock <= toMs, qPrintable(QString::number(platform->clock)));
        }
    }

    void holdingTheSpeedBarHoldsTheAnimation() {
        draw(QStringLiteral("x"));
        QScrollBar* speed = get<QScrollBar>("HScroll1");
        QString heldAt;
        long released = -1;
        // The thumb is held at the tenth ring and released at the twentieth. The label must not
        // change while it is held.
        platform->onRing = [&] {
            if (platform->rings == 10) {
                speed->setSliderDown(true);
                heldAt = label("Label15")->text();
            } else if (platform->rings == 20) {
                QCOMPARE(label("Label15")->text(), heldAt);  // no step while held
                speed->setSliderDown(false);
                released = platform->rings;
            }
        };
        choose("MaisInfinito");
        // The release must happen at exactly ring 20. The walk therefore went on ringing while the
        // thumb was held.
        QCOMPARE(released, 20L);
        QCOMPARE(label("Label15")->text(), kPlusInfinity);
        // Ten waits of 50 ms while held, besides the walk's own 6.3 s (the
        // screen frame under way when the thumb was taken may start again).
        QVERIFY2(platform->clock >= 6324 + 500 && platform->clock <= 6340 + 515,
                 qPrintable(QString::number(platform->clock)));
    }

    // ---- Limits at infinity ---------------------------------------------------

    void limitsAtInfinity_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("animated");
        // Every row expects an animated run. The rings == 0 branch of the check below is never
        // taken by these rows.
        QTest::newRow("initial +") << "2x^2/(x^2-9)" << true << "2" << true;
        QTest::newRow("initial -") << "2x^2/(x^2-9)" << false << "2" << true;
        QTest::newRow("x^2 +") << "x^2" << true << kPlusInfinity << true;
        QTest::newRow("x^2 -") << "x^2" << false << kPlusInfinity << true;
        QTest::newRow("-x +") << "-x" << true << kMinusInfinity << true;
        QTest::newRow("sen oscillates") << "sen(x)" << true << kNo << true;
        QTest::newRow("sen(x)/x") << "sen(x)/x" << true << "0" << true;
        QTest::newRow("ln scaled") << "ln(x)" << true << kPlusInfinity << true;
        // No values on that side: the run still shows where the graph is not.
        QTest::newRow("log at minus") << "log(x)" << false << kNo << true;
        QTest::newRow("sqr at minus") << "sqr(x)" << false << kNo << true;
        // The verdicts the far values used to get wrong.
        QTest::newRow("x/sqr(x^2+1) +") << "x/sqr(x^2+1)" << true << "1" << true;
        QTest::newRow("x/sqr(x^2+1) -") << "x/sqr(x^2+1)" << false << "-1" << true;
        QTest::newRow("ln(x)/x") << "ln(x)/x" << true << "0" << true;
        // A walk that probed x = 11 would meet the pole there. The expected 1 shows that no probe
        // lands on 11.
        QTest::newRow("x/(x-11): no probe at 11") << "x/(x-11)" << true << "1" << true;
        // (1 + 2/x)^x tends to e² ≈ 7.389, shown rounded as 7,39.
        QTest::newRow("(1+2/x)^x") << "(1+2/x)^x" << true << "7,39" << true;
    }
    void limitsAtInfinity() {
        QFETCH(QString, function);
        QFETCH(bool, plus);
        QFETCH(QString, expected);
        QFETCH(bool, animated);
        draw(function);
        choose(plus ? "MaisInfinito" : "MenosInfinito");
        // Label15 holds the limit at plus infinity and Label7 the limit at minus infinity.
        QLabel* result = label(plus ? "Label15" : "Label7");
        QCOMPARE(result->text(), expected);
        QVERIFY(hasTheResultFont(result));
        QVERIFY(platform->messages.empty());
        // 2380 steps from 0.1 to 12 by 0.005, the command's longest walk: 6.3 s
        // at the bar's start.
        QVERIFY2(animated ? platform->clock >= 6324 && platform->clock <= 6340 : platform->rings == 0,
                 qPrintable(QString::number(platform->clock)));
        QVERIFY(!anyOptionChecked());
        QVERIFY(text("Função1")->isEnabled());
        // The walk's first ball is hidden again when the command ends.
        QVERIFY(!ball(0)->isVisible());
    }

    void polynomialAfterSineIsNotOscillating() {
        // The sine is drawn first so a verdict for it could linger. The cubic must still get plus
        // infinity.
        draw(QStringLiteral("sen(x)"));
        draw(QStringLiteral("x^3"));
        choose("MaisInfinito");
        QCOMPARE(label("Label15")->text(), kPlusInfinity);
    }

    void notANumberAfterAnInfinity() {
        draw(QStringLiteral("sqr(x)"));
        // Only Label15 is filled. Label7, the other side, stays empty.
        choose("MaisInfinito");
        QCOMPARE(label("Label7")->text(), QString());
        QCOMPARE(label("Label15")->text(), kPlusInfinity);
        // On the minus side sqr has no values. The label that showed nothing must now show the
        // word, in the result font.
        choose("MenosInfinito");
        QCOMPARE(label("Label7")->text(), kNo);
        QVERIFY(hasTheResultFont(label("Label7")));
    }

    // exp(x) overflows far out: that is its growth, not a failure to report,
    // and the label shows the limit, not the run's last value (161943,05).
    void overflowFarOutIsAnInfiniteLimit() {
        draw(QStringLiteral("exp(x)"));
        // Far out exp(x) overflows the interpreter. That is read as plus infinity and reported
        // without any message.
        choose("MaisInfinito");
        QVERIFY(platform->messages.empty());
        QCOMPARE(label("Label15")->text(), kPlusInfinity);
        QVERIFY(text("Função1")->isEnabled());
    }

    void infinityChecks() {
        // A function with no graph yet: the missing graph is reported.
        text("Função1")->setText(QStringLiteral("x"));
        choose("MaisInfinito");
        QCOMPARE(lastMessage(), QStringLiteral("Deve desenhar primeiro o gráfico da função."));
        // No function at all. That message comes before the graph check.
        text("Função1")->setText(QString());
        choose("MenosInfinito");
        QCOMPARE(lastMessage(), QStringLiteral("Não há expressão analítica da função."));
        for (const auto& m : platform->messages) QCOMPARE(m.icon, Platform::Icon::Information);
        QVERIFY(!anyOptionChecked());
        QCOMPARE(platform->rings, 0L);
    }

    // ---- Asymptotes --------------------------------------------------------

    void verticalAsymptotesOfTheInitialFunction() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        choose("Verticais");
        QVERIFY(platform->messages.empty());
        QCOMPARE(platform->rings, 25L);  // the start, and a pause every 10000 of about 240000 steps
        // Dotted: one pixel in three of the column at x = ±3.
        QVERIFY(countInColumn(3, kRed) > 150);
        QVERIFY(countInColumn(-3, kRed) > 150);
        // x = 0 and x = 6 lie away from the poles. No red there means no extra lines.
        QCOMPARE(countInColumn(0, kRed), 0);
        QCOMPARE(countInColumn(6, kRed), 0);
        // The sweep leaves no temporary drawing on the screen.
        QCOMPARE(picture1()->screenImage(), picture1()->Image());
        QVERIFY(!ball(0)->isVisible());
        QVERIFY(text("Função1")->isEnabled());
    }

    // The lines are where the engine finds an infinite limit beside a
    // candidate of the sweep: the ends of a domain, sign changes, peaks.
    void verticalAsymptotes_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QList<double>>("lines");
        QTest::addColumn<QList<double>>("none");
        QTest::addColumn<int>("count");
        // Each row gives the x values that must carry a line, x values that must not, and the
        // total number of lines the page records.
        QTest::newRow("ln(x)") << "ln(x)" << QList<double>{0} << QList<double>{1, -1} << 1;
        QTest::newRow("arctgh(x)") << "arctgh(x)" << QList<double>{-1, 1} << QList<double>{0} << 2;
        // The odd multiples of pi/2 in the window, eight of them.
        QTest::newRow("tg(x)") << "tg(x)" << QList<double>{-1.5707963267948966, 1.5707963267948966, 4.71238898038469}
                               << QList<double>{0, 3.14159265358979} << 8;
        // The gap at 1 has a finite limit, so no line is drawn and none is recorded.
        QTest::newRow("removable gap") << "(x^2-1)/(x-1)" << QList<double>{} << QList<double>{1} << 0;
        QTest::newRow("ln(abs(x))") << "ln(abs(x))" << QList<double>{0} << QList<double>{} << 1;
    }
    void verticalAsymptotes() {
        QFETCH(QString, function);
        QFETCH(QList<double>, lines);
        QFETCH(QList<double>, none);
        QFETCH(int, count);
        draw(function);
        choose("Verticais");
        QVERIFY(platform->messages.empty());
        // The sweep across the window lasts 6.3 s at the bar's start.
        QVERIFY2(platform->clock >= 6324 && platform->clock <= 6340, qPrintable(QString::number(platform->clock)));
        // Same threshold as the dotted lines of the default function: more than 150 red pixels in
        // the column.
        for (double x : lines) QVERIFY2(countInColumn(x, kRed) > 150, qPrintable(QString::number(x)));
        for (double x : none) QVERIFY2(countInColumn(x, kRed) == 0, qPrintable(QString::number(x)));
        // The recorded list must agree with the drawing, one entry per line.
        QCOMPARE(page->lastAsymptotes().vertical.size(), std::size_t(count));
    }

    void horizontalAsymptotes_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("right");
        // NaN in a row means no line is drawn on that side, and the whole image must hold no red.
        QTest::addColumn<double>("height");  // NaN: no line
        QTest::newRow("initial right") << "2x^2/(x^2-9)" << true << 2.0;
        QTest::newRow("initial left") << "2x^2/(x^2-9)" << false << 2.0;
        QTest::newRow("x^2 none") << "x^2" << true << qQNaN();
        QTest::newRow("overflow is no asymptote") << "exp(x)" << true << qQNaN();
        // exp tends to 0 at minus infinity, so the line y = 0 is drawn on the left only.
        QTest::newRow("exp left is y = 0") << "exp(x)" << false << 0.0;
        // Its far values used to differ by 1000 and more.
        QTest::newRow("arctgh(x/20) has no values far out") << "arctgh(x/20)" << true << qQNaN();
        // 2x/sqr(4x² + 1) tends to −1 at minus infinity.
        QTest::newRow("2x/sqr(4x^2+1) left") << "2x/sqr(4x^2+1)" << false << -1.0;
    }
    void horizontalAsymptotes() {
        QFETCH(QString, function);
        QFETCH(bool, right);
        QFETCH(double, height);
        draw(function);
        choose(right ? "HorizontalDireita" : "HorizontalEsquerda");
        QVERIFY(platform->messages.empty());
        // The search from 0 to 12 (or -12) by 0.0005, the command's longest
        // walk: 6.3 s at the bar's start, whatever it finds.
        QVERIFY2(platform->clock >= 6324 && platform->clock <= 6340, qPrintable(QString::number(platform->clock)));
        int total = 0;
        const QImage image = picture1()->Image();
        // A scan of the whole image, not just one row. A line drawn at the wrong height is caught
        // as well.
        for (int r = 0; r < image.height(); ++r)
            for (int c = 0; c < image.width(); ++c) total += (image.pixel(c, r) | kBlack) == kRed;
        if (qIsNaN(height)) {
            QCOMPARE(total, 0);
            return;
        }
        // The half window on the chosen side, kept 0.5 clear of the axis and of the edge.
        const double from = right ? 0.5 : -11.5, to = right ? 11.5 : -0.5;
        // A dotted line over eleven units gives well over 70 red pixels in its row.
        QVERIFY(countInRow(height, from, to, kRed) > 70);
        QCOMPARE(countInRow(height, -from, -to, kRed), 0);  // the other half
        QCOMPARE(picture1()->screenImage(), picture1()->Image());
    }

    void asymptoteChecks() {
        // A single space counts as no function.
        text("Função1")->setText(QStringLiteral(" "));
        choose("HorizontalDireita");
        // The horizontal commands word this refusal differently, and without an icon, unlike
        // Verticais and Oblíquas below.
        QCOMPARE(lastMessage(), QStringLiteral("Não existe função."));
        QCOMPARE(platform->messages.back().icon, Platform::Icon::None);
        choose("Verticais");
        QCOMPARE(lastMessage(), QStringLiteral("Não há expressão analítica da função."));
        QCOMPARE(platform->messages.back().icon, Platform::Icon::Information);
        choose("Oblíquas");
        QCOMPARE(lastMessage(), QStringLiteral("Não há expressão analítica da função."));
        text("Função1")->setText(QStringLiteral("x"));
        // With a function but no graph, each of these options gives the same information message.
        for (const char* name : {"HorizontalEsquerda", "Verticais", "Oblíquas"}) {
            choose(name);
            QCOMPARE(lastMessage(), QStringLiteral("Deve desenhar primeiro o gráfico da função."));
            QCOMPARE(platform->messages.back().icon, Platform::Icon::Information);
        }
        QVERIFY(!anyOptionChecked());
        QCOMPARE(platform->rings, 0L);
    }

    void obliqueAsymptotes_data() {
        QTest::addColumn<QString>("function");
        // The height of the expected line at x = −8, or NaN when that side has none. Only the side
        // where a line is found is drawn.
        QTest::addColumn<double>("leftY");   // the line's height at x = -8 (NaN: none)
        QTest::addColumn<double>("rightY");  // at x = 8
        QTest::addColumn<bool>("notFound");
        QTest::newRow("initial y = 2") << "2x^2/(x^2-9)" << 2.0 << 2.0 << false;
        // 2x³/(2x² − 8) behaves like x far out, so the line passes through −8 and 8.
        QTest::newRow("y = x") << "2x^3/(2x^2-8)" << -8.0 << 8.0 << false;
        // abs makes the slope 1/2 on both sides of −2 + abs(...). At x = ±8 the line is at −2 + 4
        // = 2.
        QTest::newRow("two slopes") << "-2+abs(x^3/(2x^2-8))" << 2.0 << 2.0 << false;
        QTest::newRow("x^2") << "x^2" << qQNaN() << qQNaN() << true;
        QTest::newRow("sen: intercepts disagree") << "sen(x)" << qQNaN() << qQNaN() << true;
        QTest::newRow("slopes disagree") << "sen(x^2)*x" << qQNaN() << qQNaN() << true;
        // One side without a line says nothing and never stops the other.
        QTest::newRow("left only") << "exp(x)" << 0.0 << qQNaN() << false;
        QTest::newRow("right only") << "sqr(x)/(x+1)" << qQNaN() << 0.0 << false;
        // (x² + 2x)/(x − 1) = x + 3 + 3/(x − 1), so the line y = x + 3 is at −5 and 11.
        QTest::newRow("y = x + 3") << "(x^2+2x)/(x-1)" << -5.0 << 11.0 << false;
    }
    void obliqueAsymptotes() {
        QFETCH(QString, function);
        QFETCH(double, leftY);
        QFETCH(double, rightY);
        QFETCH(bool, notFound);
        draw(function);
        choose("Oblíquas");
        // Oblíquas gives its answer without a walk, so the pump never rings.
        QCOMPARE(platform->rings, 0L);
        if (notFound) {
            QCOMPARE(platform->messages.size(), std::size_t(1));
            QCOMPARE(lastMessage(), QStringLiteral("Não foram encontradas assímptotas não verticais."));
            QCOMPARE(platform->messages[0].icon, Platform::Icon::Information);
        } else {
            QVERIFY(platform->messages.empty());
        }
        // A dotted line: look for red within a pixel of the expected height.
        auto redNear = [&](double x, double y) {
            // Steps of one EscalaX in both directions: seven x positions by three y positions
            // around the expected point.
            const double px = page->frame().EscalaX;
            int n = 0;
            for (double dx = -3 * px; dx <= 3 * px; dx += px)
                for (double dy = -px; dy <= px; dy += px) n += pixelAt(x + dx, y + dy) == kRed;
            return n > 0;
        };
        // With no line expected on the left, the test looks near y = 0 and requires no red there.
        QCOMPARE(redNear(-8, qIsNaN(leftY) ? 0 : leftY), !qIsNaN(leftY));
        if (!qIsNaN(rightY)) QVERIFY(redNear(8, rightY));
        else QVERIFY(!redNear(8, 0) && !redNear(8, 2));
        QVERIFY(text("Função1")->isEnabled());
        QVERIFY(!anyOptionChecked());
    }

    // The hidden boxes keep the expressions read on the last side with a line.
    void obliqueScratchFieldsHoldTheBuiltTexts() {
        // The function with slope 1/2 on both sides. The right side is the last one read, so its
        // texts stay in the boxes.
        draw(QStringLiteral("-2+abs(x^3/(2x^2-8))"));
        choose("Oblíquas");
        // Função2 holds f(x)/x, whose limit gives the slope.
        QCOMPARE(text("Função2")->text(), QStringLiteral("(-2+abs(x^3/(2x^2-8)))/x"));
        // Função3 holds f(x) minus the slope times x, whose limit gives the intercept. The number
        // is written with a leading space.
        QCOMPARE(text("Função3")->text(), QStringLiteral("(-2+abs(x^3/(2x^2-8)))-( 0.5)*x"));
        // Função4 holds the line itself: slope times x plus the intercept.
        QCOMPARE(text("Função4")->text(), QStringLiteral("( 0.5)*x+ (-2)"));
    }

    // ---- Erasing, colours, radians, copying, examples ----------------------

    void eraseClearsGraphResultsAndFlag() {
        draw(QStringLiteral("x"));
        // Set by hand, so clearing can be seen on a label no command filled.
        label("Label7")->setText(QStringLiteral("1"));
        button("ApagarGráfico")->click();
        // Erasing leaves the white background at (5, 5), where y = x had been drawn.
        QCOMPARE(pixelAt(5, 5), kWhite);
        QVERIFY(label("Label7")->text().isEmpty());
        QVERIFY(text("ValorPonto")->text().isEmpty());
        QVERIFY(!page->graphDrawn());
        // After erasing, the page again asks for a graph first.
        choose("Verticais");
        QCOMPARE(lastMessage(), QStringLiteral("Deve desenhar primeiro o gráfico da função."));
    }

    void backgroundColour() {
        draw(QStringLiteral("x"));
        // Navy is queued as the answer to the next colour dialog.
        platform->colourAnswers.push_back(QColor(0, 0, 128));
        button("CorFundo")->click();
        // Changing the background repaints the window in the new colour, removes the curve and
        // clears the drawn flag.
        QCOMPARE(pixelAt(5, 5), 0xFF000080u);
        QVERIFY(!page->graphDrawn());
        draw(QStringLiteral("x"));
        QCOMPARE(pixelAt(5, 5), kBlue);
        // A redrawn curve goes over the navy background. (5, 3) is off the curve and keeps the
        // background colour.
        QCOMPARE(pixelAt(5, 3), 0xFF000080u);
        // The queue is empty, so this click stands for a cancelled dialog.
        button("CorFundo")->click();  // cancelled: erased, colour kept
        QCOMPARE(pixelAt(5, 5), 0xFF000080u);
    }

    void radiansSwitch() {
        draw(QStringLiteral("x"));
        label("Label15")->setText(QStringLiteral("2"));
        // The button switches to radians and then offers the way back. Its text and tooltip change
        // with every click.
        button("EixosRad")->click();
        QCOMPARE(button("EixosRad")->text(), QStringLiteral("Unidades"));
        QCOMPARE(button("EixosRad")->toolTip(), QStringLiteral("Graduar o eixo das abcissas em unidades."));
        QVERIFY(page->frame().EmRadianos);
        // Switching units clears the results and the graph, as a new function does.
        QVERIFY(label("Label15")->text().isEmpty());
        QVERIFY(!page->graphDrawn());
        button("EixosRad")->click();
        QCOMPARE(button("EixosRad")->text(), QStringLiteral("Radianos"));
        QCOMPARE(button("EixosRad")->toolTip(), QStringLiteral("Graduar o eixo das abcissas em radianos."));
        // Switching back leaves the window erased: y = x is not drawn again.
        QCOMPARE(pixelAt(5, 5), kWhite);
    }

    // Copiar puts the graph on the clipboard as the window shows it: curve,
    // asymptotes and the arrowheads at the ends of the axes (the balls of a
    // walk are gone once it ends, and the button is locked while it runs).
    void copyIsTheGraphAsShown() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        // Vertical asymptotes are drawn first so the copy includes red lines as well as the curve.
        choose("Verticais");
        QVERIFY(countInColumn(3, kRed) > 150);
        button("CopiarFunção")->click();
        // The clipboard is cleared exactly once before the image is put on it.
        QCOMPARE(platform->clipboardClears, 1);
        QVERIFY(platform->clipboard);
        // Compared as RGB32 on both sides, so a difference in alpha or format alone does not fail
        // the test.
        const QImage copied = platform->clipboard->convertToFormat(QImage::Format_RGB32);
        // One pass of the event loop lets pending paints finish before the window is grabbed.
        runEventLoopOnce();
        const QImage shown =
            picture1()->grab(picture1()->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied, shown);
        // The dotted asymptote x = 3 in it.
        const int column = picture1()->mapping().pixelColumn(3);
        int red = 0;
        for (int row = 0; row < copied.height(); ++row) red += (copied.pixel(column, row) | kBlack) == kRed;
        QVERIFY(red > 150);
        // The arrowhead at the top of the y axis, every stroke of it, which
        // the surface's own picture does not hold beside the axis.
        const Overlay* up = get<Overlay>("Image2");
        // The arrowhead overlay's picture is compared with the persistent image, which holds only
        // what was drawn on the surface.
        const QImage arrow = up->picture(), persistent = picture1()->Image();
        int strokes = 0, offTheAxis = 0;
        for (int y = 0; y < arrow.height(); ++y)
            for (int x = 0; x < arrow.width(); ++x) {
                // Only fully opaque pixels of the arrow count as strokes. Anti-aliased edges are
                // skipped.
                if (qAlpha(arrow.pixel(x, y)) != 255) continue;
                // The overlay's pixel is moved to the surface's coordinates by the overlay's
                // position.
                const QPoint at = up->clientPosition() + QPoint(x, y);
                // Every stroke of the arrowhead must be in the copy in kBlack.
                QCOMPARE(copied.pixel(at) | kBlack, kBlack);
                ++strokes;
                // A stroke over a white pixel of the persistent image exists only in the overlay.
                // Finding it in the copy shows that overlays were copied.
                offTheAxis += (persistent.pixel(at) | kBlack) == kWhite;
            }
        // At least nine strokes, six of them off the axis, so the arrow's sides were copied and
        // not only its shaft.
        QVERIFY(strokes >= 9);
        QVERIFY(offTheAxis >= 6);
    }

    void examplesButtonOpensTheExamplesWindow() {
        button("Exemplos")->click();
        // The navigator must have created the examples window.
        QVERIFY(nav->find(WindowId::Form5));
        QVERIFY(nav->find(WindowId::Form5)->isVisible());
        // The examples window records that it was opened from this page.
        QCOMPARE(standInOrigin(nav->find(WindowId::Form5)), std::optional<WindowId>(WindowId::Form10));
    }

    // ---- Leaving mid-animation -----------------------------------------------

    void closingMidAnimation_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("menu");
        // Four commands, one of each kind of walk, are crossed with three menu actions, giving
        // twelve rows.
        for (const char* command : {"LateralInfinitoDireita", "MaisInfinito", "Verticais", "HorizontalEsquerda"})
            for (const char* menu : {"FecharPágina", "AbandonarPrograma", "LimitePonto"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(command, menu)))
                    << QString::fromUtf8(command) << QString::fromUtf8(menu);
    }
    void closingMidAnimation() {
        QFETCH(QString, command);
        QFETCH(QString, menu);
        draw(QStringLiteral("2x^2/(x^2-9)"));
        QAction* item = page->findChild<QAction*>(menu);
        QVERIFY(item);
        platform->onRing = [&] {
            // The menu action fires during the walk, at the third ring.
            if (platform->rings == 3) item->trigger();
        };
        choose(command.toUtf8().constData());
        // Nothing rang after the ring that closed the page.
        QCOMPARE(platform->rings, 3L);
        // Deferred deletions run here, so the guarded page pointer below shows whether the page
        // was deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Ending the program hides the windows but does not delete them here. Only one quit is
        // requested.
        if (menu == QStringLiteral("AbandonarPrograma")) {
            // Ending hides every window; the navigator deletes them afterwards.
            QCOMPARE(quits, 1);
            QVERIFY(page && page->closing() && !page->isVisible());
            return;
        }
        // Closing the page, or going to another page, deletes it.
        QVERIFY(!page);
        // LimitePonto also opens Form1 through the navigator.
        if (menu == QStringLiteral("LimitePonto")) QVERIFY(nav->find(WindowId::Form1));
    }

    // Coming back mid-walk: the window as it was the moment before, the
    // walk going on over the graph to the same end as a walk left alone.
    void comingBackMidWalk() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        // A first walk, left alone, records the state every walk must end in.
        choose("LateralInfinitoDireita");
        const GraphShown walked = graphShown(page, picture1());
        QByteArray atActivation = "not reached";
        // The rings counted so far. The hook acts 50 rings into the second walk.
        const long start = platform->rings;
        platform->onRing = [&] {
            if (platform->rings != start + 50) return;
            const GraphShown before = graphShown(page, picture1());
            // Another window comes in front in the middle of the walk, then the page is activated
            // again. The graph area must look the same right after.
            nav->show(WindowId::Form6);
            page->activate();
            atActivation = graphDifferences(graphShown(page, picture1()), before);
        };
        choose("LateralInfinitoDireita");
        // The hook captures locals of this slot by reference, so it is cleared before they go out
        // of scope.
        platform->onRing = nullptr;
        QVERIFY2(atActivation.isEmpty(), atActivation);
        QCOMPARE(label("Label13")->text(), kPlusInfinity);
        // The interrupted walk must end exactly like the one left alone.
        const QByteArray d = graphDifferences(graphShown(page, picture1()), walked);
        QVERIFY2(d.isEmpty(), d);
        QCOMPARE(picture1()->screenImage(), picture1()->Image());
        for (int i = 0; i < 3; ++i) QVERIFY(!ball(i)->isVisible());
    }

    // ---- The table of values ------------------------------------------------

    // Before any limit it says so, without taking the keyboard from the page.
    void valueTableBeforeAnyLimit() {
        openValueTable();
        QVERIFY(valueTable()->isVisible());
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores"));
        // Before any limit, the table holds only this explanation and no values.
        QCOMPARE(valueTable()->plainText(),
                 QStringLiteral("Ainda não foi calculado nenhum limite nesta página.\n"
                                "Quando calcular um limite, esta janela mostra os valores de x e de f(x) a partir "
                                "dos quais foi calculado.\n"));
        // Opening the table leaves keyboard focus in the page's function box.
        QCOMPARE(page->focusWidget(), text("Função1"));
        QVERIFY(QApplication::activeWindow() != valueTable());
        // Eight times the table's text scale is at least the result label's point size.
        QVERIFY(valueTable()->textScale() * 8 >= label("Label13")->font().pointSizeF());
    }

    // A one-sided infinite limit, then a limit at + ∞ while the table is
    // open: it follows, in the page's words.
    void valueTableFollowsTheVerdicts() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        choose("LateralInfinitoDireita");
        openValueTable();
        // The title names the point and the side, with a superscript plus for the right.
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → 3⁺"));
        for (const char* shown : {"x → 3⁺", "Três sucessões de valores de x que tendem para 3 pela direita",
                                  "3,14", "Valor do limite: + ∞",
                                  "O limite de f quando x tende para 3 pela direita é mais infinito."})
            QVERIFY2(tableShows(shown), shown);

        choose("MaisInfinito");
        // Choosing a new command while the table is open makes the table follow the new verdict.
        QCOMPARE(label("Label15")->text(), QStringLiteral("2"));
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → +∞"));
        // The x values of the first column are about √200, √800 and √3200 (14,1, 28,3 and 56,6),
        // each a power of 4 apart.
        for (const char* shown : {"x → +∞", "Três sucessões de valores de x que tendem para +∞, e as imagens f(x):",
                                  "14,1", "28,3", "56,6", "9,95 × 10¹⁴", "Valor do limite: 2",
                                  "O limite de f quando x tende para +∞ é 2."})
            QVERIFY2(tableShows(shown), shown);
        const auto& first = valueTable()->table().columns.at(0).rows;
        QCOMPARE(first.at(0).x, std::string("14,1"));
        // f(√200) = 2·200/(200 − 9) = 400/191 ≈ 2.094, shown as 2,09.
        QCOMPARE(first.at(0).fx, std::string("2,09"));  // 2·200/(200−9)

        // No limit: the label's own word.
        draw(QStringLiteral("sen(x)"));
        // The sine has no limit at minus infinity. The table then uses the same word as the label.
        choose("MenosInfinito");
        QCOMPARE(label("Label7")->text(), kNo);
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → −∞"));
        QVERIFY(tableShows("Valor do limite: não"));
        QVERIFY(tableShows("f não tem limite quando x tende para −∞."));
    }

    // A point with no values on one side.
    void valueTableWithoutValues() {
        draw(QStringLiteral("sqr(x)"));
        text("ValorPonto")->setText(QStringLiteral("0"));
        // sqr has no values left of 0, so this column of the table is empty.
        choose("LateralInfinitoEsquerda");
        openValueTable();
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → 0⁻"));
        QVERIFY(valueTable()->table().columns.at(0).rows.empty());
        // An empty column comes with a line saying its terms are outside the domain.
        QVERIFY(tableShows("A partir de certa ordem, nenhum termo desta sucessão pertence ao domínio de f."));
        QVERIFY(tableShows("Valor do limite: não"));
    }

    // A new point empties the one-sided results and takes their table with
    // it, not a limit at infinity's; a new function takes every result.
    void valueTableForgetsClearedResults() {
        draw(QStringLiteral("2x^2/(x^2-9)"));
        choose("LateralInfinitoEsquerda");
        openValueTable();
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → 3⁻"));
        // A new point empties the one-sided result, and the table goes back to its plain title.
        text("ValorPonto")->setText(QStringLiteral("-3"));
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores"));

        choose("MenosInfinito");
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → −∞"));
        // A new point leaves a limit at infinity alone, so the table keeps it.
        text("ValorPonto")->setText(QStringLiteral("3"));
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → −∞"));
        // Editing the function clears every result, and the table says so.
        QTest::keyClicks(text("Função1"), QStringLiteral("+1"));
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores"));
        QVERIFY(tableShows("O limite que esta janela mostrava foi apagado na página."));
    }

    void valueTableClosesWithThePage_data() {
        QTest::addColumn<QString>("action");
        // One row per menu action that takes the table down with the page.
        QTest::newRow("close page") << "FecharPágina";
        QTest::newRow("end program") << "AbandonarPrograma";
    }
    void valueTableClosesWithThePage() {
        QFETCH(QString, action);
        openValueTable();
        // Guarded, because the table may be deleted when the page goes.
        QPointer<kit::ValueTableWindow> table = valueTable();
        QVERIFY(table->isVisible());
        page->findChild<QAction*>(action)->trigger();
        // Right after the action the table is either gone or hidden.
        QVERIFY(table.isNull() || !table->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only closing the page deletes the table once deferred deletions run. Ending the program
        // may only hide it.
        if (action == QLatin1String("FecharPágina")) QVERIFY(table.isNull());
    }
};

// Builds the application object and runs every private slot in order, with init before each and
// cleanup after. The moc output included below supplies the slots' meta-object.
QTEST_MAIN(TestForm10)
#include "tst_form10.moc"
