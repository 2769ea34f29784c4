/*
 * Builds the infinite-limits page's controls at fixed twip positions, connects them to their
 * handlers and keeps the result labels in step with the inputs they came from. Editing the
 * function, or erasing the graph with any command but Fundo, empties every result, every option,
 * the point and the table of values. Editing the point empties only the two lateral results. A
 * click on a result label empties it and unchecks the option that wrote it, a double click only
 * empties it, and the value table forgets each emptied label. Commands go through mayRun, which
 * shows at most one refusal before a command runs.
 */
#include "pages/infinite_limits/Form10.h"

#include "app/WindowId.h"
#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Fonts.h"
#include "graph/core/Layout.h"
#include "graph/core/Palette.h"
#include "interpreter/NumberText.h"
#include "kit/Pictures.h"
#include "kit/ValueTableWindow.h"
#include "kit/Widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

using infinite::Outcome;

namespace {

// Blue is the text colour of every caption made through label(); red is the title's and every
// result label's.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// Passed to buildCommands as the face size of each command button.
const QSize kFaceSize{26, 20};  // the faces of this page's picture buttons

// The graph window: a live surface on the toolkit's background, with
// arrowheads of its own and its AutoRedraw left as the page sets it, the
// hidden graduation settings and the radian graduation.
constexpr FrameStyle kGraphStyle{.liveSurface = true,
                                 .liveSurfaceWhite = false,
                                 .liveSurfaceArrowheads = true,
                                 .graduationSettings = true,
                                 .liveSurfaceKeepsAutoRedraw = true,
                                 .copyPen = true,
                                 .radians = true};

// Places a caption by twips; only the exact text "valor do limite:" is right-aligned, so it reads
// against the result label to its right.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
    QLabel* l = kit::label(parent, name, text, twipsRect(left, top, width, height), kit::pageFont(), kBlue);
    if (text == QStringLiteral("valor do limite:")) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                   int height) {
    return kit::textBox(parent, name, text, twipsRect(left, top, width, height));
}

// Every frame has left 9620 and width 5530, so frames differ only in top and height and stack in
// one column.
QGroupBox* group(QWidget* parent, const char* name, const QString& caption, int top, int height) {
    return kit::group(parent, name, caption, twipsRect(9620, top, 5530, height),
                      standInFont(QStringLiteral("Arial"), 8.25, true), kit::GroupLook::RedBorder);
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                     const QString& tip) {
    return kit::option(parent, name, caption, twipsRect(left, top, width, 285), tip);
}

// Every result label sits at left 3900, 1440 wide and 345 high, in red, so results form one column
// across both limit frames.
QLabel* resultLabel(QWidget* parent, const char* name, int top, const QString& tip) {
    return kit::resultLabel(parent, name, twipsRect(3900, top, 1440, 345), kRed, tip);
}

}  // namespace

// Each step relies on pointers set by the steps before it: the exclusive groups and the animation
// kit are handed buttons built above, the connections need every control, and Form_Load comes last
// to set the starting state.
Form10::Form10(kit::Navigator& nav, Platform& platform, QWidget* parent)
    : kit::GraphPage(WindowId::Form10, nav, platform, kGraphStyle, WindowId::Form5, parent) {
    setObjectName(QStringLiteral("Form10"));
    QWidget* area = client();
    area->setFont(kit::pageFont());
    buildTitleAndGraph(area);
    buildFunctionAndOptions(area);
    buildLimitFrames(area);
    buildAsymptotesAndSpeed(area);

    // The option buttons of each frame exclude each other; a group may also
    // have none selected.
    kit::exclusiveGroup(LimitesLaterais, {LateralInfinitoEsquerda, LateralInfinitoDireita});
    kit::exclusiveGroup(Frame1, {MenosInfinito, MaisInfinito});
    kit::exclusiveGroup(Frame3, {Verticais, Oblíquas, HorizontalEsquerda, HorizontalDireita});

    buildAnimationKit({Função1, ValorPonto},
                      {LateralInfinitoEsquerda, LateralInfinitoDireita, MenosInfinito, MaisInfinito, Verticais,
                       HorizontalEsquerda, HorizontalDireita, Oblíquas});
    connectControls();
    Form_Load();
}

void Form10::buildTitleAndGraph(QWidget* area) {
    // Title above the graph window.
    Label1 = kit::label(area, "Label1", QStringLiteral("LIMITES INFINITOS"), twipsRect(60, 300, 9465, 690),
                        standInFont(QStringLiteral("Comic Sans MS"), 18, true), kRed);
    Label1->setAlignment(Qt::AlignCenter);

    // The balls that run along the graph: fuchsia on the curve, purple on
    // the x axis, lime on the y axis.
    const qreal dpr = devicePixelRatioF();
    // The colours are indexed as Image1 is, so Image1[0] is the curve's ball, the one curveBall()
    // returns and curveAndAxisBalls() puts first.
    const int colours[3] = {13, 5, 10};
    for (std::size_t i = 0; i < Image1.size(); ++i)
        Image1[i] = graph_.addPicture(kit::filledBall(QBColor(colours[i]), dpr), QStringLiteral("Image1(%1)").arg(i));

    // Scratch fields of the non-vertical asymptotes, never shown.
    Função2 = textBox(Picture1, "Função2", QString(), 120, 120, 2000, 285);
    Função3 = textBox(Picture1, "Função3", QString(), 120, 480, 2000, 285);
    Função4 = textBox(Picture1, "Função4", QString(), 120, 840, 2000, 285);
    for (QLineEdit* scratch : {Função2, Função3, Função4}) scratch->hide();
}

void Form10::buildFunctionAndOptions(QWidget* area) {
    Frame2 = group(area, "Frame2", QStringLiteral("Expressão analítica da  função"), 180, 1035);
    Label5 = label(Frame2, "Label5", QStringLiteral("y ="), 180, 510, 450, 285);
    Label5->setFont(standInFont(QStringLiteral("Arial"), 8.25, true));
    // The default function goes with the default point 3: at x = 3 the denominator x^2-9 is 0
    // while the numerator is 18, so the lateral limits there are − ∞ from the left and + ∞ from
    // the right.
    Função1 = textBox(Frame2, "Função1", QStringLiteral("2x^2/(x^2-9)"), 660, 450, 4680, 375);
    Função1->setToolTip(QStringLiteral("Escreva aqui a expressão analítica da função que pretende estudar."));

    FrameOpções = group(area, "FrameOpções", QStringLiteral("Opções sobre o gráfico"), 1665, 1155);
    using C = kit::GraphCommand;
    // The seven buttons are 615 twips square and 765 apart; the seventh (i = 6) spans 4740 to
    // 5355, inside the frame's 5530 width.
    buildCommands(
        FrameOpções, {C::Desenhar, C::Apagar, C::Cor, C::Fundo, C::Copiar, C::Radianos, C::Exemplos},
        [](int i) { return twipsRect(150 + 765 * i, 375, 615, 615); }, kFaceSize, "DesenharGráfico");
}

void Form10::buildLimitFrames(QWidget* area) {
    // Result labels sit in one column in both limit frames.
    constexpr int kValueCaption = 2640;

    LimitesLaterais = group(area, "LimitesLaterais", QStringLiteral("Limites laterais infinitos"), 3270, 1800);
    Label3 = label(LimitesLaterais, "Label3", QStringLiteral("No ponto:"), 240, 480, 1000, 285);
    ValorPonto = textBox(LimitesLaterais, "ValorPonto", QStringLiteral("3"), 1260, 420, 1200, 375);
    ValorPonto->setAlignment(Qt::AlignCenter);
    ValorPonto->setToolTip(QStringLiteral("Escreva aqui a abcissa do ponto onde pretende calcular os limites."));
    LateralInfinitoEsquerda =
        option(LimitesLaterais, "LateralInfinitoEsquerda", QStringLiteral("à esquerda"), 240, 960, 2250,
               QStringLiteral("Clique aqui para calcular o limite à esquerda."));
    LateralInfinitoDireita =
        option(LimitesLaterais, "LateralInfinitoDireita", QStringLiteral("à direita"), 240, 1380, 2250,
               QStringLiteral("Clique aqui para calcular o limite à direita."));
    Label2 = label(LimitesLaterais, "Label2", QStringLiteral("valor do limite:"), kValueCaption, 960, 1170, 285);
    Label11 = label(LimitesLaterais, "Label11", QStringLiteral("valor do limite:"), kValueCaption, 1380, 1170, 285);
    // Result labels are 345 high and start 30 twips above their 285-high captions, which puts both
    // on one centre line: 930 + 172.5 = 960 + 142.5.
    Label12 = resultLabel(LimitesLaterais, "Label12", 930,
                          QStringLiteral("Aqui aparece o valor do limite lateral à esquerda."));
    Label13 = resultLabel(LimitesLaterais, "Label13", 1350,
                          QStringLiteral("Aqui aparece o valor do limite lateral à direita."));
    // The table of values of the page's last limit, right of the point and
    // above the result labels' column.
    buildValueTable(LimitesLaterais, twipsRect(2760, 420, 2580, 375), {infinite::kNo, 2}, ValorPonto);

    Frame1 = group(area, "Frame1", QStringLiteral("Limites quando x tende para infinito"), 5520, 1620);
    MenosInfinito =
        option(Frame1, "MenosInfinito", QStringLiteral("quando    x ----> "), 240, 480, 1740,
               QStringLiteral("Clique aqui para calcular o limite quando x tende para menos infinito."));
    MaisInfinito =
        option(Frame1, "MaisInfinito", QStringLiteral("quando    x ----> "), 240, 1020, 1740,
               QStringLiteral("Clique aqui para calcular o limite quando x tende para mais infinito."));
    // Left empty here; Form_Load writes the infinity signs. 1980 is where the options, starting at
    // 240 and 1740 wide, end.
    Label16 = label(Frame1, "Label16", QString(), 1980, 450, 540, 345);
    Label10 = label(Frame1, "Label10", QString(), 1980, 990, 540, 345);
    Label6 = label(Frame1, "Label6", QStringLiteral("valor do limite:"), kValueCaption, 480, 1170, 285);
    Label14 = label(Frame1, "Label14", QStringLiteral("valor do limite:"), kValueCaption, 1020, 1170, 285);
    const QString quote = QStringLiteral("\"");
    Label7 = resultLabel(Frame1, "Label7", 450,
                         QStringLiteral("Aqui aparece o valor do limite quando x tende para menos infinito ou ") +
                             quote + QStringLiteral("não existe") + quote + QStringLiteral(" se não existir."));
    Label15 = resultLabel(Frame1, "Label15", 990,
                          QStringLiteral("Aqui aparece o valor do limite quando x tende para mais infinito ou ") +
                              quote + QStringLiteral("não existe") + quote + QStringLiteral(" se não existir."));
}

void Form10::buildAsymptotesAndSpeed(QWidget* area) {
    // Each frame's top is 450 twips below the bottom of the one above: Frame1 ends at 5520 + 1620
    // = 7140, this one runs from 7590 to 9090, and Velocidade starts at 9540.
    Frame3 = group(area, "Frame3", QStringLiteral("Assímptotas"), 7590, 1500);
    Verticais = option(Frame3, "Verticais", QStringLiteral("Verticais"), 240, 480, 2500,
                       QStringLiteral("Clique aqui para serem desenhadas as assimptotas verticais, se existirem."));
    Oblíquas = option(Frame3, "Oblíquas", QStringLiteral("Não verticais"), 2880, 480, 2500,
                      QStringLiteral("Clique aqui para serem desenhadas as assimptotas não verticais, se existirem."));
    HorizontalEsquerda =
        option(Frame3, "HorizontalEsquerda", QStringLiteral("Horizontal à esquerda"), 240, 960, 2600,
               QStringLiteral("Clique aqui para ser desenhadas a assimptota horizontal à esquerda, se existir."));
    HorizontalDireita =
        option(Frame3, "HorizontalDireita", QStringLiteral("Horizontal à direita"), 2880, 960, 2500,
               QStringLiteral("Clique aqui para ser desenhadas a assimptota horizontal à direita, se existir."));

    Velocidade = group(area, "Velocidade", QStringLiteral("Velocidade"), 9540, 1035);
    buildSpeed(Velocidade, twipsRect(240, 480, 5050, 300));
}

// Qt emits textChanged for changes made by code as well as by typing, so when LimparResultados or
// refuse clears a point that held text, ValorPonto_Change also runs and clears the lateral labels
// and their table entries again.
void Form10::connectControls() {
    connect(Função1, &QLineEdit::textChanged, this, &Form10::Função1_Change);
    connect(ValorPonto, &QLineEdit::textChanged, this, &Form10::ValorPonto_Change);

    connectCommands();
    connect(desenhar(), &QAbstractButton::clicked, this, &Form10::DesenharGráfico_Click);
    drawOnEnter(Função1);

    connect(LateralInfinitoEsquerda, &QAbstractButton::clicked, this, &Form10::LateralInfinitoEsquerda_Click);
    connect(LateralInfinitoDireita, &QAbstractButton::clicked, this, &Form10::LateralInfinitoDireita_Click);
    connect(MenosInfinito, &QAbstractButton::clicked, this, &Form10::MenosInfinito_Click);
    connect(MaisInfinito, &QAbstractButton::clicked, this, &Form10::MaisInfinito_Click);
    connect(Verticais, &QAbstractButton::clicked, this, &Form10::Verticais_Click);
    connect(HorizontalDireita, &QAbstractButton::clicked, this, &Form10::HorizontalDireita_Click);
    connect(HorizontalEsquerda, &QAbstractButton::clicked, this, &Form10::HorizontalEsquerda_Click);
    connect(Oblíquas, &QAbstractButton::clicked, this, &Form10::Oblíquas_Click);

    // For each label, the click and double-click handlers differ only in whether they pass the
    // option to clearResult.
    kit::watchClicks(Label12, [this] { Label12_Click(); }, [this] { Label12_DblClick(); });
    kit::watchClicks(Label13, [this] { Label13_Click(); }, [this] { Label13_DblClick(); });
    kit::watchClicks(Label7, [this] { Label7_Click(); }, [this] { Label7_DblClick(); });
    kit::watchClicks(Label15, [this] { Label15_Click(); }, [this] { Label15_DblClick(); });
}

void Form10::Form_Load() {
    // The infinity signs after the options of Frame1.
    for (auto [label, text] : {std::pair{Label16, infinite::kMinusInfinity}, std::pair{Label10, infinite::kPlusInfinity}}) {
        label->setFont(symbolLabelFont());
        label->setText(symbolText(QString::fromUtf8(text)));
    }
    // No asymptote option chosen; axes in units, no graph yet.
    for (QRadioButton* option : {HorizontalDireita, HorizontalEsquerda, Verticais, Oblíquas}) kit::uncheck(option);
    loadGraph();
}

// Resets everything that depends on the function: all eight options, all four result labels, the
// point and every entry of the value table; the function text itself is kept.
void Form10::LimparResultados() {
    for (QRadioButton* option : {LateralInfinitoEsquerda, LateralInfinitoDireita, MenosInfinito, MaisInfinito,
                                 Verticais, HorizontalEsquerda, HorizontalDireita, Oblíquas})
        kit::uncheck(option);
    for (QLabel* label : {Label12, Label13, Label7, Label15}) label->clear();
    ValorPonto->clear();
    valueTable_->forgetAll();
}

void Form10::writeNumber(QLabel* label, double value, int decimals) {
    label->setText(QString::fromStdString(eqn::decimalText(value, decimals)));
}

// Every Outcome has a case, so each result writes some text; decimals matters only for a number.
void Form10::writeOutcome(QLabel* label, infinite::LimitResult result, int decimals) {
    switch (result.outcome) {
    case Outcome::Number:
        writeNumber(label, result.value, decimals);
        break;
    // One font for every verdict (the label's): the Symbol font's "+ ¥"
    // shows its glyphs, + ∞.
    case Outcome::PlusInfinity:
    case Outcome::MinusInfinity:
        label->setText(symbolText(QString::fromUtf8(
            result.outcome == Outcome::PlusInfinity ? infinite::kPlusInfinity : infinite::kMinusInfinity)));
        break;
    case Outcome::None:
        label->setText(QString::fromUtf8(infinite::kNo));
        break;
    }
}

void Form10::Função1_Change() { LimparResultados(); }

// Only the lateral limits depend on the point, so the infinity results and their options stay, and
// the table forgets only the two lateral labels.
void Form10::ValorPonto_Change() {
    kit::uncheck(LateralInfinitoEsquerda);
    kit::uncheck(LateralInfinitoDireita);
    Label12->clear();
    Label13->clear();
    valueTable_->forget(Label12);
    valueTable_->forget(Label13);
}

// option is null for a double click, which empties the label and leaves its option checked.
void Form10::clearResult(QLabel* label, QRadioButton* option) {
    label->clear();
    valueTable_->forget(label);
    if (option) kit::uncheck(option);
}

void Form10::Label12_Click() { clearResult(Label12, LateralInfinitoEsquerda); }
void Form10::Label12_DblClick() { clearResult(Label12, nullptr); }
void Form10::Label13_Click() { clearResult(Label13, LateralInfinitoDireita); }
void Form10::Label13_DblClick() { clearResult(Label13, nullptr); }
void Form10::Label7_Click() { clearResult(Label7, MenosInfinito); }
void Form10::Label7_DblClick() { clearResult(Label7, nullptr); }
void Form10::Label15_Click() { clearResult(Label15, MaisInfinito); }
void Form10::Label15_DblClick() { clearResult(Label15, nullptr); }

// Apagar and the units/radians switch take the results and the point with the graph.
void Form10::graphErased(kit::GraphCommand by) {
    // Fundo is the one erasing command that leaves the results, the point and the table as they
    // are.
    if (by != kit::GraphCommand::Fundo) LimparResultados();
}

// A plan refusal is shown and ends the check before the typed text is examined, so a command shows
// at most one message; the text check looks only at Função1.
bool Form10::mayRun(const std::optional<infinite::Refusal>& refusal, QRadioButton* option) {
    if (refusal) {
        refuse(*refusal, option);
        return false;
    }
    return !refusesTypedText({Função1}, option);
}

// Clearing the point here also fires ValorPonto_Change when the point held text, so the lateral
// results go with it.
bool Form10::refuse(const infinite::Refusal& refusal, QRadioButton* option) {
    message(QString::fromUtf8(infinite::text(refusal.message)), refusal.icon);
    if (refusal.emptiesPoint) ValorPonto->clear();
    if (option) kit::uncheck(option);
    return true;
}

QString Form10::functionText() const { return Função1->text(); }

// Blank or whitespace-only text counts as no function, while functionText returns the text
// untrimmed.
bool Form10::hasFunction() const { return !Função1->text().trimmed().isEmpty(); }

// The runner's approach is ended before DesbloquearEntradas, so the inputs are unlocked only after
// the walk has been ended.
void Form10::finish() {
    runner_->approach()->end();
    DesbloquearEntradas();
}
