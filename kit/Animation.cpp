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
constexpr int kWaitStepMs = 50;  // how often a held animation looks at the bar again
}  // namespace

// ---- Pace ----------------------------------------------------------------------

int Pace::pauseMilliseconds() const { return bar_->maximum() - bar_->value(); }

bool Pace::held() const { return bar_->isSliderDown(); }

bool Pace::frameDue() {
    const std::int64_t now = platform_.now();
    if (pauseMilliseconds() > 0 || first_ || now - lastFrame_ >= kFrameMs) {
        first_ = false;
        lastFrame_ = now;
        return true;
    }
    return false;
}

// ---- Approach ----------------------------------------------------------------------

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
    generation_ = graph_.generation();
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

bool Approach::frame(double x, double y, const std::function<void()>& onFrame) {
    lastX_ = x;
    lastY_ = y;
    lastDrawn_ = pace_.frameDue();
    if (lastDrawn_) {
        place(x, y);
        guideLines(x, y, DrawMode::NotMergePen);
        if (onFrame) onFrame();
    }
    return lastDrawn_;
}

void Approach::afterPause(bool linesShown) {
    if (generation_ != graph_.generation()) {
        // The lines went with the old picture; the walk's drawing settings
        // come back, and on a page its markers too (they show again at the
        // next frame drawn).
        generation_ = graph_.generation();
        if (style_.reshowMarkers) showMarkers();
        screenOnlyDots();
    } else if (linesShown) {
        guideLines(lastX_, lastY_, DrawMode::Invert);
    }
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

// ---- Runner ----------------------------------------------------------------------

Runner::Runner(PageWindow& page, Pace& pace) : pace_(pace), alarm_(page.platform().alarm()), page_(page) {
    page_.addRunner(this);
}

Runner::~Runner() { page_.removeRunner(this); }

void Runner::start(std::unique_ptr<Approach> approach, std::function<Step()> next, std::function<void()> finish) {
    approach_ = std::move(approach);
    next_ = std::move(next);
    finish_ = std::move(finish);
    afterPause_ = {};
    frameShown_ = false;
    running_ = true;
    paused_ = false;
    wait(0);
}

void Runner::wait(int milliseconds) {
    alarm_->set(milliseconds, [this] { tick(); });
}

// One visit from the event loop: the pause of the frame shown before is
// over; then steps until one is a frame to show (it waits its pause on the
// alarm), or the animation ends. At speed 0 the steps between two screen
// frames all run in one visit.
void Runner::tick() {
    if (!running_ || paused_) return;
    if (pace_.held()) {
        wait(kWaitStepMs);
        return;
    }
    if (approach_) approach_->afterPause(frameShown_);
    frameShown_ = false;
    if (afterPause_) {
        const std::function<void()> after = std::move(afterPause_);
        afterPause_ = {};
        after();
    }
    for (;;) {
        Step step = next_();
        switch (step.kind) {
        case Step::Kind::Done: {
            running_ = false;
            const std::function<void()> finish = std::move(finish_);
            next_ = {};
            finish_ = {};
            if (finish) finish();
            return;
        }
        case Step::Kind::Quiet:
            continue;
        case Step::Kind::Wait:
            if (const int pause = pace_.pauseMilliseconds(); pause > 0) {
                wait(pause);
                return;
            }
            continue;
        case Step::Kind::Frame:
            if (showFrame(step)) {
                frameShown_ = true;
                afterPause_ = std::move(step.afterPause);
                wait(pace_.pauseMilliseconds());
                return;
            }
            continue;
        }
    }
}

// An animation without markers (nothing drawn over the graph) shows its
// frames through their onFrame alone.
bool Runner::showFrame(const Step& step) {
    if (approach_) return approach_->frame(step.x, step.y, step.onFrame);
    if (!pace_.frameDue()) return false;
    if (step.onFrame) step.onFrame();
    return true;
}

void Runner::pause() {
    if (!running_ || paused_) return;
    paused_ = true;
    alarm_->cancel();
}

void Runner::resume() {
    if (!paused_) return;
    paused_ = false;
    if (running_) wait(0);
}

void Runner::stop() {
    running_ = false;
    paused_ = false;
    alarm_->cancel();
    next_ = {};
    finish_ = {};
    afterPause_ = {};
}

// ---- Parar and Continuar ----------------------------------------------------------

PauseButtons::PauseButtons(Runner& runner, QToolButton* parar, QToolButton* continuar, Enabling enabling)
    : runner_(runner), parar_(parar), continuar_(continuar), enabling_(enabling) {}

void PauseButtons::Parar_Click() {
    continuar_->show();
    if (enabling_ == Enabling::WhilePaused) continuar_->setEnabled(true);
    parar_->hide();
    podeContinuar_ = false;
    runner_.pause();
}

void PauseButtons::Continuar_Click() {
    continuar_->hide();
    parar_->show();
    podeContinuar_ = true;
    if (enabling_ == Enabling::WhilePaused) continuar_->setEnabled(false);
    runner_.resume();
}

// ---- Input lock ----------------------------------------------------------------------

void InputLock::BloquearEntradas() {
    for (QAbstractButton* option : options_) uncheck(option);
    for (QWidget* input : inputs_) input->setEnabled(false);
    for (QAbstractButton* option : options_) option->setEnabled(false);
}

void InputLock::DesbloquearEntradas() {
    for (QWidget* input : inputs_) input->setEnabled(true);
    for (QAbstractButton* option : options_) option->setEnabled(true);
}

}  // namespace kit
