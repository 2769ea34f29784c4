#include "graph/core/Layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeTopLevel(QWidget* window, QPoint topLeft) {
    QPoint pos = topLeft;
    if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        const QSize frame = window->frameGeometry().size();
        if (pos.x() + frame.width() > avail.right() + 1)
            pos.setX(std::max(avail.left(), avail.right() + 1 - frame.width()));
        if (pos.y() + frame.height() > avail.bottom() + 1)
            pos.setY(std::max(avail.top(), avail.bottom() + 1 - frame.height()));
    }
    window->move(pos);
}
