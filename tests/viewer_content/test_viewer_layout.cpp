// Lays every viewer page out as the viewers show it (DejaVu Sans 10 pt,
// margin 8, text width = the page picture's width) and checks that it fits its
// picture and that no example expression is broken across two lines.

#include "ViewerPages.h"

#include <QFont>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

struct Picture {
    const char* folder;
    int pages;
    int width;
    int height;
};
constexpr Picture kPictures[] = {
    {"sintaxe", 4, 469, 649}, {"funcoes", 23, 469, 649}, {"instrucoes", 23, 589, 625}, {"comentarios", 19, 589, 625}};

std::string pageName(const Picture& p, int page) {
    char name[48];
    std::snprintf(name, sizeof name, "%s/%02d.html", p.folder, page);
    return name;
}

std::unique_ptr<QTextDocument> layOut(const Picture& p, int page) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont("DejaVu Sans", 10));
    doc->setDocumentMargin(8);
    doc->setTextWidth(p.width);
    doc->setHtml(QString::fromStdString(viewer::readPage(p.folder, page)));
    doc->size();  // layout is lazy: this lays out every block
    return doc;
}

TEST(ViewerLayout, EveryPageFitsItsPicture) {
    for (const Picture& p : kPictures)
        for (int page = 1; page <= p.pages; ++page) {
            const auto doc = layOut(p, page);
            EXPECT_LE(doc->size().height(), p.height) << pageName(p, page) << " runs off the bottom";
            EXPECT_LE(doc->idealWidth(), p.width + 0.5) << pageName(p, page) << " is wider than its picture";
        }
}

// Examples, function names and operation signs are the page's monospaced runs.
TEST(ViewerLayout, NoExpressionIsBrokenAcrossLines) {
    for (const Picture& p : kPictures)
        for (int page = 1; page <= p.pages; ++page) {
            const auto doc = layOut(p, page);
            for (QTextBlock block = doc->begin(); block != doc->end(); block = block.next()) {
                const QTextLayout* lines = block.layout();
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment run = it.fragment();
                    const QStringList families = run.charFormat().fontFamilies().toStringList();
                    if (!run.isValid() || !families.join(',').contains("Mono"))
                        continue;
                    const int first = run.position() - block.position();
                    const int last = first + run.length() - 1;
                    ASSERT_TRUE(lines->lineForTextPosition(first).isValid());
                    EXPECT_EQ(lines->lineForTextPosition(first).lineNumber(),
                              lines->lineForTextPosition(last).lineNumber())
                        << pageName(p, page) << ": \"" << run.text().toStdString() << "\" is split";
                }
            }
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
