#include "Palette.h"

#include <array>

QRgb QBColor(int index) {
    static constexpr std::array<QRgb, 16> table = {
        0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080,  // black, navy, green, teal
        0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,  // maroon, purple, olive, silver
        0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF,  // grey, light blue, lime, aqua
        0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,  // light red, fuchsia, yellow, white
    };
    if (index < 0 || index >= int(table.size())) return table[0];
    return table[std::size_t(index)];
}
