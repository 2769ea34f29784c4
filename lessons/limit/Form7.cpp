#include "lessons/limit/Form7.h"

#include "graph/Overlay.h"
#include "graph/Surface.h"
#include "graph/core/Layout.h"

Form7::Form7(Navigator& nav, Platform& platform, QWidget* parent)
    : PageWindow(WindowId::Form7, nav, platform, parent) {
    setObjectName(QStringLiteral("Form7"));
    Picture1 = new Surface(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(Qt::white);
    Image2 = new Overlay(Picture1, ArrowheadUp());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = new Overlay(Picture1, ArrowheadRight());
    Image3->setObjectName(QStringLiteral("Image3"));
    Form_Load();
}

void Form7::Form_Load() {
    Picture1->setGeometry(twipsRect(60, 1140, 9465, 9465));
    Picture1->setAutoRedraw(true);
    Picture1->show();
}

void Form7::Form_Activate() { DesenharEixos(); }

void Form7::DesenharEixos() { DesenharEixosLição(frame_, *Picture1, {}, *Image2, *Image3); }
