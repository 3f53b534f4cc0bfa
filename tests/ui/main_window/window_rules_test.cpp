// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// The handlers' changes in their order, which the desktop window and the web page both apply.
#include "ui/main_window/window_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using window_rules::Change;
using window_rules::Control;
using Kind = Change::Kind;

// A change as a short text, so that a whole sequence compares and prints at once.
std::string describe(const std::vector<Change> &changes)
{
    // A name is picked by the control's integer value, so this list must keep the order of
    // Control's enumerators.
    static const char *const names[] = {"Label_M",  "Label_PoP", "Label_ToT", "Label_RoR", "Text_M",
                                        "Text_PoP", "Text_ToT",  "Text_RoR",  "Command1"};
    std::string text;
    for (const Change &change : changes) {
        const std::string name = names[static_cast<int>(change.control)];
        switch (change.kind) {
        case Kind::Show:
            text += "show " + name;
            break;
        case Kind::Hide:
            text += "hide " + name;
            break;
        case Kind::Text:
            text += name + "='" + change.text + "'";
            break;
        case Kind::Background:
            // Only two backgrounds are told apart: inputColour prints as white, and any other
            // colour as grey.
            text += name + (change.colour == window_rules::inputColour ? " white" : " grey");
            break;
        case Kind::Message:
            text += "message '" + change.text + "'";
            break;
        }
        // Every change, the last included, ends with "; ", which is why each expected string ends
        // that way.
        text += "; ";
    }
    return text;
}

// The prefix calculate produces before any result or failure: every label and box shown, labels
// first.
const std::string allRowsShown = "show Label_M; show Label_PoP; show Label_ToT; show Label_RoR; "
                                 "show Text_M; show Text_PoP; show Text_ToT; show Text_RoR; ";

// Choosing Po/P shows only its label and box, sets its box to a single space, makes it the only
// white box, and relabels the button. The whole sequence is compared at once, so the order of the
// changes is part of the rule.
TEST(WindowRules, AnOptionShowsItsRowAloneInTheDesignedOrder)
{
    EXPECT_EQ(describe(window_rules::chooseOption(flow::Known::PoP)),
              "hide Label_M; show Label_PoP; hide Label_ToT; hide Label_RoR; "
              "hide Text_M; show Text_PoP; hide Text_ToT; hide Text_RoR; Text_PoP=' '; "
              "Text_M grey; Text_PoP white; Text_ToT grey; Text_RoR grey; "
              "Command1='Input value then CLICK'; ");
}

// Without a chosen quantity, only a message is produced. Results appear shortened, so M =
// 1.046455... shows as 1.0465, while the input box shows the text as typed, '2' or '-1'.
TEST(WindowRules, TheButtonCalculatesReportsOrAsksForAnOption)
{
    struct Case
    {
        std::optional<flow::Known> chosen;
        const char *gama;
        const char *input;
        std::string expected;
    };
    // In the failure case Text_ToT is not cleared because it holds the input; only the three
    // result boxes are emptied, and then the message follows.
    const Case cases[] = {
        {std::nullopt, "1.4", "2", "message 'choose an input parameter'; "},
        {flow::Known::PoP, "1.4", "2",
         allRowsShown + "Text_M='1.0465'; Text_PoP='2'; Text_ToT='1.219'; Text_RoR='1.6407'; "},
        {flow::Known::M, "1.4", "-1",
         allRowsShown + "Text_M='-1'; Text_PoP='1.8929'; Text_ToT='1.2'; Text_RoR='1.5774'; "},
        // A failure empties the three result boxes, leaves the input, then says why.
        {flow::Known::ToT, "1", "2",
         allRowsShown
             + "Text_M=''; Text_PoP=''; Text_RoR=''; message '\u03b3 = 1 has no "
               "solution: the isentropic relations divide by \u03b3 \u2212 1.'; "},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(describe(window_rules::calculate(c.chosen, c.gama, c.input)), c.expected)
            << c.gama << ", " << c.input;
    }
}

} // namespace
