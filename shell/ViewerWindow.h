#pragma once
// One window class for the four reference viewers (syntax, defined functions,
// instructions, comments), each showing its pages one at a time with arrows
// to turn them; what differs between them is a row of the viewer table.
// From the keyboard or a presenter remote: Page Down, Page Up, Right and Left
// turn the pages, Home and End go to the first and the last, Escape closes
// the viewer as "Fechar" does; the focus stays on the arrows.

#include "graph/core/Platform.h"
#include "kit/Navigator.h"
#include "kit/TextPicture.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class ArrowButton;
class QLabel;
class QPushButton;
namespace kit {
class StepKeys;
}

struct ViewerRow {
    WindowId id;
    const char* caption;
    int captionBlanks;       // blanks that follow the caption
    const char* folder;      // resources at :/viewers/<folder>/NN.html
    int pages;               // N
    int width, height;       // window, layout units
    int pageWidth, pageHeight;
    bool arrowTips;          // tooltips on SetaE and SetaD
    bool closeTip;           // tooltip on Command1
};

// The viewer table row for `id`, or nullptr when `id` is not a viewer.
const ViewerRow* viewerRow(WindowId id);

class ViewerWindow final : public QWidget, public kit::ClosedByItsOwnCommand {
public:
    // `pictures`, when given, makes the pictures its pages show at the
    // screen's ratio (kit::PictureSource) before their own.
    ViewerWindow(WindowId id, kit::Navigator& nav, Platform& platform, kit::PictureSource pictures = {},
                 QWidget* parent = nullptr);

    WindowId windowId() const { return row_.id; }
    const ViewerRow& row() const { return row_; }

    // The window manager's close button: "Fechar".
    void closeByOwnCommand() override { Command1_Click(); }

private:
    void Form_Load();
    void SetaD_Click();
    void SetaE_Click();
    void Command1_Click();
    // Home and End: the first or the last page, the arrows enabled as
    // SetaE_Click and SetaD_Click leave them there.
    void showPage(int page);

    const ViewerRow& row_;
    kit::Navigator& nav_;
    std::vector<kit::TextPicture*> Image1;   // Image1[1] .. Image1[N]; [0] unused
    ArrowButton* SetaE;
    ArrowButton* SetaD;
    QPushButton* Command1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    std::int16_t PáginaActual = 1;
    kit::StepKeys* keys_ = nullptr;
};
