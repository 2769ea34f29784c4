#pragma once
// The continuity lesson as data: its seven steps, each a picture and the
// example graph it draws (branches, dotted guide lines, balls); Seguinte is
// disabled at the last. Plain C++: the kit's lesson page carries the steps
// out; a teacher-facing change touches one row.

#include "kit/LessonPlan.h"

namespace continuity_lesson {

// The steps.
const kit::lesson::Plan& plan();

inline constexpr int kLastStep = 7;
// Step k, 1 to kLastStep (values outside are kept to that range).
const kit::lesson::Step& step(int k);

}  // namespace continuity_lesson
