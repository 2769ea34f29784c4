#pragma once
// The lesson page both lessons are: the title, the square graph window with
// the fourteen balls and arrowheads in their stacking order, the cover
// picture over the graph window, the pictures of the steps in the column at
// the right, and the "Opções" frame with Seguinte, Anterior, the step shown
// and, in a lesson with animations, Parar, Continuar and the speed bar. It
// carries out the lesson's steps (kit::lesson::Plan): the buttons, the
// pictures, the example graphs, the balls and the approach animations on the
// page's runner. A step is a state: Seguinte carries out the next step (its
// animation on the runner, or finishes a running one at once); Anterior and
// a step typed into the step box show their step at once, rebuilt from the
// step that drew its window, as going forward leaves it. Coming back to the
// page changes nothing. The keyboard and a presenter remote step it
// (kit::StepKeys); after each step the focus is back on Seguinte.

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
class QKeyEvent;
class QLabel;
class QLineEdit;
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
    QPoint label3At;     // the step shown, 615 x 255, in the frame; a step typed there is shown
    const char* folder;  // the pictures: ":/lessons/<folder>/capa.html" and "NN.html"
    int lastPicture;     // Image4(0) .. Image4(lastPicture)
    int unusedPicture;   // an index that no step shows (no picture made), or -1
    int coverLeft;       // Image5's left edge in the graph window (layout units; 0 or less)
    lesson::Plan plan;   // the steps

    // In the frame, for a lesson with animations: Parar and Continuar on one
    // spot (615 x 615) and the speed bar HScroll1 (1815 x 315).
    struct AnimationControls {
        QPoint pauseAt;
        QPoint speedBarAt;
    };
    std::optional<AnimationControls> animationControls = {};
    // The arrowheads hidden at load: no frame on the white window before step 1.
    bool noFrameUntilFirstStep = false;
    // The first showing draws bare axes under the cover. Coming back to the
    // page never changes what it shows.
    bool axesWhenFirstShown = false;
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
    // A digit opens the step box with it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The shared start: picture 0 and the cover, step 0, only Seguinte enabled;
    // with `noFrame` the arrowheads hidden too.
    void Form_Load(bool noFrame);
    // The next step, its animation on the runner; during an animation, its end at once.
    void Seguinte_Click();
    // The step before, at once.
    void Anterior_Click();

    // Step n (1 to the last) at once, as going forward from the start leaves
    // it: a running animation left, the window rebuilt from the step that
    // drew it afresh, the steps after that carried out at once.
    void showStep(int n);
    // Step n carried out on the window the step before left: its picture,
    // step number and controls, its graph action (with `animate`, an
    // animation runs on the runner; otherwise it ends at once).
    void enterStep(int n, bool animate);
    // Once the step's action is over: "Final", the picture after, the
    // buttons, the focus on Seguinte.
    void finishStep();
    // The picture and the buttons; `waiting`: during an animation, the
    // picture's sentence on how to go on says to wait for its end.
    void showControls(const lesson::Controls& controls, bool waiting, bool pictureAgain);
    // A running or paused animation abandoned, the window's drawing settings
    // back to normal.
    void leaveAnimation();
    // A step's graph action carried out, then `then` (at once, or at the end
    // of its animation).
    void carryOut(const lesson::GraphAction& action, std::function<void()> then);

    // The step box: opened over Label3 (by a click on it or a digit typed),
    // Enter shows the step typed, Escape or leaving it closes it.
    void openStepBox(const QString& typed);
    void stepBoxEntered();
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    // An approach animation: its start graph, its passes on the runner, then
    // its end and `then`.
    void animate(const lesson::Animation& animation, std::function<void()> then);
    void endAnimation(const lesson::Animation& animation);

    lesson::Plan plan_;
    bool axesWhenFirstShown_;
    bool shownBefore_ = false;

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
    QLineEdit* stepBox_ = nullptr;  // over Label3 while a step is typed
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
