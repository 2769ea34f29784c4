// Zentari: opens on the title page; everything else is reached from its menus.

#include "app/WindowId.h"
#include "graph/core/Fonts.h"
#include "graph/core/Platform.h"
#include "kit/AppNavigator.h"
#include "shell/PageChrome.h"
#include "shell/ScreenFactor.h"
#include "shell/WindowFactory.h"
#include "tools/page_pictures/PagePictures.h"
#include "translations/Translation.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

#include <functional>
#include <string>

int main(int argc, char* argv[]) {
    // The whole program larger on a larger screen, decided before Qt starts.
    const std::string remark = screen_factor::choose(argc, argv);
    QApplication app(argc, argv);
    installPortugueseTranslation(app);  // Qt's own texts too, whatever the locale
    app.setApplicationName(QStringLiteral("Zentari"));
    // Windows are closed only through the program's own menus and buttons.
    app.setQuitOnLastWindowClosed(false);

    installFontSubstitutions();
    QFont standard(QStringLiteral("MS Sans Serif"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);

    RealPlatform platform;
    int code = 0;
    {
        // The instructions viewer's pictures of the windows, made at the
        // screen's ratio when it is not 1, so they are as crisp as the text.
        page_pictures::LivePictures windowPictures;
        kit::AppNavigator navigator(platform, programWindows(std::ref(windowPictures)), &pageChrome);
        navigator.show(WindowId::Form2);
        // A ZENTARI_ESCALA that could not be followed is said on the title page.
        if (!remark.empty())
            QTimer::singleShot(0, [&] {
                platform.messageBox(navigator.find(WindowId::Form2), QString::fromStdString(remark),
                                    Platform::Icon::Information, QStringLiteral("Zentari"));
            });
        code = app.exec();
    }   // every window goes with the navigator, before the application
    return code;
}
