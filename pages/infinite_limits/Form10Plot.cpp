// Drawing the graph of the page's function. Graphs drawn one after another
// accumulate: only erasing, the background colour, the units/radians switch
// and every activation of the page clear the window.

#include "pages/infinite_limits/Form10.h"

#include "clsEquation.h"
#include "graph/BranchPoints.h"
#include "graph/Surface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>

void Form10::DesenharGráfico_Click() {
    // 1. Picture1 keeps what is drawn; Picture2 shows the curve as it grows.
    Picture1->setAutoRedraw(true);
    Picture2->setAutoRedraw(false);

    // 2. The family of the text being drawn, whatever its letter case.
    const QString text = functionText();
    TipoFunção = infinite::functionFamily(text.toStdString());

    // 3.
    if (text.trimmed().isEmpty()) {
        message(QStringLiteral("Deve escrever a expressão analítica da função que pretende "
                               "representar graficamente."));
        return;
    }

    // 4.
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

    // 5-6. One sample every 0.0005 of x; points outside the window are skipped.
    // No events are processed; the live surface is painted every few
    // milliseconds so the user sees the curve grow.
    const double xMin = frame_.XMin, xMax = frame_.XMax;
    const double yMin = frame_.YMin, yMax = frame_.YMax;
    const QRgb colour = corGráfico_;
    QElapsedTimer sinceFlush;
    sinceFlush.start();
    try {
        clsEquation equation;
        equation.Equation(text.toStdString());
        // Each pixel is set once, however many samples fall in it.
        BranchPoints points(*Picture1, Picture2, colour);
        const std::string x = "x";
        auto evaluate = [&](double v) {
            equation.Var(x, v);
            equation.Solve();
            return equation.Solution();
        };
        sampleBranch(points, xMin, xMax, 0.0005, yMin, yMax, evaluate, [&] {
            if (sinceFlush.elapsed() < 30) return;
            Picture2->flushToScreen();
            sinceFlush.restart();
        });
    } catch (const EquationError& failure) {
        restore();
        GráficoDesenhado = false;
        message(QStringLiteral("Erro na expressão analítica:\n\n") +
                QString::fromStdString(failure.description));
        Função1->setFocus();
        return;
    }

    // 7.
    restore();
    GráficoDesenhado = true;
}
