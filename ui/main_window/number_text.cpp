// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// Reading and showing numbers, the same whatever the C locale that Qt sets up.
#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

// <charconv> ignores the C locale. Where the standard library has no from_chars for doubles
// (libc++ before LLVM 20, so emscripten's and Apple's), strtod reads the numbers instead; where it
// has one, from_chars reads the benchmark's short texts 4.2 times as fast (29 against 122 ns a
// text). VFE_READ_WITH_STRTOD chooses strtod everywhere, for its tests.
#if defined(__cpp_lib_to_chars) && !defined(VFE_READ_WITH_STRTOD)
#define VFE_READ_WITH_FROM_CHARS
#endif

// On the web page no locale is ever set, so snprintf writes "." as the decimal point; there it
// writes the results instead of to_chars with a precision, whose tables would be 38 KB of the
// page's 60 KB (brotli), for the same texts: to_chars with a precision is defined as printf.
#ifdef __EMSCRIPTEN__
#define VFE_SHOW_WITH_PRINTF
#include <cstdio>
#endif

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t countDigits(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

// A decimal number as ReadNumber found it: its digits before and after the point, and the
// digits of its written exponent with their sign.
struct DecimalNumber
{
    std::string_view integer;
    std::string_view fraction;
    std::string_view exponent;
};

// The written exponent, saturated far beyond any double's range, so that huge exponents are safe.
std::int64_t exponentValue(std::string_view exponent)
{
    constexpr std::int64_t limit = 1'000'000'000'000;
    std::int64_t value = 0;
    for (char c : exponent) {
        if (isDigit(c) && value < limit)
            value = value * 10 + (c - '0');
    }
    return !exponent.empty() && exponent.front() == '-' ? -value : value;
}

#ifdef VFE_READ_WITH_FROM_CHARS

// Decides whether a number that from_chars found out of range is too large or too small: the
// decimal exponent of its first non-zero digit, plus its written exponent, is far above zero for
// an overflow and far below for an underflow.
bool overflows(const DecimalNumber &number)
{
    const std::size_t first = number.integer.find_first_not_of('0');
    std::int64_t lead = 0;
    if (first != std::string_view::npos) {
        lead = static_cast<std::int64_t>(number.integer.size() - first - 1);
    } else {
        const std::size_t nonZero = number.fraction.find_first_not_of('0');
        lead = -static_cast<std::int64_t>(nonZero == std::string_view::npos ? 0 : nonZero + 1);
    }
    return lead + exponentValue(number.exponent) > 0;
}

// The double nearest to the number, with no sign; an infinity when it is too large for a
// double, a zero when too small. text holds the number from its first digit or point on.
double magnitudeOf(std::string_view text, const DecimalNumber &number)
{
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        return overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
    return magnitude;
}

#else

// strtod follows the C locale's decimal point, which Qt sets from the user's locale; every
// locale reads digits and an exponent alike. So the number goes to it with its point moved into
// the exponent: 12.5e3 as 125e2. strtod gives an infinity for a number too large for a double
// and a zero for one too small, both of which the caller wants.
double magnitudeOf(std::string_view /*text*/, const DecimalNumber &number)
{
    const std::int64_t exponent =
        exponentValue(number.exponent) - static_cast<std::int64_t>(number.fraction.size());
    std::string digits;
    digits.reserve(number.integer.size() + number.fraction.size() + 24);
    digits.append(number.integer).append(number.fraction);
    if (digits.empty())
        return 0;
    digits.append("e").append(std::to_string(exponent));
    return std::strtod(digits.c_str(), nullptr);
}

#endif

} // namespace

double ReadNumber(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t start = pos;
    DecimalNumber number;
    number.integer = text.substr(pos, countDigits(text, pos));
    pos += number.integer.size();
    if (pos < text.size() && text[pos] == '.') {
        number.fraction = text.substr(pos + 1, countDigits(text, pos + 1));
        if (number.integer.empty() && number.fraction.empty())
            return 0;
        pos += 1 + number.fraction.size();
    } else if (number.integer.empty()) {
        return 0;
    }

    // The exponent belongs to the number only when at least one digit follows its letter.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t digitsAt = pos + 1;
        if (digitsAt < text.size() && (text[digitsAt] == '+' || text[digitsAt] == '-'))
            ++digitsAt;
        const std::size_t exponentDigits = countDigits(text, digitsAt);
        if (exponentDigits > 0) {
            number.exponent = text.substr(pos + 1, digitsAt + exponentDigits - pos - 1);
            pos = digitsAt + exponentDigits;
        }
    }

    const double magnitude = magnitudeOf(text.substr(start, pos - start), number);
    return negative ? -magnitude : magnitude;
}

std::string ShowNumber(double x)
{
    if (!std::isfinite(x))
        return {};

    // The exact binary value rounded to 4 decimals, ties to even: at most a sign, 309 integer
    // digits, the point and 4 decimals.
    std::array<char, 320> buffer {};
#ifdef VFE_SHOW_WITH_PRINTF
    const auto fixedSize = std::snprintf(buffer.data(), buffer.size(), "%.4f", x);
    const double rounded = ReadNumber({buffer.data(), static_cast<std::size_t>(fixedSize)});
    if (rounded == 0)
        return "0";
    const auto generalSize = std::snprintf(buffer.data(), buffer.size(), "%.15g", rounded);
    return {buffer.data(), static_cast<std::size_t>(generalSize)};
#else
    char *const fixed =
        std::to_chars(buffer.data(), buffer.end(), x, std::chars_format::fixed, 4).ptr;
    const double rounded = ReadNumber({buffer.data(), fixed});
    if (rounded == 0)
        return "0";

    // Then the rounded number in the general form, with at most 15 significant digits.
    char *const general =
        std::to_chars(buffer.data(), buffer.end(), rounded, std::chars_format::general, 15).ptr;
    return {buffer.data(), general};
#endif
}
