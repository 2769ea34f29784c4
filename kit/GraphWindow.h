#pragma once
// The graph window of a page or lesson: the persistent surface Picture1 (and,
// when the page's frame style asks, the live surface Picture2 at the same
// place, shown while a graph is plotted), the arrowheads at the ends of the
// axes, the pictures placed over the graph (balls, markers), the frame's
// values, the colours, the hidden graduation settings, and the graph commands
// Apagar, Cor, Fundo, Radianos/Unidades and Copiar. A page adds what its own
// commands do besides.

#include "graph/Frame.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

class Overlay;
class Platform;
class QCheckBox;
class QLineEdit;
class QToolButton;
class QWidget;
class Surface;

namespace kit {

// The picture buttons of a graph page's commands, with their captions,
// tooltips and faces; `name` is the button's design name on its page.
enum class GraphCommand { Desenhar, Apagar, Cor, Fundo, Radianos, Copiar, Exemplos };
QToolButton* graphCommandButton(QWidget* parent, const char* name, GraphCommand command, QRect geometry,
                                QSize iconSize);

class GraphWindow {
public:
    // Builds the window's surfaces at the design place (60, 1140; 9465 x 9465
    // layout units) in `area`, Picture1 white and shown; as the style says,
    // the live surface Picture2 (hidden; white or the toolkit's background,
    // with arrowheads of its own or none) and the hidden graduation settings.
    GraphWindow(QWidget* area, const FrameStyle& style);
    GraphWindow(const GraphWindow&) = delete;
    GraphWindow& operator=(const GraphWindow&) = delete;

    Surface& Picture1() const { return *picture1_; }
    Surface* Picture2() const { return picture2_; }  // nullptr without a live surface
    // A picture over the graph (hidden until shown), named as the design
    // names it; every drawing of the frame hides it again.
    Overlay* addPicture(const QImage& picture, const QString& name);

    // Moves a picture over the graph so that it centres on (a, b): its
    // top-left corner at (a - 0.6·MargemX, b + 0.6·MargemY), on a scaled
    // screen its centre on the device pixels of (a, b) (Overlay::MoveCentred).
    // Its visibility is left as it is.
    void ColocarIcone(Overlay& picture, double a, double b) const;
    // The arrowheads at the top of the y axis and the right of the x axis.
    Overlay& Image2() const { return *image2_; }
    Overlay& Image3() const { return *image3_; }

    FrameVars& frame() { return frame_; }
    const FrameVars& frame() const { return frame_; }
    // Bumped at every drawing of the frame: an animation that finds it changed
    // after a pause knows the window was erased under it.
    unsigned generation() const { return generation_; }

    // The graph colour (CommonDialog1) and the background colour (CommonDialog2).
    QColor graphColour() const { return graphColour_; }
    QColor backgroundColour() const { return backgroundColour_; }
    void setColours(const QColor& graph, const QColor& background);

    // Erases the window and draws the empty frame in the page's style (hiding
    // the pictures over it).
    void DesenharEixos();

    // The graph commands, as far as the two pages share them. Apagar: the
    // empty picture and the frame. Cor: the colour dialog for the next graph.
    // Fundo: the dialog, then the background (also when cancelled) and the
    // frame. Radianos/Unidades: the other graduation, the button's caption,
    // tooltip and face naming the one a press switches to, and the frame.
    // Copiar: Picture1 as the window shows it (Surface::ImageAsShown, with
    // the balls, markers and arrowheads over it) on the clipboard.
    void erase();
    void chooseGraphColour(Platform& platform, QWidget* parent);
    void chooseBackground(Platform& platform, QWidget* parent);
    void switchUnits(QToolButton* button);
    void copy(Platform& platform) const;

private:
    GraduationSettings graduation() const;

    FrameStyle style_;
    Surface* picture1_ = nullptr;
    Surface* picture2_ = nullptr;
    Overlay* image2_ = nullptr;  // arrowhead at the top of the y axis
    Overlay* image3_ = nullptr;  // arrowhead at the right of the x axis
    Overlay* liveImage2_ = nullptr;  // the same on the live surface
    Overlay* liveImage3_ = nullptr;
    std::vector<Overlay*> pictures_;
    // The graduation settings, hidden controls of a page (PassoX, PassoY,
    // MarcaX, MarcaY, GradNumX, GradNumY).
    QLineEdit* passoX_ = nullptr;
    QLineEdit* passoY_ = nullptr;
    QCheckBox* marcaX_ = nullptr;
    QCheckBox* marcaY_ = nullptr;
    QCheckBox* gradNumX_ = nullptr;
    QCheckBox* gradNumY_ = nullptr;

    FrameVars frame_;
    QColor graphColour_;
    QColor backgroundColour_;
    unsigned generation_ = 0;
};

}  // namespace kit
