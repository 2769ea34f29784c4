/*
 * Emits clicked and doubleClicked for the left button: a double click sets a flag, the next
 * release clears it and emits nothing, and a release outside the label is never a click.
 */
#include "ClickableLabel.h"

#include <QMouseEvent>

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool ending = afterDoubleClick_;
    afterDoubleClick_ = false;
    if (!ending && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        afterDoubleClick_ = true;
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}
