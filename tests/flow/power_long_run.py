#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""The long run of the power: random pairs from the relations' domain, each result compared
bit for bit with mpmath's correctly rounded one. Fails on the first wrong result.

    python3 tests/flow/power_long_run.py BUILD/tests/power_filter [--pairs N] [--seed S]

The pairs: To/T = 1 + (g - 1)/2 M^2 raised to g/(g - 1) and 1/(g - 1), and Po/P raised to
(g - 1)/g, worked out as the program does, for the g of real gases (1.0001 to 1.67) and well
beyond (1e-6 to 100, and negative); bases from 2^-1074 to 1e300 with those exponents and with
any exponent up to 1000 in magnitude; bases near 1 with large exponents.
"""
import argparse
import math
import multiprocessing
import os
import random
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import power_reference  # noqa: E402


def log_uniform(rng, low, high):
    return math.exp(rng.uniform(math.log(low), math.log(high)))


def gama(rng):
    kind = rng.random()
    if kind < 0.6:
        typed = round(rng.uniform(1.0001, 1.67), rng.randint(1, 5))
        return typed if typed != 1 else 1.0001
    if kind < 0.9:
        return log_uniform(rng, 1e-6, 100)
    return -log_uniform(rng, 1e-6, 100)


def pair(rng):
    kind = rng.random()
    g = gama(rng)
    exponents = (g / (g - 1), 1 / (g - 1), (g - 1) / g)
    if kind < 0.4:
        m = log_uniform(rng, 1e-3, 1e3)
        return 1 + (g - 1) / 2 * m * m, rng.choice(exponents)
    if kind < 0.6:
        return log_uniform(rng, 5e-324, 1e300), rng.choice(exponents)
    if kind < 0.8:
        return log_uniform(rng, 5e-324, 1e300), rng.choice((-1, 1)) * log_uniform(rng, 1e-6, 1e3)
    if kind < 0.9:
        return rng.uniform(0, 4), rng.uniform(-50, 50)
    return 1 + rng.choice((-1, 1)) * log_uniform(rng, 1e-15, 1e-3), rng.uniform(-1e6, 1e6)


def pairs(seed, count):
    rng = random.Random(seed)
    result = []
    while len(result) < count:
        x, y = pair(rng)
        if x > 0 and math.isfinite(x) and math.isfinite(y):
            result.append((x, y))
    return result


def check(chunk):
    """The pairs of the chunk whose result differs from the reference, with both."""
    wrong = []
    for (x, y), got in chunk:
        want = power_reference.power(x, y)
        if struct.pack("d", got) != struct.pack("d", want):
            wrong.append((x, y, got, want))
    return wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("filter", help="the power_filter program")
    parser.add_argument("--pairs", type=int, default=10_000_000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--library", action="store_true", help="count std::pow's misses instead")
    args = parser.parse_args()

    start = time.monotonic()
    block = 200_000
    done = misses = 0
    with multiprocessing.Pool() as pool:
        for first in range(0, args.pairs, block):
            inputs = pairs("%d-%d" % (args.seed, first), min(block, args.pairs - first))
            data = b"".join(struct.pack("dd", x, y) for x, y in inputs)
            command = [args.filter] + (["--library"] if args.library else [])
            out = subprocess.run(command, input=data, capture_output=True, check=True).stdout
            results = struct.unpack("%dd" % len(inputs), out)
            work = list(zip(inputs, results))
            chunks = [work[i:i + 2000] for i in range(0, len(work), 2000)]
            for wrong in pool.imap_unordered(check, chunks):
                misses += len(wrong)
                if wrong and not args.library:
                    x, y, got, want = wrong[0]
                    print("WRONG: %r ^ %r = %r, correctly rounded %r (%s ^ %s)"
                          % (x, y, got, want, x.hex(), y.hex()))
                    return 1
            done += len(inputs)
            print("%d pairs, %d s" % (done, time.monotonic() - start), flush=True)
    if args.library:
        print("std::pow: %d of %d pairs not correctly rounded" % (misses, done))
    else:
        print("%d pairs, 0 wrong, %.0f s" % (done, time.monotonic() - start))
    return 0


if __name__ == "__main__":
    sys.exit(main())
