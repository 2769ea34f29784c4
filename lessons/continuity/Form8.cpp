#include "lessons/continuity/Form8.h"

#include "app/WindowId.h"
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "kit/TextPicture.h"
#include "lessons/continuity/ContinuityLesson.h"

#include <QLabel>
#include <QToolButton>

namespace {

const kit::LessonLayout kLayout{
    .title = "CONCEITO DE CONTINUIDADE DE UMA FUNÇÃO NUM PONTO ",
    .titleAt = {180, 300},
    .opçõesAt = {9540, 9420},
    .label2At = {3120, 540},
    .label3At = {4320, 540},
    .folder = "continuidade",
    .lastPicture = 7,
    .unusedPicture = -1,
    // The cover starts 12 pixels left of the graph window's corner.
    .coverLeft = -180,
};

}  // namespace

Form8::Form8(Navigator& nav, Platform& platform, QWidget* parent)
    : kit::LessonPage(WindowId::Form8, nav, platform, kLayout, parent) {
    setObjectName(QStringLiteral("Form8"));
    connect(Seguinte, &QAbstractButton::clicked, this, &Form8::Seguinte_Click);
    connect(Anterior, &QAbstractButton::clicked, this, &Form8::Anterior_Click);
    Form_Load();
}

void Form8::Form_Load() {
    // The graph window was placed, the step pictures moved to their column
    // and the cover to its place when built.
    for (Overlay* ball : Image1) ball->hide();
    graph_.Image2().hide();
    graph_.Image3().hide();
    hideAllPictures();
    showPicture(0);
    // No frame yet: the cover lies alone on the white window until step 1.
    Image5->show();
    Picture1->setAutoRedraw(true);
    Picture1->show();
    PáginaActiva = 0;
    Seguinte->setEnabled(true);
    Anterior->setEnabled(false);
    Label3->setText(QStringLiteral("0"));
}

void Form8::Seguinte_Click() {
    const continuity_lesson::Step& row = continuity_lesson::step(advance(continuity_lesson::kLastStep));
    Anterior->setEnabled(row.Anterior);
    Seguinte->setEnabled(row.Seguinte);
    showPicture(row.picture);
    run(row.procedure);
    if (row.final) Label3->setText(QStringLiteral("Final"));
}

// Every step draws its whole graph, so going back is the step before done afresh.
void Form8::Anterior_Click() {
    PáginaActiva = qint16(PáginaActiva - 2);
    Seguinte_Click();
}

void Form8::run(continuity_lesson::Procedure procedure) {
    using P = continuity_lesson::Procedure;
    switch (procedure) {
    case P::DesenharDescontínuaSalto: DesenharDescontínuaSalto(); return;
    case P::DesenharDescontínuaBuraco: DesenharDescontínuaBuraco(); return;
    case P::DesenharContínuaEsquerda: DesenharContínuaEsquerda(); return;
    case P::DesenharContínuaDireita: DesenharContínuaDireita(); return;
    case P::DesenharImagemDiferente: DesenharImagemDiferente(); return;
    case P::DesenharContínuaMenos5: DesenharContínuaMenos5(); return;
    case P::DesenharContínuaSeno: DesenharContínuaSeno(); return;
    }
}

// The example graphs: each prepares the window and draws its row.
void Form8::DesenharDescontínuaSalto() {
    drawGraph(continuity_lesson::graph(continuity_lesson::Procedure::DesenharDescontínuaSalto));
}
void Form8::DesenharDescontínuaBuraco() {
    drawGraph(continuity_lesson::graph(continuity_lesson::Procedure::DesenharDescontínuaBuraco));
}
void Form8::DesenharContínuaEsquerda() {
    drawGraph(continuity_lesson::graph(continuity_lesson::Procedure::DesenharContínuaEsquerda));
}
void Form8::DesenharContínuaDireita() {
    drawGraph(continuity_lesson::graph(continuity_lesson::Procedure::DesenharContínuaDireita));
}
void Form8::DesenharImagemDiferente() {
    drawGraph(continuity_lesson::graph(continuity_lesson::Procedure::DesenharImagemDiferente));
}
void Form8::DesenharContínuaMenos5() {
    drawGraph(continuity_lesson::graph(continuity_lesson::Procedure::DesenharContínuaMenos5));
}
void Form8::DesenharContínuaSeno() {
    drawGraph(continuity_lesson::graph(continuity_lesson::Procedure::DesenharContínuaSeno));
}
