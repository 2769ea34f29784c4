#pragma once
// The limit lesson as data: its forty steps (buttons before, picture, action,
// picture and buttons after), the replay table of Anterior, the fourteen
// example graphs and the fifteen approach animations. Plain C++: the page
// Form7 carries the rows out; a teacher-facing change touches one row.

#include "kit/LessonPlan.h"

#include <optional>
#include <span>
#include <variant>

namespace limit_lesson {

// The lesson's graphs and animations, by the names the page gives them.
enum class Procedure {
    DesenharSalto,
    MarcarDoisValores,
    DesenharLimiteMenos2,
    DesenharParábola,
    DesenharPontoIsolado,
    DesenharAssimptotaMenos3,
    DesenharAssimptotas4,
    DesenharAssimptotas3,
    DesenharAssimptotasHorizontais,
    DesenharAssimptotaOblíqua,
    DesenharDuasOblíquas,
    DesenharSeno,
    DesenharParábolaInfinita,
    DesenharSenoInverso,
    AproximarSaltoEsquerda,
    AproximarSaltoDireita,
    AproximarMenos2Esquerda,
    AproximarMenos2Direita,
    AproximarParábolaEsquerda,
    AproximarParábolaDireita,
    AproximarMenos3Esquerda,
    AproximarMenos3Direita,
    AproximarAssimptotas4,
    AproximarAssimptotas3,
    AproximarInfinitoHorizontais,
    AproximarInfinitoOblíqua,
    AproximarInfinitoDuasOblíquas,
    AproximarInfinitoSeno,
    AproximarInfinitoParábola,
};
bool isAnimation(Procedure p);

// The buttons a step enables (true) or disables (false); unset ones are left
// as they are.
struct Buttons {
    std::optional<bool> Anterior = {}, Seguinte = {}, Parar = {}, Continuar = {};
};

// What a step does to the closed ball Image1(10).
struct BallAction {
    enum class Kind { Show, Move, Hide };
    Kind kind;
    int icon;
    double x = 0, y = 0;
};
// The last step writes "Final" in the step label.
struct Final {};
using Action = std::variant<std::monostate, Procedure, BallAction, Final>;

struct Step {
    Buttons before;
    int picture;  // Image4 index shown
    Action action;
    int pictureAfter = -1;  // shown instead of `picture` once the action is done
    Buttons after = {};
};

inline constexpr int kLastStep = 40;
// Step k, 1 to kLastStep.
const Step& step(int k);
// The step Anterior replays from step `current` (0 and 1 stay as they are).
int replayedStep(int current);

// The marks of a graph procedure, drawn on the prepared window; for
// MarcarDoisValores, the marks it adds to DesenharSalto's graph.
lesson::Graph graph(Procedure p);

// A pass of an animation: x from `from`, adding `step` each frame while x
// has not passed `to`.
struct Pass {
    double from, to, step;
};
// A dotted segment drawn at the end, in the invert mode the pass left or in
// the not-merge-pen mode.
struct Segment {
    double x1, y1, x2, y2;
    bool notMergePen;
};
struct Hide {
    int icon;
};
struct PauseButtonsEnabled {
    bool enabled;
};
using EndAction = std::variant<lesson::Ball, Segment, Hide, PauseButtonsEnabled>;

struct Animation {
    lesson::Function f;
    bool tolerant;  // a value that is not a number keeps the previous one
    std::span<const Pass> passes;
    std::optional<Procedure> startGraph;  // drawn afresh before the passes
    bool enablePauseButtons;              // Parar and Continuar enabled at the start
    std::span<const EndAction> atEnd;
};
const Animation& animation(Procedure p);

// The value an animation shows at x: f(x); in a tolerant animation a value
// that is not a number (a division by zero) leaves the previous one, 0
// before any.
class ShownValue {
public:
    explicit ShownValue(const Animation& a) : f_(a.f), tolerant_(a.tolerant) {}
    double at(double x);

private:
    lesson::Function f_;
    bool tolerant_;
    double y_ = 0;
};

}  // namespace limit_lesson
