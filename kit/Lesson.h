#pragma once
// The lesson page both lessons are: the title, the square graph window with
// the fourteen balls and arrowheads in their stacking order, the cover
// picture over the graph window, the pictures of the steps in the column at
// the right, and the "Opções" frame with Seguinte, Anterior, the step shown
// and, in a lesson with animations, Parar, Continuar and the speed bar. It
// carries out the lesson's steps (kit::lesson::Plan): the buttons, the
// pictures, the example graphs, the balls and the approach animations on the
// page's runner. The keyboard and a presenter remote step it (kit::StepKeys);
// after each step the focus is back on Seguinte.

#include "kit/Animation.h"
#include "kit/GraphWindow.h"
#include "kit/LessonPlan.h"
#include "kit/PageWindow.h"

#include <QPoint>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Overlay;
class QGroupBox;
class QLabel;
class QScrollBar;
class QToolButton;
class Surface;

namespace kit {

class StepKeys;
class TextPicture;

// What a lesson page shows and where (layout units): its controls, its
// pictures, its steps, and how it starts and comes back.
struct LessonContent {
    const char* title;   // Label1, red, sized to its text
    QPoint titleAt;
    QPoint opçõesAt;     // the "Opções" frame, 5535 x 1215
    QPoint label2At;     // "Página activa:", in the frame
    QPoint label3At;     // the step shown, 615 x 255, in the frame
    const char* folder;  // the pictures: ":/lessons/<folder>/capa.html" and "NN.html"
    int lastPicture;     // Image4(0) .. Image4(lastPicture)
    int unusedPicture;   // an index that no step shows (no picture made), or -1
    int coverLeft;       // Image5's left edge in the graph window (layout units; 0 or less)
    lesson::Plan plan;   // the steps and Anterior's replay rule

    // In the frame, for a lesson with animations: Parar and Continuar on one
    // spot (615 x 615) and the speed bar HScroll1 (1815 x 315).
    struct AnimationControls {
        QPoint pauseAt;
        QPoint speedBarAt;
    };
    std::optional<AnimationControls> animationControls = {};
    // The arrowheads hidden at load: no frame on the white window before step 1.
    bool noFrameUntilFirstStep = false;
    // Each activation of the page draws bare axes again (the step and its
    // picture stay); otherwise coming back to the page changes nothing.
    bool axesOnActivation = false;
};

// The design size of a step's picture in the column right of the graph
// window, above the Opções frame (pixels).
inline constexpr QSize kLessonPictureSize{369, 620};

class LessonPage : public PageWindow {
public:
    const FrameVars& frame() const { return graph_.frame(); }
    // PáginaActiva, the step shown (0 before the first).
    int step() const { return PáginaActiva; }

protected:
    LessonPage(WindowId id, Navigator& nav, Platform& platform, const LessonContent& content,
               QWidget* parent = nullptr);

    void Form_Activate() override;

private:
    // The shared start: picture 0 and the cover, step 0, only Seguinte enabled;
    // with `noFrame` the arrowheads hidden too.
    void Form_Load(bool noFrame);
    void Seguinte_Click();
    // Goes back by replaying the step the lesson's rule names.
    void Anterior_Click();

    // Seguinte's common start: every step picture and the cover hidden,
    // PáginaActiva one further and written in Label3, then kept at the last step.
    int advance();
    void setButtons(const lesson::Buttons& buttons);
    // A step's graph action carried out, then `then` (at once, or at the end
    // of its animation).
    void carryOut(const lesson::GraphAction& action, std::function<void()> then);
    // What a step does once its graph action is done.
    void finishStep(const lesson::Step& step);

    // Image4(k), shown or hidden (nothing for the unused index).
    void showPicture(int k, bool shown = true);
    void hideAllPictures();

    // Icon k of Image1 centred on (a, b), its visibility kept; and shown.
    void ColocarIcone(int k, double a, double b);
    void showBall(int k, double a, double b);

    // A graph: the window prepared (DesenharEixos), colour 9 and solid
    // lines, then its marks in order.
    void drawGraph(lesson::Graph graph);
    // Marks drawn on what the window holds.
    void drawMarks(lesson::Graph marks);

    // An approach animation: its start graph and pause buttons, its passes on
    // the runner, then its end and `then`.
    void animate(const lesson::Animation& animation, std::function<void()> then);
    void endAnimation(const lesson::Animation& animation);

    lesson::Plan plan_;
    bool axesOnActivation_;

    GraphWindow graph_;
    Surface* Picture1 = nullptr;
    std::array<Overlay*, 14> Image1{};
    TextPicture* Image5 = nullptr;
    std::vector<TextPicture*> Image4;  // nullptr at the unused index
    QLabel* Label1 = nullptr;
    QGroupBox* Opções = nullptr;
    QToolButton* Seguinte = nullptr;
    QToolButton* Anterior = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    qint16 PáginaActiva = 0;
    // Page Down, Page Up, Right, Left and Enter on Seguinte and Anterior.
    StepKeys* keys_ = nullptr;

    // A lesson with animations only.
    QToolButton* Parar = nullptr;
    QToolButton* Continuar = nullptr;
    QScrollBar* HScroll1 = nullptr;
    std::optional<Pace> pace_;
    std::optional<Runner> runner_;
    std::optional<PauseButtons> pauseButtons_;
};

}  // namespace kit
