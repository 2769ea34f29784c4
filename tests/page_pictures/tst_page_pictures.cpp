// The pictures of the program's windows that the instructions viewer shows:
// each compiled-in picture matches its window rendered again now, fits the
// viewer's page at a readable size, and keeps its numbered marks inside it,
// apart from each other and off the control they point to. The legends of
// the marks are written out here because the instructions pages name them.
// CTest runs it again on screens scaled by 1.25 and 2 (QT_SCALE_FACTOR): the
// pictures are then made at that ratio from the windows' own device pixels,
// and the instructions viewer shows them 1:1.

#include "app/WindowId.h"
#include "graph/core/ManualClock.h"
#include "kit/AppNavigator.h"
#include "kit/TextPicture.h"
#include "shell/PageChrome.h"
#include "shell/WindowFactory.h"
#include "tools/page_pictures/PagePictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using page_pictures::Picture;

std::vector<Picture>& rendered() {
    static std::vector<Picture> pictures;
    return pictures;
}
std::vector<page_pictures::Window>& windows() {
    static std::vector<page_pictures::Window> all;
    return all;
}

// The ratio of the screen the test runs on.
double ratio() { return qApp->devicePixelRatio(); }

// A picture's size in the viewer's page (logical pixels).
QSize logicalSize(const Picture& p) { return p.image.deviceIndependentSize().toSize(); }

const Picture* find(const QString& name) {
    for (const Picture& p : rendered())
        if (p.name == name) return &p;
    return nullptr;
}

// The first pixel where two pictures differ, or a note on their sizes.
QString difference(const QImage& compiled, const QImage& now) {
    if (compiled.size() != now.size())
        return QStringLiteral("compiled in at %1x%2, the window now gives %3x%4")
            .arg(compiled.width()).arg(compiled.height()).arg(now.width()).arg(now.height());
    const QImage a = compiled.convertToFormat(QImage::Format_RGB32);
    const QImage b = now.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2)").arg(x).arg(y);
    return {};
}

TEST(PagePictures, EveryPictureTheInstructionsUseIsMadeAndCompiledIn) {
    const QStringList names = {
        "continuidade-opcoes.png", "exemplos.png",           "infinitos-assimptotas.png",
        "infinitos-entradas.png",  "infinitos-janela.png",   "infinitos-limites.png",
        "limite-opcoes.png",       "limite.png",             "ponto-comandos.png",
        "ponto-entradas.png",      "ponto-janela.png",       "ponto-limites.png",
        "titulo.png",              "visualizador.png",
    };
    QStringList made;
    for (const Picture& p : rendered()) made << p.name;
    made.sort();
    EXPECT_EQ(made, names);
    // No picture left in the program that the tool no longer makes.
    QStringList compiled = QDir(QStringLiteral(":/viewers/instrucoes/paginas")).entryList(QDir::Files);
    compiled.sort();
    EXPECT_EQ(compiled, names);
}

TEST(PagePictures, EachCompiledPictureMatchesItsWindow) {
    if (ratio() != 1) GTEST_SKIP() << "the compiled-in pictures are made at ratio 1";
    ASSERT_FALSE(rendered().empty());
    for (const Picture& p : rendered()) {
        const QImage compiled(page_pictures::resourcePath(p.name));
        ASSERT_FALSE(compiled.isNull()) << qPrintable(p.name) << " is not in the program's resources";
        const QString diff = difference(compiled, p.image);
        EXPECT_TRUE(diff.isEmpty()) << qPrintable(p.name) << " no longer matches its window: " << qPrintable(diff)
                                    << " (the build makes it again when a window changes)";
    }
}

TEST(PagePictures, PicturesFitTheViewerAtAReadableSize) {
    for (const Picture& p : rendered()) {
        SCOPED_TRACE(qPrintable(p.name));
        const QSize size = logicalSize(p);
        EXPECT_LE(size.width(), 573);
        EXPECT_GT(size.width(), 100);
        EXPECT_GT(size.height(), 30);
        // A crop keeps the windows' 8-point text readable.
        EXPECT_LE(size.height(), 400);
        EXPECT_GE(p.scale, 0.8);
        EXPECT_LE(p.scale, 1.0);
    }
    // The crops that fit the page's width are shown at full size.
    for (const char* name : {"limite-opcoes.png", "ponto-entradas.png", "ponto-limites.png", "exemplos.png",
                             "infinitos-limites.png", "visualizador.png", "titulo.png"}) {
        const Picture* p = find(QString::fromUtf8(name));
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->scale, 1.0) << name;
    }
}

TEST(PagePictures, MarksLieInsideTheirPictureApartAndBesideTheirControl) {
    for (const Picture& p : rendered()) {
        SCOPED_TRACE(qPrintable(p.name));
        const QRect inside(QPoint(0, 0), logicalSize(p));
        for (std::size_t i = 0; i < p.callouts.size(); ++i) {
            const page_pictures::Callout& c = p.callouts[i];
            SCOPED_TRACE(qPrintable(QStringLiteral("mark %1 (%2)").arg(c.number).arg(c.control)));
            EXPECT_EQ(c.number, int(i) + 1);
            EXPECT_TRUE(inside.contains(c.mark)) << "the mark falls outside the picture";
            EXPECT_TRUE(inside.intersects(c.target)) << "the control it points to is not in the picture";
            EXPECT_FALSE(c.mark.intersects(c.target)) << "the mark covers its control";
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(c.mark.intersects(p.callouts[j].mark)) << "overlaps mark " << p.callouts[j].number;
        }
    }
}

// What each number points to, as the instructions pages explain it.
TEST(PagePictures, MarksPointToTheControlsThePagesName) {
    const std::map<QString, QStringList> legends = {
        {"titulo.png",
         {"FicheiroMenu", "ConceitoLimite", "ConceitoContinuidade", "LimitePonto", "LimitesInfinitos",
          "Instruções", "Comentários", "Sintaxe", "FunçõesDefinidas"}},
        {"limite.png", {}},
        {"limite-opcoes.png", {"Opções/Seguinte", "Opções/Anterior", "Opções/Parar", "Opções/Label3", "Opções/HScroll1"}},
        {"continuidade-opcoes.png", {"Opções/Seguinte", "Opções/Anterior", "Opções/Label3"}},
        {"ponto-entradas.png",
         {"Função1", "FimEsq", "SemBolaEsquerda", "DesenharLinha", "Função2", "InícioDir", "SemBolaDireita",
          "PontoY"}},
        {"ponto-comandos.png",
         {"Desenhar", "ApagarGráfico", "CorGráfico", "CorFundo", "EixosRad", "CopiarFunção", "Exemplos"}},
        {"ponto-limites.png",
         {"PontoLimite", "LimiteEsquerda", "LimiteDireita", "Label18", "Label19", "Frame7/Parar", "HScroll1"}},
        {"ponto-janela.png", {}},
        {"exemplos.png", {"FrameFinitos/Command1", "Fechar"}},
        {"infinitos-entradas.png",
         {"Função1", "DesenharGráfico", "ApagarGráfico", "CorGráfico", "CorFundo", "CopiarFunção", "EixosRad",
          "Exemplos"}},
        {"infinitos-limites.png",
         {"ValorPonto", "LateralInfinitoEsquerda", "LateralInfinitoDireita", "Label12", "Label13", "MenosInfinito",
          "MaisInfinito", "Label7", "Label15"}},
        {"infinitos-assimptotas.png", {"Verticais", "Oblíquas", "HorizontalEsquerda", "HorizontalDireita"}},
        {"infinitos-janela.png", {}},
        {"visualizador.png", {"Command1", "SetaE", "SetaD", "Label2"}},
    };
    for (const auto& [name, controls] : legends) {
        const Picture* p = find(name);
        ASSERT_TRUE(p) << qPrintable(name);
        QStringList marked;
        for (const page_pictures::Callout& c : p->callouts) marked << c.control;
        EXPECT_EQ(marked, controls) << qPrintable(name);
    }
}

// Each picture is made at the screen's ratio: a crop shown at full size is
// the window's own device pixels, one for one (no pixel of it enlarged from a
// smaller picture), apart from the numbered marks drawn over it.
TEST(PagePictures, PicturesAreTheWindowsDevicePixels) {
    const double r = ratio();
    for (const Picture& p : rendered()) {
        SCOPED_TRACE(qPrintable(p.name));
        EXPECT_EQ(p.image.devicePixelRatio(), r);
        const QImage* whole = nullptr;
        for (const page_pictures::Window& w : windows())
            if (w.name == p.window) whole = &w.image;
        ASSERT_TRUE(whole) << qPrintable(p.window);
        // The window itself was rendered at the ratio.
        EXPECT_EQ(whole->devicePixelRatio(), r);
        ASSERT_FALSE(p.pieces.empty());
        const QImage picture = p.image.convertToFormat(QImage::Format_RGB32);
        for (const page_pictures::PieceSource& piece : p.pieces) {
            if (piece.scale != 1 || piece.menuOpen) continue;
            int compared = 0, differing = 0;
            for (int y = 0; y < piece.inWindow.height(); ++y)
                for (int x = 0; x < piece.inWindow.width(); ++x) {
                    const QPoint inWindow = piece.inWindow.topLeft() + QPoint(x, y);
                    const QPoint inPicture = piece.inPicture + QPoint(x, y);
                    if (!whole->rect().contains(inWindow) || !picture.rect().contains(inPicture)) continue;
                    bool underMark = false;
                    for (const page_pictures::Callout& c : p.callouts)
                        underMark |= QRectF(QRectF(c.mark).topLeft() * r, QRectF(c.mark).size() * r)
                                         .adjusted(-2, -2, 2, 2)
                                         .contains(QPointF(inPicture) + QPointF(0.5, 0.5));
                    if (underMark) continue;
                    ++compared;
                    differing += picture.pixel(inPicture) != whole->pixel(inWindow);
                }
            EXPECT_GT(compared, 2000);
            EXPECT_EQ(differing, 0) << "of " << compared << " pixels";
        }
    }
}

// The instructions viewer, as the program makes it, shows each picture at the
// screen's ratio one for one: the page's device pixels where the picture
// stands are the picture's.
TEST(PagePictures, TheInstructionsViewerShowsThemOneToOne) {
    class Quiet final : public Platform {
    public:
        void messageBox(QWidget*, const QString&, Icon, const QString&) override {}
        std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
        void clipboardClear() override {}
        void clipboardSetImage(const QImage&) override {}
        std::int64_t now() const override { return clock.now(); }
        std::unique_ptr<Alarm> alarm() override { return clock.alarm(); }
        ManualClock clock;
    } platform;
    page_pictures::LivePictures live;
    kit::AppNavigator nav(platform, programWindows(std::ref(live)), &pageChrome, [] {});
    nav.show(WindowId::Form6);
    QWidget* viewer = nav.find(WindowId::Form6);
    ASSERT_TRUE(viewer);
    auto* next = viewer->findChild<QAbstractButton*>(QStringLiteral("SetaD"));
    ASSERT_TRUE(next);
    const double r = ratio();
    int checked = 0;
    for (int page = 2; page <= 23; ++page) {
        next->click();
        QFile html(QStringLiteral(":/viewers/instrucoes/%1.html").arg(page, 2, 10, QChar('0')));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(html.readAll());
        auto* shown = viewer->findChild<kit::TextPicture*>(QStringLiteral("Image1(%1)").arg(page));
        ASSERT_TRUE(shown && shown->isVisible());
        const QImage grabbed = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(grabbed.devicePixelRatio(), r);
        for (const char* name : {"ponto-limites.png", "infinitos-limites.png", "visualizador.png"}) {
            if (!text.contains(QString::fromUtf8(name))) continue;
            const Picture* p = find(QString::fromUtf8(name));
            ASSERT_TRUE(p && !p->callouts.empty()) << name;
            SCOPED_TRACE(name);
            const QImage picture = p->image.convertToFormat(QImage::Format_RGB32);
            // Where the page shows it: found by the red middle of its first mark.
            const QPoint mark = (QPointF(p->callouts.front().mark.center()) * r).toPoint();
            const QRgb red = picture.pixel(mark);
            bool found = false;
            for (int y = 0; y < grabbed.height() && !found; ++y)
                for (int x = 0; x < grabbed.width() && !found; ++x) {
                    if (grabbed.pixel(x, y) != red) continue;
                    const QPoint at = QPoint(x, y) - mark;
                    if (!grabbed.rect().contains(QRect(at, picture.size()))) continue;
                    found = grabbed.copy(QRect(at, picture.size())) == picture;
                }
            EXPECT_TRUE(found) << "the page does not show the picture's pixels one for one";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3);
}

} // namespace

int main(int argc, char** argv) {
    // The screen the program is laid out for, at the factor CTest asks for.
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    page_pictures::useOffscreenScreen();
    if (!factor.isEmpty()) qputenv("QT_SCALE_FACTOR", factor);
    QApplication app(argc, argv);
    page_pictures::prepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    try {
        rendered() = page_pictures::renderAll(&windows());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rendering the pictures failed: %s\n", e.what());
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    rendered().clear();
    windows().clear();
    return status;
}
