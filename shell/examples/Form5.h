#pragma once
// The examples window: six example graphs for the page that opened it, each
// with a "Tranferir" button that hands the example to that page through the
// kit::ExampleTarget interface (so this window never depends on the page
// classes). A page that is not open is loaded hidden and receives the example.
// The page it was opened for is told by the navigator and kept while the
// window is open; it chooses the frame shown.

#include "app/WindowId.h"
#include "graph/core/Platform.h"
#include "kit/Navigator.h"

#include <QWidget>

#include <optional>

class QGroupBox;
class QPushButton;

namespace kit {
struct Example;
}

class Form5 : public QWidget, public kit::OpenedFor, public kit::ClosedByItsOwnCommand {
    Q_OBJECT
public:
    Form5(kit::Navigator& nav, Platform& platform, QWidget* parent = nullptr);
    ~Form5() override;

    // The infinite-limits page's frame for that page, the point-limit page's
    // for any other.
    void openedFor(WindowId origin) override;
    // The page the window was opened for; none once it is closed, or when it
    // was opened for no page.
    std::optional<WindowId> origin() const { return origin_; }

    // The window manager's close button: "Fechar".
    void closeByOwnCommand() override { Fechar_Click(); }

private:
    QGroupBox* makeFrame(const char* name, bool finite);
    void Form_Load();
    void showFrame();

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Fechar_Click();

    void transferFinite(int index);    // into the point-limit page
    void transferInfinite(int index);  // into the infinite-limits page
    void transfer(WindowId page, const kit::Example& example);

    kit::Navigator& nav_;
    Platform& platform_;
    std::optional<WindowId> origin_;
    QGroupBox* FrameFinitos = nullptr;
    QGroupBox* FrameInfinitos = nullptr;
    QPushButton* Fechar = nullptr;
};
