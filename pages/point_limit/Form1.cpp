/*
 * Builds the point-limit page's controls on the page's client area, connects them to their
 * handlers and sets their starting state. The constructor runs buildControls, connectControls and
 * Form_Load in that order, because the connections and Form_Load use widget pointers that only the
 * builders set. Each builder places its groups by twips on the area and gives every control its
 * design name. decorate runs after the groups exist because it reads their geometry. graphErased
 * and the ball-option double-clicks then keep the limit options, result labels and value table in
 * step with later use of the graph commands and the options.
 */
#include "pages/point_limit/Form1.h"

#include "app/WindowId.h"
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Fonts.h"
#include "graph/core/Layout.h"
#include "graph/core/Palette.h"
#include "kit/Pictures.h"
#include "kit/ValueTableWindow.h"
#include "kit/Widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

using namespace point_limit;

namespace {

// Blue is used for captions and the thin separating lines, red for the title and the group
// rectangles.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// The graph window: a white live surface that every frame turns back to
// screen-only drawing, arrowheads on the persistent one only, the hidden
// graduation settings and the radian graduation.
constexpr FrameStyle kGraphStyle{.liveSurface = true,
                                 .liveSurfaceWhite = true,
                                 .graduationSettings = true,
                                 .copyPen = true,
                                 .radians = true};

// The red rectangles around the groups and the thin blue lines between the
// first four: decoration painted beneath the controls.
class GroupDecoration final : public QWidget {
public:
    // The vectors are taken by value and moved in, so the widget keeps its own copies of the
    // shapes it paints.
    GroupDecoration(QWidget* parent, std::vector<QRect> redBoxes, std::vector<QLine> blueLines)
        : QWidget(parent), boxes_(std::move(redBoxes)), lines_(std::move(blueLines)) {
        // The widget spans the whole page, so without this attribute it would take the clicks
        // meant for whatever lies under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Repaints every shape on each paint event. The rectangles are outlined with a 2-pixel red pen
    // and are not filled, since a fresh painter has no brush. The lines use a 1-pixel blue pen.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(kRed, 2));
        for (const QRect& r : boxes_) p.drawRect(r);
        p.setPen(QPen(kBlue, 1));
        for (const QLine& l : lines_) p.drawLine(l);
    }

private:
    std::vector<QRect> boxes_;
    std::vector<QLine> lines_;
};

// The page's captions: blue, bold.
QLabel* caption(QWidget* parent, const QString& text, QRect geometry,
                QFont font = kit::pageFont(true)) {
    // The name is null, so captions get no object name. The font defaults to the bold page font,
    // and the text is always blue.
    return kit::label(parent, nullptr, text, geometry, font, kBlue);
}

QGroupBox* group(QWidget* parent, const char* name, const QString& title, QRect geometry,
                 const QString& family = QStringLiteral("Arial")) {
    // Every group title uses an 8.25-point bold font, Arial unless another family is given, with
    // the CaptionOnly look.
    return kit::group(parent, name, title, geometry, standInFont(family, 8.25, true), kit::GroupLook::CaptionOnly);
}

}  // namespace

// Builds the controls, connects them, then loads the starting state. Connecting or loading first
// would act on null control pointers.
Form1::Form1(kit::Navigator& nav, Platform& platform, QWidget* parent)
    : kit::GraphPage(WindowId::Form1, nav, platform, kGraphStyle, WindowId::Form5, parent) {
    setObjectName(QStringLiteral("Form1"));
    buildControls();
    connectControls();
    Form_Load();
}


// decorate comes after every group has been built because it measures them. pauseButtons_ is
// emplaced last because it needs Parar and Continuar, which buildLimitAndSpeed creates, and it
// dereferences runner_.
void Form1::buildControls() {
    QWidget* area = client();
    buildTitleAndGraph(area);
    buildBranches(area);
    buildLimitAndSpeed(area);
    buildOptions(area);
    decorate(area);
    buildAnimationKit({Função1, FimEsq, Função2, InícioDir, PontoX, PontoY, PontoLimite},
                      {LimiteEsquerda, LimiteDireita});
    pauseButtons_.emplace(*runner_, Parar, Continuar);
}

void Form1::buildTitleAndGraph(QWidget* area) {
    Label7 = kit::label(area, "Label7", QStringLiteral("LIMITE DE UMA FUNÇÃO NUM PONTO"), {},
                        standInFont(QStringLiteral("Comic Sans MS"), 18, true), kRed);
    // The label is given an empty geometry, so it is positioned here by twips and sized to its
    // text by adjustSize.
    Label7->move(twipsPoint(1260, 360));
    Label7->adjustSize();

    // The pictures over the graph window.
    const std::array<QImage, 14> pictures = kit::ballPictures(devicePixelRatioF());
    // Fourteen overlays are made, rendered at the screen's pixel ratio. Other code uses them by
    // index: 3 and 7 are the value markers, 4 to 6 the approach markers, 8 to 11 the end balls, 12
    // the extra point and 13 a hole.
    for (int i = 0; i < 14; ++i) Image1[i] = graph_.addPicture(pictures[i], QStringLiteral("Image1(%1)").arg(i));
}

// The two branches with their ends and balls, the separation line and the extra point.
void Form1::buildBranches(QWidget* area) {
    // Branch 1.
    Frame2 = group(area, "Frame2", QStringLiteral("Expressão analítica à esquerda"), twipsRect(9620, 180, 5530, 1395));
    caption(Frame2, QStringLiteral("y ="), {8, 20, 26, 20}, standInFont(QStringLiteral("Arial"), 8.25, true));
    Função1 = kit::textBox(Frame2, "Função1", QStringLiteral("x+1"), {36, 18, 322, 22},
                           QStringLiteral("Escreva aqui a expressão analítica do 1º troço da função."));
    caption(Frame2, QStringLiteral("Até ao ponto de abcissa:"), {8, 44, 160, 20});
    FimEsq = kit::textBox(Frame2, "FimEsq", QStringLiteral("2"), {170, 43, 64, 21},
                          QStringLiteral("Indique a abcissa do ponto onde termina o primeiro troço da função."), true);
    caption(Frame2, QStringLiteral("terminando com bola:"), {8, 68, 130, 20});
    Frame3 = new QWidget(Frame2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(140, 66, 224, 24);
    AbertaEsquerda = kit::option(Frame3, "AbertaEsquerda", QStringLiteral("aberta"), {0, 2, 64, 20},
                                 QStringLiteral("Clique aqui para colocar uma bola aberta à direita deste troço."));
    FechadaEsquerda = kit::option(Frame3, "FechadaEsquerda", QStringLiteral("fechada"), {66, 2, 72, 20},
                                  QStringLiteral("Clique aqui para colocar uma bola fechada à direita deste troço."));
    SemBolaEsquerda = kit::option(Frame3, "SemBolaEsquerda", QStringLiteral("sem bola"), {142, 2, 80, 20},
                                  QStringLiteral("Clique aqui para que não seja desenhada  uma bola à direita deste troço."));
    // The three options form one exclusive group owned by the page. This is the group the
    // double-click handlers empty.
    bolaEsquerda = kit::exclusiveGroup(this, {AbertaEsquerda, FechadaEsquerda, SemBolaEsquerda});

    // Separation line.
    Frame10 = group(area, "Frame10", QStringLiteral("Separação dos troços"), twipsRect(9620, 1860, 5530, 615),
                    QStringLiteral("MS Sans Serif"));
    DesenharLinha = new QCheckBox(QStringLiteral("Desenhar linha tracejada na separação"), Frame10);
    DesenharLinha->setObjectName(QStringLiteral("DesenharLinha"));
    DesenharLinha->setFont(kit::pageFont());
    DesenharLinha->setLayoutDirection(Qt::RightToLeft);  // text left of the box
    kit::setTextColour(DesenharLinha, Qt::black);
    // Checked at start, so the dashed separation line is drawn until the user clears the box.
    DesenharLinha->setChecked(true);
    DesenharLinha->adjustSize();
    DesenharLinha->move(8, 17);

    // Branch 2.
    Frame5 = group(area, "Frame5", QStringLiteral("Expressão analítica à direita"), twipsRect(9620, 2760, 5530, 1335));
    caption(Frame5, QStringLiteral("y ="), {8, 19, 26, 20}, standInFont(QStringLiteral("Arial"), 8.25, true));
    Função2 = kit::textBox(Frame5, "Função2", QStringLiteral("-x+1"), {36, 17, 322, 22},
                           QStringLiteral("Escreva aqui a expressão analítica do 2º troço da função."));
    caption(Frame5, QStringLiteral("Desde o ponto de abcissa:"), {8, 42, 160, 20});
    InícioDir = kit::textBox(Frame5, "InícioDir", QStringLiteral("2"), {170, 41, 64, 21},
                             QStringLiteral("Indique a abcissa do ponto onde se inicia o segundo troço da função."),
                             true);
    caption(Frame5, QStringLiteral("iniciando com bola:"), {8, 65, 130, 20});
    Frame6 = new QWidget(Frame5);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Frame6->setGeometry(140, 63, 224, 24);
    AbertaDireita = kit::option(Frame6, "AbertaDireita", QStringLiteral("aberta"), {0, 2, 64, 20},
                                QStringLiteral("Clique aqui para colocar uma bola aberta à esquerda deste troço."));
    FechadaDireita = kit::option(Frame6, "FechadaDireita", QStringLiteral("fechada"), {66, 2, 72, 20},
                                 QStringLiteral("Clique aqui para colocar uma bola fechada à esquerda deste troço."));
    SemBolaDireita = kit::option(Frame6, "SemBolaDireita", QStringLiteral("sem bola"), {142, 2, 80, 20},
                                 QStringLiteral("Clique aqui para que não seja desenhada  uma bola à esquerda deste troço."));
    bolaDireita = kit::exclusiveGroup(this, {AbertaDireita, FechadaDireita, SemBolaDireita});

    // Extra point.
    Frame4 = group(area, "Frame4", QStringLiteral("Definição de mais  um ponto"), twipsRect(9620, 4320, 5530, 855));
    caption(Frame4, QStringLiteral("x ="), {40, 24, 26, 20});
    PontoX = kit::textBox(Frame4, "PontoX", QStringLiteral("2"), {68, 22, 80, 22},
                          QStringLiteral("Escreva aqui a abcissa do ponto de que pretende."), true);
    caption(Frame4, QStringLiteral("y ="), {200, 24, 26, 20});
    PontoY = kit::textBox(Frame4, "PontoY", QStringLiteral("6"), {228, 22, 80, 22},
                          QStringLiteral("Escreva aqui a ordenada do ponto que pretende."), true);
}

void Form1::buildLimitAndSpeed(QWidget* area) {
    // One-sided limits.
    Frame7 = group(area, "Frame7", QStringLiteral("Limite"), twipsRect(9620, 5520, 5530, 2115));
    caption(Frame7, QStringLiteral("No ponto  x ="), {8, 24, 92, 20});
    PontoLimite = kit::textBox(Frame7, "PontoLimite", QStringLiteral("2"), {102, 22, 72, 22},
                               QStringLiteral("Escreva aqui a abcissa do ponto onde quer calcular o limite."), true);
    LimiteEsquerda = kit::option(Frame7, "LimiteEsquerda", QStringLiteral("à esquerda"), {8, 60, 96, 20},
                                 QStringLiteral("Clique aqui para calcular o limite à esquerda do ponto indicado."));
    LimiteDireita = kit::option(Frame7, "LimiteDireita", QStringLiteral("à direita"), {8, 98, 96, 20},
                                QStringLiteral("Clique aqui para calcular o limite à direita do ponto indicado."));
    limites = kit::exclusiveGroup(this, {LimiteEsquerda, LimiteDireita});
    caption(Frame7, QStringLiteral("Valor:"), {112, 60, 44, 20});
    caption(Frame7, QStringLiteral("Valor:"), {112, 98, 44, 20});
    Label18 = kit::resultLabel(Frame7, "Label18", {158, 58, 120, 24}, QColor(128, 128, 128));
    Label19 = kit::resultLabel(Frame7, "Label19", {158, 96, 120, 24}, QColor(128, 128, 128));
    // The pause buttons are square. Their icons take 11/20 of the side by integer division, so a
    // side of 49 gives 49*11/20 = 26.
    const int pauseSide = twips(735);
    const auto pause = kit::pauseButtons(Frame7, {298, 44, pauseSide, pauseSide},
                                         {pauseSide * 11 / 20, pauseSide * 11 / 20});
    Parar = pause.Parar;
    Continuar = pause.Continuar;
    // The table of values beside the results, right of the point.
    buildValueTable(Frame7, {190, 20, 157, 22}, {"Não", 2}, PontoLimite);

    // Speed.
    Frame8 = group(area, "Frame8", QStringLiteral("Velocidade"), twipsRect(9620, 8040, 5530, 1095));
    // The speed control spans the width of the group above the hint caption.
    buildSpeed(Frame8, {12, 20, 344, 18});
    caption(Frame8, QStringLiteral("(Clique sobre o cursor para parar o movimento)"), {12, 44, 344, 20})
        ->setAlignment(Qt::AlignCenter);
}

void Form1::buildOptions(QWidget* area) {
    // Options.
    FrameOpções = group(area, "FrameOpções", QStringLiteral("Opções"), twipsRect(9620, 9480, 5530, 1095));
    const int side = twips(615);
    const int gap = 4;
    // Centres the row of seven square buttons with 4-pixel gaps. For example, a width of 368 and a
    // side of 41 give (368 - 287 - 24) / 2 = 28.
    const int left = (FrameOpções->width() - 7 * side - 6 * gap) / 2;
    using C = kit::GraphCommand;
    // buildCommands calls the lambda once for each index, so button i sits at left + i*(side +
    // gap). The lambda holds left by reference, so it is only valid during this call.
    buildCommands(
        FrameOpções, {C::Desenhar, C::Apagar, C::Cor, C::Fundo, C::Radianos, C::Copiar, C::Exemplos},
        [&](int i) { return QRect(left + i * (side + gap), 24, side, side); }, {side * 11 / 20, side * 11 / 20},
        "Desenhar");
}

// The red rectangles around the groups and the blue lines between the first four.
void Form1::decorate(QWidget* area) {
    // Grows a widget's rectangle by 3 pixels on the top and left and 2 on the right and bottom, so
    // the red frame clears the group border.
    auto outside = [](QWidget* w) { return w->geometry().adjusted(-3, -3, 2, 2); };
    // The union of Frame2 and Frame4 also covers Frame10 and Frame5, because those two lie between
    // them in the same column.
    QRect firstFour = outside(Frame2).united(outside(Frame4));
    auto between = [&](QWidget* above, QWidget* below) {
        // Places the line halfway between the two groups. For example, a bottom of 100 and a top
        // of 110 give y = 105.
        const int y = (above->geometry().bottom() + below->geometry().top()) / 2;
        // The line is inset 2 pixels from each side so it stays inside the red rectangle.
        return QLine(firstFour.left() + 2, y, firstFour.right() - 2, y);
    };
    auto* decoration = new GroupDecoration(
        area, {firstFour, outside(Frame7), outside(Frame8), outside(FrameOpções)},
        {between(Frame2, Frame10), between(Frame10, Frame5), between(Frame5, Frame4)});
    // Covers the whole page so every rectangle and line falls inside the widget.
    decoration->setGeometry(twipsRect(0, 0, 15240, 10650));
    // Lowering the widget puts it beneath its siblings, so it paints under the controls instead of
    // over them.
    decoration->lower();
}

void Form1::connectControls() {
    connectCommands();
    // Connected separately from the other commands because Desenhar runs this page's own drawing.
    connect(desenhar(), &QAbstractButton::clicked, this, &Form1::Desenhar_Click);
    drawOnEnter(Função1);
    drawOnEnter(Função2);
    connect(LimiteEsquerda, &QAbstractButton::clicked, this, &Form1::LimiteEsquerda_Click);
    connect(LimiteDireita, &QAbstractButton::clicked, this, &Form1::LimiteDireita_Click);
    connect(Parar, &QAbstractButton::clicked, this, &Form1::Parar_Click);
    connect(Continuar, &QAbstractButton::clicked, this, &Form1::Continuar_Click);
    // Any edit of the point, even one character, clears both results and the limit options,
    // because they belonged to the old point.
    connect(PontoLimite, &QLineEdit::textChanged, this, &Form1::PontoLimite_Change);
    // Only a double-click acts here; the empty first handler ignores single clicks.
    kit::watchClicks(AbertaEsquerda, {}, [this] { AbertaEsquerda_DblClick(); });
    kit::watchClicks(FechadaEsquerda, {}, [this] { FechadaEsquerda_DblClick(); });
    kit::watchClicks(AbertaDireita, {}, [this] { AbertaDireita_DblClick(); });
    kit::watchClicks(FechadaDireita, {}, [this] { FechadaDireita_DblClick(); });
    kit::watchClicks(Label18, [this] { Label18_Click(); }, [this] { Label18_DblClick(); });
    kit::watchClicks(Label19, [this] { Label19_Click(); }, [this] { Label19_DblClick(); });
}

void Form1::Form_Load() {
    hideImages();
    // Starts with no extra point until Desenhar reads PontoX.
    ComPontoExtra = false;
    kit::uncheckAll(limites);
    loadGraph();
    // Both ends start with an open ball checked.
    AbertaEsquerda->setChecked(true);
    AbertaDireita->setChecked(true);
}

void Form1::hideImages() {
    for (Overlay* image : Image1) image->hide();
}

// ---- The graph commands and the double-clicks on the ball options ---------------

// Erasing the graph takes the limit options with it, and Apagar the results.
void Form1::graphErased(kit::GraphCommand by) {
    // Radianos keeps both the limit options and the results.
    if (by == kit::GraphCommand::Radianos) return;
    kit::uncheckAll(limites);
    // Every other erasing command unchecks the limit options. Only Apagar also clears both result
    // labels and every limit in the value table.
    if (by == kit::GraphCommand::Apagar) {
        Label18->clear();
        Label19->clear();
        valueTable_->forgetAll();
    }
}

// Double-clicking a ball option leaves the whole group unchecked. drawFunction places an end ball
// only for a checked open or closed option, so this draws no ball at that end, the same as sem
// bola.
void Form1::AbertaEsquerda_DblClick() { kit::uncheckAll(bolaEsquerda); }
void Form1::FechadaEsquerda_DblClick() { kit::uncheckAll(bolaEsquerda); }
void Form1::AbertaDireita_DblClick() { kit::uncheckAll(bolaDireita); }
void Form1::FechadaDireita_DblClick() { kit::uncheckAll(bolaDireita); }
