#pragma once
// Numbers as the program writes them for a reader: with a decimal comma (the
// interpreter reads a decimal point, see TypedText.h).

#include <string>

namespace eqn {

// The value rounded to `decimals` places (halves to the even neighbour), in
// its shortest form: 2 -> "2", 2.5000001 (3) -> "2,5", -0.456 (2) -> "-0,46",
// 0.125 (2) -> "0,12", -0.0004 (3) -> "0". Values of 1e15 and more in short
// exponent form: 1.5e20 -> "1,5E+20". Infinities and NaN are the caller's.
std::string decimalText(double value, int decimals);

// The value rounded to `decimals` places, halves to the even neighbour (no
// "-0"); values too large to carry those decimals are returned as they are.
double roundHalfEven(double value, int decimals);

// The shortest text that reads back as the same double, with a decimal comma
// and the exponent form where it is shorter: 12 -> "12", 1.570795 ->
// "1,570795", 1e6 -> "1e+06", -0 -> "0".
std::string decimalText(double value);

}  // namespace eqn
