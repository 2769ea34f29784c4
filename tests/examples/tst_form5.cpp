// Form5, the window of example functions: the frame it shows for the page
// that opened it, its texts, the twelve transfers into the two graph pages
// (also into a page that is not open), its pictures, and closing it.

#ifndef Q_MOC_RUN
#include "clsEquation.h"
#include "graph/core/Fonts.h"
#include "pages/infinite_limits/Form10.h"
#include "pages/point_limit/Form1.h"
#include "kit/AppNavigator.h"
#include "shell/PageChrome.h"
#include "shell/examples/ExamplePicture.h"
#include "shell/examples/Examples.h"
#include "shell/examples/Form5.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/PageHarness.h"
#include "tests/support/Keys.h"
#endif

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

template <class T>
T* child(QWidget* window, const QString& name) {
    return control<T>(window, name);
}

QString textOf(QWidget* page, const char* name) {
    return child<QLineEdit>(page, QString::fromUtf8(name))->text();
}
bool checked(QWidget* page, const char* name) {
    return child<QAbstractButton>(page, QString::fromUtf8(name))->isChecked();
}
// The page the examples window keeps as the one it was opened for.
std::optional<WindowId> originOf(QWidget* examples) {
    auto* form = qobject_cast<Form5*>(examples);
    if (!form) qFatal("not the examples window");
    return form->origin();
}

}  // namespace

class TestForm5 : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<kit::AppNavigator> nav;

    // Opens the examples window from a graph page, as its "Exemplos" button does.
    QWidget* openFrom(WindowId pageId) {
        nav->show(pageId);
        QWidget* page = nav->find(pageId);
        QToolButton* exemplos = child<QToolButton>(page, QStringLiteral("Exemplos"));
        exemplos->click();
        return nav->find(WindowId::Form5);
    }
    void transfer(QWidget* examples, const char* button) {
        QPushButton* b = child<QPushButton>(examples, QString::fromUtf8(button));
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void init() {
        platform = std::make_unique<FakePlatform>();
        nav = std::make_unique<kit::AppNavigator>(*platform, &buildOrStandIn<Built<WindowId::Form1, Form1>, Built<WindowId::Form10, Form10>, Built<WindowId::Form5, Form5>>, &pageChrome, [] {});
    }

    void cleanup() {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform.reset();
    }

    void openedFromTheInfiniteLimitsPage() {
        QWidget* examples = openFrom(WindowId::Form10);
        QVERIFY(examples && examples->isVisible());
        QCOMPARE(originOf(examples), std::optional<WindowId>(WindowId::Form10));
        QCOMPARE(examples->windowTitle(), QStringLiteral("EXEMPLOS"));
        QCOMPARE(examples->size(), QSize(8130 / 15, 7860 / 15));
        QVERIFY(child<QGroupBox>(examples, QStringLiteral("FrameInfinitos"))->isVisible());
        QVERIFY(!child<QGroupBox>(examples, QStringLiteral("FrameFinitos"))->isVisible());
        QCOMPARE(child<QGroupBox>(examples, QStringLiteral("FrameInfinitos"))->geometry(),
                 QRect(8, 4, 7635 / 15, 6735 / 15));
        auto* fechar = child<QPushButton>(examples, QStringLiteral("Fechar"));
        QCOMPARE(fechar->toolTip(), QStringLiteral("Fechar esta janela."));
        QCOMPARE(fechar->pos(), QPoint(6120 / 15, 6900 / 15));
        QCOMPARE(examples->findChildren<QPushButton*>(QStringLiteral("Command9")).size(), 1);
        QCOMPARE(child<QPushButton>(examples, QStringLiteral("Command9"))->text(),
                 QStringLiteral("Tranferir"));
        QVERIFY(!(examples->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Tab goes through the shown frame's buttons row by row, left to
    // right, then to "Fechar" at the bottom.
    void tabOrder_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("point-limit examples")
            << int(WindowId::Form1)
            << QStringList{"Command1", "Command3", "Command4", "Command5", "Command6", "Command7", "Fechar"};
        QTest::newRow("infinite-limits examples")
            << int(WindowId::Form10)
            << QStringList{"Command8", "Command9", "Command10", "Command11", "Command12", "Command13", "Fechar"};
    }
    void tabOrder() {
        QFETCH(int, from);
        QFETCH(QStringList, chain);
        QCOMPARE(tabChain(openFrom(WindowId(from))), chain);
    }

    void openedFromThePointLimitPage() {
        QWidget* examples = openFrom(WindowId::Form1);
        QCOMPARE(originOf(examples), std::optional<WindowId>(WindowId::Form1));
        QVERIFY(child<QGroupBox>(examples, QStringLiteral("FrameFinitos"))->isVisible());
        QVERIFY(!child<QGroupBox>(examples, QStringLiteral("FrameInfinitos"))->isVisible());
    }

    // Each infinite example writes its function into the infinite-limits page;
    // its picture is captioned with the same function.
    void infiniteTransfers_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("function");
        QTest::newRow("top left") << "Command8" << "ExemploInfinito1" << "3x/(x^2-5x+4)";
        QTest::newRow("top middle") << "Command9" << "ExemploInfinito2" << "2x^3/(2x^2-8)";
        QTest::newRow("top right") << "Command10" << "ExemploInfinito3" << "1/cos(x/2)";
        QTest::newRow("bottom left") << "Command11" << "ExemploInfinito4" << "8x/((x+4)*(x+1)*(x-5))";
        QTest::newRow("bottom middle") << "Command12" << "ExemploInfinito5" << "(x^3-2x^2)/(x^2-1)";
        QTest::newRow("bottom right") << "Command13" << "ExemploInfinito6" << "-2+abs(x^3/(2x^2-8))";
    }
    void infiniteTransfers() {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QFETCH(QString, function);
        QWidget* examples = openFrom(WindowId::Form10);
        QWidget* page = nav->find(WindowId::Form10);
        QCOMPARE(child<ExamplePicture>(examples, picture)->picture().caption,
                 QStringLiteral("y = ") + function);
        child<QRadioButton>(page, QStringLiteral("Verticais"))->setChecked(true);
        child<QLabel>(page, QStringLiteral("Label15"))->setText(QStringLiteral("2"));
        transfer(examples, button.toUtf8().constData());
        QCOMPARE(textOf(page, "Função1"), function);
        QVERIFY(textOf(page, "ValorPonto").isEmpty());
        QVERIFY(child<QLabel>(page, QStringLiteral("Label15"))->text().isEmpty());
        QVERIFY(!checked(page, "Verticais"));
        // Nothing drawn, the window stays open, the origin unchanged.
        QVERIFY(examples->isVisible());
        QCOMPARE(originOf(examples), std::optional<WindowId>(WindowId::Form10));
        QVERIFY(platform->messages.empty());
    }

    // Each finite example writes both branches, the left end ball (closed or
    // open), the open right start ball, the branch ends, the extra point and
    // the point of the limit, and ticks the separation line.
    void finiteTransfers_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("function1");
        QTest::addColumn<QString>("function2");
        QTest::addColumn<bool>("closedLeft");
        QTest::addColumn<QString>("end1");
        QTest::addColumn<QString>("start2");
        QTest::addColumn<QString>("pointX");
        QTest::addColumn<QString>("pointY");
        QTest::addColumn<QString>("limitPoint");
        // Branch 2 of the first example is "-x" followed by a blank.
        QTest::newRow("top left") << "Command1" << "x+1" << "-x " << true << "-2" << "2" << "1" << "6" << "4";
        QTest::newRow("top middle") << "Command3" << "4cos(x/4)" << "7cos(x/5)-8" << false << "-1" << "0"
                                    << "2" << "6" << "4";
        QTest::newRow("top right") << "Command4" << "x/(x-1)" << "-x+1" << false << "2" << "2" << "2" << "-5"
                                   << "2";
        QTest::newRow("bottom left") << "Command5" << "x^2/4" << "x^2/4-4" << true << "-2" << "2" << "2"
                                     << "5" << "2";
        QTest::newRow("bottom middle") << "Command6" << "abs(x+1)+1" << "-1-abs(x-5)" << false << "2" << "2"
                                       << "2" << "6" << "2";
        QTest::newRow("bottom right") << "Command7" << "x+sen(x)" << "4sen(x^2/4)" << false << "-2" << "-2"
                                      << "2" << "6" << "-4";
    }
    void finiteTransfers() {
        QFETCH(QString, button);
        QFETCH(QString, function1);
        QFETCH(QString, function2);
        QFETCH(bool, closedLeft);
        QFETCH(QString, end1);
        QFETCH(QString, start2);
        QFETCH(QString, pointX);
        QFETCH(QString, pointY);
        QFETCH(QString, limitPoint);
        QWidget* examples = openFrom(WindowId::Form1);
        QWidget* page = nav->find(WindowId::Form1);
        // Start from the opposite ball choices, so every write shows.
        child<QRadioButton>(page, QStringLiteral("SemBolaEsquerda"))->setChecked(true);
        child<QRadioButton>(page, QStringLiteral("FechadaDireita"))->setChecked(true);
        child<QCheckBox>(page, QStringLiteral("DesenharLinha"))->setChecked(false);
        transfer(examples, button.toUtf8().constData());
        QCOMPARE(textOf(page, "Função1"), function1);
        QCOMPARE(textOf(page, "Função2"), function2);
        QCOMPARE(checked(page, "FechadaEsquerda"), closedLeft);
        QCOMPARE(checked(page, "AbertaEsquerda"), !closedLeft);
        QVERIFY(!checked(page, "SemBolaEsquerda"));
        QVERIFY(checked(page, "AbertaDireita"));
        QVERIFY(!checked(page, "FechadaDireita"));
        QCOMPARE(textOf(page, "FimEsq"), end1);
        QCOMPARE(textOf(page, "InícioDir"), start2);
        QCOMPARE(textOf(page, "PontoX"), pointX);
        QCOMPARE(textOf(page, "PontoY"), pointY);
        QCOMPARE(textOf(page, "PontoLimite"), limitPoint);
        QVERIFY(checked(page, "DesenharLinha"));
        // Nothing drawn, the window stays open, the origin unchanged.
        QVERIFY(examples->isVisible());
        QCOMPARE(originOf(examples), std::optional<WindowId>(WindowId::Form1));
        QVERIFY(platform->messages.empty());
    }

    // The two lines over the pictures and the captions of the buttons, in both frames.
    void textsOfTheWindow_data() {
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("point-limit page") << int(WindowId::Form1) << "FrameFinitos"
                                          << QStringList{"Command1", "Command3", "Command4",
                                                         "Command5", "Command6", "Command7"};
        QTest::newRow("infinite-limits page") << int(WindowId::Form10) << "FrameInfinitos"
                                              << QStringList{"Command8", "Command9", "Command10",
                                                             "Command11", "Command12", "Command13"};
    }
    void textsOfTheWindow() {
        QFETCH(int, origin);
        QFETCH(QString, frame);
        QFETCH(QStringList, buttons);
        QWidget* examples = openFrom(WindowId(origin));
        QCOMPARE(examples->windowTitle(), QStringLiteral("EXEMPLOS"));
        auto* shown = child<QGroupBox>(examples, frame);
        QVERIFY(shown->isVisible());
        QCOMPARE(child<QLabel>(shown, QStringLiteral("Label1"))->text(),
                 QStringLiteral("Clique no botão para transferir o exemplo para a outra página."));
        QCOMPARE(child<QLabel>(shown, QStringLiteral("Label2"))->text(),
                 QStringLiteral("Depois, feche esta janela."));
        for (const QString& name : buttons)
            QCOMPARE(child<QPushButton>(shown, name)->text(), QStringLiteral("Tranferir"));
        auto* fechar = child<QPushButton>(examples, QStringLiteral("Fechar"));
        QCOMPARE(fechar->text(), QStringLiteral("Fechar"));
        QCOMPARE(fechar->toolTip(), QStringLiteral("Fechar esta janela."));
    }

    void transferIntoAPageThatIsNotOpen() {
        // Opened from the infinite-limits page, which is then closed.
        QWidget* examples = openFrom(WindowId::Form10);
        nav->close(WindowId::Form10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!nav->find(WindowId::Form10));

        transfer(examples, "Command9");
        QWidget* page = nav->find(WindowId::Form10);
        QVERIFY(page);
        QVERIFY(!page->isVisible());  // loaded hidden
        QCOMPARE(textOf(page, "Função1"), QStringLiteral("2x^3/(2x^2-8)"));
        QVERIFY(textOf(page, "ValorPonto").isEmpty());

        nav->show(WindowId::Form10);
        QCOMPARE(nav->find(WindowId::Form10), page);
        QVERIFY(page->isVisible());
        QCOMPARE(textOf(page, "Função1"), QStringLiteral("2x^3/(2x^2-8)"));
    }

    void theFrameStaysWhileTheWindowIsOpen() {
        QWidget* examples = openFrom(WindowId::Form10);
        nav->show(WindowId::Form1);
        child<QToolButton>(nav->find(WindowId::Form1), QStringLiteral("Exemplos"))->click();
        // The window comes to the front and keeps the page it was opened for.
        QCOMPARE(nav->find(WindowId::Form5), examples);
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form5));
        QCOMPARE(originOf(examples), std::optional<WindowId>(WindowId::Form10));
        QVERIFY(child<QGroupBox>(examples, QStringLiteral("FrameInfinitos"))->isVisible());
        // Its buttons still write into the infinite-limits page.
        transfer(examples, "Command10");
        QCOMPARE(textOf(nav->find(WindowId::Form10), "Função1"), QStringLiteral("1/cos(x/2)"));
        QCOMPARE(textOf(nav->find(WindowId::Form1), "Função1"), QStringLiteral("x+1"));
    }

    void fecharClosesAndForgetsTheOrigin() {
        QWidget* examples = openFrom(WindowId::Form10);
        QPointer<QWidget> alive(examples);
        QTest::mouseClick(child<QPushButton>(examples, QStringLiteral("Fechar")), Qt::LeftButton);
        QVERIFY(!originOf(alive));
        QVERIFY(!nav->find(WindowId::Form5));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        // Opening again from the other page shows the other frame.
        QWidget* again = openFrom(WindowId::Form1);
        QVERIFY(child<QGroupBox>(again, QStringLiteral("FrameFinitos"))->isVisible());
    }

    // The pictures are computed from the texts a transfer writes.
    void infinitePicturesFollowTheirFunctions() {
        for (const char* function : examples::kInfiniteExamples) {
            const examples::Picture picture = examples::infinitePicture(function);
            QVERIFY2(!picture.curves.empty(), function);
            clsEquation f;
            f.Equation(function);
            for (const auto& run : picture.curves)
                for (const QPointF& p : run) {
                    QVERIFY(std::fabs(p.y()) < 12);
                    f.Var("x", p.x());
                    f.Solve();
                    QCOMPARE(p.y(), f.Solution());
                }
        }
        // A vertical asymptote splits the curve: 3x/(x^2-5x+4) at x = 1 and 4.
        const auto picture = examples::infinitePicture("3x/(x^2-5x+4)");
        for (const auto& run : picture.curves)
            QVERIFY(!(run.front().x() < 1 && run.back().x() > 1) && !(run.front().x() < 4 && run.back().x() > 4));
    }

    void finitePictureBallsAndPoint() {
        // x+1 up to -2 (closed), -x from 2 (open), the extra point (1, 6).
        const auto first = examples::finitePicture(examples::kFiniteExamples[0]);
        auto has = [](const examples::Picture& p, QPointF at, bool filled) {
            for (const auto& b : p.balls)
                if (std::fabs(b.at.x() - at.x()) < 1e-9 && std::fabs(b.at.y() - at.y()) < 1e-9 &&
                    b.filled == filled)
                    return true;
            return false;
        };
        QVERIFY(has(first, {-2, -1}, true));
        QVERIFY(has(first, {2, -2}, false));
        QVERIFY(has(first, {1, 6}, true));
        QCOMPARE(first.balls.size(), std::size_t(3));
        // 4cos(x/4) up to -1, 7cos(x/5)-8 from 0, extra point (2, 6) over branch 2:
        // the hole where the point takes the branch's value.
        const auto second = examples::finitePicture(examples::kFiniteExamples[1]);
        QVERIFY(has(second, {2, 7 * std::cos(0.4) - 8}, false));
        QVERIFY(has(second, {2, 6}, true));
    }

    // A picture draws what the graph pages draw: no point where the function
    // has no value (the interpreter hands back 0 for (x^2-1)/(x-1) at 1, and 1
    // for 1/x at 0), and the ends and holes where the branch tends to.
    void picturesShowOnlyValues() {
        for (auto [function, pole] : {std::pair{"(x^2-1)/(x-1)", 1.0}, std::pair{"1/x", 0.0}}) {
            const auto picture = examples::infinitePicture(function);
            for (const auto& run : picture.curves)
                for (const QPointF& p : run)
                    QVERIFY2(std::fabs(p.x() - pole) > 1e-6, function);
        }
        const examples::FiniteExample gaps{"(x^2-4)/(x+2)", "sen(x-2)/(x-2)", false, "1", "2", "-2", "3", "2"};
        const auto picture = examples::finitePicture(gaps);
        auto near = [&](QPointF at, bool filled) {
            for (const auto& b : picture.balls)
                if (std::fabs(b.at.x() - at.x()) < 1e-9 && std::fabs(b.at.y() - at.y()) < 1e-9 &&
                    b.filled == filled)
                    return true;
            return false;
        };
        QVERIFY(near({1, -1}, false));  // the end of branch 1
        QVERIFY(near({2, 1}, false));   // the start of branch 2, where it tends to 1
        QVERIFY(near({-2, -4}, false)); // the hole under the extra point, where branch 1 tends to -4
        QVERIFY(near({-2, 3}, true));   // and the extra point itself
    }

    void picturesAreShown() {
        QWidget* examples = openFrom(WindowId::Form10);
        const auto pictures = child<QGroupBox>(examples, QStringLiteral("FrameInfinitos"))
                                  ->findChildren<ExamplePicture*>();
        QCOMPARE(pictures.size(), 6);
        for (ExamplePicture* p : pictures) {
            QCOMPARE(p->size(), QSize(150, 150));
            const QImage shot = p->grab().toImage();
            int blue = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
                }
            QVERIFY(blue > 50);
        }
    }

    // Every picture keeps its four borders at every factor (the test runs at
    // 1, 1.25, 1.4 and 2): walking across each side from inside the picture
    // outwards, the picture gives way to the border's dark line, at least a
    // pixel wide, that ends right at the picture's edge, with no pixel of the
    // window's background between the picture and the line, all along.
    void picturesKeepTheirBorders_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("frame");
        QTest::newRow("point-limit examples") << int(WindowId::Form1) << "FrameFinitos";
        QTest::newRow("infinite-limits examples") << int(WindowId::Form10) << "FrameInfinitos";
    }
    void picturesKeepTheirBorders() {
        QFETCH(int, page);
        QFETCH(QString, frame);
        QWidget* examples = openFrom(WindowId(page));
        QVERIFY(QTest::qWaitForWindowExposed(examples));
        const QImage shot = examples->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double r = shot.devicePixelRatio();
        auto* box = child<QGroupBox>(examples, frame);
        const auto pictures = box->findChildren<ExamplePicture*>();
        QCOMPARE(pictures.size(), 6);
        // The window's background: between the first two pictures.
        const QRect first = pictures[0]->geometry(), second = pictures[1]->geometry();
        const QPoint between = box->mapTo(examples, QPoint((first.right() + second.left()) / 2, first.center().y()));
        const QRgb background = shot.pixel((QPointF(between) * r).toPoint());
        // The border's black (neither a blue curve nor a red caption).
        auto dark = [](QRgb c) {
            return qGray(c) < 64 && std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) < 40;
        };
        QVERIFY(!dark(background));
        for (ExamplePicture* p : pictures) {
            const QRectF at(QPointF(p->mapTo(examples, QPoint(0, 0))) * r, QSizeF(p->size()) * r);
            // Each side: its edge (device pixels, across the side), the way
            // out, and where the run along it starts and how long it is.
            struct Side { const char* name; double edge; int outwards; bool vertical; double from, length; };
            const Side sides[] = {{"left", at.left(), -1, true, at.top(), at.height()},
                                  {"right", at.right(), 1, true, at.top(), at.height()},
                                  {"top", at.top(), -1, false, at.left(), at.width()},
                                  {"bottom", at.bottom(), 1, false, at.left(), at.width()}};
            for (const Side& side : sides) {
                // Three logical pixels in from the edge, inside the picture.
                const int start = int(std::floor(side.edge - side.outwards * 3 * r));
                for (int k = int(side.from + 4 * r); k < int(side.from + side.length - 4 * r); ++k) {
                    // (Where an axis and its arrowhead come near the side, the
                    // middle of it, the black inside is theirs.)
                    if (std::abs(k - (side.from + side.length / 2)) < 10 * r) continue;
                    auto pixel = [&](int across) {
                        return side.vertical ? shot.pixel(across, k) : shot.pixel(k, across);
                    };
                    const QString where = QStringLiteral("%1 at r = %2: the %3 side at %4")
                                              .arg(p->objectName()).arg(r).arg(side.name).arg(k);
                    int across = start, steps = 0;
                    while (steps < int(6 * r) && !dark(pixel(across))) {
                        QVERIFY2(pixel(across) != background,
                                 qPrintable(where + QStringLiteral(": the window's background inside the border")));
                        across += side.outwards;
                        ++steps;
                    }
                    int line = 0;
                    while (line < 4 && dark(pixel(across))) {
                        across += side.outwards;
                        ++line;
                    }
                    QVERIFY2(line >= 1, qPrintable(where + QStringLiteral(": no border")));
                    // The line's last pixel holds the edge, or touches it.
                    const double lastPixel = across - side.outwards + 0.5;
                    QVERIFY2(std::abs(lastPixel - side.edge) <= 1.0,
                             qPrintable(where + QStringLiteral(": the border ends %1 pixels from the edge")
                                                    .arg(lastPixel - side.edge)));
                }
            }
        }
    }
};

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
