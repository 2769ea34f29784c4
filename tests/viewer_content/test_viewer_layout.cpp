// Lays every page of text out as the program shows it (the one font, margin
// and stylesheet of kit::textPage, at the picture's width) and checks that it
// fits its picture and that no example expression or formula is broken
// across two lines.

#include "kit/TextPicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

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
        {"sintaxe", 4, 469, 649}, {"funcoes", 23, 469, 649}, {"instrucoes", 24, 589, 625}, {"comentarios", 19, 589, 625}};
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

std::unique_ptr<QTextDocument> layOut(const Picture& p) {
    QFile file(QString::fromStdString(p.resource));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QString html = QString::fromUtf8(file.readAll());
    const QStringList missing = missingImages(html);
    EXPECT_TRUE(missing.isEmpty()) << p.resource << " shows missing pictures: " << missing.join(", ").toStdString();
    auto doc = kit::textPage(html, p.width, QString::fromStdString(p.resource));
    doc->size();  // layout is lazy: this lays out every block
    return doc;
}

void expectFits(const std::vector<Picture>& pictures) {
    for (const Picture& p : pictures) {
        const auto doc = layOut(p);
        if (!doc) {
            ADD_FAILURE() << p.resource << " is missing";
            continue;
        }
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
        const auto doc = layOut(p);
        if (!doc) {
            ADD_FAILURE() << p.resource << " is missing";
            continue;
        }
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

TEST(ViewerLayout, EveryPageFitsItsPicture) { expectFits(viewerPages()); }
TEST(ViewerLayout, NoExpressionIsBrokenAcrossLines) { expectNoSplitExpressions(viewerPages()); }
TEST(LessonPictureLayout, EveryLimitLessonPictureFitsItsPlace) { expectFits(limitLessonPictures()); }
TEST(LessonPictureLayout, NoFormulaIsBrokenAcrossLines) { expectNoSplitExpressions(limitLessonPictures()); }
TEST(LessonPictureLayout, EveryContinuityLessonPictureFitsItsPlace) { expectFits(continuityLessonPictures()); }
TEST(LessonPictureLayout, NoContinuityFormulaIsBrokenAcrossLines) {
    expectNoSplitExpressions(continuityLessonPictures());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
