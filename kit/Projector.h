#pragma once
// The projector mode of a page window: the page full screen, its design
// layout scaled up as far as the screen holds it, in a bold look that reads
// from the back of a class.

#include <QSize>

class QScreen;

namespace kit {

// The bold look, in device pixels: curves, axes and guide lines at least
// this wide, the graph's texts (axis numbers and names) and the result
// labels' texts at least these font pixel sizes.
inline constexpr int kProjectorPenPixels = 3;
inline constexpr int kProjectorGraphTextPixels = 16;
inline constexpr int kProjectorResultTextPixels = 24;

// Device pixels per logical pixel for a page of `design` logical pixels
// (menu bar included) on a screen of `screen` device pixels: as large as
// fits its height and width, in hundredths, never below `current`.
double projectorFactor(QSize screen, QSize design, double current);

// The size of `screen` in device pixels.
QSize screenDevicePixels(const QScreen* screen);

// Shows every window on `screen` at `ratio` times the program's factor (1:
// the program's own factor again).
void setScreenScale(QScreen* screen, double ratio);

}  // namespace kit
