// The limit commands: a ball walks towards a point (or out to the edge of the
// window) along the graph, the values run in the result label, and the limit
// engine's verdict is written there at the end.

#include "pages/infinite_limits/Form10.h"

#include "interpreter/Steps.h"
#include "interpreter/Values.h"
#include "kit/Widgets.h"
#include "limits/Engine.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using infinite::Outcome;

void Form10::LateralInfinitoEsquerda_Click() { lateralLimit(false); }
void Form10::LateralInfinitoDireita_Click() { lateralLimit(true); }

void Form10::lateralLimit(bool fromRight) {
    QRadioButton* option = fromRight ? LateralInfinitoDireita : LateralInfinitoEsquerda;
    const std::optional<double> a = checkedPoint(fromRight, option);
    if (!a) return;

    kit::Approach approach(graph_, *pace_, curveAndAxisBalls());
    approach.begin();
    BloquearEntradas();
    if (!walkToPoint(fromRight, *a, approach)) return;  // the page is gone: touch nothing
    finish(approach);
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
// label (a domain violation as "não"); a step that gives no value otherwise
// (a failure, a division left undone, whose dividend the interpreter hands
// back) draws and writes nothing. Near the point the walk stops once the
// values leave the window by far. Then the engine's verdict. False when the
// page is gone.
bool Form10::walkToPoint(bool fromRight, double a, kit::Approach& approach) {
    QLabel* result = fromRight ? Label13 : Label12;
    auto write = [&](const eqn::Reading& r, const infinite::Phase& phase) {
        if (r.domainViolation) writeOutcome(result, {Outcome::None, 0}, phase.decimals);
        else writeNumber(result, r.y, phase.decimals);
    };
    eqn::Evaluator function(functionText().toStdString());
    bool stopped = false;
    infinite::Phase lastPhase{};
    eqn::Reading lastShown;
    const FrameVars& f = graph_.frame();
    for (const infinite::Phase& phase : infinite::lateralPhases(fromRight, a, f.XMin, f.XMax)) {
        for (eqn::Steps x(phase.start, phase.end, phase.step); x.running() && !stopped; x.advance()) {
            const eqn::Reading& r = function.at(x.x());
            if (r.failed || r.divisionUndone) continue;  // skipped at once, without a pause
            lastPhase = phase;
            lastShown = r;
            if (!approach.step(x.x(), r.y)) return false;
            if (approach.drawn()) write(r, phase);  // the value of the frame just seen
            stopped = phase.near && infinite::leavesTheWindow(r);
        }
    }
    if (!stopped) approach.showLast([&] { write(lastShown, lastPhase); });
    const limits::Verdict verdict = limits::limitAt(limits::functionOf(functionText().toStdString()), a,
                                                    fromRight ? limits::Side::Right : limits::Side::Left);
    writeOutcome(result, infinite::resultOf(verdict), 2);
    return true;
}

void Form10::MaisInfinito_Click() { limitAtInfinity(true); }
void Form10::MenosInfinito_Click() { limitAtInfinity(false); }

void Form10::limitAtInfinity(bool plus) {
    QRadioButton* option = plus ? MaisInfinito : MenosInfinito;
    QLabel* result = plus ? Label15 : Label7;

    if (!mayRun(infinite::checkFunctionAndGraph(hasFunction(), GráficoDesenhado), option)) return;

    kit::Approach approach(graph_, *pace_, curveBall());
    approach.begin();
    BloquearEntradas();
    eqn::Evaluator function(functionText().toStdString());

    // The ball runs from near the origin to the edge of the window; a failed
    // evaluation keeps the previous value.
    const FrameVars& f = graph_.frame();
    const infinite::Phase run = infinite::infinityRun(plus, f.XMin, f.XMax);
    for (eqn::Steps x(run.start, run.end, run.step); x.running(); x.advance()) {
        const double y = function.at(x.x()).y;
        if (!approach.step(x.x(), y)) return;
        if (approach.drawn()) writeNumber(result, y, run.decimals);
    }
    approach.showLast([&] { writeNumber(result, function.reading().y, run.decimals); });

    // The limit is the engine's: the last value walked is only where the window ends.
    writeOutcome(result, infinite::resultOf(limits::limitAtInfinity(limits::functionOf(functionText().toStdString()), plus)),
                 2);
    finish(approach);
}
