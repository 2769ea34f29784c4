#include "lessons/continuity/Form8.h"

Form8::Form8(Navigator& nav, Platform& platform, QWidget* parent)
    : PageWindow(WindowId::Form8, nav, platform, parent), graph_(client(), FrameVariant::Lesson) {
    setObjectName(QStringLiteral("Form8"));
    // Until the lesson's steps draw their own graphs, the page shows the
    // empty frame.
    graph_.DesenharEixos();
}
