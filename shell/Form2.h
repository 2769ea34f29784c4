#pragma once
// The title page: the start-up window, with its pictures, its title and the
// full menu bar. It has no Load or Activate step.

#include "kit/PageWindow.h"

class QLabel;
class TitlePicture;

class Form2 final : public kit::PageWindow {
public:
    Form2(kit::Navigator& nav, Platform& platform, QWidget* parent = nullptr);

private:
    TitlePicture* Image2;
    TitlePicture* Image3;
    QLabel* Label1;
    TitlePicture* Image8;
    TitlePicture* Image7;
};
