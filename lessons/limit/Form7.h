#pragma once
// The limit lesson page: forty steps from the concept of the limit of a
// function at a point to infinite limits, limits at infinity and asymptotes.
// Each step shows a picture at the right and draws one of the lesson's
// example graphs, runs an approach animation on it or places a ball; the
// steps are limit_lesson's table, carried out by the kit's lesson page.

#include "kit/Lesson.h"

class Form7 final : public kit::LessonPage {
public:
    Form7(kit::Navigator& nav, Platform& platform, QWidget* parent = nullptr);
};
