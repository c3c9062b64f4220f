#include "platform/window_input.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using plat::ButtonLatch;
using plat::KeyTranslator;
using plat::SpecialKey;

// p: the button goes down, r: it comes up, t: the window is closed,
// R: the program reads it; `reads` is what each R gave (1 held, 0 up).
struct LatchCase {
    const char* events;
    const char* reads;
};

TEST(ButtonLatch, EveryPressIsSeenOnceAndReleasesFollow)
{
    const LatchCase cases[] = {
        {"R", "0"},
        {"pR", "1"},
        {"pRRrR", "110"},
        {"prRR", "10"},      // pressed and released between two reads
        {"pRrR", "10"},
        {"prprRR", "10"},    // two clicks between reads show as one
        {"pRrpRrRR", "1100"},
        {"tRR", "10"},       // a close reads as one press of the right button
        {"ptRrR", "10"},
    };
    for (const LatchCase& c : cases) {
        ButtonLatch latch;
        std::string reads;
        for (const char* e = c.events; *e; ++e) {
            switch (*e) {
            case 'p': latch.press(); break;
            case 'r': latch.release(); break;
            case 't': latch.tap(); break;
            case 'R': reads += latch.read() ? '1' : '0'; break;
            }
        }
        EXPECT_EQ(reads, c.reads) << c.events;
    }
}

std::vector<int> bytes(const std::deque<std::uint8_t>& keys) { return {keys.begin(), keys.end()}; }

TEST(KeyTranslator, TextBecomesShiftJisInOrder)
{
    struct Case {
        std::vector<std::string> pieces;
        std::vector<int> keys;
        std::string refused;
    };
    const Case cases[] = {
        {{"ab C"}, {0x61, 0x62, 0x20, 0x43}, ""},
        {{"鳥の絵"}, {0x92, 0xB9, 0x82, 0xCC, 0x8A, 0x47}, ""},
        {{"ｶ"}, {0xB6}, ""},                                  // half-width katakana is one byte
        {{"\xE9\xB3", "\xA5x"}, {0x92, 0xB9, 0x78}, ""},  // a character split between two events
        {{"aéb"}, {0x61, 0x62}, "é"},
        {{"\x80"}, {}, "\x80"},                               // a stray continuation byte
    };
    for (const Case& c : cases) {
        std::deque<std::uint8_t> keys;
        KeyTranslator t(keys);
        std::string refused;
        for (const std::string& piece : c.pieces)
            t.text(piece, 0, refused);
        EXPECT_EQ(bytes(keys), c.keys) << c.pieces[0];
        EXPECT_EQ(refused, c.refused);
    }
}

TEST(KeyTranslator, KeysThatTypeNoText)
{
    std::deque<std::uint8_t> keys;
    KeyTranslator t(keys);
    t.special(SpecialKey::enter, 0);
    t.special(SpecialKey::backspace, 0);
    t.special(SpecialKey::tab, 0);
    t.special(SpecialKey::escape, 0);
    t.control('c');
    t.control('Z');
    t.control('1');  // not a letter: nothing
    EXPECT_EQ(bytes(keys), (std::vector<int>{0x0D, 0x08, 0x09, 0x1B, 0x03, 0x1A}));
}

TEST(KeyTranslator, KeysOfTheInputMethodAreNotTyped)
{
    std::deque<std::uint8_t> keys;
    KeyTranslator t(keys);
    std::string refused;
    t.editing("とり", 1000);
    t.special(SpecialKey::backspace, 1010);  // edits the composition
    t.special(SpecialKey::enter, 1020);      // commits it, the text following
    t.editing("", 1020);
    t.text("鳥", 1020, refused);
    t.special(SpecialKey::enter, 1030);  // the committing Enter once more, after the text
    EXPECT_EQ(bytes(keys), (std::vector<int>{0x92, 0xB9}));

    t.special(SpecialKey::enter, 1500);  // a later Enter is the user's
    t.text("a", 1600, refused);
    t.special(SpecialKey::enter, 1601);  // text typed without composing: its Enter counts
    EXPECT_EQ(bytes(keys), (std::vector<int>{0x92, 0xB9, 0x0D, 0x61, 0x0D}));
}

}  // namespace
