#include "lessons/continuity/Form8.h"

#include "app/WindowId.h"
#include "lessons/continuity/ContinuityLesson.h"

namespace {

kit::LessonContent content() {
    return {
        .title = "CONCEITO DE CONTINUIDADE DE UMA FUNÇÃO NUM PONTO ",
        .titleAt = {180, 300},
        .opçõesAt = {9540, 9420},
        .label2At = {3120, 540},
        .label3At = {4320, 540},
        .folder = "continuidade",
        .lastPicture = 7,
        .unusedPicture = -1,
        // The cover starts 12 pixels left of the graph window's corner.
        .coverLeft = -180,
        .plan = continuity_lesson::plan(),
        // The cover lies alone on the white window until step 1.
        .noFrameUntilFirstStep = true,
    };
}

}  // namespace

Form8::Form8(kit::Navigator& nav, Platform& platform, QWidget* parent)
    : kit::LessonPage(WindowId::Form8, nav, platform, content(), parent) {
    setObjectName(QStringLiteral("Form8"));
}
