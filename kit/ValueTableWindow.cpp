#include "kit/ValueTableWindow.h"

#include "kit/TextPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// The table's text is laid out at 10 points and drawn this much larger, for
// the back of a class; less only when the window would not fit the screen.
constexpr double kProjectorScale = 1.5;
constexpr int kWidestLayout = 2000;  // the layout width the columns' natural width is read at
constexpr int kProseWidth = 440;     // the narrowest page: the sentences wrap at it
const QPoint kFirstPlace{16, 40};    // on the page, where the window first opens
constexpr int kTitleBar = 32;        // room kept for the window's title bar

QString html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }
// A formula's text: spaces that do not break, in the formulas' font.
QString formula(const std::string& text) {
    return QStringLiteral("<span class=\"f\">%1</span>")
        .arg(html(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
}

}  // namespace

namespace {

// The sequences side by side, each a table of x and f(x) with its notes.
QString columnsHtml(const values::Table& table) {
    if (table.columns.empty()) return {};
    QString page = QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"6\"><tr>");
    for (const values::Column& column : table.columns) {
        page += QStringLiteral("<td valign=\"top\"><p align=\"center\"><b>%1</b></p>").arg(html(column.caption));
        if (!column.rows.empty()) {
            page += QStringLiteral(
                "<table class=\"valores\" align=\"center\" cellspacing=\"1\" cellpadding=\"3\"><tr>"
                "<td class=\"cab\" align=\"center\"><span class=\"f\">x</span></td>"
                "<td class=\"cab\" align=\"center\"><span class=\"f\">f(x)</span></td></tr>");
            for (const values::Row& row : column.rows)
                page += QStringLiteral("<tr><td class=\"val\" align=\"right\">%1</td>"
                                       "<td class=\"val\" align=\"right\">%2</td></tr>")
                            .arg(formula(row.x), formula(row.fx));
            page += QStringLiteral("</table>");
        }
        for (const std::string& note : column.notes)
            page += QStringLiteral("<p align=\"center\"><span class=\"nota\">%1</span></p>").arg(html(note));
        page += QStringLiteral("</td>");
    }
    return page + QStringLiteral("</tr></table>");
}

}  // namespace

QString valueTableHtml(const values::Table& table) {
    QString page;
    if (table.hasLimit) {
        // lim f(x) with the approach under "lim", as the lessons write it.
        page += QStringLiteral(
                    "<table align=\"center\" cellspacing=\"0\" cellpadding=\"1\"><tr>"
                    "<td align=\"center\"><span class=\"f\" style=\"font-size:14pt\">lim</span></td>"
                    "<td rowspan=\"2\" valign=\"middle\"><span class=\"f\" style=\"font-size:14pt\">&nbsp;f(x)</span>"
                    "</td></tr><tr><td class=\"aprox\" align=\"center\">%1</td></tr></table>")
                    .arg(formula(table.approach));
    }
    page += QStringLiteral("<p>%1</p>").arg(html(table.lead));
    page += columnsHtml(table);
    page += QStringLiteral("<table width=\"100%\" cellpadding=\"6\"><tr><td class=\"caixa\">");
    if (table.hasLimit) page += QStringLiteral("<b>Valor do limite: %1</b><br>").arg(formula(table.value));
    page += html(table.sentence) + QStringLiteral("</td></tr></table>");
    return page;
}

// The laid-out table, drawn on white at the window's scale.
class ValueTableWindow::Sheet final : public QWidget {
public:
    explicit Sheet(ValueTableWindow& window) : QWidget(&window), window_(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!window_.document_) return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(window_.scale_, window_.scale_);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        window_.document_->documentLayout()->draw(&painter, context);
    }

private:
    ValueTableWindow& window_;
};

ValueTableWindow::ValueTableWindow(QWidget* page, values::PageWords words)
    : QWidget(page, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      words_(std::move(words)), table_(values::noLimitYet()) {
    setObjectName(QStringLiteral("TabelaDeValores"));
    // Shown in front of the page without taking the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    sheet_ = new Sheet(*this);
    close_ = new QPushButton(QStringLiteral("Fechar"), this);
    close_->setObjectName(QStringLiteral("FecharTabela"));
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(sheet_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    buttons->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // It goes with the page: hidden when the program hides the page (the page
    // closed, the program ended), deleted with it.
    page->installEventFilter(this);
    rebuild();
}

ValueTableWindow::~ValueTableWindow() = default;

void ValueTableWindow::open() {
    if (isVisible()) {
        raise();
        return;
    }
    // First over the top left of the page's graph; then where the user left it.
    if (!placed_) move(parentWidget()->mapToGlobal(kFirstPlace));
    placed_ = true;
    keepOnScreen();
    show();
}

void ValueTableWindow::keepOnScreen() {
    const QScreen* screen = parentWidget()->screen();
    if (!screen) return;
    adjustSize();
    const QRect room = screen->availableGeometry();
    // The window manager's frame is not known before the first showing: a title bar's worth.
    const QSize frame = isVisible() ? frameGeometry().size() : size() + QSize(2, kTitleBar);
    QPoint at = isVisible() ? frameGeometry().topLeft() : pos();
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    move(at);
}

void ValueTableWindow::record(values::Limit limit, const QObject* source) {
    table_ = values::tableOf(limit, words_);
    source_ = source;
    hasSource_ = true;
    rebuild();
}

void ValueTableWindow::forget(const QObject* source) {
    if (hasSource_ && source_ == source) forgetAll();
}

void ValueTableWindow::forgetAll() {
    if (!table_.hasLimit) return;
    table_ = values::limitCleared();
    source_ = nullptr;
    hasSource_ = false;
    rebuild();
}

QString ValueTableWindow::plainText() const { return document_ ? document_->toPlainText() : QString(); }

void ValueTableWindow::rebuild() {
    setWindowTitle(QString::fromStdString(table_.title));
    // As wide as the columns need, the sentences wrapping at that width.
    const qreal columnsWidth = textPage(columnsHtml(table_), kWidestLayout)->idealWidth();
    document_ = textPage(valueTableHtml(table_), std::max<qreal>(kProseWidth, std::ceil(columnsWidth)));
    const QSizeF size = document_->size();
    // The whole table on the screen: smaller type only when it would not fit.
    scale_ = kProjectorScale;
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QSize room =
            screen->availableGeometry().size() - QSize(16, kTitleBar + 24 + close_->sizeHint().height());
        scale_ = std::min({kProjectorScale, room.width() / size.width(), room.height() / size.height()});
    }
    sheet_->setFixedSize(int(std::ceil(size.width() * scale_)), int(std::ceil(size.height() * scale_)));
    sheet_->update();
    if (isVisible()) keepOnScreen();
}

bool ValueTableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) hide();
    return QWidget::eventFilter(watched, event);
}

}  // namespace kit
