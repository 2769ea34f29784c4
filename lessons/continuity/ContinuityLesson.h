#pragma once
// The continuity lesson as data: its seven steps, each a picture, the name of
// its drawing procedure, the marks that procedure draws (branches, dotted
// guide lines, balls) and the buttons it leaves. Plain C++: the page Form8
// carries the rows out; a teacher-facing change touches one row.

#include "kit/LessonPlan.h"

namespace continuity_lesson {

// The lesson's graphs, by the names the page gives them.
enum class Procedure {
    DesenharDescontínuaSalto,
    DesenharDescontínuaBuraco,
    DesenharContínuaEsquerda,
    DesenharContínuaDireita,
    DesenharImagemDiferente,
    DesenharContínuaMenos5,
    DesenharContínuaSeno,
};

struct Step {
    int picture;  // Image4 index shown
    Procedure procedure;
    bool Anterior;  // enabled
    bool Seguinte;  // enabled
    bool final;     // the step label then reads "Final"
};

inline constexpr int kLastStep = 7;
// Step k, 1 to kLastStep (values outside are kept to that range).
const Step& step(int k);

// The marks a procedure draws on the prepared window: its branches, then its
// dotted lines, then its balls.
lesson::Graph graph(Procedure p);

}  // namespace continuity_lesson
