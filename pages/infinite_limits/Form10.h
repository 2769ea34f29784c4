#pragma once
// The infinite-limits page: one function of x and its graph (graphs drawn one
// after another accumulate), with animated walks along the graph that show
// its limits on either side of a point and as x tends to +∞ or −∞, and that
// find its vertical, horizontal and oblique asymptotes.
//
// Files: Form10.cpp (controls, Load and Activate, result labels, locking,
// the erase, colour, radians, copy and examples buttons), Form10Plot.cpp
// (drawing the graph), Form10Limits.cpp (the limits), Form10Asymptotes.cpp
// (the asymptotes).

#include "graph/Frame.h"
#include "pages/infinite_limits/LimitLogic.h"
#include "kit/PageWindow.h"

#include <QRgb>
#include <array>

class ClickableLabel;
class Overlay;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QToolButton;
class Surface;

class Form10 : public PageWindow {
    Q_OBJECT
public:
    Form10(Navigator& nav, Platform& platform, QWidget* parent = nullptr);
    ~Form10() override;

    // Page state, as the limit commands see it.
    bool graphDrawn() const { return GráficoDesenhado; }
    int functionFamily() const { return TipoFunção; }
    const FrameVars& frame() const { return frame_; }

protected:
    void Form_Activate() override;

private:
    // Controls (Form10.cpp).
    void buildControls();
    void connectControls();
    QGroupBox* makeFrame(const char* name, const QString& caption, int left, int top, int width,
                         int height);
    QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption, int left,
                             int top, int width, const QString& tip);
    ClickableLabel* makeResultLabel(QWidget* parent, const char* name, int left, int top,
                                    const QString& tip);
    QToolButton* makePictureButton(QWidget* parent, const char* name, const QString& caption,
                                   int left, int top, const QString& tip);
    void Form_Load();

    void DesenharEixos();
    void LimparResultados();
    void BloquearEntradas();
    void DesbloquearEntradas();
    static void uncheck(QRadioButton* option);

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

    // The erase, colour, radians, copy and examples buttons (Form10.cpp).
    void ApagarGráfico_Click();
    void CorGráfico_Click();
    void CorFundo_Click();
    void EixosRad_Click();
    void CopiarFunção_Click();
    void Exemplos_Click();

    // Drawing the graph (Form10Plot.cpp).
    void DesenharGráfico_Click();

    // Limits (Form10Limits.cpp).
    void LateralInfinitoEsquerda_Click();
    void LateralInfinitoDireita_Click();
    void lateralLimit(bool fromRight);
    void MaisInfinito_Click();
    void MenosInfinito_Click();
    void limitAtInfinity(bool plus);

    // Asymptotes (Form10Asymptotes.cpp).
    void Verticais_Click();
    void HorizontalDireita_Click();
    void HorizontalEsquerda_Click();
    void horizontalAsymptote(bool right);
    void Oblíquas_Click();

    // Animation frames shared by the limit and asymptote commands.
    enum class Balls { CurveOnly, CurveAndAxes };
    void placeBalls(double x, double y, Balls balls);
    void guideLines(double x, double y, int drawMode);
    // One animation frame at (x, y): balls, guide lines shown during the
    // pause, then removed. False when the page is gone: return at once.
    bool animationFrame(double x, double y, Balls balls);
    // The pause of a frame: sleep for the speed bar, then pump events once.
    // False once the page is closed or the program is ending.
    bool PausaPasso();
    int pauseMilliseconds() const;  // from the speed bar: 10 at its left end, 0 at its right
    void prepareAnimation(Balls balls);
    void finishAnimation();
    void drawAsymptote(double x1, double y1, double x2, double y2);
    void message(const QString& text, bool withIcon = true);
    // Refuses the first box whose text holds a comma the interpreter would
    // misread (a decimal comma): the message, the focus in that box.
    bool refusesDecimalComma(std::initializer_list<QLineEdit*> boxes);
    QString functionText() const;

    // Controls, by their design names.
    QLabel* Label1 = nullptr;
    Surface* Picture1 = nullptr;
    Surface* Picture2 = nullptr;
    std::array<Overlay*, 3> Image1{};
    Overlay* Image2 = nullptr;
    Overlay* Image3 = nullptr;
    Overlay* image2Live_ = nullptr;  // the arrowheads again, on the live surface
    Overlay* image3Live_ = nullptr;

    QGroupBox* Frame2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Função1 = nullptr;
    QLineEdit* Função2 = nullptr;
    QLineEdit* Função3 = nullptr;
    QLineEdit* Função4 = nullptr;

    QGroupBox* FrameOpções = nullptr;
    QToolButton* DesenharGráfico = nullptr;
    QToolButton* ApagarGráfico = nullptr;
    QToolButton* CorGráfico = nullptr;
    QToolButton* CorFundo = nullptr;
    QToolButton* CopiarFunção = nullptr;
    QToolButton* EixosRad = nullptr;
    QToolButton* Exemplos = nullptr;

    QGroupBox* LimitesLaterais = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* ValorPonto = nullptr;
    QRadioButton* LateralInfinitoEsquerda = nullptr;
    QRadioButton* LateralInfinitoDireita = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label11 = nullptr;
    ClickableLabel* Label12 = nullptr;
    ClickableLabel* Label13 = nullptr;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* MenosInfinito = nullptr;
    QLabel* Label16 = nullptr;
    QRadioButton* MaisInfinito = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label14 = nullptr;
    ClickableLabel* Label7 = nullptr;
    ClickableLabel* Label15 = nullptr;

    QGroupBox* Frame3 = nullptr;
    QRadioButton* Verticais = nullptr;
    QRadioButton* Oblíquas = nullptr;
    QRadioButton* HorizontalEsquerda = nullptr;
    QRadioButton* HorizontalDireita = nullptr;

    QGroupBox* Velocidade = nullptr;
    QScrollBar* HScroll1 = nullptr;

    QLineEdit* PassoX = nullptr;
    QLineEdit* PassoY = nullptr;
    QCheckBox* MarcaX = nullptr;
    QCheckBox* MarcaY = nullptr;
    QCheckBox* GradNumX = nullptr;
    QCheckBox* GradNumY = nullptr;

    // Colour of CommonDialog1 (graph) and CommonDialog2 (background).
    QRgb corGráfico_ = 0;
    QRgb corFundo_ = 0;

    // Page variables.
    FrameVars frame_;
    bool GráficoDesenhado = false;
    int TipoFunção = 0;

    // Bumped each time the frame is drawn afresh; an animation that finds it
    // changed after a pause knows the window was erased under it.
    unsigned frameGeneration_ = 0;
};
