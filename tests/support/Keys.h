#pragma once
// Keys as a user types them: a line of key names ("PgDown PgDown Left",
// "Alt+F A", "F10 Right Return") pressed one after another, each into what
// takes the keyboard at that moment (an open menu, else the focused control
// of the window, else the window); and a window's Tab order by object name.

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Makes `window` the active window, so that its shortcuts and focus act.
inline bool activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The widget a key pressed now goes to, in `window` or its open menu.
inline QWidget* keyReceiver(QWidget* window) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = window->focusWidget()) return focus;
    return window;
}

// Whether Escape pressed now in `window` is taken (accepted) by it.
inline bool escapeTaken(QWidget* window) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(keyReceiver(window), &escape);
    return escape.isAccepted();
}

// Presses each key of `keys` (names as QKeySequence reads them, split by
// blanks) in turn; stops early when the window is gone.
inline void pressKeys(QWidget* window, const QString& keys) {
    QPointer<QWidget> alive(window);
    for (const QString& name : keys.split(' ', Qt::SkipEmptyParts)) {
        if (!alive) return;
        const QKeySequence sequence(name);
        if (sequence.isEmpty()) qFatal("unknown key %s", qPrintable(name));
        const QKeyCombination key = sequence[0];
        QTest::keyClick(keyReceiver(alive), key.key(), key.keyboardModifiers());
    }
}

// The controls Tab stops at, in order from the window, by object name
// (a control without one by its class): hidden ones left out, disabled ones
// kept where they stand.
inline QStringList tabChain(QWidget* window) {
    QStringList names;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window)) continue;
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return names;
}
