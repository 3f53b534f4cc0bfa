// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// The option handlers and the calculate command, as lists of changes that a window applies.
#include "window_rules.h"

#include "failure_message.h"
#include "number_text.h"

#include <array>
#include <utility>

namespace window_rules {

namespace {

using Kind = Change::Kind;

struct Row
{
    Control label;
    Control box;
};
constexpr std::array<Row, 4> rows = {{{.label = Control::Label_M, .box = Control::Text_M},
                                      {.label = Control::Label_PoP, .box = Control::Text_PoP},
                                      {.label = Control::Label_ToT, .box = Control::Text_ToT},
                                      {.label = Control::Label_RoR, .box = Control::Text_RoR}}};

Change visibility(Control control, bool visible)
{
    return {.kind = visible ? Kind::Show : Kind::Hide, .control = control, .text = {}};
}

Change text(Control control, std::string value)
{
    return {.kind = Kind::Text, .control = control, .text = std::move(value)};
}

} // namespace

Control boxOf(flow::Known option)
{
    switch (option) {
    case flow::Known::M:
        return Control::Text_M;
    case flow::Known::PoP:
        return Control::Text_PoP;
    case flow::Known::ToT:
        break;
    }
    return Control::Text_ToT;
}

// Every loop over rows emits its changes in one order, so the list always has 14 entries: four
// label visibilities, four box visibilities, the input's text, four backgrounds and the button
// caption. For Po/P, only Label_PoP and Text_PoP stay visible, Text_PoP becomes white (255) and
// the other three boxes grey (200).
std::vector<Change> chooseOption(flow::Known option)
{
    const Control input = boxOf(option);
    std::vector<Change> changes;
    changes.reserve(14);
    for (const Row &row : rows)
        changes.push_back(visibility(row.label, row.box == input));
    for (const Row &row : rows)
        changes.push_back(visibility(row.box, row.box == input));
    // The input box's earlier text is replaced by a single space.
    changes.push_back(text(input, " "));
    for (const Row &row : rows) {
        changes.push_back({.kind = Kind::Background,
                           .control = row.box,
                           .text = {},
                           .colour = row.box == input ? inputColour : resultColour});
    }
    changes.push_back(text(Control::Command1, "Input value then CLICK"));
    return changes;
}

std::vector<Change> calculate(std::optional<flow::Known> chosen, std::string_view gamaText,
                              std::string_view inputText)
{
    // With no option chosen the only change is the message, whose control stays at its default,
    // Command1; nothing is shown or read.
    if (!chosen)
        return {{.kind = Kind::Message, .text = "choose an input parameter"}};

    // ReadNumber gives 0 for text with no digits, so an empty or blank gamma box reaches
    // flow::calculate as zero.
    const double gama = ReadNumber(gamaText);
    std::vector<Change> changes;
    // Both outcomes come to 12 changes: eight visibilities, then either four result texts or three
    // emptied boxes and a message.
    changes.reserve(12);
    // All eight labels and boxes are shown again, undoing the hiding that chooseOption did.
    for (const Row &row : rows)
        changes.push_back(visibility(row.label, true));
    for (const Row &row : rows)
        changes.push_back(visibility(row.box, true));

    const double value = ReadNumber(inputText);
    const flow::Result<flow::FlowState> state = flow::calculate(gama, *chosen, value);
    if (!state) {
        // No result of an earlier click may stand beside the input as if it were its result,
        // so the three result boxes are emptied; the input and gamma stay as the user typed.
        const Control input = boxOf(*chosen);
        for (const Row &row : rows) {
            if (row.box != input)
                changes.push_back(text(row.box, {}));
        }
        changes.push_back(
            {.kind = Kind::Message, .text = failureMessage(state.error(), *chosen, gama, value)});
        return changes;
    }
    // The input box is overwritten too, with its value as shown. ShowNumber rounds to 4 decimals
    // first, so 1.23456 shows as 1.2346. A non-finite result shows as an empty box.
    changes.push_back(text(Control::Text_M, ShowNumber(state->M)));
    changes.push_back(text(Control::Text_PoP, ShowNumber(state->PoP)));
    changes.push_back(text(Control::Text_ToT, ShowNumber(state->ToT)));
    changes.push_back(text(Control::Text_RoR, ShowNumber(state->RoR)));
    return changes;
}

} // namespace window_rules
