/*
 * Builds the limit lesson page: the kit's lesson page gets a content record that places the title,
 * labels and options, names the picture folder and the limit_lesson plan, and adds the pause
 * buttons and speed bar that the approach animations use.
 */
#include "lessons/limit/Form7.h"

#include "app/WindowId.h"
#include "lessons/limit/LimitLesson.h"

namespace {

kit::LessonContent content() {
    return {
        .title = "CONCEITO DE LIMITE DE UMA FUNÇÃO NUM PONTO ",
        .titleAt = {840, 360},
        .opçõesAt = {9600, 9420},
        .label2At = {3600, 360},
        .label3At = {4740, 360},
        .folder = "limite",
        .lastPicture = 34,
        .unusedPicture = 7,
        .coverLeft = 0,
        .plan = limit_lesson::plan(),
        .animationControls = kit::LessonContent::AnimationControls{.pauseAt = {2520, 360}, .speedBarAt = {3540, 720}},
        // Bare axes under the cover until step 1.
        .axesWhenFirstShown = true,
    };
}

}  // namespace

Form7::Form7(kit::Navigator& nav, Platform& platform, QWidget* parent)
    : kit::LessonPage(WindowId::Form7, nav, platform, content(), parent) {
    setObjectName(QStringLiteral("Form7"));
}
