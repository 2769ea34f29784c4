#include "kit/AppNavigator.h"

#include "kit/PageWindow.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace kit {

AppNavigator::AppNavigator(Platform& platform, Factory factory, ChromeLookup chrome, std::function<void()> quit)
    : platform_(platform), factory_(std::move(factory)), chrome_(std::move(chrome)), quit_(std::move(quit)) {
    if (!quit_) quit_ = [] { QCoreApplication::exit(0); };
}

AppNavigator::~AppNavigator() {
    std::vector<QPointer<QWidget>> all = discarded_;
    for (auto& [id, w] : loaded_) all.push_back(w);
    loaded_.clear();
    discarded_.clear();
    for (QPointer<QWidget>& w : all) {
        if (!w) continue;
        w->removeEventFilter(this);
        delete w.data();
    }
}

QWidget* AppNavigator::find(WindowId id) const {
    const auto it = loaded_.find(id);
    return it == loaded_.end() ? nullptr : it->second.data();
}

QWidget* AppNavigator::load(WindowId id) {
    if (QWidget* w = find(id)) return w;
    if (ending_) return nullptr;   // nothing new is created once the program ends
    QWidget* w = factory_(id, *this, platform_);
    if (!w) return nullptr;
    loaded_[id] = w;
    w->installEventFilter(this);
    return w;
}

void AppNavigator::show(WindowId id) {
    if (ending_) return;
    QWidget* w = load(id);
    if (!w) return;
    // A minimised window comes back as it was (a full-screen one full screen).
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (w->isVisible())
        w->raise();   // a window shown anew comes up in front by itself
    else
        w->show();
    w->activateWindow();
    makeActive(id);
}

void AppNavigator::showFor(WindowId id, WindowId origin) {
    if (ending_) return;
    const bool opening = !find(id);
    QWidget* w = load(id);
    if (!w) return;
    if (opening)
        if (auto* served = dynamic_cast<kit::OpenedFor*>(w)) served->openedFor(origin);
    show(id);
}

void AppNavigator::close(WindowId id) { discard(id, true); }

void AppNavigator::closeAndShow(WindowId current, WindowId target) {
    // The target becomes the active form at once; nothing in between is activated.
    discard(current, false);
    show(target);
}

void AppNavigator::endProgram() {
    if (ending_) return;
    ending_ = true;
    active_.reset();
    std::vector<QPointer<QWidget>> all = discarded_;
    for (auto& [id, w] : loaded_) all.push_back(w);
    // Every loop of every page must notice before any window disappears.
    for (QPointer<QWidget>& w : all)
        if (auto* page = qobject_cast<PageWindow*>(w.data())) page->markClosing();
    for (QPointer<QWidget>& w : all)
        if (w) w->hide();
    quit_();
}

kit::PageChrome AppNavigator::chrome(WindowId id) const { return chrome_ ? chrome_(id) : kit::PageChrome{}; }

void AppNavigator::discard(WindowId id, bool handOnActivation) {
    const auto it = loaded_.find(id);
    if (it == loaded_.end()) return;
    QPointer<QWidget> w = it->second;
    loaded_.erase(it);
    std::erase(activationOrder_, id);
    const bool wasActive = active_ == id;
    if (wasActive) active_.reset();
    if (!w) return;

    discarded_.push_back(w);
    std::erase_if(discarded_, [](const QPointer<QWidget>& p) { return p.isNull(); });
    if (auto* page = qobject_cast<PageWindow*>(w.data())) {
        page->discard();
    } else {
        w->hide();
        w->deleteLater();
    }

    // The window that was active before it becomes active again, as when a
    // window is closed on the desktop.
    if (wasActive && handOnActivation && !ending_) {
        for (auto r = activationOrder_.rbegin(); r != activationOrder_.rend(); ++r) {
            QWidget* next = find(*r);
            if (next && next->isVisible()) {
                next->activateWindow();
                makeActive(*r);
                break;
            }
        }
    }
}

void AppNavigator::makeActive(WindowId id) {
    if (active_ == id) return;
    active_ = id;
    std::erase(activationOrder_, id);
    activationOrder_.push_back(id);
    if (auto* page = qobject_cast<PageWindow*>(find(id))) page->activate();
}

std::optional<WindowId> AppNavigator::idOf(const QObject* window) const {
    for (const auto& [id, w] : loaded_)
        if (w.data() == window) return id;
    return std::nullopt;
}

bool AppNavigator::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The user brought one of our windows to the front. Message boxes and
        // the colour dialog are not ours, so closing them over the active
        // window changes nothing.
        if (!ending_) {
            const auto id = idOf(watched);
            auto* w = static_cast<QWidget*>(watched);
            if (id && w->isVisible() && active_ != id) makeActive(*id);
        }
        break;
    case QEvent::Close:
        // The window manager's close button: the window closes the way its own
        // menu item or button closes it, from the event loop (never by the
        // window manager hiding it behind the program's back).
        if (event->spontaneous()) {
            event->ignore();
            if (auto* own = dynamic_cast<ClosedByItsOwnCommand*>(watched); own && !ending_) {
                QPointer<QObject> alive(watched);
                QMetaObject::invokeMethod(
                    this, [alive, own] { if (alive) own->closeByOwnCommand(); }, Qt::QueuedConnection);
            }
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kit
