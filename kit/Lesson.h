#pragma once
// What both lessons are made of: the title, the square graph window with the
// fourteen balls and arrowheads in their stacking order, the cover picture
// over the graph window, the pictures of the steps in the column at the
// right, and the "Opções" frame with Seguinte, Anterior and the step shown.
// A lesson adds its steps; its graphs are lesson::Graph data drawn here.

#include "kit/GraphWindow.h"
#include "kit/LessonPlan.h"
#include "kit/PageWindow.h"

#include <QPoint>

#include <array>
#include <vector>

class Overlay;
class QGroupBox;
class QLabel;
class QToolButton;
class Surface;

namespace kit {

class TextPicture;

// Where a lesson puts its controls (layout units) and its pictures.
struct LessonLayout {
    const char* title;   // Label1, red, sized to its text
    QPoint titleAt;
    QPoint opçõesAt;     // the "Opções" frame, 5535 x 1215
    QPoint label2At;     // "Página activa:", in the frame
    QPoint label3At;     // the step shown, 615 x 255, in the frame
    const char* folder;  // the pictures: ":/lessons/<folder>/capa.html" and "NN.html"
    int lastPicture;     // Image4(0) .. Image4(lastPicture)
    int unusedPicture;   // an index that no step shows (no picture made), or -1
    int coverLeft;       // Image5's left edge in the graph window (layout units; 0 or less)
};

// The design size of a step's picture in the column right of the graph
// window, above the Opções frame (pixels).
inline constexpr QSize kLessonPictureSize{369, 620};

class LessonPage : public PageWindow {
protected:
    LessonPage(WindowId id, Navigator& nav, Platform& platform, const LessonLayout& layout,
               QWidget* parent = nullptr);

    // Seguinte's common start: every step picture and the cover hidden,
    // PáginaActiva one further and written in Label3, then kept at `last`.
    int advance(int last);
    // Image4(k), shown or hidden (nothing for the unused index).
    void showPicture(int k, bool shown = true);
    void hideAllPictures();

    // Icon k of Image1 centred on (a, b), its visibility kept; and shown.
    void ColocarIcone(int k, double a, double b);
    void showBall(int k, double a, double b);

    // A graph: the window prepared (DesenharEixos), colour 9 and solid
    // lines, then its marks in order.
    void drawGraph(lesson::Graph graph);
    // Marks drawn on what the window holds.
    void drawMarks(lesson::Graph marks);

    GraphWindow graph_;
    Surface* Picture1 = nullptr;
    std::array<Overlay*, 14> Image1{};
    TextPicture* Image5 = nullptr;
    std::vector<TextPicture*> Image4;  // nullptr at the unused index
    QLabel* Label1 = nullptr;
    QGroupBox* Opções = nullptr;
    QToolButton* Seguinte = nullptr;
    QToolButton* Anterior = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    qint16 PáginaActiva = 0;
};

}  // namespace kit
