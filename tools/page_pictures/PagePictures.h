#pragma once
// The pictures of the program's windows shown by the instructions viewer,
// rendered from the real windows in their opening state: each is a crop of a
// window, at full size (a wide one down to kMinCropScale), with numbered red
// marks beside the controls a reader must find. Crops and marks are placed
// from the controls' geometry, found by their object names, so a control
// moved in a page moves in its picture too. Used by the tool that writes the
// pictures at build time, by the test that checks the compiled-in copies, and
// by the program, which makes them again on a screen scaled by a factor
// other than 1 (LivePictures).

#include <QImage>
#include <QRect>
#include <QString>

#include <map>
#include <vector>

namespace page_pictures {

// The widest and tallest picture a viewer page holds with some text beside it.
inline constexpr int kMaxWidth = 573;
inline constexpr int kMaxHeight = 400;
// Crops are shown at full size, a wide one no smaller than this.
inline constexpr double kMinCropScale = 0.8;

// A numbered mark and the control it points to.
struct Callout {
    int number = 0;
    QString control;   // the control's object name (a path "Frame/Name" when needed)
    QRect mark;        // where the mark is drawn, in the picture's pixels
    QRect target;      // where the control is, in the picture's pixels
};

// Where a crop of the window lies in the window and in its picture, in
// device pixels.
struct PieceSource {
    QRect inWindow;    // may reach beyond the window, into the white around it
    QPoint inPicture;  // its top-left corner
    double scale = 1;  // 1: the window's pixels as they are
    bool menuOpen = false;  // a drop-down of the menu bar drawn over the window
};

struct Picture {
    QString name;      // file name, e.g. "limite-opcoes.png"
    QString window;    // the window it shows, by object name ("Form1")
    QImage image;      // RGB32, at the ratio of the screen the windows were on
    double scale = 1;  // picture pixels per window pixel
    std::vector<Callout> callouts;  // marks and targets in the picture's logical pixels
    std::vector<PieceSource> pieces;
};

// Before the QApplication exists: the offscreen platform on the 1024 x 768
// screen at 96 dots per inch the program is laid out for, whatever the
// environment says, so the tool and the test render alike.
void useOffscreenScreen();

// After the QApplication exists: the program's fonts (as main() sets them)
// and a text cursor that does not blink, so a focused box renders the same
// at every run.
void prepareApplication();

// Opens the program's windows as a user first sees them, from the title page
// (never showing them on the screen), and renders every picture at the device
// pixel ratio of the screen: each picture is the windows' own device pixels
// (a whole window only ever scaled down), its image's devicePixelRatio that
// ratio and its logical size the same at every ratio. Throws
// std::runtime_error when a window or a control a picture needs is missing,
// or a window speaks at opening. `windows`, when given, also receives each
// window whole, named after it ("Form7"), to choose crops from.
struct Window {
    QString name;
    QImage image;
};
std::vector<Picture> renderAll(std::vector<Window>* windows = nullptr);
// The pictures of the window that the picture `name` shows (none for an
// unknown name).
std::vector<Picture> renderWindowOf(const QString& name);

// The pictures of the windows as the running program shows them, for the
// instructions viewer (a kit::PictureSource): at ratio 1 nothing, the
// compiled-in picture being the one the windows give; at another ratio the
// picture rendered from the windows at that ratio, made on first use (the
// windows of one picture at a time) and kept. A picture that cannot be made
// is said on standard error and left to the compiled-in one.
class LivePictures {
public:
    QImage operator()(const QString& source, qreal ratio);

private:
    qreal ratio_ = 0;
    std::map<QString, QImage> made_;
};

// Where the program finds a picture in its resources.
QString resourcePath(const QString& name);

} // namespace page_pictures
