/*
 * Formats doubles for a reader with a decimal comma. roundHalfEven scales by a power of ten and
 * rounds with nearbyint. The fixed-decimal decimalText rounds first, prints with printf formats
 * and trims trailing zeros. The shortest-form decimalText relies on to_chars, and both turn every
 * point into a comma.
 */
#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace eqn {

double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // An infinite scaled value or one of magnitude 4.5e15 or more comes back unrounded, and so
    // does the value with it.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4.5e15) return value;
    const double rounded = std::nearbyint(scaled) / scale;  // default mode: ties to even
    return rounded == 0.0 ? 0.0 : rounded;                  // no "-0"
}

namespace {

void trimZeros(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

std::string withComma(std::string text) {
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

}  // namespace

std::string decimalText(double value, int decimals) {
    const double rounded = roundHalfEven(value, decimals);
    std::array<char, 400> buffer{};
    std::string text;
    // "%.14E" gives 15 significant digits: 1.5e20 prints as "1.50000000000000E+20", the mantissa
    // trims to "1.5", and the comma gives "1,5E+20".
    if (std::fabs(rounded) >= 1e15) {
        std::snprintf(buffer.data(), buffer.size(), "%.14E", rounded);
        text = buffer.data();
        const auto e = text.find('E');
        std::string mantissa = text.substr(0, e);
        trimZeros(mantissa);
        text = mantissa + text.substr(e);
    } else {
        std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, rounded);
        text = buffer.data();
        // trimZeros stops at once when there is no point, so an integer such as "200" keeps its
        // zeros.
        trimZeros(text);
    }
    return withComma(text);
}

std::string decimalText(double value) {
    // -0 compares equal to 0, so this stores +0 and "-0" is never printed.
    if (value == 0) value = 0;  // no "-0"
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return withComma(std::string(buffer.data(), result.ptr));
}

}  // namespace eqn
