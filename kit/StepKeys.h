#pragma once
// The keys of a window that shows one page (or one step) after another, for
// the keyboard and for a presenter remote (which sends Page Down and Page Up,
// sometimes Right and Left):
//  - Page Down and Page Up always press the next and the previous button;
//  - Right and Left do the same, except where the focus keeps its own use of
//    them (a text box, a slider such as the speed bar, the menu bar);
//  - Enter presses the focused button, as Space does;
//  - a window may give more keys (Home, End, Escape) with addKey.
// After each turn the window calls refocus(): the focus goes back to the next
// button, or to the previous one while the next is disabled, so that it never
// lands on a button that does something else (a viewer's "Fechar").

#include <QObject>

#include <functional>
#include <vector>

class QAbstractButton;
class QShortcut;
class QWidget;

namespace kit {

class StepKeys final : public QObject {
public:
    StepKeys(QWidget* window, QAbstractButton* next, QAbstractButton* previous);

    // `key` (a Qt::Key, no modifier) runs `action` anywhere in the window.
    void addKey(int key, std::function<void()> action);
    // The focus on the next button, or on the previous one while the next is
    // disabled; left where it is while both are.
    void refocus();

private:
    QShortcut* shortcut(int key, std::function<void()> action);
    // Presses `button` when it can be pressed.
    static void press(QAbstractButton* button);
    void pressFocused();
    // The arrows and Enter stand aside for a focus that uses them itself.
    void followFocus(QWidget* now);

    QWidget* window_;
    QAbstractButton* next_;
    QAbstractButton* previous_;
    std::vector<QShortcut*> yielding_;  // Right, Left, Enter, Return
};

}  // namespace kit
