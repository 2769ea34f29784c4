#include "graph/core/Layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Where the frame's top-left corner goes so that the frame, of `frame`
// size, stays on the window's screen: `topLeft`, moved up or left as needed.
QPoint fitted(const QWidget* window, QPoint topLeft, QSize frame) {
    QPoint pos = topLeft;
    if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        if (pos.x() + frame.width() > avail.right() + 1)
            pos.setX(std::max(avail.left(), avail.right() + 1 - frame.width()));
        if (pos.y() + frame.height() > avail.bottom() + 1)
            pos.setY(std::max(avail.top(), avail.bottom() + 1 - frame.height()));
    }
    return pos;
}

// A window manager adds its frame (title bar, borders) only once the window
// is shown; the first time the window moves or shows with a frame, the
// placement is done again with the frame's real size, so that the title bar
// does not push the window off the bottom of a small screen.
class PlaceWithFrame final : public QObject {
public:
    PlaceWithFrame(QWidget* window, QPoint topLeft) : QObject(window), window_(window), topLeft_(topLeft) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != window_ || (type != QEvent::Move && type != QEvent::Show)) return false;
        const QRect frame = window_->frameGeometry();
        if (frame.size() == window_->size()) return false;  // no frame yet
        window_->removeEventFilter(this);
        const QPoint pos = fitted(window_, topLeft_, frame.size());
        if (pos.y() < frame.top() || pos.x() < frame.left()) window_->move(pos);
        deleteLater();
        return false;
    }

private:
    QWidget* window_;
    QPoint topLeft_;
};

}  // namespace

void placeTopLevel(QWidget* window, QPoint topLeft) {
    window->move(fitted(window, topLeft, window->frameGeometry().size()));
    new PlaceWithFrame(window, topLeft);
}
