#include "kit/PageWindow.h"

#include "graph/core/Layout.h"
#include "interpreter/TypedText.h"
#include "kit/Animation.h"
#include "kit/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <optional>
#include <string>

namespace kit {

PageWindow::PageWindow(WindowId self, Navigator& nav, Platform& platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      self_(self), nav_(nav), platform_(platform) {
    setWindowTitle(QStringLiteral("ZENTARI"));
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    setCentralWidget(area);
    const kit::PageChrome chrome = nav.chrome(self);
    buildMenuBar(chrome);

    // The page's controls are laid out in the area below the menu bar, which
    // has the page's full design size.
    setFixedSize(twips(chrome.width), twips(chrome.height) + menuBar()->sizeHint().height());
    placeTopLevel(this, twipsPoint(chrome.left, chrome.top));
}

PageWindow::~PageWindow() = default;

void PageWindow::buildMenuBar(const kit::PageChrome& chrome) {
    const std::vector<kit::MenuItem>& items = chrome.menu;
    if (items.empty()) return;
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setNativeMenuBar(false);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &PageWindow::menuBarByKey);
    QMenu* ficheiro = bar->addMenu(chrome.dropDownCaption);
    ficheiro->setObjectName(QStringLiteral("Ficheiro"));
    ficheiro->menuAction()->setObjectName(QStringLiteral("FicheiroMenu"));

    for (const kit::MenuItem& item : items) {
        auto* action = new QAction(item.caption, this);
        action->setObjectName(item.name);
        const WindowId target = item.target;
        switch (item.command) {
        case kit::MenuCommand::CloseThisPage:
            closesItself_ = true;
            connect(action, &QAction::triggered, this, &PageWindow::closeThisPage);
            break;
        case kit::MenuCommand::EndProgram:
            connect(action, &QAction::triggered, this, &PageWindow::endProgram);
            break;
        case kit::MenuCommand::GoTo:
            connect(action, &QAction::triggered, this, [this, target] { goTo(target); });
            break;
        case kit::MenuCommand::Show:
            connect(action, &QAction::triggered, this, [this, target] { showWindow(target); });
            break;
        }
        if (item.inFicheiro)
            ficheiro->addAction(action);
        else
            bar->addAction(action);
    }
}

void PageWindow::menuBarByKey() {
    // Qt offers keyboard navigation of a menu bar only through Alt: the bar
    // watches its window for Alt pressed alone, then for its release. F10
    // hands it that pair. (A key event of Alt itself reports the Alt
    // modifier flipped: no modifier given reads as Alt held.)
    QMenuBar* bar = menuBar();
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &altUp);
}

void PageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (kit::PauseButtons* buttons : pauseButtons_)
            if (buttons->pressByKey()) {
                event->accept();
                return;
            }
    }
    QMainWindow::keyPressEvent(event);
}

void PageWindow::message(const QString& text, bool withIcon) {
    platform_.messageBox(this, text, withIcon ? Platform::Icon::Information : Platform::Icon::None,
                         QStringLiteral("Zentari"));
}

bool PageWindow::refusesTypedText(std::initializer_list<QLineEdit*> boxes, QAbstractButton* option) {
    for (QLineEdit* box : boxes) {
        const std::optional<std::string> refusal = eqn::typedTextRefusal(box->text().toStdString());
        if (!refusal) continue;
        message(QString::fromStdString(*refusal));
        if (option) kit::uncheck(option);
        box->setFocus();
        return true;
    }
    return false;
}

void PageWindow::takeExample(const kit::Example& example) {
    for (const auto& [name, text] : example.texts)
        if (auto* box = findChild<QLineEdit*>(name)) box->setText(text);
    for (const QString& name : example.checked)
        if (auto* option = findChild<QAbstractButton*>(name)) option->setChecked(true);
}

void PageWindow::activate() {
    if (!closing_) Form_Activate();
}

void PageWindow::markClosing() {
    closing_ = true;
    for (kit::Runner* runner : runners_) runner->stop();
}

void PageWindow::discard() {
    markClosing();
    hide();
    deleteLater();
}

void PageWindow::closeThisPage() { nav_.close(self_); }

void PageWindow::closeByOwnCommand() {
    if (closesItself_)
        closeThisPage();
    else
        endProgram();
}
void PageWindow::endProgram() { nav_.endProgram(); }
void PageWindow::goTo(WindowId target) { nav_.closeAndShow(self_, target); }
void PageWindow::showWindow(WindowId target) { nav_.show(target); }

}  // namespace kit
