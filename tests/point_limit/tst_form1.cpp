// The point-limit page driven as a user would, on the offscreen platform,
// through the real navigator with a fake platform (message boxes, colour
// dialog, clipboard, no sleeping, a hook at every event pump).

// moc cannot read accented identifiers: it is kept out of the page's headers.
#ifndef Q_MOC_RUN
#include "graph/core/Fonts.h"
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "interpreter/clsEquation.h"
#include "pages/point_limit/Form1.h"
#include "kit/AppNavigator.h"
#include "kit/ValueTableWindow.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/PageHarness.h"
#include "tests/support/Keys.h"
#endif

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

class TestForm1 : public QObject, private PageUnderTest<Form1, WindowId::Form1> {
    Q_OBJECT

    Overlay* image1(int i) { return get<Overlay>(QStringLiteral("Image1(%1)").arg(i).toUtf8()); }

    // The persistent image's pixel at a world point.
    QRgb pixelAt(double x, double y) { return pixelAtWorld(*picture1(), picture1()->Image(), x, y); }
    // Where an overlay put to centre on (x, y) with offsets (dx, dy) must stand.
    QPoint expectedCorner(double x, double y, double dx, double dy) {
        return ballCornerAt(*picture1(), page->frame(), x, y, dx, dy);
    }

    void draw() { button("Desenhar")->click(); }
    // Clicks a limit option and runs its walk to the end on the fake clock.
    void clickLimit(const char* name) {
        QTest::mouseClick(option(name), Qt::LeftButton);
        platform->runAnimations();
    }

    // Sets the two branches and ends; empty extra point unless given.
    void setFunction(const QString& f1, const QString& end1, const QString& f2,
                     const QString& start2, const QString& px = {}, const QString& py = {}) {
        text("Função1")->setText(f1);
        text("FimEsq")->setText(end1);
        text("Função2")->setText(f2);
        text("InícioDir")->setText(start2);
        text("PontoX")->setText(px);
        text("PontoY")->setText(py);
    }

    void fastest() { get<QScrollBar>("HScroll1")->setValue(10); }

    kit::ValueTableWindow* valueTable() { return get<kit::ValueTableWindow>("TabelaDeValores"); }
    void openValueTable() { QTest::mouseClick(get<QPushButton>("TabelaValores"), Qt::LeftButton); }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void init() {
        open();
        QVERIFY(page);
    }

    void cleanup() { close(); }

    // The controls, the ball pictures and the empty frame as the page opens.

    void defaults() {
        QCOMPARE(text("Função1")->text(), QStringLiteral("x+1"));
        QCOMPARE(text("FimEsq")->text(), QStringLiteral("2"));
        QCOMPARE(text("Função2")->text(), QStringLiteral("-x+1"));
        QCOMPARE(text("InícioDir")->text(), QStringLiteral("2"));
        QCOMPARE(text("PontoX")->text(), QStringLiteral("2"));
        QCOMPARE(text("PontoY")->text(), QStringLiteral("6"));
        QCOMPARE(text("PontoLimite")->text(), QStringLiteral("2"));
        QVERIFY(option("AbertaEsquerda")->isChecked());
        QVERIFY(option("AbertaDireita")->isChecked());
        QVERIFY(!option("LimiteEsquerda")->isChecked());
        QVERIFY(!option("LimiteDireita")->isChecked());
        QVERIFY(get<QCheckBox>("DesenharLinha")->isChecked());
        QCOMPARE(get<QScrollBar>("HScroll1")->value(), 5);
        QCOMPARE(button("EixosRad")->text(), QStringLiteral("Radianos"));
        QCOMPARE(option("SemBolaEsquerda")->toolTip(),
                 QStringLiteral("Clique aqui para que não seja desenhada  uma bola à direita deste troço."));
        QCOMPARE(button("Parar")->toolTip(), QStringLiteral("Suspende a geração do gráfico\n(tecla Esc)"));
        QVERIFY(button("Parar")->isVisible() && button("Continuar")->isVisible());
        QCOMPARE(button("Parar")->geometry(), button("Continuar")->geometry());
        QVERIFY(!page->graphDrawn());
        QCOMPARE(page->graphColour(), QColor(0, 0, 255));
        // The activation drew the empty frame: axes, no graph, no balls.
        QCOMPARE(pixelAt(0, 5), kBlack);
        QCOMPARE(pixelAt(-5, -4), kWhite);
        for (int i = 0; i < 14; ++i) QVERIFY(!image1(i)->isVisible());
        QVERIFY(get<Overlay>("Image2")->isVisible());
        QCOMPARE(page->focusWidget(), text("Função1"));
    }

    void ballPictures() {
        // 8 x 8 discs in pixels 4..11; open balls a blue ring, white inside.
        const QImage red = image1(3)->picture();
        QCOMPARE(red.size(), QSize(16, 16));
        QCOMPARE(red.pixel(7, 7), qRgb(255, 0, 0));
        QCOMPARE(red.pixel(4, 7), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(red.pixel(3, 7)), 0);
        QCOMPARE(qAlpha(red.pixel(12, 7)), 0);
        QCOMPARE(qAlpha(red.pixel(4, 4)), 0);  // rounded corner
        QCOMPARE(image1(5)->picture().pixel(8, 8), qRgb(128, 0, 128));
        QCOMPARE(image1(6)->picture().pixel(8, 8), qRgb(0, 255, 0));
        QCOMPARE(image1(12)->picture().pixel(8, 8), qRgb(0, 0, 255));
        const QImage open = image1(8)->picture();
        QCOMPARE(open.pixel(4, 7), qRgb(0, 0, 255));
        QCOMPARE(open.pixel(11, 8), qRgb(0, 0, 255));
        QCOMPARE(open.pixel(7, 4), qRgb(0, 0, 255));
        QCOMPARE(open.pixel(7, 7), qRgb(255, 255, 255));
        QCOMPARE(open.pixel(5, 7), qRgb(255, 255, 255));
        QCOMPARE(image1(13)->picture(), open);
    }

    // Desenhar: the branches as points, the balls, the extra point and its hole,
    // the cases recorded for the limits, and every message of the page.

    void defaultDrawing() {
        draw();
        QVERIFY(platform->messages.empty());
        QVERIFY(page->graphDrawn());
        QCOMPARE(page->cases()[0], 1);
        // Both branches in the graph colour, nothing between them.
        QCOMPARE(pixelAt(-5, -4), kBlue);
        QCOMPARE(pixelAt(7, -6), kBlue);
        QCOMPARE(pixelAt(7, 8), kWhite);
        // The dotted separation line at x = 2: about one pixel in three set.
        const ScaleMapping& m = picture1()->mapping();
        const QImage img = picture1()->Image();
        const int col = m.pixelColumn(2);
        int on = 0, rows = 0;
        for (int row = m.pixelRow(11); row <= m.pixelRow(7); ++row, ++rows)
            on += (img.pixel(col, row) | kBlack) == kBlack;
        QVERIFY2(on >= rows / 3 - 1 && on <= rows / 3 + 1, qPrintable(QString::number(on)));
        // The extra point's horizontal projection is dotted too.
        on = rows = 0;
        for (int c = m.pixelColumn(0.3); c <= m.pixelColumn(1.7); ++c, ++rows)
            on += (img.pixel(c, m.pixelRow(6)) | kBlack) == kBlack;
        QVERIFY(on >= rows / 3 - 1 && on <= rows / 3 + 1);
        // Open balls at the branch ends, the filled extra point, no hole.
        QVERIFY(image1(8)->isVisible() && image1(9)->isVisible() && image1(12)->isVisible());
        QVERIFY(!image1(10)->isVisible() && !image1(11)->isVisible() && !image1(13)->isVisible());
        QCOMPARE(image1(8)->clientPosition(), expectedCorner(2, 3, 0.6, 0.62));
        QCOMPARE(image1(9)->clientPosition(), expectedCorner(2, -1, 0.6, 0.62));
        QCOMPARE(image1(12)->clientPosition(), expectedCorner(2, 6, 0.6, 0.6));
        QVERIFY(picture1()->isVisible());
        QVERIFY(!get<Surface>("Picture2")->isVisible());
    }

    // Samples falling in the pixel of the one before are not set again; the
    // picture must be the one of setting every sample, on both surfaces.
    void everySampleInTheWindowIsSet_data() {
        QTest::addColumn<QString>("f1");
        QTest::addColumn<double>("end1");
        QTest::addColumn<QString>("f2");
        QTest::addColumn<double>("start2");
        QTest::newRow("default branches") << "x+1" << 2.0 << "-x+1" << 2.0;
        QTest::newRow("flat and steep") << "5/(x^2+1)" << -1.5 << "x^5/1000" << 0.25;
        QTest::newRow("leaving and coming back") << "x^2-30" << 0.0 << "-x^3+x" << 0.0;
    }
    void everySampleInTheWindowIsSet() {
        QFETCH(QString, f1);
        QFETCH(double, end1);
        QFETCH(QString, f2);
        QFETCH(double, start2);
        get<QCheckBox>("DesenharLinha")->setChecked(false);
        setFunction(f1, QString::number(end1), f2, QString::number(start2));
        // The empty frame the first activation drew, as a drawing starts with
        // it (its axis names take the font size the frame before left).
        QImage expected = picture1()->Image();
        const ScaleMapping& m = picture1()->mapping();
        auto plot = [&](const QString& text, double from, double to) {
            clsEquation f;
            f.Equation(text.toStdString());
            for (double x = from; x <= to; x += 0.001) {
                f.Var("x", x);
                f.Solve();
                const double y = f.Solution();
                if (-12 < y && y < 12) expected.setPixel(m.pixelColumn(float(x)), m.pixelRow(float(y)), kBlue);
            }
        };
        plot(f1, -12, end1);
        plot(f2, start2, 12);
        draw();
        QVERIFY(platform->messages.empty());
        QVERIFY(page->graphDrawn());
        QCOMPARE(picture1()->Image(), expected);
        QCOMPARE(get<Surface>("Picture2")->screenImage(), expected);
    }

    // A slow branch is watched as it grows: the live surface takes Picture1's
    // place and is painted with part of the curve; afterwards Picture1 shows
    // the whole drawing again.
    void slowBranchIsPaintedWhileItGrows() {
        // A few microseconds an evaluation (250 nested sines): the drawing
        // lasts well over the 15 ms between repaints of the live surface.
        QString slow = QStringLiteral("x");
        for (int k = 0; k < 250; ++k) slow = QStringLiteral("sen(%1)").arg(slow);
        setFunction(slow + QStringLiteral("+3"), QStringLiteral("0"), slow + QStringLiteral("-3"), QStringLiteral("0"));
        Surface* live = get<Surface>("Picture2");
        struct PaintWatch : QObject {
            Surface* live;
            Surface* picture1;
            std::vector<int> blueAtPaint;  // blue pixels of the live surface at each paint
            bool picture1Hidden = true;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) {
                    const QImage img = live->screenImage();
                    int blue = 0;
                    for (int y = 0; y < img.height(); ++y)
                        for (int x = 0; x < img.width(); ++x) blue += (img.pixel(x, y) | kBlack) == kBlue;
                    blueAtPaint.push_back(blue);
                    picture1Hidden = picture1Hidden && !picture1->isVisible();
                }
                return false;
            }
        } watch;
        watch.live = live;
        watch.picture1 = picture1();
        live->installEventFilter(&watch);
        QVERIFY(QTest::qWaitForWindowExposed(page));  // a window never exposed is never painted
        draw();
        live->removeEventFilter(&watch);
        QVERIFY2(platform->messages.empty(), platform->messages.empty() ? "" : qPrintable(platform->messages[0].text));
        QVERIFY2(!watch.blueAtPaint.empty(), "the live surface was never painted");
        QVERIFY(watch.picture1Hidden);
        const int total = [&] {
            const QImage img = picture1()->Image();
            int blue = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) blue += (img.pixel(x, y) | kBlack) == kBlue;
            return blue;
        }();
        QVERIFY(watch.blueAtPaint.front() > 0);
        QVERIFY(watch.blueAtPaint.front() < total);
        QVERIFY(picture1()->isVisible());
        QVERIFY(!live->isVisible());
    }

    // Every message box of the page, from a drawing or from a limit command:
    // its exact text, caption and icon, where the focus goes, and what the
    // message leaves behind. A limit row draws first when `drawn` is true.
    void messages_data() {
        QTest::addColumn<QStringList>("inputs");  // f1, end1, f2, start2, px, py
        QTest::addColumn<QStringList>("closed");  // closed-ball options selected before drawing
        QTest::addColumn<QString>("limit");       // limit option clicked, none for a drawing
        QTest::addColumn<QString>("point");       // PontoLimite for the limit command
        QTest::addColumn<QString>("message");     // none: no message box
        QTest::addColumn<bool>("icon");           // information icon, or no icon
        QTest::addColumn<QString>("focus");       // none: not checked
        QTest::addColumn<bool>("drawn");          // the page's graph flag afterwards
        QTest::addColumn<bool>("stillSelected");  // the limit option afterwards
        auto drawing = [](const char* name, QStringList in, QStringList closed, const char* message,
                          bool icon, const char* focus, bool drawn) {
            QTest::newRow(name) << in << closed << QString() << QString() << QString::fromUtf8(message)
                                << icon << QString::fromUtf8(focus) << drawn << false;
        };
        auto limit = [](const char* name, QStringList in, const char* option, const char* point,
                        const char* message, bool icon, const char* focus, bool drawn,
                        bool stillSelected) {
            QTest::newRow(name) << in << QStringList() << QString::fromUtf8(option)
                                << QString::fromUtf8(point) << QString::fromUtf8(message) << icon
                                << QString::fromUtf8(focus) << drawn << stillSelected;
        };
        const QStringList plain{"x+1", "2", "-x+1", "2", "", ""};
        const QStringList gap{"x+1", "1", "-x+1", "3", "", ""};
        const QStringList both{"FechadaEsquerda", "FechadaDireita"};
        const QStringList left{"FechadaEsquerda"};
        const QStringList right{"FechadaDireita"};

        drawing("both expressions empty", {" ", "2", "", "2", "", ""}, {},
                "Deve escrever a expressão analítica de pelo menos um dos dois troços da função.", true,
                "Função1", false);
        drawing("no end of branch 1", {"x", " ", "-x", "2", "", ""}, {},
                "Deve escrever onde termina o ramo 1 função.", true, "FimEsq", false);
        drawing("no start of branch 2", {"x", "2", "-x", "", "", ""}, {},
                "Deve escrever onde começa o ramo 2 função.", true, "InícioDir", false);
        drawing("abscissa alone", {"x+1", "2", "-x+1", "2", "3", ""}, {},
                "Se indicou a abcissa do ponto, deve indicar também a ordenada.", true, "PontoY", false);
        drawing("ordinate alone", {"x+1", "2", "-x+1", "2", "", "3"}, {},
                "Se indicou a ordenada do ponto, deve indicar também a abcissa.", true, "PontoX", false);
        drawing("extra abscissa 20", {"x+1", "2", "-x+1", "2", "20", "1"}, {},
                "A abcissa do ponto extra fica fora da janela de desenho.", true, "PontoX", false);
        drawing("extra ordinate -13", {"x+1", "2", "-x+1", "2", "1", "-13"}, {},
                "A ordenada do ponto extra fica fora da janela de desenho.", true, "PontoY", false);
        drawing("end 13", {"x+1", "13", "-x+1", "2", "", ""}, {},
                "O final do ramo 1 da função tem de ficar entre os limites do eixo das abcissas.", true, "",
                false);
        drawing("start -13", {"x+1", "-12", "-x+1", "-13", "", ""}, {},
                "O início do ramo 2 da função tem de ficar entre os limites do eixo das abcissas.", true, "",
                false);
        drawing("ends crossed", {"x+1", "3", "-x+1", "2", "", ""}, {},
                "O final do ramo 1 da função não pode exceder o início do ramo 2.", true, "", false);
        drawing("closed balls apart", plain, both,
                "A função não pode ter duas bolas fechadas nesse ponto.", true, "", false);
        drawing("closed balls on one point", {"x+1", "2", "-x+5", "2", "", ""}, both, "", true, "", true);
        drawing("extra point on branch 1", {"x+1", "2", "-x+1", "2", "0", "1"}, {},
                "O ponto já pertence à função e não será considerado.", false, "", true);
        drawing("extra point on branch 2", {"x+1", "2", "-x+1", "2", "5", "-4"}, {},
                "O ponto já pertence à função e não será considerado.", false, "", true);
        drawing("closed right, other ordinate", {"x+1", "2", "-x+1", "2", "2", "6"}, right,
                "Com bola fechada à direita, o valor de x não pode ser esse.", false, "", false);
        drawing("closed right, its own point", {"x+1", "2", "-x+1", "2", "2", "-1"}, right,
                "O ponto extra corresponde à bola fechada à direita e não será considerado.", false, "",
                true);
        drawing("closed left, other ordinate", {"x+1", "2", "-x+1", "2", "2", "6"}, left,
                "Com bola fechada à esquerda, o valor de x não pode ser esse.", false, "", false);
        drawing("closed left, its own point", {"x+1", "2", "-x+1", "2", "2", "3"}, left,
                "O ponto extra corresponde à bola fechada à esquerda e não será considerado.", false, "",
                true);
        drawing("branch the interpreter rejects", {"x+", "2", "-x+1", "2", "", ""}, {},
                "Erro:\n\nExpressão inválida", true, "", false);
        drawing("decimal comma in a branch end", {"x+1", "2,5", "-x+1", "3", "", ""}, {},
                "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
                "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).",
                true, "FimEsq", false);
        drawing("numbers are expressions", {"x+1", "4/2", "-x+1", "sqr(4)", "", ""}, {}, "", true, "",
                true);
        drawing("decimal comma in a branch", {"x-2,5", "2", "-x+1", "2", "", ""}, {},
                "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
                "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).",
                true, "Função1", false);
        drawing("decimal comma inside a one-argument call", {"x+1", "2", "sen(0,5x)", "2", "", ""}, {},
                "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
                "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).",
                true, "Função2", false);
        drawing("decimal comma in the extra point", {"x+1", "2", "-x+1", "2", "1", "0,5"}, {},
                "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
                "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).",
                true, "PontoY", false);
        drawing("two-argument functions keep their comma", {"max(x,2)", "2", "logn(x+13,3)", "2", "", ""},
                {}, "", true, "", true);
        // A character the interpreter does not read would be skipped ("x²"
        // drawn as x): it is refused and named. Each box is checked for a
        // comma, then for such a character, before the next box.
        drawing("square sign in a branch", {"x²", "2", "-x+1", "2", "", ""}, {},
                "O carácter «²» não pode ser usado numa expressão.\n\n"
                "Para elevar ao quadrado, escreva ^2 (por exemplo, x^2).",
                true, "Função1", false);
        drawing("accented letter in a branch", {"x+1", "2", "-xé", "2", "", ""}, {},
                "O carácter «é» não pode ser usado numa expressão.", true, "Função2", false);
        drawing("refused character in the extra point", {"x+1", "2", "-x+1", "2", "1", "½"}, {},
                "O carácter «½» não pode ser usado numa expressão.", true, "PontoY", false);
        drawing("a box's comma before its character", {"x²+2,5", "2", "-x+1", "2", "", ""}, {},
                "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
                "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).",
                true, "Função1", false);
        drawing("a box's character before the next box's comma", {"x²", "2,5", "-x+1", "3", "", ""}, {},
                "O carácter «²» não pode ser usado numa expressão.\n\n"
                "Para elevar ao quadrado, escreva ^2 (por exemplo, x^2).",
                true, "Função1", false);
        drawing("blanks and brackets are accepted", {"x ^ 2", "2", "2[x+1]", "2", "\t1", "{6}"}, {}, "",
                true, "", true);
        // A branch that has no value at an end or under the extra point takes
        // the value it tends to there, so no message compares the extra point
        // with the interpreter's stand-in (0 for (x^2-1)/(x-1) at 1).
        drawing("extra point where the branch has no value", {"(x^2-1)/(x-1)", "5", "", "", "1", "0"},
                {}, "", true, "", true);
        drawing("closed ball where the branch has no value", {"(x^2-4)/(x-2)", "2", "-x+6", "2", "", ""},
                both, "", true, "", true);

        limit("no point", plain, "LimiteEsquerda", "",
              "Falta indicar o ponto onde deseja calcular o limite.", true, "", true, false);
        limit("not drawn yet: the option stays", plain, "LimiteDireita", "2",
              "Deve desenhar primeiro o gráfico da função.", true, "", false, true);
        limit("point outside the window", plain, "LimiteDireita", "13",
              "O ponto para calcular o limite deve estar compreendido entre Xmin e Xmax.", true,
              "PontoLimite", true, false);
        limit("gap, point inside, right", gap, "LimiteDireita", "2",
              "Esse não é um ponto de acumulação do domínio da função.", true, "", true, false);
        limit("gap, point inside, left", gap, "LimiteEsquerda", "2",
              "Esse não é um ponto de acumulação do domínio da função.", true, "", true, false);
        limit("gap, end of branch 1, right", gap, "LimiteDireita", "1",
              "Esta função não tem limite à direita deste ponto.", true, "", true, false);
        limit("gap, start of branch 2, left", gap, "LimiteEsquerda", "3",
              "Esta função não tem limite à esquerda deste ponto.", true, "", true, false);
        limit("branch 2 only, at its start, left", {"", "", "x", "2", "", ""}, "LimiteEsquerda", "2",
              "A função não tem limite à esquerda desse ponto.", true, "", true, false);
        limit("decimal comma in the point", plain, "LimiteDireita", "0,5",
              "Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
              "A vírgula só serve para separar os dois argumentos de funções como max(x,2) ou logn(x,3).",
              true, "PontoLimite", true, false);
        limit("refused character in the point", plain, "LimiteDireita", "√2",
              "O carácter «√» não pode ser usado numa expressão.\n\n"
              "Para a raiz quadrada, use a função sqr (por exemplo, sqr(x+1)).",
              true, "PontoLimite", true, false);
        // The point is a number: a text that does not evaluate on its own (a
        // syntax error, or one naming x, which has no value there) is reported.
        limit("point with a syntax error", plain, "LimiteDireita", "2+",
              "Erro:\n\nExpressão inválida", true, "PontoLimite", true, false);
        limit("point naming x", plain, "LimiteDireita", "x+2",
              "Erro:\n\nVariável não definida: x", true, "PontoLimite", true, false);
    }

    void messages() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, closed);
        QFETCH(QString, limit);
        QFETCH(QString, point);
        QFETCH(QString, message);
        QFETCH(bool, icon);
        QFETCH(QString, focus);
        QFETCH(bool, drawn);
        QFETCH(bool, stillSelected);
        setFunction(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5]);
        for (const QString& name : closed) option(name.toUtf8().constData())->setChecked(true);
        if (limit.isEmpty()) {
            page->setFocus();
            draw();
        } else {
            if (drawn) {
                draw();
                QVERIFY(platform->messages.empty());
            }
            text("PontoLimite")->setText(point);
            fastest();
            page->setFocus();
            clickLimit(limit.toUtf8().constData());
        }

        if (message.isEmpty()) {
            QVERIFY(platform->messages.empty());
        } else {
            QCOMPARE(platform->messages.size(), size_t(1));
            QCOMPARE(platform->messages[0].text, message);
            QCOMPARE(platform->messages[0].caption, QStringLiteral("Zentari"));
            QCOMPARE(platform->messages[0].icon,
                     icon ? Platform::Icon::Information : Platform::Icon::None);
        }
        if (!focus.isEmpty()) QCOMPARE(page->focusWidget()->objectName(), focus);
        QCOMPARE(page->graphDrawn(), drawn);

        if (limit.isEmpty() && !drawn) {
            QCOMPARE(pixelAt(-5, -4), kWhite);  // only the empty frame
            for (int i = 0; i < 14; ++i) QVERIFY(!image1(i)->isVisible());
        } else if (limit.isEmpty()) {
            if (closed.contains(QStringLiteral("FechadaEsquerda"))) QVERIFY(image1(10)->isVisible());
            if (closed.contains(QStringLiteral("FechadaDireita"))) QVERIFY(image1(11)->isVisible());
            // A drawing that goes on after a message has dropped its extra point.
            if (!message.isEmpty()) QVERIFY(!image1(12)->isVisible());
        } else {
            // No walk; the page is as before the click, unlocked.
            QCOMPARE(platform->rings, 0L);
            QCOMPARE(option(limit.toUtf8().constData())->isChecked(), stillSelected);
            QVERIFY(!image1(4)->isVisible() && !image1(5)->isVisible() && !image1(6)->isVisible());
            QCOMPARE(label("Label18")->text(), QString());
            QCOMPARE(label("Label19")->text(), QString());
            QVERIFY(text("PontoLimite")->isEnabled() && option("LimiteDireita")->isEnabled() &&
                    button("Desenhar")->isEnabled());
            QCOMPARE(picture1()->MousePointer(), MousePointer::Default);
        }
    }

    void cases_data() {
        QTest::addColumn<QStringList>("inputs");  // f1, end1, f2, start2, px, py
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<bool>("hole");
        QTest::addColumn<double>("holeY");
        QTest::newRow("extra point (1, 5) on branch 1") << QStringList{"x+1", "2", "-x+1", "2", "1", "5"} << QList<int>{1} << true << 2.0;
        QTest::newRow("extra point (5, 0) on branch 2") << QStringList{"x+1", "2", "-x+1", "2", "5", "0"} << QList<int>{2} << true << -4.0;
        QTest::newRow("gap") << QStringList{"x+1", "1", "-x+1", "3", "", ""} << QList<int>{3} << false << 0.0;
        QTest::newRow("only branch 1, hole") << QStringList{"x+1", "2", "", "5", "1", "5"} << QList<int>{5, 6} << true << 2.0;
        QTest::newRow("only branch 2") << QStringList{"", "7", "x^2", "2", "", ""} << QList<int>{8} << false << 0.0;
        QTest::newRow("only branch 2, hole right") << QStringList{"", "", "x", "2", "3", "0"} << QList<int>{8, 10} << true << 3.0;
        QTest::newRow("equal texts") << QStringList{"x", "-3", "x", "5", "", ""} << QList<int>{11} << false << 0.0;
    }

    void cases() {
        QFETCH(QStringList, inputs);
        QFETCH(QList<int>, entries);
        QFETCH(bool, hole);
        QFETCH(double, holeY);
        setFunction(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5]);
        draw();
        QVERIFY(page->graphDrawn());
        for (int k = 0; k < 13; ++k)
            QCOMPARE(int(page->cases()[k]), entries.contains(k) ? k + 1 : 0);
        QCOMPARE(image1(13)->isVisible(), hole);
        if (hole) {
            const double px = text("PontoX")->text().toDouble();
            QCOMPARE(image1(13)->clientPosition(), expectedCorner(px, holeY, 0.6, 0.6));
        }
    }

    // Where a branch has no value, nothing is plotted and its balls stand where
    // the branch tends to: (x^2-1)/(x-1) would give 0 at 1 and sen(x)/x 0 at 0.
    void noValueNoPointAndBallsWhereTheBranchTends() {
        setFunction(QStringLiteral("(x^2-1)/(x-1)"), QStringLiteral("5"), QString(), QString(),
                    QStringLiteral("1"), QStringLiteral("3"));
        draw();
        QVERIFY(platform->messages.empty());
        QCOMPARE(pixelAt(3, 4), kBlue);
        QVERIFY(pixelAt(1, 0) != kBlue);  // no stray point on the x axis
        const QPoint hole = image1(13)->clientPosition(), expected = expectedCorner(1, 2, 0.6, 0.6);
        QVERIFY(image1(13)->isVisible());
        QVERIFY2((hole - expected).manhattanLength() <= 1, "the hole stands at (1, 2)");
        QVERIFY(image1(12)->isVisible());
        QCOMPARE(image1(12)->clientPosition(), expectedCorner(1, 3, 0.6, 0.6));

        setFunction(QStringLiteral("sen(x)/x"), QStringLiteral("0"), QString(), QString());
        draw();
        QVERIFY(platform->messages.empty());
        QVERIFY(image1(8)->isVisible());
        const QPoint end = image1(8)->clientPosition(), atOne = expectedCorner(0, 1, 0.6, 0.62);
        QVERIFY2((end - atOne).manhattanLength() <= 1, "the open ball stands at (0, 1)");

        // No value anywhere near the end: no ball rather than one left where it was.
        setFunction(QStringLiteral("sqr(x)"), QStringLiteral("-1"), QString(), QString());
        draw();
        QVERIFY(platform->messages.empty());
        QVERIFY(!image1(8)->isVisible());
    }

    // A branch edited after drawing is read again by the walk: a decimal comma
    // there is refused too, before any step.
    void limitRefusesADecimalCommaInABranch() {
        draw();
        text("Função2")->setText(QStringLiteral("-x+1,5"));
        text("PontoLimite")->setText(QStringLiteral("2"));
        fastest();
        clickLimit("LimiteDireita");
        QCOMPARE(platform->messages.size(), size_t(1));
        QCOMPARE(platform->messages[0].text,
                 QStringLiteral("Nos números decimais use o ponto e não a vírgula: escreva 2.5 e não 2,5.\n\n"
                                "A vírgula só serve para separar os dois argumentos de funções como "
                                "max(x,2) ou logn(x,3)."));
        QCOMPARE(page->focusWidget()->objectName(), QStringLiteral("Função2"));
        QVERIFY(!option("LimiteDireita")->isChecked());
        QCOMPARE(platform->rings, 0L);
        QCOMPARE(label("Label19")->text(), QString());
    }

    // Blanks and the brackets [ ] { } are ignored, as the syntax pages say:
    // a branch written with them draws the picture of the branch without them.
    void blanksAndBracketsDrawAsTheTextWithout_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QPointF>("onCurve");
        QTest::newRow("spaces") << "x ^ 2" << "x^2" << QPointF(3, 9);
        QTest::newRow("square brackets do not group") << "2[x+1]" << "2x+1" << QPointF(1, 3);
        QTest::newRow("braces and tabs") << "{x}\t-\t3" << "x-3" << QPointF(5, 2);
    }
    void blanksAndBracketsDrawAsTheTextWithout() {
        QFETCH(QString, typed);
        QFETCH(QString, plain);
        QFETCH(QPointF, onCurve);
        setFunction(plain, QStringLiteral("2"), plain, QStringLiteral("2"));
        draw();
        QVERIFY(platform->messages.empty());
        const QImage expected = picture1()->Image();
        QCOMPARE(pixelAt(onCurve.x(), onCurve.y()), kBlue);
        setFunction(typed, QStringLiteral("2"), typed, QStringLiteral("2"));
        draw();
        QVERIFY(platform->messages.empty());
        QVERIFY(page->graphDrawn());
        QCOMPARE(picture1()->Image(), expected);
    }

    void onlyBranch2ClearsBranch1() {
        setFunction(QString(), QStringLiteral("7"), QStringLiteral("x^2"), QStringLiteral("2"));
        draw();
        QVERIFY(!option("AbertaEsquerda")->isChecked() && !option("FechadaEsquerda")->isChecked() &&
                !option("SemBolaEsquerda")->isChecked());
        QCOMPARE(text("FimEsq")->text(), QString());
        QCOMPARE(page->branch1End(), -12.0);
        QCOMPARE(pixelAt(3, 9), kBlue);
        QCOMPARE(pixelAt(1, 1), kWhite);  // not plotted left of its start
        QVERIFY(!image1(8)->isVisible());
    }

    void equalTextsCrossTheWindow() {
        setFunction(QStringLiteral("x"), QStringLiteral("-3"), QStringLiteral("x"), QStringLiteral("5"));
        draw();
        QCOMPARE(pixelAt(1, 1), kBlue);
        QCOMPARE(pixelAt(-8, -8), kBlue);
        QCOMPARE(pixelAt(8, 8), kBlue);
    }

    // A branch none of whose samples has a value, though some failed, stops
    // the drawing with its failure; what was plotted before stays.
    void branchWithoutAnyValueStopsTheDrawing() {
        draw();
        QVERIFY(page->graphDrawn());
        setFunction(QStringLiteral("x+1"), QStringLiteral("2"), QStringLiteral("(-1-x^2)^0.5"), QStringLiteral("2"));
        draw();
        QCOMPARE(platform->messages.size(), size_t(1));
        QCOMPARE(platform->messages[0].text,
                 QStringLiteral("Erro:\n\nCálculo impossível: uma potência de base negativa com expoente não "
                                "inteiro, ou uma função com um argumento que não pode receber."));
        QCOMPARE(platform->messages[0].icon, Platform::Icon::Information);
        QCOMPARE(platform->messages[0].caption, QStringLiteral("Zentari"));
        QVERIFY(!page->graphDrawn());
        QCOMPARE(pixelAt(-5, -4), kBlue);  // branch 1, plotted before
        QVERIFY(picture1()->isVisible());
        QVERIFY(!get<Surface>("Picture2")->isVisible());
        QVERIFY(!image1(8)->isVisible());
    }

    // A failure at some samples only (an overflow, a division by exactly 0,
    // failure 5) is a point without a value: the drawing goes on.
    void failuresAtSomeSamplesAreNoPoints_data() {
        QTest::addColumn<QStringList>("inputs");  // f1, end1, f2, start2
        QTest::addColumn<QList<QPointF>>("drawn");
        QTest::addColumn<QList<QPointF>>("blank");
        // Overflows from x = 9.331 on.
        QTest::newRow("overflow past 9.33") << QStringList{"x+1", "2", "-x+1+10^(10000(x-9.3))", "2"}
                                           << QList<QPointF>{{8, -7}, {9.2, -8.2}, {9.29, -8.29}}
                                           << QList<QPointF>{{10, -9}, {11, -10}};
        // Overflows for 0 < x < 0.0014; 1/x left undone within 0.000001 of 0.
        QTest::newRow("exp(1/x) across 0") << QStringList{"exp(1/x)", "12", "", ""}
                                           << QList<QPointF>{{-5, 0.818730753}, {-1, 0.367879441}, {1, 2.718281828},
                                                             {5, 1.221402758}}
                                           << QList<QPointF>{};
        // cotg fails with a division by 0 at exactly 0, its branch's end.
        QTest::newRow("cotg ending at 0") << QStringList{"cotg(x)", "0", "", ""}
                                          << QList<QPointF>{{-1, -0.642092616}, {-2, 0.457657554}}
                                          << QList<QPointF>{};
        // Failure 5 for every x < 0.
        QTest::newRow("x^0.1 from -12") << QStringList{"", "", "x^0.1", "-12"}
                                        << QList<QPointF>{{1, 1}, {5, 1.174618943}}
                                        << QList<QPointF>{{-5, 1.174618943}};
    }
    void failuresAtSomeSamplesAreNoPoints() {
        QFETCH(QStringList, inputs);
        QFETCH(QList<QPointF>, drawn);
        QFETCH(QList<QPointF>, blank);
        get<QCheckBox>("DesenharLinha")->setChecked(false);
        setFunction(inputs[0], inputs[1], inputs[2], inputs[3]);
        draw();
        QVERIFY(platform->messages.empty());
        QVERIFY(page->graphDrawn());
        for (const QPointF& p : drawn) QVERIFY2(pixelAt(p.x(), p.y()) == kBlue, qPrintable(QString::number(p.x())));
        for (const QPointF& p : blank) QVERIFY2(pixelAt(p.x(), p.y()) == kWhite, qPrintable(QString::number(p.x())));
    }

    // A branch's end without a value gets its ball where the branch tends to,
    // and no ball when that is no number.
    void endBallsWhereTheBranchTends() {
        setFunction(QStringLiteral("(x^2-4)/(x-2)"), QStringLiteral("2"), QString(), QString());
        draw();
        QVERIFY(image1(8)->isVisible());
        QCOMPARE(image1(8)->clientPosition(), expectedCorner(2, 4, 0.6, 0.62));
        // sqr(x) has no value near -12: no ball floating off the curve.
        setFunction(QString(), QString(), QStringLiteral("sqr(x)"), QStringLiteral("-12"));
        option("AbertaDireita")->setChecked(true);
        draw();
        QVERIFY(platform->messages.empty());
        QVERIFY(!image1(9)->isVisible());
        // cotg(x) tends to - infinity at its end 0: no ball either.
        setFunction(QStringLiteral("cotg(x)"), QStringLiteral("0"), QString(), QString());
        option("AbertaEsquerda")->setChecked(true);
        draw();
        QVERIFY(platform->messages.empty());
        QVERIFY(!image1(8)->isVisible());
    }

    void doubleClickClearsBallOption() {
        QTest::mouseDClick(option("AbertaEsquerda"), Qt::LeftButton);
        QVERIFY(!option("AbertaEsquerda")->isChecked());
        QVERIFY(!option("FechadaEsquerda")->isChecked() && !option("SemBolaEsquerda")->isChecked());
        QVERIFY(option("AbertaDireita")->isChecked());
        draw();
        QVERIFY(!image1(8)->isVisible());
        QVERIFY(image1(9)->isVisible());
        // "sem bola" has no double-click behaviour.
        option("SemBolaDireita")->setChecked(true);
        QTest::mouseDClick(option("SemBolaDireita"), Qt::LeftButton);
        QVERIFY(option("SemBolaDireita")->isChecked());
    }

    // The limit walks towards the point from either side: their results, the
    // locked inputs, the guide lines, pause and resume.

    void defaultLimits() {
        draw();
        clickLimit("LimiteDireita");
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
        QVERIFY(image1(3)->isVisible());
        QCOMPARE(image1(3)->clientPosition(), expectedCorner(0, -1, 0.62, 0.6));
        QVERIFY(!image1(4)->isVisible() && !image1(5)->isVisible() && !image1(6)->isVisible());
        // 10,000 steps from 12 to 2, of the 24,000 of a walk across the whole
        // window, which at the bar's start position lasts about 6.3 s: this one
        // takes 10/24 of it, its frames drawn every 15 ms.
        QVERIFY2(platform->clock >= 2635 && platform->clock <= 2650, qPrintable(QString::number(platform->clock)));
        QVERIFY(platform->rings >= 2635 / 15 && platform->rings <= 2650 / 15 + 2);
        // Inputs unlocked, option cleared by the lock.
        QVERIFY(text("Função1")->isEnabled() && button("Desenhar")->isEnabled());
        QVERIFY(!option("LimiteDireita")->isChecked());
        // The dotted guide line to the y axis stays in the picture.
        const ScaleMapping& m = picture1()->mapping();
        const QImage img = picture1()->Image();
        int on = 0;
        for (int c = m.pixelColumn(0.3); c <= m.pixelColumn(1.5); ++c)
            on += (img.pixel(c, m.pixelRow(-1)) | kBlack) == kBlack;
        QVERIFY(on > 5);

        fastest();
        clickLimit("LimiteEsquerda");
        QCOMPARE(label("Label18")->text(), QStringLiteral("3"));
        QVERIFY(image1(7)->isVisible());
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
        QVERIFY(platform->messages.empty());
    }

    // The value marker stands at the limit, not at the last value walked
    // (x^3 at 2 from the right ends its walk at 2.001, where it is 8.012);
    // drawing another function empties both results and hides their markers.
    void markerAtTheLimitAndANewDrawingClearsResults() {
        setFunction(QStringLiteral("x^3"), QStringLiteral("12"), QString(), QString());
        text("PontoLimite")->setText(QStringLiteral("2"));
        draw();
        fastest();
        clickLimit("LimiteDireita");
        QCOMPARE(label("Label19")->text(), QStringLiteral("8"));
        QCOMPARE(image1(3)->clientPosition(), expectedCorner(0, 8, 0.62, 0.6));
        clickLimit("LimiteEsquerda");
        QCOMPARE(label("Label18")->text(), QStringLiteral("8"));
        QVERIFY(image1(7)->isVisible());

        setFunction(QStringLiteral("x^2"), QStringLiteral("12"), QString(), QString());
        draw();
        QVERIFY(label("Label18")->text().isEmpty());
        QVERIFY(label("Label19")->text().isEmpty());
        QVERIFY(!image1(3)->isVisible() && !image1(7)->isVisible());
    }

    // Where a walk ends: a number with a decimal comma and its value marker,
    // or + ∞, − ∞ or "Não" without the marker.
    void limits_data() {
        QTest::addColumn<QStringList>("inputs");  // f1, end1, f2, start2
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("marker");
        auto row = [](const char* name, QStringList in, const char* point, bool right,
                      const char* result, bool marker) {
            QTest::newRow(name) << in << QString::fromUtf8(point) << right << QString::fromUtf8(result)
                                << marker;
        };
        row("1/x right", {"1/x", "5", "", ""}, "0", true, "+ ∞", false);
        row("1/x left", {"1/x", "5", "", ""}, "0", false, "− ∞", false);
        row("sen(1/x) right", {"", "", "sen(1/x)", "-12"}, "0", true, "Não", false);
        row("sen(1/x) left", {"", "", "sen(1/x)", "-12"}, "0", false, "Não", false);
        row("steep 20x", {"", "", "20x", "-12"}, "1", true, "20", true);
        row("999.5 right", {"", "", "999.5", "-12"}, "0", true, "999,5", true);
        row("x^3 at 2 left", {"x^3", "12", "", ""}, "2", false, "8", true);
        row("30x at 2", {"", "", "30x", "-12"}, "2", true, "60", true);
        row("x^0.1 at 0 right", {"", "", "x^0.1", "-12"}, "0", true, "0", true);
        row("x^0.1 at 0 left", {"", "", "x^0.1", "-12"}, "0", false, "Não", false);
        row("sen(3x)/x at 0", {"sen(3x)/x", "12", "", ""}, "0", false, "3", true);
        row("ln(x) at 0", {"", "", "ln(x)", "-12"}, "0", true, "− ∞", false);
        row("999.5 left", {"", "", "999.5", "-12"}, "0", false, "999,5", true);
        row("walk across the junction", {"x+1", "2", "-x+1", "2"}, "-5", true, "-4", true);
        row("one expression", {"x", "-3", "x", "5"}, "1", false, "1", true);
        // Steps where the interpreter leaves a division undone (and hands back
        // its dividend) or stops at a domain violation are no values: the walk
        // keeps the last value it had, and they never become the limit.
        row("removable gap at 1, right", {"(x^2-1)/(x-1)", "12", "", ""}, "1", true, "2", true);
        row("removable gap at 1, left", {"(x^2-1)/(x-1)", "12", "", ""}, "1", false, "2", true);
        row("removable gap at 2", {"(x^2-4)/(x-2)", "12", "", ""}, "2", true, "4", true);
        row("removable gap at -1", {"(x^2-1)/(x+1)", "12", "", ""}, "-1", false, "-2", true);
        row("sen(x)/x right", {"sen(x)/x", "12", "", ""}, "0", true, "1", true);
        row("sen(x)/x left", {"sen(x)/x", "12", "", ""}, "0", false, "1", true);
        row("x^2 at 1", {"x^2", "12", "", ""}, "1", true, "1", true);
        // The first probe moves away from 0 while x^2 is too small a divisor.
        row("1/x^2 right", {"1/x^2", "12", "", ""}, "0", true, "+ ∞", false);
        row("1/x^2 left", {"1/x^2", "12", "", ""}, "0", false, "+ ∞", false);
        row("1/x^3 right", {"1/x^3", "12", "", ""}, "0", true, "+ ∞", false);
        row("1/x^3 left", {"1/x^3", "12", "", ""}, "0", false, "− ∞", false);
        row("sqr left of 0", {"sqr(x)", "12", "", ""}, "0", false, "Não", false);
        row("arccosh left of 1", {"arccosh(x)", "12", "", ""}, "1", false, "Não", false);
    }

    void limits() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, point);
        QFETCH(bool, right);
        QFETCH(QString, result);
        QFETCH(bool, marker);
        setFunction(inputs[0], inputs[1], inputs[2], inputs[3]);
        draw();
        QVERIFY(page->graphDrawn());
        text("PontoLimite")->setText(point);
        fastest();
        clickLimit(right ? "LimiteDireita" : "LimiteEsquerda");
        QVERIFY(platform->messages.empty());
        QCOMPARE(label(right ? "Label19" : "Label18")->text(), result);
        // Numbers, infinities and "Não" in the labels' one font.
        const QFont font = label(right ? "Label19" : "Label18")->font();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(font.bold() && font.pointSizeF() == 9);
        QCOMPARE(image1(right ? 3 : 7)->isVisible(), marker);
        QVERIFY(text("PontoLimite")->isEnabled() && option("LimiteDireita")->isEnabled());
        QCOMPARE(picture1()->MousePointer(), MousePointer::Default);
    }

    void infinityLeavesNoGuideLines() {
        // 1/(x-1) from the right at 1: the last guide line stands just right of x = 1.
        setFunction(QStringLiteral("1/(x-1)"), QStringLiteral("5"), QString(), QString());
        text("PontoLimite")->setText(QStringLiteral("1"));
        draw();
        fastest();
        clickLimit("LimiteDireita");
        QCOMPARE(label("Label19")->text(), QStringLiteral("+ ∞"));
        // No dot of the vertical guide line just right of x = 1 is left between
        // the x axis and the curve's values above the window.
        const ScaleMapping& m = picture1()->mapping();
        const QImage img = picture1()->Image();
        const int col = m.pixelColumn(1.0);
        for (int row = m.pixelRow(11); row < m.pixelRow(2); ++row)
            QCOMPARE(img.pixel(col, row) | kBlack, kWhite);
        QVERIFY(!image1(3)->isVisible());
        // At 0 the guide line would lie on the y axis: the axis stays whole.
        setFunction(QStringLiteral("1/x"), QStringLiteral("5"), QString(), QString());
        text("PontoLimite")->setText(QStringLiteral("0"));
        draw();
        clickLimit("LimiteDireita");
        clickLimit("LimiteEsquerda");
        QCOMPARE(label("Label18")->text(), QStringLiteral("− ∞"));
        QCOMPARE(label("Label19")->text(), QStringLiteral("+ ∞"));
        for (double y : {-11.0, -6.0, -0.5, 0.5, 4.0, 11.0}) QCOMPARE(pixelAt(0, y), kBlack);
        // An infinity and a number after it in the label's one font.
        const QFont infinityFont = label("Label19")->font();
        text("PontoLimite")->setText(QStringLiteral("3"));
        clickLimit("LimiteDireita");
        QCOMPARE(label("Label19")->text(), QStringLiteral("0,33"));
        QCOMPARE(label("Label19")->font(), infinityFont);
        QCOMPARE(infinityFont.family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(infinityFont.bold());
    }

    void inputsLockedDuringWalk() {
        draw();
        fastest();
        bool checked = false;
        platform->onRing = [&] {
            if (checked) return;
            checked = true;
            for (const char* name : {"Função1", "FimEsq", "Função2", "InícioDir", "PontoX", "PontoY",
                                     "PontoLimite"})
                QVERIFY(!text(name)->isEnabled());
            for (const char* name : {"Desenhar", "ApagarGráfico", "CorGráfico", "CorFundo",
                                     "EixosRad", "CopiarFunção", "Exemplos"})
                QVERIFY(!button(name)->isEnabled());
            QVERIFY(!option("LimiteEsquerda")->isEnabled() && !option("LimiteEsquerda")->isChecked());
            QVERIFY(button("Parar")->isEnabled() && get<QScrollBar>("HScroll1")->isEnabled());
            QVERIFY(option("AbertaEsquerda")->isEnabled());
            QVERIFY(image1(4)->isVisible() && image1(5)->isVisible() && image1(6)->isVisible());
            QCOMPARE(picture1()->MousePointer(), MousePointer::Hourglass);
            QVERIFY(!picture1()->AutoRedraw());
        };
        clickLimit("LimiteEsquerda");
        QVERIFY(checked);
        QVERIFY(text("Função1")->isEnabled());
    }

    // The column where the screen differs most from `before` between y = -1
    // and y = -9, and by how many pixels: the vertical guide line of a frame.
    std::pair<int, int> guideLineColumn(const QImage& screen, const QImage& before) {
        const ScaleMapping& m = picture1()->mapping();
        std::pair<int, int> best{-1, 0};
        for (int col = 0; col < screen.width(); ++col) {
            int n = 0;
            for (int row = m.pixelRow(-1); row < m.pixelRow(-9); ++row) n += screen.pixel(col, row) != before.pixel(col, row);
            if (n > best.second) best = {col, n};
        }
        return best;
    }

    void guideLinesTakenAwayEachStep() {
        draw();
        const QImage before = picture1()->screenImage();
        long n = 0;
        QImage early, later;
        // Before ring n + 1 the frame of ring n is on the screen, in its pause.
        platform->onRing = [&] {
            ++n;
            if (n == 11) early = picture1()->screenImage();
            if (n == 101) later = picture1()->screenImage();
        };
        clickLimit("LimiteDireita");
        // The frame of ring 10 shows its vertical guide line on the screen
        // only; by ring 100 it has been taken away without a trace.
        const auto [col, shown] = guideLineColumn(early, before);
        QVERIFY(shown > 20);
        const ScaleMapping& m = picture1()->mapping();
        for (int row = m.pixelRow(-1); row < m.pixelRow(-9); ++row) QCOMPARE(later.pixel(col, row), before.pixel(col, row));
        QVERIFY(picture1()->Image().pixel(col, m.pixelRow(-5)) == before.pixel(col, m.pixelRow(-5)));
    }

    // Enter in a function box draws, as Desenhar does; in the other boxes it
    // does not.
    void enterDraws_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("draws");
        QTest::newRow("left branch") << "Função1" << true;
        QTest::newRow("right branch") << "Função2" << true;
        QTest::newRow("end of the left branch") << "FimEsq" << false;
        QTest::newRow("limit point") << "PontoLimite" << false;
    }
    void enterDraws() {
        QFETCH(QString, box);
        QFETCH(bool, draws);
        QVERIFY(activate(page));
        text(box.toUtf8())->setFocus();
        pressKeys(page, "Return");
        QCOMPARE(page->graphDrawn(), draws);
        if (draws) QCOMPARE(pixelAt(-4, -3), kBlue);  // y = x+1 at x = -4
        QVERIFY(platform->messages.empty());
    }

    // A refused function typed, Enter gives Desenhar's message, as a click would.
    void enterWithARefusedFunction() {
        QVERIFY(activate(page));
        text("Função2")->setText(QStringLiteral("x²"));
        text("Função2")->setFocus();
        pressKeys(page, "Enter");
        QVERIFY(!page->graphDrawn());
        QCOMPARE(platform->messages.size(), std::size_t(1));
    }

    // Escape presses Parar while a walk runs, Continuar while it is held;
    // when nothing runs the page leaves the key alone.
    void escapePausesAndResumes() {
        QVERIFY(activate(page));
        QVERIFY(!escapeTaken(page));
        draw();
        QVERIFY(!escapeTaken(page));
        long n = 0;
        bool paused = false;
        platform->onRing = [&] {
            if (++n == 100) paused = escapeTaken(page);
        };
        clickLimit("LimiteDireita");
        platform->onRing = nullptr;
        QVERIFY(paused);
        QVERIFY(!platform->animating());
        QVERIFY(!page->mayContinue());
        QVERIFY(button("Continuar")->isVisible() && !button("Parar")->isVisible());
        const QString frozen = label("Label19")->text();
        platform->runAnimations();
        QCOMPARE(label("Label19")->text(), frozen);
        QVERIFY(escapeTaken(page));
        QVERIFY(page->mayContinue());
        QVERIFY(button("Parar")->isVisible() && !button("Continuar")->isVisible());
        fastest();
        platform->runAnimations();
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
        QVERIFY(!escapeTaken(page));
        QVERIFY(button("Parar")->isVisible());
    }

    // Tab goes through the page's controls from top to bottom, left to right
    // in a row (the options of a group one by one); in the limit group the
    // point and both sides, then Parar and Continuar at its right.
    void tabOrder() {
        QCOMPARE(tabChain(page),
                 (QStringList{"Função1", "FimEsq", "AbertaEsquerda", "FechadaEsquerda", "SemBolaEsquerda",
                              "DesenharLinha", "Função2", "InícioDir", "AbertaDireita", "FechadaDireita",
                              "SemBolaDireita", "PontoX", "PontoY", "PontoLimite", "TabelaValores", "LimiteEsquerda", "LimiteDireita",
                              "Parar", "Continuar", "HScroll1", "Desenhar", "ApagarGráfico", "CorGráfico",
                              "CorFundo", "EixosRad", "CopiarFunção", "Exemplos"}));
    }

    void pauseAndResume() {
        draw();
        long n = 0;
        QScrollBar* speed = get<QScrollBar>("HScroll1");
        std::int64_t pausedAt = -1;
        platform->onRing = [&] {
            if (++n == 100) {
                QTest::mouseClick(button("Parar"), Qt::LeftButton);
                pausedAt = platform->clock;
            }
        };
        clickLimit("LimiteDireita");
        platform->onRing = nullptr;
        // Paused after 99 frames: nothing rings any more, the walk stands
        // still with its frame on the screen, the speed bar still works.
        QVERIFY(!platform->animating());
        QVERIFY(!page->mayContinue());
        QVERIFY(button("Continuar")->isVisible() && !button("Parar")->isVisible());
        const QString frozen = label("Label19")->text();
        QVERIFY(!frozen.isEmpty());
        QVERIFY(!text("Função1")->isEnabled());
        platform->runAnimations();
        QCOMPARE(label("Label19")->text(), frozen);
        speed->setValue(10);
        QTest::mouseClick(button("Continuar"), Qt::LeftButton);
        QVERIFY(button("Parar")->isVisible() && !button("Continuar")->isVisible());
        QVERIFY(page->mayContinue());
        platform->runAnimations();
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
        QVERIFY(text("Função1")->isEnabled());
        // 99 frames 15 ms apart, then the rest of the 10,000 steps at the
        // fast end, where the 24,000 of a whole-window walk last 1 s: 1485 ms
        // walked 5,600 steps, the other 4,400 take about 185 ms.
        QCOMPARE(pausedAt, 15 * 99L);
        QVERIFY2(platform->clock >= 1485 + 175 && platform->clock <= 1485 + 200,
                 qPrintable(QString::number(platform->clock)));
    }

    void holdingTheSpeedCursorHoldsTheWalk() {
        draw();
        fastest();
        QScrollBar* speed = get<QScrollBar>("HScroll1");
        clickLimit("LimiteDireita");
        const std::int64_t unheld = platform->clock;
        long held = 0;
        // Held from the start: the walk looks at the bar again every 50 ms,
        // and once released takes as long as it would have.
        platform->onRing = [&] {
            if (platform->rings == 1) speed->setSliderDown(true);
            if (speed->isSliderDown() && ++held == 4) speed->setSliderDown(false);
        };
        platform->clock = 0;
        platform->rings = 0;
        clickLimit("LimiteDireita");
        QCOMPARE(platform->clock, unheld + 50L * 3);
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
    }

    // A walk lasts what the speed bar sets: one across the whole window (to
    // -12 from the right, 24,000 steps) about 40 s at the slow end, 6.3 s at
    // the bar's start and 1 s at the fast end; a walk a quarter as long takes
    // a quarter of that. Every step is still computed: the verdict holds.
    void walkDurationFollowsTheSpeedBar_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("fromMs");
        QTest::addColumn<int>("toMs");
        QTest::newRow("whole window, slow end") << 0 << "-12" << "-11" << 40000 << 40015;
        QTest::newRow("whole window, start") << 5 << "-12" << "-11" << 6324 << 6340;
        QTest::newRow("whole window, fast end") << 10 << "-12" << "-11" << 1000 << 1015;
        QTest::newRow("a quarter, start") << 5 << "6" << "-5" << 1581 << 1597;
    }
    void walkDurationFollowsTheSpeedBar() {
        QFETCH(int, speed);
        QFETCH(QString, point);
        QFETCH(QString, verdict);
        QFETCH(int, fromMs);
        QFETCH(int, toMs);
        draw();
        get<QScrollBar>("HScroll1")->setValue(speed);
        text("PontoLimite")->setText(point);
        clickLimit("LimiteDireita");
        QCOMPARE(label("Label19")->text(), verdict);
        QVERIFY2(platform->clock >= fromMs && platform->clock <= toMs, qPrintable(QString::number(platform->clock)));
    }

    // Closing the page, opening another or ending the program while a walk runs.

    void leavingMidWalk_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("paused");
        QTest::newRow("close page while walking") << "FecharPágina" << false;
        QTest::newRow("close page while paused") << "FecharPágina" << true;
        QTest::newRow("other page while walking") << "LimitesInfinitos" << false;
        QTest::newRow("other page while paused") << "LimitesInfinitos" << true;
        QTest::newRow("end program while walking") << "Abandonar" << false;
        QTest::newRow("end program while paused") << "Abandonar" << true;
    }

    void leavingMidWalk() {
        QFETCH(QString, action);
        QFETCH(bool, paused);
        draw();
        QAction* item = page->findChild<QAction*>(action);
        QVERIFY(item);
        QPointer<Form1> watched = page;
        platform->onRing = [&] {
            if (platform->rings != 50) return;
            if (paused) QTest::mouseClick(watched->findChild<QToolButton*>(QStringLiteral("Parar")), Qt::LeftButton);
            else item->trigger();
        };
        clickLimit("LimiteDireita");
        platform->onRing = nullptr;
        if (paused) {
            QVERIFY(!platform->animating());
            item->trigger();
        }
        // The walk left at once: nothing rings after the page went.
        platform->runAnimations();
        QCOMPARE(platform->rings, 50L);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull() || action == QLatin1String("Abandonar"));
        if (action == QLatin1String("LimitesInfinitos")) {
            QWidget* target = nav->find(WindowId::Form10);
            QVERIFY(target && target->isVisible());
        }
        if (action == QLatin1String("Abandonar")) QCOMPARE(quits, 1);
        if (action == QLatin1String("FecharPágina")) QVERIFY(!nav->find(WindowId::Form1));
    }

    // Clicking a result label or typing a new point clears the results.

    void clearingResults() {
        draw();
        fastest();
        clickLimit("LimiteDireita");
        clickLimit("LimiteEsquerda");
        QCOMPARE(label("Label18")->text(), QStringLiteral("3"));
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
        option("LimiteDireita")->setChecked(true);
        QTest::mouseClick(label("Label18"), Qt::LeftButton);
        QCOMPARE(label("Label18")->text(), QString());
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
        QVERIFY(option("LimiteDireita")->isChecked());  // only its own option
        QTest::mouseClick(label("Label19"), Qt::LeftButton);
        QCOMPARE(label("Label19")->text(), QString());
        QVERIFY(!option("LimiteDireita")->isChecked());
        option("LimiteDireita")->setChecked(true);
        QTest::keyClicks(text("PontoLimite"), QStringLiteral("0"));
        QCOMPARE(label("Label19")->text(), QString());
        QVERIFY(!option("LimiteDireita")->isChecked() && !option("LimiteEsquerda")->isChecked());
    }

    // The buttons under the inputs: erase, graph and background colours,
    // radians, copy to the clipboard and the examples window.

    void apagar() {
        draw();
        fastest();
        clickLimit("LimiteDireita");
        option("LimiteEsquerda")->setChecked(true);
        button("ApagarGráfico")->click();
        QVERIFY(!page->graphDrawn());
        QCOMPARE(pixelAt(-5, -4), kWhite);
        QCOMPARE(pixelAt(0, 5), kBlack);
        for (int i = 0; i < 14; ++i) QVERIFY(!image1(i)->isVisible());
        QCOMPARE(label("Label19")->text(), QString());
        QVERIFY(!option("LimiteEsquerda")->isChecked());
        clickLimit("LimiteDireita");
        QCOMPARE(platform->messages.back().text, QStringLiteral("Deve desenhar primeiro o gráfico da função."));
    }

    void graphColour() {
        platform->colourAnswers.push_back(QColor(255, 0, 0));
        button("CorGráfico")->click();
        QCOMPARE(pixelAt(-5, -4), kWhite);  // nothing redrawn
        draw();
        QCOMPARE(pixelAt(-5, -4), qRgb(255, 0, 0));
        button("CorGráfico")->click();  // cancelled
        QCOMPARE(page->graphColour(), QColor(255, 0, 0));
    }

    void background() {
        draw();
        const QColor dark(0, 0, 64);
        platform->colourAnswers.push_back(dark);
        option("LimiteDireita")->setChecked(true);
        button("CorFundo")->click();
        QVERIFY(!page->graphDrawn());
        QVERIFY(!option("LimiteDireita")->isChecked());
        QCOMPARE(pixelAt(-5, -4), dark.rgb());
        QCOMPARE(pixelAt(0, 5), kBlack);  // the frame in the pen colour
        draw();
        QCOMPARE(pixelAt(-5, 5), dark.rgb());
        QCOMPARE(pixelAt(-5, -4), kBlue);
        // Cancelled: erased, background kept.
        button("CorFundo")->click();
        QCOMPARE(pixelAt(-5, -4), dark.rgb());
        QVERIFY(!page->graphDrawn());
    }

    void infinityOnDarkBackground() {
        platform->colourAnswers.push_back(QColor(0, 0, 64));
        button("CorFundo")->click();
        setFunction(QStringLiteral("1/(x-1)"), QStringLiteral("5"), QString(), QString());
        text("PontoLimite")->setText(QStringLiteral("1"));
        draw();
        fastest();
        clickLimit("LimiteDireita");
        QCOMPARE(label("Label19")->text(), QStringLiteral("+ ∞"));
        const ScaleMapping& m = picture1()->mapping();
        const QImage img = picture1()->Image();
        const int col = m.pixelColumn(1.0);
        for (int row = m.pixelRow(11); row < m.pixelRow(2); ++row)
            QCOMPARE(img.pixel(col, row) | kBlack, qRgb(0, 0, 64));
    }

    void radians() {
        draw();
        const qint64 face = button("EixosRad")->icon().cacheKey();
        button("EixosRad")->click();
        QCOMPARE(button("EixosRad")->icon().cacheKey(), face);  // only caption and tooltip change
        QCOMPARE(button("EixosRad")->text(), QStringLiteral("Unidades"));
        QCOMPARE(button("EixosRad")->toolTip(), QStringLiteral("Graduar o eixo das abcissas em unidades."));
        QVERIFY(page->frame().EmRadianos);
        QVERIFY(!page->graphDrawn());
        QCOMPARE(pixelAt(-5, -4), kWhite);
        button("EixosRad")->click();
        QCOMPARE(button("EixosRad")->text(), QStringLiteral("Radianos"));
        QCOMPARE(button("EixosRad")->toolTip(), QStringLiteral("Graduar o eixo das abcissas em radianos."));
        QVERIFY(!page->frame().EmRadianos);
    }

    // Copiar puts the graph on the clipboard as the window shows it: the
    // curve, the balls, the extra point, its hole, a limit's value marker and
    // the arrowheads, all where they stand on the screen (a worksheet made
    // from it keeps the open and closed ends the page is about).
    void copyIsTheGraphAsShown() {
        setFunction(QStringLiteral("x+1"), QStringLiteral("2"), QStringLiteral("-x+1"), QStringLiteral("2"),
                    QStringLiteral("-6"), QStringLiteral("5"));
        option("FechadaEsquerda")->setChecked(true);
        draw();
        QVERIFY(platform->messages.empty());
        fastest();
        text("PontoLimite")->setText(QStringLiteral("4"));
        clickLimit("LimiteDireita");
        QCOMPARE(label("Label19")->text(), QStringLiteral("-3"));
        for (int i : {3, 9, 10, 12, 13}) QVERIFY2(image1(i)->isVisible(), qPrintable(QString::number(i)));
        button("CopiarFunção")->click();
        QCOMPARE(platform->clipboardClears, 1);
        QVERIFY(platform->clipboard);
        const QImage copied = platform->clipboard->convertToFormat(QImage::Format_RGB32);
        // Pixel for pixel what the window shows inside its border.
        runEventLoopOnce();
        const QRect client = picture1()->contentsRect();
        const QImage shown = picture1()->grab(client).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), shown.size());
        QCOMPARE(copied, shown);
        // The balls in it: the closed end, the open start, the extra point,
        // the hole it leaves in the branch and the limit's marker, each in its
        // own colour at its middle.
        struct Ball { int image; QRgb colour; };
        for (const Ball& b : {Ball{10, kBlue}, Ball{9, kWhite}, Ball{12, kBlue}, Ball{13, kWhite}, Ball{3, 0xFFFF0000u}}) {
            const QPoint middle = image1(b.image)->clientPosition() + QPoint(7, 7);
            QCOMPARE(copied.pixel(middle) | kBlack, b.colour);
        }
        QCOMPARE(copied.pixel(image1(9)->clientPosition() + QPoint(4, 7)) | kBlack, kBlue);  // the open ball's ring
        // Copying changes nothing on the page.
        QVERIFY(image1(10)->isVisible());
        QCOMPARE(label("Label19")->text(), QStringLiteral("-3"));
    }

    // A ball or marker sits centred on its point's device pixels at every
    // factor (the test runs at 1, 1.25 and 2): on an axis, on the middle of
    // the axis line. At factor 1 an 8-pixel disc can only be half a pixel
    // from a pixel's middle.
    void ballsSitCentredOnTheirPoints() {
        // The right branch starts on the x axis at (2, 0); the extra point
        // lies on it at (-5, 0); the limit at 4 from the right puts the value
        // marker on the y axis at (0, -2).
        setFunction(QStringLiteral("x+1"), QStringLiteral("2"), QStringLiteral("-x+2"), QStringLiteral("2"),
                    QStringLiteral("-5"), QStringLiteral("0"));
        option("FechadaDireita")->setChecked(true);
        draw();
        fastest();
        text("PontoLimite")->setText(QStringLiteral("4"));
        clickLimit("LimiteDireita");
        QCOMPARE(label("Label19")->text(), QStringLiteral("-2"));
        Surface& s = *picture1();
        const double r = s.pixelRatio();
        const int pen = s.unitPenSize();
        const ScaleMapping& m = s.mapping();
        // The axes' lines, read from the picture: their first device pixel across.
        const QImage image = s.deviceImage();
        auto firstInk = [&](bool column, int at) {
            for (int k = 0; k < (column ? image.height() : image.width()); ++k)
                if ((image.pixel(column ? at : k, column ? k : at) | kBlack) == kBlack) return k;
            return -1;
        };
        const int xAxisRow = firstInk(true, s.unitSquareStart(m.column(-9.5f)));
        const int yAxisColumn = firstInk(false, s.unitSquareStart(m.row(8.5f)));
        QCOMPARE(xAxisRow, s.unitSquareStart(m.row(0)));
        QCOMPARE(yAxisColumn, s.unitSquareStart(m.column(0)));

        struct Case { int image; double x, y; const char* what; };
        const Case cases[] = {{11, 2, 0, "closed start of the right branch"},
                              {12, -5, 0, "extra point"},
                              {3, 0, -2, "value marker"}};
        for (const Case& c : cases) {
            Overlay* ball = image1(c.image);
            QVERIFY2(ball->isVisible(), c.what);
            // The ink's middle: the alpha-weighted centre of the picture's pixels.
            const QImage picture = ball->picture();
            QCOMPARE(picture.devicePixelRatio(), r);
            double sum = 0, sx = 0, sy = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const double a = qAlpha(picture.pixel(x, y));
                    sum += a;
                    sx += a * (x + 0.5);
                    sy += a * (y + 0.5);
                }
            const QPointF centre = QPointF(ball->devicePosition()) + QPointF(sx / sum, sy / sum);
            const QPointF expected(s.unitSquareStart(m.column(float(c.x))) + pen / 2.0,
                                   s.unitSquareStart(m.row(float(c.y))) + pen / 2.0);
            const double tolerance = r == 1 ? 0.51 : 0.02;
            QVERIFY2(std::abs(centre.x() - expected.x()) <= tolerance && std::abs(centre.y() - expected.y()) <= tolerance,
                     qPrintable(QStringLiteral("%1 at r = %2: centre (%3, %4), its point's pixels' middle (%5, %6)")
                                    .arg(c.what).arg(r).arg(centre.x()).arg(centre.y()).arg(expected.x())
                                    .arg(expected.y())));
        }
    }

    void examples() {
        button("Exemplos")->click();
        QWidget* examples = nav->find(WindowId::Form5);
        QVERIFY(examples && examples->isVisible());
        QCOMPARE(standInOrigin(examples), std::optional<WindowId>(WindowId::Form1));
    }

    // At speed 0 most steps draw no frame; an activation during such a step
    // still brings the walk's markers and screen-only drawing back, so the
    // rest of the walk is not drawn into the persistent picture.
    void activationMidWalkAtSpeedZero() {
        draw();
        fastest();
        platform->millisecondsPerReading = 1;  // a frame every 15 readings of the clock
        bool checked = false;
        platform->onRing = [&] {
            if (platform->rings == 10) page->activate();
            if (platform->rings == 11) {
                checked = true;
                QVERIFY(!picture1()->AutoRedraw());
                QCOMPARE(picture1()->DrawStyle(), DrawStyle::Dot);
                for (int i : {4, 5, 6}) QVERIFY(image1(i)->isVisible());
            }
        };
        clickLimit("LimiteDireita");
        platform->onRing = nullptr;
        QVERIFY(checked);
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
        QVERIFY(picture1()->AutoRedraw());
    }

    // ---- The table of values ------------------------------------------------

    // Before any limit it says so; it opens without taking the keyboard from
    // the page, in type no smaller than the result labels'.
    void valueTableBeforeAnyLimit() {
        QVERIFY(!valueTable()->isVisible());
        QLineEdit* box = text("PontoLimite");
        box->setFocus();
        openValueTable();
        QVERIFY(valueTable()->isVisible());
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores"));
        QCOMPARE(valueTable()->plainText(),
                 QStringLiteral("Ainda não foi calculado nenhum limite nesta página.\n"
                                "Quando calcular um limite, esta janela mostra os valores de x e de f(x) a partir "
                                "dos quais foi calculado.\n"));
        QCOMPARE(page->focusWidget(), box);
        QVERIFY(QApplication::activeWindow() != valueTable());
        // Its smallest text (the approach under "lim", 8 points) is drawn at least as large.
        QVERIFY(valueTable()->textScale() * 8 >= label("Label19")->font().pointSizeF());
        // A second click keeps the one window.
        openValueTable();
        QCOMPARE(page->findChildren<kit::ValueTableWindow*>().size(), qsizetype(1));
    }

    // Opened after a limit it shows that limit's sequences; it follows the
    // next verdict while open.
    void valueTableFollowsTheVerdicts() {
        draw();
        fastest();
        clickLimit("LimiteDireita");
        openValueTable();
        kit::ValueTableWindow* table = valueTable();
        QCOMPARE(table->windowTitle(), QStringLiteral("Tabela de valores: x → 2⁺"));
        const QString right = table->plainText();
        for (const char* shown : {"lim", "x → 2⁺",
                                  "Três sucessões de valores de x que tendem para 2 pela direita, e as imagens f(x):",
                                  "1.ª sucessão", "2.ª sucessão", "3.ª sucessão", "2,14", "−1,14", "2,000000034",
                                  "Valor do limite: −1", "O limite de f quando x tende para 2 pela direita é −1."})
            QVERIFY2(right.contains(QString::fromUtf8(shown)), shown);
        const auto& first = table->table().columns.at(0).rows;
        QCOMPARE(first.front().x, std::string("2,14"));
        QCOMPARE(first.front().fx, std::string("−1,14"));

        clickLimit("LimiteEsquerda");
        QVERIFY(table->isVisible());
        QCOMPARE(table->windowTitle(), QStringLiteral("Tabela de valores: x → 2⁻"));
        const QString left = table->plainText();
        for (const char* shown : {"x → 2⁻", "1,86", "2,86", "Valor do limite: 3",
                                  "O limite de f quando x tende para 2 pela esquerda é 3."})
            QVERIFY2(left.contains(QString::fromUtf8(shown)), shown);
        QVERIFY(!left.contains(QStringLiteral("−1,14")));

        // An infinite limit, written as the label reads it.
        setFunction(QStringLiteral("1/x"), QStringLiteral("5"), QString(), QString());
        text("PontoLimite")->setText(QStringLiteral("0"));
        draw();
        clickLimit("LimiteDireita");
        QCOMPARE(table->windowTitle(), QStringLiteral("Tabela de valores: x → 0⁺"));
        QVERIFY(table->plainText().contains(QStringLiteral("Valor do limite: + ∞")));
        QVERIFY(table->plainText().contains(
            QStringLiteral("O limite de f quando x tende para 0 pela direita é mais infinito.")));
    }

    // When the page empties the result the table came from, the table has
    // no limit to show; emptying the other result leaves it.
    void valueTableForgetsAClearedResult() {
        draw();
        fastest();
        clickLimit("LimiteDireita");
        clickLimit("LimiteEsquerda");
        openValueTable();
        QTest::mouseClick(label("Label19"), Qt::LeftButton);
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → 2⁻"));
        QTest::mouseClick(label("Label18"), Qt::LeftButton);
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores"));
        QVERIFY(valueTable()->plainText().startsWith(
            QStringLiteral("O limite que esta janela mostrava foi apagado na página.")));

        clickLimit("LimiteDireita");
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores: x → 2⁺"));
        button("ApagarGráfico")->click();
        QCOMPARE(valueTable()->windowTitle(), QStringLiteral("Tabela de valores"));
    }

    // Bringing the table to the front and coming back is no new activation
    // of the page: its graph stays.
    void valueTableLeavesThePageAsItWas() {
        draw();
        openValueTable();
        QApplication::setActiveWindow(valueTable());
        QApplication::setActiveWindow(page);
        QVERIFY(pixelAt(-5, -4) != kWhite);
        QVERIFY(page->graphDrawn());
    }

    // It goes with the page: closed, left for another page, or the program ended.
    void valueTableClosesWithThePage_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("close page") << "FecharPágina";
        QTest::newRow("other page") << "LimitesInfinitos";
        QTest::newRow("end program") << "Abandonar";
    }
    void valueTableClosesWithThePage() {
        QFETCH(QString, action);
        draw();
        fastest();
        clickLimit("LimiteDireita");
        openValueTable();
        QPointer<kit::ValueTableWindow> table = valueTable();
        QVERIFY(table->isVisible());
        page->findChild<QAction*>(action)->trigger();
        QVERIFY(table.isNull() || !table->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (action != QLatin1String("Abandonar")) QVERIFY(table.isNull());
    }

    // Coming back to the page (a viewer in front, then the page active
    // again) keeps its graph, balls, results and GráficoDesenhado: at rest,
    // and in the middle of a walk, running or held, which then goes on over
    // its graph to the same end as a walk left alone.
    void comingBackKeepsTheGraph_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("drawn") << "drawn";
        QTest::newRow("after a limit") << "limit";
        QTest::newRow("mid-walk") << "walk";
        QTest::newRow("mid-walk, held") << "held";
    }
    void comingBackKeepsTheGraph() {
        QFETCH(QString, when);
        draw();
        QVERIFY(image1(8)->isVisible());
        auto comeBack = [&] {
            const GraphShown before = graphShown(page, picture1());
            nav->show(WindowId::Form6);
            page->activate();
            return graphDifferences(graphShown(page, picture1()), before);
        };
        if (when == QLatin1String("drawn")) {
            const QByteArray d = comeBack();
            QVERIFY2(d.isEmpty(), d);
            QCOMPARE(pixelAt(-5, -4), kBlue);
            QVERIFY(page->graphDrawn());
            return;
        }
        clickLimit("LimiteDireita");
        const GraphShown walked = graphShown(page, picture1());
        QCOMPARE(label("Label19")->text(), QStringLiteral("-1"));
        if (when == QLatin1String("limit")) {
            const QByteArray d = comeBack();
            QVERIFY2(d.isEmpty(), d);
            return;
        }
        draw();
        QByteArray atActivation = "not reached";
        const long start = platform->rings;
        platform->onRing = [&] {
            if (platform->rings != start + 20) return;
            if (when == QLatin1String("held")) QTest::mouseClick(button("Parar"), Qt::LeftButton);
            atActivation = comeBack();
        };
        clickLimit("LimiteDireita");
        platform->onRing = nullptr;
        QVERIFY2(atActivation.isEmpty(), atActivation);
        if (when == QLatin1String("held")) {
            QTest::mouseClick(button("Continuar"), Qt::LeftButton);
            platform->runAnimations();
        }
        const QByteArray d = graphDifferences(graphShown(page, picture1()), walked);
        QVERIFY2(d.isEmpty(), d);
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
