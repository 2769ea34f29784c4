#include "pages/infinite_limits/Form10.h"

#include "graph/core/Fonts.h"
#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"
#include "interpreter/TypedText.h"
#include "pages/infinite_limits/ClickableLabel.h"
#include "pages/infinite_limits/Pictures.h"
#include "graph/core/Layout.h"
#include "kit/ProgramState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

QFont pageFont() { return standInFont(QStringLiteral("MS Sans Serif"), 8.25, false); }

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(pageFont());
    label->setGeometry(twipsRect(left, top, width, height));
    setTextColour(label, kBlue);
    if (text == QStringLiteral("valor do limite:"))
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, int left, int top,
                       int width, int height) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setFont(pageFont());
    box->setGeometry(twipsRect(left, top, width, height));
    return box;
}

}  // namespace

Form10::Form10(Navigator& nav, Platform& platform, QWidget* parent)
    : PageWindow(WindowId::Form10, nav, platform, parent) {
    setObjectName(QStringLiteral("Form10"));
    buildControls();
    connectControls();
    Form_Load();
}

Form10::~Form10() = default;

QGroupBox* Form10::makeFrame(const char* name, const QString& caption, int left, int top,
                             int width, int height) {
    auto* frame = new QGroupBox(caption, client());
    frame->setObjectName(QString::fromUtf8(name));
    frame->setGeometry(twipsRect(left, top, width, height));
    frame->setFont(standInFont(QStringLiteral("Arial"), 8.25, true));
    // A red rectangle two pixels wide frames each group; the caption is blue.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 2px solid #ff0000; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #0000ff; }"));
    return frame;
}

QRadioButton* Form10::makeOption(QWidget* parent, const char* name, const QString& caption,
                                 int left, int top, int width, const QString& tip) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QString::fromUtf8(name));
    option->setFont(pageFont());
    option->setGeometry(twipsRect(left, top, width, 285));
    option->setToolTip(tip);
    return option;
}

ClickableLabel* Form10::makeResultLabel(QWidget* parent, const char* name, int left, int top,
                                        const QString& tip) {
    auto* label = new ClickableLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(pageFont());
    label->setGeometry(twipsRect(left, top, 1440, 345));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, kRed);
    label->setPalette(p);
    label->setToolTip(tip);
    return label;
}

QToolButton* Form10::makePictureButton(QWidget* parent, const char* name, const QString& caption,
                                       int left, int top, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(infinite::kFaceSize);
    button->setFont(standInFont(QStringLiteral("MS Serif"), 6, false));
    button->setGeometry(twipsRect(left, top, 615, 615));
    button->setAutoRaise(false);
    return button;
}

void Form10::buildControls() {
    QWidget* area = client();
    area->setFont(pageFont());

    // Title above the graph window.
    Label1 = new QLabel(QStringLiteral("LIMITES INFINITOS"), area);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(standInFont(QStringLiteral("Comic Sans MS"), 18, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(twipsRect(60, 300, 9465, 690));
    setTextColour(Label1, kRed);

    // The graph window: the persistent surface and the live one on top of it.
    Picture2 = new Surface(area);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture1 = new Surface(area);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(QBColor(15));
    for (std::size_t i = 0; i < Image1.size(); ++i) {
        static const int colours[3] = {13, 5, 10};  // fuchsia on the curve, purple, lime
        Image1[i] = new Overlay(Picture1, infinite::ballPicture(QBColor(colours[i])));
        Image1[i]->setObjectName(QStringLiteral("Image1(%1)").arg(i));
    }
    Image2 = new Overlay(Picture1, ArrowheadUp());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = new Overlay(Picture1, ArrowheadRight());
    Image3->setObjectName(QStringLiteral("Image3"));
    image2Live_ = new Overlay(Picture2, ArrowheadUp());
    image3Live_ = new Overlay(Picture2, ArrowheadRight());

    // Scratch fields of the non-vertical asymptotes, never shown.
    Função2 = makeTextBox(Picture1, "Função2", QString(), 120, 120, 2000, 285);
    Função3 = makeTextBox(Picture1, "Função3", QString(), 120, 480, 2000, 285);
    Função4 = makeTextBox(Picture1, "Função4", QString(), 120, 840, 2000, 285);
    for (QLineEdit* scratch : {Função2, Função3, Função4})
        scratch->hide();

    // Graduation settings read by the frame, never shown.
    PassoX = makeTextBox(area, "PassoX", QStringLiteral("1"), 0, 0, 600, 285);
    PassoY = makeTextBox(area, "PassoY", QStringLiteral("1"), 0, 0, 600, 285);
    PassoX->hide();
    PassoY->hide();
    auto makeSetting = [area](const char* name) {
        auto* box = new QCheckBox(area);
        box->setObjectName(QString::fromUtf8(name));
        box->setChecked(true);
        box->hide();
        return box;
    };
    MarcaX = makeSetting("MarcaX");
    MarcaY = makeSetting("MarcaY");
    GradNumX = makeSetting("GradNumX");
    GradNumY = makeSetting("GradNumY");

    // The right-hand column, six framed groups from top to bottom.
    constexpr int kColumn = 9620, kWidth = 5530;

    Frame2 = makeFrame("Frame2", QStringLiteral("Expressão analítica da  função"), kColumn, 180,
                       kWidth, 1035);
    Label5 = makeLabel(Frame2, "Label5", QStringLiteral("y ="), 180, 510, 450, 285);
    Label5->setFont(standInFont(QStringLiteral("Arial"), 8.25, true));
    Função1 = makeTextBox(Frame2, "Função1", QStringLiteral("2x^2/(x^2-9)"), 660, 450, 4680, 375);
    Função1->setToolTip(
        QStringLiteral("Escreva aqui a expressão analítica da função que pretende estudar."));

    FrameOpções = makeFrame("FrameOpções", QStringLiteral("Opções sobre o gráfico"), kColumn,
                            1665, kWidth, 1155);
    {
        int left = 150;
        auto next = [&left] {
            const int at = left;
            left += 765;
            return at;
        };
        DesenharGráfico = makePictureButton(
            FrameOpções, "DesenharGráfico", QStringLiteral("Desenhar"), next(), 375,
            QStringLiteral("Desenhar o gráfico cuja expressão analítica foi escrita acima"));
        ApagarGráfico = makePictureButton(FrameOpções, "ApagarGráfico", QStringLiteral("Apagar"),
                                          next(), 375, QStringLiteral("Apagar o gráfico desenhado."));
        CorGráfico = makePictureButton(FrameOpções, "CorGráfico", QStringLiteral("Cor"), next(), 375,
                                       QStringLiteral("Mudar a cor do gráfico."));
        CorFundo = makePictureButton(FrameOpções, "CorFundo", QStringLiteral("Fundo"), next(), 375,
                                     QStringLiteral("Alterar a cor do fundo do gráfico."));
        CopiarFunção =
            makePictureButton(FrameOpções, "CopiarFunção", QStringLiteral("Copiar"), next(), 375,
                              QStringLiteral("Copiar esta imagem para outra aplicação."));
        EixosRad =
            makePictureButton(FrameOpções, "EixosRad", QStringLiteral("Radianos"), next(), 375,
                              QStringLiteral("Graduar o eixo das abcissas em radianos."));
        Exemplos =
            makePictureButton(FrameOpções, "Exemplos", QStringLiteral("Exemplos"), next(), 375,
                              QStringLiteral("Abrir a página com exemplos de funções."));
        DesenharGráfico->setIcon(infinite::buttonFace(infinite::Face::Desenhar));
        ApagarGráfico->setIcon(infinite::buttonFace(infinite::Face::Apagar));
        CorGráfico->setIcon(infinite::buttonFace(infinite::Face::Cor));
        CorFundo->setIcon(infinite::buttonFace(infinite::Face::Fundo));
        CopiarFunção->setIcon(infinite::buttonFace(infinite::Face::Copiar));
        EixosRad->setIcon(infinite::buttonFace(infinite::Face::Radianos));
        Exemplos->setIcon(infinite::buttonFace(infinite::Face::Exemplos));
    }

    // Result labels sit in one column in both limit frames.
    constexpr int kValueCaption = 2640, kValueBox = 3900;

    LimitesLaterais = makeFrame("LimitesLaterais", QStringLiteral("Limites laterais infinitos"),
                                kColumn, 3270, kWidth, 1800);
    Label3 = makeLabel(LimitesLaterais, "Label3", QStringLiteral("No ponto:"), 240, 480, 1000, 285);
    ValorPonto = makeTextBox(LimitesLaterais, "ValorPonto", QStringLiteral("3"), 1260, 420, 1200, 375);
    ValorPonto->setAlignment(Qt::AlignCenter);
    ValorPonto->setToolTip(
        QStringLiteral("Escreva aqui a abcissa do ponto onde pretende calcular os limites."));
    LateralInfinitoEsquerda = makeOption(
        LimitesLaterais, "LateralInfinitoEsquerda", QStringLiteral("à esquerda"), 240, 960, 2250,
        QStringLiteral("Clique aqui para calcular o limite à esquerda."));
    LateralInfinitoDireita = makeOption(
        LimitesLaterais, "LateralInfinitoDireita", QStringLiteral("à direita"), 240, 1380, 2250,
        QStringLiteral("Clique aqui para calcular o limite à direita."));
    Label2 = makeLabel(LimitesLaterais, "Label2", QStringLiteral("valor do limite:"),
                       kValueCaption, 960, 1170, 285);
    Label11 = makeLabel(LimitesLaterais, "Label11", QStringLiteral("valor do limite:"),
                        kValueCaption, 1380, 1170, 285);
    Label12 = makeResultLabel(LimitesLaterais, "Label12", kValueBox, 930,
                              QStringLiteral("Aqui aparece o valor do limite lateral à esquerda."));
    Label13 = makeResultLabel(LimitesLaterais, "Label13", kValueBox, 1350,
                              QStringLiteral("Aqui aparece o valor do limite lateral à direita."));

    Frame1 = makeFrame("Frame1", QStringLiteral("Limites quando x tende para infinito"), kColumn,
                       5520, kWidth, 1620);
    MenosInfinito = makeOption(
        Frame1, "MenosInfinito", QStringLiteral("quando    x ----> "), 240, 480, 1740,
        QStringLiteral("Clique aqui para calcular o limite quando x tende para menos infinito."));
    MaisInfinito = makeOption(
        Frame1, "MaisInfinito", QStringLiteral("quando    x ----> "), 240, 1020, 1740,
        QStringLiteral("Clique aqui para calcular o limite quando x tende para mais infinito."));
    Label16 = makeLabel(Frame1, "Label16", QString(), 1980, 450, 540, 345);
    Label10 = makeLabel(Frame1, "Label10", QString(), 1980, 990, 540, 345);
    Label6 = makeLabel(Frame1, "Label6", QStringLiteral("valor do limite:"), kValueCaption, 480,
                       1170, 285);
    Label14 = makeLabel(Frame1, "Label14", QStringLiteral("valor do limite:"), kValueCaption, 1020,
                        1170, 285);
    const QString quote = QStringLiteral("\"");
    Label7 = makeResultLabel(Frame1, "Label7", kValueBox, 450,
                             QStringLiteral("Aqui aparece o valor do limite quando x tende para menos "
                                            "infinito ou ") +
                                 quote + QStringLiteral("não existe") + quote +
                                 QStringLiteral(" se não existir."));
    Label15 = makeResultLabel(Frame1, "Label15", kValueBox, 990,
                              QStringLiteral("Aqui aparece o valor do limite quando x tende para mais "
                                             "infinito ou ") +
                                  quote + QStringLiteral("não existe") + quote +
                                  QStringLiteral(" se não existir."));

    Frame3 = makeFrame("Frame3", QStringLiteral("Assímptotas"), kColumn, 7590, kWidth, 1500);
    Verticais = makeOption(
        Frame3, "Verticais", QStringLiteral("Verticais"), 240, 480, 2500,
        QStringLiteral("Clique aqui para serem desenhadas as assimptotas verticais, se existirem."));
    Oblíquas = makeOption(Frame3, "Oblíquas", QStringLiteral("Não verticais"), 2880, 480, 2500,
                          QStringLiteral("Clique aqui para serem desenhadas as assimptotas não "
                                         "verticais, se existirem."));
    HorizontalEsquerda = makeOption(
        Frame3, "HorizontalEsquerda", QStringLiteral("Horizontal à esquerda"), 240, 960, 2600,
        QStringLiteral("Clique aqui para ser desenhadas a assimptota horizontal à esquerda, se "
                       "existir."));
    HorizontalDireita = makeOption(
        Frame3, "HorizontalDireita", QStringLiteral("Horizontal à direita"), 2880, 960, 2500,
        QStringLiteral("Clique aqui para ser desenhadas a assimptota horizontal à direita, se "
                       "existir."));

    Velocidade = makeFrame("Velocidade", QStringLiteral("Velocidade"), kColumn, 9540, kWidth, 1035);
    Velocidade->setToolTip(QStringLiteral(
        "Utilize as setas nas extremidades ou a barra de deslocamento para alterar a velocidade "
        "dos movimentos."));
    // Faster to the right: the pause of an animation frame is 10 - value
    // milliseconds, 10 at the left end, 0 at the right end, 5 at start (the
    // bar's arrows and keys then move the thumb the way they point).
    HScroll1 = new QScrollBar(Qt::Horizontal, Velocidade);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, 10);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(5);
    HScroll1->setGeometry(twipsRect(240, 480, 5050, 300));

    // The option buttons of each frame exclude each other; a group may also
    // have none selected (see uncheck).
    for (QGroupBox* frame : {LimitesLaterais, Frame1, Frame3}) {
        auto* group = new QButtonGroup(frame);
        for (QRadioButton* option : frame->findChildren<QRadioButton*>())
            group->addButton(option);
    }
}

void Form10::connectControls() {
    connect(Função1, &QLineEdit::textChanged, this, &Form10::Função1_Change);
    connect(ValorPonto, &QLineEdit::textChanged, this, &Form10::ValorPonto_Change);

    connect(DesenharGráfico, &QAbstractButton::clicked, this, &Form10::DesenharGráfico_Click);
    connect(ApagarGráfico, &QAbstractButton::clicked, this, &Form10::ApagarGráfico_Click);
    connect(CorGráfico, &QAbstractButton::clicked, this, &Form10::CorGráfico_Click);
    connect(CorFundo, &QAbstractButton::clicked, this, &Form10::CorFundo_Click);
    connect(CopiarFunção, &QAbstractButton::clicked, this, &Form10::CopiarFunção_Click);
    connect(EixosRad, &QAbstractButton::clicked, this, &Form10::EixosRad_Click);
    connect(Exemplos, &QAbstractButton::clicked, this, &Form10::Exemplos_Click);

    connect(LateralInfinitoEsquerda, &QAbstractButton::clicked, this,
            &Form10::LateralInfinitoEsquerda_Click);
    connect(LateralInfinitoDireita, &QAbstractButton::clicked, this,
            &Form10::LateralInfinitoDireita_Click);
    connect(MenosInfinito, &QAbstractButton::clicked, this, &Form10::MenosInfinito_Click);
    connect(MaisInfinito, &QAbstractButton::clicked, this, &Form10::MaisInfinito_Click);
    connect(Verticais, &QAbstractButton::clicked, this, &Form10::Verticais_Click);
    connect(HorizontalDireita, &QAbstractButton::clicked, this, &Form10::HorizontalDireita_Click);
    connect(HorizontalEsquerda, &QAbstractButton::clicked, this, &Form10::HorizontalEsquerda_Click);
    connect(Oblíquas, &QAbstractButton::clicked, this, &Form10::Oblíquas_Click);

    connect(Label12, &ClickableLabel::clicked, this, &Form10::Label12_Click);
    connect(Label12, &ClickableLabel::doubleClicked, this, &Form10::Label12_DblClick);
    connect(Label13, &ClickableLabel::clicked, this, &Form10::Label13_Click);
    connect(Label13, &ClickableLabel::doubleClicked, this, &Form10::Label13_DblClick);
    connect(Label7, &ClickableLabel::clicked, this, &Form10::Label7_Click);
    connect(Label7, &ClickableLabel::doubleClicked, this, &Form10::Label7_DblClick);
    connect(Label15, &ClickableLabel::clicked, this, &Form10::Label15_Click);
    connect(Label15, &ClickableLabel::doubleClicked, this, &Form10::Label15_DblClick);
}

void Form10::Form_Load() {
    // Both surfaces at the same place, the live one under the persistent one.
    Picture1->setGeometry(twipsRect(60, 1140, 9465, 9465));
    Picture2->setGeometry(twipsRect(60, 1140, 9465, 9465));
    // Balls hidden until an animation shows them.
    for (Overlay* ball : Image1)
        ball->hide();
    // The infinity signs after the options of Frame1.
    for (auto [label, text] : {std::pair{Label16, "- ¥"}, std::pair{Label10, "+ ¥"}}) {
        label->setFont(symbolLabelFont());
        label->setText(symbolText(QString::fromUtf8(text)));
    }
    // Graph and background colours.
    corGráfico_ = QBColor(9);
    corFundo_ = QBColor(15);
    // No asymptote option chosen, axes in units, no graph yet.
    for (QRadioButton* option : {HorizontalDireita, HorizontalEsquerda, Verticais, Oblíquas})
        uncheck(option);
    frame_.EmRadianos = false;
    GráficoDesenhado = false;
    Picture1->show();
    Picture2->hide();
}

void Form10::Form_Activate() {
    DesenharEixos();
    Função1->setFocus();
}

void Form10::DesenharEixos() {
    GraduationSettings settings;
    bool ok = false;
    settings.PassoX = PassoX->text().toDouble(&ok);
    if (!ok) settings.PassoX = 0;
    settings.PassoY = PassoY->text().toDouble(&ok);
    if (!ok) settings.PassoY = 0;
    settings.MarcaX = MarcaX->isChecked();
    settings.MarcaY = MarcaY->isChecked();
    settings.GradNumX = GradNumX->isChecked();
    settings.GradNumY = GradNumY->isChecked();
    DesenharEixosForm10(frame_, settings, *Picture1, *Picture2, Image1, *Image2, *Image3);

    // The live surface shows the same arrowheads while a graph is plotted.
    const double px = frame_.EscalaX, py = frame_.EscalaY;
    image3Live_->Move(float(frame_.XMax + frame_.MargemX - 3 * px), float(4 * py));
    image2Live_->Move(float(-4 * px), float(frame_.YMax + frame_.MargemY));
    image3Live_->show();
    image2Live_->show();
    ++frameGeneration_;
}

void Form10::uncheck(QRadioButton* option) {
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup* group = option->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive) group->setExclusive(false);
    option->setChecked(false);
    if (exclusive) group->setExclusive(true);
}

void Form10::LimparResultados() {
    for (QRadioButton* option : {LateralInfinitoEsquerda, LateralInfinitoDireita, MenosInfinito,
                                 MaisInfinito, Verticais, HorizontalEsquerda, HorizontalDireita,
                                 Oblíquas})
        uncheck(option);
    for (QLabel* label : {Label12, Label13, Label7, Label15})
        label->clear();
    ValorPonto->clear();
}

void Form10::BloquearEntradas() {
    for (QWidget* input : std::initializer_list<QWidget*>{
             Função1, DesenharGráfico, ApagarGráfico, CorGráfico, CorFundo, CopiarFunção, EixosRad,
             Exemplos, ValorPonto})
        input->setEnabled(false);
    for (QRadioButton* option : {LateralInfinitoEsquerda, LateralInfinitoDireita, MenosInfinito,
                                 MaisInfinito, Verticais, HorizontalEsquerda, HorizontalDireita,
                                 Oblíquas}) {
        option->setEnabled(false);
        uncheck(option);
    }
}

void Form10::DesbloquearEntradas() {
    for (QWidget* input : std::initializer_list<QWidget*>{
             Função1, DesenharGráfico, ApagarGráfico, CorGráfico, CorFundo, CopiarFunção, EixosRad,
             Exemplos, ValorPonto, LateralInfinitoEsquerda, LateralInfinitoDireita, MenosInfinito,
             MaisInfinito, Verticais, HorizontalEsquerda, HorizontalDireita, Oblíquas})
        input->setEnabled(true);
}

void Form10::writeNumber(QLabel* label, double value, int decimals) {
    label->setText(QString::fromStdString(infinite::labelNumber(value, decimals)));
}

void Form10::writeOutcome(QLabel* label, infinite::LimitResult result, int decimals) {
    using infinite::Outcome;
    switch (result.outcome) {
    case Outcome::Number:
        writeNumber(label, result.value, decimals);
        break;
    case Outcome::PlusInfinity:
    case Outcome::MinusInfinity:
        label->setFont(symbolLabelFont());
        label->setText(symbolText(result.outcome == Outcome::PlusInfinity ? QStringLiteral("+ ¥")
                                                                          : QStringLiteral("- ¥")));
        break;
    case Outcome::None:
        label->setFont(standInFont(QStringLiteral("Courier New"), 8.25, false));
        label->setText(QStringLiteral("não"));
        break;
    }
}

void Form10::Função1_Change() { LimparResultados(); }

void Form10::ValorPonto_Change() {
    uncheck(LateralInfinitoEsquerda);
    uncheck(LateralInfinitoDireita);
    Label12->clear();
    Label13->clear();
}

void Form10::Label12_Click() {
    Label12->clear();
    uncheck(LateralInfinitoEsquerda);
}
void Form10::Label12_DblClick() { Label12->clear(); }
void Form10::Label13_Click() {
    Label13->clear();
    uncheck(LateralInfinitoDireita);
}
void Form10::Label13_DblClick() { Label13->clear(); }
void Form10::Label7_Click() {
    Label7->clear();
    uncheck(MenosInfinito);
}
void Form10::Label7_DblClick() { Label7->clear(); }
void Form10::Label15_Click() {
    Label15->clear();
    uncheck(MaisInfinito);
}
void Form10::Label15_DblClick() { Label15->clear(); }

void Form10::ApagarGráfico_Click() {
    Picture1->ClearPicture();
    DesenharEixos();
    LimparResultados();
    GráficoDesenhado = false;
}

void Form10::CorGráfico_Click() {
    if (const auto chosen = platform().chooseColor(this, QColor::fromRgb(corGráfico_)))
        corGráfico_ = chosen->rgb();
}

void Form10::CorFundo_Click() {
    if (const auto chosen = platform().chooseColor(this, QColor::fromRgb(corFundo_)))
        corFundo_ = chosen->rgb();
    // Only the persistent surface takes the colour; the graph is erased even
    // when the dialog was cancelled.
    Picture1->setBackColor(corFundo_);
    DesenharEixos();
    GráficoDesenhado = false;
}

void Form10::EixosRad_Click() {
    if (frame_.EmRadianos) {
        EixosRad->setToolTip(QStringLiteral("Graduar o eixo das abcissas em radianos."));
        EixosRad->setText(QStringLiteral("Radianos"));
        EixosRad->setIcon(infinite::buttonFace(infinite::Face::Radianos));
        frame_.EmRadianos = false;
    } else {
        EixosRad->setToolTip(QStringLiteral("Graduar o eixo das abcissas em unidades."));
        EixosRad->setText(QStringLiteral("Unidades"));
        EixosRad->setIcon(infinite::buttonFace(infinite::Face::Unidades));
        frame_.EmRadianos = true;
    }
    DesenharEixos();
    LimparResultados();
    GráficoDesenhado = false;
}

void Form10::CopiarFunção_Click() {
    platform().clipboardClear();
    platform().clipboardSetImage(Picture1->Image());
}

void Form10::Exemplos_Click() {
    OrigemExemplos = 2;
    navigator().show(WindowId::Form5);
}

void Form10::message(const QString& text, bool withIcon) {
    platform().messageBox(this, text, withIcon ? Platform::Icon::Information : Platform::Icon::None,
                          QStringLiteral("Zentari"));
}

QString Form10::functionText() const { return Função1->text(); }

bool Form10::refusesDecimalComma(std::initializer_list<QLineEdit*> boxes) {
    return refuseText(boxes, eqn::misplacedComma, eqn::kMisplacedCommaMessage);
}
