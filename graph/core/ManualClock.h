#pragma once
// A clock that runs only when asked: alarms wait until run() rings them in
// time order, moving the clock to each, until none is armed. For the tools
// and tests that carry a page's animations out at once and deterministically,
// without an event loop; a hook can act before each ring.

#include "graph/core/Platform.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class ManualClock {
public:
    ManualClock() = default;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    mutable std::int64_t clock = 0;  // milliseconds
    // How far each reading moves the clock: 0 keeps it still while an
    // animation computes (at speed 0 a whole walk then runs in one ring); 1
    // lets 15 readings make a screen frame, as a busy program would.
    std::int64_t millisecondsPerReading = 0;
    long rings = 0;                  // alarms rung so far
    std::function<void()> onRing;    // runs before each ring

    std::int64_t now() const {
        const std::int64_t t = clock;
        clock += millisecondsPerReading;
        return t;
    }
    std::unique_ptr<Alarm> alarm() { return std::make_unique<ManualAlarm>(*this); }

    // Whether any alarm is armed: an animation is running (not paused).
    bool animating() const {
        return std::any_of(alarms_.begin(), alarms_.end(), [](const ManualAlarm* a) { return a->armed(); });
    }
    // Rings the armed alarms in time order until none is armed, or `maxRings`
    // more have rung. Deferred deletions are delivered after each ring, as the
    // event loop would, so a page closed mid-walk is gone before the next one.
    void run(long maxRings = std::numeric_limits<long>::max()) {
        for (long n = 0; n < maxRings; ++n) {
            ManualAlarm* next = nullptr;
            for (ManualAlarm* a : alarms_)
                if (a->armed() && (!next || a->due_ < next->due_ || (a->due_ == next->due_ && a->order_ < next->order_)))
                    next = a;
            if (!next) return;
            clock = std::max(clock, next->due_);
            ++rings;
            if (onRing) onRing();
            // The hook may have disarmed it (Parar) or deleted it (a page closed).
            if (std::find(alarms_.begin(), alarms_.end(), next) == alarms_.end() || !next->armed()) continue;
            next->armed_ = false;
            const std::function<void()> ring = next->ring_;
            ring();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private:
    class ManualAlarm final : public Alarm {
    public:
        explicit ManualAlarm(ManualClock& c) : clock_(c) { clock_.alarms_.push_back(this); }
        ~ManualAlarm() override { std::erase(clock_.alarms_, this); }
        void set(int milliseconds, std::function<void()> ring) override {
            ring_ = std::move(ring);
            due_ = clock_.clock + std::max(0, milliseconds);
            order_ = ++clock_.armings_;
            armed_ = true;
        }
        void cancel() override { armed_ = false; }
        bool armed() const override { return armed_; }

        ManualClock& clock_;
        std::function<void()> ring_;
        std::int64_t due_ = 0;
        long order_ = 0;
        bool armed_ = false;
        friend class ManualClock;
    };

    std::vector<ManualAlarm*> alarms_;
    long armings_ = 0;
};
