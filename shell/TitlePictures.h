#pragma once
// The title page's pictures, drawn at their size so that they stay sharp at
// any screen scale.

#include <QWidget>

class TitlePicture final : public QWidget {
public:
    enum class Kind {
        LimitAtPoint,   // a graph approaching a point, with its limit
        Asymptotes,     // a graph with a vertical and a horizontal asymptote
        Version,        // the version and the screen resolution
        Credits,        // who made the program and what it is for
    };
    TitlePicture(Kind kind, QSize designSize, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QSize design_;
};
