#include "kit/Animation.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Palette.h"
#include "graph/core/Platform.h"
#include "kit/GraphWindow.h"
#include "kit/PageWindow.h"
#include "kit/Widgets.h"

#include <QScrollBar>
#include <QToolButton>

namespace kit {

namespace {
constexpr int kFrameMs = 15;     // a screen frame
constexpr int kWaitStepMs = 50;  // a step of a held or paused animation's wait
}  // namespace

int Pace::pauseMilliseconds() const { return bar_->maximum() - bar_->value(); }

bool Pace::frameDue() {
    if (pauseMilliseconds() > 0 || first_ || sinceFrame_.elapsed() >= kFrameMs) {
        first_ = false;
        sinceFrame_.restart();
        return true;
    }
    return false;
}

void Pace::sleep(int milliseconds) { page_.platform().sleep(milliseconds); }

bool Pace::pump() { return page_.pumpEvents(); }

bool Pace::PausaPasso() {
    sleep(pauseMilliseconds());
    if (!pump()) return false;
    while (bar_->isSliderDown()) {
        sleep(kWaitStepMs);
        if (!pump()) return false;
    }
    return true;
}

PauseButtons::PauseButtons(Pace& pace, QToolButton* parar, QToolButton* continuar, Continuar enabling)
    : pace_(pace), parar_(parar), continuar_(continuar), enabling_(enabling) {}

void PauseButtons::Parar_Click() {
    continuar_->show();
    if (enabling_ == Continuar::EnabledWhilePaused) continuar_->setEnabled(true);
    parar_->hide();
    podeContinuar_ = false;
    // The animation is held here: its own event processing is running this handler.
    while (!podeContinuar_) {
        pace_.sleep(kWaitStepMs);
        if (!pace_.pump()) return;
    }
}

void PauseButtons::Continuar_Click() {
    continuar_->hide();
    parar_->show();
    podeContinuar_ = true;
    if (enabling_ == Continuar::EnabledWhilePaused) continuar_->setEnabled(false);
}

void InputLock::BloquearEntradas() {
    for (QAbstractButton* option : options_) uncheck(option);
    for (QWidget* input : inputs_) input->setEnabled(false);
    for (QAbstractButton* option : options_) option->setEnabled(false);
}

void InputLock::DesbloquearEntradas() {
    for (QWidget* input : inputs_) input->setEnabled(true);
    for (QAbstractButton* option : options_) option->setEnabled(true);
}

void Approach::showMarkers() {
    for (Overlay* m : {markers_.onCurve, markers_.onXAxis, markers_.onYAxis}) {
        if (!m) continue;
        m->Move(1e9f, 1e9f);  // out of sight until the next frame places it
        m->show();
        if (style_.raiseMarkers) m->ZOrder();
    }
}

void Approach::begin() {
    showMarkers();
    screenOnlyDots();
    if (style_.hourglass) graph_.Picture1().setMousePointer(MousePointer::Hourglass);
    pace_.start();
    lastDrawn_ = true;
}

void Approach::screenOnlyDots() {
    Surface& s = graph_.Picture1();
    s.setDrawStyle(DrawStyle::Dot);
    s.setAutoRedraw(false);
}

void Approach::place(double x, double y) {
    graph_.ColocarIcone(*markers_.onCurve, x, y);
    if (markers_.onXAxis) graph_.ColocarIcone(*markers_.onXAxis, x, 0);
    if (markers_.onYAxis) graph_.ColocarIcone(*markers_.onYAxis, 0, y);
}

void Approach::guideLines(double x, double y, int drawMode) {
    Surface& s = graph_.Picture1();
    s.setDrawStyle(DrawStyle::Dot);
    s.setDrawMode(drawMode);
    s.Line(float(x), float(y), float(x), 0, QBColor(0));
    s.Line(float(x), float(y), 0, float(y), QBColor(0));
}

bool Approach::step(double x, double y, const std::function<void()>& onFrame) {
    lastX_ = x;
    lastY_ = y;
    lastDrawn_ = pace_.frameDue();
    if (lastDrawn_) {
        place(x, y);
        guideLines(x, y, DrawMode::NotMergePen);
        if (onFrame) onFrame();
    }
    const unsigned generation = graph_.generation();
    if (!pace_.PausaPasso()) return false;
    if (generation != graph_.generation()) {
        // The window was drawn afresh meanwhile (the page was activated): the
        // lines went with it; the walk's drawing settings come back, and on a
        // page its markers too (they show again at the next frame drawn).
        if (style_.reshowMarkers) showMarkers();
        screenOnlyDots();
    } else if (lastDrawn_) {
        guideLines(x, y, DrawMode::Invert);
    }
    return true;
}

void Approach::showLast(const std::function<void()>& onFrame) {
    if (lastDrawn_) return;
    place(lastX_, lastY_);
    if (onFrame) onFrame();
    lastDrawn_ = true;
}

void Approach::end() {
    for (Overlay* m : {markers_.onCurve, markers_.onXAxis, markers_.onYAxis})
        if (m) m->hide();
    Surface& s = graph_.Picture1();
    s.setDrawStyle(DrawStyle::Solid);
    s.setDrawMode(DrawMode::CopyPen);
    s.setAutoRedraw(true);
    s.setMousePointer(MousePointer::Default);
}

}  // namespace kit
