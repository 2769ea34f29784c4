#pragma once
// The library of named functions, their domain tests and status codes, and the
// checked arithmetic every evaluation step uses.

#include <cmath>
#include <cstdint>
#include <string>

namespace eqn {

enum class FuncId : std::uint8_t {
    Unknown,
    Abs, Sgn, Int, Fix, Mant, Sqr, Exp, Ln, Log, Log10, Log2, Logn,
    Sen, Cos, Tg, Sec, Cosec, Cotg, Arctg,
    Arcsen, Arcsin, Arccos, Arcsec, Arccosec, Arccotg,
    Senh, Cosh, Tgh, Sech, Cosech, Cotgh,
    Arcsenh, Arccosh, Arctgh, Arctanh, Arcsech, Arccosech, Arccotgh, Arccotanh,
    Min, Max, Mod, Rnd, Random, Rand, Graus, Rad,
};

// The function a name (without "(") stands for; Unknown when it is none.
FuncId functionByName(const std::string& name);

// Computes a function on its first (x) and last (y) argument. Returns false on
// a domain violation (having written its code, unless the test leaves the
// status unchanged); throws EquationError 5, 6 or 11 for arithmetic failures.
bool callFunction(FuncId f, double x, double y, double& result);

[[noreturn]] void failNonFinite(double v);

// A result that is not finite fails: infinity as overflow (6), NaN as an
// invalid argument (5).
inline double checked(double v) {
    if (!std::isfinite(v)) [[unlikely]]
        failNonFinite(v);
    return v;
}

// Powers with small whole exponents are computed by multiplication (the
// common x^2, x^3 of the pages), others by the platform's pow.
constexpr double kMaxIntegerExponent = 64;
double integerPower(double base, int n);
double checkedPow(double base, double exponent);
// The nearest 32-bit integer, ties to even; fails with 6 out of range.
std::int32_t toLong(double v);
double integerDivide(double l, double r);   // "\": fails 11 when r converts to 0
double integerRemainder(double l, double r);  // "%" and mod(

}  // namespace eqn
