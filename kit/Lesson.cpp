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
#include <QLabel>
#include <QRegion>
#include <QToolButton>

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
      axesOnActivation_(content.axesOnActivation),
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
    Label3 = resultLabel(Opções, "Label3", twipsRect(content.label3At.x(), content.label3At.y(), 615, 255),
                         Qt::black, {}, pageFont());

    if (const auto& controls = content.animationControls) {
        const QRect pauseButton = twipsRect(controls->pauseAt.x(), controls->pauseAt.y(), 615, 615);
        const auto pause =
            pauseButtons(Opções, pauseButton, {pauseButton.height() * 11 / 20, pauseButton.height() * 11 / 20});
        Parar = pause.Parar;
        Continuar = pause.Continuar;
        HScroll1 = speedBar(Opções, twipsRect(controls->speedBarAt.x(), controls->speedBarAt.y(), 1815, 315));
        pace_.emplace(platform, HScroll1);
        runner_.emplace(*this, *pace_);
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
    if (axesOnActivation_) graph_.DesenharEixos();
}

void LessonPage::Seguinte_Click() {
    const lesson::Step& row = plan_.step(advance());
    setButtons(row.before);
    showPicture(row.picture);
    carryOut(row.graph, [this, &row] { finishStep(row); });
}

void LessonPage::Anterior_Click() {
    PáginaActiva = qint16(plan_.replayedStep(PáginaActiva) - 1);
    Seguinte_Click();
}

int LessonPage::advance() {
    hideAllPictures();
    Image5->hide();
    ++PáginaActiva;
    Label3->setText(QString::number(PáginaActiva));
    if (PáginaActiva > plan_.lastStep()) PáginaActiva = qint16(plan_.lastStep());
    return PáginaActiva;
}

void LessonPage::setButtons(const lesson::Buttons& b) {
    if (b.Anterior) Anterior->setEnabled(*b.Anterior);
    if (b.Seguinte) Seguinte->setEnabled(*b.Seguinte);
    if (b.Parar && Parar) Parar->setEnabled(*b.Parar);
    if (b.Continuar && Continuar) Continuar->setEnabled(*b.Continuar);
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

void LessonPage::finishStep(const lesson::Step& row) {
    if (row.final) Label3->setText(QStringLiteral("Final"));
    if (row.pictureAfter >= 0) {
        showPicture(row.picture, false);
        showPicture(row.pictureAfter);
    }
    setButtons(row.after);
    // Whether the step ends at once or after its animation.
    keys_->refocus();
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
