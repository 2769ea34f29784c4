/*
 * Picks one uniform scale factor for the whole program before the real application object exists.
 * choose checks whether ZENTARI_ESCALA or an existing QT_SCALE_FACTOR decides the factor. It
 * measures the primary screen through a throwaway QGuiApplication, and forAvailableArea turns that
 * area into the largest fitting factor. fromRequest weighs any requested factor against that fit.
 * The result goes into QT_SCALE_FACTOR, and any remark goes to standard error.
 */
#include "shell/ScreenFactor.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace screen_factor {

double forAvailableArea(int width, int height) {
    const double byWidth = double(width - kFrameWidth) / kLargestClientWidth;
    const double byHeight = double(height - kFrameHeight) / kLargestClientHeight;
    // For a 1920 x 1080 area: byWidth = 1910/1023 ≈ 1.867 and byHeight = 1046/741 ≈ 1.412. Then
    // 1.412 × 20 = 28.23, which floors to 28, giving 1.4. The 1e-9 keeps an exact twentieth that
    // lands just below its value from dropping a whole step.
    const double twentieths = std::floor(std::min(byWidth, byHeight) * 20 + 1e-9) / 20;
    // A screen smaller than the layout still gets 1, so the windows may not fit on it.
    return std::max(1.0, twentieths);
}

std::optional<double> parseRequested(std::string_view text) {
    std::string s(text);
    // from_chars only reads '.', so a decimal comma is turned into one first.
    std::replace(s.begin(), s.end(), ',', '.');
    double value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // ptr must reach the end, so trailing or leading junk such as "1.5x" or " 1.5" is rejected.
    // isfinite rejects "inf" and "nan", which from_chars accepts.
    if (s.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    if (value < 0.5 || value > 4) return std::nullopt;
    return value;
}

namespace {

// A factor as the teacher writes it: "1,4", "2".
std::string written(double factor) {
    char text[16];
    // With %g, 1.4 prints as "1.4" and becomes "1,4"; 2 prints as "2".
    std::snprintf(text, sizeof text, "%g", factor);
    std::string s(text);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

}  // namespace

Choice fromRequest(std::string_view requested, double fit) {
    const std::string shown(requested);
    const auto factor = parseRequested(requested);
    // Text that is not a factor falls back to the screen's fit, with a remark naming what was
    // given.
    if (!factor)
        return {fit, "ZENTARI_ESCALA=" + shown + " não é um factor de 0,5 a 4: o programa é mostrado ao factor " +
                         written(fit) + ", o maior que cabe neste ecrã."};
    // The tolerance lets a request equal to the fit, such as "1,4" against a computed 1.4, pass
    // without a remark.
    if (*factor > fit + 1e-9)
        return {fit, "ZENTARI_ESCALA=" + shown + " não cabe neste ecrã: o programa é mostrado ao factor " +
                         written(fit) + ", o maior que cabe."};
    // Any parsed factor up to the fit is taken as asked, including factors below 1.
    return {*factor, {}};
}

namespace {

// The primary screen's available area (logical pixels), from a short-lived
// application object on a copy of the arguments (Qt consumes some of them).
std::optional<QSize> probeAvailableArea(int argc, char** argv) {
    // The strings outlive the probe, because probe is declared after them and is destroyed first.
    std::vector<std::string> copies(argv, argv + argc);
    std::vector<char*> args;
    for (std::string& a : copies) args.push_back(a.data());
    args.push_back(nullptr);
    int probeArgc = argc;
    QGuiApplication probe(probeArgc, args.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, choose falls back to factor 1.
    if (!screen) return std::nullopt;
    return screen->availableGeometry().size();
}

}  // namespace

std::string choose(int argc, char** argv) {
    const bool requested = !qgetenv("ZENTARI_ESCALA").isEmpty();
    // A user's own QT_SCALE_FACTOR is kept as it is when nothing is requested; no probe is made
    // and no remark is returned.
    if (!requested && qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return {};
    if (requested) qunsetenv("QT_SCALE_FACTOR");  // the screen is measured at factor 1
    const auto area = probeAvailableArea(argc, argv);
    const double fit = area ? forAvailableArea(area->width(), area->height()) : 1.0;
    Choice choice{fit, {}};
    if (requested) choice = fromRequest(qgetenv("ZENTARI_ESCALA").toStdString(), fit);
    if (!choice.remark.empty()) std::fprintf(stderr, "%s\n", choice.remark.c_str());
    // Factor 1 leaves the variable unset, so Qt keeps its default.
    if (choice.factor != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(choice.factor));
    return choice.remark;
}

}  // namespace screen_factor
