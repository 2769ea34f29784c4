// The asymptote searches, each decided by the limit engine: vertical lines
// where the sweep passes a candidate with an infinite limit beside it,
// horizontal lines at a finite limit at an infinity, and the lines y = mx + b
// from the limits of f(x)/x and f(x) - mx. Each is drawn dotted in light red
// into the graph's persistent image.

#include "pages/infinite_limits/Form10.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Palette.h"
#include "interpreter/Steps.h"
#include "interpreter/Values.h"
#include "kit/Widgets.h"
#include "limits/Asymptotes.h"

#include <QLineEdit>
#include <QRadioButton>

#include <memory>

void Form10::drawAsymptote(double x1, double y1, double x2, double y2) {
    Picture1->setAutoRedraw(true);
    Picture1->setDrawMode(DrawMode::CopyPen);
    Picture1->setDrawStyle(DrawStyle::Dot);
    Picture1->setDrawWidth(1);
    Picture1->Line(float(x1), float(y1), float(x2), float(y2), QBColor(12));
    Picture1->setAutoRedraw(false);
}

void Form10::Verticais_Click() {
    if (!mayRun(infinite::checkFunctionAndGraph(hasFunction(), GráficoDesenhado), Verticais)) return;

    BloquearEntradas();
    auto approach = std::make_unique<kit::Approach>(graph_, curveBall());
    approach->begin();

    // The whole window every 0.0001 of x, a frame every 10000 steps: only
    // those frames could be seen; the time goes to them. The search collects the
    // candidates the ball passes, then locates and checks them.
    const FrameVars& f = graph_.frame();
    const infinite::Phase sweep = infinite::verticalSweep(f.XMin, f.XMax);
    struct Sweeping {
        eqn::Steps steps;
        eqn::Evaluator function;
        limits::VerticalSearch search;
        long counter = 0;
    };
    const std::string text = functionText().toStdString();
    auto state = std::make_shared<Sweeping>(Sweeping{eqn::Steps(sweep.start, sweep.end, sweep.step),
                                                     eqn::Evaluator(text),
                                                     limits::VerticalSearch(limits::functionOf(text))});
    runner_->start(
        std::move(approach), infinite::longestSteps(infinite::Walk::Vertical, f.XMin, f.XMax),
        [state]() -> kit::Step {
            Sweeping& s = *state;
            if (!s.steps.running()) return kit::Step::done();
            const double x = s.steps.x();
            s.steps.advance();
            const eqn::Reading& r = s.function.at(x);
            s.search.add(x, limits::sampleOf(r));
            if (++s.counter % infinite::kVerticalFrameEvery != 0) return kit::Step::quiet();
            return kit::Step::frame(x, r.y);
        },
        [this, state] {
            lastAsymptotes_ = {state->search.asymptotes(), std::nullopt, std::nullopt};
            for (const double x : lastAsymptotes_.vertical) drawAsymptote(x, 12, x, -12);
            finish();
        });
}

void Form10::HorizontalDireita_Click() { horizontalAsymptote(true); }
void Form10::HorizontalEsquerda_Click() { horizontalAsymptote(false); }

void Form10::horizontalAsymptote(bool right) {
    QRadioButton* option = right ? HorizontalDireita : HorizontalEsquerda;
    if (!mayRun(infinite::checkHorizontal(hasFunction(), GráficoDesenhado), option)) return;

    auto approach = std::make_unique<kit::Approach>(graph_, curveBall());
    approach->begin();
    BloquearEntradas();

    // The ball runs from the y axis to the edge of the window on this side.
    const FrameVars& f = graph_.frame();
    const infinite::Phase run = infinite::horizontalRun(right, f.XMin, f.XMax);
    auto steps = std::make_shared<eqn::Steps>(run.start, run.end, run.step);
    const std::string text = functionText().toStdString();
    auto function = std::make_shared<eqn::Evaluator>(text);
    runner_->start(
        std::move(approach), infinite::longestSteps(infinite::Walk::Horizontal, f.XMin, f.XMax),
        [steps, function]() -> kit::Step {
            if (!steps->running()) return kit::Step::done();
            const double x = steps->x();
            steps->advance();
            return kit::Step::frame(x, function->at(x).y);
        },
        [this, right, text] {
            // The line at the limit on that side, when it is a number.
            lastAsymptotes_ = {};
            if (const auto y = limits::horizontalAsymptote(limits::functionOf(text), right)) {
                drawAsymptote(0, *y, right ? 12 : -12, *y);
                (right ? lastAsymptotes_.right : lastAsymptotes_.left) = limits::Line{0, *y};
            }
            finish();
        });
}

void Form10::Oblíquas_Click() {
    const auto refusal = infinite::checkFunctionAndGraph(hasFunction(), GráficoDesenhado);
    if (!mayRun(refusal, Oblíquas)) {
        if (refusal && refusal->message == infinite::Message::NoFunction) Função1->setFocus();
        return;
    }

    Picture1->setDrawMode(DrawMode::CopyPen);
    Picture1->setDrawStyle(DrawStyle::Dot);
    Picture1->setDrawWidth(1);
    Picture1->setAutoRedraw(false);
    Picture1->setMousePointer(MousePointer::Hourglass);
    BloquearEntradas();

    const FrameVars& f = graph_.frame();
    const infinite::ObliqueResult found = infinite::obliqueAsymptotes(functionText().toStdString(), f.XMin, f.XMax);
    Função2->setText(QString::fromStdString(found.slopeExpression));
    Função3->setText(QString::fromStdString(found.interceptExpression));
    Função4->setText(QString::fromStdString(found.asymptoteExpression));
    lastAsymptotes_ = {};
    if (found.left) {
        drawAsymptote(found.left->x1, found.left->y1, found.left->x2, found.left->y2);
        lastAsymptotes_.left = found.left->line;
    }
    if (found.right) {
        drawAsymptote(found.right->x1, found.right->y1, found.right->x2, found.right->y2);
        lastAsymptotes_.right = found.right->line;
    }

    Picture1->setMousePointer(MousePointer::Default);
    Image1[0]->hide();
    Picture1->setDrawStyle(DrawStyle::Solid);
    Picture1->setAutoRedraw(true);
    if (!found.found()) message(QString::fromUtf8(infinite::text(infinite::Message::NoObliqueAsymptotes)));
    DesbloquearEntradas();
}
