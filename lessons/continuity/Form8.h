#pragma once
// The continuity lesson page: its window and menu bar and the graph window
// showing the lesson's empty frame. The page has no Activate step; the
// lesson's steps, pictures and controls are added on top.

#include "kit/GraphWindow.h"
#include "kit/PageWindow.h"

class Form8 final : public PageWindow {
public:
    Form8(Navigator& nav, Platform& platform, QWidget* parent = nullptr);

    const FrameVars& frame() const { return graph_.frame(); }

private:
    GraphWindow graph_;
};
