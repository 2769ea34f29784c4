#include "lessons/limit/Form7.h"

#include "app/WindowId.h"
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Layout.h"
#include "kit/TextPicture.h"
#include "kit/Widgets.h"
#include "lessons/limit/LimitLesson.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace {

const kit::LessonLayout kLayout{
    .title = "CONCEITO DE LIMITE DE UMA FUNÇÃO NUM PONTO ",
    .titleAt = {840, 360},
    .opçõesAt = {9600, 9420},
    .label2At = {3600, 360},
    .label3At = {4740, 360},
    .folder = "limite",
    .lastPicture = 34,
    .unusedPicture = 7,
    .coverLeft = 0,
};

}  // namespace

Form7::Form7(Navigator& nav, Platform& platform, QWidget* parent)
    : kit::LessonPage(WindowId::Form7, nav, platform, kLayout, parent) {
    setObjectName(QStringLiteral("Form7"));
    const QRect pauseButton = twipsRect(2520, 360, 615, 615);
    const auto pause = kit::pauseButtons(Opções, pauseButton,
                                         {pauseButton.height() * 11 / 20, pauseButton.height() * 11 / 20});
    Parar = pause.Parar;
    Continuar = pause.Continuar;
    HScroll1 = kit::speedBar(Opções, twipsRect(3540, 720, 1815, 315));
    pace_.emplace(platform, HScroll1);
    runner_.emplace(*this, *pace_);
    pauseButtons_.emplace(*runner_, Parar, Continuar, kit::PauseButtons::Enabling::WhilePaused);

    connect(Seguinte, &QAbstractButton::clicked, this, &Form7::Seguinte_Click);
    connect(Anterior, &QAbstractButton::clicked, this, &Form7::Anterior_Click);
    connect(Parar, &QAbstractButton::clicked, this, &Form7::Parar_Click);
    connect(Continuar, &QAbstractButton::clicked, this, &Form7::Continuar_Click);
    Form_Load();
}

void Form7::Form_Load() {
    // The graph window was placed and its balls made hidden when built.
    hideAllPictures();
    showPicture(0);
    // The cover lies over the graph window until the first step.
    Image5->show();
    Picture1->setAutoRedraw(true);
    Picture1->show();
    PáginaActiva = 0;
    Seguinte->setEnabled(true);
    Anterior->setEnabled(false);
    Parar->setEnabled(false);
    Continuar->setEnabled(false);
    Label3->setText(QStringLiteral("0"));
}

// Each time the page becomes active the graph window shows bare axes again
// (under the cover while it is shown); the step and its picture stay.
void Form7::Form_Activate() { graph_.DesenharEixos(); }

void Form7::Seguinte_Click() {
    const limit_lesson::Step& row = limit_lesson::step(advance(limit_lesson::kLastStep));
    setButtons(row.before);
    showPicture(row.picture);
    carryOut(row, [this, &row] {
        if (row.pictureAfter >= 0) {
            showPicture(row.picture, false);
            showPicture(row.pictureAfter);
        }
        setButtons(row.after);
    });
}

// Goes back by replaying the step whose drawing the later ones build on.
void Form7::Anterior_Click() {
    PáginaActiva = qint16(limit_lesson::replayedStep(PáginaActiva) - 1);
    Seguinte_Click();
}

void Form7::Parar_Click() { pauseButtons_->Parar_Click(); }
void Form7::Continuar_Click() { pauseButtons_->Continuar_Click(); }

void Form7::setButtons(const limit_lesson::Buttons& b) {
    if (b.Anterior) Anterior->setEnabled(*b.Anterior);
    if (b.Seguinte) Seguinte->setEnabled(*b.Seguinte);
    if (b.Parar) Parar->setEnabled(*b.Parar);
    if (b.Continuar) Continuar->setEnabled(*b.Continuar);
}

void Form7::carryOut(const limit_lesson::Step& row, std::function<void()> then) {
    using limit_lesson::BallAction;
    const limit_lesson::Action& action = row.action;
    if (const auto* procedure = std::get_if<limit_lesson::Procedure>(&action)) {
        run(*procedure, std::move(then));
        return;
    }
    if (const auto* ball = std::get_if<BallAction>(&action)) {
        switch (ball->kind) {
        case BallAction::Kind::Show: showBall(ball->icon, ball->x, ball->y); break;
        case BallAction::Kind::Move: ColocarIcone(ball->icon, ball->x, ball->y); break;
        case BallAction::Kind::Hide: Image1[std::size_t(ball->icon)]->hide(); break;
        }
    }
    if (std::holds_alternative<limit_lesson::Final>(action)) Label3->setText(QStringLiteral("Final"));
    then();
}

void Form7::run(limit_lesson::Procedure procedure, std::function<void()> then) {
    using P = limit_lesson::Procedure;
    if (limit_lesson::isAnimation(procedure)) {
        animate(procedure, std::move(then));
        return;
    }
    // The second graph adds its marks to the first.
    if (procedure == P::MarcarDoisValores) {
        drawGraph(limit_lesson::graph(P::DesenharSalto));
        drawMarks(limit_lesson::graph(P::MarcarDoisValores));
    } else {
        drawGraph(limit_lesson::graph(procedure));
    }
    if (then) then();
}
