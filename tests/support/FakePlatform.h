#pragma once
// A Platform for tests: records every message box, answers the colour dialog
// from a queue, keeps the clipboard image, never sleeps, and can run a hook at
// each event pump (to click Parar, close a page mid-walk, and so on).

#include "graph/core/Platform.h"

#include <QCoreApplication>
#include <deque>
#include <functional>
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
    long sleptMilliseconds = 0;
    long pumps = 0;
    std::function<void()> onPump;            // runs before the real pump
    std::function<void(const Message&)> onMessage;
    bool realPump = true;                     // also process Qt events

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
    void sleep(int milliseconds) override { sleptMilliseconds += milliseconds; }
    void processEvents() override {
        ++pumps;
        if (onPump) onPump();
        if (realPump) QCoreApplication::processEvents();
    }
};
