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
    kit::Approach approach(graph_, *pace_, curveBall());
    approach.begin();
    eqn::Evaluator function(functionText().toStdString());

    // The whole window every 0.0001 of x, a frame (with its pause) every
    // 10000 steps: only those frames could be seen. The search collects the
    // candidates the ball passes, then locates and checks them.
    const FrameVars& f = graph_.frame();
    const infinite::Phase sweep = infinite::verticalSweep(f.XMin, f.XMax);
    limits::VerticalSearch search(limits::functionOf(functionText().toStdString()));
    long counter = 0;
    for (eqn::Steps x(sweep.start, sweep.end, sweep.step); x.running(); x.advance()) {
        ++counter;
        const eqn::Reading& r = function.at(x.x());
        search.add(x.x(), limits::sampleOf(r));
        if (counter % infinite::kVerticalFrameEvery == 0 && !approach.step(x.x(), r.y)) return;
    }
    lastAsymptotes_ = {search.asymptotes(), std::nullopt, std::nullopt};
    for (const double x : lastAsymptotes_.vertical) drawAsymptote(x, 12, x, -12);
    finish(approach);
}

void Form10::HorizontalDireita_Click() { horizontalAsymptote(true); }
void Form10::HorizontalEsquerda_Click() { horizontalAsymptote(false); }

void Form10::horizontalAsymptote(bool right) {
    QRadioButton* option = right ? HorizontalDireita : HorizontalEsquerda;
    if (!mayRun(infinite::checkHorizontal(hasFunction(), GráficoDesenhado), option)) return;

    kit::Approach approach(graph_, *pace_, curveBall());
    approach.begin();
    BloquearEntradas();
    eqn::Evaluator function(functionText().toStdString());

    // The ball runs from the y axis to the edge of the window on this side.
    const FrameVars& f = graph_.frame();
    const infinite::Phase run = infinite::horizontalRun(right, f.XMin, f.XMax);
    for (eqn::Steps x(run.start, run.end, run.step); x.running(); x.advance())
        if (!approach.step(x.x(), function.at(x.x()).y)) return;

    // The line at the limit on that side, when it is a number.
    lastAsymptotes_ = {};
    if (const auto y = limits::horizontalAsymptote(limits::functionOf(functionText().toStdString()), right)) {
        drawAsymptote(0, *y, right ? 12 : -12, *y);
        (right ? lastAsymptotes_.right : lastAsymptotes_.left) = limits::Line{0, *y};
    }

    finish(approach);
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
