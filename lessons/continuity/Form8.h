#pragma once
// The continuity lesson page: its window and menu bar and the graph window
// Picture1 showing the lesson's empty frame. The page has no Activate step;
// the lesson's steps, pictures and controls are added on top.

#include "graph/Frame.h"
#include "kit/PageWindow.h"

class Overlay;
class Surface;

class Form8 final : public PageWindow {
public:
    Form8(Navigator& nav, Platform& platform, QWidget* parent = nullptr);

    const FrameVars& frame() const { return frame_; }

private:
    void Form_Load();
    void DesenharEixos();

    Surface* Picture1;
    Overlay* Image2;   // arrowhead at the top of the y axis
    Overlay* Image3;   // arrowhead at the right of the x axis
    FrameVars frame_;
};
