#pragma once
// The limit lesson page: its window and menu bar and the graph window,
// prepared with the lesson's frame each time the page becomes active. The
// lesson's steps, pictures and controls are added on top.

#include "kit/GraphWindow.h"
#include "kit/PageWindow.h"

class Form7 final : public PageWindow {
public:
    Form7(Navigator& nav, Platform& platform, QWidget* parent = nullptr);

    const FrameVars& frame() const { return graph_.frame(); }

protected:
    void Form_Activate() override;

private:
    GraphWindow graph_;
};
