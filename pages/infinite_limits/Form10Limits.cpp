// The limit commands: a ball walks towards a point (or out to the edge of the
// window) along the graph, the values run in the result label, and the limit
// engine's verdict is written there at the end.

#include "pages/infinite_limits/Form10.h"

#include "interpreter/Steps.h"
#include "interpreter/Values.h"
#include "kit/ValueTableWindow.h"
#include "kit/Widgets.h"
#include "limits/Engine.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

using infinite::Outcome;

void Form10::LateralInfinitoEsquerda_Click() { lateralLimit(false); }
void Form10::LateralInfinitoDireita_Click() { lateralLimit(true); }

void Form10::lateralLimit(bool fromRight) {
    QRadioButton* option = fromRight ? LateralInfinitoDireita : LateralInfinitoEsquerda;
    const std::optional<double> a = checkedPoint(fromRight, option);
    if (!a) return;

    walkToPoint(fromRight, *a);
}


// The checks of a one-sided limit in their order, the point evaluated on its
// own among them. The point, or nothing when the command was refused.
std::optional<double> Form10::checkedPoint(bool fromRight, QRadioButton* option) {
    const bool hasPoint = !ValorPonto->text().trimmed().isEmpty();
    if (const auto refusal = infinite::checkLateral(fromRight, hasFunction(), hasPoint, GráficoDesenhado)) {
        refuse(*refusal, option);
        return std::nullopt;
    }
    if (refusesTypedText({Função1, ValorPonto}, option)) return std::nullopt;
    // A point the interpreter rejects must not send the walk towards 0.
    eqn::Evaluator pointText(ValorPonto->text().toStdString());
    const eqn::Reading& point = pointText.alone();
    if (point.failed) {
        message(QString::fromUtf8(infinite::kPointErrorPrefix) + QString::fromStdString(point.error));
        kit::uncheck(option);
        return std::nullopt;
    }
    const FrameVars& f = graph_.frame();
    if (const auto refusal = infinite::checkLateralPoint(fromRight, point.y, f.XMin, f.XMax)) {
        refuse(*refusal, option);
        return std::nullopt;
    }
    return point.y;
}

// The walk to the point, far then near, writing the values into the result
// label after each frame's pause (a domain violation as "não"); a step that
// gives no value otherwise (a failure, a division left undone, whose dividend
// the interpreter hands back) is skipped at once, without a pause. Near the
// point the walk stops once the values leave the window by far. Then the
// engine's verdict.
void Form10::walkToPoint(bool fromRight, double a) {
    QLabel* result = fromRight ? Label13 : Label12;
    auto write = [this, result](const eqn::Reading& r, const infinite::Phase& phase) {
        if (r.domainViolation) writeOutcome(result, {Outcome::None, 0}, phase.decimals);
        else writeNumber(result, r.y, phase.decimals);
    };
    struct Walking {
        std::array<infinite::Phase, 2> phases;
        std::size_t phase = 0;
        std::optional<eqn::Steps> steps;
        std::optional<eqn::Evaluator> function;
        bool stopped = false;
        infinite::Phase lastPhase{};
        eqn::Reading lastShown;
    };
    auto state = std::make_shared<Walking>();
    const FrameVars& f = graph_.frame();
    state->phases = infinite::lateralPhases(fromRight, a, f.XMin, f.XMax);
    // The function as the command started: the verdict reads the same one.
    const std::string text = functionText().toStdString();
    state->function.emplace(text);

    auto approach = std::make_unique<kit::Approach>(graph_, curveAndAxisBalls());
    approach->begin();
    BloquearEntradas();
    runner_->start(
        std::move(approach), infinite::longestSteps(infinite::Walk::Lateral, f.XMin, f.XMax),
        [state, write]() -> kit::Step {
            Walking& w = *state;
            while (!w.stopped && w.phase < w.phases.size()) {
                const infinite::Phase& phase = w.phases[w.phase];
                if (!w.steps) w.steps.emplace(phase.start, phase.end, phase.step);
                if (!w.steps->running()) {
                    w.steps.reset();
                    ++w.phase;
                    continue;
                }
                const double x = w.steps->x();
                w.steps->advance();
                const eqn::Reading& r = w.function->at(x);
                if (r.failed || r.divisionUndone) continue;  // skipped at once, without a pause
                w.lastPhase = phase;
                w.lastShown = r;
                w.stopped = phase.near && infinite::leavesTheWindow(r);
                return kit::Step::frame(x, r.y, {}, [write, r, phase] { write(r, phase); });
            }
            return kit::Step::done();
        },
        [this, state, write, fromRight, a, result, text] {
            if (!state->stopped) runner_->approach()->showLast([&] { write(state->lastShown, state->lastPhase); });
            limits::Decision decision = limits::decideAt(limits::functionOf(text), a,
                                                         fromRight ? limits::Side::Right : limits::Side::Left);
            writeOutcome(result, infinite::resultOf(decision.verdict), 2);
            tableLimit({fromRight ? kit::values::Approach::Right : kit::values::Approach::Left, a, std::move(decision)},
                       result);
            finish();
        });
}

void Form10::MaisInfinito_Click() { limitAtInfinity(true); }
void Form10::MenosInfinito_Click() { limitAtInfinity(false); }

void Form10::limitAtInfinity(bool plus) {
    QRadioButton* option = plus ? MaisInfinito : MenosInfinito;
    QLabel* result = plus ? Label15 : Label7;

    if (!mayRun(infinite::checkFunctionAndGraph(hasFunction(), GráficoDesenhado), option)) return;

    // The ball runs from near the origin to the edge of the window, the value
    // written after each frame's pause; a failed evaluation keeps the
    // previous value.
    const FrameVars& f = graph_.frame();
    const infinite::Phase run = infinite::infinityRun(plus, f.XMin, f.XMax);
    auto steps = std::make_shared<eqn::Steps>(run.start, run.end, run.step);
    const std::string text = functionText().toStdString();
    auto function = std::make_shared<eqn::Evaluator>(text);
    auto write = [this, result, decimals = run.decimals](double y) { writeNumber(result, y, decimals); };
    auto approach = std::make_unique<kit::Approach>(graph_, curveBall());
    approach->begin();
    BloquearEntradas();
    runner_->start(
        std::move(approach), infinite::longestSteps(infinite::Walk::Infinity, f.XMin, f.XMax),
        [steps, function, write]() -> kit::Step {
            if (!steps->running()) return kit::Step::done();
            const double x = steps->x();
            steps->advance();
            const double y = function->at(x).y;
            return kit::Step::frame(x, y, {}, [write, y] { write(y); });
        },
        [this, function, write, plus, result, text] {
            runner_->approach()->showLast([&] { write(function->reading().y); });
            // The limit is the engine's: the last value walked is only where the window ends.
            limits::Decision decision = limits::decideAtInfinity(limits::functionOf(text), plus);
            writeOutcome(result, infinite::resultOf(decision.verdict), 2);
            tableLimit({plus ? kit::values::Approach::PlusInfinity : kit::values::Approach::MinusInfinity, 0,
                        std::move(decision)},
                       result);
            finish();
        });
}
