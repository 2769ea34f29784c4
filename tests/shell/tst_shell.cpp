// The navigator and the windows around it, with stand-ins for the graph
// pages: the title page at start, every window's menu bar, showing and closing
// the single-instance windows, activation, nested event loops that outlive
// their page, and the four reference viewers.

#include "app/WindowId.h"
#include "tests/support/EventLoop.h"
#include "graph/core/Fonts.h"
#include "graph/Surface.h"
#include "lessons/continuity/Form8.h"
#include "lessons/limit/Form7.h"
#include "kit/Animation.h"
#include "kit/AppNavigator.h"
#include "shell/Form2.h"
#include "shell/PageChrome.h"
#include "shell/ScreenFactor.h"
#include "graph/core/Layout.h"
#include "kit/PageWindow.h"
#include "kit/TextPicture.h"
#include "shell/ViewerWindow.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <qpa/qwindowsysteminterface.h>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(WindowId)

namespace {

const WindowId allIds[] = {WindowId::Form1, WindowId::Form2, WindowId::Form3, WindowId::Form4,
                           WindowId::Form5, WindowId::Form6, WindowId::Form7, WindowId::Form8,
                           WindowId::Form10, WindowId::Form11};

QString nameOf(WindowId id) {
    switch (id) {
    case WindowId::Form1: return "Form1";
    case WindowId::Form2: return "Form2";
    case WindowId::Form3: return "Form3";
    case WindowId::Form4: return "Form4";
    case WindowId::Form5: return "Form5";
    case WindowId::Form6: return "Form6";
    case WindowId::Form7: return "Form7";
    case WindowId::Form8: return "Form8";
    case WindowId::Form10: return "Form10";
    case WindowId::Form11: return "Form11";
    }
    return {};
}

// What a handler's loops report, kept outside the page so that it can be
// read after the page is gone.
struct LoopLog {
    int frames = 0;
    bool animationFinished = false;
};

// Stands in for a graph page: a text box with a default, an Activate
// counter, and an animation of 200 frames on the page's runner, with Parar
// and Continuar over it, as the pages have.
class StubPage final : public kit::PageWindow {
public:
    StubPage(WindowId id, kit::Navigator& nav, Platform& platform)
        : kit::PageWindow(id, nav, platform), speed_(new QScrollBar(Qt::Horizontal, client())), pace_(platform, speed_),
          runner_(*this, pace_) {
        auto* edit = new QLineEdit(QStringLiteral("x+1"), client());
        edit->setObjectName(QStringLiteral("Função1"));
        speed_->setRange(0, 10);
        speed_->setValue(5);
    }
    int activations = 0;

    void runAnimation(LoopLog& log) {
        auto left = std::make_shared<int>(200);
        runner_.start(
            nullptr, 200,
            [&log, left]() -> kit::Step {
                if ((*left)-- == 0) return kit::Step::done();
                return kit::Step::frame(0, 0, [&log] { ++log.frames; });
            },
            [&log] { log.animationFinished = true; });
    }
    void Parar_Click() { runner_.pause(); }
    bool animating() const { return runner_.running(); }

protected:
    void Form_Activate() override { ++activations; }

private:
    QScrollBar* speed_;
    kit::Pace pace_;
    kit::Runner runner_;
};

// The shell's own windows, with stand-ins for the graph pages.
QWidget* testFactory(WindowId id, kit::Navigator& nav, Platform& platform) {
    switch (id) {
    case WindowId::Form1:
    case WindowId::Form10: return new StubPage(id, nav, platform);
    case WindowId::Form2: return new Form2(nav, platform);
    case WindowId::Form7: return new Form7(nav, platform);
    case WindowId::Form8: return new Form8(nav, platform);
    case WindowId::Form3:
    case WindowId::Form4:
    case WindowId::Form6:
    case WindowId::Form11: return new ViewerWindow(id, nav, platform);
    default: return nullptr;
    }
}

// Runs the deletions that closing windows left pending.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runEventLoopOnce();
}

// A menu caption as it reads on the screen: the mnemonic's marker "&" only
// underlines the letter after it.
QString visible(const QString& caption) { return QString(caption).remove('&'); }

// "caption:objectName" for every item of a menu bar in order, captions as
// they read; the items of the drop-down follow it, each marked with ">".
QStringList menuLayout(QWidget* window) {
    QStringList items;
    auto* page = qobject_cast<QMainWindow*>(window);
    for (QAction* action : page->menuBar()->actions()) {
        if (QMenu* menu = action->menu()) {
            items << visible(action->text()) + ":" + menu->objectName();
            for (QAction* sub : menu->actions()) items << ">" + visible(sub->text()) + ":" + sub->objectName();
        } else {
            items << visible(action->text()) + ":" + action->objectName();
        }
    }
    return items;
}

const WindowId menuWindows[] = {WindowId::Form2, WindowId::Form1, WindowId::Form10, WindowId::Form7,
                                WindowId::Form8};

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<kit::AppNavigator> nav;
    int quits = 0;

    QWidget* window(WindowId id) const { return nav->find(id); }
    StubPage* stub(WindowId id) const { return dynamic_cast<StubPage*>(nav->find(id)); }
    bool isVisible(WindowId id) const { return window(id) && window(id)->isVisible(); }
    QList<WindowId> visibleWindows() const {
        QList<WindowId> ids;
        for (WindowId id : allIds)
            if (isVisible(id)) ids << id;
        return ids;
    }
    void trigger(WindowId on, const QString& item) {
        auto* action = window(on)->findChild<QAction*>(item);
        QVERIFY2(action, qPrintable(nameOf(on) + " has no " + item));
        action->trigger();
    }
    // Starts the program as main() does.
    void start() {
        nav->show(WindowId::Form2);
        runEventLoopOnce();
    }

private slots:
    // The factor the whole program is shown at: the largest quarter step at
    // which the widest window (1023 + frame) and the tallest (741 + frame)
    // fit the screen's available area; never below 1.
    void screenFactorForTheAvailableArea_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("factor");
        QTest::newRow("1024 x 768") << 1024 << 768 << 1.0;
        QTest::newRow("800 x 600: never below 1") << 800 << 600 << 1.0;
        QTest::newRow("1366 x 768") << 1366 << 768 << 1.0;
        QTest::newRow("1280 x 1024: the width decides") << 1280 << 1024 << 1.2;
        QTest::newRow("1920 x 1080") << 1920 << 1080 << 1.4;
        QTest::newRow("1920 x 1040 (a panel)") << 1920 << 1040 << 1.35;
        QTest::newRow("1.5 exactly") << 1920 << 1146 << 1.5;
        QTest::newRow("just under 1.5") << 1920 << 1145 << 1.45;
        QTest::newRow("2560 x 1440") << 2560 << 1440 << 1.85;
        QTest::newRow("3840 x 2160") << 3840 << 2160 << 2.85;
    }
    void screenFactorForTheAvailableArea() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, factor);
        QCOMPARE(screen_factor::forAvailableArea(width, height), factor);
    }

    // ZENTARI_ESCALA: a factor from 0.5 to 4, with a point or a comma.
    void requestedScreenFactor() {
        QCOMPARE(screen_factor::parseRequested("1.5"), std::optional<double>(1.5));
        QCOMPARE(screen_factor::parseRequested("1,25"), std::optional<double>(1.25));
        QCOMPARE(screen_factor::parseRequested("2"), std::optional<double>(2));
        QCOMPARE(screen_factor::parseRequested("0.5"), std::optional<double>(0.5));
        for (const char* refused : {"", "abc", "1.5x", " 2", "0.4", "4.5", "-1", "inf", "nan"})
            QVERIFY2(!screen_factor::parseRequested(refused), refused);
    }

    // A factor asked for in ZENTARI_ESCALA is followed when the windows fit
    // at it; a larger one is reduced to what fits, a text that is not a
    // factor gives what fits; either way the teacher is told.
    void requestedFactorOnAScreen_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<double>("fit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("remark");
        QTest::newRow("fits") << "1.25" << 1.4 << 1.25 << "";
        QTest::newRow("smaller than 1") << "0,75" << 1.0 << 0.75 << "";
        QTest::newRow("too large") << "2" << 1.4 << 1.4
                                   << "ZENTARI_ESCALA=2 não cabe neste ecrã: o programa é mostrado ao factor 1,4, o "
                                      "maior que cabe.";
        QTest::newRow("not a factor") << "grande" << 1.35 << 1.35
                                      << "ZENTARI_ESCALA=grande não é um factor de 0,5 a 4: o programa é mostrado ao "
                                         "factor 1,35, o maior que cabe neste ecrã.";
    }
    void requestedFactorOnAScreen() {
        QFETCH(QString, requested);
        QFETCH(double, fit);
        QFETCH(double, factor);
        QFETCH(QString, remark);
        const screen_factor::Choice choice = screen_factor::fromRequest(requested.toStdString(), fit);
        QCOMPARE(choice.factor, factor);
        QCOMPARE(QString::fromStdString(choice.remark), remark);
    }

    void initTestCase() { installFontSubstitutions(); }

    void init() {
        quits = 0;
        platform = std::make_unique<FakePlatform>();
        nav = std::make_unique<kit::AppNavigator>(*platform, &testFactory, &pageChrome, [this] { ++quits; });
    }
    void cleanup() {
        nav.reset();
        platform.reset();
        flushDeletes();
    }

    void startupShowsOnlyTheTitlePage() {
        start();
        QCOMPARE(visibleWindows(), QList<WindowId>{WindowId::Form2});
        for (WindowId id : allIds)
            if (id != WindowId::Form2) QVERIFY2(!window(id), qPrintable(nameOf(id) + " is loaded"));
        auto* ficheiro = window(WindowId::Form2)->findChild<QMenu*>("Ficheiro");
        QVERIFY(ficheiro);
        QCOMPARE(visible(ficheiro->title()), QString("Ficheiro"));
        // The end of the program, then the projector mode.
        QCOMPARE(ficheiro->actions().size(), 2);
        QCOMPARE(visible(ficheiro->actions().front()->text()), QString("Abandonar o programa"));
        QCOMPARE(ficheiro->actions().front()->objectName(), QString("Sair"));
        QCOMPARE(ficheiro->actions().back()->objectName(), QString("ModoProjecção"));
        QCOMPARE(window(WindowId::Form2)->windowTitle(), QString("ZENTARI"));
    }

    void menuBars_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QStringList>("layout");
        const QString tail = "Instruções:Instruções|Comentários:Comentários|Sintaxe:Sintaxe|";
        auto rows = [](const QString& joined) { return joined.split('|'); };
        QTest::newRow("title page") << WindowId::Form2 << rows(
            "Ficheiro:Ficheiro|>Abandonar o programa:Sair|>Modo de projecção:ModoProjecção|Conceito de limite:ConceitoLimite|"
            "Conceito de continuidade:ConceitoContinuidade|Limite num ponto:LimitePonto|"
            "Limites infinitos:LimitesInfinitos|" + tail + "Funções definidas:FunçõesDefinidas");
        QTest::newRow("point-limit page, no Limite num ponto") << WindowId::Form1 << rows(
            "Ficheiro:Ficheiro|>Fechar esta página:FecharPágina|>Abandonar o programa:Abandonar|>Modo de projecção:ModoProjecção|"
            "Conceito de limite:ConceitoLimite|Conceito de continuidade:ConceitoContinuidade|"
            "Limites infinitos:LimitesInfinitos|" + tail + "Funções definidas:FunçõesDefinidas");
        QTest::newRow("infinite-limits page, no Limites infinitos") << WindowId::Form10 << rows(
            "Ficheiro:Ficheiro|>Fechar esta página:FecharPágina|>Abandonar o programa:AbandonarPrograma|>Modo de projecção:ModoProjecção|"
            "Conceito de limite:ConceitoLimite|Conceito de continuidade:ConceitoContinuidade|"
            "Limite num ponto:LimitePonto|" + tail + "Funções definidas:FunçõesDefinidas");
        QTest::newRow("limit lesson, no Conceito de limite") << WindowId::Form7 << rows(
            "Ficheiro:Ficheiro|>Fechar esta página:FecharPágina|>Abandonar o programa:AbandonarPrograma|>Modo de projecção:ModoProjecção|"
            "Conceito de continuidade:ConceitoContinuidade|Limite num ponto:LimitePonto|"
            "Limites infinitos:LimitesInfinitos|" + tail + "Funções definidas:FunçõesDefinidas");
        QTest::newRow("continuity lesson, its own spellings") << WindowId::Form8 << rows(
            "Ficheiro:Ficheiro|>Fechar esta página:FecherPágina|>Abandonar o programa:AbandonarPrograma|>Modo de projecção:ModoProjecção|"
            "Conceito de limite:ConceitoLimite|Limite num ponto:LimitePonto|"
            "Limites infinitos:LimitesInfinitos|" + tail + "Funções definitas:FunçõesDefinidas");
    }
    void menuBars() {
        QFETCH(WindowId, id);
        QFETCH(QStringList, layout);
        start();
        nav->show(id);
        QCOMPARE(menuLayout(window(id)), layout);
        for (QAction* action : window(id)->findChildren<QAction*>())
            QVERIFY2(action->isEnabled() && action->isVisible(), qPrintable(action->objectName()));
    }

    // Every item of every menu bar, by its effect: which window ends up
    // active, and whether the page that carried the item was closed.
    void menuItems_data() {
        QTest::addColumn<WindowId>("from");
        QTest::addColumn<QString>("item");
        QTest::addColumn<WindowId>("shown");
        QTest::addColumn<bool>("fromClosed");
        struct Item {
            const char* name;
            WindowId target;
            bool page;
        };
        const Item items[] = {
            {"ConceitoLimite", WindowId::Form7, true},
            {"ConceitoContinuidade", WindowId::Form8, true},
            {"LimitePonto", WindowId::Form1, true},
            {"LimitesInfinitos", WindowId::Form10, true},
            {"Instruções", WindowId::Form6, false},
            {"Comentários", WindowId::Form11, false},
            {"Sintaxe", WindowId::Form3, false},
            {"FunçõesDefinidas", WindowId::Form4, false},
        };
        for (WindowId from : {WindowId::Form2, WindowId::Form1, WindowId::Form10, WindowId::Form7,
                              WindowId::Form8}) {
            for (const Item& item : items) {
                if (item.target == from) continue;
                const bool closes = item.page && from != WindowId::Form2;
                QTest::addRow("%s %s", qPrintable(nameOf(from)), item.name)
                    << from << QString::fromUtf8(item.name) << item.target << closes;
            }
            if (from != WindowId::Form2) {
                const char* close = from == WindowId::Form8 ? "FecherPágina" : "FecharPágina";
                QTest::addRow("%s %s", qPrintable(nameOf(from)), close)
                    << from << QString::fromUtf8(close) << WindowId::Form2 << true;
            }
        }
    }
    void menuItems() {
        QFETCH(WindowId, from);
        QFETCH(QString, item);
        QFETCH(WindowId, shown);
        QFETCH(bool, fromClosed);
        start();
        nav->show(from);
        QPointer<QWidget> before = window(from);
        trigger(from, item);
        flushDeletes();
        QVERIFY(isVisible(shown));
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(shown));
        QVERIFY(isVisible(WindowId::Form2));   // the title page is never closed
        if (fromClosed) {
            QVERIFY(!window(from));
            QVERIFY(!before);                  // discarded, not just hidden
        } else {
            QVERIFY(isVisible(from));
        }
        QCOMPARE(quits, 0);
    }

    void abandonEndsAtOnceFromEveryWindow_data() {
        QTest::addColumn<WindowId>("from");
        QTest::addColumn<QString>("item");
        QTest::newRow("title page") << WindowId::Form2 << "Sair";
        QTest::newRow("point-limit page") << WindowId::Form1 << "Abandonar";
        QTest::newRow("infinite-limits page") << WindowId::Form10 << "AbandonarPrograma";
        QTest::newRow("limit lesson") << WindowId::Form7 << "AbandonarPrograma";
        QTest::newRow("continuity lesson") << WindowId::Form8 << "AbandonarPrograma";
    }
    void abandonEndsAtOnceFromEveryWindow() {
        QFETCH(WindowId, from);
        QFETCH(QString, item);
        start();
        nav->show(WindowId::Form6);
        nav->show(from);
        trigger(from, item);
        QCOMPARE(quits, 1);
        QVERIFY(visibleWindows().isEmpty());
        QVERIFY(platform->messages.empty());   // nothing is asked
        // Nothing is shown or created once the program ends.
        nav->show(WindowId::Form3);
        QVERIFY(!window(WindowId::Form3));
    }

    void closedPageComesBackWithItsDefaults() {
        start();
        trigger(WindowId::Form2, "LimitesInfinitos");
        QPointer<QWidget> first = window(WindowId::Form10);
        auto* edit = first->findChild<QLineEdit*>("Função1");
        const QString initial = edit->text();
        edit->setText("1/x");
        trigger(WindowId::Form10, "FecharPágina");
        QVERIFY(!first->isVisible());
        QVERIFY(first);                        // deletion waits for the event loop
        flushDeletes();
        QVERIFY(!first);
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form2));
        trigger(WindowId::Form2, "LimitesInfinitos");
        QCOMPARE(window(WindowId::Form10)->findChild<QLineEdit*>("Função1")->text(), initial);
        QCOMPARE(stub(WindowId::Form10)->activations, 1);

        // Page to page: the infinite-limits page closes, and comes back fresh.
        window(WindowId::Form10)->findChild<QLineEdit*>("Função1")->setText("1/x");
        trigger(WindowId::Form10, "LimitePonto");
        flushDeletes();
        QVERIFY(!window(WindowId::Form10));
        QCOMPARE(visibleWindows(), (QList<WindowId>{WindowId::Form1, WindowId::Form2}));
        trigger(WindowId::Form1, "LimitesInfinitos");
        flushDeletes();
        QVERIFY(!window(WindowId::Form1));
        QCOMPARE(window(WindowId::Form10)->findChild<QLineEdit*>("Função1")->text(), initial);
    }

    void viewersStayOpenAtTheirPageAcrossPageChanges() {
        start();
        trigger(WindowId::Form2, "LimitePonto");
        trigger(WindowId::Form1, "Instruções");
        QPointer<QWidget> viewer = window(WindowId::Form6);
        for (int i = 0; i < 4; ++i) viewer->findChild<QAbstractButton*>("SetaD")->click();
        QCOMPARE(viewer->findChild<QLabel*>("Label2")->text(), QString("5"));

        trigger(WindowId::Form1, "LimitesInfinitos");
        flushDeletes();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->findChild<QLabel*>("Label2")->text(), QString("5"));

        // Choosing the item again keeps the same window at the same page.
        trigger(WindowId::Form10, "Instruções");
        QCOMPARE(window(WindowId::Form6), viewer.data());
        QCOMPARE(viewer->findChild<QLabel*>("Label2")->text(), QString("5"));
        QVERIFY(viewer->findChild<QWidget*>("Image1(5)")->isVisibleTo(viewer));
        trigger(WindowId::Form10, "FecharPágina");
        flushDeletes();
        QVERIFY(viewer && viewer->isVisible());
    }

    // Activate runs when a window becomes the program's active form: when
    // shown, when the user comes back to it from another of our windows,
    // when the window in front of it closes; not when a dialog that is not
    // one of the program's windows closes over it.
    void activateRunsWhenThePageBecomesTheActiveForm() {
        start();
        trigger(WindowId::Form2, "LimitesInfinitos");
        StubPage* page = stub(WindowId::Form10);
        QCOMPARE(page->activations, 1);
        nav->show(WindowId::Form10);           // already the active form
        QCOMPARE(page->activations, 1);

        trigger(WindowId::Form10, "Sintaxe");
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form3));
        QCOMPARE(page->activations, 1);
        QEvent back(QEvent::WindowActivate);   // the user clicks the page
        QCoreApplication::sendEvent(page, &back);
        QCOMPARE(page->activations, 2);
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form10));

        // A message box or the colour dialog is not one of our windows: when
        // it closes, the page it covered is still the active form.
        QEvent again(QEvent::WindowActivate);
        QCoreApplication::sendEvent(page, &again);
        QCOMPARE(page->activations, 2);

        // The viewer in front closes: the page is active again.
        QEvent toViewer(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window(WindowId::Form3), &toViewer);
        window(WindowId::Form3)->findChild<QAbstractButton*>("Command1")->click();
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form10));
        QCOMPARE(page->activations, 3);
    }

    // A menu item closes the page while its animation runs: the animation
    // stops (nothing of it runs after the page went), the page is deleted
    // from the event loop, and the target page opens as usual.
    void closingAPageFromInsideItsAnimation() {
        start();
        trigger(WindowId::Form2, "LimitePonto");
        QPointer<StubPage> page = stub(WindowId::Form1);
        LoopLog log;
        platform->onRing = [&] {
            if (platform->rings == 3) page->findChild<QAction*>("LimitesInfinitos")->trigger();
        };
        page->runAnimation(log);
        QCOMPARE(log.frames, 0);  // nothing runs inside the click
        platform->runAnimations();
        platform->onRing = nullptr;
        QCOMPARE(log.frames, 2);
        QVERIFY(!log.animationFinished);
        QCOMPARE(platform->rings, 3L);
        flushDeletes();
        QVERIFY(!page);
        QVERIFY(isVisible(WindowId::Form10));
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form10));
    }

    // Same while the animation is held by Parar.
    void closingAPageFromInsideItsPause_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Fechar esta página") << "FecharPágina" << false;
        QTest::newRow("another page") << "ConceitoLimite" << false;
        QTest::newRow("Abandonar o programa") << "Abandonar" << true;
    }
    void closingAPageFromInsideItsPause() {
        QFETCH(QString, item);
        QFETCH(bool, ends);
        start();
        trigger(WindowId::Form2, "LimitePonto");
        QPointer<StubPage> page = stub(WindowId::Form1);
        LoopLog log;
        platform->onRing = [&] {
            if (platform->rings == 2) page->Parar_Click();
        };
        page->runAnimation(log);
        platform->runAnimations();
        platform->onRing = nullptr;
        QVERIFY(!platform->animating() && page->animating());  // held
        page->findChild<QAction*>(item)->trigger();
        platform->runAnimations();
        QCOMPARE(platform->rings, 2L);
        QVERIFY(!log.animationFinished);
        flushDeletes();
        if (ends) {
            QCOMPARE(quits, 1);
            QVERIFY(visibleWindows().isEmpty());
        } else {
            QCOMPARE(quits, 0);
            QVERIFY(!page);
            QVERIFY(isVisible(WindowId::Form2));
        }
    }

    // The page is closed by its own menu item from inside the clock's ring
    // and deleted at once (as an event loop running the deletions would):
    // the alarm that was armed goes with it, and nothing rings on a deleted
    // page (under the sanitizers any such touch fails the run).
    void closingAPageDeletedAtOnceMidAnimation() {
        start();
        trigger(WindowId::Form2, "LimitePonto");
        QPointer<StubPage> page = stub(WindowId::Form1);
        LoopLog log;
        platform->onRing = [&] {
            if (platform->rings == 5) {
                page->findChild<QAction*>("FecharPágina")->trigger();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        page->runAnimation(log);
        platform->runAnimations();
        platform->onRing = nullptr;
        QVERIFY(!page);
        QCOMPARE(log.frames, 4);
        QVERIFY(!log.animationFinished);
        QVERIFY(isVisible(WindowId::Form2));
    }

    // The program's own event loop ends when "Abandonar o programa" is
    // chosen while an animation is held by Parar; nothing hangs, and the
    // animation's alarm never rings again.
    void endingDuringAPauseLeavesTheMainLoop() {
        QEventLoop mainLoop;
        nav = std::make_unique<kit::AppNavigator>(*platform, &testFactory, &pageChrome, [&] { mainLoop.exit(0); });
        start();
        trigger(WindowId::Form2, "LimitesInfinitos");
        QPointer<StubPage> page = stub(WindowId::Form10);
        LoopLog log;
        platform->onRing = [&] {
            if (platform->rings == 3) page->Parar_Click();
        };
        page->runAnimation(log);
        platform->runAnimations();
        QMetaObject::invokeMethod(page->findChild<QAction*>("AbandonarPrograma"), &QAction::trigger,
                                  Qt::QueuedConnection);
        QTimer::singleShot(10000, &mainLoop, [&] { mainLoop.exit(1); });
        QCOMPARE(mainLoop.exec(), 0);
        platform->runAnimations();
        QCOMPARE(platform->rings, 3L);
        QVERIFY(!log.animationFinished);
        QVERIFY(visibleWindows().isEmpty());
        nav.reset();                           // deletes every window: no crash
        QVERIFY(!page);
    }

    // An example is written into the page's controls found by name; names
    // the page does not have are passed over.
    void anExampleIsWrittenIntoTheNamedControls() {
        start();
        trigger(WindowId::Form2, "LimitesInfinitos");
        StubPage* page = stub(WindowId::Form10);
        auto* option = new QRadioButton(page->client());
        option->setObjectName(QStringLiteral("Verticais"));
        kit::Example example;
        example.texts = {{QStringLiteral("Função1"), QStringLiteral("1/x")},
                         {QStringLiteral("Função9"), QStringLiteral("x")}};
        example.checked = {QStringLiteral("Oblíquas"), QStringLiteral("Verticais")};
        static_cast<kit::ExampleTarget*>(page)->takeExample(example);
        QCOMPARE(page->findChild<QLineEdit*>("Função1")->text(), QString("1/x"));
        QVERIFY(option->isChecked());
    }

    void noWindowHasAControlBox() {
        start();
        for (WindowId id : allIds) {
            QWidget* w = nav->load(id);
            if (!w) continue;                  // a window this build does not have
            const Qt::WindowFlags flags = w->windowFlags();
            QVERIFY2(flags & Qt::CustomizeWindowHint, qPrintable(nameOf(id)));
            QVERIFY2(flags & Qt::WindowTitleHint, qPrintable(nameOf(id)));
            QVERIFY2(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                Qt::WindowCloseButtonHint)),
                     qPrintable(nameOf(id)));
        }
    }

    // The window manager's close button (a spontaneous close event) does what
    // the window's own close does.
    void windowManagerCloseActsAsTheWindowsOwnClose_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<bool>("ends");
        QTest::newRow("title page: Abandonar o programa") << WindowId::Form2 << true;
        QTest::newRow("a page: Fechar esta página") << WindowId::Form10 << false;
        QTest::newRow("a lesson: Fechar esta página") << WindowId::Form7 << false;
        QTest::newRow("a viewer: Fechar") << WindowId::Form6 << false;
    }
    void windowManagerCloseActsAsTheWindowsOwnClose() {
        QFETCH(WindowId, id);
        QFETCH(bool, ends);
        start();
        nav->show(id);
        QPointer<QWidget> w = window(id);
        QVERIFY(w->windowHandle());
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w->windowHandle());
        runEventLoopOnce();
        flushDeletes();
        QCOMPARE(quits, ends ? 1 : 0);
        if (ends) {
            QVERIFY(visibleWindows().isEmpty());
        } else {
            QVERIFY(!w);                         // closed and gone, to come back fresh
            QCOMPARE(visibleWindows(), QList<WindowId>{WindowId::Form2});
            QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form2));
        }
    }

    // A minimised window comes back when the program shows it again (a menu
    // item, or the navigator directly).
    void aMinimisedWindowComesBackWhenShown() {
        start();
        trigger(WindowId::Form2, "LimitesInfinitos");
        nav->show(WindowId::Form6);
        window(WindowId::Form6)->showMinimized();
        QVERIFY(window(WindowId::Form6)->isMinimized());
        trigger(WindowId::Form10, "Instruções");
        QVERIFY(!window(WindowId::Form6)->isMinimized());
        QVERIFY(window(WindowId::Form6)->isVisible());
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form6));

        window(WindowId::Form10)->showMinimized();
        nav->show(WindowId::Form10);
        QVERIFY(!window(WindowId::Form10)->isMinimized());
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(WindowId::Form10));
    }

    void fullSizePagesCoverTheTitlePage_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QSize>("area");
        QTest::newRow("title page") << WindowId::Form2 << QSize(1016, 710);
        QTest::newRow("point-limit page") << WindowId::Form1 << QSize(1016, 710);
        QTest::newRow("infinite-limits page") << WindowId::Form10 << QSize(1016, 710);
        QTest::newRow("limit lesson") << WindowId::Form7 << QSize(1016, 710);
        QTest::newRow("continuity lesson") << WindowId::Form8 << QSize(1023, 710);
    }
    void fullSizePagesCoverTheTitlePage() {
        QFETCH(WindowId, id);
        QFETCH(QSize, area);
        start();
        nav->show(id);
        auto* page = static_cast<kit::PageWindow*>(window(id));
        QCOMPARE(page->client()->size(), area);
        QCOMPARE(page->windowTitle(), QString("ZENTARI"));
        // At 8, 46, moved up or left only as far as the screen needs to hold
        // the window with its frame: on 1024 x 768 the menu bar over the page
        // area would reach past the bottom.
        const QRect screen = page->screen()->availableGeometry();
        const QSize frame = page->frameGeometry().size();
        QCOMPARE(page->pos(), QPoint(std::max(screen.left(), std::min(8, screen.right() + 1 - frame.width())),
                                     std::max(screen.top(), std::min(46, screen.bottom() + 1 - frame.height()))));
        QCOMPARE(page->y(), window(WindowId::Form2)->y());
    }

    void titlePage() {
        start();
        QWidget* title = window(WindowId::Form2);
        QWidget* area = static_cast<kit::PageWindow*>(title)->client();
        QCOMPARE(area->palette().color(QPalette::Window), QColor(Qt::white));
        const struct {
            const char* name;
            QRect place;
        } pictures[] = {
            {"Image2", QRect(92, 76, 300, 300)},
            {"Image3", QRect(604, 76, 300, 300)},
            {"Image8", QRect(828, 660, 180, 48)},   // lifted to show whole
            {"Image7", QRect(4, 648, 217, 61)},
        };
        for (const auto& picture : pictures) {
            auto* image = title->findChild<QWidget*>(picture.name);
            QVERIFY2(image, picture.name);
            QCOMPARE(image->geometry(), picture.place);
            // Drawn: a good part of it is not plain white.
            const QImage shot = image->grab().toImage();
            int inked = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) inked += shot.pixelColor(x, y) != QColor(Qt::white);
            QVERIFY2(inked > shot.width() * shot.height() / 20, picture.name);
        }
        auto* label = title->findChild<QLabel*>("Label1");
        QCOMPARE(label->text(), QString("ZENTARI DE FUNÇÕES"));
        QCOMPARE(label->pos(), QPoint(228, 496));
        QCOMPARE(label->font().pointSize(), 36);
        QVERIFY(label->font().bold());
        QCOMPARE(QFontInfo(label->font()).family(), QString("Comic Neue"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(label->geometry().right() < area->width());
    }

    // The lessons' graph window: the limit lesson prepares the frame each
    // time it becomes active, the continuity lesson when it loads.
    void lessonGraphWindows_data() {
        QTest::addColumn<WindowId>("id");
        QTest::newRow("limit lesson") << WindowId::Form7;
        QTest::newRow("continuity lesson") << WindowId::Form8;
    }
    void lessonGraphWindows() {
        QFETCH(WindowId, id);
        start();
        nav->show(id);
        auto* picture = window(id)->findChild<Surface*>("Picture1");
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), QRect(4, 76, 631, 631));
        QVERIFY(picture->AutoRedraw());
        // The continuity lesson draws no axes until its first step.
        if (id == WindowId::Form8) window(id)->findChild<QAbstractButton*>("Seguinte")->click();
        const ScaleMapping& map = picture->mapping();
        QCOMPARE(map.left(), -12.96f);
        QCOMPARE(map.top(), 12.96f);
        // The axes cross at the origin in black; a tick stands at x = 1.
        const QImage image = picture->Image();
        const auto pixel = [&](double x, double y) {
            return image.pixelColor(int(map.column(x)), int(map.row(y)));
        };
        QCOMPARE(pixel(5, 0), QColor(Qt::black));
        QCOMPARE(pixel(0, -7), QColor(Qt::black));
        QCOMPARE(pixel(12.9, 6), QColor(Qt::white));
    }

    // Coming back to the limit lesson from a viewer (the window manager
    // activating it) keeps what its steps drew.
    void limitLessonKeepsItsGraphOnEachActivation() {
        start();
        trigger(WindowId::Form2, "ConceitoLimite");
        auto* picture = window(WindowId::Form7)->findChild<Surface*>("Picture1");
        const ScaleMapping& map = picture->mapping();
        auto pixel = [&](double x, double y) {
            return picture->Image().pixelColor(int(map.column(x)), int(map.row(y)));
        };
        picture->Line(-10, -10, 10, 10);      // something drawn by a step
        QCOMPARE(pixel(5, 5), QColor(Qt::black));
        trigger(WindowId::Form7, "Comentários");
        QCOMPARE(pixel(5, 5), QColor(Qt::black));
        QEvent back(QEvent::WindowActivate);   // the user comes back to the lesson
        QCoreApplication::sendEvent(window(WindowId::Form7), &back);
        QCOMPARE(pixel(5, 5), QColor(Qt::black));
        QCOMPARE(pixel(5, 0), QColor(Qt::black));
    }

    // Every item of every menu bar has one mnemonic, a letter no other item
    // of its menu (the bar, or the drop-down) has.
    void menuMnemonics_data() {
        QTest::addColumn<WindowId>("id");
        for (WindowId id : menuWindows) QTest::newRow(qPrintable(nameOf(id))) << id;
    }
    void menuMnemonics() {
        QFETCH(WindowId, id);
        start();
        nav->show(id);
        QMenuBar* bar = qobject_cast<QMainWindow*>(window(id))->menuBar();
        auto check = [](const QList<QAction*>& actions) {
            QStringList letters;
            for (QAction* action : actions) {
                const QString mnemonic = QKeySequence::mnemonic(action->text()).toString();
                QVERIFY2(action->text().count('&') == 1 && !mnemonic.isEmpty(),
                         qPrintable(action->text() + " has no single mnemonic"));
                QVERIFY2(!letters.contains(mnemonic), qPrintable(action->text() + ": " + mnemonic + " twice"));
                letters << mnemonic;
            }
        };
        check(bar->actions());
        if (QTest::currentTestFailed()) return;
        check(window(id)->findChild<QMenu*>("Ficheiro")->actions());
    }

    // Every item reached from the keyboard: Alt and its letter (in the
    // drop-down, the letter alone once Alt and F have opened it), or F10 and
    // the arrows as Alt alone gives them.
    void menuKeys_data() {
        QTest::addColumn<WindowId>("on");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("item");
        struct Letter {
            const char* item;
            const char* keys;
            WindowId opens;
        };
        const Letter letters[] = {
            {"ConceitoLimite", "Alt+L", WindowId::Form7},
            {"ConceitoContinuidade", "Alt+C", WindowId::Form8},
            {"LimitePonto", "Alt+P", WindowId::Form1},
            {"LimitesInfinitos", "Alt+I", WindowId::Form10},
            {"Instruções", "Alt+N", WindowId::Form6},
            {"Comentários", "Alt+M", WindowId::Form11},
            {"Sintaxe", "Alt+S", WindowId::Form3},
            {"FunçõesDefinidas", "Alt+D", WindowId::Form4},
        };
        for (WindowId on : menuWindows) {
            const QString at = nameOf(on);
            for (const Letter& letter : letters)
                if (letter.opens != on)
                    QTest::addRow("%s %s", qPrintable(at), letter.keys) << on << letter.keys << letter.item;
            const char* abandon = on == WindowId::Form2 ? "Sair" : on == WindowId::Form1 ? "Abandonar"
                                                                                          : "AbandonarPrograma";
            QTest::addRow("%s Alt+F A", qPrintable(at)) << on << "Alt+F A" << abandon;
            if (on != WindowId::Form2) {
                const char* close = on == WindowId::Form8 ? "FecherPágina" : "FecharPágina";
                QTest::addRow("%s Alt+F F", qPrintable(at)) << on << "Alt+F F" << close;
                QTest::addRow("%s F10 Down Return", qPrintable(at)) << on << "F10 Down Return" << close;
            } else {
                QTest::addRow("%s F10 Down Return", qPrintable(at)) << on << "F10 Down Return" << abandon;
            }
            QTest::addRow("%s F10 Right Return", qPrintable(at))
                << on << "F10 Right Return" << (on == WindowId::Form7 ? "ConceitoContinuidade" : "ConceitoLimite");
            QTest::addRow("%s F10 Left Return", qPrintable(at)) << on << "F10 Left Return" << "FunçõesDefinidas";
        }
    }
    void menuKeys() {
        QFETCH(WindowId, on);
        QFETCH(QString, keys);
        QFETCH(QString, item);
        start();
        nav->show(on);
        QWidget* w = window(on);
        QVERIFY(activate(w));
        QStringList triggered;
        QObject scope;
        for (QAction* action : w->findChildren<QAction*>())
            connect(action, &QAction::triggered, &scope,
                    [&triggered, name = action->objectName()] { triggered << name; });
        pressKeys(w, keys);
        QCOMPARE(triggered, QStringList{item});
        if (item == "Sair" || item.startsWith("Abandonar")) QCOMPARE(quits, 1);
    }

    // F10 puts the menu bar in keyboard navigation on "Ficheiro" without
    // opening it, as Alt alone does; F10 again, or Escape, gives the keys
    // back to the page.
    void f10EntersAndLeavesTheMenuBar_data() {
        QTest::addColumn<WindowId>("id");
        for (WindowId id : menuWindows) QTest::newRow(qPrintable(nameOf(id))) << id;
    }
    void f10EntersAndLeavesTheMenuBar() {
        QFETCH(WindowId, id);
        start();
        nav->show(id);
        QWidget* w = window(id);
        QVERIFY(activate(w));
        QWidget* focusBefore = w->focusWidget();
        QMenuBar* bar = qobject_cast<QMainWindow*>(w)->menuBar();
        QAction* ficheiro = w->findChild<QMenu*>("Ficheiro")->menuAction();
        for (const char* leave : {"F10", "Esc"}) {
            pressKeys(w, "F10");
            QCOMPARE(bar->activeAction(), ficheiro);
            QVERIFY(bar->hasFocus());
            QVERIFY(!QApplication::activePopupWidget());
            pressKeys(w, leave);
            QVERIFY2(!bar->activeAction(), leave);
            // Back to the control it came from (the title page has none).
            if (focusBefore) QCOMPARE(w->focusWidget(), focusBefore);
        }
        QCOMPARE(quits, 0);
    }

    // A viewer from the keyboard or a presenter remote: the page it ends on
    // (0: closed) and the arrow the focus is on; the focus never reaches
    // "Fechar" by itself.
    void viewerKeys_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        const WindowId syntax = WindowId::Form3;
        QTest::newRow("opening") << syntax << "" << 1 << "SetaD";
        QTest::newRow("Page Down") << syntax << "PgDown" << 2 << "SetaD";
        QTest::newRow("Page Down to the last page") << syntax << "PgDown PgDown PgDown" << 4 << "SetaE";
        QTest::newRow("Page Down past the last page") << syntax << "PgDown PgDown PgDown PgDown" << 4 << "SetaE";
        QTest::newRow("Page Up") << syntax << "PgDown PgDown PgUp" << 2 << "SetaD";
        QTest::newRow("Page Up on the first page") << syntax << "PgUp" << 1 << "SetaD";
        QTest::newRow("Right and Left") << syntax << "Right Right Left" << 2 << "SetaD";
        QTest::newRow("End") << syntax << "End" << 4 << "SetaE";
        QTest::newRow("End, then Home") << syntax << "End Home" << 1 << "SetaD";
        QTest::newRow("Space turns the page") << syntax << "Space" << 2 << "SetaD";
        QTest::newRow("Enter turns the page") << syntax << "Return" << 2 << "SetaD";
        QTest::newRow("Space to the last page and once more: back, not closed")
            << syntax << "Space Space Space Space" << 3 << "SetaD";
        QTest::newRow("Space on the last page does not close") << syntax << "End Space" << 3 << "SetaD";
        QTest::newRow("Escape closes") << syntax << "PgDown Esc" << 0 << "";
        QTest::newRow("Tab to Fechar, then Enter closes") << syntax << "Tab Return" << 0 << "";
        QTest::newRow("instructions: End") << WindowId::Form6 << "End" << 24 << "SetaE";
        QTest::newRow("instructions: End, Page Up") << WindowId::Form6 << "End PgUp" << 23 << "SetaD";
        QTest::newRow("comments: Page Down") << WindowId::Form11 << "PgDown" << 2 << "SetaD";
        QTest::newRow("defined functions: End, Left") << WindowId::Form4 << "End Left" << 22 << "SetaD";
    }
    void viewerKeys() {
        QFETCH(WindowId, id);
        QFETCH(QString, keys);
        QFETCH(int, page);
        QFETCH(QString, focus);
        start();
        nav->show(id);
        QWidget* viewer = window(id);
        QVERIFY(activate(viewer));
        pressKeys(viewer, keys);
        if (page == 0) {
            QVERIFY(!window(id));
            return;
        }
        QVERIFY(isVisible(id));
        QCOMPARE(viewer->findChild<QLabel*>("Label2")->text(), QString::number(page));
        QVERIFY(viewer->findChild<QWidget*>(QString("Image1(%1)").arg(page))->isVisible());
        auto* left = viewer->findChild<QAbstractButton*>("SetaE");
        auto* right = viewer->findChild<QAbstractButton*>("SetaD");
        QCOMPARE(left->isEnabled(), page > 1);
        QCOMPARE(right->isEnabled(), page < viewer->findChild<QLabel*>("Label3")->text().mid(4).toInt());
        QCOMPARE(viewer->focusWidget()->objectName(), focus);
    }

    // Clicked to its last page with the mouse, a viewer's focus is on the
    // previous arrow, not on "Fechar".
    void viewerClickedToItsEnd() {
        start();
        nav->show(WindowId::Form3);
        QWidget* viewer = window(WindowId::Form3);
        QVERIFY(activate(viewer));
        for (int i = 0; i < 3; ++i) QTest::mouseClick(viewer->findChild<QAbstractButton*>("SetaD"), Qt::LeftButton);
        QCOMPARE(viewer->focusWidget()->objectName(), QString("SetaE"));
        pressKeys(viewer, "Space");
        QVERIFY(isVisible(WindowId::Form3));
        QCOMPARE(viewer->findChild<QLabel*>("Label2")->text(), QString("3"));
    }

    // Tab goes through a window's controls from top to bottom, left to right
    // in a row; the title page has none.
    void tabOrder_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("title page") << WindowId::Form2 << QStringList{};
        const QStringList viewer{"Command1", "SetaE", "SetaD"};
        QTest::newRow("syntax") << WindowId::Form3 << viewer;
        QTest::newRow("defined functions") << WindowId::Form4 << viewer;
        QTest::newRow("instructions") << WindowId::Form6 << viewer;
        QTest::newRow("comments") << WindowId::Form11 << viewer;
        QTest::newRow("limit lesson") << WindowId::Form7
                                      << QStringList{"Seguinte", "Anterior", "Parar", "Continuar", "HScroll1"};
        QTest::newRow("continuity lesson") << WindowId::Form8 << QStringList{"Seguinte", "Anterior"};
    }
    void tabOrder() {
        QFETCH(WindowId, id);
        QFETCH(QStringList, chain);
        start();
        nav->show(id);
        QCOMPARE(tabChain(window(id)).join(", "), chain.join(", "));
    }

    // Each viewer from its table row: caption, size, labels, tooltips, and
    // paging from the first page to the last and back.
    void viewers_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<bool>("arrowTips");
        QTest::addColumn<bool>("closeTip");
        QTest::newRow("syntax") << WindowId::Form3 << "Sintaxe" << "SINTAXE" << 4 << QSize(484, 754)
                                << QSize(469, 649) << true << true;
        QTest::newRow("defined functions") << WindowId::Form4 << "FunçõesDefinidas" << "FUNÇÕES DEFINIDAS"
                                           << 23 << QSize(483, 731) << QSize(469, 649) << true << true;
        QTest::newRow("instructions") << WindowId::Form6 << "Instruções"
                                      << "INSTRUÇÕES" + QString(35, ' ') << 24 << QSize(613, 741)
                                      << QSize(589, 625) << true << false;
        QTest::newRow("comments") << WindowId::Form11 << "Comentários" << "COMENTÁRIOS" << 23
                                  << QSize(613, 741) << QSize(589, 625) << false << false;
    }
    void viewers() {
        QFETCH(WindowId, id);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, pages);
        QFETCH(QSize, size);
        QFETCH(QSize, pageSize);
        QFETCH(bool, arrowTips);
        QFETCH(bool, closeTip);
        start();
        trigger(WindowId::Form2, item);
        QWidget* viewer = window(id);
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), caption);
        QCOMPARE(viewer->size(), size);
        const QRect screen = viewer->screen()->availableGeometry();
        const QSize frame = viewer->frameGeometry().size();
        QCOMPARE(viewer->pos(), QPoint(std::min(8, screen.right() + 1 - frame.width()),
                                       std::min(30, screen.bottom() + 1 - frame.height())));

        auto* left = viewer->findChild<QAbstractButton*>("SetaE");
        auto* right = viewer->findChild<QAbstractButton*>("SetaD");
        auto* close = viewer->findChild<QAbstractButton*>("Command1");
        auto label = [&](const char* name) { return viewer->findChild<QLabel*>(name)->text(); };
        QCOMPARE(close->text(), QString("Fechar"));
        QCOMPARE(label("Label1"), QString("Página"));
        QCOMPARE(label("Label3"), QString("de  %1").arg(pages));
        QCOMPARE(label("Label4"), QString("Feche esta janela quando terminar."));
        QCOMPARE(left->toolTip(), arrowTips ? QString("Ir para a página anterior.") : QString());
        QCOMPARE(right->toolTip(), arrowTips ? QString("Ir para a página seguinte.") : QString());
        QCOMPARE(close->toolTip(), closeTip ? QString("Fechar esta janela.") : QString());
        for (QLabel* red : {viewer->findChild<QLabel*>("Label1"), viewer->findChild<QLabel*>("Label2"),
                            viewer->findChild<QLabel*>("Label3")})
            QCOMPARE(red->palette().color(QPalette::WindowText), QColor(Qt::red));

        auto shows = [&](int page) {
            if (label("Label2") != QString::number(page)) return false;
            for (int i = 1; i <= pages; ++i) {
                auto* picture = viewer->findChild<QWidget*>(QString("Image1(%1)").arg(i));
                if (!picture || picture->isVisibleTo(viewer) != (i == page)) return false;
                if (picture->geometry() != QRect(QPoint(4, 8), pageSize)) return false;
            }
            return true;
        };
        QVERIFY(shows(1));
        QVERIFY(!left->isEnabled());
        QVERIFY(right->isEnabled());
        for (int page = 2; page <= pages; ++page) {
            QTest::mouseClick(right, Qt::LeftButton);
            QVERIFY2(shows(page), qPrintable(QString("page %1").arg(page)));
            QVERIFY(left->isEnabled());
            QCOMPARE(right->isEnabled(), page < pages);
        }
        QTest::mouseClick(right, Qt::LeftButton);   // disabled at the end
        QVERIFY(shows(pages));
        QTest::mouseClick(left, Qt::LeftButton);
        QVERIFY(shows(pages - 1));
        QVERIFY(right->isEnabled());
        for (int page = pages - 2; page >= 1; --page) QTest::mouseClick(left, Qt::LeftButton);
        QVERIFY(shows(1));
        QVERIFY(!left->isEnabled());
        QVERIFY(right->isEnabled());

        // Closed part-way, it opens again at page 1.
        for (int i = 1; i < (pages + 1) / 2; ++i) QTest::mouseClick(right, Qt::LeftButton);
        QPointer<QWidget> old = viewer;
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window(id));
        flushDeletes();
        QVERIFY(!old);
        trigger(WindowId::Form2, item);
        viewer = window(id);
        QVERIFY(shows(1));
        QVERIFY(!viewer->findChild<QAbstractButton*>("SetaE")->isEnabled());
    }

    // The page pictures: HTML laid out at the picture's width, or the page
    // number while the page is not written.
    void viewerPagesRenderAtTheirWidth() {
        kit::TextPicture written(":/viewers/sintaxe/01.html", QSize(469, 649), "1");
        QCOMPARE(written.document().textWidth(), 469.0);
        QCOMPARE(written.document().documentMargin(), 8.0);
        QCOMPARE(written.document().defaultFont().family(), QString("DejaVu Sans"));
        kit::TextPicture missing(":/viewers/none/99.html", QSize(589, 625), "99");
        QVERIFY(!missing.hasContent());
        QCOMPARE(missing.document().toPlainText().trimmed(), QString("99"));
        const QImage shot = missing.grab().toImage();
        QCOMPARE(shot.size(), QSize(589, 625));
        QCOMPARE(shot.pixelColor(2, 2), QColor(Qt::white));
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
