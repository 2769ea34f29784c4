// The limit commands: a ball walks towards a point (or out to the edge of the
// window) along the graph, the values run in the result label and the limit
// found is written there. Also the animation frame they share with the
// asymptote searches.

#include "pages/infinite_limits/Form10.h"

#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"
#include "pages/infinite_limits/ClickableLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <stdexcept>

using infinite::LimitResult;
using infinite::Outcome;

int Form10::pauseMilliseconds() const { return HScroll1->maximum() - HScroll1->value(); }

bool Form10::PausaPasso() {
    platform().sleep(pauseMilliseconds());
    if (!pumpEvents()) return false;
    // Holding the speed bar's thumb holds the animation.
    while (HScroll1->isSliderDown()) {
        platform().sleep(50);
        if (!pumpEvents()) return false;
    }
    return true;
}

void Form10::placeBalls(double x, double y, Balls balls) {
    const double dx = 0.6 * frame_.MargemX, dy = 0.6 * frame_.MargemY;
    Image1[0]->Move(float(x - dx), float(y + dy));
    if (balls == Balls::CurveAndAxes) {
        Image1[1]->Move(float(x - dx), float(dy));
        Image1[2]->Move(float(-dx), float(y + dy));
    }
}

void Form10::guideLines(double x, double y, int drawMode) {
    Picture1->setDrawStyle(2);
    Picture1->setDrawMode(drawMode);
    Picture1->Line(float(x), float(y), float(x), 0, QBColor(0));
    Picture1->Line(float(x), float(y), 0, float(y), QBColor(0));
}

bool Form10::animationFrame(double x, double y, Balls balls) {
    placeBalls(x, y, balls);
    guideLines(x, y, 2);
    const unsigned generation = frameGeneration_;
    if (!PausaPasso()) return false;
    if (generation != frameGeneration_) {
        // The page was activated meanwhile and its window drawn afresh: the
        // lines are gone with it, and the animation's settings must return.
        prepareAnimation(balls);
        return true;
    }
    guideLines(x, y, 6);
    return true;
}

void Form10::prepareAnimation(Balls balls) {
    Image1[0]->show();
    if (balls == Balls::CurveAndAxes) {
        Image1[1]->show();
        Image1[2]->show();
    }
    for (Overlay* ball : Image1)
        ball->ZOrder();
    Picture1->setDrawStyle(2);
    Picture1->setAutoRedraw(false);
    Picture1->setMousePointer(11);
}

void Form10::finishAnimation() {
    for (Overlay* ball : Image1)
        ball->hide();
    Picture1->setDrawStyle(0);
    Picture1->setDrawMode(13);
    Picture1->setAutoRedraw(true);
    Picture1->setMousePointer(0);
    DesbloquearEntradas();
}

void Form10::LateralInfinitoEsquerda_Click() { lateralLimit(false); }
void Form10::LateralInfinitoDireita_Click() { lateralLimit(true); }

void Form10::lateralLimit(bool fromRight) {
    QRadioButton* option = fromRight ? LateralInfinitoDireita : LateralInfinitoEsquerda;
    QLabel* result = fromRight ? Label13 : Label12;

    // The function, the point and the graph must be there, in this order.
    if (functionText().trimmed().isEmpty()) {
        message(QStringLiteral("Não há expressão analítica da função."));
        uncheck(option);
        return;
    }
    if (ValorPonto->text().trimmed().isEmpty()) {
        message(QStringLiteral("Tem de indicar o valor de x."), !fromRight);
        uncheck(option);
        return;
    }
    if (!GráficoDesenhado) {
        message(QStringLiteral("Deve desenhar primeiro o gráfico da função."));
        uncheck(option);
        return;
    }
    if (refusesDecimalComma({Função1, ValorPonto})) {
        uncheck(option);
        return;
    }
    const infinite::PointValue point = infinite::evaluatePoint(ValorPonto->text().toStdString());
    if (!point.ok) {
        // A point the interpreter rejects must not send the walk towards 0.
        message(QStringLiteral("Erro:\n\n") + QString::fromStdString(point.error));
        uncheck(option);
        return;
    }
    const double a = point.value;
    const bool outside = fromRight ? (a < frame_.XMin || a >= frame_.XMax)
                                   : (a <= frame_.XMin || a >= frame_.XMax);
    if (outside) {
        message(QStringLiteral("Esse valor ultrapassa a graduação dos eixos.Escolha outro."));
        ValorPonto->clear();
        uncheck(option);
        return;
    }

    prepareAnimation(Balls::CurveAndAxes);
    placeBalls(1e9, 1e9, Balls::CurveAndAxes);  // out of sight until a step has a value
    BloquearEntradas();
    infinite::Sampler f(functionText().toStdString());

    // A step whose evaluation gives no value of the function (a failure, or a
    // division the interpreter left undone and whose dividend it hands back)
    // draws and writes nothing: the walk goes on from the previous value. A
    // domain violation is shown: "não", or the end of the walk near the point.
    // False when the page is gone.
    auto step = [&](double x, bool& shown) {
        f.at(x);
        const infinite::Reading& r = f.reading();
        shown = !r.failed && !r.divisionUndone;
        return !shown || animationFrame(x, r.y, Balls::CurveAndAxes);
    };
    bool shown = false;

    // Far from the point: every 0.01 until a tenth from it.
    const double xMax = frame_.XMax, xMin = frame_.XMin;
    if (fromRight) {
        for (double x = xMax; x >= a + 0.1; x += -0.01) {
            if (!step(x, shown)) return;
            if (!shown) continue;
            if (f.domainViolation()) writeOutcome(result, {Outcome::None, 0}, 3);
            else writeNumber(result, f.y(), 3);
        }
    } else {
        for (double x = xMin; x <= a - 0.1; x += 0.01) {
            if (!step(x, shown)) return;
            if (!shown) continue;
            if (f.domainViolation()) writeOutcome(result, {Outcome::None, 0}, 3);
            else writeNumber(result, f.y(), 3);
        }
    }

    // Near the point: every 0.0001 up to it, deciding at each step.
    const double start = fromRight ? a + 0.1 : a - 0.1;
    const double delta = fromRight ? -0.0001 : 0.0001;
    for (double x = start; fromRight ? x >= a : x <= a; x += delta) {
        if (!step(x, shown)) return;
        if (!shown) continue;
        writeNumber(result, f.y(), 1);
        if (const auto verdict = infinite::nearPhaseVerdict(f.reading(), TipoFunção)) {
            writeOutcome(result, {*verdict, 0}, 1);
            break;
        }
    }

    // No verdict near the point: the label keeps the last value written.
    finishAnimation();
}

void Form10::MaisInfinito_Click() { limitAtInfinity(true); }
void Form10::MenosInfinito_Click() { limitAtInfinity(false); }

void Form10::limitAtInfinity(bool plus) {
    QRadioButton* option = plus ? MaisInfinito : MenosInfinito;
    QLabel* result = plus ? Label15 : Label7;

    if (functionText().trimmed().isEmpty()) {
        message(QStringLiteral("Não há expressão analítica da função."));
        uncheck(option);
        return;
    }
    if (!GráficoDesenhado) {
        message(QStringLiteral("Deve desenhar primeiro o gráfico da função."));
        uncheck(option);
        return;
    }
    if (refusesDecimalComma({Função1})) {
        uncheck(option);
        return;
    }

    prepareAnimation(Balls::CurveOnly);
    BloquearEntradas();
    infinite::Sampler f(functionText().toStdString());

    // A function undefined far out on this side has no limit there.
    f.at(plus ? 11 : -11);
    if (infinite::probeRefuses(f.reading())) {
        writeOutcome(result, {Outcome::None, 0}, 2);
        finishAnimation();
        return;
    }

    // The ball runs from near the origin to the edge of the window.
    if (plus) {
        for (double x = 0.1; x <= frame_.XMax; x += 0.005) {
            f.at(x);
            if (!animationFrame(x, f.y(), Balls::CurveOnly)) return;
            writeNumber(result, f.y(), 2);
        }
    } else {
        for (double x = -0.1; x >= frame_.XMin; x += -0.005) {
            f.at(x);
            if (!animationFrame(x, f.y(), Balls::CurveOnly)) return;
            writeNumber(result, f.y(), 2);
        }
    }

    // Four values about five million out decide; a failure from here on is reported.
    const double sign = plus ? 1 : -1;
    double far[4] = {};
    const double abscissas[4] = {5000000, 5000000.5, 5000015, 5000020};
    try {
        for (int i = 0; i < 4; ++i) {
            if (!f.at(sign * abscissas[i])) throw std::overflow_error(f.error());
            far[i] = f.y();
        }
        writeOutcome(result, infinite::limitAtInfinity(far[0], far[1], far[2], far[3], TipoFunção), 2);
    } catch (const std::exception& failure) {
        message(QStringLiteral("Ultrapassada a capacidade do computador:\n\n") +
                QString::fromStdString(failure.what()));
    }

    finishAnimation();
}
