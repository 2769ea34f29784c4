#pragma once
// The classic 16-colour palette by index (0 black, 9 light blue, 12 light
// red, 15 bright white, ...), as opaque RGB values.

#include <QRgb>

// Colour of palette entry `index` (0 to 15); any other index gives black.
QRgb QBColor(int index);
