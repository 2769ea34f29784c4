// Qt's own texts in the program are Portuguese. A recording translator logs
// every text Qt asks for while the program's dialogs and right-click menus are
// shown, under the plain platform theme and under the GNOME theme; any text the
// program's translation does not cover fails, with the list of them.

#include "app/WindowId.h"
#include "tests/support/EventLoop.h"
#include "graph/core/Fonts.h"
#include "graph/core/Platform.h"
#include "kit/AppNavigator.h"
#include "shell/PageChrome.h"
#include "shell/WindowFactory.h"
#include "tests/support/FakePlatform.h"
#include "translations/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

// The GNOME theme is made by the xcb and wayland platforms only; on the
// offscreen platform the test puts Qt's own QGnomeTheme in place itself.
#include <QtGui/private/qgenericunixthemes_p.h>
#include <QtGui/private/qguiapplication_p.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

struct Request {
    std::string context, source, disambiguation;
    int n;
    auto operator<=>(const Request&) const = default;
};

// Asked first (installed last), it writes down the request and answers
// nothing, so that the next translator, the program's, answers.
class Recorder final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        requests.insert({context, source, disambiguation ? disambiguation : "", n});
        return {};
    }
    mutable std::set<Request> requests;
};

// Every menu that opens is noted (its texts, submenus included) and closed
// again, whether it was opened by popup() or by a blocking exec().
class MenuCatcher final : public QObject {
public:
    QStringList texts;
    int menus = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && event->type() == QEvent::Show) {
            ++menus;
            note(menu);
            QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void note(const QMenu* menu) {
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            texts << action->text();
            if (action->menu()) note(action->menu());
        }
    }
};

void flushEvents() {
    runEventLoopOnce();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runEventLoopOnce();
}

// A right click in the middle of `widget`, as the window system sends it.
void rightClick(QWidget* widget) {
    const QPoint middle = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
    flushEvents();
}

// A right click on `window` and on every visible widget in it.
void rightClickEverything(QWidget* window) {
    QList<QPointer<QWidget>> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>()) widgets << child;
    for (const QPointer<QWidget>& widget : widgets)
        if (widget && widget->isVisible()) rightClick(widget);
}

// Runs `act` on the modal dialog once a blocking exec() has shown it; `act`
// must close it.
void whenModal(std::function<void(QDialog*)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog) act(dialog);
        else whenModal(act);
    });
}

QStringList buttonTexts(const QWidget* window) {
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible()) texts << button->text();
    return texts;
}

QStringList labelTexts(const QWidget* window) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible()) texts << label->text();
    return texts;
}

// The offscreen platform cannot grab the keyboard for a menu nor raise a
// window; it says so at every menu. Other messages pass.
QtMessageHandler defaultHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    defaultHandler(type, context, message);
}

QString describe(const Request& r) {
    QString text = QStringLiteral("%1 \"%2\"").arg(QString::fromStdString(r.context),
                                                   QString::fromStdString(r.source));
    if (!r.disambiguation.empty())
        text += QStringLiteral(" (%1)").arg(QString::fromStdString(r.disambiguation));
    if (r.n >= 0) text += QStringLiteral(" n=%1").arg(r.n);
    return text;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    QTranslator* portuguese = nullptr;
    Recorder recorder;
    MenuCatcher catcher;
    QPlatformTheme* platformTheme = nullptr;     // the theme the platform chose
    std::unique_ptr<QPlatformTheme> gnomeTheme;

    // What the user saw: window titles, buttons, labels and menu items.
    QStringList seen;

    void useTheme(const QString& theme) {
        QGuiApplicationPrivate::platform_theme =
            theme == QLatin1String("gnome") ? gnomeTheme.get() : platformTheme;
    }

    void showColourDialog() {
        RealPlatform real;
        bool picked = false;
        bool ownDialog = false;
        whenModal([this, &picked, &ownDialog](QDialog* dialog) {
            auto* colours = qobject_cast<QColorDialog*>(dialog);
            ownDialog = colours && colours->isVisible()
                        && colours->testOption(QColorDialog::DontUseNativeDialog);
            seen << dialog->windowTitle() << buttonTexts(dialog) << labelTexts(dialog);
            rightClickEverything(dialog);
            // Picking a colour on the screen: a label tells where the cursor
            // is until Esc gives the picking up.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("&Escolher cor do ecrã")) {
                    button->click();
                    seen << labelTexts(dialog);
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    picked = true;
                }
            dialog->reject();
        });
        QCOMPARE(real.chooseColor(nullptr, Qt::red), std::nullopt);
        QVERIFY2(ownDialog, "the colour dialog is not Qt's own");
        QVERIFY2(picked, "no button \"&Escolher cor do ecrã\"");
    }

    void showMessageBoxes() {
        RealPlatform real;
        for (Platform::Icon icon : {Platform::Icon::None, Platform::Icon::Information,
                                    Platform::Icon::Exclamation, Platform::Icon::Critical,
                                    Platform::Icon::Question}) {
            whenModal([this](QDialog* dialog) {
                seen << buttonTexts(dialog);
                rightClickEverything(dialog);
                if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->button(QMessageBox::Ok))
                    box->button(QMessageBox::Ok)->click();
                else
                    dialog->reject();
            });
            real.messageBox(nullptr, QStringLiteral("Escreva uma função."), icon,
                            QStringLiteral("Limites"));
        }
    }

    void showTextBoxMenus() {
        const int before = catcher.menus;
        for (bool readOnly : {false, true}) {
            QLineEdit edit(QStringLiteral("x^2"));
            edit.setReadOnly(readOnly);
            edit.show();
            rightClick(&edit);
            // And the menu as Qt makes it, with every item present.
            std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
            for (const QAction* action : menu->actions())
                if (!action->isSeparator()) seen << action->text();
        }
        QCOMPARE(catcher.menus, before + 2);
    }

    void showScrollBarMenus() {
        const int before = catcher.menus;
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            QScrollBar bar(orientation);
            bar.setRange(0, 100);
            bar.resize(orientation == Qt::Horizontal ? QSize(200, 16) : QSize(16, 200));
            bar.show();
            rightClick(&bar);
        }
        QCOMPARE(catcher.menus, before + 2);
    }

    // Every window of the program, each widget in it right-clicked.
    void showProgramWindows() {
        const int before = catcher.menus;
        FakePlatform fake;
        kit::AppNavigator nav(fake, &createWindow, &pageChrome, [] {});
        for (WindowId id : {WindowId::Form2, WindowId::Form1, WindowId::Form10, WindowId::Form7,
                            WindowId::Form8, WindowId::Form5, WindowId::Form3, WindowId::Form4,
                            WindowId::Form6, WindowId::Form11}) {
            nav.show(id);
            flushEvents();
            QWidget* window = nav.find(id);
            QVERIFY(window);
            seen << window->windowTitle();
            rightClickEverything(window);
        }
        QVERIFY(fake.messages.empty());
        // The pages' text boxes and speed bars opened theirs.
        QVERIFY2(catcher.menus - before >= 10, qPrintable(QString::number(catcher.menus - before)));
    }

private slots:
    void initTestCase() {
        defaultHandler = qInstallMessageHandler(quietOffscreen);
        installFontSubstitutions();
        portuguese = installPortugueseTranslation(*qApp);
        QVERIFY(portuguese);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        QCoreApplication::installTranslator(&recorder);
        qApp->installEventFilter(&catcher);
        platformTheme = QGuiApplicationPrivate::platform_theme;
        gnomeTheme = std::make_unique<QGnomeTheme>();
    }
    void cleanup() { useTheme(QStringLiteral("plain")); }
    void cleanupTestCase() {
        QGuiApplicationPrivate::platform_theme = platformTheme;
        qApp->removeEventFilter(&catcher);
        QCoreApplication::removeTranslator(&recorder);
    }

    // "plain" is the theme the platform chose (the plain one on offscreen).
    void everyTextShownIsTranslated_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("plain") << QStringLiteral("plain");
        QTest::newRow("gnome") << QStringLiteral("gnome");
    }
    void everyTextShownIsTranslated() {
        QFETCH(QString, theme);
        useTheme(theme);
        // The buttons as the theme in effect writes them (the platform's own
        // theme is GNOME's too when the test runs on a GNOME desktop).
        const bool gnomeButtons = dynamic_cast<QGnomeTheme*>(QGuiApplicationPrivate::platform_theme);
        // The recorded requests are not cleared: they add up from the start
        // (the writing direction is asked for once, when translators come in).
        catcher.texts.clear();
        seen.clear();

        for (void (TranslationsTest::*show)() :
             {&TranslationsTest::showColourDialog, &TranslationsTest::showMessageBoxes,
              &TranslationsTest::showTextBoxMenus, &TranslationsTest::showScrollBarMenus,
              &TranslationsTest::showProgramWindows}) {
            (this->*show)();
            if (QTest::currentTestFailed()) return;
        }
        QStringList missing;
        for (const Request& r : recorder.requests)
            if (portuguese->translate(r.context.c_str(), r.source.c_str(),
                                      r.disambiguation.c_str(), r.n).isEmpty())
                missing << describe(r);
        for (const QString& text : missing) qWarning("untranslated: %s", qPrintable(text));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 texts untranslated under the %2 theme")
                                                   .arg(missing.size()).arg(theme)));
        if (theme == QLatin1String("gnome")) {
            const bool asked = std::any_of(recorder.requests.begin(), recorder.requests.end(),
                                           [](const Request& r) { return r.context == "QGnomeTheme"; });
            QVERIFY2(asked, "the GNOME theme's button texts were never asked for");
        }

        seen << catcher.texts;
        const QStringList expected = gnomeButtons
            ? QStringList{QStringLiteral("&OK"), QStringLiteral("&Cancelar")}
            : QStringList{QStringLiteral("OK"), QStringLiteral("Cancelar")};
        const QStringList spotChecks = expected + QStringList{
            QStringLiteral("Seleccionar cor"),
            QStringLiteral("Cores &básicas"),
            QStringLiteral("Cores &personalizadas"),
            QStringLiteral("&Adicionar às cores personalizadas"),
            QStringLiteral("&Escolher cor do ecrã"),
            QStringLiteral("&Vermelho:"),
            QStringLiteral("&Matiz:"),
            QStringLiteral("&Anular\tCtrl+Z"),
            QStringLiteral("Cor&tar\tCtrl+X"),
            QStringLiteral("&Copiar\tCtrl+C"),
            QStringLiteral("Co&lar\tCtrl+V"),
            QStringLiteral("Eliminar"),
            QStringLiteral("Seleccionar tudo\tCtrl+A"),
            QStringLiteral("Deslocar para aqui"),
            QStringLiteral("Extremidade esquerda"),
            QStringLiteral("Página para a direita"),
            QStringLiteral("Deslocar para baixo"),
        };
        for (const QString& text : spotChecks)
            QVERIFY2(seen.contains(text), qPrintable(text + QStringLiteral(" was not shown")));
        QVERIFY2(seen.filter(QStringLiteral("Cursor em ")).size() == 1,
                 qPrintable(seen.join(QLatin1Char('|'))));
    }

    // The translation is European Portuguese in the program's spelling: no
    // Brazilian word and no spelling of the 1990 agreement.
    void translationIsEuropeanPortuguese() {
        QFile file(QStringLiteral(ZENTARI_TS_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString ts = QString::fromUtf8(file.readAll());
        QStringList translations;
        static const QRegularExpression element(QStringLiteral("<translation>(.*?)</translation>"),
                                                QRegularExpression::DotMatchesEverythingOption);
        for (auto it = element.globalMatch(ts); it.hasNext();)
            translations << it.next().captured(1).remove(QLatin1String("&amp;"));
        QVERIFY(translations.size() > 30);
        const char* const foreign[] = {"customiz", "Selecionar", "selecionar", "tela", "Tela",
                                       "Excluir", "Salvar", "salvar", "Pressione", "ativ",
                                       "direção", "correto", "Borda"};
        for (const QString& text : translations)
            for (const char* word : foreign)
                QVERIFY2(!text.contains(QString::fromUtf8(word)), qPrintable(text));
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
