// Titles and authors of every script on the page: each character the puzzle
// holds is printed as it is written, and only one that no installed font has
// is warned of; with no font for the page's numbers there is no page.
#include <gtest/gtest.h>

#include <algorithm>

#include "page_text.h"
#include "puzzle_files.h"
#include "screens.h"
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

// tovprint's run printing DIR/p.non of `title` and `author` to DIR/page.pdf.
Ran print_non(const TempDir& dir, const std::string& title, const std::string& author)
{
    write_file(dir / "p.non", non_file(title, author));
    return run({TOVPRINT, "-o", dir / "page.pdf", dir / "p.non"}, no_printer());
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
    Ran ran = print_non(dir, c.text, c.text);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    EXPECT_TRUE(page_text(words_of(dir / "page.pdf"), 1).starts_with("1. " + c.text + " " + c.text + " · 2 × 1 "))
        << page_text(words_of(dir / "page.pdf"), 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TitleAndAuthor,
                         testing::Values(TextCase{"LatinWithDiaeresis", "Zoë"}, TextCase{"LatinWithAcute", "Ann é"},
                                         TextCase{"HeartBeyondShiftJis", "Ann ❤"},
                                         TextCase{"StarInShiftJis", "Ann ★"},
                                         TextCase{"Japanese", "山田 花子"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A title or an author whose bidirectional controls would close the isolate
// around it or run on past it turns nothing after it: the size line reads
// "2 × 1" for a puzzle 2 wide and 1 high.
TEST(TitleAndAuthor, BidiControlsKeepToTheirText)
{
    const struct {
        const char* name;
        std::string title, author, line;
    } cases[] = {
        {"author closing its isolate", "t", "\u2069\u202Eme", "1. t me · 2 × 1 "},
        {"title overriding", "\u202Eline logic", "me", "1. line logic me · 2 × 1 "},
        {"override in the author", "t", "m\u202Ee", "1. t me · 2 × 1 "},
    };
    for (const auto& c : cases) {
        TempDir dir;
        Ran ran = print_non(dir, c.title, c.author);
        ASSERT_EQ(ran.status, 0) << c.name << ran.describe();
        const std::string text = page_text(words_of(dir / "page.pdf"), 1);
        EXPECT_TRUE(text.starts_with(c.line)) << c.name << ": " << text;
    }
}

TEST(TitleAndAuthor, TovsOwnFileKeepsItsShiftJisAuthor)
{
    TempDir dir;
    write_file(dir / "cup.num", clue_file("cup.num", {"##", ".#"}, "\x8E\x52\x93\x63"));  // 山田
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "cup.num"}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    EXPECT_TRUE(page_text(words_of(dir / "page.pdf"), 1).starts_with("1. cup 山田 · 2 × 2 "));
}

TEST(TitleAndAuthor, ACharacterNoFontHasIsNamedOnceInAWarningAndTheRestPrinted)
{
    // The font lists are the machine's: the test means nothing where a font
    // draws the character.
    if (tovprint::missing_characters(NO_FONT_HAS, tovprint::Weight::regular).empty())
        GTEST_SKIP() << "an installed font has U+10FFFD";
    TempDir dir;
    // Twice in the author, once in the warning.
    const std::string author = "Ann " + NO_FONT_HAS + NO_FONT_HAS + " 山";
    Ran ran = print_non(dir, "heart", author);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "tovprint: " + (dir / "p.non") + ": no installed font has the character U+10FFFD of \"" +
                           author + "\"\n");
    const std::string text = page_text(words_of(dir / "page.pdf"), 1);
    EXPECT_TRUE(text.starts_with("1. heart ")) << text;
    EXPECT_NE(text.find(" Ann "), std::string::npos) << text;
    EXPECT_NE(text.find(" 山 · 2 × 1 "), std::string::npos) << text;
}

// The words of the first page's line that holds `word`, left to right.
std::vector<Word> line_of(const std::vector<Word>& words, const std::string& word)
{
    auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == word; });
    std::vector<Word> line;
    if (found == words.end())
        return line;
    std::copy_if(words.begin(), words.end(), std::back_inserter(line),
                 [&](const Word& w) { return w.page == 1 && std::abs(w.top - found->top) < 1; });
    std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.left < b.left; });
    return line;
}

class RightToLeft : public testing::TestWithParam<TextCase> {};

TEST_P(RightToLeft, TitleAndAuthorReadInTheirOrderAndTheSizeStillLeftToRight)
{
    const TextCase& c = GetParam();
    TempDir dir;
    Ran ran = print_non(dir, c.text, c.text);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    // Drawn the wrong way round, each would read backwards.
    const std::string letters = letters_of(dir / "page.pdf");
    std::string written = c.text;
    std::erase(written, ' ');
    const std::size_t title = letters.find(written);
    const std::size_t author = title == std::string::npos ? title : letters.find(written, title + 1);
    EXPECT_NE(title, std::string::npos) << letters;
    EXPECT_NE(author, std::string::npos) << letters;
    // The name reads right to left; "2 × 1" after it, not "1 × 2".
    std::string size;
    for (const Word& w : line_of(words_of(dir / "page.pdf"), "\u00d7"))
        if (w.text == "1" || w.text == "2" || w.text == "\u00d7")
            size += w.text;
    EXPECT_EQ(size, "2\u00d71");
}

INSTANTIATE_TEST_SUITE_P(Scripts, RightToLeft,
                         testing::Values(TextCase{"Hebrew", "שלום"}, TextCase{"Arabic", "مرحبا"},
                                         TextCase{"HebrewWords", "שלום עולם"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(RightToLeft, ArabicLettersAreJoined)
{
    // Joined, the letters of a word take their narrow forms; set apart,
    // each its own wide one.
    auto letters_width = [](const std::string& title) {
        TempDir dir;
        Ran ran = print_non(dir, title, "me");
        EXPECT_EQ(ran.status, 0) << ran.describe();
        double width = 0;
        for (const Word& w : line_of(words_of(dir / "page.pdf"), "\u0645"))  // م
            width += w.right - w.left;
        return width;
    };
    const double joined = letters_width("مرحبا"), apart = letters_width("م ر ح ب ا");
    EXPECT_GT(joined, 0);
    EXPECT_LT(joined, 0.9 * apart);
}

TEST(TitleAndAuthor, ControlCharactersAreEscapesOnThePageAsInTheMessages)
{
    TempDir dir;
    // NEL, and CSI with what follows it on a terminal.
    Ran ran = print_non(dir, "a\u0085b", "c\u009b31md");
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    const std::string text = page_text(words_of(dir / "page.pdf"), 1);
    EXPECT_TRUE(text.starts_with("1. a\\x85b c\\x9b31md · 2 × 1 ")) << text;

    Ran missing = run({TOVPRINT, "-o", dir / "page.pdf", dir / "x\u009b31m.non"}, no_printer());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "tovprint: cannot open " + (dir / "x\\x9b31m.non") + ": No such file or directory\n");
}

// fontconfig echoes a language it cannot read to standard error as it
// stands: escape sequences from the locale's variables never get there.
TEST(FontLanguage, AHostileLocaleNeverReachesTheTerminal)
{
    for (const char* variable : {"LANG", "LC_ALL", "LC_CTYPE", "FC_LANG"}) {
        TempDir dir;
        write_file(dir / "p.non", non_file("t", "me"));
        std::map<std::string, std::string> env = no_printer();
        env[variable] = "\x1b[31mred\x1b]0;title\x07";
        Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "p.non"}, env);
        EXPECT_EQ(ran.status, 0) << variable << ran.describe();
        EXPECT_EQ(ran.err, "") << variable << ran.describe();
        EXPECT_TRUE(exists(dir / "page.pdf")) << variable;
    }
}

struct NoFontCase {
    const char* name;
    bool screen_beside;  // tov names the puzzle and its screen
    int status;
    const char* after;  // what follows the message
};

void PrintTo(const NoFontCase& c, std::ostream* os) { *os << c.name; }

class NoFonts : public testing::TestWithParam<NoFontCase> {};

TEST_P(NoFonts, NoPuzzlePageIsPrintedAndTheMessageNamesWhatIsMissing)
{
    const NoFontCase& c = GetParam();
    TempDir dir;
    write_file(dir / "empty.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    write_file(dir / "p.non", non_file("heart", "Ann"));
    save_screen(dir / "screen.png", puzzle_screen({"#.", ".#"}));
    std::map<std::string, std::string> env = no_printer();
    env["FONTCONFIG_FILE"] = dir / "empty.conf";
    env["TOV_PUZZLE"] = dir / "p.non";
    if (c.screen_beside)
        env["TOV_SCREEN"] = dir / "screen.png";
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf"}, env);
    EXPECT_EQ(ran.status, c.status) << ran.describe();
    EXPECT_EQ(ran.err, std::string("tovprint: no installed font has the characters \"0123456789×·\" that every page "
                                   "shows; install fonts-dejavu-core") +
                           c.after + "\n");
    EXPECT_EQ(exists(dir / "page.pdf"), c.screen_beside);
}

INSTANTIATE_TEST_SUITE_P(Fonts, NoFonts,
                         testing::Values(NoFontCase{"ThePuzzleAlone", false, 1, ""},
                                         NoFontCase{"TheScreenInstead", true, 0, "; the screen is printed instead"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The browser lays out a web page with its own fonts: the machine's fonts,
// or their lack, are no matter there.
TEST(WebPageFonts, NeitherNoFontsNorACharacterNoFontHasStopsOrWarns)
{
    TempDir dir;
    write_file(dir / "empty.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    write_file(dir / "p.non", non_file("heart " + NO_FONT_HAS, "Ann " + NO_FONT_HAS));
    std::map<std::string, std::string> env = no_printer();
    env["FONTCONFIG_FILE"] = dir / "empty.conf";
    Ran ran = run({TOVPRINT, "-o", dir / "book.html", dir / "p.non"}, env);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    EXPECT_TRUE(exists(dir / "book.html"));
}

}  // namespace
