// The program's own windows behind the navigator, as main() builds them:
// every menu item of every window, pages that come back with their defaults,
// and a real page closed or the program ended in the middle of a walk.

#include "app/WindowId.h"
#include "graph/core/Fonts.h"
#include "kit/AppNavigator.h"
#include "shell/PageChrome.h"
#include "shell/WindowFactory.h"
#include "tests/support/FakePlatform.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(WindowId)

namespace {

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

// How often the event dispatcher woke up to process events while `act` ran:
// 0 when nothing processed events or waited inside it.
template <class F>
int dispatcherWakes(F&& act) {
    int wakes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++wakes; });
    act();
    QObject::disconnect(counting);
    return wakes;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<kit::AppNavigator> nav;
    int quits = 0;

    QWidget* window(WindowId id) const { return nav->find(id); }
    bool isVisible(WindowId id) const { return window(id) && window(id)->isVisible(); }
    void trigger(WindowId on, const QString& item) {
        auto* action = window(on)->findChild<QAction*>(item);
        QVERIFY2(action, qPrintable(item));
        action->trigger();
    }
    QString text(WindowId id, const char* name) const {
        return window(id)->findChild<QLineEdit*>(name)->text();
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        quits = 0;
        platform = std::make_unique<FakePlatform>();
        nav = std::make_unique<kit::AppNavigator>(*platform, &createWindow, &pageChrome, [this] { ++quits; });
        nav->show(WindowId::Form2);
    }
    void cleanup() {
        nav.reset();
        platform.reset();
        flushDeletes();
    }

    void everyMenuItemOfEveryWindow_data() {
        QTest::addColumn<WindowId>("from");
        QTest::addColumn<QString>("item");
        QTest::addColumn<WindowId>("shown");
        const struct {
            WindowId id;
            const char* closeItem;
        } windows[] = {{WindowId::Form2, nullptr},
                       {WindowId::Form1, "FecharPágina"},
                       {WindowId::Form10, "FecharPágina"},
                       {WindowId::Form7, "FecharPágina"},
                       {WindowId::Form8, "FecherPágina"}};
        const struct {
            const char* name;
            WindowId target;
        } items[] = {{"ConceitoLimite", WindowId::Form7},    {"ConceitoContinuidade", WindowId::Form8},
                     {"LimitePonto", WindowId::Form1},       {"LimitesInfinitos", WindowId::Form10},
                     {"Instruções", WindowId::Form6},        {"Comentários", WindowId::Form11},
                     {"Sintaxe", WindowId::Form3},           {"FunçõesDefinidas", WindowId::Form4}};
        for (const auto& w : windows) {
            for (const auto& item : items)
                if (item.target != w.id)
                    QTest::addRow("%d %s", int(w.id), item.name) << w.id << QString::fromUtf8(item.name)
                                                                  << item.target;
            if (w.closeItem)
                QTest::addRow("%d %s", int(w.id), w.closeItem) << w.id << QString::fromUtf8(w.closeItem)
                                                                << WindowId::Form2;
        }
    }
    void everyMenuItemOfEveryWindow() {
        QFETCH(WindowId, from);
        QFETCH(QString, item);
        QFETCH(WindowId, shown);
        nav->show(from);
        QCoreApplication::sendPostedEvents();
        const int wakes = dispatcherWakes([&] { trigger(from, item); });
        QCOMPARE(wakes, 0);  // no event processed inside the item's handler
        flushDeletes();
        QVERIFY(isVisible(shown));
        QCOMPARE(nav->activeForm(), std::optional<WindowId>(shown));
        QVERIFY(isVisible(WindowId::Form2));
        QVERIFY(platform->messages.empty());
    }

    // No command processes events or waits inside its handler: a click on
    // any button or option of any page, lesson or window returns without the
    // event dispatcher waking, and so do the animations it starts, which run
    // from the clock afterwards (each ring is a visit from the event loop).
    void noCommandProcessesEventsInsideItsHandler_data() {
        QTest::addColumn<WindowId>("id");
        for (WindowId id : {WindowId::Form2, WindowId::Form1, WindowId::Form10, WindowId::Form7, WindowId::Form8,
                            WindowId::Form3, WindowId::Form4, WindowId::Form6, WindowId::Form11, WindowId::Form5})
            QTest::addRow("%d", int(id)) << id;
    }
    void noCommandProcessesEventsInsideItsHandler() {
        QFETCH(WindowId, id);
        if (id == WindowId::Form5) {
            trigger(WindowId::Form2, "LimitePonto");
            window(WindowId::Form1)->findChild<QAbstractButton*>("Exemplos")->click();
        } else {
            nav->show(id);
        }
        QCoreApplication::sendPostedEvents();
        QPointer<QWidget> w = window(id);
        QVERIFY(w);
        // The animations at speed 0, so that the lessons' forty steps run quickly.
        if (auto* speed = w->findChild<QScrollBar*>("HScroll1")) speed->setValue(speed->maximum());
        // Every button once, as it stands; the lessons' Seguinte to the last step.
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!w || !w->isVisible()) break;  // a button closed it
            if (!b->isVisible() || !b->isEnabled()) continue;
            if (b->objectName() == QLatin1String("Fechar")) continue;  // closes the window: last
            const int wakes = dispatcherWakes([&] {
                b->click();
                platform->runAnimations();
            });
            QVERIFY2(wakes == 0, qPrintable(b->objectName()));
        }
        for (int step = 0; step < 45; ++step) {
            QAbstractButton* seguinte = w && w->isVisible() ? w->findChild<QAbstractButton*>("Seguinte") : nullptr;
            if (!seguinte || !seguinte->isEnabled()) break;
            const int wakes = dispatcherWakes([&] {
                seguinte->click();
                platform->runAnimations();
            });
            QCOMPARE(wakes, 0);
        }
        if (QAbstractButton* fechar = w ? w->findChild<QAbstractButton*>("Fechar") : nullptr)
            QCOMPARE(dispatcherWakes([&] { fechar->click(); }), 0);
    }

    void pagesComeBackWithTheirDefaults() {
        trigger(WindowId::Form2, "LimitesInfinitos");
        const QString initial10 = text(WindowId::Form10, "Função1");
        window(WindowId::Form10)->findChild<QLineEdit*>("Função1")->setText("1/x");
        trigger(WindowId::Form10, "FecharPágina");
        flushDeletes();
        trigger(WindowId::Form2, "LimitesInfinitos");
        QCOMPARE(text(WindowId::Form10, "Função1"), initial10);

        window(WindowId::Form10)->findChild<QLineEdit*>("Função1")->setText("1/x");
        trigger(WindowId::Form10, "LimitePonto");
        flushDeletes();
        QVERIFY(!window(WindowId::Form10));
        const QString initial1 = text(WindowId::Form1, "Função1");
        window(WindowId::Form1)->findChild<QLineEdit*>("Função1")->setText("x^2");
        trigger(WindowId::Form1, "LimitesInfinitos");
        flushDeletes();
        QCOMPARE(text(WindowId::Form10, "Função1"), initial10);
        trigger(WindowId::Form10, "LimitePonto");
        flushDeletes();
        QCOMPARE(text(WindowId::Form1, "Função1"), initial1);
    }

    // The user leaves the point-limit page, or ends the program, while its
    // walk towards the point runs or is held by Parar.
    void leavingThePointLimitPageDuringItsWalk_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("paused");
        QTest::newRow("another page while walking") << "LimitesInfinitos" << false;
        QTest::newRow("close while held") << "FecharPágina" << true;
        QTest::newRow("end while walking") << "Abandonar" << false;
        QTest::newRow("end while held") << "Abandonar" << true;
    }
    void leavingThePointLimitPageDuringItsWalk() {
        QFETCH(QString, item);
        QFETCH(bool, paused);
        trigger(WindowId::Form2, "LimitePonto");
        QPointer<QWidget> page = window(WindowId::Form1);
        page->findChild<QAbstractButton*>("Desenhar")->click();
        QVERIFY(platform->messages.empty());

        QAbstractButton* parar = page->findChild<QAbstractButton*>("Parar");
        QAction* action = page->findChild<QAction*>(item);
        platform->onRing = [&] {
            if (paused && platform->rings == 20) parar->click();
            if (!paused && platform->rings == 40) action->trigger();
        };
        page->findChild<QAbstractButton*>("LimiteDireita")->click();   // starts the walk
        QCOMPARE(platform->rings, 0L);          // nothing of it runs inside the click
        platform->runAnimations();
        platform->onRing = nullptr;
        if (paused) {
            QVERIFY(!platform->animating());    // held: nothing rings
            action->trigger();
        }
        platform->runAnimations();
        QCOMPARE(platform->rings, paused ? 20L : 40L);
        QVERIFY(page);                          // deleted from the event loop, not in the ring
        flushDeletes();
        if (item == "Abandonar") {
            QCOMPARE(quits, 1);
            QVERIFY(!page->isVisible() && !window(WindowId::Form2)->isVisible());
            nav.reset();                        // as main() does once its loop has ended
            QVERIFY(!page);
        } else {
            QVERIFY(!page);
            QCOMPARE(quits, 0);
            QVERIFY(isVisible(WindowId::Form2));
            QCOMPARE(isVisible(WindowId::Form10), item == "LimitesInfinitos");
        }
    }
};

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
