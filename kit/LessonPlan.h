#pragma once
// What a lesson's graphs are made of, as data: plain C++ (no Qt), so that a
// lesson's tables live in its logic library and are tested without widgets;
// the kit's LessonPage draws them.

#include <span>
#include <variant>

namespace lesson {

// An example function of a lesson, computed directly in double precision.
using Function = double (*)(double);

// A branch sampled at from, from + 0.001, ... (each x the previous plus
// 0.001) while x <= to, one point each; a clipped branch sets only the
// points with -12 < y < 12. A value that is not a number or infinite (a
// division by zero) sets no point.
struct Branch {
    Function f;
    double from, to;
    bool clipped = false;
};

// The drawing colour (a console colour index) from here on.
struct Colour {
    int index;
};

// A dotted segment in the drawing colour.
struct Dotted {
    double x1, y1, x2, y2;
};

// Ball `icon` of Image1 centred on (x, y) and shown.
struct Ball {
    int icon;
    double x, y;
};

using Mark = std::variant<Branch, Colour, Dotted, Ball>;

// A lesson graph: the window prepared (bare axes, every ball hidden), the
// graph colour 9, then its marks in order.
using Graph = std::span<const Mark>;

// The colours of the lessons' graphs and of the black asymptotes.
inline constexpr int kGraphColour = 9;
inline constexpr int kBlack = 0;

}  // namespace lesson
