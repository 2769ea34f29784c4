// One-sided limits: the approach walk towards the point with its markers and
// guide lines, pause and resume, the verdict and the result labels.

#include "pages/point_limit/Form1.h"

#include "graph/core/Fonts.h"
#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"
#include "interpreter/Values.h"
#include "interpreter/clsEquation.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

using namespace point_limit;

namespace {

constexpr double kMarkerDx = 0.6;
constexpr double kValueMarkerDx = 0.62;
constexpr double kMarkerDy = 0.6;
constexpr int kPauseWaitMs = 50;
// Shortest time between two drawn steps of a walk without pause (a screen frame).
constexpr int kFrameMs = 15;

// Evaluates `text` at x = v; nothing when the interpreter fails or the result
// is no value of the function (a domain stop, a division left undone).
std::optional<double> tryEvaluate(clsEquation& eq, const std::string& text, double v) {
    eq.Equation(text);
    return eqn::valueAt(eq, v);
}

}  // namespace

void Form1::LimiteEsquerda_Click() { runLimit(Lado::Esquerda); }
void Form1::LimiteDireita_Click() { runLimit(Lado::Direita); }

void Form1::runLimit(Lado lado) {
    const bool direita = lado == Lado::Direita;
    QRadioButton* option = direita ? LimiteDireita : LimiteEsquerda;
    QLabel* result = direita ? Label19 : Label18;
    Overlay* valueMarker = direita ? Image1[3] : Image1[7];
    Overlay* onCurve = Image1[4];
    Overlay* onXAxis = Image1[5];
    Overlay* onYAxis = Image1[6];
    const ParâmetrosLado side = sideParameters(lado);

    Picture1->setAutoRedraw(false);
    if (PontoLimite->text().trimmed().isEmpty()) {
        showMessage(msg::faltaPonto);
        uncheck(limites, option);
        return;
    }
    if (!GráficoDesenhado) {
        showMessage(msg::desenharPrimeiro);
        return;
    }
    if (refusesDecimalComma({PontoLimite, Função1, Função2})) {
        uncheck(limites, option);
        return;
    }
    BloquearEntradas();

    // The point, a text evaluated on its own (no variable has a value). A
    // text the interpreter rejects is reported, not walked to.
    {
        clsEquation point;
        try {
            point.Equation(PontoLimite->text().toStdString());
            point.Solve();
            XLimite = point.Solution();
        } catch (const EquationError& error) {
            showMessage(QStringLiteral("Erro:\n\n") + QString::fromStdString(error.description));
            uncheckLimitOptions();
            DesbloquearEntradas();
            PontoLimite->setFocus();
            return;
        }
    }
    if (!(XLimite >= frame_.XMin && XLimite <= frame_.XMax)) {
        showMessage(msg::pontoForaJanela);
        DesbloquearEntradas();
        PontoLimite->setFocus();
        return;
    }

    onCurve->show();
    onXAxis->show();
    onYAxis->show();
    Picture1->setMousePointer(11);

    EntradasLimite entradas;
    entradas.lado = lado;
    entradas.configuração = configurationOf(Casos);
    entradas.intervalo = hasGap(Casos);
    entradas.fimRamo1 = FimRamo1;
    entradas.inícioRamo2 = InícioRamo2;
    entradas.xLimite = XLimite;
    entradas.xMin = frame_.XMin;
    entradas.xMax = frame_.XMax;
    const PlanoLimite plano = planLimit(entradas);
    if (plano.mensagem || plano.percursos.empty()) {
        onCurve->hide();
        onXAxis->hide();
        onYAxis->hide();
        if (plano.mensagem) showMessage(*plano.mensagem);
        DesbloquearEntradas();
        Picture1->setMousePointer(0);
        return;
    }

    // The walks. A step whose evaluation fails is skipped: no marker, no
    // line, no value. Without a pause, steps come faster than the screen can
    // show them: a step is then drawn only when a screen frame is due.
    const double mx = frame_.MargemX, my = frame_.MargemY;
    clsEquation eq;
    std::string lastText;
    double xe = 0, ye = 0;
    bool haveValue = false;
    bool firstFrame = true;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    useNormalFont(result);  // numbers after an infinity are shown in the label's own font
    for (const Percurso& walk : plano.percursos) {
        lastText = (walk.ramo == 1 ? Função1 : Função2)->text().toStdString();
        Caminhada steps(walk.início, walk.fim, side.passo);
        for (; steps.running(); steps.advance()) {
            const double x = steps.x();
            const std::optional<double> y = tryEvaluate(eq, lastText, x);
            if (y) {
                ye = *y;
                haveValue = true;
            }
            const bool shown =
                y && (firstFrame || pausaMs() > 0 || sinceFrame.elapsed() >= kFrameMs);
            if (shown) {
                firstFrame = false;
                sinceFrame.restart();
                const float fx = float(x), fy = float(*y);
                onCurve->Move(float(x - kMarkerDx * mx), float(*y + kMarkerDy * my));
                onXAxis->Move(float(x - kMarkerDx * mx), float(kMarkerDy * my));
                onYAxis->Move(float(-kMarkerDx * mx), float(*y + kMarkerDy * my));
                Picture1->setDrawStyle(2);
                Picture1->setDrawMode(2);
                Picture1->Line(fx, fy, fx, 0);
                Picture1->Line(fx, fy, 0, fy);
                result->setText(formatValue(*y));
            }
            if (!PausaPasso()) return;  // the page is gone: touch nothing
            if (shown) {
                const float fx = float(x), fy = float(*y);
                Picture1->setDrawMode(6);
                Picture1->Line(fx, fy, fx, 0);
                Picture1->Line(fx, fy, 0, fy);
            }
        }
        xe = steps.x();
    }

    // Conclusion. The probes near the point decide first: an infinite limit
    // leaves no guide lines (covering them afterwards would also wipe the
    // axis or the curve beneath them); otherwise the last value's guide lines
    // stay in the picture.
    onCurve->hide();
    onXAxis->hide();
    // The first probe moves away from the point while it finds no value there
    // (1/x^2 leaves its divisions undone within 0.001 of 0).
    const auto p1 = eqn::nearestValue([&](double x) { return tryEvaluate(eq, lastText, x); }, XLimite,
                                      direita ? eqn::Outward::Right : eqn::Outward::Left, frame_.XMin,
                                      frame_.XMax);
    const auto p2 = tryEvaluate(eq, lastText, XLimite + side.sondas[1]);
    const auto p3 = tryEvaluate(eq, lastText, XLimite + side.sondas[2]);
    const Veredicto verdict = decideLimit(p1, p2, p3, side.limiar, haveValue);
    const bool infinite = verdict == Veredicto::MaisInfinito || verdict == Veredicto::MenosInfinito;

    Picture1->setAutoRedraw(true);
    Picture1->setDrawMode(13);
    if (haveValue && !infinite) {
        const float fxe = float(xe), fye = float(ye);
        Picture1->Line(fxe, 0, fxe, fye);
        Picture1->Line(fxe, fye, 0, fye);
    }
    DesbloquearEntradas();
    Picture1->setDrawStyle(0);
    if (haveValue) {
        valueMarker->Move(float(-kValueMarkerDx * mx), float(ye + kMarkerDy * my));
        valueMarker->show();
        result->setText(formatValue(ye));  // the last step's value, shown or not
    }
    onYAxis->hide();

    switch (verdict) {
    case Veredicto::MaisInfinito:
    case Veredicto::MenosInfinito:
        valueMarker->hide();
        showResultSymbol(result, verdict == Veredicto::MaisInfinito ? QStringLiteral("+ ¥")
                                                                    : QStringLiteral("- ¥"));
        break;
    case Veredicto::Não:
        showResultNumber(result, textoNão);
        valueMarker->hide();
        break;
    case Veredicto::Número:
        break;
    }
    Picture1->setMousePointer(0);
}

int Form1::pausaMs() const { return HScroll1->maximum() - HScroll1->value(); }

bool Form1::PausaPasso() {
    platform().sleep(pausaMs());
    if (!pumpEvents()) return false;
    // Holding the speed bar's cursor holds the movement, as its caption says.
    while (HScroll1->isSliderDown()) {
        platform().sleep(kPauseWaitMs);
        if (!pumpEvents()) return false;
    }
    return true;
}

void Form1::Parar_Click() {
    Continuar->show();
    Parar->hide();
    PodeContinuar = false;
    // The walk is held here: its own event processing is running this handler.
    while (!PodeContinuar) {
        platform().sleep(kPauseWaitMs);
        if (!pumpEvents()) return;
    }
}

void Form1::Continuar_Click() {
    Continuar->hide();
    Parar->show();
    PodeContinuar = true;
}

void Form1::useNormalFont(QLabel* label) {
    label->setFont(standInFont(QStringLiteral("MS Sans Serif"), 8.25, true));
}

void Form1::showResultNumber(QLabel* label, const QString& text) {
    useNormalFont(label);
    label->setText(text);
}

// A text in the Symbol font ("+ ¥" shows + ∞).
void Form1::showResultSymbol(QLabel* label, const QString& text) {
    label->setFont(symbolLabelFont());
    label->setText(symbolText(text));
}

void Form1::PontoLimite_Change() {
    showResultNumber(Label18, QString());
    showResultNumber(Label19, QString());
    uncheckLimitOptions();
}

void Form1::Label18_Click() {
    showResultNumber(Label18, QString());
    uncheck(limites, LimiteEsquerda);
}

void Form1::Label18_DblClick() { showResultNumber(Label18, QString()); }

void Form1::Label19_Click() {
    showResultNumber(Label19, QString());
    uncheck(limites, LimiteDireita);
}

void Form1::Label19_DblClick() { showResultNumber(Label19, QString()); }

void Form1::BloquearEntradas() {
    uncheckLimitOptions();
    for (QWidget* w : std::initializer_list<QWidget*>{
             Função1, FimEsq, Função2, InícioDir, PontoX, PontoY, PontoLimite, LimiteEsquerda,
             LimiteDireita, Desenhar, ApagarGráfico, CorGráfico, CorFundo, EixosRad, CopiarFunção,
             Exemplos})
        w->setEnabled(false);
}

void Form1::DesbloquearEntradas() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             Função1, FimEsq, Função2, InícioDir, PontoX, PontoY, PontoLimite, LimiteEsquerda,
             LimiteDireita, Desenhar, ApagarGráfico, CorGráfico, CorFundo, EixosRad, CopiarFunção,
             Exemplos})
        w->setEnabled(true);
}
