// Bidirectional controls in a title or an author keep to it: the unpaired
// ones are dropped, and a text that could turn its neighbours is isolated.
#include <gtest/gtest.h>

#include "tovprint/bidi_text.h"

namespace {

const std::string LRE = "\u202A", RLE = "\u202B", PDF = "\u202C", RLO = "\u202E";
const std::string LRI = "\u2066", RLI = "\u2067", FSI = "\u2068", PDI = "\u2069";

TEST(BidiText, OnlyPairedControlsAreKept)
{
    const struct {
        std::string text, kept;
    } cases[] = {
        {"plain", "plain"},
        {PDI + RLO + "me", "me"},                                  // closes an isolate around it, then overrides
        {"a" + RLO + "b" + PDF + "c", "a" + RLO + "b" + PDF + "c"},
        {"a" + RLI + "b" + PDI + "c", "a" + RLI + "b" + PDI + "c"},
        {RLE + "a" + LRE + "b" + PDF + PDF, RLE + "a" + LRE + "b" + PDF + PDF},
        {"a" + PDF, "a"},
        {RLE + "a", "a"},
        {FSI + "a", "a"},
        {RLI + "a" + RLO + "b" + PDI, RLI + "a" + "b" + PDI},     // the isolate's pop ends the override too
        {RLI + "a" + PDF + PDI, RLI + "a" + PDI},                 // a pop of no embedding in the isolate
        {LRI + RLI + "a" + PDI, RLI + "a" + PDI},
        {"\xE2\x80", "\xE2\x80"},                                   // cut short: no control
    };
    for (const auto& c : cases)
        EXPECT_EQ(tovprint::paired_bidi_only(c.text), c.kept) << c.text;
}

TEST(BidiText, TextThatCouldTurnItsNeighboursIsIsolated)
{
    const struct {
        std::string text, shown;
    } cases[] = {
        {"", ""},
        {"Zoë 山田 2024", "Zoë 山田 2024"},
        {"שלום", FSI + "שלום" + PDI},
        {"مرحبا", FSI + "مرحبا" + PDI},
        {"a" + RLO + "b" + PDF, FSI + "a" + RLO + "b" + PDF + PDI},
        {PDI + RLO + "me", "me"},
        {"a\u200Fb", FSI + "a\u200Fb" + PDI},  // RLM
    };
    for (const auto& c : cases)
        EXPECT_EQ(tovprint::isolated(c.text), c.shown) << c.text;
}

}  // namespace
