#pragma once
// One picture of the examples window: a small graph window with axes, the
// example's curves, dotted lines and balls, painted at the widget's size so
// it stays crisp at any screen scale.

#include "shell/examples/Examples.h"

#include <QFrame>

class ExamplePicture : public QFrame {
    Q_OBJECT
public:
    ExamplePicture(examples::Picture picture, QWidget* parent = nullptr);

    const examples::Picture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    examples::Picture picture_;
};
