#pragma once
// The continuity lesson page: seven steps, each showing a picture at the
// right and drawing one example function that is, or is not, continuous at a
// point, with its dotted guide lines and its open and closed balls. The steps
// are the rows of continuity_lesson's table, carried out here. The page has
// no activation step: coming back to it changes nothing.

#include "kit/Lesson.h"

// The lesson's table (ContinuityLesson.h) stays out of this header: Qt's moc,
// which reads the headers the windows include, takes no accented enumerators.
namespace continuity_lesson {
enum class Procedure;
}  // namespace continuity_lesson

class Form8 final : public kit::LessonPage {
public:
    Form8(Navigator& nav, Platform& platform, QWidget* parent = nullptr);

    const FrameVars& frame() const { return graph_.frame(); }
    int step() const { return PáginaActiva; }

private:
    void Form_Load();
    void Seguinte_Click();
    void Anterior_Click();

    void run(continuity_lesson::Procedure procedure);

    // The example graphs, one a step.
    void DesenharDescontínuaSalto();
    void DesenharDescontínuaBuraco();
    void DesenharContínuaEsquerda();
    void DesenharContínuaDireita();
    void DesenharImagemDiferente();
    void DesenharContínuaMenos5();
    void DesenharContínuaSeno();
};
