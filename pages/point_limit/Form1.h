#pragma once
// The point-limit page: a function given by up to two branches, drawn point
// by point with its end balls and an optional extra point, and the animated
// approach to a point from the left or from the right that ends with the
// one-sided limit.
//
// Files: Form1.cpp (controls, Load and Activate, the graph commands, result
// labels), Form1Plot.cpp (Desenhar), Form1Limit.cpp (the walks to the point,
// their verdict and the result labels' double-clicks). The decisions are plain C++ in
// PointLimitLogic.h; this class reads and writes the controls and carries
// them out through the kit.

#include "kit/Animation.h"
#include "kit/GraphPage.h"
#include "pages/point_limit/PointLimitLogic.h"

#include <QColor>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class Overlay;
class clsEquation;

class Form1 : public kit::GraphPage {
public:
    Form1(kit::Navigator& nav, Platform& platform, QWidget* parent = nullptr);

    // Page state, read only.
    const point_limit::Casos& cases() const { return Casos; }
    double branch1End() const { return FimRamo1; }
    double branch2Start() const { return InícioRamo2; }
    bool hasExtraPoint() const { return ComPontoExtra; }
    double limitPoint() const { return XLimite; }
    bool mayContinue() const { return pauseButtons_->PodeContinuar(); }

private:
    // Controls (Form1.cpp).
    void buildControls();
    void buildTitleAndGraph(QWidget* area);
    void buildBranches(QWidget* area);
    void buildLimitAndSpeed(QWidget* area);
    void buildOptions(QWidget* area);
    void decorate(QWidget* area);
    void connectControls();
    void Form_Load();

    // What erasing the graph does to the results, and the double-clicks (Form1.cpp).
    void graphErased(kit::GraphCommand by) override;
    void hideImages();
    void AbertaEsquerda_DblClick();
    void FechadaEsquerda_DblClick();
    void AbertaDireita_DblClick();
    void FechadaDireita_DblClick();

    // Desenhar (Form1Plot.cpp).
    void Desenhar_Click();
    bool evaluatePositions(clsEquation& eq);
    void dropExtraPointOnABranch();
    bool checkClosedBalls();
    void drawFunction(clsEquation& eq);
    void plotBranch(clsEquation& eq, LivePlot& live, const QString& text, double from, double to);
    void placeBall(Overlay* ball, double x, double y, double dy);
    bool refuse(const point_limit::Refusal& refusal);

    // The walks to the point (Form1Limit.cpp).
    void LimiteEsquerda_Click();
    void LimiteDireita_Click();
    void runLimit(point_limit::Side side);
    bool checkLimitCommand(point_limit::Side side);
    // What the walk leaves for the verdict: the last value shown (when any
    // step had one), the last walk's branch, and x one step beyond the last
    // abscissa walked, where the verdict's guide lines stand.
    struct LastStep {
        bool any = false;
        double x = 0, y = 0;
        QString text;  // the branch of the last walk
    };
    // Starts the walks of the plan's branches on the runner; the verdict
    // comes at their end.
    void walk(const point_limit::LimitPlan& plan, point_limit::Side side);
    void conclude(point_limit::Side side, const LastStep& last);
    void Parar_Click();
    void Continuar_Click();
    void PontoLimite_Change();
    void Label18_Click();
    void Label18_DblClick();
    void Label19_Click();
    void Label19_DblClick();
    void showResult(QLabel* label, const point_limit::ResultText& result);

    // Controls, by their design names.
    QLabel* Label7 = nullptr;
    std::array<Overlay*, 14> Image1{};

    QGroupBox* Frame2 = nullptr;
    QLineEdit* FimEsq = nullptr;
    QWidget* Frame3 = nullptr;
    QRadioButton* AbertaEsquerda = nullptr;
    QRadioButton* FechadaEsquerda = nullptr;
    QRadioButton* SemBolaEsquerda = nullptr;
    QButtonGroup* bolaEsquerda = nullptr;

    QGroupBox* Frame10 = nullptr;
    QCheckBox* DesenharLinha = nullptr;

    QGroupBox* Frame5 = nullptr;
    QLineEdit* Função2 = nullptr;
    QLineEdit* InícioDir = nullptr;
    QWidget* Frame6 = nullptr;
    QRadioButton* AbertaDireita = nullptr;
    QRadioButton* FechadaDireita = nullptr;
    QRadioButton* SemBolaDireita = nullptr;
    QButtonGroup* bolaDireita = nullptr;

    QGroupBox* Frame4 = nullptr;
    QLineEdit* PontoX = nullptr;
    QLineEdit* PontoY = nullptr;

    QGroupBox* Frame7 = nullptr;
    QLineEdit* PontoLimite = nullptr;
    QRadioButton* LimiteEsquerda = nullptr;
    QRadioButton* LimiteDireita = nullptr;
    QButtonGroup* limites = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QToolButton* Parar = nullptr;
    QToolButton* Continuar = nullptr;

    QGroupBox* Frame8 = nullptr;

    QGroupBox* FrameOpções = nullptr;

    // Parar and Continuar over the page's runner.
    std::optional<kit::PauseButtons> pauseButtons_;

    // Page state.
    double FimRamo1 = -12;
    double InícioRamo2 = 12;
    double YFimRamo1 = 0;
    double YInícioRamo2 = 0;
    double XExtra = 0, YExtra = 0;
    double YRamo1Extra = 0, YRamo2Extra = 0;
    bool ComPontoExtra = false;
    point_limit::Casos Casos{};
    double XLimite = 0;
};
