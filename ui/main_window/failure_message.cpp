// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// Messages for failed calculations, worded from the failure and the inputs that caused it.
#include "failure_message.h"

#include <array>
#include <charconv>
#include <cmath>
#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <cstdlib>
#include <string_view>
#endif

namespace {

// Returns an empty name for a value outside the three enumerators.
const char *quantityName(flow::Known known)
{
    switch (known) {
    case flow::Known::M:
        return "M";
    case flow::Known::PoP:
        return "Po/P";
    case flow::Known::ToT:
        return "To/T";
    }
    return "";
}

// The shortest text that reads back as the same double, so a message never shows a typed
// 0.99999 as a rounded 1: in fixed or scientific form, whichever is shorter, as to_chars writes it.
std::string exact(double x)
{
    // 32 bytes hold the 17 significant digits, sign, point and exponent of any double with room to
    // spare.
    std::array<char, 32> buffer {};
#ifdef __EMSCRIPTEN__
    // On the web page to_chars would bring its tables for exact decimals of large integers,
    // 110 KB, for a message; snprintf and strtod are there already. The shortest digits are
    // the fewest that read back as x, correctly rounded.
    if (!std::isfinite(x))
        return {buffer.data(),
                static_cast<std::size_t>(std::snprintf(buffer.data(), buffer.size(), "%g", x))};
    // precision counts the digits after the point, so the loop tries 1, 2, ... up to 17
    // significant digits and keeps the first that strtod reads back as x. Worked: 0.99999 prints
    // as 1e+00 at precision 0, which reads back as 1, and matches only at 9.9999e-01.
    int precision = 0;
    do {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", precision++, x);
    } while (precision < 17 && std::strtod(buffer.data(), nullptr) != x);
    // [-]d[.ddd]e±XX
    const std::string_view text(buffer.data());
    // digits is the mantissa without its sign, and the erase removes the decimal point after its
    // first digit, so 9.9999 becomes 99999.
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits(text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)));
    if (digits.size() > 1)
        digits.erase(1, 1);
    // atoi reads the signed exponent after the 'e'.
    const int exponent = std::atoi(buffer.data() + e + 1);
    const auto count = static_cast<int>(digits.size());

    // The exponent takes at least two digits, as to_chars writes them, so 1e-4 becomes 1e-04.
    std::string scientific = digits.substr(0, 1);
    if (count > 1)
        scientific += "." + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    scientific += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);

    // Worked: 123456789012.5 has digits 1234567890125, count 13, exponent 11, so the point goes
    // after 12 digits. For 1e21, 1 followed by 21 zeros loses to 1e+21. For 0.0001, 0.0001 loses
    // to 1e-04.
    std::string fixed;
    if (exponent < 0)
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (exponent + 1 >= count)
        fixed = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    else
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "."
            + digits.substr(static_cast<std::size_t>(exponent + 1));
    // Ties go to the fixed form, so 0.001 and 1e-03, both five characters, give 0.001.
    return (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
#else
    // Without a format argument, to_chars writes the shortest digits that read back as x, in
    // whichever of fixed or scientific form is shorter.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return {buffer.data(), written.ptr};
#endif
}

// The hint depends on the quantity and the range of γ. A Po/P with γ not above 1 and a negative
// value gets no hint.
std::string negativeSquareRoot(flow::Known known, double gama, double value)
{
    const std::string name = quantityName(known);
    std::string text = "No Mach number gives " + name + " = " + exact(value)
        + " with \u03b3 = " + exact(gama) + ": it would take the square root of a negative number.";
    // Every γ not above 1, negative ones included, takes the "at most 1" hint for To/T.
    if (known == flow::Known::ToT) {
        text += gama > 1 ? " To/T must be at least 1 when \u03b3 is above 1."
                         : " To/T must be at most 1 when \u03b3 is below 1.";
    } else if (gama > 1) {
        text += " Po/P must be at least 1 when \u03b3 is above 1.";
    } else if (gama > 0 && value >= 0) {
        text += " Po/P must be at least 1 when \u03b3 is between 0 and 1.";
    } else if (gama < 0 && value >= 0) {
        text += " Po/P must be at most 1 when \u03b3 is below 0.";
    }
    return text;
}

} // namespace

// Within each failure the checks run in order: γ = 1 before γ = 0, and a non-finite γ before a
// non-finite value, so infinite γ with Po/P = 2 names γ. An unlisted failure gives an empty
// string.
std::string failureMessage(flow::Failure failure, flow::Known known, double gama, double value)
{
    const std::string name = quantityName(known);
    switch (failure) {
    case flow::Failure::DivisionByZero:
        if (gama == 1)
            return "\u03b3 = 1 has no solution: the isentropic relations divide by \u03b3 \u2212 "
                   "1.";
        if (gama == 0)
            return "\u03b3 = 0 has no solution when Po/P is given: the exponent "
                   "(\u03b3 \u2212 1)/\u03b3 divides by \u03b3.";
        // Any other division by zero is read as zero raised to a negative power, as with Po/P = 0
        // at γ = 0.5.
        return "With \u03b3 = " + exact(gama) + ", " + name + " = " + exact(value)
            + " leads to zero raised to a negative power, which has no finite value.";
    case flow::Failure::NegativeSquareRoot:
        return negativeSquareRoot(known, gama, value);
    case flow::Failure::NegativePowerBase:
        // A negative Po/P given directly is the base itself; otherwise the negative base is a To/T
        // computed from the inputs.
        if (known == flow::Known::PoP && value < 0)
            return "Po/P must not be negative: with \u03b3 = " + exact(gama)
                + " it is raised to the fractional power (\u03b3 \u2212 1)/\u03b3.";
        return "With \u03b3 = " + exact(gama) + ", " + name + " = " + exact(value)
            + " gives a negative To/T, and with this \u03b3 a negative To/T has no real Po/P or"
              " \u03c1o/\u03c1.";
    case flow::Failure::OutOfRange:
        if (!std::isfinite(gama))
            return "\u03b3 is too large a number for the calculator.";
        if (!std::isfinite(value))
            return name + " is too large a number for the calculator.";
        // Finite inputs whose result still overflows, such as M = 1e200, where M * M would pass
        // the largest double.
        return "With \u03b3 = " + exact(gama) + ", " + name + " = " + exact(value)
            + " gives a result beyond the range of the calculator (about 1.8e308).";
    }
    return {};
}
