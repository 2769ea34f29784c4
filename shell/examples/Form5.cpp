/*
 * Builds the examples window from two group boxes, one for the point-limit page and one for the
 * infinite-limits page, each holding six pictures made from the example tables and a "Tranferir"
 * button under each. The constructor finds each button by the name makeFrame gave it and connects
 * it to the click handler at the same index, so the name tables, the example tables and the
 * handler arrays must keep one order. Form_Load sizes and places the window, and openedFor records
 * the origin page and swaps the visible frame. A click loads the target page through the navigator
 * and hands it the example; Fechar forgets the origin and closes the window.
 */
#include "shell/examples/Form5.h"

#include "app/WindowId.h"
#include "graph/core/Fonts.h"
#include "graph/core/Layout.h"
#include "kit/Examples.h"
#include "shell/examples/ExamplePicture.h"
#include "shell/examples/Examples.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Button names of each frame, in the order of the example tables.
constexpr const char* kFiniteButtons[6] = {"Command1", "Command3", "Command4",
                                           "Command5", "Command6", "Command7"};
// Index i names the button makeFrame creates for example i and the handler the constructor
// connects to it; there is no Command2.
constexpr const char* kInfiniteButtons[6] = {"Command8",  "Command9",  "Command10",
                                             "Command11", "Command12", "Command13"};

}  // namespace

Form5::Form5(kit::Navigator& nav, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      nav_(nav), platform_(platform) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("EXEMPLOS"));
    setFont(standInFont(QStringLiteral("MS Sans Serif"), 8.25, false));

    // Both frames must exist before the connect loop, which searches them by name, and before
    // Form_Load, whose showFrame moves and hides them.
    FrameFinitos = makeFrame("FrameFinitos", true);
    FrameInfinitos = makeFrame("FrameInfinitos", false);

    Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Fechar->setObjectName(QStringLiteral("Fechar"));
    Fechar->setToolTip(QStringLiteral("Fechar esta janela."));
    Fechar->resize(twipsSize(1335, 495));

    const std::array<void (Form5::*)(), 6> finite = {
        &Form5::Command1_Click, &Form5::Command3_Click, &Form5::Command4_Click,
        &Form5::Command5_Click, &Form5::Command6_Click, &Form5::Command7_Click};
    const std::array<void (Form5::*)(), 6> infinite = {
        &Form5::Command8_Click,  &Form5::Command9_Click,  &Form5::Command10_Click,
        &Form5::Command11_Click, &Form5::Command12_Click, &Form5::Command13_Click};
    // findChild looks only inside the given frame, so a name missing from that frame leaves that
    // button without a handler.
    for (int i = 0; i < 6; ++i) {
        connect(FrameFinitos->findChild<QPushButton*>(QString::fromUtf8(kFiniteButtons[i])),
                &QAbstractButton::clicked, this, finite[i]);
        connect(FrameInfinitos->findChild<QPushButton*>(QString::fromUtf8(kInfiniteButtons[i])),
                &QAbstractButton::clicked, this, infinite[i]);
    }
    connect(Fechar, &QAbstractButton::clicked, this, &Form5::Fechar_Click);

    // Runs last, because it uses both frames and Fechar.
    Form_Load();
}

Form5::~Form5() = default;

QGroupBox* Form5::makeFrame(const char* name, bool finite) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::fromUtf8(name));
    frame->resize(twipsSize(7635, 6735));

    const QFont textFont = standInFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    const char* lines[2] = {"Clique no botão para transferir o exemplo para a outra página.",
                            "Depois, feche esta janela."};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromUtf8(lines[i]), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(textFont);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        label->setPalette(palette);
        label->setGeometry(twipsRect(240, 180 + 300 * i, 7200, 300));
    }

    // Six pictures in two rows of three, each with its button right under it.
    for (int i = 0; i < 6; ++i) {
        // Three columns 2445 twips apart, two rows 2790 apart: i = 4 gives column 1, row 1, so
        // left = 2685 and top = 3690. The 2250-square picture plus its 255-high button leaves a
        // 285-twip gap before the next row.
        const int left = 240 + (i % 3) * 2445;
        const int top = 900 + (i / 3) * 2790;
        const examples::Picture picture =
            finite ? examples::finitePicture(examples::kFiniteExamples[std::size_t(i)])
                   : examples::infinitePicture(examples::kInfiniteExamples[std::size_t(i)]);
        auto* view = new ExamplePicture(picture, frame);
        view->setObjectName(QStringLiteral("%1%2").arg(finite ? "ExemploFinito" : "ExemploInfinito")
                                .arg(i + 1));
        view->setGeometry(twipsRect(left, top, 2250, 2250));

        auto* button = new QPushButton(QStringLiteral("Tranferir"), frame);
        button->setObjectName(QString::fromUtf8(finite ? kFiniteButtons[i] : kInfiniteButtons[i]));
        button->setGeometry(twipsRect(left, top + 2250, 2250, 255));
        button->setFont(standInFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    }
    return frame;
}

void Form5::Form_Load() {
    resize(twipsSize(8130, 7860));
    // Before any openedFor, origin_ is empty, which is not the infinite page, so the point-limit
    // frame is shown.
    showFrame();
    Fechar->move(twipsPoint(6120, 6900));
    placeTopLevel(this, twipsPoint(120, 450));
}

void Form5::openedFor(WindowId origin) {
    origin_ = origin;
    showFrame();
}

void Form5::showFrame() {
    // The frame of the page the window was opened for; it stays chosen while
    // the window is open.
    const bool infinite = origin_ == examples::kInfinitePage;
    QGroupBox* shown = infinite ? FrameInfinitos : FrameFinitos;
    QGroupBox* hidden = infinite ? FrameFinitos : FrameInfinitos;
    shown->move(twipsPoint(120, 60));
    shown->show();
    hidden->hide();
}

void Form5::transfer(WindowId page, const kit::Example& example) {
    // The navigator returns the page window, loaded hidden if it was not open. A window that does
    // not implement kit::ExampleTarget gets nothing, and no message is shown.
    if (auto* target = dynamic_cast<kit::ExampleTarget*>(nav_.load(page))) target->takeExample(example);
}

void Form5::transferFinite(int index) {
    transfer(examples::kFinitePage, examples::finiteTransfer(examples::kFiniteExamples[std::size_t(index)]));
}

void Form5::transferInfinite(int index) {
    transfer(examples::kInfinitePage, examples::infiniteTransfer(examples::kInfiniteExamples[std::size_t(index)]));
}

// Command1 and Command3 to Command7 map to indices 0 to 5, matching kFiniteButtons.
void Form5::Command1_Click() { transferFinite(0); }
void Form5::Command3_Click() { transferFinite(1); }
void Form5::Command4_Click() { transferFinite(2); }
void Form5::Command5_Click() { transferFinite(3); }
void Form5::Command6_Click() { transferFinite(4); }
void Form5::Command7_Click() { transferFinite(5); }
void Form5::Command8_Click() { transferInfinite(0); }
void Form5::Command9_Click() { transferInfinite(1); }
void Form5::Command10_Click() { transferInfinite(2); }
void Form5::Command11_Click() { transferInfinite(3); }
void Form5::Command12_Click() { transferInfinite(4); }
void Form5::Command13_Click() { transferInfinite(5); }

void Form5::Fechar_Click() {
    // Cleared before closing so that origin() reports no page afterwards; the window manager's
    // close button comes here too, through closeByOwnCommand.
    origin_.reset();
    nav_.close(WindowId::Form5);
}
