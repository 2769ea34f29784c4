#include "kit/Projector.h"

#include <QScreen>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

namespace kit {

double projectorFactor(QSize screen, QSize design, double current) {
    if (design.width() <= 0 || design.height() <= 0) return current;
    const double byHeight = double(screen.height()) / design.height();
    const double byWidth = double(screen.width()) / design.width();
    const double fit = std::floor(std::min(byHeight, byWidth) * 100 + 1e-9) / 100;
    return std::max(fit, current);
}

QSize screenDevicePixels(const QScreen* screen) {
    if (!screen) return {};
    if (const QPlatformScreen* platform = screen->handle()) return platform->geometry().size();
    return screen->geometry().size() * screen->devicePixelRatio();
}

void setScreenScale(QScreen* screen, double ratio) {
    if (!screen) return;
    // Qt's per-screen factor multiplies the program's own (QT_SCALE_FACTOR);
    // the screen's geometry and every window's device pixel ratio follow.
    QHighDpiScaling::setScreenFactor(screen, ratio);
}

}  // namespace kit
