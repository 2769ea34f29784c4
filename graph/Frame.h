#pragma once
// The coordinate frame every graph page and lesson draws: the window
// [-12, 12] x [-12, 12] with two margin units around it, the axes with their
// arrowheads and names, ticks at every step and numbers at every tick, or an
// x axis graduated in multiples of π/2.
//
// Each graph window keeps its own FrameVars and draws its frame through
// drawFrame with the FrameStyle its page chose.

#include <span>

#include <QImage>
#include <QString>

class Surface;
class Overlay;

// The frame variables of a page (set by every DesenharEixos call except
// EmRadianos, which belongs to the page's units/radians command).
struct FrameVars {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    double MargemX = 0, MargemY = 0;  // |XMax - XMin| / 50, |YMax - YMin| / 50
    double EscalaX = 0, EscalaY = 0;  // world units per pixel
    bool EmRadianos = false;          // x axis graduated in radians
};

// The graduation settings of a graph page, read from its hidden controls
// (PassoX, PassoY text boxes as numbers; the four check boxes).  A style with
// a fixed graduation uses the defaults.  A step that is not a positive finite
// number draws no ticks or numbers on that axis.
struct GraduationSettings {
    double PassoX = 1, PassoY = 1;
    bool MarcaX = true, MarcaY = true;
    bool GradNumX = true, GradNumY = true;
};

// The program's π in the frame, and the radian tick step 3.14159 / 2.
inline constexpr double kPiFrame = 3.14159;
inline constexpr double kHalfPiFrame = kPiFrame / 2;

// The arrowhead pictures (16 x 16, black one-pixel strokes, transparent
// elsewhere): Image3 points right, 5 wide and 9 high, tip at column 4, row 4;
// Image2 points up, 9 wide and 5 high, tip at column 4, row 0.  For a scaled
// screen, drawn in its device pixels with a surface's one-pixel pen.
QImage ArrowheadRight(double devicePixelRatio = 1);
QImage ArrowheadUp(double devicePixelRatio = 1);

// How a graph window and its frame look: flags chosen by the page that owns
// the window. The graph window reads the first four when it builds its
// surfaces and controls; drawFrame reads the graduation flag and the rest.
struct FrameStyle {
    // A live surface (Picture2) at Picture1's place, under it: the graph
    // pages show it while a graph is plotted.
    bool liveSurface = false;
    // Its background white, or left as the toolkit paints it.
    bool liveSurfaceWhite = true;
    // The arrowheads shown on it too, at the same places as on Picture1.
    bool liveSurfaceArrowheads = false;
    // The graduation settings read from hidden controls of the page (PassoX,
    // PassoY, MarcaX, MarcaY, GradNumX, GradNumY); otherwise fixed: steps 1
    // and 1, every tick and every number.
    bool graduationSettings = false;

    // The frame leaves the live surface's AutoRedraw as it is; otherwise
    // turns it off (Picture1's is always turned on).
    bool liveSurfaceKeepsAutoRedraw = false;
    // Every surface set to the copy pen; otherwise its raster operation is left as it is.
    bool copyPen = false;
    // Picture1's fore colour set to black.
    bool blackForeColour = false;
    // The arrowheads placed before the axes are drawn; otherwise after.
    bool arrowheadsBeforeAxes = false;
    // The x axis may be graduated in radians (FrameVars::EmRadianos).
    bool radians = false;
};

// What a frame is drawn on: Picture1, the live surface if any, the pictures
// over the graph (hidden by every frame) and the arrowheads (Image2 at the
// top of the y axis, Image3 at the right of the x axis; the live surface's
// own pair, if any).
struct FrameSurfaces {
    Surface& picture1;
    Surface* picture2 = nullptr;
    std::span<Overlay* const> pictures = {};
    Overlay* image2 = nullptr;
    Overlay* image3 = nullptr;
    Overlay* liveImage2 = nullptr;
    Overlay* liveImage3 = nullptr;
};

// Erases the surfaces and draws the empty frame in the style: the surfaces
// prepared (erased, pixel scale, AutoRedraw, pen, solid lines, fore colour;
// the pictures hidden), the bounds and the world coordinates, the axes, the
// arrowheads, the axis names, the ticks and the numbers (the radian
// graduation on Picture1 only). The settings are ignored when the style's
// graduation is fixed.
void drawFrame(const FrameStyle& style, FrameVars& frame, const GraduationSettings& settings,
               const FrameSurfaces& surfaces);

// The axis names' font size, in points (MS Sans Serif, bold).
inline constexpr double kAxisNameFontSize = 8.25;

// A number of the graduation as printed (PrintItem's blanks and decimal
// comma), negative ones with the minus sign "−" (U+2212), not a hyphen.
QString axisNumberText(double number);

// The radian ticks (±1.570795·k, k = 1 to 7) on one surface.
void MarcarRadianos(const FrameVars& frame, Surface& picture1);
// The π labels of the x axis on one surface, in the Symbol font, 8 points.
void EscreverRadianos(const FrameVars& frame, Surface& picture1);
