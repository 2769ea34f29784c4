/*
 * Lays out a page window and gives it its menu and projector mode. The constructor asks the
 * navigator for the page's chrome, gives the client widget its fixed design size inside a
 * CentringArea, builds the menu bar and fixes the window to client plus bar. Menu items route to
 * the navigator: close, end, go to, or show. Projector mode saves the geometry in a Projection,
 * scales the screen, goes full screen and thickens drawing, and leaveProjector undoes each of
 * these. markClosing stops the runners and blocks Form_Activate and the projector once a page is
 * on its way out.
 */
#include "kit/PageWindow.h"

#include "graph/core/Layout.h"
#include "interpreter/TypedText.h"
#include "graph/Surface.h"
#include "kit/Animation.h"
#include "kit/Projector.h"
#include "kit/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>

#include <optional>
#include <string>

namespace kit {

namespace {

// The central widget of a page window: the client at its centre (at its
// top-left corner when the window has the client's own size).
class CentringArea final : public QWidget {
public:
    explicit CentringArea(QWidget* parent) : QWidget(parent) {}
    void setClient(QWidget* client) { client_ = client; }
    // Never negative: with an area of 800 and a client of 600 the client sits at 100; with an area
    // of 500 it sits at 0, so its top-left part stays visible.
    void centre() {
        if (client_)
            client_->move(std::max(0, (width() - client_->width()) / 2), std::max(0, (height() - client_->height()) / 2));
    }

protected:
    // Every resize, full screen included, re-centres the fixed-size client.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        centre();
    }

private:
    QWidget* client_ = nullptr;
};

// The window of the program that projects, if any.
QPointer<PageWindow>& projectingWindow() {
    // One slot for the whole program; a QPointer reads null once its window is destroyed, so a
    // deleted page is never reached through it.
    static QPointer<PageWindow> window;
    return window;
}

}  // namespace

// What the projector mode changed, to be put back when it ends.
struct PageWindow::Projection {
    QRect geometry;  // the client's place and size on the screen
    QSize minimum, maximum;
    QPointer<QScreen> screen;
};

PageWindow::PageWindow(WindowId self, Navigator& nav, Platform& platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      self_(self), nav_(nav), platform_(platform) {
    setWindowTitle(QStringLiteral("ZENTARI"));
    const kit::PageChrome chrome = nav.chrome(self);
    auto* background = new CentringArea(this);
    background_ = background;
    client_ = new QWidget(background);
    client_->setObjectName(QStringLiteral("client"));
    // Fixed, so the client keeps its design size whatever the window's size and CentringArea only
    // moves it.
    client_->setFixedSize(twips(chrome.width), twips(chrome.height));
    background->setClient(client_);
    setCentralWidget(background);
    buildMenuBar(chrome);

    // The page's controls are laid out in the area below the menu bar, which
    // has the page's full design size.
    setFixedSize(twips(chrome.width), twips(chrome.height) + menuBar()->sizeHint().height());
    placeTopLevel(this, twipsPoint(chrome.left, chrome.top));
}

// A page destroyed while projecting leaves no scaled screen behind.
PageWindow::~PageWindow() {
    // The screen goes back to the program's factor with the projecting window.
    if (projection_) setScreenScale(projection_->screen, 1);
}

void PageWindow::buildMenuBar(const kit::PageChrome& chrome) {
    const std::vector<kit::MenuItem>& items = chrome.menu;
    // No items means no drop-down, no actions and no F10 shortcut.
    if (items.empty()) return;
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    // Kept inside the window rather than in a platform's global menu, so it takes part in the
    // window's height and in F10's Alt handling.
    bar->setNativeMenuBar(false);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &PageWindow::menuBarByKey);
    // The drop-down is added before any action, so it is always first on the bar; other items
    // follow on the bar in their order.
    QMenu* ficheiro = bar->addMenu(chrome.dropDownCaption);
    ficheiro->setObjectName(QStringLiteral("Ficheiro"));
    ficheiro->menuAction()->setObjectName(QStringLiteral("FicheiroMenu"));

    for (const kit::MenuItem& item : items) {
        auto* action = new QAction(item.caption, this);
        action->setObjectName(item.name);
        const WindowId target = item.target;
        switch (item.command) {
        case kit::MenuCommand::CloseThisPage:
            // Remembers that the page has its own close item; closeByOwnCommand then closes the
            // page instead of ending the program.
            closesItself_ = true;
            connect(action, &QAction::triggered, this, &PageWindow::closeThisPage);
            break;
        case kit::MenuCommand::EndProgram:
            connect(action, &QAction::triggered, this, &PageWindow::endProgram);
            break;
        case kit::MenuCommand::GoTo:
            // The target is copied into the lambda, since `item` goes out of scope after the loop.
            connect(action, &QAction::triggered, this, [this, target] { goTo(target); });
            break;
        case kit::MenuCommand::Show:
            connect(action, &QAction::triggered, this, [this, target] { showWindow(target); });
            break;
        case kit::MenuCommand::Projector:
            // A window shortcut: F11 works only while this window is the active one.
            action->setShortcut(QKeySequence(Qt::Key_F11));
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this, &PageWindow::toggleProjector);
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

// Escape is tried first on each set of pause buttons in order, the first that takes it consuming
// the key; only then, with no runner running or paused, does it end projector mode; anything else
// goes to QMainWindow.
void PageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (kit::PauseButtons* buttons : pauseButtons_)
            if (buttons->pressByKey()) {
                event->accept();
                return;
            }
        if (projecting() && !animationOn()) {
            leaveProjector();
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

// Boxes are checked in order and only up to the first refusal: that one's message is shown, the
// option unchecked, the box focused and true returned; an empty list returns false.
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

// Names with no matching child are skipped; options are only ever checked, never unchecked.
void PageWindow::takeExample(const kit::Example& example) {
    for (const auto& [name, text] : example.texts)
        if (auto* box = findChild<QLineEdit*>(name)) box->setText(text);
    for (const QString& name : example.checked)
        if (auto* option = findChild<QAbstractButton*>(name)) option->setChecked(true);
}

void PageWindow::activate() {
    // After markClosing, a late activation no longer runs the page's Form_Activate.
    if (!closing_) Form_Activate();
}

// The projector is left before closing_ is set, so the screen scale is restored while
// leaveProjector still runs; closing_ then makes enterProjector refuse.
void PageWindow::markClosing() {
    leaveProjector();
    closing_ = true;
    for (kit::Runner* runner : runners_) runner->stop();
}

// deleteLater lets a page discard itself from one of its own handlers: deletion waits for the
// event loop.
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
// The projector state is read before closeAndShow, because closing this page ends its projection;
// the target, if a page, takes it over.
void PageWindow::goTo(WindowId target) {
    const bool projected = projecting();
    nav_.closeAndShow(self_, target);  // this page leaves the projector mode as it closes
    if (!projected) return;
    if (auto* page = qobject_cast<PageWindow*>(nav_.find(target))) page->enterProjector();
}

void PageWindow::showWindow(WindowId target) {
    const bool projected = projecting();
    nav_.show(target);
    // A page shown from the projecting title page projects in its place; a
    // viewer is shown over the projected page.
    auto* page = qobject_cast<PageWindow*>(nav_.find(target));
    // Nothing changes when not projecting, when the target is a viewer rather than a PageWindow,
    // or when it is this page.
    if (!projected || !page || page == this) return;
    leaveProjector();
    page->enterProjector();
    page->activateWindow();
}

bool PageWindow::animationOn() const {
    for (const kit::Runner* runner : runners_)
        if (runner->running()) return true;  // paused ones too
    return false;
}

void PageWindow::toggleProjector() {
    if (projecting())
        leaveProjector();
    else
        enterProjector();
}

void PageWindow::enterProjector() {
    // Entering twice or while closing does nothing; another projecting window is first returned to
    // normal, so only one projects at a time.
    if (projection_ || closing_) return;
    if (PageWindow* other = projectingWindow(); other && other != this) other->leaveProjector();
    auto p = std::make_unique<Projection>();
    p->geometry = geometry();
    p->minimum = minimumSize();
    p->maximum = maximumSize();
    p->screen = screen();
    // A ratio of 0 would make factor / current divide by zero, so 1 is used then.
    const double current = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    const QSize design(client_->width(), client_->height() + (menuBar() ? menuBar()->sizeHint().height() : 0));
    const double factor = projectorFactor(screenDevicePixels(p->screen), design, current);
    projection_ = std::move(p);
    projectingWindow() = this;
    setScreenScale(projection_->screen, factor / current);
    // Behind the client, the client's own background all round.
    background_->setAutoFillBackground(true);
    QPalette palette = background_->palette();
    palette.setColor(QPalette::Window, client_->palette().color(QPalette::Window));
    background_->setPalette(palette);
    // The fixed size set in the constructor would otherwise stop showFullScreen from growing the
    // window.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    applyBoldLook(true);
}

void PageWindow::leaveProjector() {
    if (!projection_) return;
    // Moving the Projection out first makes a repeated call, such as the one from markClosing, do
    // nothing.
    const std::unique_ptr<Projection> p = std::move(projection_);
    if (projectingWindow() == this) projectingWindow() = nullptr;
    setScreenScale(p->screen, 1);
    showNormal();
    // The size limits go back before the geometry, so the fixed size does not clip the saved
    // rectangle.
    setMinimumSize(p->minimum);
    setMaximumSize(p->maximum);
    setGeometry(p->geometry);
    background_->setAutoFillBackground(false);
    applyBoldLook(false);
}

void PageWindow::applyBoldLook(bool on) {
    // Every Surface and ResultLabel under the client is covered; off means a pen of 1 and 0 for
    // the text sizes.
    for (Surface* surface : client_->findChildren<Surface*>()) {
        surface->followScreen();
        surface->setBoldLook(on ? kProjectorPenPixels : 1, on ? kProjectorGraphTextPixels : 0);
    }
    for (ResultLabel* label : client_->findChildren<ResultLabel*>())
        label->setMinimumTextPixels(on ? kProjectorResultTextPixels : 0);
}


}  // namespace kit
