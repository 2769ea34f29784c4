// The projector mode of the program's own windows on a 1920 x 1080 screen
// (the program shown at 1.4 there): F11 and the "Ficheiro" item, the page
// full screen and centred, as large as the screen's height holds it, the
// bold look of its graph window and result labels, Escape, and the window
// exactly as it was afterwards.

#include "app/WindowId.h"
#include "graph/Surface.h"
#include "graph/core/Fonts.h"
#include "kit/AppNavigator.h"
#include "kit/PageWindow.h"
#include "kit/Projector.h"
#include "kit/Widgets.h"
#include "shell/PageChrome.h"
#include "shell/WindowFactory.h"
#include "tests/support/FakePlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(WindowId)

namespace {

constexpr QRgb kCurveBlue = 0xFF0000FFu;

bool dark(QRgb pixel) { return qGray(pixel) < 128; }

// The longest run of pixels for which `in` holds along column `c` of the
// image, between rows `from` and `to`.
template <class In>
int longestRunInColumn(const QImage& image, int c, int from, int to, In in) {
    int best = 0, run = 0;
    for (int r = std::max(from, 0); r <= std::min(to, image.height() - 1); ++r) {
        run = in(image.pixel(c, r) | 0xFF000000u) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// The rows of ink (pixels not white) in a box of the image: its height.
int inkHeight(const QImage& image, const QRect& box) {
    int top = -1, bottom = -1;
    for (int r = box.top(); r <= box.bottom(); ++r)
        for (int c = box.left(); c <= box.right(); ++c)
            if ((image.pixel(c, r) | 0xFF000000u) != 0xFFFFFFFFu) {
                if (top < 0) top = r;
                bottom = r;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

class ProjectorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<kit::AppNavigator> nav;

    kit::PageWindow* page(WindowId id) const { return qobject_cast<kit::PageWindow*>(nav->find(id)); }
    kit::PageWindow* open(WindowId id) {
        nav->show(id);
        kit::PageWindow* p = page(id);
        p->activateWindow();
        if (!QTest::qWaitForWindowActive(p)) qWarning("page not active");
        return p;
    }
    static void key(QWidget* window, Qt::Key k) {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, k);
    }
    template <class T>
    static T* get(QWidget* window, const char* name) {
        T* w = window->findChild<T*>(QString::fromUtf8(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    static Surface* picture1(QWidget* window) { return get<Surface>(window, "Picture1"); }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        platform = std::make_unique<FakePlatform>();
        nav = std::make_unique<kit::AppNavigator>(*platform, &createWindow, &pageChrome, [] {});
        nav->show(WindowId::Form2);
    }
    void cleanup() {
        nav.reset();
        platform.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theScreenUnderTest() {
        QCOMPARE(kit::screenDevicePixels(QGuiApplication::primaryScreen()), QSize(1920, 1080));
        QVERIFY(std::abs(page(WindowId::Form2)->devicePixelRatioF() - 1.4) < 1e-4);
    }

    // F11 on every window with a menu bar: full screen, the client centred
    // below the menu bar, the whole as tall as the screen (within the
    // hundredth the factor is rounded down to); F11 again: the window as it was.
    void f11OnAndOff_data() {
        QTest::addColumn<WindowId>("id");
        QTest::newRow("point-limit page") << WindowId::Form1;
        QTest::newRow("infinite-limits page") << WindowId::Form10;
        QTest::newRow("limit lesson") << WindowId::Form7;
        QTest::newRow("continuity lesson") << WindowId::Form8;
        QTest::newRow("title page") << WindowId::Form2;
    }
    void f11OnAndOff() {
        QFETCH(WindowId, id);
        kit::PageWindow* p = open(id);
        const QRect geometry = p->geometry();
        const QSize client = p->client()->size();

        key(p, Qt::Key_F11);
        QTRY_VERIFY(p->isFullScreen());
        QVERIFY(p->projecting());
        const double ratio = p->devicePixelRatioF();
        QVERIFY2(ratio > 1.4, qPrintable(QString::number(ratio)));
        QTRY_COMPARE(p->size(), p->screen()->geometry().size());
        // Not stretched: the client keeps its design size, centred across.
        QCOMPARE(p->client()->size(), client);
        const QPoint at = p->client()->mapTo(p, QPoint(0, 0));
        QVERIFY(std::abs(at.x() - (p->width() - client.width()) / 2) <= 1);
        QVERIFY(at.y() >= p->menuBar()->height());
        // Menu bar and client fill the 1080 device pixels but for the rounding.
        const double used = (p->menuBar()->height() + client.height()) * ratio;
        QVERIFY2(used <= 1080 && used > 1080 - 0.01 * 740, qPrintable(QString::number(used)));

        key(p, Qt::Key_F11);
        QTRY_VERIFY(!p->isFullScreen());
        QVERIFY(!p->projecting());
        // The client area where and as large as it was (the offscreen
        // platform draws no frame around a window that was full screen).
        QTRY_COMPARE(p->geometry(), geometry);
        QCOMPARE(p->minimumSize(), geometry.size());
        QCOMPARE(p->maximumSize(), geometry.size());
        QCOMPARE(p->client()->size(), client);
        QVERIFY(std::abs(p->devicePixelRatioF() - 1.4) < 1e-4);
    }

    // The item of "Ficheiro" does what F11 does, on every window that has one.
    void ficheiroItem() {
        kit::PageWindow* p = open(WindowId::Form10);
        auto* item = get<QAction>(p, "ModoProjecção");
        QCOMPARE(item->text().remove(QLatin1Char('&')), QString::fromUtf8("Modo de projecção"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F11));
        QVERIFY(get<QMenu>(p, "Ficheiro")->actions().contains(item));
        item->trigger();
        QTRY_VERIFY(p->isFullScreen());
        item->trigger();
        QTRY_VERIFY(!p->isFullScreen());
        for (WindowId id : {WindowId::Form2, WindowId::Form1, WindowId::Form7, WindowId::Form8}) {
            nav->show(id);
            QVERIFY(get<QMenu>(page(id), "Ficheiro")->actions().contains(get<QAction>(page(id), "ModoProjecção")));
        }
    }

    // In projector mode the graph is drawn with pens at least 3 device pixels
    // wide and axis numbers at least 14 pixels tall; a result label's text is
    // at least 24 pixels tall. Out of it, the ordinary one-pixel look again.
    void boldLook() {
        kit::PageWindow* p = open(WindowId::Form1);
        get<QAbstractButton>(p, "Desenhar")->click();
        Surface* s = picture1(p);
        auto axisWidth = [&] {
            const QImage image = s->deviceImage();
            const ScaleMapping& m = s->mapping();
            return longestRunInColumn(image, m.pixelColumn(6.5f), m.pixelRow(0.5f), m.pixelRow(-0.5f),
                                      [](QRgb c) { return dark(c); });
        };
        QCOMPARE(axisWidth(), 1);

        key(p, Qt::Key_F11);
        QTRY_VERIFY(p->isFullScreen());
        QVERIFY(s->pixelRatio() > 1.4);
        get<QAbstractButton>(p, "Desenhar")->click();  // the frame and the curve again
        const QImage image = s->deviceImage();
        const ScaleMapping& m = s->mapping();
        QVERIFY2(axisWidth() >= 3, qPrintable(QString::number(axisWidth())));
        // The curve x+1 crosses x = -5 at y = -4: at least 3 blue pixels tall there.
        const int curve = longestRunInColumn(image, m.pixelColumn(-5.0f), m.pixelRow(-3.0f), m.pixelRow(-5.0f),
                                             [](QRgb c) { return c == kCurveBlue; });
        QVERIFY2(curve >= 3, qPrintable(QString::number(curve)));
        // The numbers: a 14-pixel font at least, and digits that show it.
        QCOMPARE(s->FontName(), QString("MS Serif"));
        QVERIFY(s->printedFontSize() * 96.0 / 72.0 * s->pixelRatio() >= 14);
        const QRect belowTen(m.pixelColumn(9.6f), m.pixelRow(0) + 4, m.pixelColumn(10.6f) - m.pixelColumn(9.6f),
                             m.pixelRow(-1.0f) - m.pixelRow(0) - 4);
        QVERIFY2(inkHeight(image, belowTen) >= 10, qPrintable(QString::number(inkHeight(image, belowTen))));

        // A verdict in projector mode: 24 device pixels tall.
        get<QRadioButton>(p, "LimiteDireita")->click();
        platform->runAnimations();
        auto* result = get<kit::ResultLabel>(p, "Label19");
        QCOMPARE(result->text(), QString::fromUtf8("-1"));
        QVERIFY(QFontInfo(result->shownFont()).pixelSize() * p->devicePixelRatioF() >= 24);

        key(p, Qt::Key_F11);
        QTRY_VERIFY(!p->isFullScreen());
        QVERIFY(QFontInfo(result->shownFont()).pixelSize() * p->devicePixelRatioF() < 20);
        get<QAbstractButton>(p, "Desenhar")->click();
        QCOMPARE(axisWidth(), 1);
    }

    // Escape leaves the projector mode only when no walk is running or
    // paused: then it is the page's (Parar/Continuar).
    void escapeOnlyWhenNothingRuns() {
        kit::PageWindow* p = open(WindowId::Form1);
        get<QAbstractButton>(p, "Desenhar")->click();
        key(p, Qt::Key_F11);
        QTRY_VERIFY(p->isFullScreen());
        get<QLineEdit>(p, "Função1")->setFocus();

        get<QRadioButton>(p, "LimiteDireita")->click();  // the walk starts, not run yet
        QVERIFY(p->animationOn());
        key(p, Qt::Key_Escape);
        QVERIFY(p->projecting());
        get<QAbstractButton>(p, "Parar")->click();       // paused
        key(p, Qt::Key_Escape);
        QVERIFY(p->projecting());
        get<QAbstractButton>(p, "Continuar")->click();
        platform->runAnimations();
        QVERIFY(!p->animationOn());
        QCOMPARE(get<QLabel>(p, "Label19")->text(), QString::fromUtf8("-1"));

        key(p, Qt::Key_Escape);
        QVERIFY(!p->projecting());
        QTRY_VERIFY(!p->isFullScreen());
        // Out of it, Escape changes nothing.
        key(p, Qt::Key_Escape);
        QVERIFY(!p->isFullScreen());
    }

    // A page chosen from a projecting page's menu projects in its place;
    // closing it gives the title page back at the program's factor.
    void projectionFollowsTheMenus() {
        kit::PageWindow* title = page(WindowId::Form2);
        const QRect titleGeometry = title->geometry();
        kit::PageWindow* p = open(WindowId::Form1);
        key(p, Qt::Key_F11);
        QTRY_VERIFY(p->isFullScreen());
        get<QAction>(p, "LimitesInfinitos")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kit::PageWindow* next = page(WindowId::Form10);
        QVERIFY(next && next->projecting());
        QTRY_VERIFY(next->isFullScreen());
        QVERIFY(!page(WindowId::Form1));
        get<QAction>(next, "FecharPágina")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!title->projecting());
        QVERIFY(std::abs(title->devicePixelRatioF() - 1.4) < 1e-4);
        QTRY_COMPARE(title->geometry(), titleGeometry);
    }
};

QTEST_MAIN(ProjectorTest)
#include "tst_projector.moc"
