// Drawing the two-branch function: checks of the inputs, the cases table, the
// branches as dense points on both surfaces, the balls and the extra point.

#include "pages/point_limit/Form1.h"

#include "graph/BranchPoints.h"
#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"
#include "interpreter/TypedText.h"
#include "interpreter/Values.h"
#include "interpreter/clsEquation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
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

// The value of branch `text` at x = v or, where it has none there, the value
// it tends to (see tendedValue); NaN when it has none nearby either. `atPoint`
// tells whether it had a value at v itself. A failure of the evaluation at v
// propagates, as for any evaluation of the drawing; the neighbours looked at
// are only a search.
double branchValue(clsEquation& eq, const QString& text, double v, eqn::Outward side, double lo,
                   double hi, bool* atPoint = nullptr) {
    evaluate(eq, text, v);
    const auto y = eqn::valueOf(eq);
    if (atPoint) *atPoint = y.has_value();
    if (y) return *y;
    const auto near = eqn::tendedValue([&](double x) { return eqn::valueAt(eq, x); }, v, side, lo, hi);
    return near.value_or(qQNaN());
}

}  // namespace

void Form1::showMessage(const QString& text, bool withIcon) {
    platform().messageBox(this, text, withIcon ? Platform::Icon::Information : Platform::Icon::None,
                          QStringLiteral("Zentari"));
}

bool Form1::refusesDecimalComma(std::initializer_list<QLineEdit*> boxes) {
    return refuseText(boxes, eqn::misplacedComma, eqn::kMisplacedCommaMessage);
}

void Form1::placeBall(Overlay* ball, double x, double y, double dy) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;  // no value there: no ball
    ball->Move(float(x - kBallDx * frame_.MargemX), float(y + dy * frame_.MargemY));
    ball->show();
}

void Form1::Desenhar_Click() {
    // Preparation.
    hideImages();
    DesenharEixos();
    Picture1->setAutoRedraw(true);
    Picture2->setAutoRedraw(false);
    Casos.fill(0);
    ComPontoExtra = false;
    Função1->setText(Função1->text().trimmed());
    Função2->setText(Função2->text().trimmed());

    // Checks of the texts. A branch without an expression has no end and no ball.
    const bool temFunção1 = !Função1->text().isEmpty();
    const bool temFunção2 = !Função2->text().isEmpty();
    if (temFunção1 || temFunção2) {
        if (!temFunção2) {
            uncheckAll(bolaDireita);
            InícioDir->clear();
        }
        if (!temFunção1) {
            uncheckAll(bolaEsquerda);
            FimEsq->clear();
        }
    }
    const TextosDesenho textos{temFunção1, temFunção2, !isEmpty(FimEsq), !isEmpty(InícioDir),
                               !isEmpty(PontoX), !isEmpty(PontoY)};
    if (const auto falha = checkTexts(textos)) {
        showMessage(falha->mensagem);
        switch (falha->foco) {
        case Foco::Função1: Função1->setFocus(); break;
        case Foco::FimEsq: FimEsq->setFocus(); break;
        case Foco::InícioDir: InícioDir->setFocus(); break;
        case Foco::PontoX: PontoX->setFocus(); break;
        case Foco::PontoY: PontoY->setFocus(); break;
        case Foco::Nenhum: break;
        }
        return;
    }
    if (refusesDecimalComma({Função1, FimEsq, Função2, InícioDir, PontoX, PontoY})) return;

    clsEquation eq;
    try {
        drawFunction(eq);
    } catch (const EquationError& error) {
        // The drawing stops where it is; what was plotted stays.
        showMessage(QStringLiteral("Erro:\n\n") + QString::fromStdString(error.description));
        Picture1->show();
        Picture2->hide();
        GráficoDesenhado = false;
    }
}

// Steps after the text checks; an interpreter failure escapes to Desenhar_Click.
void Form1::drawFunction(clsEquation& eq) {
    const bool temFunção1 = !Função1->text().isEmpty();
    const bool temFunção2 = !Função2->text().isEmpty();
    const bool temExtra = !isEmpty(PontoX);

    // Evaluation of the ends and of the extra point.
    FimRamo1 = isEmpty(FimEsq) ? -12 : evaluate(eq, FimEsq->text(), 0);
    InícioRamo2 = isEmpty(InícioDir) ? 12 : evaluate(eq, InícioDir->text(), 0);
    // A branch without a value at its end ends where it tends to.
    const double xMin = frame_.XMin, xMax = frame_.XMax;
    if (temFunção1) YFimRamo1 = branchValue(eq, Função1->text(), FimRamo1, eqn::Outward::Left, xMin, FimRamo1);
    if (temFunção2)
        YInícioRamo2 = branchValue(eq, Função2->text(), InícioRamo2, eqn::Outward::Right, InícioRamo2, xMax);
    if (temExtra) {
        XExtra = evaluate(eq, PontoX->text(), 0);
        ComPontoExtra = true;
        YExtra = evaluate(eq, PontoY->text(), 0);
    }

    // Checks of the positions.
    PosiçõesDesenho pos;
    pos.xMin = frame_.XMin;
    pos.xMax = frame_.XMax;
    pos.yMin = frame_.YMin;
    pos.yMax = frame_.YMax;
    pos.temFunção1 = temFunção1;
    pos.temExtra = temExtra;
    pos.xExtra = XExtra;
    pos.yExtra = YExtra;
    pos.fimRamo1 = FimRamo1;
    pos.inícioRamo2 = InícioRamo2;
    pos.yFimRamo1 = YFimRamo1;
    pos.yInícioRamo2 = YInícioRamo2;
    pos.fechadaEsquerda = FechadaEsquerda->isChecked();
    pos.fechadaDireita = FechadaDireita->isChecked();
    if (const auto falha = checkPositions(pos)) {
        showMessage(falha->mensagem);
        if (falha->foco == Foco::PontoX) PontoX->setFocus();
        if (falha->foco == Foco::PontoY) PontoY->setFocus();
        return;
    }

    // An extra point that lies on a branch is dropped. Where the branch has no
    // value at the point, its hole is where the branch tends to, and the point
    // cannot lie on it.
    bool valueThere = false;
    if (temFunção1 && ComPontoExtra && XExtra < FimRamo1) {
        YRamo1Extra =
            branchValue(eq, Função1->text(), XExtra, eqn::Outward::BothWays, xMin, FimRamo1, &valueThere);
        if (valueThere && YExtra == YRamo1Extra) {
            showMessage(msg::pontoJáPertence, false);
            ComPontoExtra = false;
        }
    }
    if (temFunção2 && ComPontoExtra && XExtra > InícioRamo2) {
        YRamo2Extra =
            branchValue(eq, Função2->text(), XExtra, eqn::Outward::BothWays, InícioRamo2, xMax, &valueThere);
        if (valueThere && YExtra == YRamo2Extra) {
            showMessage(msg::pontoJáPertence, false);
            ComPontoExtra = false;
        }
    }

    // Cases.
    EntradasCasos entradas;
    entradas.temFunção1 = temFunção1;
    entradas.temFunção2 = temFunção2;
    entradas.textosIguais = temFunção1 && temFunção2 && Função1->text() == Função2->text();
    entradas.fimRamo1 = FimRamo1;
    entradas.inícioRamo2 = InícioRamo2;
    entradas.comPontoExtra = ComPontoExtra;
    entradas.xExtra = XExtra;
    Casos = computeCasos(entradas);

    // Closed balls against the extra point.
    if (temExtra) {
        const auto direita = checkClosedBallRight(FechadaDireita->isChecked(), XExtra, YExtra,
                                                  InícioRamo2, YInícioRamo2);
        if (direita.falha) {
            showMessage(*direita.falha, false);
            return;
        }
        if (direita.aviso) {
            showMessage(*direita.aviso, false);
            ComPontoExtra = false;
        }
        const auto esquerda = checkClosedBallLeft(FechadaEsquerda->isChecked(), XExtra, YExtra,
                                                  FimRamo1, YFimRamo1);
        if (esquerda.falha) {
            showMessage(*esquerda.falha, false);
            return;
        }
        if (esquerda.aviso) {
            showMessage(*esquerda.aviso, false);
            ComPontoExtra = false;
        }
    }

    // Separation lines, on both surfaces; an absent branch's end is the edge.
    if (DesenharLinha->isChecked()) {
        Picture1->setDrawStyle(2);
        Picture2->setDrawStyle(2);
        for (double x : {FimRamo1 != -12 ? FimRamo1 : qQNaN(), InícioRamo2 != 12 ? InícioRamo2 : qQNaN()}) {
            if (qIsNaN(x)) continue;
            Picture1->Line(float(x), float(frame_.YMax), float(x), float(frame_.YMin));
            Picture2->Line(float(x), float(frame_.YMax), float(x), float(frame_.YMin));
        }
        Picture1->setDrawStyle(0);
    }

    // The user watches the live surface while the branches are plotted; it
    // takes Picture1's place at its first repaint (nothing shows before).
    livePainted_ = false;

    auto holes = [&] {
        if (ComPontoExtra && XExtra < FimRamo1) placeBall(Image1[13], XExtra, YRamo1Extra, kPointDy);
        if (ComPontoExtra && XExtra > InícioRamo2) placeBall(Image1[13], XExtra, YRamo2Extra, kPointDy);
    };
    if (Casos[0] || Casos[1] || Casos[2] || Casos[3]) {
        plotBranch(eq, Função1->text(), frame_.XMin, FimRamo1);
        plotBranch(eq, Função2->text(), InícioRamo2, frame_.XMax);
        holes();
    }
    if (Casos[5] || Casos[6] || Casos[7]) {
        plotBranch(eq, Função1->text(), frame_.XMin, FimRamo1);
        if (Casos[6] && ComPontoExtra) placeBall(Image1[13], XExtra, YRamo1Extra, kPointDy);
    }
    if (Casos[8] || Casos[9] || Casos[10]) {
        plotBranch(eq, Função2->text(), InícioRamo2, frame_.XMax);
        if (Casos[10] && ComPontoExtra) placeBall(Image1[13], XExtra, YRamo2Extra, kPointDy);
    }
    if (Casos[11]) {
        plotBranch(eq, Função1->text(), -12, frame_.XMax);
        holes();
    }

    // End balls.
    if (AbertaEsquerda->isChecked()) placeBall(Image1[8], FimRamo1, YFimRamo1, kEndBallDy);
    if (AbertaDireita->isChecked()) placeBall(Image1[9], InícioRamo2, YInícioRamo2, kEndBallDy);
    if (FechadaEsquerda->isChecked()) placeBall(Image1[10], FimRamo1, YFimRamo1, kEndBallDy);
    if (FechadaDireita->isChecked()) placeBall(Image1[11], InícioRamo2, YInícioRamo2, kEndBallDy);

    // The extra point and its dotted projections (persistent surface only).
    if (ComPontoExtra) {
        placeBall(Image1[12], XExtra, YExtra, kPointDy);
        Image1[12]->ZOrder();
        Picture1->setDrawStyle(2);
        Picture1->Line(float(XExtra), float(YExtra), 0, float(YExtra));
        Picture1->Line(float(XExtra), 0, float(XExtra), float(YExtra));
    }

    Picture1->setDrawStyle(0);
    Picture1->setForeColor(QColor(QBColor(0)));
    GráficoDesenhado = true;
    Picture1->show();
    Picture2->hide();
}

// Plots `text` at x = from, from + 0.001, ... while x <= to, each point inside
// the open window set on both surfaces (once per pixel); the live surface is
// repainted every few milliseconds so the curve grows on screen without
// processing events.
void Form1::plotBranch(clsEquation& eq, const QString& text, double from, double to) {
    eq.Equation(text.toStdString());
    const std::string x = "x";
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    BranchPoints points(*Picture1, Picture2, corGráfico_.rgb());
    // A sample that gives no value of the function sets no point: a domain
    // stop, or a division left undone (1/x right at 0 would give 1).
    auto evaluate = [&](double v) {
        eq.Var(x, v);
        eq.Solve();
        return eqn::valueOf(eq).value_or(qQNaN());
    };
    auto repaintNowAndThen = [&] {
        if (sinceRepaint.elapsed() < kLiveRepaintMs) return;
        // The first time the whole live surface, shown in Picture1's place;
        // then only the points drawn since.
        if (livePainted_) {
            Picture2->flushToScreen();
        } else {
            Picture1->hide();
            Picture2->show();
            Picture2->repaint();
        }
        livePainted_ = true;
        sinceRepaint.restart();
    };
    sampleBranch(points, from, to, kPlotStep, frame_.YMin, frame_.YMax, evaluate, repaintNowAndThen);
}
