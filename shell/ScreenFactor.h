#pragma once
// How large the whole program is shown: one uniform factor, chosen before
// the application object is made (Qt reads its scale factor only then).
// The windows are laid out for 1024 x 768; a larger screen shows them
// larger, by the largest step of 1/20 at which every window still fits.

#include <optional>
#include <string>
#include <string_view>

namespace screen_factor {

// The largest window's client size at factor 1 (logical pixels): the
// continuity lesson's width, a viewer's height; and what a window manager's
// frame (borders, title bar) adds around it on the screen.
inline constexpr int kLargestClientWidth = 1023;
inline constexpr int kLargestClientHeight = 741;
inline constexpr int kFrameWidth = 10;
inline constexpr int kFrameHeight = 34;

// The factor for a screen whose available area is width x height: the
// smaller of the width and height ratios, rounded down to a twentieth, never
// below 1.
double forAvailableArea(int width, int height);

// What the program is shown at: `factor`, and for the teacher a remark when
// ZENTARI_ESCALA could not be followed (empty otherwise).
struct Choice {
    double factor = 1;
    std::string remark;
};

// The factor for ZENTARI_ESCALA's text (empty when unset) on a screen whose
// largest fitting factor is `fit`: the requested factor, reduced to `fit`
// when the windows would not fit; `fit` when the text is not a factor.
Choice fromRequest(std::string_view requested, double fit);

// A factor a teacher asks for in ZENTARI_ESCALA ("1.5" or "1,5"), from 0.5
// to 4; nothing for an empty, malformed or out-of-range text.
std::optional<double> parseRequested(std::string_view text);

// Sets QT_SCALE_FACTOR for the application about to be made: the factor
// for ZENTARI_ESCALA (fromRequest) if it is set; otherwise, unless
// QT_SCALE_FACTOR is already set, the factor for the primary screen, found
// with a throwaway application object. `argc`/`argv` are the program's (not
// modified). The remark, if any, is written on standard error and returned
// for the program to show.
std::string choose(int argc, char** argv);

}  // namespace screen_factor
