/*
 * Answers one tab-separated request by running a real graph page offscreen. For each line, Table's
 * Pages bundle pairs a recording platform with a navigator and reopens a newly built page. It then
 * fills the page's text boxes, clicks its buttons and runs the manual clock, so every animation
 * finishes before anything is read. The answer is the first message box the clicks raised, or else
 * the result label's text, or, for asymptote requests, the lines the page recorded as drawn.
 */
#include "tools/limit_table/LimitTable.h"

#include "app/WindowId.h"
#include "graph/core/ManualClock.h"
#include "kit/AppNavigator.h"
#include "limits/Asymptotes.h"
#include "pages/infinite_limits/Form10.h"
#include "shell/PageChrome.h"
#include "shell/WindowFactory.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <sstream>
#include <vector>

namespace limit_table {

namespace {

// Nothing waits; every message box is kept, answered at once.
class RecordingPlatform final : public Platform {
public:
    std::vector<QString> messages;
    void messageBox(QWidget*, const QString& text, Icon, const QString&) override { messages.push_back(text); }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    void clipboardClear() override {}
    void clipboardSetImage(const QImage&) override {}
    std::int64_t now() const override { return clock.now(); }
    std::unique_ptr<Alarm> alarm() override { return clock.alarm(); }
    ManualClock clock;  // the animations run at once, when asked
};

// Pads to four fields, so "ponto\tx^3" gives {"ponto","x^3","",""} and answer can index f[3]
// safely; an empty field after a final tab, dropped by getline, comes back this way.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    while (out.size() < 4) out.emplace_back();
    return out;
}

template <class T>
T* control(QWidget* window, const char* name) {
    T* w = window ? window->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    // A missing control throws, and main prints it as an "erro:" line and sets the exit status to
    // 1.
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
}

// A message as one line of the table.
std::string oneLine(const QString& text) {
    QString line = text;
    // Paragraph breaks are replaced first, so "A\n\nB" becomes "A B" rather than "A  B".
    line.replace(QLatin1String("\n\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toStdString();
}

// A result label as a reader sees it.
std::string shown(const QLabel* label) {
    QString text = label->text();
    text.replace(QChar(0xA5), QChar(0x221E));  // ¥ in the Symbol font is ∞
    return text.toStdString();
}

std::string lineOrNone(const std::optional<limits::Line>& line) {
    return line ? limits::lineText(*line) : "nenhuma";
}

}  // namespace

struct Table::Pages {
    RecordingPlatform platform;
    kit::AppNavigator nav{platform, &createWindow, &pageChrome, [] {}};

    // The page as it opens, its speed bar at 0 ms.
    QWidget* fresh(WindowId id) {
        // Closing and then flushing deferred deletes before showing means the page is rebuilt, so
        // text and results from the previous request cannot carry over.
        nav.close(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nav.show(id);
        QWidget* page = nav.find(id);
        auto* speed = control<QScrollBar>(page, "HScroll1");
        speed->setValue(speed->maximum());
        // Cleared after opening, so a message raised while the page opened is never taken for a
        // click's result.
        platform.messages.clear();
        return page;
    }
    // Clicks a control and runs its animation to the end; the first message
    // it caused, if any.
    std::optional<std::string> click(QWidget* page, const char* name) {
        // Only messages added after this count makes the first one the click caused.
        const std::size_t before = platform.messages.size();
        control<QAbstractButton>(page, name)->click();
        // Runs the animation to its end, so the result label is final when it is read.
        platform.clock.run();
        QCoreApplication::sendPostedEvents();
        if (platform.messages.size() > before) return oneLine(platform.messages[before]);
        return std::nullopt;
    }
};

Table::Table() : pages_(std::make_unique<Pages>()) {}
Table::~Table() = default;

std::string Table::answer(const std::string& line) {
    const std::vector<std::string> f = fields(line);
    const std::string& page = f[0];
    const QString function = QString::fromStdString(f[1]);
    const QString where = QString::fromStdString(f[2]);
    const std::string& side = f[3];
    // Every side other than "direita" means the left, including "-" and empty, which the check
    // below lets through.
    const bool right = side == "direita";
    if (side != "direita" && side != "esquerda" && side != "-" && !side.empty())
        return "lado desconhecido: " + side;

    if (page == "ponto") {
        QWidget* form = pages_->fresh(WindowId::Form1);
        control<QLineEdit>(form, "Função1")->setText(function);
        // Left piece ending at -12 and right piece starting at 12 give the one expression over the
        // whole window; the point fields are emptied.
        control<QLineEdit>(form, "FimEsq")->setText(QStringLiteral("-12"));
        control<QLineEdit>(form, "Função2")->setText(function);
        control<QLineEdit>(form, "InícioDir")->setText(QStringLiteral("12"));
        control<QLineEdit>(form, "PontoX")->clear();
        control<QLineEdit>(form, "PontoY")->clear();
        // A message from drawing ends the request before any limit is asked for.
        if (auto m = pages_->click(form, "Desenhar")) return *m;
        control<QLineEdit>(form, "PontoLimite")->setText(where);
        if (auto m = pages_->click(form, right ? "LimiteDireita" : "LimiteEsquerda")) return *m;
        return shown(control<QLabel>(form, right ? "Label19" : "Label18"));
    }

    if (page == "infinitos" || page == "verticais" || page == "horizontal" || page == "obliquas") {
        QWidget* form = pages_->fresh(WindowId::Form10);
        control<QLineEdit>(form, "Função1")->setText(function);
        if (auto m = pages_->click(form, "DesenharGráfico")) return *m;
        if (page == "infinitos") {
            if (where == QLatin1String("+inf") || where == QLatin1String("-inf")) {
                const bool plus = where == QLatin1String("+inf");
                if (auto m = pages_->click(form, plus ? "MaisInfinito" : "MenosInfinito")) return *m;
                return shown(control<QLabel>(form, plus ? "Label15" : "Label7"));
            }
            control<QLineEdit>(form, "ValorPonto")->setText(where);
            if (auto m = pages_->click(form, right ? "LateralInfinitoDireita" : "LateralInfinitoEsquerda")) return *m;
            return shown(control<QLabel>(form, right ? "Label13" : "Label12"));
        }
        // Only "horizontal" uses the side to choose its button; verticais and obliquas have one
        // button each.
        const char* command = page == "verticais"    ? "Verticais"
                              : page == "obliquas" ? "Oblíquas"
                              : right               ? "HorizontalDireita"
                                                    : "HorizontalEsquerda";
        const auto message = pages_->click(form, command);
        // A reference dynamic_cast throws std::bad_cast if the page is not a Form10, and main
        // reports that as an error line.
        const Form10::Asymptotes& drawn = dynamic_cast<Form10&>(*form).lastAsymptotes();
        // "Não foram encontradas ..." is what nenhuma says.
        if (message && page != "obliquas") return *message;
        if (page == "verticais") {
            if (drawn.vertical.empty()) return "nenhuma";
            std::string lines;
            // Vertical asymptotes at -1 and 1 give "x = -1; x = 1".
            for (const double x : drawn.vertical) lines += (lines.empty() ? "x = " : "; x = ") + limits::shortNumber(x);
            return lines;
        }
        // Returns an oblique message only when neither side got a line and the message is not the
        // "none found" one; that one falls through to "nenhuma".
        if (message && !drawn.left && !drawn.right &&
            *message != "Não foram encontradas assímptotas não verticais.")
            return *message;
        // For horizontal and oblique requests, the side picks which recorded line is described.
        return lineOrNone(right ? drawn.right : drawn.left);
    }
    return "página desconhecida: " + page;
}

}  // namespace limit_table
