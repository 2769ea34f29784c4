#pragma once
// The continuity lesson page: seven steps, each showing a picture at the
// right and drawing one example function that is, or is not, continuous at a
// point, with its dotted guide lines and its open and closed balls. The steps
// are continuity_lesson's table, carried out by the kit's lesson page. The
// page has no activation step: coming back to it changes nothing.

#include "kit/Lesson.h"

class Form8 final : public kit::LessonPage {
public:
    Form8(kit::Navigator& nav, Platform& platform, QWidget* parent = nullptr);
};
