#include "lessons/limit/Form7.h"

Form7::Form7(Navigator& nav, Platform& platform, QWidget* parent)
    : PageWindow(WindowId::Form7, nav, platform, parent), graph_(client(), FrameVariant::Lesson) {
    setObjectName(QStringLiteral("Form7"));
}

void Form7::Form_Activate() { graph_.DesenharEixos(); }
