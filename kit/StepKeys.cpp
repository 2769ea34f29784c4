/*
 * Binds window-wide shortcuts that click the window's next and previous buttons. It watches focus
 * changes across the whole application and turns the arrow and Enter shortcuts off while the focus
 * sits in a widget that uses those keys itself.
 */
#include "kit/StepKeys.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>

namespace kit {

StepKeys::StepKeys(QWidget* window, QAbstractButton* next, QAbstractButton* previous)
    : QObject(window), window_(window), next_(next), previous_(previous) {
    // Page Up and Page Down stay out of yielding_, so they keep working whatever has the focus.
    shortcut(Qt::Key_PageDown, [this] { press(next_); });
    shortcut(Qt::Key_PageUp, [this] { press(previous_); });
    yielding_ = {shortcut(Qt::Key_Right, [this] { press(next_); }),
                 shortcut(Qt::Key_Left, [this] { press(previous_); }),
                 shortcut(Qt::Key_Return, [this] { pressFocused(); }),
                 shortcut(Qt::Key_Enter, [this] { pressFocused(); })};
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

void StepKeys::addKey(int key, std::function<void()> action) { shortcut(key, std::move(action)); }

QShortcut* StepKeys::shortcut(int key, std::function<void()> action) {
    auto* s = new QShortcut(QKeySequence(key), window_);
    // A WindowShortcut fires whichever widget of this window has the focus, and never in other
    // windows.
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, std::move(action));
    return s;
}

void StepKeys::press(QAbstractButton* button) {
    // A disabled or hidden button is never clicked, so the key does nothing at the first or last
    // step.
    if (button->isEnabled() && !button->isHidden()) button->click();
}

void StepKeys::pressFocused() {
    if (auto* button = qobject_cast<QAbstractButton*>(window_->focusWidget())) press(button);
}

void StepKeys::followFocus(QWidget* now) {
    // When the focus leaves to nothing or to another window, the last setting stays.
    if (!now || now->window() != window_) return;
    const bool ownArrows = qobject_cast<QLineEdit*>(now) || qobject_cast<QAbstractSlider*>(now) ||
                           qobject_cast<QAbstractSpinBox*>(now) || qobject_cast<QMenuBar*>(now);
    for (QShortcut* s : yielding_) s->setEnabled(!ownArrows);
}

void StepKeys::refocus() {
    if (next_->isEnabled())
        next_->setFocus(Qt::OtherFocusReason);
    else if (previous_->isEnabled())
        previous_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kit
