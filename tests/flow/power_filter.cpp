// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// flow::power as a filter for the long run against mpmath: pairs of doubles (x, y) in, x^y out,
// in the machine's byte order; with --library, std::pow instead, to count its misses.
#include "flow/power.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char **argv)
{
    const bool library = argc > 1 && std::strcmp(argv[1], "--library") == 0;
#ifdef _WIN32
    // Binary streams, not text: no byte 0x1a ends the input, no 0x0a gains a 0x0d.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    double pair[2];
    while (std::fread(pair, sizeof pair, 1, stdin) == 1) {
        const double result = library ? std::pow(pair[0], pair[1]) : flow::power(pair[0], pair[1]);
        if (std::fwrite(&result, sizeof result, 1, stdout) != 1)
            return 1;
    }
    // Flushed here: a program of emscripten's leaves its buffers unwritten at its end.
    return std::fflush(stdout) != 0 || std::ferror(stdin) ? 1 : 0;
}
