// Drawing the graph of the page's function. Graphs drawn one after another
// accumulate: only erasing, the background colour, the units/radians switch
// and every activation of the page clear the window.

#include "pages/infinite_limits/Form10.h"

#include "graph/BranchPoints.h"
#include "graph/Surface.h"
#include "interpreter/Values.h"
#include "interpreter/clsEquation.h"

#include <QElapsedTimer>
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

    Picture2->show();
    Picture2->raise();
    Picture1->hide();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // the hourglass over the whole page
    auto restore = [this] {
        QGuiApplication::restoreOverrideCursor();
        Picture1->show();
        Picture1->raise();
        Picture2->hide();
    };

    // One sample every 0.0005 of x; points outside the window are skipped, and
    // so are samples where the function has no value: a domain stop (1000),
    // a division left undone (its dividend, which would put a stray point in
    // the gap of (x^2-1)/(x-1)), a failure at that x alone (exp(1/x)
    // overflowing near 0). A function none of whose samples has a value stops
    // with its failure. No events are processed; the live surface is painted
    // every few milliseconds so the user sees the curve grow.
    const FrameVars& f = graph_.frame();
    QElapsedTimer sinceFlush;
    sinceFlush.start();
    try {
        clsEquation equation;
        equation.Equation(text.toStdString());
        // Each pixel is set once, however many samples fall in it.
        BranchPoints points(*Picture1, Picture2, graph_.graphColour().rgb());
        eqn::CurveSampler evaluate(equation);
        sampleBranch(points, f.XMin, f.XMax, kPlotStep, f.YMin, f.YMax, evaluate, [&] {
            if (sinceFlush.elapsed() < kLiveRepaintMs) return;
            Picture2->flushToScreen();
            sinceFlush.restart();
        });
        evaluate.throwIfNoValue();
    } catch (const EquationError& failure) {
        restore();
        GráficoDesenhado = false;
        message(QString::fromUtf8(infinite::kDrawingErrorPrefix) + QString::fromStdString(failure.description));
        Função1->setFocus();
        return;
    }

    restore();
    GráficoDesenhado = true;
}
