// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// x raised to the power y, correctly rounded.
#pragma once

namespace flow {

// x^y rounded to the nearest double, ties to even, the same bits on every processor and with
// every C library. Special values, signs of zero, infinities and NaN are those of C's pow; an
// overflow gives infinity and an underflow zero or a subnormal number, as pow rounds them.
[[nodiscard]] double power(double x, double y);

} // namespace flow
