// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// x^y = exp(y log x), correctly rounded by Ziv's method: a fast phase in double-double
// arithmetic whose error bound decides the rounding of almost every result; the exact results
// and midpoints, which no approximation can decide, found in integer arithmetic; and an
// accurate phase in wide fixed point for the rest. docs/power.md gives the error bounds.
#include "power.h"

#include "fixed.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

namespace flow {
namespace {

#include "power_tables.inc"

constexpr double infinity = std::numeric_limits<double>::infinity();

// hi + lo, with |lo| well below |hi|.
struct Double2
{
    double hi;
    double lo;
};

// a + b exactly, when |a| >= |b| or a = 0.
Double2 fastTwoSum(double a, double b)
{
    const double s = a + b;
    return {.hi = s, .lo = b - (s - a)};
}

// a + b exactly.
Double2 twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {.hi = s, .lo = (a - (s - bb)) + (b - bb)};
}

// Dekker's product, a * b exactly when it neither overflows nor underflows, with + and x
// alone: std::fma would take one step, but the MinGW-w64 runtime's is wrong in about 2 % of
// the cases where it cancels, and where the processor has no FMA it is a slow library call.
Double2 split(double a)
{
    const double c = 134217729.0 * a; // 2^27 + 1
    const double hi = c - (c - a);
    return {.hi = hi, .lo = a - hi};
}

Double2 twoProduct(double a, double b)
{
    const double p = a * b;
    const Double2 x = split(a);
    const Double2 y = split(b);
    return {.hi = p, .lo = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// A positive finite double as m * 2^e with m in [1, 2).
struct Binary
{
    double m;
    int e;
};

Binary decompose(double x)
{
    auto bits = std::bit_cast<std::uint64_t>(x);
    int e = static_cast<int>(bits >> 52) - 1023;
    if (e == -1023) { // subnormal: 2^64 x is normal, and exact
        bits = std::bit_cast<std::uint64_t>(x * 0x1p64);
        e = static_cast<int>(bits >> 52) - 1023 - 64;
    }
    constexpr std::uint64_t one = 0x3ff0000000000000;
    return {.m = std::bit_cast<double>((bits & 0x000fffffffffffff) | one), .e = e};
}

// 2^q for q in [-1022, 1023].
double powerOfTwo(int q)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(q + 1023) << 52);
}

// log x with a relative error below 2^-72, for positive finite x.
//   x = 2^e m, m r = 1 + z with r from the table for m's first bits, |z| < 2^-7.9;
//   log x = (e + a) log 2 - log(2^a r) + log1p(z), where a is 0 or 1 as the table says, so that
//   log x is never the difference of two nearly equal terms.
// log1p(z) = z - z^2/2 + z^3/3 in double-double, and the terms from z^4 to z^10 in double; the
// first left out is below 2^-83 |z|, and the rounding of the double terms below 2^-76 |z|.
Double2 logarithm(Binary x)
{
    const auto fraction = std::bit_cast<std::uint64_t>(x.m) & 0x000fffffffffffff;
    const auto i = static_cast<int>((fraction + (std::uint64_t {1} << 44)) >> 45);
    const LogEntry &entry = logTable[i];
    const double e = x.e + (i >= logTableHalving ? 1 : 0);

    const Double2 mr = twoProduct(x.m, entry.r);
    const Double2 z = twoSum(mr.hi - 1, mr.lo); // mr.hi - 1 is exact

    Double2 z2 = twoProduct(z.hi, z.hi);
    z2.lo += 2 * z.hi * z.lo;
    Double2 z3 = twoProduct(z.hi, z2.hi);
    z3.lo += z.hi * z2.lo + z.lo * z2.hi;
    Double2 third = twoProduct(z3.hi, oneThird[0]);
    third.lo += z3.hi * oneThird[1] + z3.lo * oneThird[0];
    const double h = z.hi;
    const double tail = z2.hi * z2.hi
        * (-1.0 / 4
           + h
               * (1.0 / 5
                  + h * (-1.0 / 6 + h * (1.0 / 7 + h * (-1.0 / 8 + h * (1.0 / 9 - h / 10))))));

    const Double2 a = fastTwoSum(z.hi, -0.5 * z2.hi);
    const Double2 b = fastTwoSum(a.hi, third.hi);
    const double log1pLo = (((tail + third.lo) - 0.5 * z2.lo) + z.lo) + a.lo + b.lo;

    const Double2 c = fastTwoSum(e * ln2Hi, entry.hi); // e ln2Hi is exact; |entry.hi| < log 2
    const Double2 d = twoSum(c.hi, b.hi);
    const double lo = ((e * ln2Lo + entry.lo) + log1pLo + c.lo) + d.lo;
    return fastTwoSum(d.hi, lo);
}

// exp(t) = 2^(k/128) exp(r) with |r| <= log 2 / 256, as 2^q (p.hi + p.lo) with p in [1, 2).
// The Taylor terms of exp(r) to r^7/5040 leave out less than 2^-83; 1 + r + r^2/2 in
// double-double and the rest in double err by less than 2^-77.
struct Scaled
{
    Double2 p;
    int q;
};

Scaled exponential(Double2 t, double k)
{
    const double r0 = t.hi - k * ln2By128[0]; // exact, by the bits of ln2By128[0] and Sterbenz
    const Double2 r1 = twoSum(r0, -k * ln2By128[1]); // k ln2By128[1] is exact too
    const Double2 r = fastTwoSum(r1.hi, r1.lo + (t.lo - k * ln2By128[2]));

    Double2 r2 = twoProduct(r.hi, r.hi);
    r2.lo += 2 * r.hi * r.lo;
    const double h = r.hi;
    const double tail =
        h * r2.hi * (1.0 / 6 + h * (1.0 / 24 + h * (1.0 / 120 + h * (1.0 / 720 + h / 5040))));
    const Double2 a = fastTwoSum(1, r.hi);
    const Double2 b = fastTwoSum(a.hi, 0.5 * r2.hi);
    const Double2 e = fastTwoSum(b.hi, (((tail + 0.5 * r2.lo) + r.lo) + a.lo) + b.lo);

    const auto n = static_cast<int>(k);
    const double *T = expTable[n & 127];
    Double2 p = twoProduct(T[0], e.hi);
    p.lo += T[0] * e.lo + T[1] * e.hi;
    return {.p = p, .q = n >> 7};
}

// The nearest integer of a double below 2^51 in magnitude, ties to even, with the default
// rounding of sums.
double nearest(double x)
{
    constexpr double shift = 0x1.8p52;
    return (x + shift) - shift;
}

// y = n 2^k with n odd.
struct Dyadic
{
    std::int64_t n;
    int k;
};

Dyadic dyadic(double y)
{
    const auto bits = std::bit_cast<std::uint64_t>(y);
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t n = bits & 0x000fffffffffffff;
    if (biased != 0)
        n |= std::uint64_t {1} << 52;
    int k = (biased != 0 ? biased : 1) - 1075;
    const int zeros = std::countr_zero(n);
    n >>= zeros;
    k += zeros;
    const auto signedN = static_cast<std::int64_t>(n);
    return {.n = bits >> 63 != 0 ? -signedN : signedN, .k = k};
}

// n 2^e rounded to a double, ties to even, subnormal numbers and overflow included.
double roundScaled(std::uint64_t n, int e)
{
    const int top = 63 - std::countl_zero(n) + e; // n 2^e is in [2^top, 2^(top + 1))
    const int last = std::max(top - 52, -1074); // the exponent of the last bit of the result
    if (last <= e)
        return std::ldexp(static_cast<double>(n), e); // exact
    const int drop = last - e;
    if (drop > 63)
        return 0;
    std::uint64_t q = n >> drop;
    const std::uint64_t rest = n & ((std::uint64_t {1} << drop) - 1);
    const std::uint64_t half = std::uint64_t {1} << (drop - 1);
    if (rest > half || (rest == half && (q & 1) != 0))
        ++q;
    return std::ldexp(static_cast<double>(q), last);
}

// a^n, or nothing when it reaches 2^63.
std::optional<std::uint64_t> integerPower(std::uint64_t a, std::int64_t n)
{
    std::uint64_t result = 1;
    for (std::int64_t i = 0; i < n; ++i) {
        if (result > (std::uint64_t {1} << 63) / a)
            return std::nullopt;
        result *= a;
    }
    return result;
}

// x^y when it is n 2^e with n < 2^63, for positive x other than 1 and y other than 0. Exact
// results and the midpoints between two doubles are of this kind: no approximation, however
// close, decides how a midpoint rounds, so these are found in integer arithmetic.
//   y = n / 2^k with n odd, x = a 2^b with a odd: x^y is a power of two times a^(n / 2^k),
//   which is an integer only if a is a 2^k-th power of an integer, c, and n > 0 when c > 1;
//   and 2^(b n / 2^k) must be a whole power, so 2^k divides b. Since a < 2^53, c = 1 when
//   k > 5.
std::optional<double> exactPower(double x, double y)
{
    const Dyadic ey = dyadic(y);
    const Dyadic ex = dyadic(x);
    // Here |y log x| < 746, so no result this far from 1 can be exact.
    if (std::abs(ey.n) > 4096 || ey.k > 12 || ey.k < -11)
        return std::nullopt;
    if (ex.n == 1 || ey.k >= 0) {
        // A whole exponent, or a power of two: a^y 2^(b y), with b y a whole number.
        if (ey.k < 0 && (ex.k & ((1 << -ey.k) - 1)) != 0)
            return std::nullopt;
        const std::int64_t exponent = ey.k >= 0 ? ey.n * (std::int64_t {1} << ey.k) : ey.n;
        const std::int64_t b = ey.k >= 0 ? ex.k * exponent : (ex.k >> -ey.k) * ey.n;
        if (std::abs(b) > 2200)
            return std::nullopt;
        if (ex.n == 1)
            return roundScaled(1, static_cast<int>(b));
        if (exponent < 0)
            return std::nullopt;
        const auto n = integerPower(static_cast<std::uint64_t>(ex.n), exponent);
        if (!n)
            return std::nullopt;
        return roundScaled(*n, static_cast<int>(b));
    }
    const int k = -ey.k;
    if (k > 5 || ey.n < 0 || (ex.k & ((1 << k) - 1)) != 0)
        return std::nullopt;
    auto c = static_cast<std::uint64_t>(ex.n);
    for (int i = 0; i < k; ++i) {
        // c < 2^53, so its square root in double is exact when c is a square.
        const auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(c)));
        if (root * root != c)
            return std::nullopt;
        c = root;
    }
    const auto n = integerPower(c, ey.n);
    if (!n)
        return std::nullopt;
    return roundScaled(*n, static_cast<int>((ex.k >> k) * ey.n));
}

// exp(s) for |s| < 1: the Taylor series of s/2^8, squared eight times.
template<int Fraction>
Fixed<Fraction> exponential(const Fixed<Fraction> &s)
{
    using F = Fixed<Fraction>;
    const F x = s.scaled(-8);
    F sum = F::integer(1);
    F term = sum;
    for (std::uint32_t n = 1; !term.isZero(); ++n) {
        term = term * x / n;
        sum = sum + term;
    }
    for (int i = 0; i < 8; ++i)
        sum = sum * sum;
    return sum;
}

// log1p(w) for |w| < 2^-50.
template<int Fraction>
Fixed<Fraction> log1p(const Fixed<Fraction> &w)
{
    Fixed<Fraction> sum = w;
    Fixed<Fraction> power = w;
    for (std::uint32_t n = 2;; ++n) {
        power = power * w;
        if (power.isZero())
            return sum;
        sum = n % 2 == 0 ? sum - power / n : sum + power / n;
    }
}

// A rounded result, and whether its rounding is certain.
struct Rounded
{
    double value;
    bool certain;
};

// x^y from the fast phase's log x and y log x, in 32 Fraction bits of fixed point, rounded to
// the nearest of what these tell, and whether that is certain. Every step errs by a
// few units of the last bit; log x errs by less than 2^16 of them, y log x by less than 2^80,
// as |y| < 2^64 here, and so does exp: the result is decided when it lies 2^84 units away from
// every midpoint.
template<int Fraction>
Rounded accuratePower(Binary x, Double2 logX, double y, Double2 t)
{
    using F = Fixed<Fraction>;
    const F ln2 = F::fraction(ln2Words);
    // Newton's step for log x from logX: with u = logX - e log 2 near log m,
    // log x = logX + log1p(m exp(-u) - 1).
    const F approximation = F::fromDouble(logX.hi) + F::fromDouble(logX.lo);
    const F u = approximation - ln2 * F::integer(x.e);
    const F w = F::fromDouble(x.m) * exponential(-u) - F::integer(1);
    const F logarithm = approximation + log1p(w);

    const Dyadic ey = dyadic(y);
    const F product = (logarithm * F::integer(ey.n)).scaled(ey.k);
    const double k = nearest(t.hi * std::numbers::log2e); // t / log 2
    const F value = exponential(product - ln2 * F::integer(static_cast<std::int64_t>(k)));

    // value is in (0.7, 1.5): round it to the bits that value 2^k has as a double.
    const int top = value.bitsAt(F::fractionBits) != 0 ? 0 : -1;
    const int last = std::max(top - 52, -1074 - static_cast<int>(k));
    if (last > 1)
        return {.value = 0, .certain = true};
    std::uint64_t q = value.bitsAt(F::fractionBits + last);
    const F distance = value - F::fromScaled(2 * q + 1, last - 1);
    const F bound = F::fromScaled(1, 84 - F::fractionBits);
    const bool certain = !((distance.negative() ? -distance : distance) - bound).negative();
    if (!distance.negative())
        ++q;
    return {.value = std::ldexp(static_cast<double>(q), last + static_cast<int>(k)),
            .certain = certain};
}

// x^y for positive finite x other than 1, and finite y other than 0.
double positivePower(double x, double y)
{
    if (std::abs(y) >= 0x1p64) // |y log x| > 2^10, as |log x| > 2^-54
        return (x > 1) == (y > 0) ? infinity : 0;
    const Binary b = decompose(x);
    const Double2 logX = logarithm(b);
    Double2 t = twoProduct(y, logX.hi);
    t = fastTwoSum(t.hi, t.lo + y * logX.lo);
    if (t.hi > 710) // e^710 > 2^1024
        return infinity;
    if (t.hi < -746) // e^-746 < 2^-1076, which rounds to 0
        return 0;

    // The relative error of the result, from those of log x, of the product and of exp, with a
    // margin that also covers the rounding of p.lo +- error.
    const Scaled s = exponential(t, nearest(t.hi * (128 * std::numbers::log2e))); // t 128 / log 2
    const double error = s.p.hi * (std::abs(t.hi) * 0x1p-70 + 0x1p-74);
    const double below = s.p.hi + (s.p.lo - error);
    const double above = s.p.hi + (s.p.lo + error);
    if (below == above && s.q >= -1021 && s.q <= 1023)
        return below * powerOfTwo(s.q);

    if (const auto exact = exactPower(x, y))
        return *exact;
    if (const Rounded accurate = accuratePower<8>(b, logX, y, t); accurate.certain)
        return accurate.value;
    // No x^y other than those of exactPower is known to lie within 2^-680 of a midpoint, so
    // the answer in 768 bits is taken as it is.
    return accuratePower<24>(b, logX, y, t).value;
}

bool isInteger(double y)
{
    return std::trunc(y) == y;
}

bool isOddInteger(double y)
{
    return std::abs(y) < 0x1p53 && isInteger(y) && static_cast<std::int64_t>(y) % 2 != 0;
}

} // namespace

double power(double x, double y)
{
    if (y == 0 || x == 1)
        return 1;
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    if (std::isinf(y)) {
        if (x == -1)
            return 1;
        return (std::abs(x) < 1) == (y < 0) ? infinity : 0;
    }
    const bool odd = isOddInteger(y);
    if (x == 0)
        return y < 0 ? (odd ? std::copysign(infinity, x) : infinity) : (odd ? x : 0);
    if (std::isinf(x)) {
        const double magnitude = y > 0 ? infinity : 0;
        return x < 0 && odd ? -magnitude : magnitude;
    }
    if (x < 0) {
        if (!isInteger(y))
            return std::numeric_limits<double>::quiet_NaN();
        const double magnitude = x == -1 ? 1 : positivePower(-x, y);
        return odd ? -magnitude : magnitude;
    }
    return positivePower(x, y);
}

} // namespace flow
