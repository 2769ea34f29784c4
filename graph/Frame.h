#pragma once
// The coordinate frame every graph page and lesson draws: the window
// [-12, 12] x [-12, 12] with two margin units around it, the axes with their
// arrowheads and names, ticks at every step and numbers at every tick, or on
// the graph pages an x axis graduated in multiples of π/2.
//
// Each page keeps its own FrameVars and its own DesenharEixos() member, which
// calls the variant for that page below with its surfaces and pictures.

#include <span>

#include <QImage>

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
// (PassoX, PassoY text boxes as numbers; the four check boxes).  The lessons
// use the defaults.  A step that is not a positive finite number draws no
// ticks or numbers on that axis.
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

// Point-limit page (Form1): erases Picture1 and Picture2, sets both to the
// frame's coordinates (Picture1 AutoRedraw on, Picture2 off, copy pen, solid
// lines), hides every picture of `image1`, draws axes, arrowheads, names,
// ticks and numbers on both (radian graduation on Picture1 only).
void DesenharEixosForm1(FrameVars& frame, const GraduationSettings& settings,
                        Surface& picture1, Surface& picture2,
                        std::span<Overlay* const> image1, Overlay& image2, Overlay& image3);

// Infinite-limits page (Form10): as Form1, except that Picture2's AutoRedraw
// is left as the page set it (off).
void DesenharEixosForm10(FrameVars& frame, const GraduationSettings& settings,
                         Surface& picture1, Surface& picture2,
                         std::span<Overlay* const> image1, Overlay& image2, Overlay& image3);

// Lessons (Form7, Form8): one surface, black pen, solid lines, raster
// operation left as it is, arrowheads placed before the axes, steps 1 and 1,
// ticks and numbers always, no radians.
void DesenharEixosLição(FrameVars& frame, Surface& picture1,
                        std::span<Overlay* const> image1, Overlay& image2, Overlay& image3);

// The radian ticks (±1.570795·k, k = 1 to 7) on one surface.
void MarcarRadianos(const FrameVars& frame, Surface& picture1);
// The π labels of the x axis on one surface, in the Symbol font, 8 points.
void EscreverRadianos(const FrameVars& frame, Surface& picture1);
