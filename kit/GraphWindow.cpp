#include "kit/GraphWindow.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Layout.h"
#include "graph/core/Palette.h"
#include "graph/core/Platform.h"
#include "kit/Pictures.h"
#include "kit/Widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace kit {

namespace {

struct CommandText {
    const char* caption;
    const char* tip;
    kit::Face face;
};

CommandText commandText(GraphCommand command) {
    switch (command) {
    case GraphCommand::Desenhar:
        return {"Desenhar", "Desenhar o gráfico cuja expressão analítica foi escrita acima", kit::Face::Desenhar};
    case GraphCommand::Apagar: return {"Apagar", "Apagar o gráfico desenhado.", kit::Face::Apagar};
    case GraphCommand::Cor: return {"Cor", "Mudar a cor do gráfico.", kit::Face::Cor};
    case GraphCommand::Fundo: return {"Fundo", "Alterar a cor do fundo do gráfico.", kit::Face::Fundo};
    case GraphCommand::Radianos: return {"Radianos", "Graduar o eixo das abcissas em radianos.", kit::Face::Radianos};
    case GraphCommand::Copiar: return {"Copiar", "Copiar esta imagem para outra aplicação.", kit::Face::Copiar};
    case GraphCommand::Exemplos: return {"Exemplos", "Abrir a página com exemplos de funções.", kit::Face::Exemplos};
    }
    return {"", "", kit::Face::Desenhar};
}

// What the units/radians button shows in radian mode: the graduation a press switches to.
constexpr CommandText kUnidades{"Unidades", "Graduar o eixo das abcissas em unidades.", kit::Face::Radianos};

// A surface at the graph window's place; white unless it keeps the
// toolkit's own background.
Surface* makeSurface(QWidget* area, const char* name, bool white = true) {
    auto* s = new Surface(area);
    s->setObjectName(QString::fromUtf8(name));
    s->setGeometry(twipsRect(60, 1140, 9465, 9465));
    if (white) s->setBackColor(QColor(QBColor(15)));
    return s;
}

Overlay* makeArrowhead(Surface* surface, const QImage& picture, const char* name) {
    auto* o = new Overlay(surface, picture);
    if (name) o->setObjectName(QString::fromUtf8(name));
    return o;
}

}  // namespace

GraphWindow::GraphWindow(QWidget* area, const FrameStyle& style)
    : style_(style), graphColour_(QBColor(9)), backgroundColour_(QBColor(15)) {
    // The live surface lies under the persistent one.
    if (style.liveSurface) picture2_ = makeSurface(area, "Picture2", style.liveSurfaceWhite);
    picture1_ = makeSurface(area, "Picture1");
    // The arrowheads in the surface's device pixels (the screen's scale).
    const double ratio = picture1_->pixelRatio();
    image2_ = makeArrowhead(picture1_, ArrowheadUp(ratio), "Image2");
    image3_ = makeArrowhead(picture1_, ArrowheadRight(ratio), "Image3");
    if (picture2_ && style.liveSurfaceArrowheads) {
        // The live surface shows the arrowheads too while a graph grows.
        liveImage2_ = makeArrowhead(picture2_, ArrowheadUp(ratio), nullptr);
        liveImage3_ = makeArrowhead(picture2_, ArrowheadRight(ratio), nullptr);
    }
    if (style.graduationSettings) {
        passoX_ = kit::textBox(area, "PassoX", QStringLiteral("1"), {});
        passoY_ = kit::textBox(area, "PassoY", QStringLiteral("1"), {});
        auto setting = [area](const char* name, const char* tip) {
            auto* box = new QCheckBox(area);
            box->setObjectName(QString::fromUtf8(name));
            box->setChecked(true);
            box->setToolTip(QString::fromUtf8(tip));
            box->hide();
            return box;
        };
        marcaX_ = setting("MarcaX", "Valide esta opção para colocar marcas no eixo das abcissas.");
        marcaY_ = setting("MarcaY", "Valide esta opção para colocar marcas no eixo das ordenadas.");
        gradNumX_ = setting("GradNumX", "Valide esta opção para graduar numericamente o eixo das abcissas.");
        gradNumY_ = setting("GradNumY", "Valide esta opção para graduar numericamente o eixo das ordenadas.");
        passoX_->hide();
        passoY_->hide();
    }
    if (picture2_) picture2_->hide();
    picture1_->setAutoRedraw(true);
    picture1_->show();
}

Overlay* GraphWindow::addPicture(const QImage& picture, const QString& name) {
    auto* o = new Overlay(picture1_, picture);
    o->setObjectName(name);
    o->hide();
    pictures_.push_back(o);
    return o;
}

void GraphWindow::ColocarIcone(Overlay& picture, double a, double b) const {
    constexpr double kCentre = 0.6;  // half a 16-pixel picture, in margin units of the lessons' frame
    picture.MoveCentred(float(a), float(b), float(a - kCentre * frame_.MargemX), float(b + kCentre * frame_.MargemY));
}

void GraphWindow::setColours(const QColor& graph, const QColor& background) {
    graphColour_ = graph;
    backgroundColour_ = background;
}

GraduationSettings GraphWindow::graduation() const {
    GraduationSettings settings;
    if (!passoX_) return settings;  // fixed: steps of 1, every tick and number
    // A text that is not a number gives a step of 0, which draws no ticks.
    settings.PassoX = passoX_->text().toDouble();
    settings.PassoY = passoY_->text().toDouble();
    settings.MarcaX = marcaX_->isChecked();
    settings.MarcaY = marcaY_->isChecked();
    settings.GradNumX = gradNumX_->isChecked();
    settings.GradNumY = gradNumY_->isChecked();
    return settings;
}

void GraphWindow::DesenharEixos() {
    drawFrame(style_, frame_, graduation(), {.picture1 = *picture1_,
                                             .picture2 = picture2_,
                                             .pictures = pictures_,
                                             .image2 = image2_,
                                             .image3 = image3_,
                                             .liveImage2 = liveImage2_,
                                             .liveImage3 = liveImage3_});
    ++generation_;
}

void GraphWindow::erase() {
    picture1_->ClearPicture();
    DesenharEixos();
}

void GraphWindow::chooseGraphColour(Platform& platform, QWidget* parent) {
    if (const auto colour = platform.chooseColor(parent, graphColour_)) graphColour_ = *colour;
}

void GraphWindow::chooseBackground(Platform& platform, QWidget* parent) {
    if (const auto colour = platform.chooseColor(parent, backgroundColour_)) backgroundColour_ = *colour;
    // Only Picture1 takes the colour; the graph is erased even when cancelled.
    picture1_->setBackColor(backgroundColour_);
    DesenharEixos();
}

void GraphWindow::switchUnits(QToolButton* button) {
    frame_.EmRadianos = !frame_.EmRadianos;
    // Caption and tooltip name the graduation the next press switches to; the face stays.
    const CommandText text = frame_.EmRadianos ? kUnidades : commandText(GraphCommand::Radianos);
    button->setText(QString::fromUtf8(text.caption));
    button->setToolTip(QString::fromUtf8(text.tip));
    DesenharEixos();
}

QToolButton* graphCommandButton(QWidget* parent, const char* name, GraphCommand command, QRect geometry,
                                QSize iconSize) {
    const CommandText text = commandText(command);
    return kit::pictureButton(parent, name, QString::fromUtf8(text.caption), text.face, geometry, iconSize,
                              QString::fromUtf8(text.tip));
}

void GraphWindow::copy(Platform& platform) const {
    platform.clipboardClear();
    // The graph as the window shows it: with its balls, markers and arrowheads.
    platform.clipboardSetImage(picture1_->ImageAsShown());
}

}  // namespace kit
