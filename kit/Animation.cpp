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

#include <algorithm>
#include <cmath>
#include <optional>

namespace kit {

namespace {
constexpr int kFrameMs = 15;     // a screen frame
constexpr int kWaitStepMs = 50;  // how often a held animation looks at the bar again
constexpr double kSlowestMs = 40000, kFastestMs = 1000;  // the longest walk at the bar's ends
}  // namespace

// ---- Pace ----------------------------------------------------------------------

double Pace::longestWalkMilliseconds() const {
    const int span = bar_->maximum() - bar_->minimum();
    const double towardsFast = span > 0 ? double(bar_->value() - bar_->minimum()) / span : 1.0;
    return kSlowestMs * std::pow(kFastestMs / kSlowestMs, towardsFast);
}

double Pace::stepMilliseconds(long longestSteps) const {
    return longestWalkMilliseconds() / double(std::max(1L, longestSteps));
}

bool Pace::held() const { return bar_->isSliderDown(); }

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

void Approach::guideLines(double x, double y, DrawMode drawMode) {
    Surface& s = graph_.Picture1();
    s.setDrawStyle(DrawStyle::Dot);
    s.setDrawMode(drawMode);
    s.Line(float(x), float(y), float(x), 0, QBColor(0));
    s.Line(float(x), float(y), 0, float(y), QBColor(0));
}

void Approach::frame(double x, double y, const std::function<void()>& onFrame) {
    lastX_ = x;
    lastY_ = y;
    lastDrawn_ = true;
    place(x, y);
    guideLines(x, y, DrawMode::NotMergePen);
    if (onFrame) onFrame();
}

void Approach::passed(double x, double y) {
    lastX_ = x;
    lastY_ = y;
    lastDrawn_ = false;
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

void Runner::start(std::unique_ptr<Approach> approach, long longestSteps, std::function<Step()> next,
                   std::function<void()> finish) {
    approach_ = std::move(approach);
    longestSteps_ = longestSteps;
    rebase_ = true;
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

// One visit from the event loop: the guide lines of the frame shown before
// go; every step due by now is computed (a Quiet one takes no time, a Wait
// or Frame one its share of the walk's duration); the last frame among them
// is drawn; then an alarm for the next screen frame or the next step due.
void Runner::tick() {
    if (!running_ || paused_) return;
    if (pace_.held()) {
        rebase_ = true;  // released, the walk goes on from where it was
        wait(kWaitStepMs);
        return;
    }
    const double now = double(pace_.platform().now());
    if (rebase_) {
        due_ = now;
        rebase_ = false;
    }
    if (approach_) approach_->afterPause(frameShown_);
    frameShown_ = false;
    if (afterPause_) {
        const std::function<void()> after = std::move(afterPause_);
        afterPause_ = {};
        after();
    }
    const double stepMs = pace_.stepMilliseconds(longestSteps_);
    std::optional<Step> shown;  // the last frame due by now
    while (due_ <= now) {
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
            due_ += stepMs;
            continue;
        case Step::Kind::Frame:
            due_ += stepMs;
            if (approach_) approach_->passed(step.x, step.y);
            shown = std::move(step);
            continue;
        }
    }
    if (shown) {
        showFrame(*shown);
        frameShown_ = true;
        afterPause_ = std::move(shown->afterPause);
    }
    wait(int(std::ceil(std::max(double(kFrameMs), due_ - now))));
}

// An animation without markers (nothing drawn over the graph) shows its
// frames through their onFrame alone.
void Runner::showFrame(const Step& step) {
    if (approach_)
        approach_->frame(step.x, step.y, step.onFrame);
    else if (step.onFrame)
        step.onFrame();
}

void Runner::pause() {
    if (!running_ || paused_) return;
    paused_ = true;
    alarm_->cancel();
}

void Runner::resume() {
    if (!paused_) return;
    paused_ = false;
    rebase_ = true;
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

void Runner::finishNow() {
    if (!running_) return;
    alarm_->cancel();
    paused_ = false;
    if (approach_) approach_->afterPause(frameShown_);
    frameShown_ = false;
    afterPause_ = {};
    for (;;) {
        Step step = next_();
        if (step.kind == Step::Kind::Done) break;
        if (step.kind == Step::Kind::Frame && approach_) approach_->passed(step.x, step.y);
    }
    running_ = false;
    const std::function<void()> finish = std::move(finish_);
    next_ = {};
    finish_ = {};
    if (finish) finish();
}

// ---- Parar and Continuar ----------------------------------------------------------

PauseButtons::PauseButtons(Runner& runner, QToolButton* parar, QToolButton* continuar, Enabling enabling)
    : runner_(runner), parar_(parar), continuar_(continuar), enabling_(enabling) {
    runner_.page().addPauseButtons(this);
}

PauseButtons::~PauseButtons() { runner_.page().removePauseButtons(this); }

// The focus, when it was on the button that goes, moves to the one that takes
// its place, so that Space presses the pair again.
void PauseButtons::Parar_Click() {
    const bool focused = parar_->window()->focusWidget() == parar_;
    continuar_->show();
    if (enabling_ == Enabling::WhilePaused) continuar_->setEnabled(true);
    if (focused) continuar_->setFocus(Qt::OtherFocusReason);
    parar_->hide();
    podeContinuar_ = false;
    runner_.pause();
}

void PauseButtons::Continuar_Click() {
    const bool focused = continuar_->window()->focusWidget() == continuar_;
    parar_->show();
    if (focused) parar_->setFocus(Qt::OtherFocusReason);
    continuar_->hide();
    podeContinuar_ = true;
    if (enabling_ == Enabling::WhilePaused) continuar_->setEnabled(false);
    runner_.resume();
}

bool PauseButtons::pressByKey() {
    if (!runner_.running()) return false;
    // Parar stands in front of Continuar while both are shown.
    QToolButton* front = parar_->isHidden() ? continuar_ : parar_;
    if (front->isHidden() || !front->isEnabled()) return false;
    front->click();
    return true;
}

void PauseButtons::reset(bool running) {
    parar_->show();
    parar_->setEnabled(running);
    continuar_->hide();
    continuar_->setEnabled(false);
    podeContinuar_ = true;  // no hold any more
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
