#pragma once
// What the page tests and benchmarks share: a window factory that builds the
// pages under test and plain stand-ins for every other window, and look-ups of
// a window's controls by their design names.

#include "app/WindowId.h"
#include "tests/support/EventLoop.h"
#include "graph/Frame.h"
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "kit/AppNavigator.h"
#include "shell/PageChrome.h"
#include "tests/support/FakePlatform.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRgb>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>

class Platform;

// The colours a test reads from a graph window's pixels (opaque).
inline constexpr QRgb kWhite = 0xFFFFFFFFu;
inline constexpr QRgb kBlack = 0xFF000000u;
inline constexpr QRgb kBlue = 0xFF0000FFu;

// The pixel of `image` (one of the surface's pictures) at a world point.
inline QRgb pixelAtWorld(const Surface& surface, const QImage& image, double x, double y) {
    const ScaleMapping& m = surface.mapping();
    return image.pixel(m.pixelColumn(float(x)), m.pixelRow(float(y))) | kBlack;
}
// Where a ball centred on (x, y) stands: its top-left corner dx and dy of
// the margins left of and above the point (0.6 centres a lesson's ball).
inline QPoint ballCornerAt(const Surface& surface, const FrameVars& f, double x, double y, double dx = 0.6,
                           double dy = 0.6) {
    const ScaleMapping& m = surface.mapping();
    return {m.pixelColumn(float(x - dx * f.MargemX)), m.pixelRow(float(y + dy * f.MargemY))};
}

// What a graph page shows: its graph window as seen and as kept, every
// picture over it that is shown and where, every label's text. Coming back
// to a page must leave all of it as it was.
struct GraphShown {
    QImage screen, kept;
    std::map<QString, QPoint> pictures;
    std::map<QString, QString> labels;
};
inline GraphShown graphShown(const QWidget* page, Surface* picture1) {
    GraphShown s{picture1->screenImage(), picture1->Image(), {}, {}};
    for (const Overlay* o : picture1->findChildren<Overlay*>())
        if (o->isVisibleTo(picture1)) s.pictures[o->objectName()] = o->clientPosition();
    for (const QLabel* l : page->findChildren<QLabel*>())
        if (!l->objectName().isEmpty()) s.labels[l->objectName()] = l->text();
    return s;
}
// What differs between two showings, empty when nothing does.
inline QByteArray graphDifferences(const GraphShown& a, const GraphShown& b) {
    QByteArrayList d;
    if (a.screen != b.screen) d << "screen pixels";
    if (a.kept != b.kept) d << "kept pixels";
    if (a.pictures != b.pictures) d << "pictures over the graph";
    for (const auto& [name, text] : a.labels)
        if (b.labels.count(name) && b.labels.at(name) != text) d << name.toUtf8();
    return d.join(", ");
}

// A window the factory below builds for real.
template <WindowId Id, class Window>
struct Built {
    static constexpr WindowId id = Id;
    using type = Window;
};

// An empty window standing in for one a test does not build; it keeps the
// window it was opened for, as the examples window does.
class StandIn final : public QWidget, public kit::OpenedFor {
public:
    void openedFor(WindowId origin) override { openedFrom = origin; }
    std::optional<WindowId> openedFrom;
};

// The window a stand-in was opened for (none for any other window).
inline std::optional<WindowId> standInOrigin(const QWidget* window) {
    const auto* standIn = dynamic_cast<const StandIn*>(window);
    return standIn ? standIn->openedFrom : std::nullopt;
}

// Builds the listed windows and a named, empty stand-in for any other, so a
// test can tell that a window was shown.
template <class... Entries>
QWidget* buildOrStandIn(WindowId id, kit::Navigator& nav, Platform& platform) {
    QWidget* built = nullptr;
    ((built = built ? built : (id == Entries::id ? new typename Entries::type(nav, platform) : nullptr)), ...);
    if (built) return built;
    auto* standIn = new StandIn;
    standIn->setObjectName(QStringLiteral("StandIn%1").arg(int(id)));
    return standIn;
}

// A control of `window` by its design name; the test stops at once when it is missing.
template <class T>
T* control(const QObject* window, const QString& name) {
    T* w = window->findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}
template <class T>
T* control(const QObject* window, const char* name) {
    return control<T>(window, QString::fromUtf8(name));
}

// The page a test drives: shown through a real navigator on a fake platform
// (no sleeping; message boxes recorded), and its controls by kind and design name.
template <class Page, WindowId Id>
struct PageUnderTest {
    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<kit::AppNavigator> nav;
    int quits = 0;  // times the program was ended
    QPointer<Page> page;

    // A fresh platform and navigator showing the page; `page` is null on failure.
    void open() {
        platform = std::make_unique<FakePlatform>();
        quits = 0;
        nav = std::make_unique<kit::AppNavigator>(*platform, &buildOrStandIn<Built<Id, Page>>, &pageChrome, [this] { ++quits; });
        nav->show(Id);
        page = dynamic_cast<Page*>(nav->find(Id));
    }
    // Discards every window, deleted before the platform they use.
    void close() {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform.reset();
    }

    template <class T>
    T* get(const char* name) {
        return control<T>(page, name);
    }
    QLineEdit* text(const char* name) { return get<QLineEdit>(name); }
    QRadioButton* option(const char* name) { return get<QRadioButton>(name); }
    QToolButton* button(const char* name) { return get<QToolButton>(name); }
    QLabel* label(const char* name) { return get<QLabel>(name); }
    Surface* picture1() { return get<Surface>("Picture1"); }
};

// One page shown through a real navigator on the given platform, for benchmarks.
template <class PlatformType, WindowId Id, class Page>
struct ShownPage {
    PlatformType platform;
    kit::AppNavigator nav{platform, &buildOrStandIn<Built<Id, Page>>, &pageChrome, [] {}};
    Page* form = nullptr;

    ShownPage() {
        nav.show(Id);
        form = dynamic_cast<Page*>(nav.find(Id));
        runEventLoopOnce();
    }
    template <class T>
    T* get(const char* name) {
        return control<T>(form, name);
    }
};
