#pragma once
// An overlay picture of a graph window (a ball, a marker, an arrowhead): a
// 16 x 16 child of the surface, transparent outside its drawing, placed in the
// surface's world coordinates.  It is never part of the surface's images, so
// erasing, repainting or copying the surface neither removes nor includes it.
//
// On a screen scaled by a device pixel ratio r the picture is placed in the
// surface's device pixels, where the surface draws: a widget can only sit on
// whole logical pixels, so the child is a little larger than the picture and
// paints it at the exact device pixel inside.  A picture made for the ratio
// (its devicePixelRatio r) is painted 1:1; another is scaled to 16 x 16
// logical pixels.

#include <QImage>
#include <QWidget>

class QPainter;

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
    // ScaleMapping); on a scaled screen at the first device pixel of the
    // square a one-pixel pen draws for that point, so a picture's pixel k
    // falls where the surface draws the point k logical pixels further.  A
    // NaN coordinate leaves the picture where it is.
    void Move(float left, float top);

    // Places a picture drawn around its centre (a ball, a marker) on the
    // world point (x, y). At r = 1 its top-left corner goes where
    // Move(left, top) puts it (the pages' corner, about half the picture
    // left of and above the point). On a scaled screen its centre,
    // centreFor(r) in its device pixels, goes on the centre of the square a
    // one-pixel pen draws for (x, y): a ball on an axis sits on its middle.
    void MoveCentred(float x, float y, float left, float top);

    // Where a picture made for the ratio r (above 1) has its centre, in its
    // device pixels, so that MoveCentred can put it on a pen square's centre
    // exactly: 8 r (the middle of 16 logical pixels) moved by less than a
    // pixel to lie a whole number of pixels from that centre. At r = 1, 8.
    static double centreFor(double ratio);

    // The picture's own visibility (it shows only while its surface does).
    bool Visible() const { return !isHidden(); }
    // Visible stays QWidget::setVisible / show / hide.

    // Brings the picture in front of the surface's other overlay pictures.
    void ZOrder() { raise(); }

    // Top-left pixel of the picture inside the surface's client area (in
    // logical pixels; on a scaled screen, of the widget holding it).
    QPoint clientPosition() const;
    // Top-left pixel of the picture in the surface's images (device pixels).
    QPoint devicePosition() const { return devicePosition_; }

    // Paints the picture as the window shows it, on a painter over the
    // surface's images (device pixels, no transformation): a copy of what
    // the window shows has it where the screen does.
    void paintOnImage(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The widget's size for the surface's current ratio.
    void fitToRatio();
    // Puts the picture's top-left corner on the device pixel `at` of the
    // surface's images (kept a little outside them when far away).
    void placeAt(QPoint at);
    // The picture's size in the surface's device pixels.
    QSize deviceSize() const;

    Surface* surface_;
    QImage picture_;
    QPoint devicePosition_;
};
