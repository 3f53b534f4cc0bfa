# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""x^y correctly rounded to a double with mpmath, for the power's tests and its long run.

mpmath's power errs by a few units of its last bit; a result is taken only when it lies many
such units away from every midpoint between two doubles, else the precision grows. A result
that stays on a midpoint is proved to be one in exact rational arithmetic.
"""
import math
from fractions import Fraction

import mpmath
from mpmath import mpf

MAX = (2 - Fraction(1, 2 ** 52)) * 2 ** 1023


def round_exact(v):
    """The double nearest the positive Fraction v, ties to even; inf beyond the largest."""
    e = v.numerator.bit_length() - v.denominator.bit_length()
    if Fraction(2) ** e > v:
        e -= 1
    last = max(e - 52, -1074)
    q = v / Fraction(2) ** last
    n = q.numerator // q.denominator
    rest = q - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    if n * Fraction(2) ** last > MAX:
        return math.inf
    return math.ldexp(n, last)


def _root(n, q):
    """The q-th root of the integer n, q a power of two, if it is an integer."""
    while q > 1:
        r = math.isqrt(n)
        if r * r != n:
            return None
        n, q = r, q // 2
    return n


def _exact(x, y):
    """x^y as a Fraction when it is rational with a small exponent, else None."""
    fx, fy = Fraction(x), Fraction(y)
    p, q = fy.numerator, fy.denominator  # q is a power of two
    if q > 2 ** 12 or abs(p) > 2 ** 14:
        return None
    num, den = _root(fx.numerator, q), _root(fx.denominator, q)
    if num is None or den is None:
        return None
    return Fraction(num, den) ** p


def power(x, y, prec=160):
    """x^y for positive finite x and finite y, correctly rounded."""
    if x == 1 or y == 0:
        return 1.0
    while True:
        with mpmath.workprec(prec):
            v = mpmath.power(mpf(x), mpf(y))
            if v >= mpmath.ldexp(1, 1024):
                return math.inf
            m, e = mpmath.frexp(v)  # v = m 2^e, m in [0.5, 1)
            last = max(e - 53, -1074)
            q = mpmath.ldexp(v, -last)
            n = int(mpmath.floor(q))
            distance = abs(q - n - mpf(0.5))  # from the midpoint, in units of the last bit
            slack = mpmath.ldexp(q, 40 - prec)
        if distance > slack:
            return round_exact(Fraction(n + (1 if q - n > 0.5 else 0)) * Fraction(2) ** last)
        exact = _exact(x, y)
        if exact is not None:
            return round_exact(exact)
        prec *= 2
        assert prec <= 10000, (x, y)
