/*
 * RealPlatform implements each Platform service with Qt: modal QMessageBox boxes, Qt's own colour
 * dialog, the application clipboard, and a clock with alarms. The clock reads a process-wide
 * QElapsedTimer, offset by the moment this RealPlatform was built. Each alarm wraps its own
 * single-shot, precise QTimer, so it rings only from the event loop.
 */
#include "Platform.h"

#include <QApplication>

#include <algorithm>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

namespace {

// An alarm on a single-shot QTimer: it rings from the event loop.
class TimerAlarm final : public Alarm {
public:
    TimerAlarm() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        // The timer is a member, so destroying the alarm destroys it and its connection too; the
        // lambda's `this` is never used after the alarm is gone.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The ring may set the alarm again: it runs from a copy.
            const std::function<void()> ring = ring_;
            // An empty function passed to set() makes the ring do nothing.
            if (ring) ring();
        });
    }
    void set(int milliseconds, std::function<void()> ring) override {
        ring_ = std::move(ring);
        // QTimer::start restarts an active timer, which is how setting again re-arms it. A
        // negative delay becomes 0, which rings on the next pass of the event loop.
        timer_.start(std::max(0, milliseconds));
    }
    void cancel() override { timer_.stop(); }
    // A single-shot timer is already inactive when its timeout fires, so inside a ring armed() is
    // false unless the ring set the alarm again.
    bool armed() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> ring_;
};

std::int64_t monotonicMilliseconds() {
    // Started once, on the first call, and shared by every caller and every RealPlatform.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

}  // namespace

// now() counts from here. A RealPlatform built when the shared timer reads 500 ms reads 0 at that
// moment.
RealPlatform::RealPlatform() : start_(monotonicMilliseconds()) {}

void RealPlatform::messageBox(QWidget* parent, const QString& text, Icon icon,
                              const QString& caption) {
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::None: qicon = QMessageBox::NoIcon; break;
    case Icon::Information: qicon = QMessageBox::Information; break;
    // Exclamation has no Qt icon of that name; it maps to Warning.
    case Icon::Exclamation: qicon = QMessageBox::Warning; break;
    case Icon::Critical: qicon = QMessageBox::Critical; break;
    case Icon::Question: qicon = QMessageBox::Question; break;
    }
    QMessageBox box(qicon, caption, text, QMessageBox::Ok, parent);
    // Blocks in a nested event loop until the user dismisses the box, so timers keep running
    // meanwhile.
    box.exec();
}

std::optional<QColor> RealPlatform::chooseColor(QWidget* parent, const QColor& current) {
    // Qt's own dialog everywhere: the native one a desktop may offer (GNOME's)
    // is beyond the program's translation. Its title comes from that translation.
    const QColor chosen = QColorDialog::getColor(current, parent, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    // Cancelling gives an invalid colour, which the interface reports as no colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void RealPlatform::clipboardClear() { QGuiApplication::clipboard()->clear(); }

void RealPlatform::clipboardSetImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

std::int64_t RealPlatform::now() const { return monotonicMilliseconds() - start_; }

std::unique_ptr<Alarm> RealPlatform::alarm() { return std::make_unique<TimerAlarm>(); }
