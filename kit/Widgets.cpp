/*
 * Factory functions that create the page's widgets at fixed geometries with a shared look: blue
 * group captions, black option text, red result labels, and pause buttons stacked in one place.
 * Each widget is parented to the given widget, so Qt deletes it with the page, and the returned
 * pointer is only for wiring. ResultLabel keeps the font it was built with; a minimum pixel size
 * and a font shrunk for painting are both worked out from it. The unchecking helpers lift a
 * group's exclusivity for a moment. ClickWatcher is an event filter, a child of the widget it
 * watches, that tells single clicks from double-clicks.
 */
#include "kit/Widgets.h"

#include "graph/core/Fonts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace kit {

// textBox and option use this font, and speedBar scales it down for its end labels.
QFont pageFont(bool bold) { return standInFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

// Three roles are set so one call colours label text (WindowText), button captions (ButtonText)
// and edited text (Text); the palette's other roles are kept.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

QGroupBox* group(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                 const QFont& font, GroupLook look) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromUtf8(name));
    g->setGeometry(geometry);
    g->setFont(font);
    setTextColour(g, QColor(0, 0, 255));
    // Every look draws the caption blue. The two bordered looks put the title over a 2-pixel
    // frame, with margin-top leaving room for it; any other look has no frame and a larger top
    // margin.
    if (look == GroupLook::RedBorder)
        g->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 2px solid #ff0000; margin-top: 7px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #0000ff; }"));
    else if (look == GroupLook::Etched)
        g->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 2px groove #d4d0c8; margin-top: 7px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; color: #0000ff; }"));
    else
        g->setStyleSheet(QStringLiteral(
            "QGroupBox { border: none; margin-top: 14px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 6px; top: 2px; color: #0000ff; }"));
    return g;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
              const QColor& colour) {
    auto* l = new QLabel(text, parent);
    // Only label accepts a null name, leaving the object name unset.
    if (name) l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(geometry);
    l->setFont(font);
    setTextColour(l, colour);
    return l;
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, QRect geometry,
                   const QString& tip, bool centred) {
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(QString::fromUtf8(name));
    t->setGeometry(geometry);
    t->setFont(pageFont());
    // An empty tip sets no tooltip, whereas option always sets the one it is given.
    if (!tip.isEmpty()) t->setToolTip(tip);
    if (centred) t->setAlignment(Qt::AlignCenter);
    return t;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                     const QString& tip) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromUtf8(name));
    o->setGeometry(geometry);
    o->setFont(pageFont());
    o->setToolTip(tip);
    setTextColour(o, Qt::black);
    return o;
}

QToolButton* pictureButton(QWidget* parent, const char* name, const QString& caption, Face face,
                           QRect geometry, QSize iconSize, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setText(caption);
    b->setIcon(faceIcon(face));
    // The caption sits under the icon, in a small 6-point font set below.
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(iconSize);
    b->setGeometry(geometry);
    b->setFont(standInFont(QStringLiteral("MS Serif"), 6, false));
    b->setToolTip(tip);
    setTextColour(b, Qt::black);
    return b;
}

PauseButtonPair pauseButtons(QWidget* parent, QRect geometry, QSize iconSize) {
    PauseButtonPair pair;
    // Escape presses whichever of the two is in front (kit::PauseButtons).
    pair.Continuar = pictureButton(parent, "Continuar", QStringLiteral("Continuar"), Face::Continuar, geometry,
                                   iconSize, QStringLiteral("Continua a geração do gráfico\n(tecla Esc)"));
    pair.Parar = pictureButton(parent, "Parar", QStringLiteral("Parar"), Face::Parar, geometry, iconSize,
                               QStringLiteral("Suspende a geração do gráfico\n(tecla Esc)"));
    // Both buttons share one geometry, so raising Parar puts it in front and covers Continuar.
    pair.Parar->raise();
    // Tab reaches Parar first, as it stands in front.
    QWidget::setTabOrder(pair.Parar, pair.Continuar);
    return pair;
}

QFont resultFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

// ordinary_ keeps the font given here; setMinimumTextPixels always starts from it, so repeated
// calls do not compound.
ResultLabel::ResultLabel(QWidget* parent, const QFont& font) : QLabel(parent), ordinary_(font) { setFont(font); }

QFont ResultLabel::shownFont() const {
    QFont shown = font();
    const QString shownText = text();
    // Empty text keeps the font, so paintEvent hands it to QLabel.
    if (shownText.isEmpty()) return shown;
    // A pixel of room on each side inside the border.
    const double room = contentsRect().width() - 2;
    const bool inPixels = shown.pixelSize() > 0;
    double size = inPixels ? shown.pixelSize() : shown.pointSizeF();
    // Each step is 6% smaller, for at most 40 steps (0.94^40 is about 0.084), stopping once the
    // text fits or the size reaches 1. From 10 points: 9.4, then 8.836, and so on.
    for (int k = 0; k < 40 && size > 1; ++k) {
        if (QFontMetricsF(shown).horizontalAdvance(shownText) <= room) break;
        size *= 0.94;
        // size keeps its fraction while the pixel size is truncated to at least 1, so the steps go
        // on shrinking even when int(size) stays the same.
        if (inPixels) shown.setPixelSize(std::max(1, int(size)));
        else shown.setPointSizeF(size);
    }
    return shown;
}

void ResultLabel::setMinimumTextPixels(int pixels) {
    QFont font = ordinary_;
    // A size of zero or less restores the ordinary font.
    if (pixels > 0) {
        // Worked out from the point size: the font's own metrics are not
        // asked for while the screen's scale has just changed.
        const double ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
        // Points to logical pixels: 9 points at 96 dpi is 12 pixels. With pixels = 30 and a ratio
        // of 2, the minimum is 15 logical pixels, so the font is set to 15 pixels.
        const double ordinary = ordinary_.pointSizeF() * logicalDpiY() / 72.0;
        font.setPixelSize(int(std::ceil(std::max(ordinary, pixels / ratio))));
    }
    setFont(font);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    const QFont shown = shownFont();
    // shownFont returns the font unchanged when the text already fits, so the label paints as
    // usual.
    if (shown == font()) {
        QLabel::paintEvent(event);
        return;
    }
    // The border and background as the label draws them, then the text in
    // the smaller font.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(shown);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), text());
}

QLabel* resultLabel(QWidget* parent, const char* name, QRect geometry, const QColor& border,
                    const QString& tip, const QFont& font) {
    auto* value = new ResultLabel(parent, font);
    value->setObjectName(QString::fromUtf8(name));
    value->setGeometry(geometry);
    value->setAlignment(Qt::AlignCenter);
    // The style sheet fixes the red text and white background, and only the border colour varies.
    value->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; background: white; color: #ff0000; }")
                             .arg(border.name()));
    if (!tip.isEmpty()) value->setToolTip(tip);
    return value;
}

QScrollBar* speedBar(QWidget* parent, QRect geometry) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QStringLiteral("HScroll1"));
    bar->setRange(0, 10);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // The range 0 to 10 with single steps makes 5 the middle speed.
    bar->setValue(5);
    bar->setGeometry(geometry);
    // Reached with Tab, then set with the arrows; a click leaves the focus
    // where it was (on a lesson's Seguinte, say).
    bar->setFocusPolicy(Qt::TabFocus);
    // Right (and the wheel turned up) faster, as the bar reads; a scroll
    // bar's own keys run the other way.
    bar->setInvertedControls(false);
    // Which end is which, in small print under each end of the bar.
    QFont small = pageFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    const int height = QFontMetrics(small).height();
    // Both end labels take the same strip just under the bar, one aligned left and one right. They
    // are placed once from geometry and are not returned, so they do not follow the bar if it is
    // moved.
    const QRect under(geometry.left(), geometry.bottom() + 1, geometry.width(), height);
    auto* slow = label(parent, "VelocidadeLenta", QStringLiteral("lento"), under, small, Qt::black);
    auto* fast = label(parent, "VelocidadeRápida", QStringLiteral("rápido"), under, small, Qt::black);
    slow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fast->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return bar;
}

QButtonGroup* exclusiveGroup(QObject* owner, std::initializer_list<QRadioButton*> options) {
    // A new QButtonGroup is exclusive by default and is deleted with owner.
    auto* g = new QButtonGroup(owner);
    for (QRadioButton* o : options) g->addButton(o);
    return g;
}

void uncheck(QAbstractButton* option) {
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup* g = option->group();
    const bool exclusive = g && g->exclusive();
    // Exclusivity is switched back on only if it was on; a button without a group is simply
    // unchecked.
    if (exclusive) g->setExclusive(false);
    option->setChecked(false);
    if (exclusive) g->setExclusive(true);
}

void uncheckAll(QButtonGroup* group) {
    // Afterwards the group is always exclusive, whatever it was before.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
}

namespace {

class ClickWatcher final : public QObject {
public:
    ClickWatcher(QWidget* widget, std::function<void()> click, std::function<void()> doubleClick)
        : QObject(widget), click_(std::move(click)), doubleClick_(std::move(doubleClick)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Only left-button releases and double-clicks are handled. Every other event, and every
        // event not consumed, goes on to the widget, because the filter returns false.
        if (type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        // A double-click arrives as press, release, double-click and release. The first release
        // calls click, the double-click event calls doubleClick, and the flag makes the last
        // release no click.
        if (type == QEvent::MouseButtonDblClick) {
            afterDoubleClick_ = true;
            if (doubleClick_) {
                doubleClick_();
                // The double-click is consumed only when there is a handler; otherwise the widget
                // receives it too.
                return true;
            }
        } else {
            const bool ending = afterDoubleClick_;
            afterDoubleClick_ = false;
            auto* widget = static_cast<QWidget*>(watched);
            // A release outside the widget's rect, after dragging off it, is no click.
            if (!ending && click_ && widget->rect().contains(mouse->position().toPoint())) click_();
        }
        return false;
    }

private:
    std::function<void()> click_, doubleClick_;
    bool afterDoubleClick_ = false;  // the release that ends a double-click is no click
};

}  // namespace

void watchClicks(QWidget* widget, std::function<void()> click, std::function<void()> doubleClick) {
    // The watcher is the widget's child, so it is deleted with the widget; no pointer is kept.
    new ClickWatcher(widget, std::move(click), std::move(doubleClick));
}

}  // namespace kit
