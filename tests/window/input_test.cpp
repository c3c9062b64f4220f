#include "platform/window_input.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/mouse_order.h"

namespace {

using plat::InputRead;
using plat::KeyTranslator;
using plat::SpecialKey;

// p, r: the left button goes down, up; q, s: the right one; c: the window is
// closed; L, R: the program reads the left, the right button. `reads` is what
// each read gave (1 held, 0 up).
struct ButtonCase {
    const char* events;
    const char* reads;
};

TEST(MouseQueue, EveryPressIsSeenOnceAndReleasesFollow)
{
    const ButtonCase cases[] = {
        {"L", "0"},
        {"pL", "1"},
        {"pLLrL", "110"},
        {"prLL", "10"},        // pressed and released between two reads
        {"pLrL", "10"},
        {"prprLLLL", "1010"},  // two clicks between reads are two clicks
        {"pLrpLrLL", "1010"},
        {"pRRRL", "0001"},     // a press waits for a read of its own button
        {"qsLRR", "010"},
        {"cRR", "10"},         // a close reads as a click of the right button
        {"pcLrRLRL", "11100"},  // each waits for the one before it
    };
    for (const ButtonCase& c : cases) {
        plat::Machine m;
        plat::MouseQueue q(m);
        std::string reads;
        for (const char* e = c.events; *e; ++e) {
            switch (*e) {
            case 'p': q.press(plat::Button::left); break;
            case 'r': q.release(plat::Button::left); break;
            case 'q': q.press(plat::Button::right); break;
            case 's': q.release(plat::Button::right); break;
            case 'c':
                q.press(plat::Button::right);
                q.release(plat::Button::right);
                break;
            case 'L':
                q.before_read(InputRead::left_button);
                reads += m.left_down ? '1' : '0';
                break;
            case 'R':
                q.before_read(InputRead::right_button);
                reads += m.right_down ? '1' : '0';
                break;
            }
        }
        EXPECT_EQ(reads, c.reads) << c.events;
    }
}

// The editing loop's reads on a 10 x 10 board, over a queue that mouse
// events reach just before the reads numbered in `arrivals`. Gives the cells
// the loop changed ("col,row", one a click) and "end" at a right press.
struct Arrival {
    int read;
    std::string events;  // "m X Y", "p", "r", "q" (right press), "s" (right release), blank between
};

std::string editing_loop(const std::vector<Arrival>& arrivals, int reads_limit = 20000)
{
    plat::Machine m;
    plat::MouseQueue q(m);
    q.place(300, 300);
    std::size_t next = 0;
    int reads = 0;
    auto read = [&](InputRead what) {
        for (; next < arrivals.size() && arrivals[next].read <= reads; ++next) {
            std::istringstream in(arrivals[next].events);
            for (std::string e; in >> e;) {
                if (e == "m") {
                    int x = 0, y = 0;
                    in >> x >> y;
                    q.move(x, y);
                } else if (e == "p" || e == "r") {
                    e == "p" ? q.press(plat::Button::left) : q.release(plat::Button::left);
                } else if (e == "q" || e == "s") {
                    e == "q" ? q.press(plat::Button::right) : q.release(plat::Button::right);
                }
            }
        }
        ++reads;
        q.before_read(what);
    };
    std::string changed;
    while (reads < reads_limit) {
        read(InputRead::position);
        const int col = m.mouse_x / 8;
        read(InputRead::position);
        const int row = m.mouse_y / 8;
        read(InputRead::left_button);
        if (m.left_down && col < 10 && row < 10) {
            changed += std::to_string(col) + "," + std::to_string(row) + " ";
            do
                read(InputRead::left_button);
            while (m.left_down && reads < reads_limit);
        }
        read(InputRead::key_test);
        read(InputRead::right_button);
        if (m.right_down)
            return changed + "end";
    }
    return changed;
}

TEST(MouseQueue, ClicksReachTheEditingLoopWhereTheyWereMade)
{
    const struct {
        const char* behaviour;
        std::vector<Arrival> arrivals;
        const char* changed;
    } cases[] = {
        {"a jump and a click at once", {{0, "m 20 12 p r"}, {60, "q s"}}, "2,1 end"},
        {"a jump between the reads of x and y", {{0, "m 4 4"}, {6, "m 60 36 p r"}, {60, "q s"}}, "7,4 end"},
        {"a jump just after the read of y", {{0, "m 4 4"}, {7, "m 60 36 p r"}, {60, "q s"}}, "7,4 end"},
        {"a burst of clicks on one cell", {{0, "m 12 4 p r p r p r"}, {60, "q s"}}, "1,0 1,0 1,0 end"},
        {"clicks on three cells in one burst", {{0, "m 4 4 p r m 12 4 p r m 76 76 p r"}, {90, "q s"}},
         "0,0 1,0 9,9 end"},
        {"many moves, then a click", {{0, "m 1 1 m 2 2 m 100 100 m 44 20 p r"}, {60, "q s"}}, "5,2 end"},
        {"a button held off the board, then moved onto it", {{0, "m 100 4 p"}, {30, "m 4 4"}, {60, "r"}, {90, "q s"}},
         "0,0 end"},
        {"a held button dragged over cells changes the first once",
         {{0, "m 4 4 p"}, {20, "m 12 4"}, {40, "m 20 4"}, {60, "r"}, {90, "m 28 4 p r"}, {150, "q s"}},
         "0,0 3,0 end"},
        {"a right click waits for the left click before it", {{0, "m 4 4 p r q s"}}, "0,0 end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editing_loop(c.arrivals), c.changed) << c.behaviour;
}

TEST(MouseQueue, WhileTheProgramWaitsForAKeyTheMouseIsSeenUntilTheKeyComes)
{
    plat::Machine m;
    plat::MouseQueue q(m);
    q.move(40, 50);
    q.press(plat::Button::left);
    q.release(plat::Button::left);
    q.press(plat::Button::right);
    q.key_wait_began();
    EXPECT_FALSE(q.hurried());
    EXPECT_EQ(m.mouse_x, 40);
    EXPECT_EQ(m.mouse_y, 50);
    EXPECT_FALSE(m.left_down);
    EXPECT_TRUE(m.right_down) << "still held";
    q.release(plat::Button::right);
    EXPECT_FALSE(m.right_down) << "at once while waiting";

    // A click that follows the key waits for the program's reads, and lands.
    q.key_came();
    q.move(12, 20);
    q.press(plat::Button::left);
    q.release(plat::Button::left);
    EXPECT_EQ(m.mouse_x, 40);
    EXPECT_TRUE(q.hurried());
    int clicks = 0;
    for (int pass = 0; pass < 4; ++pass) {
        q.before_read(InputRead::position);
        q.before_read(InputRead::position);
        q.before_read(InputRead::left_button);
        if (m.left_down) {
            EXPECT_EQ(m.mouse_x / 8 * 100 + m.mouse_y / 8, 102);
            ++clicks;
        }
        q.before_read(InputRead::key_test);
        q.before_read(InputRead::right_button);
    }
    EXPECT_EQ(clicks, 1);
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
