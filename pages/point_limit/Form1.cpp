#include "pages/point_limit/Form1.h"

#include "graph/core/Fonts.h"
#include "graph/Overlay.h"
#include "graph/core/Palette.h"
#include "graph/Surface.h"
#include "pages/point_limit/Pictures.h"
#include "graph/core/Layout.h"
#include "kit/ProgramState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

using namespace point_limit;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// The red rectangles around the groups and the thin blue lines between the
// first four: decoration painted beneath the controls.
class GroupDecoration final : public QWidget {
public:
    GroupDecoration(QWidget* parent, std::vector<QRect> redBoxes, std::vector<QLine> blueLines)
        : QWidget(parent), boxes_(std::move(redBoxes)), lines_(std::move(blueLines)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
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

QFont labelFont() { return standInFont(QStringLiteral("MS Sans Serif"), 8.25, true); }
QFont textFont() { return standInFont(QStringLiteral("MS Sans Serif"), 8.25, false); }

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& title, QRect geometry,
                     const QString& family = QStringLiteral("Arial")) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromUtf8(name));
    g->setGeometry(geometry);
    g->setFont(standInFont(family, 8.25, true));
    setTextColour(g, kBlue);
    // The red rectangles drawn beneath frame the groups; the groups draw no
    // border of their own, only their blue caption at the top left.
    g->setStyleSheet(QStringLiteral(
        "QGroupBox { border: none; margin-top: 14px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; top: 2px; color: #0000ff; }"));
    return g;
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect geometry, QFont font = labelFont()) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setFont(font);
    setTextColour(l, kBlue);
    return l;
}

QLineEdit* makeText(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QString& tip, bool centred) {
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(QString::fromUtf8(name));
    t->setGeometry(geometry);
    t->setFont(textFont());
    t->setToolTip(tip);
    if (centred) t->setAlignment(Qt::AlignCenter);
    return t;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                         const QString& tip) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromUtf8(name));
    o->setGeometry(geometry);
    o->setFont(textFont());
    o->setToolTip(tip);
    setTextColour(o, Qt::black);
    return o;
}

QToolButton* makeButton(QWidget* parent, const char* name, const QString& caption, Face face,
                        QRect geometry, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setText(caption);
    b->setIcon(faceIcon(face));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const int iconSide = geometry.height() * 11 / 20;
    b->setIconSize(QSize(iconSide, iconSide));
    b->setGeometry(geometry);
    b->setFont(standInFont(QStringLiteral("MS Serif"), 6, false));
    b->setToolTip(tip);
    setTextColour(b, Qt::black);
    return b;
}

QButtonGroup* groupOf(QObject* owner, std::initializer_list<QRadioButton*> options) {
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* o : options) group->addButton(o);
    return group;
}

}  // namespace

Form1::Form1(Navigator& nav, Platform& platform, QWidget* parent)
    : PageWindow(WindowId::Form1, nav, platform, parent) {
    setObjectName(QStringLiteral("Form1"));
    buildControls();
    connectControls();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::buildControls() {
    QWidget* area = client();

    Label7 = new QLabel(QStringLiteral("LIMITE DE UMA FUNÇÃO NUM PONTO"), area);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(standInFont(QStringLiteral("Comic Sans MS"), 18, true));
    setTextColour(Label7, kRed);
    Label7->move(twipsPoint(1260, 360));
    Label7->adjustSize();

    // The graph window: the live surface lies under the persistent one.
    const QRect graph = twipsRect(60, 1140, 9465, 9465);
    Picture2 = new Surface(area);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(graph);
    Picture2->setBackColor(QColor(QBColor(15)));
    Picture1 = new Surface(area);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(graph);
    Picture1->setBackColor(QColor(QBColor(15)));

    const qreal dpr = devicePixelRatioF();
    const QImage fuchsia = filledBall(qRgb(255, 0, 255), dpr);
    const QImage purple = filledBall(qRgb(128, 0, 128), dpr);
    const QImage lime = filledBall(qRgb(0, 255, 0), dpr);
    const QImage red = filledBall(qRgb(255, 0, 0), dpr);
    const QImage blue = filledBall(qRgb(0, 0, 255), dpr);
    const QImage open = openBall(dpr);
    const std::array<QImage, 14> pictures = {fuchsia, purple, lime, red,  fuchsia, purple, lime,
                                             red,     open,   open, blue, blue,    blue,   open};
    for (int i = 0; i < 14; ++i) {
        Image1[i] = new Overlay(Picture1, pictures[i]);
        Image1[i]->setObjectName(QStringLiteral("Image1(%1)").arg(i));
    }
    Image2 = new Overlay(Picture1, ArrowheadUp());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = new Overlay(Picture1, ArrowheadRight());
    Image3->setObjectName(QStringLiteral("Image3"));

    // Branch 1.
    Frame2 = makeGroup(area, "Frame2", QStringLiteral("Expressão analítica à esquerda"),
                       twipsRect(9620, 180, 5530, 1395));
    makeLabel(Frame2, QStringLiteral("y ="), {8, 20, 26, 20},
              standInFont(QStringLiteral("Arial"), 8.25, true));
    Função1 = makeText(Frame2, "Função1", QStringLiteral("x+1"), {36, 18, 322, 22},
                       QStringLiteral("Escreva aqui a expressão analítica do 1º troço da função."),
                       false);
    makeLabel(Frame2, QStringLiteral("Até ao ponto de abcissa:"), {8, 44, 160, 20});
    FimEsq = makeText(Frame2, "FimEsq", QStringLiteral("2"), {170, 43, 64, 21},
                      QStringLiteral("Indique a abcissa do ponto onde termina o primeiro troço da função."),
                      true);
    makeLabel(Frame2, QStringLiteral("terminando com bola:"), {8, 68, 130, 20});
    Frame3 = new QWidget(Frame2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(140, 66, 224, 24);
    AbertaEsquerda = makeOption(Frame3, "AbertaEsquerda", QStringLiteral("aberta"), {0, 2, 64, 20},
                                QStringLiteral("Clique aqui para colocar uma bola aberta à direita deste troço."));
    FechadaEsquerda = makeOption(Frame3, "FechadaEsquerda", QStringLiteral("fechada"), {66, 2, 72, 20},
                                 QStringLiteral("Clique aqui para colocar uma bola fechada à direita deste troço."));
    SemBolaEsquerda = makeOption(Frame3, "SemBolaEsquerda", QStringLiteral("sem bola"), {142, 2, 80, 20},
                                 QStringLiteral("Clique aqui para que não seja desenhada  uma bola à direita deste troço."));
    bolaEsquerda = groupOf(this, {AbertaEsquerda, FechadaEsquerda, SemBolaEsquerda});

    // Separation line.
    Frame10 = makeGroup(area, "Frame10", QStringLiteral("Separação dos troços"),
                        twipsRect(9620, 1860, 5530, 615), QStringLiteral("MS Sans Serif"));
    DesenharLinha = new QCheckBox(QStringLiteral("Desenhar linha tracejada na separação"), Frame10);
    DesenharLinha->setObjectName(QStringLiteral("DesenharLinha"));
    DesenharLinha->setFont(textFont());
    DesenharLinha->setLayoutDirection(Qt::RightToLeft);  // text left of the box
    setTextColour(DesenharLinha, Qt::black);
    DesenharLinha->setChecked(true);
    DesenharLinha->adjustSize();
    DesenharLinha->move(8, 17);

    // Branch 2.
    Frame5 = makeGroup(area, "Frame5", QStringLiteral("Expressão analítica à direita"),
                       twipsRect(9620, 2760, 5530, 1335));
    makeLabel(Frame5, QStringLiteral("y ="), {8, 19, 26, 20},
              standInFont(QStringLiteral("Arial"), 8.25, true));
    Função2 = makeText(Frame5, "Função2", QStringLiteral("-x+1"), {36, 17, 322, 22},
                       QStringLiteral("Escreva aqui a expressão analítica do 2º troço da função."),
                       false);
    makeLabel(Frame5, QStringLiteral("Desde o ponto de abcissa:"), {8, 42, 160, 20});
    InícioDir = makeText(Frame5, "InícioDir", QStringLiteral("2"), {170, 41, 64, 21},
                         QStringLiteral("Indique a abcissa do ponto onde se inicia o segundo troço da função."),
                         true);
    makeLabel(Frame5, QStringLiteral("iniciando com bola:"), {8, 65, 130, 20});
    Frame6 = new QWidget(Frame5);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Frame6->setGeometry(140, 63, 224, 24);
    AbertaDireita = makeOption(Frame6, "AbertaDireita", QStringLiteral("aberta"), {0, 2, 64, 20},
                               QStringLiteral("Clique aqui para colocar uma bola aberta à esquerda deste troço."));
    FechadaDireita = makeOption(Frame6, "FechadaDireita", QStringLiteral("fechada"), {66, 2, 72, 20},
                                QStringLiteral("Clique aqui para colocar uma bola fechada à esquerda deste troço."));
    SemBolaDireita = makeOption(Frame6, "SemBolaDireita", QStringLiteral("sem bola"), {142, 2, 80, 20},
                                QStringLiteral("Clique aqui para que não seja desenhada  uma bola à esquerda deste troço."));
    bolaDireita = groupOf(this, {AbertaDireita, FechadaDireita, SemBolaDireita});

    // Extra point.
    Frame4 = makeGroup(area, "Frame4", QStringLiteral("Definição de mais  um ponto"),
                       twipsRect(9620, 4320, 5530, 855));
    makeLabel(Frame4, QStringLiteral("x ="), {40, 24, 26, 20});
    PontoX = makeText(Frame4, "PontoX", QStringLiteral("2"), {68, 22, 80, 22},
                      QStringLiteral("Escreva aqui a abcissa do ponto de que pretende."), true);
    makeLabel(Frame4, QStringLiteral("y ="), {200, 24, 26, 20});
    PontoY = makeText(Frame4, "PontoY", QStringLiteral("6"), {228, 22, 80, 22},
                      QStringLiteral("Escreva aqui a ordenada do ponto que pretende."), true);

    // One-sided limits.
    Frame7 = makeGroup(area, "Frame7", QStringLiteral("Limite"), twipsRect(9620, 5520, 5530, 2115));
    makeLabel(Frame7, QStringLiteral("No ponto  x ="), {8, 24, 92, 20});
    PontoLimite = makeText(Frame7, "PontoLimite", QStringLiteral("2"), {102, 22, 72, 22},
                           QStringLiteral("Escreva aqui a abcissa do ponto onde quer calcular o limite."),
                           true);
    LimiteEsquerda = makeOption(Frame7, "LimiteEsquerda", QStringLiteral("à esquerda"), {8, 60, 96, 20},
                                QStringLiteral("Clique aqui para calcular o limite à esquerda do ponto indicado."));
    LimiteDireita = makeOption(Frame7, "LimiteDireita", QStringLiteral("à direita"), {8, 98, 96, 20},
                               QStringLiteral("Clique aqui para calcular o limite à direita do ponto indicado."));
    limites = groupOf(this, {LimiteEsquerda, LimiteDireita});
    auto makeValue = [&](const char* name, int top) {
        makeLabel(Frame7, QStringLiteral("Valor:"), {112, top + 2, 44, 20});
        auto* value = new QLabel(Frame7);
        value->setObjectName(QString::fromUtf8(name));
        value->setGeometry(158, top, 120, 24);
        value->setAlignment(Qt::AlignCenter);
        value->setStyleSheet(QStringLiteral(
            "QLabel { border: 1px solid #808080; background: white; color: #ff0000; }"));
        value->setFont(labelFont());
        return value;
    };
    Label18 = makeValue("Label18", 58);
    Label19 = makeValue("Label19", 96);
    const QRect pauseButton(298, 44, twips(735), twips(735));
    Continuar = makeButton(Frame7, "Continuar", QStringLiteral("Continuar"), Face::Continuar,
                           pauseButton, QStringLiteral("Continua a geração do gráfico"));
    Parar = makeButton(Frame7, "Parar", QStringLiteral("Parar"), Face::Parar, pauseButton,
                       QStringLiteral("Suspende a geração do gráfico"));
    Parar->raise();

    // Speed.
    Frame8 = makeGroup(area, "Frame8", QStringLiteral("Velocidade"), twipsRect(9620, 8040, 5530, 1095));
    Frame8->setToolTip(QStringLiteral(
        "Utilize as setas nas extremidades ou a barra de deslocamento para alterar a velocidade dos movimentos."));
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame8);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // Faster to the right: the pause of a walk step is 10 - value milliseconds,
    // 10 at the left end, 0 at the right end, 5 at start.
    HScroll1->setRange(0, 10);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(5);
    HScroll1->setGeometry(12, 20, 344, 18);
    makeLabel(Frame8, QStringLiteral("(Clique sobre o cursor para parar o movimento)"), {12, 44, 344, 20})
        ->setAlignment(Qt::AlignCenter);

    // Options.
    FrameOpções = makeGroup(area, "FrameOpções", QStringLiteral("Opções"), twipsRect(9620, 9480, 5530, 1095));
    const int side = twips(615);
    const int gap = 4;
    int left = (FrameOpções->width() - 7 * side - 6 * gap) / 2;
    auto nextButton = [&](const char* name, const char* caption, Face face, const char* tip) {
        QToolButton* b = makeButton(FrameOpções, name, QString::fromUtf8(caption), face,
                                    {left, 24, side, side}, QString::fromUtf8(tip));
        left += side + gap;
        return b;
    };
    Desenhar = nextButton("Desenhar", "Desenhar", Face::Desenhar,
                          "Desenhar o gráfico cuja expressão analítica foi escrita acima");
    ApagarGráfico = nextButton("ApagarGráfico", "Apagar", Face::Apagar, "Apagar o gráfico desenhado.");
    CorGráfico = nextButton("CorGráfico", "Cor", Face::Cor, "Mudar a cor do gráfico.");
    CorFundo = nextButton("CorFundo", "Fundo", Face::Fundo, "Alterar a cor do fundo do gráfico.");
    EixosRad = nextButton("EixosRad", "Radianos", Face::Radianos,
                          "Graduar o eixo das abcissas em radianos.");
    CopiarFunção = nextButton("CopiarFunção", "Copiar", Face::Copiar,
                              "Copiar esta imagem para outra aplicação.");
    Exemplos = nextButton("Exemplos", "Exemplos", Face::Exemplos,
                          "Abrir a página com exemplos de funções.");

    // Hidden graduation settings.
    PassoX = makeText(area, "PassoX", QStringLiteral("1"), {}, {}, false);
    PassoY = makeText(area, "PassoY", QStringLiteral("1"), {}, {}, false);
    auto hiddenCheck = [&](const char* name, const char* tip) {
        auto* c = new QCheckBox(area);
        c->setObjectName(QString::fromUtf8(name));
        c->setChecked(true);
        c->setToolTip(QString::fromUtf8(tip));
        c->hide();
        return c;
    };
    PassoX->hide();
    PassoY->hide();
    MarcaX = hiddenCheck("MarcaX", "Valide esta opção para colocar marcas no eixo das abcissas.");
    MarcaY = hiddenCheck("MarcaY", "Valide esta opção para colocar marcas no eixo das ordenadas.");
    GradNumX = hiddenCheck("GradNumX", "Valide esta opção para graduar numericamente o eixo das abcissas.");
    GradNumY = hiddenCheck("GradNumY", "Valide esta opção para graduar numericamente o eixo das ordenadas.");

    // Decoration under the groups.
    auto outside = [](QWidget* w) { return w->geometry().adjusted(-3, -3, 2, 2); };
    QRect firstFour = outside(Frame2).united(outside(Frame4));
    auto between = [&](QWidget* above, QWidget* below) {
        const int y = (above->geometry().bottom() + below->geometry().top()) / 2;
        return QLine(firstFour.left() + 2, y, firstFour.right() - 2, y);
    };
    auto* decoration = new GroupDecoration(
        area, {firstFour, outside(Frame7), outside(Frame8), outside(FrameOpções)},
        {between(Frame2, Frame10), between(Frame10, Frame5), between(Frame5, Frame4)});
    decoration->setGeometry(twipsRect(0, 0, 15240, 10650));
    decoration->lower();
}

void Form1::connectControls() {
    connect(Desenhar, &QAbstractButton::clicked, this, &Form1::Desenhar_Click);
    connect(ApagarGráfico, &QAbstractButton::clicked, this, &Form1::ApagarGráfico_Click);
    connect(CorGráfico, &QAbstractButton::clicked, this, &Form1::CorGráfico_Click);
    connect(CorFundo, &QAbstractButton::clicked, this, &Form1::CorFundo_Click);
    connect(EixosRad, &QAbstractButton::clicked, this, &Form1::EixosRad_Click);
    connect(CopiarFunção, &QAbstractButton::clicked, this, &Form1::CopiarFunção_Click);
    connect(Exemplos, &QAbstractButton::clicked, this, &Form1::Exemplos_Click);
    connect(LimiteEsquerda, &QAbstractButton::clicked, this, &Form1::LimiteEsquerda_Click);
    connect(LimiteDireita, &QAbstractButton::clicked, this, &Form1::LimiteDireita_Click);
    connect(Parar, &QAbstractButton::clicked, this, &Form1::Parar_Click);
    connect(Continuar, &QAbstractButton::clicked, this, &Form1::Continuar_Click);
    connect(PontoLimite, &QLineEdit::textChanged, this, &Form1::PontoLimite_Change);
    for (QObject* w : std::initializer_list<QObject*>{AbertaEsquerda, FechadaEsquerda, AbertaDireita,
                                                      FechadaDireita, Label18, Label19})
        w->installEventFilter(this);
}

void Form1::Form_Load() {
    hideImages();
    ComPontoExtra = false;
    uncheckLimitOptions();
    GráficoDesenhado = false;
    frame_.EmRadianos = false;
    corGráfico_ = QColor(QBColor(9));
    corFundo_ = QColor(QBColor(15));
    AbertaEsquerda->setChecked(true);
    AbertaDireita->setChecked(true);
    Picture1->show();
    Picture2->hide();
}

void Form1::Form_Activate() {
    DesenharEixos();
    Função1->setFocus();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        // Swallowed, so the double-click does not select the option again.
        if (watched == AbertaEsquerda) { AbertaEsquerda_DblClick(); return true; }
        if (watched == FechadaEsquerda) { FechadaEsquerda_DblClick(); return true; }
        if (watched == AbertaDireita) { AbertaDireita_DblClick(); return true; }
        if (watched == FechadaDireita) { FechadaDireita_DblClick(); return true; }
        if (watched == Label18) { Label18_DblClick(); return true; }
        if (watched == Label19) { Label19_DblClick(); return true; }
    } else if (type == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label18) Label18_Click();
        if (watched == Label19) Label19_Click();
    }
    return PageWindow::eventFilter(watched, event);
}

// ---- The empty frame; erasing, colouring, graduating and copying the graph ------

void Form1::DesenharEixos() {
    GraduationSettings settings;
    settings.PassoX = PassoX->text().toDouble();
    settings.PassoY = PassoY->text().toDouble();
    settings.MarcaX = MarcaX->isChecked();
    settings.MarcaY = MarcaY->isChecked();
    settings.GradNumX = GradNumX->isChecked();
    settings.GradNumY = GradNumY->isChecked();
    DesenharEixosForm1(frame_, settings, *Picture1, *Picture2, Image1, *Image2, *Image3);
}

void Form1::hideImages() {
    for (Overlay* image : Image1) image->hide();
}

void Form1::uncheckAll(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
}

void Form1::uncheck(QButtonGroup* group, QAbstractButton* option) {
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(true);
}

void Form1::uncheckLimitOptions() { uncheckAll(limites); }

void Form1::ApagarGráfico_Click() {
    Picture1->ClearPicture();
    hideImages();
    Picture1->setAutoRedraw(true);
    DesenharEixos();
    uncheckLimitOptions();
    showResultNumber(Label18, QString());
    showResultNumber(Label19, QString());
    GráficoDesenhado = false;
}

void Form1::CorGráfico_Click() {
    if (const auto colour = platform().chooseColor(this, corGráfico_)) corGráfico_ = *colour;
}

void Form1::CorFundo_Click() {
    if (const auto colour = platform().chooseColor(this, corFundo_)) corFundo_ = *colour;
    // The graph is erased even when the dialog was cancelled.
    Picture1->setBackColor(corFundo_);
    DesenharEixos();
    uncheckLimitOptions();
    GráficoDesenhado = false;
}

void Form1::EixosRad_Click() {
    if (frame_.EmRadianos) {
        EixosRad->setToolTip(QStringLiteral("Graduar o eixo das abcissas em radianos."));
        EixosRad->setText(QStringLiteral("Radianos"));
        frame_.EmRadianos = false;
    } else {
        EixosRad->setToolTip(QStringLiteral("Graduar o eixo das abcissas em unidades."));
        EixosRad->setText(QStringLiteral("Unidades"));
        frame_.EmRadianos = true;
    }
    DesenharEixos();
    GráficoDesenhado = false;
}

void Form1::CopiarFunção_Click() {
    platform().clipboardClear();
    platform().clipboardSetImage(Picture1->Image());
}

void Form1::Exemplos_Click() {
    OrigemExemplos = 1;
    navigator().show(WindowId::Form5);
}

void Form1::AbertaEsquerda_DblClick() { uncheckAll(bolaEsquerda); }
void Form1::FechadaEsquerda_DblClick() { uncheckAll(bolaEsquerda); }
void Form1::AbertaDireita_DblClick() { uncheckAll(bolaDireita); }
void Form1::FechadaDireita_DblClick() { uncheckAll(bolaDireita); }
