// The clue file as it is written: the form the readers read, byte for byte.
#include <gtest/gtest.h>

#include <cerrno>

#include "support/board_text.h"
#include "files/cluefile.h"
#include "support/temp_dir_fixture.h"

using namespace boards;
using namespace files;

namespace {

// The board these tests read into and write from, as a companion program
// has one of its own.
Board board{};

// A board whose clue tables are those of `picture`, as play mode derives them.
void cluesofpicture(const std::vector<std::string>& picture, const char* author)
{
    board = Board{};
    setpicture(board, picture);
    makerowclues(board);
    makecolclues(board);
    setauthor(board.author, author);
}

}  // namespace

class ClueWriting : public TempDirFixture {};

TEST_F(ClueWriting, WritesTheCupAsTheBundledExampleHoldsIt)
{
    cluesofpicture({"##..##", ".####.", "..##.."}, "sample");
    EXPECT_EQ(numtext(board, "cup.num"), "cup.num\n  6,  3\n2 2 0\n4 0\n2 0\n1 0\n2 0\n2 0\n2 0\n2 0\n1 0\nsample\n");
    ASSERT_TRUE(savenum(board, dir / "cup.num", "cup.num").ok());
    EXPECT_EQ(read_file(dir / "cup.num"),
              "cup.num\r\n  6,  3\r\n2 2 0\r\n4 0\r\n2 0\r\n1 0\r\n2 0\r\n2 0\r\n2 0\r\n2 0\r\n1 0\r\nsample\r\n");
}

TEST_F(ClueWriting, ListsOfTwentyRunsHaveNoZeroAndEveryListReadsBack)
{
    struct Case {
        std::vector<std::string> picture;
        std::string lines;  // the lists as written
    };
    std::string alternating;
    for (int i = 0; i < 40; ++i)
        alternating += i % 2 ? '.' : '#';
    std::string alternatecols;
    for (int i = 0; i < 20; ++i)
        alternatecols += "1 0\n0\n";
    const Case cases[] = {
        {{alternating}, "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n" + alternatecols},
        {{"...", "..."}, "0\n0\n0\n0\n0\n"},
        {{std::string(80, '#')}, "80 0\n"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        cluesofpicture(c.picture, "");
        std::string text = numtext(board, "t.num");
        std::size_t lists = text.find('\n', text.find('\n') + 1) + 1;
        EXPECT_EQ(text.substr(lists, c.lines.size()), c.lines) << text;
        EXPECT_EQ(text.substr(text.size() - 1), "\n");

        // What is written reads back the same, list for list.
        const Board written = board;
        ASSERT_TRUE(savenum(board, dir / "t.num", "t.num").ok());
        board = Board{};
        FileResult read = loadnum(board, dir / "t.num");
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.title, "t.num");
        EXPECT_EQ(board.cols, written.cols);
        EXPECT_EQ(board.rows, written.rows);
        EXPECT_EQ(liststexts(board.rowclue, board.rows), liststexts(written.rowclue, written.rows)) << text;
        EXPECT_EQ(liststexts(board.colclue, board.cols), liststexts(written.colclue, written.cols)) << text;
    }
}

TEST_F(ClueWriting, RefusesWhatTheFormatCannotHoldAndWritesNothing)
{
    write_file(dir / "old.num", "old");
    cluesofpicture({"#"}, "me");
    board.cols = 81;
    EXPECT_EQ(savenum(board, dir / "old.num", "old.num").status, FileStatus::badsize);
    cluesofpicture({"#"}, "me");
    board.colclue[0][0] = 81;
    EXPECT_EQ(savenum(board, dir / "old.num", "old.num").status, FileStatus::badclue);
    EXPECT_EQ(read_file(dir / "old.num"), "old");
    cluesofpicture({"#"}, "me");
    FileResult missing = savenum(board, dir / "no/such/folder.num", "folder.num");
    EXPECT_EQ(missing.status, FileStatus::cannotwrite);
    EXPECT_EQ(missing.error, ENOENT);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"old.num"});
}
