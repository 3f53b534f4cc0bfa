// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// What the main window's handlers decide, in the order they decide it, for any toolkit.
#pragma once

#include "flow/isentropic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace window_rules {

// The controls that the handlers change. The rows come in the order the handlers take them
// (M, Po/P, To/T, rho_o/rho), which is not their order on screen.
enum class Control : std::uint8_t
{
    Label_M,
    Label_PoP,
    Label_ToT,
    Label_RoR,
    Text_M,
    Text_PoP,
    Text_ToT,
    Text_RoR,
    Command1,
};

struct Colour
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Colour &, const Colour &) = default;
};
inline constexpr Colour inputColour {.red = 255, .green = 255, .blue = 255};
inline constexpr Colour resultColour {.red = 200, .green = 200, .blue = 200};

// One step of a handler: a control shown or hidden, given a text (a box's, or the button's
// caption) or a background, or the message box opened with a text.
struct Change
{
    enum class Kind : std::uint8_t
    {
        Show,
        Hide,
        Text,
        Background,
        Message,
    };
    Kind kind;
    Control control = Control::Command1; // not used by Message
    std::string text; // Text and Message: UTF-8
    Colour colour = {}; // Background
    friend bool operator==(const Change &, const Change &) = default;
};

// The box in which the quantity of an option is typed.
[[nodiscard]] Control boxOf(flow::Known option);

// An option turned on: the window becomes an input form for its quantity.
[[nodiscard]] std::vector<Change> chooseOption(flow::Known option);

// The button pressed with the option chosen (none is nullopt), the text of the gamma box and
// the text of the chosen option's box.
[[nodiscard]] std::vector<Change> calculate(std::optional<flow::Known> chosen,
                                            std::string_view gamaText, std::string_view inputText);

} // namespace window_rules
