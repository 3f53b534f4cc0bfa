// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// The correctly rounded power on any two doubles, against the C library's pow: the same special
// values, and a result at most one double away, since glibc's pow errs by less than one unit in
// the last place. Under the sanitizers, so that the wide fixed point meets every exponent.
#include "flow/power.h"
#include "fuzz_check.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The doubles in their order as integers, so that neighbours differ by one, infinity and the
// largest double, zero and the smallest subnormal number included.
std::int64_t Ordinal(double x)
{
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

// A signaling NaN, which no text and no step of the relations can give: C's pow, like IEEE 754's,
// turns it into a quiet NaN even where a quiet one gives 1 (x^0, 1^y), and the power, like the
// relations, does not tell the two apart.
bool IsSignaling(double x)
{
    return std::isnan(x) && (std::bit_cast<std::uint64_t>(x) & std::uint64_t {1} << 51) == 0;
}

} // namespace

// Two doubles, x then y, in the machine's byte order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double pair[2];
    if (size != sizeof pair)
        return -1;
    std::memcpy(pair, data, sizeof pair);
    if (IsSignaling(pair[0]) || IsSignaling(pair[1]))
        return -1;
    const double result = flow::power(pair[0], pair[1]);
    const double library = std::pow(pair[0], pair[1]);
    if (std::isnan(library)) {
        FUZZ_REQUIRE(std::isnan(result));
        return 0;
    }
    FUZZ_REQUIRE(!std::isnan(result));
    const std::int64_t apart = Ordinal(result) - Ordinal(library);
    FUZZ_REQUIRE(apart >= -1 && apart <= 1);
    return 0;
}
