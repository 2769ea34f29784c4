#pragma once
// The controls of the pages, made one way: groups, labels, text boxes, option
// buttons, picture buttons, result labels and the speed bar, each with its
// design name as objectName() (tests and the examples window find controls by
// it), and the clicks and double-clicks of controls that have no such signal.

#include "kit/Pictures.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QObject;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace kit {

// The pages' own font: "MS Sans Serif" 8.25 points (its stand-in).
QFont pageFont(bool bold = false);
// The colour of a control's text (labels, captions, options, buttons).
void setTextColour(QWidget* widget, const QColor& colour);

// A framed group: its caption in blue at the top left, and a red border two
// pixels wide, an etched grey one (the lessons), or none (the page paints its
// own frames beneath).
enum class GroupLook { RedBorder, Etched, CaptionOnly };
QGroupBox* group(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                 const QFont& font, GroupLook look);

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
              const QColor& colour);
QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, QRect geometry,
                   const QString& tip = {}, bool centred = false);
QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                     const QString& tip);
// A square picture button: its face above its caption in "MS Serif" 6.
QToolButton* pictureButton(QWidget* parent, const char* name, const QString& caption, Face face,
                           QRect geometry, QSize iconSize, const QString& tip);
// Parar and Continuar of an animation, on one spot with Parar in front.
struct PauseButtonPair {
    QToolButton* Parar;
    QToolButton* Continuar;
};
PauseButtonPair pauseButtons(QWidget* parent, QRect geometry, QSize iconSize);
// The one font of the pages' result labels, whatever they show: numbers,
// "+ ∞", "− ∞", "não"/"Não" (DejaVu Sans bold: clear digits, a 0 without a
// dot, a comma that stays with its digits, and an ∞ that reads).
QFont resultFont();

// A value box the user cannot type into: white, a one-pixel border, red
// centred text in one font (the pages' results: resultFont()). A text too
// long for the box is drawn smaller, as far as it needs to fit inside the
// border.
class ResultLabel final : public QLabel {
    Q_OBJECT

public:
    ResultLabel(QWidget* parent, const QFont& font);
    // The font the text is drawn in: the label's, or smaller for a long text.
    QFont shownFont() const;
    // The projector's bold look: the text at least `pixels` device pixels
    // tall (its font's pixel size) while it fits; 0 for the ordinary font.
    void setMinimumTextPixels(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont ordinary_;
};

QLabel* resultLabel(QWidget* parent, const char* name, QRect geometry, const QColor& border,
                    const QString& tip = {}, const QFont& font = resultFont());
// The speed bar of the animations: 0 to 10, one step at a time, 5 at start;
// the pause it gives is 10 minus its value, faster to the right as its
// arrows point.
QScrollBar* speedBar(QWidget* parent, QRect geometry);

// Option buttons that exclude each other; a group may also be left with
// none selected (uncheck, uncheckAll).
QButtonGroup* exclusiveGroup(QObject* owner, std::initializer_list<QRadioButton*> options);
void uncheck(QAbstractButton* option);
void uncheckAll(QButtonGroup* group);

// Runs `click` when the widget is clicked with the left button (not for the
// release that ends a double-click) and `doubleClick` on a double-click,
// which, when there is such a handler, is then swallowed (a double-clicked
// option is not selected again). Either may be empty.
void watchClicks(QWidget* widget, std::function<void()> click, std::function<void()> doubleClick);

}  // namespace kit
