#pragma once
// Layout units: positions and sizes are given in 1/1440 inch, 15 to a pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

inline constexpr int kTwipsPerPixel = 15;

constexpr int twips(int units) { return units / kTwipsPerPixel; }
constexpr QPoint twipsPoint(int left, int top) { return {twips(left), twips(top)}; }
constexpr QSize twipsSize(int width, int height) { return {twips(width), twips(height)}; }
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

// Places a top-level window with its frame's top-left corner at `topLeft`,
// moved up or left only as far as needed to keep it on a smaller screen
// (again once the window manager has given it its frame).
void placeTopLevel(QWidget* window, QPoint topLeft);
