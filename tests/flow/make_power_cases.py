#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""Writes power_cases.inc: the power's hard cases with their correctly rounded results.

Special values (C's pow), exact results, midpoints between two doubles, results a hair away
from a midpoint, built from modular roots or found by a search among the relations' exponents,
overflow and underflow. Every result comes from power_reference.py (mpmath), but the special
values, which are C's rules rather than arithmetic.
Run: python3 make_power_cases.py > power_cases.inc
"""
import math
import os
import random
import sys

import mpmath
from mpmath import mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import power_reference  # noqa: E402

INF, NAN = math.inf, math.nan

# C's pow (C11 F.10.4.4): the special values the relations can meet and their neighbours.
SPECIAL = [
    (2.0, 0.0, 1.0), (NAN, -0.0, 1.0), (1.0, NAN, 1.0), (1.0, -INF, 1.0), (NAN, 2.0, NAN),
    (2.0, NAN, NAN), (0.0, -1.0, INF), (-0.0, -1.0, -INF), (-0.0, -2.0, INF), (0.0, -0.5, INF),
    (-0.0, 3.0, -0.0), (-0.0, 2.0, 0.0), (0.0, 0.5, 0.0), (-1.0, INF, 1.0), (-1.0, -INF, 1.0),
    (0.5, -INF, INF), (2.0, -INF, 0.0), (0.5, INF, 0.0), (-2.0, INF, INF), (-INF, -3.0, -0.0),
    (-INF, -2.0, 0.0), (-INF, 3.0, -INF), (-INF, 0.5, INF), (INF, -1.0, 0.0), (INF, 0.5, INF),
    (-2.0, 0.5, NAN), (-1.25, -3.0 / 7, NAN), (2.0, 1e300, INF), (0.5, 1e300, 0.0),
    (2.0, -1e300, 0.0), (-2.0, 1e300, INF), (-0.5, -1e300, INF), (-1.0, 1.5 * 2.0 ** 977, 1.0),
    (-1.0, -3.0, -1.0),
]


def power(x, y):
    if x < 0:
        magnitude = power_reference.power(-x, y)
        return -magnitude if y % 2 == 1 else magnitude
    return power_reference.power(x, y)


def modular_root(c, n, bits):
    """An odd a with a^n = c modulo 2^bits, c odd (and 1 modulo 8 when n is even)."""
    a = 1
    for k in range(1, bits):
        if pow(a, n, 2 ** (k + 1)) != c % 2 ** (k + 1):
            a += 2 ** k if n % 2 else 2 ** (k - 1)
            if pow(a, n, 2 ** (k + 1)) != c % 2 ** (k + 1):
                a += 2 ** (k - 1)
    assert pow(a, n, 2 ** bits) == c % 2 ** bits or n % 2 == 0
    return a


def near_midpoints(n, bits):
    """x of `bits` bits whose x^n is an integer one unit either side of a midpoint."""
    result = []
    for side in (1, -1):
        for length in range(n * bits - n, n * bits + 1):
            drop = length - 53  # a^n's bits below the result's last
            if drop < 4:
                continue
            target = 2 ** (drop - 1) + side
            if n % 2 == 0 and target % 8 != 1:
                continue
            root = modular_root(target, n, drop)
            for a in range(root % 2 ** drop, 2 ** bits, 2 ** drop):
                if a >= 2 ** (bits - 1) and (a ** n).bit_length() == length:
                    if pow(a, n, 2 ** drop) == target:
                        result.append(float(a))
                        break
            if len(result) == (2 if side == -1 else 1):
                break
    return result


def searched(exponent, bases, keep=2):
    """The bases whose power lies closest to a midpoint, in units of the result's last bit."""
    scored = []
    with mpmath.workprec(120):
        for x in bases:
            v = mpmath.power(mpf(x), mpf(exponent))
            m, e = mpmath.frexp(v)
            q = mpmath.ldexp(v, -max(e - 53, -1074))
            scored.append((abs(q - mpmath.floor(q) - 0.5), x))
    return [x for _, x in sorted(scored)[:keep]]


cases = list(SPECIAL)
hard = []
# Exact results: the relations' exponents of gama = 2 (2, 1, 0.5) and gama = 3 (1.5, 0.5).
hard += [(2.25, 0.5), (9.0, 1.5), (1.5, 2.0), (0.25, -1.5), (4.0, 2.5), (1.8, 1.0), (3.0, 34.0),
         (-3.0, 3.0), (-1.25, -2.0), (-1.25, -1.0), (1e-300, 1.0), (2.0, -1074.0), (2.0, 1023.0)]
# Midpoints: ties to even.
hard += [(2.0 ** 27 - 1, 2.0), (float((2 ** 18 - 1) ** 2), 1.5), (-3.0, 33.0), (3.0, 34.0),
         (3 * 2.0 ** -215, 5.0), (-3 * 2.0 ** -215, 5.0), (2.0, -1075.0), (2.0 ** -43, 25.0)]
# One unit of a^n away from a midpoint: 2^-106 of the result for squares, 2^-78 for cubes, and
# x^1.5 = a^3 for x = a^2.
for n, bits in ((2, 53), (3, 26)):
    hard += [(a, float(n)) for a in near_midpoints(n, bits)]
hard += [(a * a, 1.5) for a in near_midpoints(3, 26)]
hard += [(a * 2.0 ** -1000, 2.0) for a in near_midpoints(2, 53)[:1]]  # a subnormal result
# Overflow and underflow, and their edges.
hard += [(2.0, 1024.0), (2.0, 1023.9999999999999), (10.0, 308.25), (10.0, -323.5),
         (10.0, -324.0), (0.5, 1074.5), (1.0000001, 7.1e9), (1e-300, -1.03), (1e300, 1.03)]
# Bases near 1 with large exponents.
hard += [(1 + 2.0 ** -52, 2.0 ** 60), (1 - 2.0 ** -53, -2.0 ** 61), (1 + 2.0 ** -30, 3.5)]
# The relations' exponents, each with the bases of a search whose results lie nearest a
# midpoint.
rng = random.Random(43)
for g in (1.4, 1.3, 1.67):
    for exponent in (g / (g - 1), 1 / (g - 1), (g - 1) / g):
        hard += [(x, exponent) for x in searched(exponent, [rng.uniform(1, 50) for _ in range(20000)])]

cases += [(x, y, power(x, y)) for x, y in hard]


def literal(v):
    if math.isnan(v):
        return "nan"
    if math.isinf(v):
        return "-infinity" if v < 0 else "infinity"
    return v.hex()


# REUSE-IgnoreStart
print("// SPDX-FileCopyrightText: 2026 The Velmoric developers")
print("// SPDX-License-Identifier: MIT")
# REUSE-IgnoreEnd
print("// Generated by make_power_cases.py with mpmath %s; do not edit." % mpmath.__version__)
print("// {x, y, x^y correctly rounded}")
print("const PowerCase powerCases[] = {")
for x, y, r in cases:
    print("    {%s, %s, %s}," % (literal(x), literal(y), literal(r)))
print("};")
