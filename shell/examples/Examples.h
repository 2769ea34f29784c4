#pragma once
// The twelve examples of the examples window: what each "Tranferir" button
// writes into a graph page, and the picture of each, computed from those same
// texts so that a picture always shows what the transfer gives.

#include "app/WindowId.h"
#include "kit/Examples.h"

#include <QLineF>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace examples {

// An example for the point-limit page: two branches, the end ball of branch 1
// (closed or open; branch 2 always starts with an open ball), the branch ends,
// the extra point and the point of the limit.
struct FiniteExample {
    const char* Função1;
    const char* Função2;
    bool closedLeftBall;  // FechadaEsquerda, otherwise AbertaEsquerda
    const char* FimEsq;
    const char* InícioDir;
    const char* PontoX;
    const char* PontoY;
    const char* PontoLimite;
};

// Top row left to right, then the bottom row (Command1, Command3 to Command7).
extern const std::array<FiniteExample, 6> kFiniteExamples;
// The same order for Command8 to Command13: the text of Função1.
extern const std::array<const char*, 6> kInfiniteExamples;

// The pages the two sets of examples are written into.
inline constexpr WindowId kFinitePage = WindowId::Form1;
inline constexpr WindowId kInfinitePage = WindowId::Form10;

// What a transfer writes into the point-limit page: both branches, the branch
// ends, the extra point and the point of the limit in their boxes; the end
// ball of branch 1 closed or open, the start ball of branch 2 open, and the
// separation line drawn.
kit::Example finiteTransfer(const FiniteExample& example);
// What a transfer writes into the infinite-limits page: its function.
kit::Example infiniteTransfer(const char* function);

// What a picture shows, in the graph window's world coordinates.
struct Ball {
    QPointF at;
    bool filled;
};
struct Picture {
    std::vector<std::vector<QPointF>> curves;  // runs of samples inside the window
    std::vector<QLineF> dotted;                // separation lines, projections
    std::vector<Ball> balls;                   // end balls, holes, the extra point
    QString caption;                           // the function, for the infinite examples
};

// The window the pictures show, like the graph pages: [-12, 12] with two
// margin units (0.48 each) around it.
inline constexpr double kWindowHalf = 12.96;

Picture finitePicture(const FiniteExample& example);
Picture infinitePicture(const char* function);

}  // namespace examples
