/*
 * Paints a push-button bevel, draws a focus frame inside it when the button has focus, and fills
 * an arrow scaled to the button's smaller side, so the shape keeps its proportions at any size.
 * The arrow path is built pointing right and mirrored for Left.
 */
#include "shell/ArrowButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

ArrowButton::ArrowButton(Direction direction, QWidget* parent)
    : QAbstractButton(parent), direction_(direction) {
    // Focus comes only by Tab, so a mouse click shows no focus frame.
    setFocusPolicy(Qt::TabFocus);
}

void ArrowButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    if (isDown()) option.state |= QStyle::State_Sunken;
    else option.state |= QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // Where the keys act: a focus frame inside the bevel.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    // A thick arrow: a shaft and a triangular head, in proportion to the button.
    const qreal s = std::min(width(), height());
    // When the button is pressed, the arrow shifts one pixel right and down to follow the sunken
    // bevel.
    const QPointF c(width() / 2.0 + (isDown() ? 1 : 0), height() / 2.0 + (isDown() ? 1 : 0));
    const qreal half = s * 0.30, head = s * 0.26, shaft = s * 0.09;
    QPainterPath arrow;
    // The path is built around the origin, with its tip at +half. On a 29-pixel button, half is
    // 8.7, head is 7.54 and shaft is 2.61.
    arrow.moveTo(-half, -shaft);
    arrow.lineTo(half - head, -shaft);
    arrow.lineTo(half - head, -head);
    arrow.lineTo(half, 0);
    arrow.lineTo(half - head, head);
    arrow.lineTo(half - head, shaft);
    arrow.lineTo(-half, shaft);
    arrow.closeSubpath();

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(c);
    if (direction_ == Direction::Left) painter.scale(-1, 1);
    const bool on = isEnabled();
    painter.setPen(QPen(on ? QColor(0, 0, 96) : QColor(160, 160, 160), 1));
    painter.setBrush(on ? QColor(0, 0, 255) : QColor(200, 200, 200));
    painter.drawPath(arrow);
}
