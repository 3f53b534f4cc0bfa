// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// flow::power as a filter for the long run against mpmath: pairs of doubles (x, y) in, x^y out,
// in the machine's byte order; with --library, std::pow instead, to count its misses.
#include "flow/power.h"

#include <cmath>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    const bool library = argc > 1 && std::strcmp(argv[1], "--library") == 0;
    double pair[2];
    while (std::fread(pair, sizeof pair, 1, stdin) == 1) {
        const double result = library ? std::pow(pair[0], pair[1]) : flow::power(pair[0], pair[1]);
        if (std::fwrite(&result, sizeof result, 1, stdout) != 1)
            return 1;
    }
    return std::ferror(stdin) ? 1 : 0;
}
