#pragma once
// The infinite-limits page: one function of x and its graph (graphs drawn one
// after another accumulate), with animated walks along the graph that show
// its limits on either side of a point and as x tends to +∞ or −∞, and that
// find its vertical, horizontal and oblique asymptotes.
//
// Files: Form10.cpp (controls, Load and Activate, result labels, locking,
// the graph commands), Form10Plot.cpp (drawing the graph), Form10Limits.cpp
// (the limits), Form10Asymptotes.cpp (the asymptotes). The decisions are
// plain C++ in LimitLogic.h; this class reads and writes the controls and
// carries them out through the kit.

#include "kit/Animation.h"
#include "kit/GraphPage.h"
#include "limits/Asymptotes.h"
#include "pages/infinite_limits/LimitLogic.h"

#include <array>
#include <optional>
#include <vector>

class Overlay;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class Form10 : public kit::GraphPage {
public:
    Form10(kit::Navigator& nav, Platform& platform, QWidget* parent = nullptr);

    // The lines the last asymptote command drew: vertical ones by their
    // abscissa, the others as y = mx + b (m = 0 for a horizontal one) over
    // the left or the right half of the window.
    struct Asymptotes {
        std::vector<double> vertical;
        std::optional<limits::Line> left, right;
    };
    const Asymptotes& lastAsymptotes() const { return lastAsymptotes_; }

private:
    // Controls (Form10.cpp): the left column, then the six framed groups of
    // the right-hand column from top to bottom, connected once.
    void buildTitleAndGraph(QWidget* area);
    void buildFunctionAndOptions(QWidget* area);
    void buildLimitFrames(QWidget* area);
    void buildAsymptotesAndSpeed(QWidget* area);
    void connectControls();
    void Form_Load();

    void LimparResultados();

    // Result labels: numbers keep the label's font; infinities set the
    // Symbol font, "não" sets Courier New.
    void writeNumber(QLabel* label, double value, int decimals);
    void writeOutcome(QLabel* label, infinite::LimitResult result, int decimals);

    void Função1_Change();
    void ValorPonto_Change();
    void Label12_Click();
    void Label12_DblClick();
    void Label13_Click();
    void Label13_DblClick();
    void Label7_Click();
    void Label7_DblClick();
    void Label15_Click();
    void Label15_DblClick();

    // The graph commands (Form10.cpp).
    void graphErased(kit::GraphCommand by) override;

    // Drawing the graph (Form10Plot.cpp).
    void DesenharGráfico_Click();

    // Limits (Form10Limits.cpp).
    void LateralInfinitoEsquerda_Click();
    void LateralInfinitoDireita_Click();
    void lateralLimit(bool fromRight);
    std::optional<double> checkedPoint(bool fromRight, QRadioButton* option);
    void walkToPoint(bool fromRight, double a);
    void MaisInfinito_Click();
    void MenosInfinito_Click();
    void limitAtInfinity(bool plus);

    // Asymptotes (Form10Asymptotes.cpp).
    void Verticais_Click();
    void HorizontalDireita_Click();
    void HorizontalEsquerda_Click();
    void horizontalAsymptote(bool right);
    void Oblíquas_Click();
    void drawAsymptote(double x1, double y1, double x2, double y2);

    // The walks' markers: the ball on the curve alone, or with its
    // projections on both axes.
    kit::Markers curveBall() const { return {Image1[0]}; }
    kit::Markers curveAndAxisBalls() const { return {Image1[0], Image1[1], Image1[2]}; }
    // Ends an animation: markers hidden, the pen and the pointer back, the
    // inputs unlocked.
    void finish();

    // Shows a refusal and clears the option clicked; true so a handler can return.
    bool refuse(const infinite::Refusal& refusal, QRadioButton* option);
    // A command's checks: the plan's refusal if any, then a decimal comma in
    // the function. True when the command may run.
    bool mayRun(const std::optional<infinite::Refusal>& refusal, QRadioButton* option);
    // Empties a result label and clears the option that wrote it (if given).
    void clearResult(QLabel* label, QRadioButton* option);
    QString functionText() const;
    bool hasFunction() const;

    // Controls, by their design names.
    QLabel* Label1 = nullptr;
    std::array<Overlay*, 3> Image1{};

    QGroupBox* Frame2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Função2 = nullptr;
    QLineEdit* Função3 = nullptr;
    QLineEdit* Função4 = nullptr;

    QGroupBox* FrameOpções = nullptr;

    QGroupBox* LimitesLaterais = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* ValorPonto = nullptr;
    QRadioButton* LateralInfinitoEsquerda = nullptr;
    QRadioButton* LateralInfinitoDireita = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* MenosInfinito = nullptr;
    QLabel* Label16 = nullptr;
    QRadioButton* MaisInfinito = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label15 = nullptr;

    QGroupBox* Frame3 = nullptr;
    QRadioButton* Verticais = nullptr;
    QRadioButton* Oblíquas = nullptr;
    QRadioButton* HorizontalEsquerda = nullptr;
    QRadioButton* HorizontalDireita = nullptr;

    QGroupBox* Velocidade = nullptr;

    // Page variables.
    Asymptotes lastAsymptotes_;
};
