#pragma once
// The point-limit page: a function given by up to two branches, drawn point
// by point with its end balls and an optional extra point, and the animated
// approach to a point from the left or from the right that ends with the
// one-sided limit.
//
// Every control carries its design name as objectName(), so other windows
// (the examples window) can write into it without knowing this class.

#include "graph/Frame.h"
#include "pages/point_limit/PointLimitLogic.h"
#include "kit/PageWindow.h"

#include <QColor>

#include <array>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QToolButton;
class Overlay;
class Surface;
class clsEquation;

class Form1 : public PageWindow {
public:
    Form1(Navigator& nav, Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    // Page state, read only.
    bool gráficoDesenhado() const { return GráficoDesenhado; }
    const point_limit::Casos& casos() const { return Casos; }
    double fimRamo1() const { return FimRamo1; }
    double inícioRamo2() const { return InícioRamo2; }
    bool comPontoExtra() const { return ComPontoExtra; }
    double xLimite() const { return XLimite; }
    bool podeContinuar() const { return PodeContinuar; }
    const FrameVars& frame() const { return frame_; }
    QColor corGráfico() const { return corGráfico_; }
    QColor corFundo() const { return corFundo_; }

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (Form1.cpp).
    void buildControls();
    void connectControls();
    void Form_Load();

    // The empty frame, the buttons that erase, colour, graduate in radians or
    // copy the graph or open the examples, and the double-click that clears a
    // ball option (Form1.cpp).
    void DesenharEixos();
    void hideImages();
    void uncheckLimitOptions();
    void ApagarGráfico_Click();
    void CorGráfico_Click();
    void CorFundo_Click();
    void EixosRad_Click();
    void CopiarFunção_Click();
    void Exemplos_Click();
    void AbertaEsquerda_DblClick();
    void FechadaEsquerda_DblClick();
    void AbertaDireita_DblClick();
    void FechadaDireita_DblClick();

    // Desenhar: the checks of the inputs, the branches as points, the balls and
    // the extra point (Form1Plot.cpp).
    void Desenhar_Click();
    void drawFunction(clsEquation& eq);
    void plotBranch(clsEquation& eq, const QString& text, double from, double to);
    void placeBall(Overlay* ball, double x, double y, double dy);
    void showMessage(const QString& text, bool withIcon = true);
    // Refuses the first box whose text holds a comma the interpreter would
    // misread (a decimal comma): the message, the focus in that box.
    bool refusesDecimalComma(std::initializer_list<QLineEdit*> boxes);

    // The walk towards the point from one side and its result, pause and
    // resume, clearing the results, locking the inputs (Form1Limit.cpp).
    void LimiteEsquerda_Click();
    void LimiteDireita_Click();
    void runLimit(point_limit::Lado lado);
    void Parar_Click();
    void Continuar_Click();
    void PontoLimite_Change();
    void Label18_Click();
    void Label18_DblClick();
    void Label19_Click();
    void Label19_DblClick();
    void BloquearEntradas();
    void DesbloquearEntradas();
    // Sleeps for the speed bar's value, then processes pending events once.
    // False when the page was closed or the program is ending meanwhile: the
    // caller must return at once without touching the page.
    bool PausaPasso();
    int pausaMs() const;  // the speed bar's pause, 0 to 10 ms
    void useNormalFont(QLabel* label);
    void showResultNumber(QLabel* label, const QString& text);
    void showResultSymbol(QLabel* label, const QString& text);

    // Option buttons of an exclusive group left with none (or one fewer) selected.
    static void uncheckAll(QButtonGroup* group);
    static void uncheck(QButtonGroup* group, QAbstractButton* option);

    // Controls, by their design names.
    QLabel* Label7 = nullptr;
    Surface* Picture1 = nullptr;
    Surface* Picture2 = nullptr;
    std::array<Overlay*, 14> Image1{};
    Overlay* Image2 = nullptr;
    Overlay* Image3 = nullptr;

    QGroupBox* Frame2 = nullptr;
    QLineEdit* Função1 = nullptr;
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
    QScrollBar* HScroll1 = nullptr;

    QGroupBox* FrameOpções = nullptr;
    QToolButton* Desenhar = nullptr;
    QToolButton* ApagarGráfico = nullptr;
    QToolButton* CorGráfico = nullptr;
    QToolButton* CorFundo = nullptr;
    QToolButton* EixosRad = nullptr;
    QToolButton* CopiarFunção = nullptr;
    QToolButton* Exemplos = nullptr;

    // Hidden graduation settings, read by the frame.
    QLineEdit* PassoX = nullptr;
    QLineEdit* PassoY = nullptr;
    QCheckBox* MarcaX = nullptr;
    QCheckBox* MarcaY = nullptr;
    QCheckBox* GradNumX = nullptr;
    QCheckBox* GradNumY = nullptr;

    // Page state.
    FrameVars frame_;
    QColor corGráfico_;  // the graph colour (CommonDialog1)
    QColor corFundo_;    // the background colour (CommonDialog2)
    bool GráficoDesenhado = false;
    double FimRamo1 = -12;
    double InícioRamo2 = 12;
    double YFimRamo1 = 0;
    double YInícioRamo2 = 0;
    double XExtra = 0, YExtra = 0;
    double YRamo1Extra = 0, YRamo2Extra = 0;
    bool ComPontoExtra = false;
    point_limit::Casos Casos{};
    double XLimite = 0;
    bool PodeContinuar = false;
    bool livePainted_ = false;  // the live surface was painted during this drawing
};
