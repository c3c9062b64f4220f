// What reaches the terminal: names and lines from files with their control
// bytes shown as escapes, and the console's copy on standard output.
#include <gtest/gtest.h>

#include <string>

#include "support/machine_fixture.h"
#include "system/terminal_text.h"

namespace {

struct Shown {
    std::string bytes;
    std::string visible;
};

TEST(TerminalText, ControlBytesBecomeEscapesAndEveryOtherByteStays)
{
    const Shown cases[] = {
        {"cup.dat", "cup.dat"},
        {"\x1b]0;owned\x07\x1b[2J.dat", "\\x1b]0;owned\\x07\\x1b[2J.dat"},
        {std::string("a\0b\tc\nd\re\x7f", 10), "a\\x00b\\x09c\\x0ad\\x0de\\x7f"},
        {"\x1f \x20~", "\\x1f  ~"},
        // Shift-JIS and UTF-8 text, whose bytes all lie at 40h and above
        // inside a character, stays whole.
        {"\x92\xb9\x83\x5c\x81\x40.dat", "\x92\xb9\x83\x5c\x81\x40.dat"},
        {"\xe9\xb3\xa5\xe2\x80\x8b.non", "\xe9\xb3\xa5\xe2\x80\x8b.non"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(plat::visible(c.bytes), c.visible) << testing::PrintToString(c.bytes);
}

TEST(TerminalText, Utf8TextShowsItsC1ControlCharactersAsEscapesToo)
{
    const Shown cases[] = {
        {"a\xc2\x85" "b", "a\\x85b"},
        {"\xc2\x80\xc2\x9b" "31m\x1b[0m", "\\x80\\x9b31m\\x1b[0m"},
        // The characters either side of them stay: no-break space, é, 鳥.
        {"\xc2\x9f\xc2\xa0\xc3\xa9\xe9\xb3\xa5\xc2", "\\x9f\xc2\xa0\xc3\xa9\xe9\xb3\xa5\xc2"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(plat::visible_utf8(c.bytes), c.visible) << testing::PrintToString(c.bytes);
    // In Shift-JIS the same bytes are a half-width kana and a character
    // (ﾂア), which visible() leaves whole.
    EXPECT_EQ(plat::visible("\xc2\x83\x41"), "\xc2\x83\x41");
    EXPECT_EQ(plat::excerpt("x\xc2\x9b" "2J"), "x\\x9b2J");
}

TEST(TerminalText, AnExcerptIsShortAndEndsOnAWholeCharacter)
{
    const std::string limit(plat::EXCERPT_BYTES, 'a');
    const Shown cases[] = {
        {"1,x,2", "1,x,2"},
        {limit, limit},
        {limit + "b", limit + "..."},
        {std::string(10 << 20, 'z'), std::string(plat::EXCERPT_BYTES, 'z') + "..."},
        {std::string(plat::EXCERPT_BYTES - 1, 'a') + "\xe9\xb3\xa5", std::string(plat::EXCERPT_BYTES - 1, 'a') + "..."},
        {std::string(plat::EXCERPT_BYTES - 3, 'a') + "\xe9\xb3\xa5" + "b",
         std::string(plat::EXCERPT_BYTES - 3, 'a') + "\xe9\xb3\xa5..."},
        {"\x1b[2J", "\\x1b[2J"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(plat::excerpt(c.bytes), c.visible) << c.bytes.substr(0, 60);
}

TEST(TerminalText, StandardOutputCopyKeepsTheConsolesOwnControlBytesAndShowsTheRest)
{
    fresh_screens();
    const Shown cases[] = {
        {"\tok\r\n", "\tok\n"},
        {"ab\b \b\r", "ab\b \b\r"},
        {"\x1b]0;owned\x07\x1b[2J\r\n", "\\x1b]0;owned\\x07\\x1b[2J\n"},
        {"\x8a\xbf\x1b\x8e\x9a\x7f", "漢\\x1b字\\x7f"},
    };
    for (const Shown& c : cases) {
        testing::internal::CaptureStdout();
        dos::write(c.bytes);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.visible) << testing::PrintToString(c.bytes);
    }
}

}  // namespace
