#pragma once
// How the examples window hands an example to a graph page: the page writes
// it into its own inputs, as the user would type it. The examples window
// knows only this interface, never a page's class or its controls.

#include <QString>

#include <variant>

// An example of the point-limit page: the texts of its boxes and the ball at
// the end of branch 1 (branch 2 always starts with an open ball).
struct PointLimitExample {
    QString Função1;
    QString Função2;
    bool closedLeftBall = false;  // FechadaEsquerda, otherwise AbertaEsquerda
    QString FimEsq;
    QString InícioDir;
    QString PontoX;
    QString PontoY;
    QString PontoLimite;
};

// An example of the infinite-limits page: its function.
struct InfiniteLimitsExample {
    QString Função1;
};

using Example = std::variant<PointLimitExample, InfiniteLimitsExample>;

class ExampleTarget {
public:
    virtual ~ExampleTarget() = default;
    // Writes the example into the page's inputs; an example meant for the
    // other page is ignored.
    virtual void takeExample(const Example& example) = 0;
};
