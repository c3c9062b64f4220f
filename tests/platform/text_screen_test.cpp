// The text screen as dos::write leaves it, and its copy on standard output.
#include <gtest/gtest.h>

#include <string>

#include "support/machine_fixture.h"
#include "platform/text_screen.h"

namespace {

using plat::Half;

class TextScreen : public testing::Test {
protected:
    void SetUp() override { fresh_screens(); }
    const plat::Machine& m() { return plat::machine(); }
    std::pair<int, int> cursor() { return {m().cursor_line, m().cursor_column}; }
};

// "\x82\xa0" is a double-byte character.
constexpr const char* A = "\x82\xa0";

TEST_F(TextScreen, TabsStopEveryEightColumns)
{
    // A tab moves to the next multiple of 8, even from a stop: after "abcdefgh" the cursor is at 8
    // and goes to 16. The tenth tab in a row starts at 72 and would reach 80, which is past the
    // line, so the column becomes 0.
    struct Case {
        std::string bytes;
        int column;
    } cases[] = {{"\t", 8}, {"abc\t", 8}, {"abcdefgh\t", 16}, {"\t\t\t\t\t\t\t\t", 64}, {"\t\t\t\t\t\t\t\t\t\t", 0}};
    for (const Case& c : cases) {
        dos::cleartext();
        dos::write(c.bytes);
        EXPECT_EQ(m().cursor_column, c.column) << testing::PrintToString(c.bytes);
    }
    dos::cleartext();
    dos::write("\t\t\t\t\t\t\t\tok");
    EXPECT_EQ(text_line(0), std::string(64, ' ') + "ok");
}

TEST_F(TextScreen, CarriageReturnAndLineFeedMoveTheCursorApart)
{
    // A carriage return goes to column 0 and erases nothing, so X replaces only the a. The line
    // feed then keeps column 1, which puts a blank before the Y.
    dos::write("abcd\rX");
    EXPECT_EQ(text_line(0), "Xbcd");
    dos::write("\nY");
    EXPECT_EQ(text_line(1), " Y");
    dos::write("\r\nZ");
    EXPECT_EQ(text_line(2), "Z");
    EXPECT_EQ(cursor(), (std::pair{2, 1}));
}

TEST_F(TextScreen, TextWrapsAtColumnEighty)
{
    dos::write(std::string(80, 'a') + "b");
    EXPECT_EQ(text_line(0), std::string(80, 'a'));
    EXPECT_EQ(text_line(1), "b");
    EXPECT_EQ(cursor(), (std::pair{1, 1}));
}

TEST_F(TextScreen, DoubleByteCharacterNeverSplitsAcrossLines)
{
    // 78 and 2 columns fill the line exactly, so the character stays whole on it and the cursor
    // goes on to the next line. With 79 before it, one column is left; that stays blank and both
    // halves move down.
    dos::write(std::string(78, 'a') + A);
    EXPECT_EQ(m().text[0][78].half, Half::lead);
    EXPECT_EQ(m().text[0][79].half, Half::trail);
    EXPECT_EQ(cursor(), (std::pair{1, 0}));

    dos::cleartext();
    dos::write(std::string(79, 'a') + A);  // would start in the last column
    EXPECT_EQ(text_line(0), std::string(79, 'a'));
    EXPECT_EQ(text_line(1), A);
    EXPECT_EQ(m().text[1][0].half, Half::lead);
    EXPECT_EQ(m().text[1][1].half, Half::trail);
    EXPECT_EQ(cursor(), (std::pair{1, 2}));
}

TEST_F(TextScreen, LeadByteWaitsForItsTrailInTheNextWrite)
{
    testing::internal::CaptureStdout();
    // The lead byte alone must print nothing: standard output gets the character once, when the
    // second write brings the trail.
    dos::write("x\x82");
    dos::write("\xa0y");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "x\xe3\x81\x82y");  // UTF-8 of the character once
    EXPECT_EQ(text_line(0), std::string("x") + A + "y");
    EXPECT_EQ(m().text[0][1].half, Half::lead);
}

TEST_F(TextScreen, OverwritingHalfACharacterBlanksTheOtherHalf)
{
    // The line holds a in column 0 and the two characters in columns 1 to 2 and 3 to 4. Writing b
    // in column 1 leaves half a character in column 2, which turns blank, while the second
    // character is untouched.
    dos::write(std::string("a") + A + A);
    dos::write("\rab");  // b lands on the first character's trail
    EXPECT_EQ(text_line(0), std::string("ab ") + A);
    dos::write("\r\x82\xa0");  // now over a and the first half of the blank
    EXPECT_EQ(m().text[0][0].half, Half::lead);
    EXPECT_EQ(m().text[0][2].byte, ' ');
}

TEST_F(TextScreen, BottomLineScrollsTheScreenUp)
{
    for (int i = 0; i < 26; ++i)
        dos::write("line " + std::to_string(i) + "\r\n");
    EXPECT_EQ(text_line(0), "line 2");
    EXPECT_EQ(text_line(23), "line 25");
    EXPECT_EQ(text_line(24), "");
    EXPECT_EQ(cursor(), (std::pair{24, 0}));
}

TEST_F(TextScreen, CleartextBlanksEveryLineAndLeavesGraphics)
{
    setfillstyle(SOLID_FILL, 2);
    bar(0, 0, 7, 7);
    dos::write("one\r\ntwo");
    dos::cleartext();
    for (int line = 0; line < plat::TEXT_LINES; ++line)
        ASSERT_EQ(text_line(line), "");
    EXPECT_EQ(cursor(), (std::pair{0, 0}));
    EXPECT_EQ(getpixel(3, 3), 2);
    // Writing again shows that the cursor really went home: the x lands at the start of the top
    // line.
    dos::write("x");
    EXPECT_EQ(text_line(0), "x");
}

TEST_F(TextScreen, StandardOutputGetsUtf8WithNewlines)
{
    testing::internal::CaptureStdout();
    // The tab goes out as it is and the Shift-JIS bytes become UTF-8, while the carriage return
    // before each line feed is dropped.
    dos::write("\t\x8a\xbf\x8e\x9a\r\nok\r\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\t漢字\nok\n");
}

TEST_F(TextScreen, DumpIsTwentyFiveUtf8LinesWithoutTrailingBlanks)
{
    // Blanks before the text stay and those after it are cut. The text takes up three lines, so
    // the loop adds 22 empty ones to make 25.
    dos::write("  ab  \r\n\r\n\x8a\xbf\x8e\x9a ");
    std::string expected = "  ab\n\n漢字\n";
    for (int i = 3; i < 25; ++i)
        expected += "\n";
    EXPECT_EQ(plat::text::dump(), expected);
}

}  // namespace
