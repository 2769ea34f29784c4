// The pictures of the program's windows that the instructions viewer shows:
// each compiled-in picture matches its window rendered again now, fits the
// viewer's page at a readable size, and keeps its numbered marks inside it,
// apart from each other and off the control they point to. The legends of
// the marks are written out here because the instructions pages name them.

#include "tools/page_pictures/PagePictures.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <map>
#include <vector>

namespace {

using page_pictures::Picture;

std::vector<Picture>& rendered() {
    static std::vector<Picture> pictures;
    return pictures;
}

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
        EXPECT_LE(p.image.width(), 573);
        EXPECT_GT(p.image.width(), 100);
        EXPECT_GT(p.image.height(), 30);
        if (p.overview) {
            // A whole window, as wide as the viewer's page allows, in its proportions.
            EXPECT_EQ(p.image.width(), 573);
            EXPECT_LE(p.image.height(), 420);
            EXPECT_LT(p.scale, 0.8);
        } else {
            // A crop keeps the windows' 8-point text readable.
            EXPECT_LE(p.image.height(), 400);
            EXPECT_GE(p.scale, 0.8);
            EXPECT_LE(p.scale, 1.0);
        }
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
        const QRect inside = p.image.rect();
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

} // namespace

int main(int argc, char** argv) {
    page_pictures::useOffscreenScreen();
    QApplication app(argc, argv);
    page_pictures::prepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    try {
        rendered() = page_pictures::renderAll();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rendering the pictures failed: %s\n", e.what());
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    rendered().clear();
    return status;
}
