#pragma once
// The pictures of the program's windows shown by the instructions viewer,
// rendered from the real windows in their opening state: each is a crop of a
// window (or the whole window, scaled down as an overview) with numbered red
// marks beside the controls a reader must find. Crops and marks are placed
// from the controls' geometry, found by their object names, so a control
// moved in a page moves in its picture too. Used by the tool that writes the
// pictures at build time and by the test that checks the compiled-in copies.

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace page_pictures {

// The widest and tallest picture a viewer page holds with some text beside it.
inline constexpr int kMaxWidth = 573;
inline constexpr int kMaxHeight = 400;
// A whole window scaled to kMaxWidth keeps its proportions (a page: 411).
inline constexpr int kMaxOverviewHeight = 420;
// Crops are shown at full size; only an overview of a whole window is smaller.
inline constexpr double kMinCropScale = 0.8;

// A numbered mark and the control it points to.
struct Callout {
    int number = 0;
    QString control;   // the control's object name (a path "Frame/Name" when needed)
    QRect mark;        // where the mark is drawn, in the picture's pixels
    QRect target;      // where the control is, in the picture's pixels
};

struct Picture {
    QString name;      // file name, e.g. "limite-opcoes.png"
    QImage image;      // RGB32
    double scale = 1;  // picture pixels per window pixel
    bool overview = false;
    std::vector<Callout> callouts;
};

// Before the QApplication exists: the offscreen platform on the 1024 x 768
// screen at 96 dots per inch the program is laid out for, whatever the
// environment says, so the tool and the test render alike.
void useOffscreenScreen();

// After the QApplication exists: the program's fonts (as main() sets them)
// and a text cursor that does not blink, so a focused box renders the same
// at every run.
void prepareApplication();

// Opens the program's windows as a user first sees them, from the title page,
// and renders every picture. Throws std::runtime_error when a window or a
// control a picture needs is missing, or a window speaks at opening.
// `windows`, when given, also receives each window whole, named after it
// ("Form7"), to choose crops from.
struct Window {
    QString name;
    QImage image;
};
std::vector<Picture> renderAll(std::vector<Window>* windows = nullptr);

// Where the program finds a picture in its resources.
QString resourcePath(const QString& name);

} // namespace page_pictures
