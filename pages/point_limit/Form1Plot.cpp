// Desenhar: the checks of the inputs, the cases table, the branches as dense
// points on both surfaces, the balls and the extra point.

#include "pages/point_limit/Form1.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Palette.h"
#include "interpreter/Values.h"
#include "interpreter/clsEquation.h"
#include "kit/Widgets.h"
#include "limits/Asymptotes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

using namespace point_limit;

namespace {

// Offsets that centre a ball picture on its point, in margin units.
constexpr double kBallDx = 0.6;
constexpr double kEndBallDy = 0.62;
constexpr double kPointDy = 0.6;

constexpr double kPlotStep = 0.001;
// How often the live surface is repainted while a branch is plotted.
constexpr int kLiveRepaintMs = 15;

bool isEmpty(const QLineEdit* box) { return box->text().trimmed().isEmpty(); }

// Evaluates `text` at x = v; an interpreter failure propagates to the caller.
double evaluate(clsEquation& eq, const QString& text, double v) {
    eq.Equation(text.toStdString());
    eq.Var("x", v);
    eq.Solve();
    return eq.Solution();
}

// The value of branch `text` at x = v or, where it has none there (a domain
// stop, an undone division, a failure at that x alone), the value it tends to
// there from `towards` (the limit engine's); NaN when that is no number.
// `atPoint` tells whether it had a value at v itself. A failure of the text
// itself propagates, as for any evaluation of the drawing.
double branchValue(const QString& text, double v, limits::Towards towards, bool* atPoint = nullptr) {
    clsEquation eq;
    eq.Equation(text.toStdString());
    eqn::CurveSampler sample(eq);
    const double y = sample(v);
    if (atPoint) *atPoint = !std::isnan(y);
    if (!std::isnan(y)) return y;
    return limits::tendedValue(limits::functionOf(text.toStdString()), v, towards).value_or(qQNaN());
}

}  // namespace

bool Form1::refuse(const Refusal& refusal) {
    message(QString::fromUtf8(text(refusal.message)), withIcon(refusal.message));
    switch (refusal.focus) {
    case Focus::Função1: Função1->setFocus(); break;
    case Focus::FimEsq: FimEsq->setFocus(); break;
    case Focus::InícioDir: InícioDir->setFocus(); break;
    case Focus::PontoX: PontoX->setFocus(); break;
    case Focus::PontoY: PontoY->setFocus(); break;
    case Focus::None: break;
    }
    return true;
}

void Form1::placeBall(Overlay* ball, double x, double y, double dy) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;  // no value there: no ball
    const FrameVars& f = graph_.frame();
    ball->MoveCentred(float(x), float(y), float(x - kBallDx * f.MargemX), float(y + dy * f.MargemY));
    ball->show();
}

void Form1::Desenhar_Click() {
    // Every drawing starts from the empty frame, without the results of the
    // function drawn before (their value markers are among the images).
    hideImages();
    showResult(Label18, {});
    showResult(Label19, {});
    DesenharEixos();
    Picture1->setAutoRedraw(true);
    Picture2->setAutoRedraw(false);
    Casos.fill(0);
    ComPontoExtra = false;
    Função1->setText(Função1->text().trimmed());
    Função2->setText(Função2->text().trimmed());

    const bool hasFunção1 = !Função1->text().isEmpty();
    const bool hasFunção2 = !Função2->text().isEmpty();
    const ClearedBranches cleared = absentBranches(hasFunção1, hasFunção2);
    if (cleared.branch2) {
        kit::uncheckAll(bolaDireita);
        InícioDir->clear();
    }
    if (cleared.branch1) {
        kit::uncheckAll(bolaEsquerda);
        FimEsq->clear();
    }
    const TextsGiven given{hasFunção1,        hasFunção2,         !isEmpty(FimEsq),
                           !isEmpty(InícioDir), !isEmpty(PontoX), !isEmpty(PontoY)};
    if (const auto refusal = checkTexts(given)) {
        refuse(*refusal);
        return;
    }
    if (refusesTypedText({Função1, FimEsq, Função2, InícioDir, PontoX, PontoY})) return;

    clsEquation eq;
    try {
        if (!evaluatePositions(eq)) return;
        dropExtraPointOnABranch();
        Casos = computeCasos({hasFunção1, hasFunção2, hasFunção1 && hasFunção2 && Função1->text() == Função2->text(),
                              FimRamo1, InícioRamo2, ComPontoExtra, XExtra});
        if (!checkClosedBalls()) return;
        drawFunction(eq);
    } catch (const EquationError& error) {
        // The drawing stops where it is; what was plotted stays.
        message(QString::fromUtf8(kErrorPrefix) + QString::fromStdString(error.description));
        showPersistent();
        GráficoDesenhado = false;
    }
}

// The ends, the values of the branches there and the extra point, and the
// checks of where they lie. False when a check refused the drawing.
bool Form1::evaluatePositions(clsEquation& eq) {
    const bool hasFunção1 = !Função1->text().isEmpty();
    const bool hasFunção2 = !Função2->text().isEmpty();
    const bool hasExtra = !isEmpty(PontoX);
    const FrameVars& f = graph_.frame();

    FimRamo1 = isEmpty(FimEsq) ? -12 : evaluate(eq, FimEsq->text(), 0);
    InícioRamo2 = isEmpty(InícioDir) ? 12 : evaluate(eq, InícioDir->text(), 0);
    // A branch without a value at its end ends where it tends to.
    if (hasFunção1) YFimRamo1 = branchValue(Função1->text(), FimRamo1, limits::Towards::Left);
    if (hasFunção2) YInícioRamo2 = branchValue(Função2->text(), InícioRamo2, limits::Towards::Right);
    if (hasExtra) {
        XExtra = evaluate(eq, PontoX->text(), 0);
        ComPontoExtra = true;
        YExtra = evaluate(eq, PontoY->text(), 0);
    }

    Positions p;
    p.xMin = f.XMin;
    p.xMax = f.XMax;
    p.yMin = f.YMin;
    p.yMax = f.YMax;
    p.hasFunção1 = hasFunção1;
    p.hasExtra = hasExtra;
    p.XExtra = XExtra;
    p.YExtra = YExtra;
    p.FimRamo1 = FimRamo1;
    p.InícioRamo2 = InícioRamo2;
    p.YFimRamo1 = YFimRamo1;
    p.YInícioRamo2 = YInícioRamo2;
    p.FechadaEsquerda = FechadaEsquerda->isChecked();
    p.FechadaDireita = FechadaDireita->isChecked();
    if (const auto refusal = checkPositions(p)) return !refuse(*refusal);
    return true;
}

// An extra point that lies on a branch is dropped. Where the branch has no
// value at the point, its hole is where the branch tends to, and the point
// cannot lie on it.
void Form1::dropExtraPointOnABranch() {
    bool valueThere = false;
    if (!Função1->text().isEmpty() && ComPontoExtra && XExtra < FimRamo1) {
        YRamo1Extra = branchValue(Função1->text(), XExtra, limits::Towards::BothWays, &valueThere);
        if (valueThere && YExtra == YRamo1Extra) {
            message(QString::fromUtf8(text(Message::PointOnFunction)), false);
            ComPontoExtra = false;
        }
    }
    if (!Função2->text().isEmpty() && ComPontoExtra && XExtra > InícioRamo2) {
        YRamo2Extra = branchValue(Função2->text(), XExtra, limits::Towards::BothWays, &valueThere);
        if (valueThere && YExtra == YRamo2Extra) {
            message(QString::fromUtf8(text(Message::PointOnFunction)), false);
            ComPontoExtra = false;
        }
    }
}

// The closed end balls against the extra point: a refusal ends the drawing,
// a warning drops the point. False when refused.
bool Form1::checkClosedBalls() {
    if (isEmpty(PontoX)) return true;
    for (const BallCheck& check :
         {checkClosedBallRight(FechadaDireita->isChecked(), XExtra, YExtra, InícioRamo2, YInícioRamo2),
          checkClosedBallLeft(FechadaEsquerda->isChecked(), XExtra, YExtra, FimRamo1, YFimRamo1)}) {
        if (check.refusal) {
            message(QString::fromUtf8(text(*check.refusal)), withIcon(*check.refusal));
            return false;
        }
        if (check.warning) {
            message(QString::fromUtf8(text(*check.warning)), withIcon(*check.warning));
            ComPontoExtra = false;
        }
    }
    return true;
}

// The separation lines, the branches and holes the cases call for, the end
// balls and the extra point; an interpreter failure escapes to Desenhar_Click.
void Form1::drawFunction(clsEquation& eq) {
    const FrameVars& f = graph_.frame();
    if (DesenharLinha->isChecked()) {
        Picture1->setDrawStyle(DrawStyle::Dot);
        Picture2->setDrawStyle(DrawStyle::Dot);
        for (double x : separationLines(FimRamo1, InícioRamo2)) {
            Picture1->Line(float(x), float(f.YMax), float(x), float(f.YMin));
            Picture2->Line(float(x), float(f.YMax), float(x), float(f.YMin));
        }
        Picture1->setDrawStyle(DrawStyle::Solid);
    }

    // The user watches the live surface while the branches are plotted; it
    // takes Picture1's place at its first repaint (nothing shows before).
    LivePlot live(*this, kLiveRepaintMs);
    const PlotPlan plan = planPlots(Casos, FimRamo1, InícioRamo2, f.XMin, f.XMax, ComPontoExtra, XExtra);
    for (const BranchPlot& plot : plan.plots)
        plotBranch(eq, live, (plot.branch == 1 ? Função1 : Função2)->text(), plot.from, plot.to);
    for (int branch : plan.holes)
        placeBall(Image1[13], XExtra, branch == 1 ? YRamo1Extra : YRamo2Extra, kPointDy);

    if (AbertaEsquerda->isChecked()) placeBall(Image1[8], FimRamo1, YFimRamo1, kEndBallDy);
    if (AbertaDireita->isChecked()) placeBall(Image1[9], InícioRamo2, YInícioRamo2, kEndBallDy);
    if (FechadaEsquerda->isChecked()) placeBall(Image1[10], FimRamo1, YFimRamo1, kEndBallDy);
    if (FechadaDireita->isChecked()) placeBall(Image1[11], InícioRamo2, YInícioRamo2, kEndBallDy);

    // The extra point and its dotted projections (persistent surface only).
    if (ComPontoExtra) {
        placeBall(Image1[12], XExtra, YExtra, kPointDy);
        Image1[12]->ZOrder();
        Picture1->setDrawStyle(DrawStyle::Dot);
        Picture1->Line(float(XExtra), float(YExtra), 0, float(YExtra));
        Picture1->Line(float(XExtra), 0, float(XExtra), float(YExtra));
    }

    Picture1->setDrawStyle(DrawStyle::Solid);
    Picture1->setForeColor(QColor(QBColor(0)));
    GráficoDesenhado = true;
    live.end();
}

// Plots `text` at x = from, from + 0.001, ... while x <= to. A sample where
// the function has no value (a domain stop; a division left undone: 1/x right
// at 0 would give 1; a failure at that x alone, such as exp(1/x) overflowing
// near 0) sets no point; a branch none of whose samples has a value stops the
// drawing with its failure.
void Form1::plotBranch(clsEquation& eq, LivePlot& live, const QString& text, double from, double to) {
    eq.Equation(text.toStdString());
    eqn::CurveSampler evaluate(eq);
    live.plot(evaluate, from, to, kPlotStep);
    evaluate.throwIfNoValue();
}
