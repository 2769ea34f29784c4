#include "lessons/continuity/Form8.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Layout.h"

Form8::Form8(Navigator& nav, Platform& platform, QWidget* parent)
    : PageWindow(WindowId::Form8, nav, platform, parent) {
    setObjectName(QStringLiteral("Form8"));
    Picture1 = new Surface(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(Qt::white);
    Image2 = new Overlay(Picture1, ArrowheadUp());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = new Overlay(Picture1, ArrowheadRight());
    Image3->setObjectName(QStringLiteral("Image3"));
    Form_Load();
}

void Form8::Form_Load() {
    Picture1->setGeometry(twipsRect(60, 1140, 9465, 9465));
    Picture1->setAutoRedraw(true);
    Picture1->show();
    // Until the lesson's steps draw their own graphs, the page shows the
    // empty frame.
    DesenharEixos();
}

void Form8::DesenharEixos() { DesenharEixosLição(frame_, *Picture1, {}, *Image2, *Image3); }
