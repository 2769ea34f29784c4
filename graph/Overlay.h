#pragma once
// An overlay picture of a graph window (a ball, a marker, an arrowhead): a
// 16 x 16 child of the surface, transparent outside its drawing, placed in the
// surface's world coordinates.  It is never part of the surface's images, so
// erasing, repainting or copying the surface neither removes nor includes it.

#include <QImage>
#include <QWidget>

class Surface;

class Overlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 16;

    // A hidden overlay on `surface`; `picture` is drawn at its top-left corner.
    explicit Overlay(Surface* surface, const QImage& picture = {});

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Puts the picture's top-left corner at the pixel containing the world
    // point (left, top) of the surface's current coordinate system (see
    // ScaleMapping).  A NaN coordinate leaves the picture where it is.
    void Move(float left, float top);

    // The picture's own visibility (it shows only while its surface does).
    bool Visible() const { return !isHidden(); }
    // Visible stays QWidget::setVisible / show / hide.

    // Brings the picture in front of the surface's other overlay pictures.
    void ZOrder() { raise(); }

    // Top-left pixel of the picture inside the surface's client area.
    QPoint clientPosition() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Surface* surface_;
    QImage picture_;
};
