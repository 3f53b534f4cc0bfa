// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// The correctly rounded power against mpmath on its hard cases, bit for bit.
#include "flow/power.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct PowerCase
{
    double x;
    double y;
    double result;
};

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

#include "power_cases.inc"

TEST(Power, GivesTheCorrectlyRoundedResultOfEveryHardCase)
{
    for (const PowerCase &c : powerCases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.x << " ^ " << c.y);
        const double result = flow::power(c.x, c.y);
        if (std::isnan(c.result))
            EXPECT_TRUE(std::isnan(result)) << result;
        else // the bits, so that the sign of a zero counts
            EXPECT_EQ(std::bit_cast<std::uint64_t>(result), std::bit_cast<std::uint64_t>(c.result))
                << std::hexfloat << result << ", correctly rounded " << c.result;
    }
}

} // namespace
