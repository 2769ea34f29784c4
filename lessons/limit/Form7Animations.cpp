// The limit lesson's approach animations: a fuchsia ball travels along the
// graph the step before drew, a purple one shows x on the x axis and a lime
// one the value on the y axis, with dotted guide lines to both axes; each
// frame ends with PausaPasso, where Parar may hold it.

#include "lessons/limit/Form7.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Palette.h"
#include "interpreter/Steps.h"
#include "lessons/limit/LimitLesson.h"

#include <QToolButton>

namespace {

// The lesson keeps its pictures' stacking order and pointer; a window drawn
// afresh under an animation leaves its balls hidden until the end shows them.
constexpr kit::ApproachStyle kLessonStyle{.raiseMarkers = false, .hourglass = false, .reshowMarkers = false};

}  // namespace

bool Form7::animate(limit_lesson::Procedure procedure) {
    const limit_lesson::Animation& a = limit_lesson::animation(procedure);
    if (a.startGraph) run(*a.startGraph);
    if (a.enablePauseButtons) {
        Parar->setEnabled(true);
        Continuar->setEnabled(true);
    }
    kit::Approach approach(graph_, *pace_, {Image1[0], Image1[1], Image1[2]}, kLessonStyle);
    approach.begin();
    limit_lesson::ShownValue value(a);
    for (const limit_lesson::Pass& pass : a.passes)
        if (!AnimarAproximação(approach, value, pass)) return false;

    for (const limit_lesson::EndAction& action : a.atEnd) {
        if (const auto* ball = std::get_if<lesson::Ball>(&action)) showBall(ball->icon, ball->x, ball->y);
        if (const auto* segment = std::get_if<limit_lesson::Segment>(&action)) {
            // Dotted, on the screen only, with the pen of the guide lines.
            if (segment->notMergePen) Picture1->setDrawMode(DrawMode::NotMergePen);
            Picture1->Line(float(segment->x1), float(segment->y1), float(segment->x2), float(segment->y2), QBColor(0));
        }
        if (const auto* hide = std::get_if<limit_lesson::Hide>(&action)) Image1[std::size_t(hide->icon)]->hide();
        if (const auto* pause = std::get_if<limit_lesson::PauseButtonsEnabled>(&action)) {
            Parar->setEnabled(pause->enabled);
            Continuar->setEnabled(pause->enabled);
        }
    }
    // Copy mode again; the drawing stays on the screen only until the next graph.
    Picture1->setDrawMode(DrawMode::CopyPen);
    return true;
}

bool Form7::AnimarAproximação(kit::Approach& approach, limit_lesson::ShownValue& value,
                               const limit_lesson::Pass& pass) {
    for (eqn::Steps x(pass.from, pass.to, pass.step); x.running(); x.advance())
        if (!approach.step(x.x(), value.at(x.x()))) return false;
    approach.showLast();
    return true;
}

bool Form7::AproximarSaltoEsquerda() { return animate(limit_lesson::Procedure::AproximarSaltoEsquerda); }
bool Form7::AproximarSaltoDireita() { return animate(limit_lesson::Procedure::AproximarSaltoDireita); }
bool Form7::AproximarMenos2Esquerda() { return animate(limit_lesson::Procedure::AproximarMenos2Esquerda); }
bool Form7::AproximarMenos2Direita() { return animate(limit_lesson::Procedure::AproximarMenos2Direita); }
bool Form7::AproximarParábolaEsquerda() { return animate(limit_lesson::Procedure::AproximarParábolaEsquerda); }
bool Form7::AproximarParábolaDireita() { return animate(limit_lesson::Procedure::AproximarParábolaDireita); }
bool Form7::AproximarMenos3Esquerda() { return animate(limit_lesson::Procedure::AproximarMenos3Esquerda); }
bool Form7::AproximarMenos3Direita() { return animate(limit_lesson::Procedure::AproximarMenos3Direita); }
bool Form7::AproximarAssimptotas4() { return animate(limit_lesson::Procedure::AproximarAssimptotas4); }
bool Form7::AproximarAssimptotas3() { return animate(limit_lesson::Procedure::AproximarAssimptotas3); }
bool Form7::AproximarInfinitoHorizontais() { return animate(limit_lesson::Procedure::AproximarInfinitoHorizontais); }
bool Form7::AproximarInfinitoOblíqua() { return animate(limit_lesson::Procedure::AproximarInfinitoOblíqua); }
bool Form7::AproximarInfinitoDuasOblíquas() {
    return animate(limit_lesson::Procedure::AproximarInfinitoDuasOblíquas);
}
bool Form7::AproximarInfinitoSeno() { return animate(limit_lesson::Procedure::AproximarInfinitoSeno); }
bool Form7::AproximarInfinitoParábola() { return animate(limit_lesson::Procedure::AproximarInfinitoParábola); }
