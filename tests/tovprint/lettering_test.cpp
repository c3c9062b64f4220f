// Titles and authors of every script on the page: each character the puzzle
// holds is printed, and only one that no installed font has is warned of.
#include <gtest/gtest.h>

#include "page_text.h"
#include "puzzle_files.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "tovprint/fonts.h"

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;

// A code point of the last private-use plane, which no font draws.
const std::string NO_FONT_HAS = "\xF4\x8F\xBF\xBD";  // U+10FFFD

std::map<std::string, std::string> no_printer() { return {{"PATH", "/nonexistent"}, {"PAPERSIZE", "a4"}}; }

std::string non_file(const std::string& title, const std::string& author)
{
    return "title \"" + title + "\"\nby \"" + author + "\"\nwidth 2\nheight 1\nrows\n1\ncolumns\n1\n0\n";
}

struct TextCase {
    const char* name;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TitleAndAuthor : public testing::TestWithParam<TextCase> {};

TEST_P(TitleAndAuthor, PrintedWholeAndWithoutAWarning)
{
    const TextCase& c = GetParam();
    TempDir dir;
    write_file(dir / "p.non", non_file(c.text, c.text));
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "p.non"}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    EXPECT_TRUE(page_text(words_of(dir / "page.pdf"), 1).starts_with(c.text + " " + c.text + " · 2 × 1 "))
        << page_text(words_of(dir / "page.pdf"), 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TitleAndAuthor,
                         testing::Values(TextCase{"LatinWithDiaeresis", "Zoë"}, TextCase{"LatinWithAcute", "Ann é"},
                                         TextCase{"HeartBeyondShiftJis", "Ann ❤"},
                                         TextCase{"StarInShiftJis", "Ann ★"},
                                         TextCase{"Japanese", "山田 花子"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TitleAndAuthor, TovsOwnFileKeepsItsShiftJisAuthor)
{
    TempDir dir;
    write_file(dir / "cup.num", clue_file("cup.num", {"#.", ".#"}, "\x8E\x52\x93\x63"));  // 山田
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "cup.num"}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    EXPECT_TRUE(page_text(words_of(dir / "page.pdf"), 1).starts_with("cup.num 山田 · 2 × 2 "));
}

TEST(TitleAndAuthor, ACharacterNoFontHasIsNamedOnceInAWarningAndTheRestPrinted)
{
    // The font lists are the machine's: the test means nothing where a font
    // draws the character.
    if (tovprint::Lettering(NO_FONT_HAS, tovprint::Weight::regular).missing().empty())
        GTEST_SKIP() << "an installed font has U+10FFFD";
    TempDir dir;
    // Twice in the author, once in the warning.
    const std::string author = "Ann " + NO_FONT_HAS + NO_FONT_HAS + " 山";
    write_file(dir / "p.non", non_file("heart", author));
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "p.non"}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "tovprint: " + (dir / "p.non") + ": no installed font has the character U+10FFFD of \"" +
                           author + "\"\n");
    const std::string text = page_text(words_of(dir / "page.pdf"), 1);
    EXPECT_TRUE(text.starts_with("heart Ann ")) << text;
    EXPECT_NE(text.find(" 山 · 2 × 1 "), std::string::npos) << text;
}

}  // namespace
