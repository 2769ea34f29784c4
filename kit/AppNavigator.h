#pragma once
// The program's navigator: keeps the single instance of every window, creates
// windows through a factory, tracks which window is the program's active
// form (to run a page's Activate step), and ends the program. The program
// hands it the windows it has (the factory) and what each page window looks
// like (the chrome look-up); it knows no window of its own.

#include "graph/core/Platform.h"
#include "kit/Navigator.h"
#include "kit/PageChrome.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace kit {

class AppNavigator final : public QObject, public Navigator {
public:
    // Creates the window `id` (its Load step runs in its constructor), hidden,
    // without parent; nullptr when the program has no such window.
    using Factory = std::function<QWidget*(WindowId id, Navigator& nav, Platform& platform)>;
    // The place, size and menu bar of the page window `id`.
    using ChromeLookup = std::function<kit::PageChrome(WindowId id)>;

    // `quit` leaves the main event loop; by default QCoreApplication::exit(0).
    AppNavigator(Platform& platform, Factory factory, ChromeLookup chrome, std::function<void()> quit = {});
    ~AppNavigator() override;  // deletes every window still alive

    void show(WindowId id) override;
    void showFor(WindowId id, WindowId origin) override;
    QWidget* find(WindowId id) const override;
    QWidget* load(WindowId id) override;
    void close(WindowId id) override;
    void closeAndShow(WindowId current, WindowId target) override;
    void endProgram() override;
    kit::PageChrome chrome(WindowId id) const override;

    bool ending() const { return ending_; }
    // The window that is the program's active form, if any.
    std::optional<WindowId> activeForm() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void discard(WindowId id, bool handOnActivation);
    void makeActive(WindowId id);
    std::optional<WindowId> idOf(const QObject* window) const;

    Platform& platform_;
    Factory factory_;
    ChromeLookup chrome_;
    std::function<void()> quit_;
    std::map<WindowId, QPointer<QWidget>> loaded_;
    std::vector<QPointer<QWidget>> discarded_;   // closed, deletion pending
    std::vector<WindowId> activationOrder_;      // least recently active first
    std::optional<WindowId> active_;
    bool ending_ = false;
};

}  // namespace kit
