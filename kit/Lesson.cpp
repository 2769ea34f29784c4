#include "kit/Lesson.h"

#include "graph/BranchPoints.h"
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Fonts.h"
#include "graph/core/Layout.h"
#include "graph/core/Palette.h"
#include "kit/Pictures.h"
#include "kit/StepKeys.h"
#include "kit/TextPicture.h"
#include "kit/Widgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace kit {

namespace {

constexpr QColor kBlue(0, 0, 255);
constexpr QColor kRed(255, 0, 0);
constexpr double kStep = 0.001;  // the spacing of a branch's samples
constexpr double kClip = 12;     // a clipped branch sets points with -12 < y < 12

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

QString pictureResource(const char* folder, const QString& name) {
    return QStringLiteral(":/lessons/%1/%2.html").arg(QString::fromUtf8(folder), name);
}

// A lesson's graph window: one surface, a black pen, the raster operation
// left as the lesson set it, arrowheads placed before the axes, every tick
// and number at steps of 1, no radians.
constexpr FrameStyle kLessonFrame{.blackForeColour = true, .arrowheadsBeforeAxes = true};

}  // namespace

LessonPage::LessonPage(WindowId id, Navigator& nav, Platform& platform, const LessonContent& content,
                       QWidget* parent)
    : PageWindow(id, nav, platform, parent),
      plan_(content.plan),
      axesWhenFirstShown_(content.axesWhenFirstShown),
      graph_(client(), kLessonFrame) {
    QWidget* area = client();
    Label1 = label(area, "Label1", QString::fromUtf8(content.title), {},
                   standInFont(QStringLiteral("Comic Sans MS"), 14.25, true), kRed);
    Label1->move(twipsPoint(content.titleAt.x(), content.titleAt.y()));
    Label1->adjustSize();

    Picture1 = &graph_.Picture1();
    const std::array<QImage, 14> balls = ballPictures(devicePixelRatioF());
    for (int k = 0; k < 14; ++k)
        Image1[std::size_t(k)] = graph_.addPicture(balls[std::size_t(k)], QStringLiteral("Image1(%1)").arg(k));

    // The cover fills the graph window's client area, and more to the left
    // when it starts left of it.
    const QRect client = Picture1->contentsRect();
    const int coverLeft = twips(content.coverLeft);
    Image5 = new TextPicture(pictureResource(content.folder, QStringLiteral("capa")),
                             QSize(client.width() - coverLeft, client.height()), {}, Picture1);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->move(client.topLeft() + QPoint(coverLeft, 0));
    // Like every picture in the graph window it is seen only inside the
    // client area: what lies left of it is cut off, the window's border stays.
    if (coverLeft < 0) Image5->setMask(QRegion(-coverLeft, 0, client.width(), client.height()));

    // Stacking, back to front: a closed ball hides an open one, a red ball a
    // lime one at the same place, the cover everything.
    auto ball = [this](int k) { return static_cast<QWidget*>(Image1[std::size_t(k)]); };
    for (QWidget* w : {ball(2), ball(1), ball(13), ball(0), ball(6), ball(4), ball(5), ball(3),
                       static_cast<QWidget*>(&graph_.Image3()), static_cast<QWidget*>(&graph_.Image2()), ball(8),
                       ball(9), ball(10), ball(11), ball(12), ball(7), static_cast<QWidget*>(Image5)})
        w->raise();

    // The steps' pictures, in the column right of the graph window.
    for (int k = 0; k <= content.lastPicture; ++k) {
        if (k == content.unusedPicture) {
            Image4.push_back(nullptr);
            continue;
        }
        auto* picture = new TextPicture(pictureResource(content.folder, QStringLiteral("%1").arg(k, 2, 10, QChar('0'))),
                                        kLessonPictureSize, {}, area);
        picture->setObjectName(QStringLiteral("Image4(%1)").arg(k));
        picture->move(twipsPoint(9600, 60));
        picture->hide();
        Image4.push_back(picture);
    }

    Opções = group(area, "Opções", QStringLiteral("Opções"),
                   twipsRect(content.opçõesAt.x(), content.opçõesAt.y(), 5535, 1215), pageFont(true),
                   GroupLook::Etched);
    const QRect stepButton = twipsRect(300, 360, 615, 615);
    const QSize face(stepButton.height() * 11 / 20, stepButton.height() * 11 / 20);
    Seguinte = pictureButton(Opções, "Seguinte", QStringLiteral("Seguinte"), Face::Seguinte, stepButton, face,
                             QStringLiteral("Ir para a página seguinte."));
    Anterior = pictureButton(Opções, "Anterior", QStringLiteral("Anterior"), Face::Anterior,
                             stepButton.translated(twips(1380 - 300), 0), face,
                             QStringLiteral("Ir para a página anterior."));
    Label2 = label(Opções, "Label2", QStringLiteral("Página activa:"), {}, pageFont(), kBlue);
    Label2->move(twipsPoint(content.label2At.x(), content.label2At.y()));
    Label2->adjustSize();
    const QRect label3 = twipsRect(content.label3At.x(), content.label3At.y(), 615, 255);
    Label3 = resultLabel(Opções, "Label3", label3, Qt::black,
                         QStringLiteral("Clique aqui, ou escreva o número de uma página, para ir para ela."), pageFont());
    Label3->installEventFilter(this);
    // The step box lies over Label3 with its look while a step is typed.
    stepBox_ = new QLineEdit(Opções);
    stepBox_->setObjectName(QStringLiteral("CaixaPágina"));
    stepBox_->setGeometry(label3);
    stepBox_->setFont(pageFont());
    stepBox_->setAlignment(Qt::AlignCenter);
    stepBox_->setMaxLength(2);
    stepBox_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; background: white; color: #ff0000; }"));
    stepBox_->setToolTip(QStringLiteral("Escreva o número da página e carregue em Enter."));
    stepBox_->hide();
    stepBox_->installEventFilter(this);
    connect(stepBox_, &QLineEdit::returnPressed, this, &LessonPage::stepBoxEntered);

    if (const auto& controls = content.animationControls) {
        const QRect pauseButton = twipsRect(controls->pauseAt.x(), controls->pauseAt.y(), 615, 615);
        const auto pause =
            pauseButtons(Opções, pauseButton, {pauseButton.height() * 11 / 20, pauseButton.height() * 11 / 20});
        Parar = pause.Parar;
        Continuar = pause.Continuar;
        HScroll1 = speedBar(Opções, twipsRect(controls->speedBarAt.x(), controls->speedBarAt.y(), 1815, 315));
        pace_.emplace(platform, HScroll1);
        runner_.emplace(*this, *pace_);
        // Parar is enabled only while an animation runs, Continuar while it is held.
        pauseButtons_.emplace(*runner_, Parar, Continuar, PauseButtons::Enabling::WhilePaused);
        connect(Parar, &QAbstractButton::clicked, this, [this] { pauseButtons_->Parar_Click(); });
        connect(Continuar, &QAbstractButton::clicked, this, [this] { pauseButtons_->Continuar_Click(); });
    }

    connect(Seguinte, &QAbstractButton::clicked, this, &LessonPage::Seguinte_Click);
    connect(Anterior, &QAbstractButton::clicked, this, &LessonPage::Anterior_Click);
    keys_ = new StepKeys(this, Seguinte, Anterior);
    Form_Load(content.noFrameUntilFirstStep);
}

void LessonPage::Form_Load(bool noFrame) {
    // The graph window was placed when built; the step pictures and balls
    // start hidden, and without a frame the arrowheads too.
    for (Overlay* ball : Image1) ball->hide();
    if (noFrame) {
        graph_.Image2().hide();
        graph_.Image3().hide();
    }
    hideAllPictures();
    showPicture(0);
    // The cover lies over the graph window until the first step.
    Image5->show();
    Picture1->setAutoRedraw(true);
    Picture1->show();
    PáginaActiva = 0;
    Seguinte->setEnabled(true);
    Anterior->setEnabled(false);
    if (Parar) Parar->setEnabled(false);
    if (Continuar) Continuar->setEnabled(false);
    Label3->setText(QStringLiteral("0"));
    keys_->refocus();
}

void LessonPage::Form_Activate() {
    // Bare axes under the cover at the first showing; coming back to the
    // page keeps what it shows, a running animation goes on over its graph.
    if (axesWhenFirstShown_ && !shownBefore_ && PáginaActiva == 0) graph_.DesenharEixos();
    shownBefore_ = true;
}

void LessonPage::Seguinte_Click() {
    if (runner_ && runner_->running()) {
        runner_->finishNow();
        return;
    }
    if (PáginaActiva >= plan_.lastStep()) {
        showStep(plan_.lastStep());
        return;
    }
    enterStep(PáginaActiva + 1, true);
}

void LessonPage::Anterior_Click() { showStep(std::max(1, PáginaActiva - 1)); }

void LessonPage::showStep(int n) {
    leaveAnimation();
    const lesson::StepState state = plan_.state(std::max(1, n));
    for (int k = state.rebuiltAt; k >= 1 && k < state.step; ++k) {
        carryOut(plan_.step(k).graph, [] {});
        if (runner_ && runner_->running()) runner_->finishNow();
    }
    enterStep(state.step, false);
}

void LessonPage::enterStep(int n, bool animate) {
    const lesson::StepState state = plan_.state(n);
    Image5->hide();
    PáginaActiva = qint16(state.step);
    Label3->setText(QString::number(PáginaActiva));
    const bool animating = animate && state.animated && runner_;
    if (animating) showControls(state.during, true, false);
    carryOut(plan_.step(state.step).graph, [this] { finishStep(); });
    if (!animating && runner_ && runner_->running()) runner_->finishNow();
}

void LessonPage::finishStep() {
    const lesson::StepState state = plan_.state(PáginaActiva);
    if (state.final) Label3->setText(QStringLiteral("Final"));
    showControls(state.atEnd, false, state.pictureAgain);
    // Whether the step ends at once or after its animation.
    keys_->refocus();
}

void LessonPage::showControls(const lesson::Controls& c, bool waiting, bool pictureAgain) {
    hideAllPictures();
    if (c.picture >= 0 && c.picture < int(Image4.size()) && Image4[std::size_t(c.picture)]) {
        TextPicture* picture = Image4[std::size_t(c.picture)];
        // During an animation the page waits; a picture shown again once its
        // announced step has happened says what comes next.
        if (waiting)
            picture->setNextSentence(QStringLiteral(
                "Espere pelo fim da animação, ou carregue em «Seguinte» para a ver já no fim."));
        else
            picture->setNextSentence(pictureAgain ? picture->sentenceWhenShownAgain() : std::nullopt);
        picture->show();
    }
    Anterior->setEnabled(c.anterior);
    Seguinte->setEnabled(c.seguinte);
    if (pauseButtons_) pauseButtons_->reset(c.parar);
}

void LessonPage::leaveAnimation() {
    if (!runner_ || !runner_->running()) return;
    runner_->stop();
    // The window is drawn afresh next: the walk's screen-only dotted pen goes.
    Picture1->setDrawMode(DrawMode::CopyPen);
    Picture1->setDrawStyle(DrawStyle::Solid);
    Picture1->setAutoRedraw(true);
    pauseButtons_->reset(false);
}

void LessonPage::carryOut(const lesson::GraphAction& action, std::function<void()> then) {
    using lesson::BallAction;
    if (const auto* graph = std::get_if<lesson::ExampleGraph>(&action)) {
        drawGraph(graph->graph);
        drawMarks(graph->added);
    } else if (const auto* ball = std::get_if<BallAction>(&action)) {
        switch (ball->kind) {
        case BallAction::Kind::Show: showBall(ball->icon, ball->x, ball->y); break;
        case BallAction::Kind::Move: ColocarIcone(ball->icon, ball->x, ball->y); break;
        case BallAction::Kind::Hide: Image1[std::size_t(ball->icon)]->hide(); break;
        }
    } else if (const auto* animation = std::get_if<lesson::Animation>(&action)) {
        animate(*animation, std::move(then));
        return;
    }
    then();
}

void LessonPage::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (event->modifiers() == Qt::NoModifier && text.size() == 1 && text[0].isDigit()) {
        openStepBox(text);
        event->accept();
        return;
    }
    PageWindow::keyPressEvent(event);
}

void LessonPage::openStepBox(const QString& typed) {
    // A click offers the step shown, selected, to be typed over; a digit starts the number.
    if (typed.isEmpty()) {
        stepBox_->setText(Label3->text() == QLatin1String("Final") ? QString() : Label3->text());
        stepBox_->selectAll();
    } else {
        stepBox_->setText(typed);
    }
    stepBox_->show();
    stepBox_->raise();
    stepBox_->setFocus(Qt::OtherFocusReason);
}

void LessonPage::stepBoxEntered() {
    bool ok = false;
    const int n = stepBox_->text().trimmed().toInt(&ok);
    stepBox_->hide();
    if (ok && n >= 1 && n <= plan_.lastStep()) showStep(n);
    keys_->refocus();
}

bool LessonPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label3 && event->type() == QEvent::MouseButtonPress) {
        openStepBox({});
        return true;
    }
    if (watched == stepBox_) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            stepBox_->hide();
            keys_->refocus();
            return true;
        }
        if (event->type() == QEvent::FocusOut) stepBox_->hide();
    }
    return PageWindow::eventFilter(watched, event);
}

void LessonPage::showPicture(int k, bool shown) {
    if (k < 0 || k >= int(Image4.size()) || !Image4[std::size_t(k)]) return;
    Image4[std::size_t(k)]->setVisible(shown);
}

void LessonPage::hideAllPictures() {
    for (TextPicture* picture : Image4)
        if (picture) picture->hide();
}

void LessonPage::ColocarIcone(int k, double a, double b) { graph_.ColocarIcone(*Image1[std::size_t(k)], a, b); }

void LessonPage::showBall(int k, double a, double b) {
    ColocarIcone(k, a, b);
    Image1[std::size_t(k)]->show();
}

void LessonPage::drawGraph(lesson::Graph graph) {
    graph_.DesenharEixos();
    Picture1->setForeColor(QBColor(lesson::kGraphColour));
    Picture1->setDrawStyle(DrawStyle::Solid);
    drawMarks(graph);
}

void LessonPage::drawMarks(lesson::Graph marks) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const lesson::Mark& mark : marks)
        std::visit(Overloaded{
                       [this](const lesson::Branch& b) {
                           // Not a number and the infinities fail both bounds: no point.
                           const double lo = b.clipped ? -kClip : -kInfinity, hi = b.clipped ? kClip : kInfinity;
                           BranchPoints points(*Picture1, nullptr, Picture1->ForeColor().rgb());
                           sampleBranch(points, b.from, b.to, kStep, lo, hi, b.f, [] {});
                       },
                       [this](const lesson::Colour& c) { Picture1->setForeColor(QBColor(c.index)); },
                       [this](const lesson::Dotted& d) {
                           Picture1->setDrawStyle(DrawStyle::Dot);
                           Picture1->Line(float(d.x1), float(d.y1), float(d.x2), float(d.y2));
                           Picture1->setDrawStyle(DrawStyle::Solid);
                       },
                       [this](const lesson::Ball& b) { showBall(b.icon, b.x, b.y); },
                   },
                   mark);
}

}  // namespace kit
