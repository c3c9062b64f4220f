// A title or an author of any length in another program's file is cut to
// what a page shows, on a character's boundary, with a warning naming the
// file.
#include <gtest/gtest.h>

#include <string>

#include "foreign/nonogram.h"
#include "foreign/puzzle_io.h"

using namespace foreign;

namespace {

TEST(LongTitles, EveryReaderCutsTitleAndAuthorToWholeCharacters)
{
    // 400 KB of a three-byte character behind one plain letter, so that a
    // cut by bytes would split a character.
    std::string huge = "a";
    while (huge.size() < 400000)
        huge += "\xE7\x8C\xAB";  // 猫
    const std::string kept = "a" + [] {
        std::string cats;
        for (std::size_t i = 1; i < MAXTEXTCHARS; ++i)
            cats += "\xE7\x8C\xAB";
        return cats;
    }();
    struct Case {
        PuzzleFormat format;
        std::string bytes;
    };
    const Case cases[] = {
        {PuzzleFormat::non,
         "title \"" + huge + "\"\nby \"" + huge + "\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n"},
        {PuzzleFormat::xml, "<puzzleset><puzzle><title>" + huge + "</title><author>" + huge +
                                "</author><clues type=\"columns\"><line><count>1</count></line></clues>"
                                "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle></puzzleset>"},
    };
    for (const Case& c : cases) {
        OpenedPuzzles opened = readpuzzles(c.bytes, "long", c.format);
        ASSERT_TRUE(opened.ok()) << opened.error;
        ASSERT_EQ(opened.puzzles.size(), 1u);
        const FilePuzzle& puzzle = opened.puzzles[0];
        EXPECT_EQ(puzzle.puzzle.title, kept);
        EXPECT_EQ(puzzle.puzzle.author, kept);
        EXPECT_EQ(puzzle.warnings, (std::vector<std::string>{"long: the title is cut to its first 256 characters",
                                                              "long: the author is cut to its first 256 characters"}));
    }
}

TEST(LongTitles, ATextUpToTheLimitIsKeptWhole)
{
    struct Case {
        std::string text, cut;
        bool wascut;
    };
    const std::string limit(MAXTEXTCHARS, 'x');
    const Case cases[] = {
        {"", "", false},
        {limit, limit, false},
        {limit + "y", limit, true},
        // The blank left at the cut's end goes with it.
        {std::string(MAXTEXTCHARS - 1, 'x') + " yz", std::string(MAXTEXTCHARS - 1, 'x'), true},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(cuttext(text), c.wascut) << c.text.size();
        EXPECT_EQ(text, c.cut) << c.text.size();
    }
}

}  // namespace
