/*
 * Holds the numeric primitives that both backends share: checked powers, integer conversion,
 * integer division and remainder, the table of function names, and callFunction. callFunction
 * computes a function by its id. It either sets `result` and returns true, or returns false when
 * the argument is outside the function's domain. Many cases also write a status code into
 * ÚltimoCódigoFunção, through violation() for a refusal and done() for a success. Other failures
 * throw EquationError through fail().
 */
#include "Functions.h"

#include "Errors.h"
#include "Random.h"

#include <unordered_map>

// Never reset here: cases that do not call violation() or done() leave the last code in place.
std::int16_t ÚltimoCódigoFunção = 0;

namespace eqn {

// NaN means the argument was invalid; an infinity means the result overflowed.
void failNonFinite(double v) { fail(std::isnan(v) ? kInvalidArgument : kOverflow); }

double integerPower(double base, int n) {
    // Binary powering: exact for exact results, within an ulp or two otherwise.
    const bool negative = n < 0;
    // 0u minus the unsigned value gives the magnitude even for the most negative int.
    unsigned m = negative ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    double result = 1.0;
    double square = base;
    while (m) {
        // Example: base 3, n = 5 (binary 101). The result becomes 3, then is unchanged at square
        // 9, then becomes 3·81 = 243.
        if (m & 1u) result *= square;
        m >>= 1;
        // The last square is skipped because no later bit uses it.
        if (m) square *= square;
    }
    if (!negative) return checked(result);
    if (base == 0.0) fail(kDivisionByZero);  // zero to a negative power
    if (result == 0.0) fail(kOverflow);      // |base|^-n underflowed: its reciprocal is too large
    if (std::isinf(result)) return 0.0;      // the reciprocal underflows
    return checked(1.0 / result);
}

double checkedPow(double base, double exponent) {
    // Integral exponents go through integerPower, which also gives exact signs for negative bases,
    // e.g. (-2)^3 = -8.
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= kMaxIntegerExponent)
        return integerPower(base, static_cast<int>(exponent));
    const double v = std::pow(base, exponent);
    if (std::isfinite(v)) [[likely]]
        return v;
    if (std::isnan(v)) fail(kInvalidArgument);   // negative base, non-integer exponent
    if (base == 0.0) fail(kDivisionByZero);      // zero to a negative power
    // fail is [[noreturn]], so no value is needed after it.
    fail(kOverflow);
}

std::int32_t toLong(double v) {
    const double r = std::nearbyint(v);  // default rounding: ties to even
    // The test is written negated so that NaN, which fails every comparison, also fails here.
    // Examples of ties to even: 2.5 rounds to 2 and 3.5 rounds to 4.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) fail(kOverflow);
    return static_cast<std::int32_t>(r);
}

double integerDivide(double l, double r) {
    const std::int64_t a = toLong(l);
    const std::int64_t b = toLong(r);
    if (b == 0) fail(kDivisionByZero);
    const std::int64_t q = a / b;  // truncated toward zero
    if (q > 2147483647) fail(kOverflow);
    return static_cast<double>(q);
}

double integerRemainder(double l, double r) {
    const std::int64_t a = toLong(l);
    const std::int64_t b = toLong(r);
    if (b == 0) fail(kDivisionByZero);
    // Example: -7 mod 2 gives -1. The 64-bit operands avoid the trap of the most negative 32-bit
    // value divided by -1.
    return static_cast<double>(a % b);  // sign of the dividend
}

FuncId functionByName(const std::string& name) {
    // Lookup is exact and case-sensitive. Several aliases share one id, such as sen and sin. Some
    // pairs keep separate ids, such as arcsen and arcsin, which then record different codes.
    static const std::unordered_map<std::string, FuncId> table = {
        {"abs", FuncId::Abs}, {"sgn", FuncId::Sgn}, {"int", FuncId::Int},
        {"fix", FuncId::Fix}, {"mant", FuncId::Mant}, {"sqr", FuncId::Sqr},
        {"exp", FuncId::Exp}, {"ln", FuncId::Ln}, {"log", FuncId::Log},
        {"log10", FuncId::Log10}, {"log2", FuncId::Log2}, {"logn", FuncId::Logn},
        {"sen", FuncId::Sen}, {"sin", FuncId::Sen}, {"cos", FuncId::Cos},
        {"tg", FuncId::Tg}, {"tan", FuncId::Tg}, {"sec", FuncId::Sec},
        {"cosec", FuncId::Cosec}, {"cotg", FuncId::Cotg}, {"cotan", FuncId::Cotg},
        {"arctg", FuncId::Arctg}, {"atn", FuncId::Arctg},
        {"arcsen", FuncId::Arcsen}, {"arcsin", FuncId::Arcsin}, {"arccos", FuncId::Arccos},
        {"arcsec", FuncId::Arcsec}, {"arccosec", FuncId::Arccosec},
        {"arccotg", FuncId::Arccotg}, {"arccotan", FuncId::Arccotg},
        {"senh", FuncId::Senh}, {"sinh", FuncId::Senh}, {"cosh", FuncId::Cosh},
        {"tgh", FuncId::Tgh}, {"tanh", FuncId::Tgh}, {"sech", FuncId::Sech},
        {"cosech", FuncId::Cosech}, {"cotgh", FuncId::Cotgh}, {"cotanh", FuncId::Cotgh},
        {"arcsenh", FuncId::Arcsenh}, {"arcsinh", FuncId::Arcsenh},
        {"arccosh", FuncId::Arccosh}, {"arctgh", FuncId::Arctgh},
        {"arctanh", FuncId::Arctanh}, {"arcsech", FuncId::Arcsech},
        {"arccosech", FuncId::Arccosech}, {"arccotgh", FuncId::Arccotgh},
        {"arccotanh", FuncId::Arccotanh},
        {"min", FuncId::Min}, {"max", FuncId::Max}, {"mod", FuncId::Mod},
        {"rnd", FuncId::Rnd}, {"random", FuncId::Random}, {"rand", FuncId::Rand},
        {"graus", FuncId::Graus}, {"rad", FuncId::Rad},
    };
    const auto it = table.find(name);
    return it == table.end() ? FuncId::Unknown : it->second;
}

namespace {

double add(double a, double b) { return checked(a + b); }
double sub(double a, double b) { return checked(a - b); }
double mul(double a, double b) { return checked(a * b); }
double div(double a, double b) {
    // A zero divisor fails before dividing, so no infinity is produced to check.
    if (b == 0.0) fail(kDivisionByZero);
    return checked(a / b);
}
double ex(double x) { return checked(std::exp(x)); }
double root(double v) {
    if (v < 0.0) fail(kInvalidArgument);
    return std::sqrt(v);
}
double lnp(double v) {
    // The negated test also refuses NaN.
    if (!(v > 0.0)) fail(kInvalidArgument);
    return std::log(v);
}
// NaN compares false both ways and gives 0.
double sgn(double x) { return x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : 0.0); }
// The quarter turn, from the arctangent as the program has always computed it.
const double kHalfPi = 2.0 * std::atan(1.0);

// Returns false so that a case can end with `return violation(n)`.
bool violation(std::int16_t code) {
    ÚltimoCódigoFunção = code;
    return false;
}
bool done(double& result, double value, std::int16_t code) {
    result = value;
    ÚltimoCódigoFunção = code;
    return true;
}

}  // namespace

// y is read only by Logn, Min, Max, Mod, Random and Rand. Ids not handled in the switch fall
// through to fail().
bool callFunction(FuncId f, double x, double y, double& result) {
    switch (f) {
    case FuncId::Abs: result = std::fabs(x); return true;
    case FuncId::Sgn: result = sgn(x); return true;
    case FuncId::Int: result = std::floor(x); return true;
    case FuncId::Fix: result = std::trunc(x); return true;
    // Example: -2.3 gives -2.3 - (-3) = 0.7.
    case FuncId::Mant: result = sub(x, std::floor(x)); return true;
    case FuncId::Sqr:
        // The negated test refuses NaN as well as negative numbers.
        if (!(x >= 0.0)) return violation(1);
        return done(result, std::sqrt(x), 31);
    case FuncId::Exp: result = ex(x); return true;
    case FuncId::Ln:
        if (!(x > 0.0)) return violation(15);
        return done(result, std::log(x), 49);
    case FuncId::Log:
        if (!(x > 0.0)) return violation(17);
        // Log is also the natural logarithm, like Ln, but it records a different code.
        return done(result, std::log(x), 30);
    case FuncId::Log10:
        if (!(x > 0.0)) return violation(13);
        return done(result, div(std::log(x), std::log(10.0)), 47);
    case FuncId::Log2:
        if (!(x > 0.0)) return violation(14);
        return done(result, div(std::log(x), std::log(2.0)), 48);
    case FuncId::Logn:
        if (!(x > 0.0 && y > 0.0)) return violation(16);
        return done(result, div(std::log(x), std::log(y)), 32);
    case FuncId::Sen: result = std::sin(x); return true;
    case FuncId::Cos: result = std::cos(x); return true;
    case FuncId::Tg: result = checked(std::tan(x)); return true;
    case FuncId::Sec: result = div(1.0, std::cos(x)); return true;
    case FuncId::Cosec: result = div(1.0, std::sin(x)); return true;
    case FuncId::Cotg: result = div(1.0, std::tan(x)); return true;
    case FuncId::Arctg: result = std::atan(x); return true;
    case FuncId::Arcsen:
    case FuncId::Arcsin: {
        const double t = sub(1.0, mul(x, x));
        if (!(t > 0.0)) return violation(2);
        // Computed as atan(x / sqrt(1 - x²)), and t > 0 refuses |x| = 1 with code 2. Example: x =
        // 0.5 gives t = 0.75 and atan(0.577) = 0.5236.
        return done(result, std::atan(div(x, std::sqrt(t))), f == FuncId::Arcsen ? 34 : 33);
    }
    case FuncId::Arccos: {
        const double t = sub(1.0, mul(x, x));
        if (!(t > 0.0)) return violation(3);
        // Example: x = 0 gives atan(0) + π/2 = π/2.
        return done(result, std::atan(div(-x, std::sqrt(t))) + kHalfPi, 35);
    }
    case FuncId::Arcsec: {
        const double t = sub(mul(x, x), 1.0);
        if (!(t >= 0.0)) return violation(4);
        // Example: x = 2 gives (π/3 - π/2)·1 + π/2 = π/3. x = -2 gives (π/3 - π/2)·(-1) + π/2 =
        // 2π/3.
        return done(result, (std::atan(std::sqrt(t)) - kHalfPi) * sgn(x) + kHalfPi, 36);
    }
    case FuncId::Arccosec: {
        const double t = sub(mul(x, x), 1.0);
        if (!(t > 0.0)) return violation(5);
        // Example: x = 2 gives atan(1/√3) = π/6.
        return done(result, sgn(x) * std::atan(div(1.0, std::sqrt(t))), 37);
    }
    // The result lies between 0 and π.
    case FuncId::Arccotg: result = kHalfPi - std::atan(x); return true;
    case FuncId::Senh: result = div(sub(ex(x), ex(-x)), 2.0); return true;
    case FuncId::Cosh: result = div(add(ex(x), ex(-x)), 2.0); return true;
    // Each exponential and each sum or difference passes through the checked helpers.
    case FuncId::Tgh: result = div(sub(ex(x), ex(-x)), add(ex(-x), ex(x))); return true;
    case FuncId::Sech: result = div(2.0, add(ex(x), ex(-x))); return true;
    case FuncId::Cosech:
        if (!(x != 0.0)) return violation(6);
        return done(result, div(2.0, sub(ex(x), ex(-x))), 38);
    case FuncId::Cotgh:
        if (!(x != 0.0)) return violation(7);
        return done(result, div(add(ex(x), ex(-x)), sub(ex(x), ex(-x))), 39);
    case FuncId::Arcsenh:
        // ln(sqrt(x² + 1) + x); for negative x as −ln(sqrt(x² + 1) − x), the same
        // value without the cancellation that made large negative x fail.
        if (x < 0.0) result = -lnp(sub(root(add(mul(x, x), 1.0)), x));
        else result = lnp(add(root(add(mul(x, x), 1.0)), x));
        return true;
    case FuncId::Arccosh: {
        const double t = sub(mul(x, x), 1.0);
        if (!(t >= 0.0)) return false;  // status unchanged
        const double s = add(std::sqrt(t), x);
        // Any x ≤ -1 makes s negative. For example, x = -2 gives √3 - 2 ≈ -0.27 and code 8. x = 2
        // gives ln(2 + √3) ≈ 1.317.
        if (!(s > 0.0)) return violation(8);
        return done(result, std::log(s), 40);
    }
    case FuncId::Arctgh:
    case FuncId::Arctanh: {
        if (!(sub(1.0, x) != 0.0)) return false;  // status unchanged
        const double q = div(add(1.0, x), sub(1.0, x));
        if (!(q > 0.0)) return violation(9);
        // Example: x = 0.5 gives q = 3 and ln 3 / 2 ≈ 0.549.
        return done(result, std::log(q) / 2.0, f == FuncId::Arctgh ? 41 : 42);
    }
    case FuncId::Arcsech: {
        const double t = sub(1.0, mul(x, x));
        if (!(t >= 0.0)) return false;  // status unchanged
        if (!(x != 0.0)) return false;  // status unchanged
        const double q = div(add(std::sqrt(t), 1.0), x);
        if (!(q > 0.0)) return violation(10);
        // Example: x = 0.5 gives (0.866 + 1) / 0.5 = 3.732 and ln ≈ 1.317.
        return done(result, std::log(q), 43);
    }
    case FuncId::Arccosech: {
        if (!(x != 0.0)) return false;  // status unchanged
        const double q = div(add(mul(sgn(x), root(add(mul(x, x), 1.0))), 1.0), x);
        if (!(q > 0.0)) return violation(11);
        // Example: x = 1 gives (√2 + 1) / 1 ≈ 2.414 and ln ≈ 0.881.
        return done(result, std::log(q), 44);
    }
    case FuncId::Arccotgh:
    case FuncId::Arccotanh: {
        if (!(sub(x, 1.0) != 0.0)) return false;  // status unchanged
        const double q = div(add(x, 1.0), sub(x, 1.0));
        if (!(q > 0.0)) return violation(12);
        // Example: x = 3 gives q = 2 and ln 2 / 2 ≈ 0.347. x = 0.5 gives q = -3 and code 12.
        return done(result, std::log(q) / 2.0, f == FuncId::Arccotgh ? 45 : 46);
    }
    case FuncId::Min: result = x < y ? x : y; return true;
    case FuncId::Max: result = x > y ? x : y; return true;
    case FuncId::Mod: result = integerRemainder(x, y); return true;
    case FuncId::Rnd: {
        // Each of the three random functions reseeds before it draws.
        reseedFromClock();
        const float r = nextRandom();
        // Computed in single precision. Example: r = 0.25 gives 5 - 10 = -5.
        result = static_cast<double>(20.0f * r - 10.0f);
        return true;
    }
    case FuncId::Random: {
        reseedFromClock();
        const double r = nextRandom();
        // Example: x = 2, y = 6, r = 0.5 gives 2 + 0.5·4 = 4.
        result = add(x, mul(r, sub(y, x)));
        return true;
    }
    case FuncId::Rand: {
        reseedFromClock();
        const double r = nextRandom();
        // Example: x = 6, r = 0.5 gives floor(3) = 3.
        result = std::floor(mul(r, x));
        return true;
    }
    // Graus converts radians to degrees and Rad converts degrees to radians. Example: π/2 under
    // Graus gives 90.
    case FuncId::Graus: result = mul(x, 57.2957795131); return true;
    case FuncId::Rad: result = mul(x, 0.01745329251995); return true;
    case FuncId::Unknown: break;
    }
    fail(kInvalidExpression);  // unreachable: unknown names fail before the call
}

}  // namespace eqn
