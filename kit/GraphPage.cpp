/*
 * Builds and runs the shared parts of a graph page: the graph, its seven command buttons, the
 * speed bar, the value table, and the pace, runner and input lock for animations. A page calls the
 * build steps in order, because each one uses the widgets an earlier step made. Picture1 is the
 * persistent picture the page normally shows. Picture2 is a live surface that LivePlot shows in
 * Picture1's place while a curve is sampled, and LivePlot's end swaps them back.
 */
#include "kit/GraphPage.h"

#include "graph/BranchPoints.h"
#include "graph/Surface.h"
#include "graph/core/Palette.h"
#include "interpreter/Values.h"
#include "kit/ValueTableWindow.h"
#include "kit/Widgets.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kit {

GraphPage::GraphPage(WindowId self, Navigator& nav, Platform& platform, const FrameStyle& style, WindowId examples,
                     QWidget* parent)
    : PageWindow(self, nav, platform, parent), graph_(client(), style), examples_(examples) {
    // Both pictures point into graph_, so they stay valid only as long as graph_, which the
    // initialiser list has already built.
    Picture1 = &graph_.Picture1();
    Picture2 = graph_.Picture2();
}

void GraphPage::buildCommands(QWidget* frame, const std::array<GraphCommand, 7>& order,
                              const std::function<QRect(int)>& place, QSize faceSize, const char* desenharName) {
    // The command at order[i] goes to place(i), so the caller's order sets where each command
    // sits.
    for (int i = 0; i < 7; ++i) {
        const GraphCommand command = order[std::size_t(i)];
        QToolButton** slot = nullptr;
        const char* name = nullptr;
        switch (command) {
        case GraphCommand::Desenhar: slot = &desenhar_, name = desenharName; break;
        case GraphCommand::Apagar: slot = &ApagarGráfico, name = "ApagarGráfico"; break;
        case GraphCommand::Cor: slot = &CorGráfico, name = "CorGráfico"; break;
        case GraphCommand::Fundo: slot = &CorFundo, name = "CorFundo"; break;
        case GraphCommand::Radianos: slot = &EixosRad, name = "EixosRad"; break;
        case GraphCommand::Copiar: slot = &CopiarFunção, name = "CopiarFunção"; break;
        case GraphCommand::Exemplos: slot = &Exemplos, name = "Exemplos"; break;
        }
        *slot = graphCommandButton(frame, name, command, place(i), faceSize);
    }
}

void GraphPage::buildSpeed(QGroupBox* group, QRect bar) {
    group->setToolTip(QStringLiteral(
        "Utilize as setas nas extremidades ou a barra de deslocamento para alterar a velocidade dos movimentos."));
    HScroll1 = speedBar(group, bar);
}

void GraphPage::buildAnimationKit(std::vector<QWidget*> inputs, std::vector<QAbstractButton*> options) {
    // The command buttons join the caller's inputs, so the lock disables them along with the
    // page's own inputs.
    inputs.insert(inputs.end(), {desenhar_, ApagarGráfico, CorGráfico, CorFundo, EixosRad, CopiarFunção, Exemplos});
    // HScroll1 must already exist, which means buildSpeed runs first, and so must the command
    // buttons. pace_ is built before runner_ because the runner keeps a reference to it.
    pace_.emplace(platform(), HScroll1);
    runner_.emplace(*this, *pace_);
    lock_.emplace(std::move(inputs), std::move(options));
}

void GraphPage::connectCommands() {
    connect(ApagarGráfico, &QAbstractButton::clicked, this, &GraphPage::ApagarGráfico_Click);
    connect(CorGráfico, &QAbstractButton::clicked, this, &GraphPage::CorGráfico_Click);
    connect(CorFundo, &QAbstractButton::clicked, this, &GraphPage::CorFundo_Click);
    connect(EixosRad, &QAbstractButton::clicked, this, &GraphPage::EixosRad_Click);
    connect(CopiarFunção, &QAbstractButton::clicked, this, &GraphPage::CopiarFunção_Click);
    connect(Exemplos, &QAbstractButton::clicked, this, &GraphPage::Exemplos_Click);
}

void GraphPage::drawOnEnter(QLineEdit* box) {
    connect(box, &QLineEdit::returnPressed, this, [this] {
        // While Desenhar is disabled (for example, while inputs are locked), Enter in the box does
        // nothing.
        if (desenhar_->isEnabled()) desenhar_->click();
    });
}

void GraphPage::buildValueTable(QWidget* parent, QRect place, values::PageWords words, QWidget* tabAfter) {
    TabelaValores = new QPushButton(QStringLiteral("Tabela de valores"), parent);
    TabelaValores->setObjectName(QStringLiteral("TabelaValores"));
    TabelaValores->setGeometry(place);
    TabelaValores->setFont(pageFont());
    TabelaValores->setToolTip(QStringLiteral(
        "Clique aqui para ver a tabela de valores de x e de f(x) a partir da qual foi calculado o último limite."));
    // A click leaves the keyboard where it was (a text box of the page); Tab
    // still reaches it, so the table opens from the keyboard too.
    TabelaValores->setFocusPolicy(Qt::TabFocus);
    if (tabAfter) QWidget::setTabOrder(tabAfter, TabelaValores);
    valueTable_ = new ValueTableWindow(this, std::move(words));
    connect(TabelaValores, &QAbstractButton::clicked, this, &GraphPage::TabelaValores_Click);
}

void GraphPage::tableLimit(values::Limit limit, const QObject* source) {
    // Until buildValueTable has run, valueTable_ is null and limits are dropped.
    if (valueTable_) valueTable_->record(std::move(limit), source);
}

void GraphPage::TabelaValores_Click() { valueTable_->open(); }

void GraphPage::loadGraph() {
    graph_.setColours(QBColor(9), QBColor(15));
    graph_.frame().EmRadianos = false;
    GráficoDesenhado = false;
    Picture1->show();
    Picture2->hide();
}

void GraphPage::Form_Activate() {
    // The axes are drawn only on the first activation; later activations only move the focus to
    // Função1.
    if (!framed_) DesenharEixos();
    framed_ = true;
    Função1->setFocus();
}

void GraphPage::ApagarGráfico_Click() {
    graph_.erase();
    GráficoDesenhado = false;
    // The command is passed along so the page can tell which change wiped its graph.
    graphErased(GraphCommand::Apagar);
}

// Unlike Apagar, Fundo and Radianos, this leaves GráficoDesenhado as it was.
void GraphPage::CorGráfico_Click() { graph_.chooseGraphColour(platform(), this); }

void GraphPage::CorFundo_Click() {
    graph_.chooseBackground(platform(), this);
    GráficoDesenhado = false;
    graphErased(GraphCommand::Fundo);
}

void GraphPage::EixosRad_Click() {
    graph_.switchUnits(EixosRad);
    GráficoDesenhado = false;
    graphErased(GraphCommand::Radianos);
}

void GraphPage::CopiarFunção_Click() { graph_.copy(platform()); }

void GraphPage::Exemplos_Click() { navigator().showFor(examples_, windowId()); }

void GraphPage::LivePlot::plot(eqn::CurveSampler& sample, double from, double to, double step) {
    Surface& picture1 = *page_.Picture1;
    Surface& picture2 = *page_.Picture2;
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    BranchPoints points(picture1, &picture2, page_.graph_.graphColour().rgb());
    // Repaints at most once every repaintMs_ of elapsed time; calls in between return at once.
    auto repaintNowAndThen = [&] {
        if (sinceRepaint.elapsed() < repaintMs_) return;
        // The first time the whole live surface, shown in Picture1's place;
        // then only the points drawn since.
        if (painted_) {
            picture2.flushToScreen();
        } else {
            picture1.hide();
            picture2.show();
            picture2.raise();
            picture2.repaint();
        }
        painted_ = true;
        sinceRepaint.restart();
    };
    const FrameVars& f = page_.graph_.frame();
    // The curve is sampled from `from` to `to` by `step` within the frame's y range, and the
    // repaint callback runs during the sampling.
    sampleBranch(points, from, to, step, f.YMin, f.YMax, sample, repaintNowAndThen);
}

// Brings Picture1 back in front and hides the live surface, whether or not a repaint ever
// happened.
void GraphPage::LivePlot::end() { page_.showPersistent(); }

void GraphPage::showPersistent() {
    Picture1->show();
    Picture1->raise();
    Picture2->hide();
}

}  // namespace kit
