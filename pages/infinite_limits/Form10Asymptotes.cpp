// The asymptote searches: vertical lines where the function's magnitude
// passes 1000, horizontal lines where two far values agree, and the lines
// y = mx + b found from far values of f(x)/x and f(x) - mx. Each is drawn
// dotted in light red into the graph's persistent image.

#include "pages/infinite_limits/Form10.h"

#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"

#include <QLineEdit>
#include <QRadioButton>

void Form10::drawAsymptote(double x1, double y1, double x2, double y2) {
    Picture1->setAutoRedraw(true);
    Picture1->setDrawMode(13);
    Picture1->setDrawStyle(2);
    Picture1->setDrawWidth(1);
    Picture1->Line(float(x1), float(y1), float(x2), float(y2), QBColor(12));
    Picture1->setAutoRedraw(false);
}

void Form10::Verticais_Click() {
    if (functionText().trimmed().isEmpty()) {
        message(QStringLiteral("Não há expressão analítica da função."));
        uncheck(Verticais);
        return;
    }
    if (!GráficoDesenhado) {
        message(QStringLiteral("Deve desenhar primeiro o gráfico da função."));
        uncheck(Verticais);
        return;
    }
    if (refusesDecimalComma({Função1})) {
        uncheck(Verticais);
        return;
    }

    BloquearEntradas();
    prepareAnimation(Balls::CurveOnly);
    infinite::Sampler f(functionText().toStdString());

    // Sweep the whole window every 0.0001 of x, pausing every 10000 steps. A
    // frame is only seen at a pause, so the ball and the guide lines are only
    // drawn there; elsewhere they would be drawn and taken away unseen.
    long counter = 0;
    for (double x = frame_.XMin; x <= frame_.XMax; x += 0.0001) {
        ++counter;
        f.at(x);
        if (counter % 10000 == 0 && !animationFrame(x, f.y(), Balls::CurveOnly)) return;
        if (infinite::verticalHit(f.y(), TipoFunção)) drawAsymptote(x, 12, x, -12);
    }

    finishAnimation();
}

void Form10::HorizontalDireita_Click() { horizontalAsymptote(true); }
void Form10::HorizontalEsquerda_Click() { horizontalAsymptote(false); }

void Form10::horizontalAsymptote(bool right) {
    QRadioButton* option = right ? HorizontalDireita : HorizontalEsquerda;
    if (functionText().trimmed().isEmpty()) {
        message(QStringLiteral("Não existe função."), false);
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

    // The ball runs from the y axis to the edge of the window on this side.
    if (right) {
        for (double x = 0; x <= frame_.XMax; x += 0.0005) {
            f.at(x);
            if (!animationFrame(x, f.y(), Balls::CurveOnly)) return;
        }
    } else {
        for (double x = 0; x >= frame_.XMin; x += -0.0005) {
            f.at(x);
            if (!animationFrame(x, f.y(), Balls::CurveOnly)) return;
        }
    }

    // Two values about a hundred million out; a failed evaluation (an
    // overflow, say) proves nothing, so no line is drawn then.
    const double sign = right ? 1 : -1;
    const bool first = f.at(sign * 100000000);
    const double y1 = f.y();
    const bool second = f.at(sign * 100000002);
    const double y2 = f.y();
    if (first && second && infinite::horizontalAgrees(y1, y2))
        drawAsymptote(0, y2, sign * 12, y2);

    finishAnimation();
}

void Form10::Oblíquas_Click() {
    if (functionText().trimmed().isEmpty()) {
        message(QStringLiteral("Não há expressão analítica da função."));
        uncheck(Oblíquas);
        Função1->setFocus();
        return;
    }
    if (!GráficoDesenhado) {
        message(QStringLiteral("Deve desenhar primeiro o gráfico da função."));
        uncheck(Oblíquas);
        return;
    }
    if (refusesDecimalComma({Função1})) {
        uncheck(Oblíquas);
        return;
    }

    Picture1->setDrawMode(13);
    Picture1->setDrawStyle(2);
    Picture1->setDrawWidth(1);
    Picture1->setAutoRedraw(false);
    Picture1->setMousePointer(11);
    BloquearEntradas();

    const infinite::ObliqueResult found =
        infinite::obliqueAsymptotes(functionText().toStdString(), frame_.XMin, frame_.XMax);
    Função2->setText(QString::fromStdString(found.slopeExpression));
    Função3->setText(QString::fromStdString(found.interceptExpression));
    Função4->setText(QString::fromStdString(found.asymptoteExpression));
    if (found.left) drawAsymptote(found.left->x1, found.left->y1, found.left->x2, found.left->y2);
    if (found.right)
        drawAsymptote(found.right->x1, found.right->y1, found.right->x2, found.right->y2);

    Picture1->setMousePointer(0);
    Image1[0]->hide();
    Picture1->setDrawStyle(0);
    Picture1->setAutoRedraw(true);
    if (!found.found)
        message(QStringLiteral("Não foram encontradas assímptotas não verticais."));
    DesbloquearEntradas();
}
