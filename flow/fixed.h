// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// Wide fixed-point numbers for the accurate phase of the power: slow, simple and exact to the
// last of their bits, which no double-double is.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace flow {

// A signed number with 64 bits before the binary point and 32 * Fraction bits after it, in
// two's complement, least significant word first. Sums and differences are exact; a product
// or a quotient is truncated towards zero, an error below one unit of the last bit.
template<int Fraction>
class Fixed
{
public:
    static constexpr int words = Fraction + 2;
    static constexpr int fractionBits = 32 * Fraction;

    Fixed() = default;

    static Fixed integer(std::int64_t n)
    {
        Fixed f;
        const auto u = static_cast<std::uint64_t>(n);
        f.m_word[Fraction] = static_cast<std::uint32_t>(u);
        f.m_word[Fraction + 1] = static_cast<std::uint32_t>(u >> 32);
        return f;
    }

    // The double x, exact but for bits below the last, which are dropped; |x| < 2^63.
    static Fixed fromDouble(double x)
    {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        const int biased = static_cast<int>(bits >> 52 & 0x7ff);
        std::uint64_t significand = bits & ((std::uint64_t {1} << 52) - 1);
        if (biased != 0)
            significand |= std::uint64_t {1} << 52;
        // x = significand * 2^exponent
        const int exponent = (biased != 0 ? biased : 1) - 1075;
        Fixed f = fromScaled(significand, exponent);
        return bits >> 63 != 0 ? -f : f;
    }

    // value * 2^exponent, but for bits below the last, which are dropped.
    static Fixed fromScaled(std::uint64_t value, int exponent)
    {
        Fixed f;
        const int at = fractionBits + exponent; // the bit of value's 2^0
        for (int b = 0; b < 64; ++b) {
            if ((value >> b & 1) != 0 && at + b >= 0 && at + b < 32 * words)
                f.m_word[(at + b) / 32] |= std::uint32_t {1} << ((at + b) % 32);
        }
        return f;
    }

    // The number whose fraction words, most significant first, are `words` (a constant's).
    static Fixed fraction(const std::uint32_t *words)
    {
        Fixed f;
        for (int i = 0; i < Fraction; ++i)
            f.m_word[Fraction - 1 - i] = words[i];
        return f;
    }

    [[nodiscard]] bool negative() const { return m_word[words - 1] >> 31 != 0; }
    [[nodiscard]] bool isZero() const
    {
        return std::all_of(m_word.begin(), m_word.end(), [](std::uint32_t w) { return w == 0; });
    }

    Fixed operator-() const
    {
        Fixed f;
        std::uint64_t carry = 1;
        for (int i = 0; i < words; ++i) {
            carry += static_cast<std::uint32_t>(~m_word[i]);
            f.m_word[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        return f;
    }

    Fixed operator+(const Fixed &o) const
    {
        Fixed f;
        std::uint64_t carry = 0;
        for (int i = 0; i < words; ++i) {
            carry += std::uint64_t {m_word[i]} + o.m_word[i];
            f.m_word[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        return f;
    }

    Fixed operator-(const Fixed &o) const { return *this + -o; }

    Fixed operator*(const Fixed &o) const
    {
        const Fixed a = abs();
        const Fixed b = o.abs();
        // Words from Fraction on of the double-length product; those below are dropped.
        std::array<std::uint32_t, 2 * static_cast<std::size_t>(words)> p {};
        for (int i = 0; i < words; ++i) {
            std::uint64_t carry = 0;
            for (int j = 0; j < words; ++j) {
                carry += std::uint64_t {a.m_word[i]} * b.m_word[j] + p[i + j];
                p[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            p[i + words] = static_cast<std::uint32_t>(carry);
        }
        Fixed f;
        std::copy_n(p.begin() + Fraction, words, f.m_word.begin());
        return negative() != o.negative() ? -f : f;
    }

    // The quotient by a small positive integer.
    Fixed operator/(std::uint32_t d) const
    {
        Fixed f = abs();
        std::uint64_t rest = 0;
        for (int i = words - 1; i >= 0; --i) {
            rest = rest << 32 | f.m_word[i];
            f.m_word[i] = static_cast<std::uint32_t>(rest / d);
            rest %= d;
        }
        return negative() ? -f : f;
    }

    // The number times 2^shift, rounded towards minus infinity; the result must fit.
    [[nodiscard]] Fixed scaled(int shift) const
    {
        Fixed f;
        const std::uint32_t fill = negative() ? 0xffffffff : 0;
        for (int i = 0; i < words; ++i) {
            // Bit i*32 + b of the result is bit i*32 + b - shift of this number.
            const int from = i * 32 - shift;
            f.m_word[i] = static_cast<std::uint32_t>(bitsAt(from, fill));
        }
        return f;
    }

    // The 64 bits of the number from bit `from` of its fixed-point integer, which counts from
    // the last bit of the fraction; bits beyond the number are copies of its sign.
    [[nodiscard]] std::uint64_t bitsAt(int from, std::uint32_t fill = 0) const
    {
        std::uint64_t result = 0;
        for (int b = 0; b < 64; b += 32) {
            const int at = from + b;
            const int word = at >> 5; // rounded down, for a negative `at` too
            const unsigned offset = static_cast<unsigned>(at) & 31;
            const std::uint64_t pair =
                std::uint64_t {wordAt(word + 1, fill)} << 32 | wordAt(word, fill);
            result |= (pair >> offset & 0xffffffff) << b;
        }
        return result;
    }

private:
    [[nodiscard]] std::uint32_t wordAt(int i, std::uint32_t fill) const
    {
        if (i < 0)
            return 0;
        return i < words ? m_word[i] : fill;
    }

    [[nodiscard]] Fixed abs() const { return negative() ? -*this : *this; }

    std::array<std::uint32_t, words> m_word {};
};

} // namespace flow
