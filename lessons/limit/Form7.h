#pragma once
// The limit lesson page: forty steps from the concept of the limit of a
// function at a point to infinite limits, limits at infinity and asymptotes.
// Each step shows a picture at the right and draws one of the lesson's
// example graphs, runs an approach animation on it or places a ball; the
// steps are the rows of limit_lesson's tables, carried out here.

#include "kit/Animation.h"
#include "kit/Lesson.h"

#include <functional>
#include <optional>

// The lesson's tables (LimitLesson.h) stay out of this header: Qt's moc,
// which reads the headers the windows include, takes no accented enumerators.
namespace limit_lesson {
enum class Procedure;
struct Buttons;
struct Step;
struct Animation;
}  // namespace limit_lesson

class QScrollBar;
class QToolButton;

class Form7 final : public kit::LessonPage {
public:
    Form7(Navigator& nav, Platform& platform, QWidget* parent = nullptr);

    const FrameVars& frame() const { return graph_.frame(); }
    int step() const { return PáginaActiva; }

protected:
    void Form_Activate() override;

private:
    void Form_Load();
    void Seguinte_Click();
    void Anterior_Click();
    void Parar_Click();
    void Continuar_Click();

    // A step's action carried out, then `then` (at once, or at the end of
    // its animation).
    void carryOut(const limit_lesson::Step& row, std::function<void()> then);
    void setButtons(const limit_lesson::Buttons& buttons);
    // A procedure of the lesson: an example graph drawn, or an animation
    // started; `then` runs when it is done.
    void run(limit_lesson::Procedure procedure, std::function<void()> then);
    // An animation's row: its start, its passes on the runner, its end.
    void animate(limit_lesson::Procedure procedure, std::function<void()> then);
    void endAnimation(const limit_lesson::Animation& animation);

    QToolButton* Parar = nullptr;
    QToolButton* Continuar = nullptr;
    QScrollBar* HScroll1 = nullptr;
    std::optional<kit::Pace> pace_;
    std::optional<kit::Runner> runner_;
    std::optional<kit::PauseButtons> pauseButtons_;
};
