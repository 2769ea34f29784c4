#pragma once
// What every graph page is made of, besides its own inputs and commands: the
// graph window, the seven command buttons (Desenhar, Apagar, Cor, Fundo,
// Radianos, Copiar, Exemplos) with the handlers they share, the speed bar,
// the pace, the runner and the input lock of its animations, the default
// load and activation, and the live plotting of a curve. A page lays its
// controls out, adds its own commands, and says what erasing the graph does
// to its results (graphErased).

#include "kit/Animation.h"
#include "kit/GraphWindow.h"
#include "kit/PageWindow.h"
#include "kit/ValueTable.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QScrollBar;
class QPushButton;
class QToolButton;
class Surface;

namespace eqn {
class CurveSampler;
}

namespace kit {

class ValueTableWindow;

class GraphPage : public PageWindow {
public:
    // The page's graph, as its commands and the tests see it.
    bool graphDrawn() const { return GráficoDesenhado; }
    const FrameVars& frame() const { return graph_.frame(); }
    QColor graphColour() const { return graph_.graphColour(); }
    QColor backgroundColour() const { return graph_.backgroundColour(); }

protected:
    // `examples` is the window the Exemplos button opens for this page.
    GraphPage(WindowId self, Navigator& nav, Platform& platform, const FrameStyle& style, WindowId examples,
              QWidget* parent = nullptr);

    // The command buttons in `frame`, in the page's order, the i-th at
    // place(i) with faces of `faceSize`; Desenhar takes the page's own name.
    void buildCommands(QWidget* frame, const std::array<GraphCommand, 7>& order,
                       const std::function<QRect(int)>& place, QSize faceSize, const char* desenharName);
    // The speed bar at `bar` in its group, which tells how to use it.
    void buildSpeed(QGroupBox* group, QRect bar);
    // The pace, runner and input lock of the page's animations: `inputs` are
    // disabled while one runs (the command buttons with them), `options` also
    // unchecked.
    void buildAnimationKit(std::vector<QWidget*> inputs, std::vector<QAbstractButton*> options);
    // The shared command buttons' handlers, connected once; the page connects
    // its own Desenhar (desenhar()).
    void connectCommands();
    // Enter in a function box presses Desenhar (when it can be pressed).
    void drawOnEnter(QLineEdit* box);
    QToolButton* desenhar() const { return desenhar_; }

    // The table of values of the page's last limit: its button
    // ("TabelaValores") at `place` in `parent`, which opens the table's
    // window, made now and hidden; `words` are the result labels' texts.
    // Tab reaches the button right after `tabAfter` (the box of the point).
    void buildValueTable(QWidget* parent, QRect place, values::PageWords words, QWidget* tabAfter);
    // A limit decided, written to the result label `source`: the table shows it.
    void tableLimit(values::Limit limit, const QObject* source);

    // The default load: the persistent surface shown, colours 9 and 15, axes
    // in units, no graph drawn.
    void loadGraph();
    // Each activation: the focus in the function box; the first also draws
    // the empty frame. Coming back to the page keeps its graph, balls and
    // results (and a walk goes on over its graph).
    void Form_Activate() override;
    void DesenharEixos() { graph_.DesenharEixos(); }
    void BloquearEntradas() { lock_->BloquearEntradas(); }
    void DesbloquearEntradas() { lock_->DesbloquearEntradas(); }

    // After Apagar, Fundo or Radianos has erased the graph: what goes with it
    // on the page (GráficoDesenhado is false already).
    virtual void graphErased(GraphCommand by) { (void)by; }

    // Picture1 shown, the live surface hidden: the end of a drawing, however it ends.
    void showPersistent();
    // Plots a curve on both surfaces while drawing without processing events:
    // the live surface takes Picture1's place at its first repaint, then
    // shows the curve grown every `repaintMs`; end() puts Picture1 back.
    class LivePlot {
    public:
        LivePlot(GraphPage& page, int repaintMs) : page_(page), repaintMs_(repaintMs) {}
        // y = sample(x) at x = from, from + step, ... while x <= to, each
        // point inside the open window set once per pixel.
        void plot(eqn::CurveSampler& sample, double from, double to, double step);
        void end();

    private:
        GraphPage& page_;
        int repaintMs_;
        bool painted_ = false;  // the live surface has taken Picture1's place
    };

    GraphWindow graph_;
    Surface* Picture1 = nullptr;
    Surface* Picture2 = nullptr;
    QLineEdit* Função1 = nullptr;  // the function box, given by the page
    QToolButton* desenhar_ = nullptr;  // Desenhar or DesenharGráfico
    QToolButton* ApagarGráfico = nullptr;
    QToolButton* CorGráfico = nullptr;
    QToolButton* CorFundo = nullptr;
    QToolButton* EixosRad = nullptr;
    QToolButton* CopiarFunção = nullptr;
    QToolButton* Exemplos = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* TabelaValores = nullptr;
    ValueTableWindow* valueTable_ = nullptr;  // a window of the page, deleted with it
    std::optional<Pace> pace_;
    std::optional<Runner> runner_;
    std::optional<InputLock> lock_;

    bool GráficoDesenhado = false;

private:
    bool framed_ = false;  // the first activation drew the frame
    void ApagarGráfico_Click();
    void CorGráfico_Click();
    void CorFundo_Click();
    void EixosRad_Click();
    void CopiarFunção_Click();
    void Exemplos_Click();
    void TabelaValores_Click();

    WindowId examples_;
};

}  // namespace kit
