// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// The isentropic relations against their steps worked out independently, to the bit, and their
// failures.
#include "flow/isentropic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>

namespace {

// One row of a reference table: gama, the value given for the table's known quantity (M, Po/P or
// To/T, chosen by ExpectTable's argument), and the four results calculate must reproduce exactly.
struct ReferenceRow
{
    double gama;
    double known;
    double M;
    double ToT;
    double PoP;
    double RoR;
};

#include "reference_values.inc"

// Used by the failure cases below to reach the OutOfRange checks on infinite and NaN inputs.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Exact equality with no tolerance: the relations are expected to land on the reference doubles
// bit for bit, so a reordered step that moves one last bit is caught here.
void ExpectMatches(const flow::FlowState &state, const ReferenceRow &row)
{
    EXPECT_EQ(state.M, row.M);
    EXPECT_EQ(state.ToT, row.ToT);
    EXPECT_EQ(state.PoP, row.PoP);
    EXPECT_EQ(state.RoR, row.RoR);
}

// Each table row through both stages, from its known quantity.
void ExpectTable(std::span<const ReferenceRow> table, flow::Known known)
{
    // SCOPED_TRACE names the row behind any mismatch, and ASSERT_TRUE ends the test at the first
    // row with no state, before ExpectMatches dereferences it.
    for (const ReferenceRow &row : table) {
        SCOPED_TRACE(testing::Message() << "gama = " << row.gama << ", known = " << row.known);
        const auto state = flow::calculate(row.gama, known, row.known);
        ASSERT_TRUE(state.has_value());
        ExpectMatches(*state, row);
    }
}

// Each table goes through calculate, so both stages run: from a ratio, M is solved first and then
// all ratios are recomputed from it.
TEST(RatiosFromMach, MatchesReferencesAcrossGamaAndMach)
{
    ExpectTable(FromMach, flow::Known::M);
}

TEST(MachFromPoP, MatchesReferencesAcrossGamaAndPoP)
{
    ExpectTable(FromPoP, flow::Known::PoP);
}

TEST(MachFromToT, MatchesReferencesAcrossGamaAndToT)
{
    ExpectTable(FromToT, flow::Known::ToT);
}

// Worked: the double 1.4 lies just below 1.4, so gama - 1 = 0.3999999999999999. Halving gives
// 0.19999999999999996, then the two products give 0.7999999999999998, and 1 + j gives
// 1.7999999999999998 rather than 1.8.
TEST(RatiosFromMach, FollowsTheOrderOfOperationsToTheLastBit)
{
    // ((gama - 1)/2 * M) * M, then 1 + j: the rounding of each step shows in the last bit.
    const auto state = flow::RatiosFromMach(1.4, 2);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->ToT, 1.7999999999999998);
    EXPECT_NE(state->ToT, 1.8);
}

// Exact doubles where another order of the same operations gives other last bits: M squared
// first, h * (M * M), in RatiosFromMach; 2 * (x - 1) / (gama - 1) in the Mach operations; the
// exponent written as 1 - 1/gama in MachFromPoP. Every step is correctly rounded, the power
// included, so these bits are the same on every build.
struct LastBitsCase
{
    // Expected ratios for one gama and M, each written as an exact double and compared with
    // EXPECT_EQ.
    double gama;
    double M;
    double ToT;
    double PoP;
    double RoR;
};

// gama, the given ratio, and the exact M that MachFromToT or MachFromPoP must return.
struct MachLastBitsCase
{
    double gama;
    double known;
    double M;
};

// Each case holds values where only the implemented order of operations gives these last bits, so
// all three ratios are compared exactly.
TEST(RatiosFromMach, PinsTheLastBitsWhereOtherOrdersDiffer)
{
    constexpr LastBitsCase cases[] = {
        {1.4, 0.8, 1.1279999999999999, 1.5243400095586477, 1.3513652567009289},
        {1.4, 1.9, 1.7219999999999998, 6.7006358241381916, 3.8911938583845482},
        {1.3, 2.9, 2.2614999999999998, 34.333538538332348, 15.181754825705216},
        {1.67, 1.6, 1.8575999999999999, 4.681374660034197, 2.5201198643594944},
    };
    for (const LastBitsCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "gama = " << c.gama << ", M = " << c.M);
        const auto state = flow::RatiosFromMach(c.gama, c.M);
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->ToT, c.ToT);
        EXPECT_EQ(state->PoP, c.PoP);
        EXPECT_EQ(state->RoR, c.RoR);
    }
}

TEST(MachFromToT, PinsTheLastBitsWhereOtherOrdersDiffer)
{
    // value() throws std::logic_error when the result holds a failure, as the last test shows, so
    // an unexpected failure here surfaces as an exception rather than as a wrong number.
    constexpr MachLastBitsCase cases[] = {
        {1.4, 1.3, 1.2247448713915892},
        {1.3, 2.5, 3.1622776601683795},
        {1.67, 1.7, 1.4455283597377016},
    };
    for (const MachLastBitsCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "gama = " << c.gama << ", To/T = " << c.known);
        EXPECT_EQ(flow::MachFromToT(c.gama, c.known).value(), c.M);
    }
}

TEST(MachFromPoP, PinsTheLastBitsWhereOtherOrdersDiffer)
{
    constexpr MachLastBitsCase cases[] = {
        {1.4, 3, 1.3578256637768369},
        {1.3, 3, 1.3869889911386255},
        {1.67, 2.5, 1.1516165505365508},
        {1.4, 5, 1.7085368137189478},
    };
    for (const MachLastBitsCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "gama = " << c.gama << ", Po/P = " << c.known);
        EXPECT_EQ(flow::MachFromPoP(c.gama, c.known).value(), c.M);
    }
}

// At M = 0 the term j is 0, so To/T is exactly 1, and 1 raised to any exponent is 1.
TEST(RatiosFromMach, GasAtRestHasUnitRatios)
{
    const auto state = flow::RatiosFromMach(1.4, 0);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->M, 0);
    EXPECT_EQ(state->ToT, 1);
    EXPECT_EQ(state->PoP, 1);
    EXPECT_EQ(state->RoR, 1);
}

// The ratios depend only on M * M, so -1 and 1 give the same bits. M itself is returned with the
// sign it was given.
TEST(RatiosFromMach, NegativeMachKeepsItsSignAndGivesTheRatiosOfItsMagnitude)
{
    const auto negative = flow::RatiosFromMach(1.4, -1);
    const auto positive = flow::RatiosFromMach(1.4, 1);
    ASSERT_TRUE(negative.has_value() && positive.has_value());
    EXPECT_EQ(negative->M, -1);
    EXPECT_EQ(negative->ToT, positive->ToT);
    EXPECT_EQ(negative->PoP, positive->PoP);
    EXPECT_EQ(negative->RoR, positive->RoR);
}

// Worked: To/T = 1 + (0.5 - 1)/2 * 3 * 3 = -1.25, and 1/-1.25 = -0.8, (-1.25)^-2 = 0.64.
// EXPECT_DOUBLE_EQ allows four units in the last place.
TEST(RatiosFromMach, NegativeToTWithWholeExponentsFollowsTheParity)
{
    // gama = 0.5: PoP = ToT^-1 keeps the sign of ToT = -1.25, RoR = ToT^-2 is positive.
    const auto state = flow::RatiosFromMach(0.5, 3);
    ASSERT_TRUE(state.has_value());
    EXPECT_DOUBLE_EQ(state->ToT, -1.25);
    EXPECT_DOUBLE_EQ(state->PoP, -0.8);
    EXPECT_DOUBLE_EQ(state->RoR, 0.64);
}

// A ratio of 1 gives M * M = 0 and a square root of zero, so M is exactly 0.
TEST(MachFromRatios, UnitRatioGivesZeroMach)
{
    EXPECT_EQ(flow::MachFromPoP(1.4, 1).value(), 0);
    EXPECT_EQ(flow::MachFromToT(1.4, 1).value(), 0);
}

// A round trip: M solved from the ratio, then the ratio recomputed from M, agrees to within 4
// epsilons, about 8.9e-16. For To/T = 2 at gama 1.4, M * M = 2 * (2 - 1)/0.4 = 5.
TEST(MachFromRatios, RecomputedRatioAgreesWithTheGivenOneToRounding)
{
    const auto fromPoP = flow::calculate(1.4, flow::Known::PoP, 2);
    ASSERT_TRUE(fromPoP.has_value());
    EXPECT_NEAR(fromPoP->M, 1.046455097, 1e-9);
    EXPECT_NEAR(fromPoP->PoP, 2, 4 * std::numeric_limits<double>::epsilon());

    const auto fromToT = flow::calculate(1.4, flow::Known::ToT, 2);
    ASSERT_TRUE(fromToT.has_value());
    EXPECT_NEAR(fromToT->M, std::sqrt(5.0), 4e-16);
    EXPECT_NEAR(fromToT->ToT, 2, 4 * std::numeric_limits<double>::epsilon());
}

// Selects the function a failure case calls. Mach means RatiosFromMach, with the case's known
// value used as M.
enum class Operation : std::uint8_t
{
    PoP,
    ToT,
    Mach
};

// why is the trace text; failure is the step expected to fail first, not merely any step that
// would fail.
struct FailureCase
{
    const char *why;
    Operation operation;
    double gama;
    double known;
    flow::Failure failure;
};

// Several rows hold inputs that break two steps, so their expected failure pins the order of the
// checks. Worked: M = 1e60 at 1.4 gives To/T = 1 + 0.2 * 1e120 = 2e119, whose power 3.5 passes
// 1e400 and overflows.
constexpr FailureCase failureCases[] = {
    {"Po/P below 1", Operation::PoP, 1.4, 0.5, flow::Failure::NegativeSquareRoot},
    {"To/T below 1", Operation::ToT, 1.4, 0.9, flow::Failure::NegativeSquareRoot},
    {"To/T above 1 with gama below 1", Operation::ToT, 0.5, 2, flow::Failure::NegativeSquareRoot},
    {"gama = 1, Po/P", Operation::PoP, 1, 2, flow::Failure::DivisionByZero},
    {"gama = 1, To/T", Operation::ToT, 1, 2, flow::Failure::DivisionByZero},
    {"gama = 1, M", Operation::Mach, 1, 2, flow::Failure::DivisionByZero},
    {"gama = 1 fails at 2/a before the square root", Operation::PoP, 1, 0.5,
     flow::Failure::DivisionByZero},
    {"gama = 0 divides the exponent by zero", Operation::PoP, 0, 2, flow::Failure::DivisionByZero},
    {"gama = 0 fails at c/gama before the negative base", Operation::PoP, 0, -1,
     flow::Failure::DivisionByZero},
    {"negative Po/P fails at the power before the square root", Operation::PoP, 1.4, -1,
     flow::Failure::NegativePowerBase},
    {"zero Po/P to the power -1", Operation::PoP, 0.5, 0, flow::Failure::DivisionByZero},
    {"To/T = 0 to the power -1", Operation::Mach, 0.5, 2, flow::Failure::DivisionByZero},
    {"negative To/T to the power -3/7", Operation::Mach, 0.3, 3, flow::Failure::NegativePowerBase},
    {"M * M overflows", Operation::Mach, 1.4, 1e200, flow::Failure::OutOfRange},
    {"Po/P overflows", Operation::Mach, 1.4, 1e60, flow::Failure::OutOfRange},
    {"2/a * (To/T - 1) overflows", Operation::ToT, 1.4, 1e308, flow::Failure::OutOfRange},
    {"subnormal gama overflows the exponent", Operation::PoP, 1e-310, 2, flow::Failure::OutOfRange},
    {"infinite known quantity", Operation::Mach, 1.4, infinity, flow::Failure::OutOfRange},
    {"infinite Po/P", Operation::PoP, 1.4, infinity, flow::Failure::OutOfRange},
    {"infinite To/T", Operation::ToT, 1.4, -infinity, flow::Failure::OutOfRange},
    {"infinite gama comes before gama = 1 checks", Operation::Mach, infinity, 1,
     flow::Failure::OutOfRange},
    {"NaN known quantity", Operation::PoP, 1.4, nan, flow::Failure::OutOfRange},
    {"NaN gama", Operation::ToT, nan, 2, flow::Failure::OutOfRange},
};

// Each case must yield no value, and its error must be the expected first failing step, whichever
// of the three functions it calls.
TEST(Failures, EachEndsWithItsFirstFailingStep)
{
    for (const FailureCase &c : failureCases) {
        SCOPED_TRACE(c.why);
        switch (c.operation) {
        case Operation::PoP: {
            const auto M = flow::MachFromPoP(c.gama, c.known);
            ASSERT_FALSE(M.has_value());
            EXPECT_EQ(M.error(), c.failure);
            break;
        }
        case Operation::ToT: {
            const auto M = flow::MachFromToT(c.gama, c.known);
            ASSERT_FALSE(M.has_value());
            EXPECT_EQ(M.error(), c.failure);
            break;
        }
        case Operation::Mach: {
            const auto state = flow::RatiosFromMach(c.gama, c.known);
            ASSERT_FALSE(state.has_value());
            EXPECT_EQ(state.error(), c.failure);
            break;
        }
        }
    }
}

// calculate returns the error of the first stage that fails. Worked: To/T = 1e200 gives M of about
// 2.2e100, then Po/P = (1e200)^3.5 = 1e700 overflows. At gama 0.3 and M = 3, To/T = 1 - 0.35 * 9 =
// -2.15, raised to -3/7.
TEST(Calculate, StopsAtTheFirstStageThatFails)
{
    EXPECT_EQ(flow::calculate(1.4, flow::Known::PoP, 0.5).error(),
              flow::Failure::NegativeSquareRoot);
    EXPECT_EQ(flow::calculate(1, flow::Known::ToT, 2).error(), flow::Failure::DivisionByZero);
    // The first stage succeeds, the second overflows.
    EXPECT_EQ(flow::calculate(1.4, flow::Known::ToT, 1e200).error(), flow::Failure::OutOfRange);
    EXPECT_EQ(flow::calculate(0.3, flow::Known::M, 3).error(), flow::Failure::NegativePowerBase);
}

// Division by gama arises only in the Po/P route's exponent. From To/T = 0.5, M * M = 2 * (0.5 -
// 1)/(0 - 1) = 1.
TEST(Failures, GamaZeroStillSolvesFromMachAndToT)
{
    EXPECT_TRUE(flow::MachFromToT(0, 0.5).has_value());
    EXPECT_TRUE(flow::RatiosFromMach(0, 1).has_value());
}

// The result type refuses the wrong accessor both ways: value() on a failure and error() on a
// success, RatiosFromMach(1.4, 2), each throw std::logic_error.
TEST(Failures, FailedResultHoldsNoState)
{
    const auto state = flow::RatiosFromMach(1, 2);
    ASSERT_FALSE(state);
    EXPECT_THROW((void)state.value(), std::logic_error);
    EXPECT_THROW((void)flow::RatiosFromMach(1.4, 2).error(), std::logic_error);
}

} // namespace
