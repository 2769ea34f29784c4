#include "kit/PageWindow.h"

#include "graph/core/Layout.h"
#include "interpreter/TypedText.h"
#include "kit/Animation.h"
#include "kit/Widgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <optional>
#include <string>

namespace {

// Windows that carry a menu bar, in the column order of the menu table.
constexpr std::array<WindowId, 5> menuWindows = {WindowId::Form2, WindowId::Form1, WindowId::Form10,
                                                 WindowId::Form7, WindowId::Form8};

std::optional<std::size_t> menuColumn(WindowId id) {
    for (std::size_t i = 0; i < menuWindows.size(); ++i)
        if (menuWindows[i] == id) return i;
    return std::nullopt;
}

using Handler = void (PageWindow::*)();

struct MenuItem {
    const char* caption;
    bool inFicheiro;                       // inside the "Ficheiro" drop-down
    std::array<const char*, 5> names;      // control name per window, nullptr when absent
};

// The menu bar: same items in the same order everywhere; each full-size page
// leaves out the item that would open itself.
const std::array<MenuItem, 10> menuItems = {{
    {"Fechar esta página", true, {nullptr, "FecharPágina", "FecharPágina", "FecharPágina", "FecherPágina"}},
    {"Abandonar o programa", true, {"Sair", "Abandonar", "AbandonarPrograma", "AbandonarPrograma", "AbandonarPrograma"}},
    {"Conceito de limite", false, {"ConceitoLimite", "ConceitoLimite", "ConceitoLimite", nullptr, "ConceitoLimite"}},
    {"Conceito de continuidade", false, {"ConceitoContinuidade", "ConceitoContinuidade", "ConceitoContinuidade", "ConceitoContinuidade", nullptr}},
    {"Limite num ponto", false, {"LimitePonto", nullptr, "LimitePonto", "LimitePonto", "LimitePonto"}},
    {"Limites infinitos", false, {"LimitesInfinitos", "LimitesInfinitos", nullptr, "LimitesInfinitos", "LimitesInfinitos"}},
    {"Instruções", false, {"Instruções", "Instruções", "Instruções", "Instruções", "Instruções"}},
    {"Comentários", false, {"Comentários", "Comentários", "Comentários", "Comentários", "Comentários"}},
    {"Sintaxe", false, {"Sintaxe", "Sintaxe", "Sintaxe", "Sintaxe", "Sintaxe"}},
    {"Funções definidas", false, {"FunçõesDefinidas", "FunçõesDefinidas", "FunçõesDefinidas", "FunçõesDefinidas", "FunçõesDefinidas"}},
}};

// The continuity lesson's own spelling of the last item.
constexpr const char* form8DefinedFunctionsCaption = "Funções definitas";

struct PageGeometry {
    int left, top, width, height;  // layout units
};

PageGeometry pageGeometry(WindowId id) {
    if (id == WindowId::Form8) return {120, 690, 15345, 10650};
    return {120, 690, 15240, 10650};
}

} // namespace

PageWindow::PageWindow(WindowId self, Navigator& nav, Platform& platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      self_(self), nav_(nav), platform_(platform) {
    setWindowTitle(QStringLiteral("ZENTARI"));
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    setCentralWidget(area);
    buildMenuBar();

    // The page's controls are laid out in the area below the menu bar, which
    // has the page's full design size.
    const PageGeometry g = pageGeometry(self);
    setFixedSize(twips(g.width), twips(g.height) + menuBar()->sizeHint().height());
    placeTopLevel(this, twipsPoint(g.left, g.top));
}

PageWindow::~PageWindow() = default;

void PageWindow::buildMenuBar() {
    const auto column = menuColumn(self_);
    if (!column) return;

    struct Named {
        const char* name;
        Handler handler;
    };
    static const Named handlers[] = {
        {"Sair", &PageWindow::Sair_Click},
        {"Abandonar", &PageWindow::Abandonar_Click},
        {"AbandonarPrograma", &PageWindow::AbandonarPrograma_Click},
        {"FecharPágina", &PageWindow::FecharPágina_Click},
        {"FecherPágina", &PageWindow::FecherPágina_Click},
        {"ConceitoLimite", &PageWindow::ConceitoLimite_Click},
        {"ConceitoContinuidade", &PageWindow::ConceitoContinuidade_Click},
        {"LimitePonto", &PageWindow::LimitePonto_Click},
        {"LimitesInfinitos", &PageWindow::LimitesInfinitos_Click},
        {"Instruções", &PageWindow::Instruções_Click},
        {"Comentários", &PageWindow::Comentários_Click},
        {"Sintaxe", &PageWindow::Sintaxe_Click},
        {"FunçõesDefinidas", &PageWindow::FunçõesDefinidas_Click},
    };
    auto handlerFor = [](const char* name) -> Handler {
        for (const Named& h : handlers)
            if (qstrcmp(h.name, name) == 0) return h.handler;
        return nullptr;
    };

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setNativeMenuBar(false);
    QMenu* ficheiro = bar->addMenu(QStringLiteral("Ficheiro"));
    ficheiro->setObjectName(QStringLiteral("Ficheiro"));
    ficheiro->menuAction()->setObjectName(QStringLiteral("FicheiroMenu"));

    for (const MenuItem& item : menuItems) {
        const char* name = item.names[*column];
        if (!name) continue;
        QString caption = QString::fromUtf8(item.caption);
        if (self_ == WindowId::Form8 && qstrcmp(name, "FunçõesDefinidas") == 0)
            caption = QString::fromUtf8(form8DefinedFunctionsCaption);
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, handlerFor(name));
        if (item.inFicheiro)
            ficheiro->addAction(action);
        else
            bar->addAction(action);
    }
}

void PageWindow::message(const QString& text, bool withIcon) {
    platform_.messageBox(this, text, withIcon ? Platform::Icon::Information : Platform::Icon::None,
                         QStringLiteral("Zentari"));
}

bool PageWindow::refusesTypedText(std::initializer_list<QLineEdit*> boxes, QAbstractButton* option) {
    for (QLineEdit* box : boxes) {
        const std::optional<std::string> refusal = eqn::typedTextRefusal(box->text().toStdString());
        if (!refusal) continue;
        message(QString::fromStdString(*refusal));
        if (option) kit::uncheck(option);
        box->setFocus();
        return true;
    }
    return false;
}

void PageWindow::activate() {
    if (!closing_) Form_Activate();
}

void PageWindow::markClosing() {
    closing_ = true;
    for (kit::Runner* runner : runners_) runner->stop();
}

void PageWindow::discard() {
    markClosing();
    hide();
    deleteLater();
}

void PageWindow::goToPage(WindowId target) {
    if (self_ == WindowId::Form2)
        nav_.show(target);
    else
        nav_.closeAndShow(self_, target);
}

void PageWindow::Sair_Click() { nav_.endProgram(); }
void PageWindow::Abandonar_Click() { nav_.endProgram(); }
void PageWindow::AbandonarPrograma_Click() { nav_.endProgram(); }
void PageWindow::FecharPágina_Click() { nav_.close(self_); }
void PageWindow::FecherPágina_Click() { nav_.close(self_); }
void PageWindow::ConceitoLimite_Click() { goToPage(WindowId::Form7); }
void PageWindow::ConceitoContinuidade_Click() { goToPage(WindowId::Form8); }
void PageWindow::LimitePonto_Click() { goToPage(WindowId::Form1); }
void PageWindow::LimitesInfinitos_Click() { goToPage(WindowId::Form10); }
void PageWindow::Instruções_Click() { nav_.show(WindowId::Form6); }
void PageWindow::Comentários_Click() { nav_.show(WindowId::Form11); }
void PageWindow::Sintaxe_Click() { nav_.show(WindowId::Form3); }
void PageWindow::FunçõesDefinidas_Click() { nav_.show(WindowId::Form4); }
