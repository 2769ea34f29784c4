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
constexpr double kCentre = 0.6;  // a marker's offset to centre on its point, in margin units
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

PauseButtons::PauseButtons(Pace& pace, QToolButton* parar, QToolButton* continuar)
    : pace_(pace), parar_(parar), continuar_(continuar) {}

void PauseButtons::Parar_Click() {
    continuar_->show();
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

void Approach::begin() {
    Surface& s = graph_.Picture1();
    for (Overlay* m : {markers_.onCurve, markers_.onXAxis, markers_.onYAxis}) {
        if (!m) continue;
        m->Move(1e9f, 1e9f);  // out of sight until the first frame places it
        m->show();
        m->ZOrder();
    }
    s.setDrawStyle(DrawStyle::Dot);
    s.setAutoRedraw(false);
    s.setMousePointer(MousePointer::Hourglass);
    pace_.start();
    lastDrawn_ = true;
}

void Approach::place(double x, double y) {
    const FrameVars& f = graph_.frame();
    const double dx = kCentre * f.MargemX, dy = kCentre * f.MargemY;
    markers_.onCurve->Move(float(x - dx), float(y + dy));
    if (markers_.onXAxis) markers_.onXAxis->Move(float(x - dx), float(dy));
    if (markers_.onYAxis) markers_.onYAxis->Move(float(-dx), float(y + dy));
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
    if (!lastDrawn_) return pace_.PausaPasso();
    place(x, y);
    guideLines(x, y, DrawMode::NotMergePen);
    if (onFrame) onFrame();
    const unsigned generation = graph_.generation();
    if (!pace_.PausaPasso()) return false;
    if (generation != graph_.generation()) {
        // The window was drawn afresh meanwhile (the page was activated): the
        // lines went with it, and the walk's settings and markers come back.
        begin();
        return true;
    }
    guideLines(x, y, DrawMode::Invert);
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
