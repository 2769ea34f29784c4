#include "tools/page_pictures/PagePictures.h"

#include "app/WindowId.h"
#include "graph/core/Fonts.h"
#include "graph/core/Platform.h"
#include "graph/core/ManualClock.h"
#include "kit/AppNavigator.h"
#include "shell/PageChrome.h"
#include "shell/WindowFactory.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#ifndef ZENTARI_PICTURE_SCREEN
#error "ZENTARI_PICTURE_SCREEN must name the offscreen screen's configuration file"
#endif

namespace page_pictures {

namespace {

// Where a mark stands beside its control.
enum class Side { Left, Right, Above, Below };

struct MarkPlace {
    const char* control;           // object name, or a path "Frame/Name"
    Side side;
    const char* beside = nullptr;  // the mark stands by this control instead (a caption of `control`)
};

// A crop of the window. A picture is one piece, or several stacked when the
// controls it shows lie too far apart for the viewer's page.
struct Piece {
    std::vector<const char*> around;   // controls the crop holds (with its marks)
    std::vector<MarkPlace> marks;
    int maxHeight = 0;                 // window pixels kept from the top; 0: all
    bool alignRight = false;           // stacked against the right edge (it lies to the right)
    const char* openMenu = nullptr;    // a menu of the menu bar, drawn open
    int skipTop = 0;                   // window pixels left out at the top (before maxHeight)
};

struct PictureLayout {
    const char* name;
    std::vector<Piece> pieces;
};

struct WindowPictures {
    WindowId id;
    std::vector<PictureLayout> pictures;
};

constexpr int kMarkDiameter = 15;
constexpr int kMarkGap = 2;     // between a mark and its control
constexpr int kMargin = 6;      // picture pixels around a crop's controls and marks
constexpr int kSheet = 24;      // white room around a window, for marks beside its edge
constexpr int kPieceGap = 13;   // between stacked pieces, a dashed line in its middle

// The pictures, window by window, in the order they are opened.
const std::vector<WindowPictures>& windowPictures() {
    static const std::vector<WindowPictures> all = {
        {WindowId::Form2,
         {{"titulo.png",
           {{{"FicheiroMenu", "Instruções"},
             {{"FicheiroMenu", Side::Above},
              {"ConceitoLimite", Side::Above},
              {"ConceitoContinuidade", Side::Above},
              {"LimitePonto", Side::Above},
              {"LimitesInfinitos", Side::Above},
              {"Instruções", Side::Above}},
             0, false, "Ficheiro"},
            {{"Comentários", "FunçõesDefinidas"},
             {{"Comentários", Side::Above}, {"Sintaxe", Side::Above}, {"FunçõesDefinidas", Side::Above}},
             0, true}}}}},
        {WindowId::Form7,
         // The graph window's cover down to the end of the definition in its box.
         {{"limite.png", {{{"Image5"}, {}, 328, false, nullptr, 36}}},
          {"limite-opcoes.png",
           {{{"Opções"},
             {{"Opções/Seguinte", Side::Below},
              {"Opções/Anterior", Side::Below},
              {"Opções/Parar", Side::Below},
              {"Opções/Label3", Side::Right},
              {"Opções/HScroll1", Side::Below}}}}}}},
        {WindowId::Form8,
         {{"continuidade-opcoes.png",
           {{{"Opções"},
             {{"Opções/Seguinte", Side::Below},
              {"Opções/Anterior", Side::Below},
              {"Opções/Label3", Side::Right}}}}}}},
        {WindowId::Form1,
         {{"ponto-entradas.png",
           {{{"Frame2", "Frame10", "Frame5", "Frame4"},
             {{"Função1", Side::Right},
              {"FimEsq", Side::Right},
              {"SemBolaEsquerda", Side::Right},
              {"DesenharLinha", Side::Right},
              {"Função2", Side::Right},
              {"InícioDir", Side::Right},
              {"SemBolaDireita", Side::Right},
              {"PontoY", Side::Right}}}}},
          {"ponto-comandos.png",
           {{{"FrameOpções"},
             {{"Desenhar", Side::Below},
              {"ApagarGráfico", Side::Below},
              {"CorGráfico", Side::Below},
              {"CorFundo", Side::Below},
              {"EixosRad", Side::Below},
              {"CopiarFunção", Side::Below},
              {"Exemplos", Side::Below}}}}},
          {"ponto-limites.png",
           {{{"Frame7", "Frame8"},
             {{"PontoLimite", Side::Right},
              {"LimiteEsquerda", Side::Right},
              {"LimiteDireita", Side::Right},
              {"Label18", Side::Right},
              {"Label19", Side::Right},
              {"Frame7/Parar", Side::Below},
              {"HScroll1", Side::Above}}}}},
          // The page's title and the graph window down to the x axis's numbers, at full size.
          {"ponto-janela.png", {{{"Label7", "Picture1"}, {}, 410}}}}},
        {WindowId::Form5,
         {{"exemplos.png",
           {{{"FrameFinitos/Label1", "FrameFinitos/Command1", "FrameFinitos/Command4"},
             {{"FrameFinitos/Command1", Side::Left}}},
            {{"Fechar"}, {{"Fechar", Side::Left}}, 0, true}}}}},
        {WindowId::Form10,
         {{"infinitos-entradas.png",
           {{{"Frame2", "FrameOpções"},
             {{"Função1", Side::Right},
              {"DesenharGráfico", Side::Below},
              {"ApagarGráfico", Side::Below},
              {"CorGráfico", Side::Below},
              {"CorFundo", Side::Below},
              {"CopiarFunção", Side::Below},
              {"EixosRad", Side::Below},
              {"Exemplos", Side::Below}}}}},
          {"infinitos-limites.png",
           {{{"LimitesLaterais", "Frame1"},
             {{"ValorPonto", Side::Right},
              {"LateralInfinitoEsquerda", Side::Right},
              {"LateralInfinitoDireita", Side::Right},
              {"Label12", Side::Right},
              {"Label13", Side::Right},
              {"MenosInfinito", Side::Left},
              {"MaisInfinito", Side::Left},
              {"Label7", Side::Right},
              {"Label15", Side::Right}}}}},
          {"infinitos-assimptotas.png",
           {{{"Frame3"},
             {{"Verticais", Side::Right},
              {"Oblíquas", Side::Right},
              {"HorizontalEsquerda", Side::Right},
              {"HorizontalDireita", Side::Right}}}}},
          {"infinitos-janela.png", {{{"Label1", "Picture1"}, {}, 410}}}}},
        {WindowId::Form11,
         {{"visualizador.png",
           {{{"Command1", "SetaE", "Label3", "Label4"},
             {{"Command1", Side::Right}, {"SetaE", Side::Below}, {"SetaD", Side::Below}, {"Label2", Side::Below}}}}}}},
    };
    return all;
}

// The platform of the rendering: nothing waits, nothing leaves the process,
// and a message box at opening is a fault of the page, reported.
class QuietPlatform final : public Platform {
public:
    QStringList messages;
    void messageBox(QWidget*, const QString& text, Icon, const QString&) override { messages << text; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    void clipboardClear() override {}
    void clipboardSetImage(const QImage&) override {}
    std::int64_t now() const override { return clock.now(); }
    std::unique_ptr<Alarm> alarm() override { return clock.alarm(); }
    ManualClock clock;  // the animations run at once, when asked
};

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// Delivers what opening the rendering's windows posted to them (their
// layout, the graph surfaces' flushes), and nothing of any other window.
void settle(const kit::AppNavigator& nav) {
    for (int i = 0; i < 3; ++i)
        for (int id = int(WindowId::Form1); id <= int(WindowId::Form11); ++id) {
            QWidget* w = nav.find(WindowId(id));
            if (!w) continue;
            QCoreApplication::sendPostedEvents(w);
            for (QObject* o : w->findChildren<QObject*>()) QCoreApplication::sendPostedEvents(o);
        }
}

QObject* findPath(QWidget* window, const QString& path) {
    QObject* at = window;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        QObject* next = at->findChild<QObject*>(name);
        if (!next) fail(QStringLiteral("%1: no control %2").arg(window->objectName(), path));
        at = next;
    }
    return at;
}

QMenuBar* menuBarOf(QWidget* window) {
    auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MenuBar"));
    if (!bar) fail(QStringLiteral("%1 has no menu bar").arg(window->objectName()));
    return bar;
}

// Where a control is in its window; for a radio button or a check box only
// as far as its text goes, so a mark beside it sits by the caption.
QRect placeInWindow(QWidget* window, const QString& path, QMenu* open, QPoint openAt) {
    QObject* found = findPath(window, path);
    if (auto* action = qobject_cast<QAction*>(found)) {
        if (open && open->actions().contains(action))
            return open->actionGeometry(action).translated(openAt);
        QMenuBar* bar = menuBarOf(window);
        const QRect r = bar->actionGeometry(action);
        if (r.isEmpty()) fail(QStringLiteral("%1: %2 is not on the menu bar").arg(window->objectName(), path));
        return r.translated(bar->mapTo(window, QPoint(0, 0)));
    }
    auto* widget = qobject_cast<QWidget*>(found);
    if (!widget) fail(QStringLiteral("%1: %2 is not a control").arg(window->objectName(), path));
    QRect r(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget))
        r.setWidth(std::min(r.width(), widget->sizeHint().width()));
    return r;
}

// The centre of a mark beside `target` (window pixels) for a picture drawn at
// `scale`: the mark keeps its size in the picture whatever the scale.
QPointF markCentre(const QRect& target, Side side, double scale) {
    const QRectF t(target);
    const double reach = (kMarkGap + kMarkDiameter / 2.0) / scale;
    QPointF c;
    switch (side) {
    case Side::Left: c = QPointF(t.left() - reach, t.center().y()); break;
    case Side::Right: c = QPointF(t.right() + reach, t.center().y()); break;
    case Side::Above: c = QPointF(t.center().x(), t.top() - reach); break;
    case Side::Below: c = QPointF(t.center().x(), t.bottom() + reach); break;
    }
    return c;
}

QRectF markAround(QPointF centre, double scale) {
    const double r = kMarkDiameter / 2.0 / scale;
    return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
}

void drawMark(QPainter& p, const QRectF& mark, int number) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(214, 0, 0));
    p.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
    QFont font(standInFamily(QStringLiteral("Arial")));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(mark.translated(0, 0.5), Qt::AlignCenter, QString::number(number));
    p.restore();
}

struct RenderedPiece {
    QImage image;       // device pixels, no ratio set yet
    double scale = 1;
    std::vector<Callout> callouts;
    QRect inWindow;     // the window's device pixels it shows (may reach into the sheet)
    bool menuOpen = false;
};

// A window's logical coordinate in the device pixels of an image at `ratio`.
int device(double logical, double ratio) { return int(std::lround(logical * ratio)); }

// The same pixels, read as plain device pixels (no ratio), for copying 1:1.
QImage asDevicePixels(QImage image) {
    image.setDevicePixelRatio(1);
    return image;
}

RenderedPiece renderPiece(QWidget* window, const QImage& whole, const Piece& piece) {
    // Layout in window (logical) pixels; pixels copied in device pixels at
    // the ratio the window was grabbed at.
    const double ratio = whole.devicePixelRatio();
    const QSize logicalWhole = (QSizeF(whole.size()) / ratio).toSize();
    const int sheetDevice = device(kSheet, ratio);
    // The window on a white sheet a little larger than it, so that a mark
    // may stand beside a control at the window's edge.
    QImage canvas(whole.size() + QSize(2 * sheetDevice, 2 * sheetDevice), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter sheet(&canvas);
    sheet.drawImage(QPoint(sheetDevice, sheetDevice), asDevicePixels(whole));
    QRect wanted;
    QMenu* open = nullptr;
    QPoint openAt;
    if (piece.openMenu) {
        // The drop-down as it opens under its title.
        open = qobject_cast<QMenu*>(findPath(window, QString::fromUtf8(piece.openMenu)));
        if (!open) fail(QStringLiteral("%1: no menu %2").arg(window->objectName(), piece.openMenu));
        open->ensurePolished();
        open->resize(open->sizeHint());
        const QRect title = placeInWindow(window, open->menuAction()->objectName(), nullptr, {});
        openAt = title.bottomLeft() + QPoint(0, 1);
        sheet.drawImage(QPoint(device(openAt.x(), ratio), device(openAt.y(), ratio)) +
                            QPoint(sheetDevice, sheetDevice),
                        asDevicePixels(open->grab().toImage()));
        wanted = QRect(openAt, open->size());
    }
    sheet.end();
    for (const char* name : piece.around) wanted |= placeInWindow(window, QString::fromUtf8(name), open, openAt);
    std::vector<QRect> targets, besides;
    for (const MarkPlace& m : piece.marks) {
        targets.push_back(placeInWindow(window, QString::fromUtf8(m.control), open, openAt));
        besides.push_back(m.beside ? placeInWindow(window, QString::fromUtf8(m.beside), open, openAt) : targets.back());
    }

    // Full size when the crop fits the viewer's width; a wider one is drawn
    // smaller, down to kMinCropScale, its marks keeping their size.
    const QRect sheetRect(0, 0, logicalWhole.width() + 2 * kSheet, logicalWhole.height() + 2 * kSheet);
    double scale = 1;
    QRect crop;
    std::vector<QPointF> centres;
    for (int pass = 0; pass < 4; ++pass) {
        QRectF reach(wanted);
        centres.clear();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            centres.push_back(markCentre(besides[i], piece.marks[i].side, scale));
            reach |= markAround(centres.back(), scale);
        }
        const int margin = int(std::ceil(kMargin / scale));
        crop = reach.toAlignedRect().adjusted(-margin, -margin, margin, margin).translated(kSheet, kSheet) &
               sheetRect;
        if (crop.width() * scale <= kMaxWidth) break;
        scale = std::max(kMinCropScale, double(kMaxWidth) / crop.width());
    }
    if (piece.skipTop > 0) crop.setTop(crop.top() + piece.skipTop);
    if (piece.maxHeight > 0) crop.setHeight(std::min(crop.height(), piece.maxHeight));
    // A crop that still outgrows the viewer's page keeps its top left corner;
    // the test reports the marks that fall out.
    crop.setWidth(std::min(crop.width(), int(kMaxWidth / scale)));
    crop.setHeight(std::min(crop.height(), int(kMaxHeight / scale)));

    RenderedPiece out;
    out.scale = scale;
    out.menuOpen = open != nullptr;
    // The crop's device pixels: as many as its logical pixels take at the ratio.
    const QRect cropDevice = QRect(device(crop.left(), ratio), device(crop.top(), ratio),
                                   device(crop.width(), ratio), device(crop.height(), ratio)) &
                             canvas.rect();
    out.image = canvas.copy(cropDevice);
    out.inWindow = cropDevice.translated(-sheetDevice, -sheetDevice);
    if (scale < 1)
        out.image = out.image.scaled(std::min(device(kMaxWidth, ratio), device(crop.width() * scale, ratio)),
                                     std::min(device(kMaxHeight, ratio), device(crop.height() * scale, ratio)),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF origin = crop.topLeft() - QPoint(kSheet, kSheet);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        QRect mark(0, 0, kMarkDiameter, kMarkDiameter);
        mark.moveCenter(((centres[i] - origin) * scale).toPoint());
        const QRect target =
            QRectF((QPointF(targets[i].topLeft()) - origin) * scale, QSizeF(targets[i].size()) * scale).toAlignedRect();
        out.callouts.push_back({0, QString::fromUtf8(piece.marks[i].control), mark, target});
    }
    return out;
}

Picture render(QWidget* window, const QImage& whole, const PictureLayout& layout) {
    const double ratio = whole.devicePixelRatio();
    Picture picture;
    picture.name = QString::fromUtf8(layout.name);
    picture.window = window->objectName();
    std::vector<RenderedPiece> pieces;
    const int gap = device(kPieceGap, ratio);
    QSize size(0, -gap);
    for (const Piece& piece : layout.pieces) {
        pieces.push_back(renderPiece(window, whole, piece));
        size = QSize(std::max(size.width(), pieces.back().image.width()),
                     size.height() + gap + pieces.back().image.height());
    }
    picture.image = QImage(size, QImage::Format_RGB32);
    picture.image.fill(Qt::white);
    std::vector<QPoint> at;  // each piece's top-left corner, device pixels
    {
        QPainter p(&picture.image);
        int top = 0;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const RenderedPiece& piece = pieces[k];
            if (k > 0) {
                // The cut between two crops of the window.
                p.setPen(QPen(QColor(160, 160, 160), std::max(1L, std::lround(ratio)), Qt::DashLine));
                const int y = top - gap / 2 - std::max(1, device(1, ratio));
                p.drawLine(0, y, size.width() - 1, y);
            }
            const int left = layout.pieces[k].alignRight ? size.width() - piece.image.width() : 0;
            p.drawImage(left, top, piece.image);
            at.push_back(QPoint(left, top));
            top += piece.image.height() + gap;
        }
    }
    // The marks in the picture's logical pixels, drawn at its ratio.
    picture.image.setDevicePixelRatio(ratio);
    QPainter p(&picture.image);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        RenderedPiece& piece = pieces[k];
        const QPointF offset = QPointF(at[k]) / ratio;
        for (Callout& c : piece.callouts) {
            c.number = int(picture.callouts.size()) + 1;
            const QRectF mark = QRectF(c.mark).translated(offset);
            c.mark = mark.toRect();
            c.target = QRectF(c.target).translated(offset).toRect();
            drawMark(p, mark, c.number);
            picture.callouts.push_back(c);
        }
        picture.pieces.push_back({piece.inWindow, at[k], piece.scale, piece.menuOpen});
        picture.scale = k == 0 ? piece.scale : std::min(picture.scale, piece.scale);
    }
    return picture;
}

// Shows a window as a user first meets it: the pages from the title page's
// menus, the examples window from the point-limit page's button.
QWidget* open(kit::AppNavigator& nav, WindowId id) {
    QWidget* title = nav.find(WindowId::Form2);
    auto trigger = [&](QWidget* from, const char* item) {
        auto* action = from ? from->findChild<QAction*>(QString::fromUtf8(item)) : nullptr;
        if (!action) fail(QStringLiteral("no menu item %1").arg(item));
        action->trigger();
    };
    switch (id) {
    case WindowId::Form2: nav.show(WindowId::Form2); break;
    case WindowId::Form7: trigger(title, "ConceitoLimite"); break;
    case WindowId::Form8: trigger(title, "ConceitoContinuidade"); break;
    case WindowId::Form1: trigger(title, "LimitePonto"); break;
    case WindowId::Form10: trigger(title, "LimitesInfinitos"); break;
    case WindowId::Form11: trigger(title, "Comentários"); break;
    case WindowId::Form5: {
        trigger(title, "LimitePonto");
        settle(nav);
        QWidget* page = nav.find(WindowId::Form1);
        auto* button = page ? page->findChild<QAbstractButton*>(QStringLiteral("Exemplos")) : nullptr;
        if (!button) fail(QStringLiteral("no Exemplos button on the point-limit page"));
        button->click();
        break;
    }
    default: fail(QStringLiteral("no way to open window %1").arg(int(id)));
    }
    settle(nav);
    QWidget* w = nav.find(id);
    if (!w || !w->isVisible()) fail(QStringLiteral("window %1 did not open").arg(int(id)));
    return w;
}

} // namespace

void useOffscreenScreen() {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZENTARI_PICTURE_SCREEN);
    // One window pixel per picture pixel, whatever scaling the user asks of the program.
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
        qunsetenv(scaling);
}

void prepareApplication() {
    installFontSubstitutions();
    QFont standard(QStringLiteral("MS Sans Serif"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

namespace {

// The program's windows, never shown on the screen: rendering a picture
// while the program runs opens them without a flash.
QWidget* createUnseen(WindowId id, kit::Navigator& nav, Platform& platform) {
    QWidget* w = createWindow(id, nav, platform);
    if (w) w->setAttribute(Qt::WA_DontShowOnScreen);
    return w;
}

// Renders the pictures of the windows `ids` (in the order of windowPictures()).
std::vector<Picture> renderWindows(const std::vector<WindowId>& ids, std::vector<Window>* windows) {
    QuietPlatform platform;
    std::vector<Picture> pictures;
    kit::AppNavigator nav(platform, &createUnseen, &pageChrome, [] {});
    open(nav, WindowId::Form2);
    for (const WindowPictures& w : windowPictures()) {
        if (std::find(ids.begin(), ids.end(), w.id) == ids.end()) continue;
        QWidget* window = open(nav, w.id);
        if (!platform.messages.isEmpty())
            fail(QStringLiteral("window %1 showed a message at opening: %2")
                     .arg(int(w.id))
                     .arg(platform.messages.join(QStringLiteral(" / "))));
        // At the ratio of the screen the window is on: its device pixels.
        const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (windows) windows->push_back({window->objectName(), whole});
        for (const PictureLayout& layout : w.pictures) pictures.push_back(render(window, whole, layout));
        // Back to the title page, as a user closes a window to open the next.
        if (w.id == WindowId::Form5) {
            if (auto* fechar = window->findChild<QAbstractButton*>(QStringLiteral("Fechar"))) fechar->click();
            nav.close(WindowId::Form1);
        } else if (w.id != WindowId::Form2) {
            nav.close(w.id);
        }
        settle(nav);
    }
    return pictures;  // every window goes with the navigator, before the platform
}

}  // namespace

std::vector<Picture> renderAll(std::vector<Window>* windows) {
    std::vector<WindowId> ids;
    for (const WindowPictures& w : windowPictures()) ids.push_back(w.id);
    return renderWindows(ids, windows);
}

std::vector<Picture> renderWindowOf(const QString& name) {
    for (const WindowPictures& w : windowPictures())
        for (const PictureLayout& layout : w.pictures)
            if (name == QString::fromUtf8(layout.name)) return renderWindows({w.id}, nullptr);
    return {};
}

QImage LivePictures::operator()(const QString& source, qreal ratio) {
    const QString prefix = resourcePath(QString());
    if (ratio == 1 || !source.startsWith(prefix)) return {};
    const QString name = source.mid(prefix.size());
    if (ratio != ratio_) {
        made_.clear();
        ratio_ = ratio;
    }
    if (const auto it = made_.find(name); it != made_.end()) return it->second;
    // A text box's cursor is drawn or not as it blinks: not blinking, the
    // pictures are the same at every run.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flash = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    try {
        for (Picture& p : renderWindowOf(name))
            if (p.image.devicePixelRatio() == ratio) made_[p.name] = p.image;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Zentari: the picture %s could not be made (%s)\n", qPrintable(name), e.what());
    }
    hints->setCursorFlashTime(flash);
    // Not made (or on a screen of another ratio): the compiled-in picture.
    made_.try_emplace(name, QImage());
    return made_[name];
}

QString resourcePath(const QString& name) { return QStringLiteral(":/viewers/instrucoes/paginas/") + name; }

} // namespace page_pictures
