// Writes the pictures of the program's windows that the instructions viewer
// shows, rendered from the real windows in their opening state:
//   page_pictures OUTDIR [--legend] [--windows]
// The build runs it and compiles the pictures into the program. --legend
// also prints each picture's size and what its numbered marks point to;
// --windows also writes each window whole (Form7.png), to choose crops from.

#include "tools/page_pictures/PagePictures.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <exception>

namespace {

// The offscreen platform's notices (no runtime folder, no raising of windows)
// say nothing about the pictures; everything else is passed on.
QtMessageHandler passOn = nullptr;
void quietNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
                                 text == QLatin1String("This plugin does not support raise()")))
        return;
    if (passOn) passOn(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    passOn = qInstallMessageHandler(quietNotices);
    page_pictures::useOffscreenScreen();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList options = args.mid(2);
    const bool legend = options.contains(QLatin1String("--legend"));
    const bool wholeWindows = options.contains(QLatin1String("--windows"));
    if (args.size() < 2 || options.size() != int(legend) + int(wholeWindows)) {
        std::fprintf(stderr, "usage: page_pictures OUTDIR [--legend] [--windows]\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "page_pictures: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    page_pictures::prepareApplication();

    std::vector<page_pictures::Picture> pictures;
    std::vector<page_pictures::Window> windows;
    try {
        pictures = page_pictures::renderAll(wholeWindows ? &windows : nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "page_pictures: %s\n", e.what());
        return 1;
    }
    for (const page_pictures::Window& w : windows) {
        if (!w.image.save(out.filePath(w.name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "page_pictures: cannot write %s.png\n", qPrintable(w.name));
            return 1;
        }
    }
    int status = 0;
    for (const page_pictures::Picture& picture : pictures) {
        // Written whole or not at all, so a failed run never leaves half a picture
        // that the next build would take as up to date.
        QSaveFile file(out.filePath(picture.name));
        if (!file.open(QIODevice::WriteOnly) || !picture.image.save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "page_pictures: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QSize size = picture.image.size();
        if (size.width() > page_pictures::kMaxWidth || size.height() > page_pictures::kMaxHeight) {
            std::fprintf(stderr, "page_pictures: %s is %dx%d, larger than %dx%d\n", qPrintable(picture.name),
                         size.width(), size.height(), page_pictures::kMaxWidth, page_pictures::kMaxHeight);
            status = 1;
        }
        if (legend) {
            std::printf("%s %dx%d scale %.3f\n", qPrintable(picture.name), size.width(), size.height(),
                        picture.scale);
            for (const page_pictures::Callout& c : picture.callouts)
                std::printf("  %d %s\n", c.number, qPrintable(c.control));
        }
    }
    return status;
}
