// Lays every page of text out as the program shows it (the one font, margin
// and stylesheet of kit::textPage, at the picture's width, with the pictures
// of the windows the program makes at the screen's ratio) and checks that it
// fits its picture, that no example expression, formula or legend number is
// broken across two lines, and that every picture of a window is shown at
// 80 % of its size or more. CTest runs it at factor 1 (a 1024 x 768 screen),
// at the factor a 1920 x 1080 screen gets and at the factor F11 gives there.

#include "kit/Projector.h"
#include "kit/TextPicture.h"
#include "tools/page_pictures/PagePictures.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The pictures of the windows as the program makes them at this screen's
// ratio, and each one's scale (picture pixels per window pixel).
std::map<QString, double>& pictureScales() {
    static std::map<QString, double> scales;
    return scales;
}
std::vector<page_pictures::Window>& windows() {
    static std::vector<page_pictures::Window> all;
    return all;
}
page_pictures::LivePictures& livePictures() {
    static page_pictures::LivePictures pictures;
    return pictures;
}

struct Picture {
    std::string resource;  // ":/…/NN.html"
    int width;
    int height;
};

std::vector<Picture> viewerPages() {
    struct Viewer {
        const char* folder;
        int pages;
        int width;
        int height;
    };
    constexpr Viewer kViewers[] = {
        {"sintaxe", 4, 469, 649}, {"funcoes", 23, 469, 649}, {"instrucoes", 24, 589, 625}, {"comentarios", 23, 589, 625}};
    std::vector<Picture> pages;
    for (const Viewer& v : kViewers)
        for (int page = 1; page <= v.pages; ++page)
            pages.push_back({QStringLiteral(":/viewers/%1/%2.html").arg(v.folder).arg(page, 2, 10, QChar('0')).toStdString(),
                             v.width, v.height});
    return pages;
}

// The limit lesson: the cover fills the graph window's client area; the
// others stand in the column right of the graph window, above the options.
std::vector<Picture> lessonPictures(const char* folder, int last, int unused = -1) {
    std::vector<Picture> pages{{std::string(":/lessons/") + folder + "/capa.html", 627, 627}};
    for (int k = 0; k <= last; ++k)
        if (k != unused)
            pages.push_back(
                {QStringLiteral(":/lessons/%1/%2.html").arg(folder).arg(k, 2, 10, QChar('0')).toStdString(), 369, 620});
    return pages;
}
std::vector<Picture> limitLessonPictures() { return lessonPictures("limite", 34, 7); }
std::vector<Picture> continuityLessonPictures() { return lessonPictures("continuidade", 7); }

// The pictures a page shows (<img src=":/…">) that are not in the program.
QStringList missingImages(const QString& html) {
    QStringList missing;
    static const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const QString source = it.next().captured(1);
        if (!QFile::exists(source)) missing << source;
    }
    return missing;
}

// The page as the program paints it: a TextPicture at the screen's ratio,
// with the pictures of the windows made at that ratio.
std::unique_ptr<kit::TextPicture> layOut(const Picture& p) {
    const QString resource = QString::fromStdString(p.resource);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QStringList missing = missingImages(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(missing.isEmpty()) << p.resource << " shows missing pictures: " << missing.join(", ").toStdString();
    auto picture = std::make_unique<kit::TextPicture>(resource, QSize(p.width, p.height));
    picture->setPictureSource([](const QString& source, qreal ratio) { return livePictures()(source, ratio); });
    picture->prepare();  // layout is lazy: this lays out every block
    return picture;
}

void expectFits(const std::vector<Picture>& pictures) {
    for (const Picture& p : pictures) {
        const auto page = layOut(p);
        if (!page) {
            ADD_FAILURE() << p.resource << " is missing";
            continue;
        }
        const QTextDocument* doc = &page->document();
        EXPECT_LE(doc->size().height(), p.height) << p.resource << " runs off the bottom";
        EXPECT_LE(doc->idealWidth(), p.width + 0.5) << p.resource << " is wider than its picture";
    }
}

// Examples, function names and operation signs are the viewer pages'
// monospaced runs; formulas are the runs in an explicitly named font (the
// lessons' span.f; ordinary text takes the page's default font and names
// none). Neither may be split.
bool isExpression(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.join(',').contains("Mono") || families.contains("DejaVu Sans");
}

void expectNoSplitExpressions(const std::vector<Picture>& pictures) {
    for (const Picture& p : pictures) {
        const auto page = layOut(p);
        if (!page) {
            ADD_FAILURE() << p.resource << " is missing";
            continue;
        }
        const QTextDocument* doc = &page->document();
        for (QTextBlock block = doc->begin(); block != doc->end(); block = block.next()) {
            const QTextLayout* lines = block.layout();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment run = it.fragment();
                if (!run.isValid() || !isExpression(run.charFormat())) continue;
                const int first = run.position() - block.position();
                const int last = first + run.length() - 1;
                ASSERT_TRUE(lines->lineForTextPosition(first).isValid());
                EXPECT_EQ(lines->lineForTextPosition(first).lineNumber(), lines->lineForTextPosition(last).lineNumber())
                    << p.resource << ": \"" << run.text().toStdString() << "\" is split";
            }
        }
    }
}

// The numbers of a picture's legend ("1", "2, 3", "6 e 7"): each stands on
// one line beside its item.
void expectLegendNumbersOnOneLine(const std::vector<Picture>& pictures) {
    static const QRegularExpression legendNumber(QStringLiteral("^\\s*\\d+(\\s*(,|e|a|–)\\s*\\d+)*\\s*$"));
    for (const Picture& p : pictures) {
        const auto page = layOut(p);
        if (!page) continue;
        const QTextDocument* doc = &page->document();
        for (QTextBlock block = doc->begin(); block != doc->end(); block = block.next()) {
            const QString text = block.text().replace(QChar(0xa0), QChar(' '));
            if (!legendNumber.match(text).hasMatch()) continue;
            EXPECT_EQ(block.layout()->lineCount(), 1) << p.resource << ": the legend number \"" << text.toStdString()
                                                      << "\" is broken across lines";
        }
    }
}

// Every picture a page shows is a picture of a window the program makes, shown
// at no less than 80 % of the window's size: smaller, its 8-point text cannot
// be read.
void expectPicturesReadable(const std::vector<Picture>& pictures) {
    int shown = 0;
    for (const Picture& p : pictures) {
        const auto page = layOut(p);
        if (!page) continue;
        const QTextDocument* doc = &page->document();
        for (QTextBlock block = doc->begin(); block != doc->end(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat()) continue;
                const QTextImageFormat image = format.toImageFormat();
                const QString name = image.name().section('/', -1);
                const auto scale = pictureScales().find(name);
                ASSERT_NE(scale, pictureScales().end()) << p.resource << " shows " << name.toStdString()
                                                        << ", which is not a picture of a window";
                // Width and height the page may give the picture, against its own.
                const QVariant own = doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc") + image.name()));
                const QSizeF natural = own.userType() == QMetaType::QImage ? own.value<QImage>().deviceIndependentSize()
                                                                           : own.value<QPixmap>().deviceIndependentSize();
                double reduced = 1;
                if (image.hasProperty(QTextFormat::ImageWidth) && natural.width() > 0)
                    reduced = std::min(reduced, image.width() / natural.width());
                if (image.hasProperty(QTextFormat::ImageHeight) && natural.height() > 0)
                    reduced = std::min(reduced, image.height() / natural.height());
                EXPECT_GE(scale->second * reduced, 0.8 - 1e-9)
                    << p.resource << " shows " << name.toStdString() << " at " << std::lround(100 * scale->second * reduced)
                    << " % of the window's size";
                ++shown;
            }
    }
    EXPECT_GT(shown, 10) << "the instructions show the pictures of the windows";
}

TEST(ViewerLayout, EveryPageFitsItsPicture) { expectFits(viewerPages()); }
TEST(ViewerLayout, NoExpressionIsBrokenAcrossLines) { expectNoSplitExpressions(viewerPages()); }
TEST(ViewerLayout, LegendNumbersStayOnOneLine) { expectLegendNumbersOnOneLine(viewerPages()); }
TEST(ViewerLayout, PicturesOfTheWindowsAreShownAtAReadableSize) { expectPicturesReadable(viewerPages()); }

// The factors CTest runs this test at (ZENTARI_LAYOUT_FACTORS) include the one
// F11 gives every window with a projector mode on a 1920 x 1080 screen.
TEST(ViewerLayout, RunsAtTheFactorsOfTheProjectorMode) {
    if (qApp->devicePixelRatio() != 1) GTEST_SKIP() << "checked in the run at factor 1";
    std::set<QString> run;
    for (const QString& f : qEnvironmentVariable("ZENTARI_LAYOUT_FACTORS").split(' ', Qt::SkipEmptyParts))
        run.insert(QString::number(f.toDouble(), 'f', 2));
    const std::set<QString> projecting = {"Form1", "Form10", "Form7", "Form8", "Form2"};
    int checked = 0;
    for (const page_pictures::Window& w : windows()) {
        if (!projecting.count(w.name)) continue;
        const double factor = kit::projectorFactor(QSize(1920, 1080), w.image.deviceIndependentSize().toSize(), 1.4);
        EXPECT_TRUE(run.count(QString::number(factor, 'f', 2)))
            << w.name.toStdString() << " projects at " << factor << " on a 1920 x 1080 screen";
        ++checked;
    }
    EXPECT_GE(checked, 3);
}
TEST(LessonPictureLayout, EveryLimitLessonPictureFitsItsPlace) { expectFits(limitLessonPictures()); }
TEST(LessonPictureLayout, NoFormulaIsBrokenAcrossLines) { expectNoSplitExpressions(limitLessonPictures()); }
TEST(LessonPictureLayout, EveryContinuityLessonPictureFitsItsPlace) { expectFits(continuityLessonPictures()); }
TEST(LessonPictureLayout, NoContinuityFormulaIsBrokenAcrossLines) {
    expectNoSplitExpressions(continuityLessonPictures());
}

}  // namespace

int main(int argc, char** argv) {
    // The screen the program is laid out for, at the factor CTest asks for.
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    page_pictures::useOffscreenScreen();
    if (!factor.isEmpty()) qputenv("QT_SCALE_FACTOR", factor);
    QApplication app(argc, argv);
    page_pictures::prepareApplication();
    testing::InitGoogleTest(&argc, argv);
    try {
        for (const page_pictures::Picture& p : page_pictures::renderAll(&windows())) pictureScales()[p.name] = p.scale;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rendering the pictures of the windows failed: %s\n", e.what());
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    windows().clear();
    return status;
}
