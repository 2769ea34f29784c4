// Drawing the graph of the page's function. Graphs drawn one after another
// accumulate: only erasing, the background colour and the units/radians
// switch clear the window (coming back to the page keeps it).

#include "pages/infinite_limits/Form10.h"

#include "graph/Surface.h"
#include "interpreter/Values.h"
#include "interpreter/clsEquation.h"

#include <QGuiApplication>
#include <QLineEdit>

namespace {
constexpr double kPlotStep = 0.0005;
constexpr int kLiveRepaintMs = 30;  // how often the live surface shows the curve grown
}  // namespace

void Form10::DesenharGráfico_Click() {
    // Picture1 keeps what is drawn; Picture2 shows the curve as it grows.
    Picture1->setAutoRedraw(true);
    Picture2->setAutoRedraw(false);

    const QString text = functionText();

    if (!hasFunction()) {
        refuse({infinite::Message::NothingToDraw}, nullptr);
        return;
    }
    if (refusesTypedText({Função1})) return;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // the hourglass over the whole page
    LivePlot live(*this, kLiveRepaintMs);

    // One sample every 0.0005 of x; points outside the window are skipped, and
    // so are samples where the function has no value: a domain stop (1000),
    // a division left undone (its dividend, which would put a stray point in
    // the gap of (x^2-1)/(x-1)), a failure at that x alone (exp(1/x)
    // overflowing near 0). A function none of whose samples has a value stops
    // with its failure. No events are processed; the live surface shows the
    // curve growing every few milliseconds.
    const FrameVars& f = graph_.frame();
    try {
        clsEquation equation;
        equation.Equation(text.toStdString());
        eqn::CurveSampler evaluate(equation);
        live.plot(evaluate, f.XMin, f.XMax, kPlotStep);
        evaluate.throwIfNoValue();
    } catch (const EquationError& failure) {
        QGuiApplication::restoreOverrideCursor();
        live.end();
        GráficoDesenhado = false;
        message(QString::fromUtf8(infinite::kDrawingErrorPrefix) + QString::fromStdString(failure.description));
        Função1->setFocus();
        return;
    }

    QGuiApplication::restoreOverrideCursor();
    live.end();
    GráficoDesenhado = true;
}
