// The one-sided limits: the checks of the command, the walks towards the
// point along the branches the plan names, the limit engine's verdict, and
// the result labels. Parar and Continuar hold and resume a walk.

#include "pages/point_limit/Form1.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Fonts.h"
#include "interpreter/Steps.h"
#include "interpreter/Values.h"
#include "kit/ValueTableWindow.h"
#include "kit/Widgets.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

using namespace point_limit;

namespace {
constexpr double kValueMarkerDx = 0.62;
constexpr double kMarkerDy = 0.6;
}  // namespace

void Form1::LimiteEsquerda_Click() { runLimit(Side::Left); }
void Form1::LimiteDireita_Click() { runLimit(Side::Right); }

// The checks before the walk, in their order (the plan's), the point
// evaluated on its own among them. False when the command ends here (the
// page unlocked).
bool Form1::checkLimitCommand(Side side) {
    QRadioButton* option = side == Side::Right ? LimiteDireita : LimiteEsquerda;
    if (const auto refusal = checkLimit(!PontoLimite->text().trimmed().isEmpty(), GráficoDesenhado)) {
        message(QString::fromUtf8(text(refusal->message)));
        if (refusal->unchecksOption) kit::uncheck(option);
        return false;
    }
    if (refusesTypedText({PontoLimite, Função1, Função2}, option)) return false;
    BloquearEntradas();
    // A point text the interpreter rejects is reported, not walked to.
    eqn::Evaluator point(PontoLimite->text().toStdString());
    const eqn::Reading& r = point.alone();
    if (r.failed) {
        message(QString::fromUtf8(kErrorPrefix) + QString::fromStdString(r.error));
        kit::uncheckAll(limites);
    } else {
        XLimite = r.y;
        const FrameVars& f = graph_.frame();
        const auto outside = checkLimitPoint(XLimite, f.XMin, f.XMax);
        if (!outside) return true;
        message(QString::fromUtf8(text(*outside)));
    }
    DesbloquearEntradas();
    PontoLimite->setFocus();
    return false;
}

void Form1::runLimit(Side side) {
    Picture1->setAutoRedraw(false);
    if (!checkLimitCommand(side)) return;

    const FrameVars& f = graph_.frame();
    const LimitPlan plan = planLimit({side, configurationOf(Casos), hasGap(Casos), FimRamo1, InícioRamo2, XLimite,
                                      f.XMin, f.XMax});
    if (plan.refusal || plan.walks.empty()) {
        if (plan.refusal) message(QString::fromUtf8(text(*plan.refusal)));
        DesbloquearEntradas();
        return;
    }

    walk(plan, side);
}

// The walks, one branch after another towards the point: a step whose
// evaluation gives no value of the function (a failure, a domain stop, a
// division left undone) draws and writes nothing but keeps its pause.
void Form1::walk(const LimitPlan& plan, Side side) {
    QLabel* result = side == Side::Right ? Label19 : Label18;
    struct Walking {
        std::vector<point_limit::Walk> walks;
        std::size_t next = 0;
        std::optional<eqn::Evaluator> branch;
        std::optional<eqn::Steps> steps;
        LastStep last;
    };
    auto state = std::make_shared<Walking>();
    state->walks = plan.walks;
    const double step = walkStep(side);
    auto write = [result](double y) { result->setText(QString::fromStdString(valueText(y))); };

    auto approach = std::make_unique<kit::Approach>(graph_, kit::Markers{Image1[4], Image1[5], Image1[6]});
    approach->begin();
    const FrameVars& f = graph_.frame();
    runner_->start(
        std::move(approach), point_limit::longestWalkSteps(f.XMin, f.XMax),
        [this, state, step, write]() -> kit::Step {
            Walking& w = *state;
            for (;;) {
                if (!w.steps) {
                    if (w.next == w.walks.size()) return kit::Step::done();
                    const point_limit::Walk& branch = w.walks[w.next];
                    w.last.text = (branch.branch == 1 ? Função1 : Função2)->text();
                    w.branch.emplace(w.last.text.toStdString());
                    w.steps.emplace(branch.from, branch.to, step);
                }
                if (!w.steps->running()) {
                    w.last.x = w.steps->x();  // one step beyond the last abscissa walked
                    w.steps.reset();
                    ++w.next;
                    continue;
                }
                const double x = w.steps->x();
                w.steps->advance();
                const std::optional<double> y = w.branch->at(x).value();
                if (!y) return kit::Step::wait();
                w.last.any = true;
                w.last.y = *y;
                return kit::Step::frame(x, *y, [write, y = *y] { write(y); });
            }
        },
        [this, state, side, write] {
            kit::Approach& approach = *runner_->approach();
            approach.showLast([&] { write(state->last.y); });
            approach.end();
            conclude(side, state->last);
        });
}

// The engine's verdict on the branch of the last walk. An infinite limit
// leaves no guide lines (covering them afterwards would also wipe the axis or
// the curve beneath them); otherwise the last step's guide lines stay in the
// picture, and a number puts the value marker on the y axis at the limit.
void Form1::conclude(Side side, const LastStep& last) {
    QLabel* result = side == Side::Right ? Label19 : Label18;
    Overlay* valueMarker = side == Side::Right ? Image1[3] : Image1[7];
    limits::Decision decision = decisionOf(last.text.toStdString(), XLimite, side);
    const limits::Verdict verdict = decision.verdict;

    if (last.any && !verdict.isInfinite()) {
        Picture1->setDrawStyle(DrawStyle::Dot);
        Picture1->Line(float(last.x), 0, float(last.x), float(last.y));
        Picture1->Line(float(last.x), float(last.y), 0, float(last.y));
        Picture1->setDrawStyle(DrawStyle::Solid);
    }
    DesbloquearEntradas();
    if (verdict.isNumber()) {
        const FrameVars& f = graph_.frame();
        valueMarker->MoveCentred(0, float(verdict.value), float(-kValueMarkerDx * f.MargemX),
                                 float(verdict.value + kMarkerDy * f.MargemY));
        valueMarker->show();
    }
    showResult(result, resultText(verdict));
    tableLimit({side == Side::Right ? kit::values::Approach::Right : kit::values::Approach::Left, XLimite,
                std::move(decision)},
               result);
}

// A result label, in its one font whatever it shows: an infinity written
// for the Symbol font ("+ ¥") shows its glyphs (+ ∞). An emptied label takes
// the table of values' limit with it when the table came from it.
void Form1::showResult(QLabel* label, const ResultText& result) {
    const QString shown = QString::fromStdString(result.text);
    if (shown.isEmpty()) valueTable_->forget(label);
    label->setText(result.symbolFont ? symbolText(shown) : shown);
}

void Form1::Parar_Click() { pauseButtons_->Parar_Click(); }
void Form1::Continuar_Click() { pauseButtons_->Continuar_Click(); }

void Form1::PontoLimite_Change() {
    showResult(Label18, {});
    showResult(Label19, {});
    kit::uncheckAll(limites);
}

void Form1::Label18_Click() {
    showResult(Label18, {});
    kit::uncheck(LimiteEsquerda);
}

void Form1::Label18_DblClick() { showResult(Label18, {}); }

void Form1::Label19_Click() {
    showResult(Label19, {});
    kit::uncheck(LimiteDireita);
}

void Form1::Label19_DblClick() { showResult(Label19, {}); }
