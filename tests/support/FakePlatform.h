#pragma once
// A Platform for tests: records every message box, answers the colour dialog
// from a queue, keeps the clipboard image, and runs the animations on a
// manual clock: nothing rings until the test says so, and then
// runAnimations() carries the armed animations out at once (see
// ManualClock). A hook can act before each ring (to click Parar, hold the
// speed bar, close a page mid-walk).

#include "graph/core/ManualClock.h"
#include "graph/core/Platform.h"

#include <deque>
#include <functional>
#include <limits>
#include <vector>

class FakePlatform final : public Platform {
public:
    struct Message {
        QString text;
        Icon icon;
        QString caption;
    };

    std::vector<Message> messages;
    std::deque<std::optional<QColor>> colourAnswers;  // empty queue: cancel
    std::optional<QImage> clipboard;
    int clipboardClears = 0;
    std::function<void(const Message&)> onMessage;
    ManualClock manual;
    // The manual clock's state, by the names the tests read.
    std::int64_t& clock = manual.clock;
    long& rings = manual.rings;
    std::function<void()>& onRing = manual.onRing;
    std::int64_t& millisecondsPerReading = manual.millisecondsPerReading;

    void messageBox(QWidget*, const QString& text, Icon icon, const QString& caption) override {
        messages.push_back({text, icon, caption});
        if (onMessage) onMessage(messages.back());
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
        if (colourAnswers.empty()) return std::nullopt;
        auto answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    }
    void clipboardClear() override { ++clipboardClears; clipboard.reset(); }
    void clipboardSetImage(const QImage& image) override { clipboard = image; }
    std::int64_t now() const override { return manual.now(); }
    std::unique_ptr<Alarm> alarm() override { return manual.alarm(); }

    bool animating() const { return manual.animating(); }
    void runAnimations(long maxRings = std::numeric_limits<long>::max()) { manual.run(maxRings); }
};
