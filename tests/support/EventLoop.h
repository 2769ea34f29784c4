#pragma once
// Lets the event loop run once, as the program's main loop would between two
// commands (or two visits of an animation): pending events delivered, paints
// done, then back to the test. Nothing in the program processes events
// itself; tests that look at what the loop does (a repaint, a deferred
// deletion) run it here.

#include <QEventLoop>
#include <QTimer>

inline void runEventLoopOnce() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}
