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
    const double quarters = std::floor(std::min(byWidth, byHeight) * 4 + 1e-9) / 4;
    return std::max(1.0, quarters);
}

std::optional<double> parseRequested(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    double value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (s.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    if (value < 0.5 || value > 4) return std::nullopt;
    return value;
}

namespace {

// The primary screen's available area (logical pixels), from a short-lived
// application object on a copy of the arguments (Qt consumes some of them).
std::optional<QSize> probeAvailableArea(int argc, char** argv) {
    std::vector<std::string> copies(argv, argv + argc);
    std::vector<char*> args;
    for (std::string& a : copies) args.push_back(a.data());
    args.push_back(nullptr);
    int probeArgc = argc;
    QGuiApplication probe(probeArgc, args.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    return screen->availableGeometry().size();
}

}  // namespace

void choose(int argc, char** argv) {
    const QByteArray requested = qgetenv("ZENTARI_ESCALA");
    if (!requested.isEmpty()) {
        if (const auto factor = parseRequested(requested.toStdString())) {
            qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor));
            return;
        }
        std::fprintf(stderr, "ZENTARI_ESCALA=%s: não é um factor de 0,5 a 4; o tamanho é o que o ecrã permite\n",
                     requested.constData());
    }
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    if (const auto area = probeAvailableArea(argc, argv)) {
        const double factor = forAvailableArea(area->width(), area->height());
        if (factor != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    }
}

}  // namespace screen_factor
