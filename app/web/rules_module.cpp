// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// The main window's rules for the web page, as a WebAssembly module with no runtime of its own.
//
// The page's script passes an option (0 none, 1 M, 2 Po/P, 3 To/T) and UTF-8 texts in the
// module's memory, and reads back the changes as text, a line each: a letter for the kind
// (S show, H hide, T text, B background, M message), a digit for the control in the order of
// window_rules::Control, then the text or the colour as #rrggbb. No text that the rules write
// holds a line break.
#include "ui/main_window/window_rules.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::optional<flow::Known> option(int number)
{
    switch (number) {
    case 1:
        return flow::Known::M;
    case 2:
        return flow::Known::PoP;
    case 3:
        return flow::Known::ToT;
    default:
        return std::nullopt;
    }
}

// Kept until the next call, for the script to read.
std::string answer;

const char *written(const std::vector<window_rules::Change> &changes)
{
    using Kind = window_rules::Change::Kind;
    constexpr std::array<char, 5> kinds = {'S', 'H', 'T', 'B', 'M'};
    constexpr std::string_view hex = "0123456789abcdef";
    answer.clear();
    for (const window_rules::Change &change : changes) {
        answer += kinds.at(static_cast<std::size_t>(change.kind));
        answer += static_cast<char>('0' + static_cast<int>(change.control));
        if (change.kind == Kind::Background) {
            answer += '#';
            for (const auto component :
                 {change.colour.red, change.colour.green, change.colour.blue}) {
                answer += hex[component >> 4U];
                answer += hex[component & 15U];
            }
        } else {
            answer += change.text;
        }
        answer += '\n';
    }
    return answer.c_str();
}

} // namespace

extern "C" {

const char *vfe_choose(int chosen)
{
    const std::optional<flow::Known> known = option(chosen);
    return known ? written(window_rules::chooseOption(*known)) : "";
}

const char *vfe_click(int chosen, const char *gama, std::size_t gamaSize, const char *input,
                      std::size_t inputSize)
{
    return written(window_rules::calculate(option(chosen), {gama, gamaSize}, {input, inputSize}));
}

} // extern "C"
