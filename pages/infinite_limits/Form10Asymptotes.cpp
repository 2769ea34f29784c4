// The asymptote searches: vertical lines where the function's magnitude
// passes 1000, horizontal lines where two far values agree, and the lines
// y = mx + b found from far values of f(x)/x and f(x) - mx. Each is drawn
// dotted in light red into the graph's persistent image.

#include "pages/infinite_limits/Form10.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Palette.h"
#include "interpreter/Steps.h"
#include "interpreter/Values.h"
#include "kit/Widgets.h"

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
    // 10000 steps: only those frames could be seen.
    const FrameVars& f = graph_.frame();
    const infinite::Phase sweep = infinite::verticalSweep(f.XMin, f.XMax);
    long counter = 0;
    for (eqn::Steps x(sweep.start, sweep.end, sweep.step); x.running(); x.advance()) {
        ++counter;
        const double y = function.at(x.x()).y;
        if (counter % infinite::kVerticalFrameEvery == 0 && !approach.step(x.x(), y)) return;
        if (infinite::verticalHit(y, TipoFunção)) drawAsymptote(x.x(), 12, x.x(), -12);
    }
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

    // Two values about a hundred million out; a failed evaluation (an
    // overflow, say) proves nothing, so no line is drawn then.
    const auto far = infinite::horizontalFarAbscissas(right);
    const bool first = !function.at(far[0]).failed;
    const double y1 = function.reading().y;
    const bool second = !function.at(far[1]).failed;
    const double y2 = function.reading().y;
    if (first && second && infinite::horizontalAgrees(y1, y2)) drawAsymptote(0, y2, right ? 12 : -12, y2);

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
    if (found.left) drawAsymptote(found.left->x1, found.left->y1, found.left->x2, found.left->y2);
    if (found.right) drawAsymptote(found.right->x1, found.right->y1, found.right->x2, found.right->y2);

    Picture1->setMousePointer(MousePointer::Default);
    Image1[0]->hide();
    Picture1->setDrawStyle(DrawStyle::Solid);
    Picture1->setAutoRedraw(true);
    if (!found.found) message(QString::fromUtf8(infinite::text(infinite::Message::NoObliqueAsymptotes)));
    DesbloquearEntradas();
}
