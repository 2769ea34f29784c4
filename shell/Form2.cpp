/*
 * Builds the title page: a white client area holding four title pictures and a large blue title
 * label, each placed from twip coordinates and given an object name for lookup.
 */
#include "shell/Form2.h"

#include "app/WindowId.h"
#include "graph/core/Layout.h"
#include "shell/TitlePictures.h"

#include <QLabel>

Form2::Form2(kit::Navigator& nav, Platform& platform, QWidget* parent)
    : kit::PageWindow(WindowId::Form2, nav, platform, parent) {
    setObjectName(QStringLiteral("Form2"));
    QWidget* area = client();
    area->setAutoFillBackground(true);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);

    // Creates a picture sized to its rectangle, parents it to the client area, and places it
    // there.
    auto picture = [area](TitlePicture::Kind kind, const char* name, QRect place) {
        auto* image = new TitlePicture(kind, place.size(), area);
        image->setObjectName(QString::fromLatin1(name));
        image->setGeometry(place);
        return image;
    };
    Image2 = picture(TitlePicture::Kind::LimitAtPoint, "Image2", twipsRect(1380, 1140, 4500, 4500));
    Image3 = picture(TitlePicture::Kind::Asymptotes, "Image3", twipsRect(9060, 1140, 4500, 4500));
    // The version picture would reach 6 pixels below the page; it is lifted
    // so that it shows whole.
    QRect version = twipsRect(12420, 10020, 2700, 720);
    // The bottom is clamped to three pixels above the page's 10650-twip height; a rectangle that
    // already ends higher is not moved.
    version.moveBottom(std::min(version.bottom(), twips(10650) - 3));
    Image8 = picture(TitlePicture::Kind::Version, "Image8", version);
    Image7 = picture(TitlePicture::Kind::Credits, "Image7", twipsRect(60, 9720, 3255, 915));

    Label1 = new QLabel(QStringLiteral("ZENTARI DE FUNÇÕES"), area);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont title(QStringLiteral("Comic Sans MS"), 36);
    title.setBold(true);
    Label1->setFont(title);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(blue);
    // The translucent background lets the white area show through, and adjustSize fits the label
    // to its 36-point text before it is moved.
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->adjustSize();
    Label1->move(twipsPoint(3420, 7440));
}
