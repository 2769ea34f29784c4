// Renders a page of text as the program paints it and saves it as a PNG:
//   render_page <page> <width>x<height> <out.png> [scale]
// <page> is a resource (":/lessons/limite/03.html") or a file; a file is read
// from disk with the compiled stylesheet, so a page can be seen before the
// program is built again. `scale` (default 1) paints it larger, as on a
// screen with more pixels per inch.

#include "kit/TextPicture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$"))
                                             .match(args.value(2));
    if (args.size() < 4 || !size.hasMatch()) {
        std::fprintf(stderr, "usage: render_page <page> <width>x<height> <out.png> [scale]\n");
        return 2;
    }
    const QSize design(size.captured(1).toInt(), size.captured(2).toInt());
    const double scale = args.size() > 4 ? args.at(4).toDouble() : 1.0;
    if (!(scale > 0)) {
        std::fprintf(stderr, "render_page: the scale must be a positive number\n");
        return 2;
    }
    QString page = args.at(1);
    if (!page.startsWith(QLatin1String(":/")) && !QFileInfo::exists(page)) {
        std::fprintf(stderr, "render_page: %s not found\n", qPrintable(page));
        return 1;
    }
    kit::TextPicture picture(page, design, QStringLiteral("?"));
    picture.resize(design * scale);
    const double height = picture.document().size().height();
    QImage image = picture.grab().toImage();
    if (!image.save(args.at(3))) {
        std::fprintf(stderr, "render_page: cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    std::printf("%s: laid out %.0f px high of %d (%s)\n", qPrintable(page), height, design.height(),
                height <= design.height() ? "fits" : "RUNS OFF THE BOTTOM");
    return height <= design.height() ? 0 : 3;
}
