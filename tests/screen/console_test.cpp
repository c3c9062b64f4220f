// The program's console: formatted text, typed lines, numbers and keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/machine_fixture.h"
#include "screen/console.h"

using namespace screen;

namespace {

class Console : public testing::Test {
protected:
    void SetUp() override { fresh_screens(); }
};

// "\x8a\xbf" is 漢 in Shift-JIS.
constexpr const char* KAN = "\x8a\xbf";

TEST_F(Console, NewlineGoesOutAsCarriageReturnAndLineFeed)
{
    conprint("ab\ncd");
    EXPECT_EQ(text_line(0), "ab");
    EXPECT_EQ(text_line(1), "cd");
}

TEST_F(Console, FormatsNumbersInTwoColumns)
{
    conprint("Tovarin version 2.%2d.|%2d|%2d", 30, 5, 123);
    EXPECT_EQ(text_line(0), "Tovarin version 2.30.| 5|123");
}

TEST_F(Console, EightTabsPutTheVerdictAtColumnSixtyFour)
{
    conprint("%s", "\t\t\t\t\t\t\t\t\x88\xea\x92\x76\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x49\n");
    EXPECT_EQ(text_line(0), std::string(64, ' ') + "\x88\xea\x92\x76\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x49");
    EXPECT_EQ(plat::machine().cursor_line, 1);
    EXPECT_EQ(plat::machine().cursor_column, 0);
}

TEST_F(Console, LongTextArrivesWhole)
{
    conprint("%s|", std::string(1000, 'x').c_str());
    EXPECT_EQ(text_line(12), std::string(40, 'x') + "|");
}

struct ScanCase {
    const char* text;
    bool stored;
    std::int16_t value;
};

TEST(Scanint, TakesBlanksASignAndDigits)
{
    const ScanCase cases[] = {
        {"", false, 0},
        {"abc", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"- 3", false, 0},
        {"+", false, 0},
        {"  12x", true, 12},
        {"\t\n\v\f\r 3", true, 3},
        {"-7", true, -7},
        {"+5", true, 5},
        {"007", true, 7},
        {"30 50", true, 30},
        {"32767", true, 32767},
        {"32768", true, 32767},
        {"99999999999999999999", true, 32767},
        {"-32768", true, -32768},
        {"-32769", true, -32768},
        {"-99999999999999999999", true, -32768},
    };
    for (const ScanCase& c : cases) {
        std::int16_t target = 4242;
        EXPECT_EQ(scanint(c.text, &target), c.stored) << '"' << c.text << '"';
        EXPECT_EQ(target, c.stored ? c.value : 4242) << '"' << c.text << '"';
    }
}

// One line typed as `script` into a buffer of `capacity`.
struct LineCase {
    const char* behaviour;
    std::string script;
    int capacity;
    std::string stored;
    std::string echoed;  // the text line after the prompt "P:"
};

TEST_F(Console, LineIsEchoedAndStoredUpToItsCapacity)
{
    const LineCase cases[] = {
        {"plain line", "line bird\n", 20, "bird", "P:bird"},
        {"empty line", "line\n", 20, "", "P:"},
        {"longer than the buffer", "line 12345678901234\n", 10, "123456789", "P:123456789"},
        {"double-byte character", "line a漢\n", 20, std::string("a") + KAN, std::string("P:a") + KAN},
        {"double-byte character ending at the capacity", "line a漢漢\n", 4, std::string("a") + KAN,
         std::string("P:a") + KAN},
        {"double-byte character that does not fit whole ends the stored text", "line a漢b\n", 3, "a", "P:a"},
        {"backspace takes the last character", "type abc\nkey bs\nline d\n", 20, "abd", "P:abd"},
        {"backspace takes a double-byte character whole", "type a漢\nkey bs\nline c\n", 20, "ac", "P:ac"},
        {"backspace on an empty line leaves the prompt", "key bs\nkey bs\nline x\n", 20, "x", "P:x"},
        {"backspace after the capacity", "type 1234\nkey bs\nline 5\n", 4, "125", "P:125"},
        {"tab is kept", "line a\tb\n", 20, "a\tb", "P:a     b"},
        {"escape and line feed take no part", "type a\nkey esc\nkey 0x0a\nline b\n", 20, "ab", "P:ab"},
    };
    for (const LineCase& c : cases) {
        fresh_screens();
        run_script(c.script + "key z\n");
        conprint("P:");
        char buffer[32];
        std::memset(buffer, '?', sizeof buffer);
        ASSERT_TRUE(conline(buffer, c.capacity)) << c.behaviour;
        EXPECT_EQ(std::string(buffer), c.stored) << c.behaviour;
        EXPECT_EQ(buffer[c.capacity], '?') << c.behaviour << ": written past the buffer";
        EXPECT_EQ(text_line(0), c.echoed) << c.behaviour;
        EXPECT_EQ(plat::machine().cursor_line, 1) << c.behaviour;
        EXPECT_EQ(conkey(), 'z') << c.behaviour << ": the line ends at its Enter";
    }
}

TEST_F(Console, BackspaceReachesBackOverAWrappedEcho)
{
    run_script("type " + std::string(80, 'a') + "\nkey bs\nkey bs\nline b\n");
    conprint("P:");
    char buffer[100];
    ASSERT_TRUE(conline(buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer), std::string(78, 'a') + "b");
    EXPECT_EQ(text_line(0), "P:" + std::string(78, 'a'));
    EXPECT_EQ(text_line(1), "b");
}

TEST_F(Console, EndOfInputBeforeAnyCharacterIsNoLine)
{
    run_script("");
    char buffer[8] = "stale";
    EXPECT_FALSE(conline(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
}

TEST_F(Console, CtrlCAtALinePromptIsTheBreak)
{
    EXPECT_EXIT(
        {
            run_script("type ab\nkey ctrl-c\nline c\n");
            char buffer[8];
            conline(buffer, sizeof buffer);
        },
        testing::ExitedWithCode(130), "");
}

TEST_F(Console, KeyTestLeavesTheKeyAndConkeyTakesItWithoutEcho)
{
    run_script("key Y\nkey 0xff\nkey q\n");
    EXPECT_NE(conkeywaiting(), 0);
    EXPECT_NE(conkeywaiting(), 0);
    EXPECT_EQ(conkey(), 'Y');
    EXPECT_EQ(conkey(), 0xFF) << "codes above 127 come unsigned";
    EXPECT_EQ(text_line(0), "");
}

TEST_F(Console, ConclearBlanksTheTextAndStartsTopLeft)
{
    conprint("one\ntwo\n");
    conclear();
    conprint("x");
    EXPECT_EQ(text_line(0), "x");
    EXPECT_EQ(text_line(1), "");
}

TEST_F(Console, ConexitEndsWithTheStatus)
{
    EXPECT_EXIT(conexit(3), testing::ExitedWithCode(3), "");
}

}  // namespace
