// Files that can be no puzzle: no title and size at all, or far too large.
// Both readers refuse them and store nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "support/board_text.h"
#include "files/cluefile.h"
#include "files/picture.h"
#include "support/temp_dir_fixture.h"

using namespace boards;
using namespace files;

namespace {

// The board these tests read into and write from, as a companion program
// has one of its own.
Board board{};

const std::string cupdat = "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n";
const std::string cupnum = "cup.num\r\n  6,  3\r\n2 2 0\r\n4 0\r\n2 0\r\n1 0\r\n2 0\r\n2 0\r\n2 0\r\n2 0\r\n1 0\r\nsample\r\n";

struct Loader {
    const char* name;
    FileResult (*load)(Board&, std::string_view);
    const std::string& puzzle;  // a puzzle it reads
};
const Loader loaders[] = {{"loadfile", loadfile, cupdat}, {"loadnum", loadnum, cupnum}};

// A 2 x 2 board with cells, clues and an author, so that anything a refused
// read stored would show.
void staleboard()
{
    board = Board{};
    setpicture(board, {"#x", "x#"});
    for (auto* table : {&board.rowclue, &board.colclue})
        for (auto& line : *table)
            line.fill(7);
    setauthor(board.author, "before");
}

}  // namespace

class Refusal : public TempDirFixture {};

TEST_F(Refusal, NoTitleOrNoSizeAtAllIsNoPuzzle)
{
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"blank lines only", "\r\n \t\r\n"},
        {"text", "hello, world\r\nnot a puzzle\r\n"},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20)},
        {"png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"ctrl-z first", "\x1a" + cupdat},
        {"title only", "t\r\n"},
        {"size line of letters", "t\r\nxx\r\n"},
        {"lone sign for the first number", "t\r\n-,3\r\n"},
        {"title with a blank", "my cup.dat\r\n  6,  3\r\n5050\r\n"},
        {"zero byte in the title", std::string("ab\0cd\r\n  1,  1\r\n40\r\na\r\n", 22)},
    };
    for (const Loader& loader : loaders)
        for (const auto& [name, bytes] : files) {
            SCOPED_TRACE(std::string(loader.name) + ": " + name);
            write_file(dir / "in", bytes);
            staleboard();
            const Board before = board;
            EXPECT_EQ(loader.load(board, dir / "in").status, FileStatus::notpuzzle);
            EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0);
        }
}

TEST_F(Refusal, ASizeLineReadInPartIsStillASize)
{
    struct Case {
        const char* bytes;
        int cols, rows;
    };
    // The first number read is enough: rows keeps its old value (here 2)
    // when the comma or the second number fails.
    const Case cases[] = {{"t\r\n  0,  0\r\n", 0, 0}, {"t\r\n  1 ,  1\r\n", 1, 2}, {"t\r\n1,x\r\n", 1, 2}};
    for (const Loader& loader : loaders)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(loader.name) + ": " + c.bytes);
            write_file(dir / "in", c.bytes);
            staleboard();
            ASSERT_TRUE(loader.load(board, dir / "in").ok());
            EXPECT_EQ(board.cols, c.cols);
            EXPECT_EQ(board.rows, c.rows);
        }
}

TEST_F(Refusal, FilesLargerThanAnyPuzzleAreRefusedUnread)
{
    for (const Loader& loader : loaders) {
        SCOPED_TRACE(loader.name);
        const std::string& puzzle = loader.puzzle;
        write_file(dir / "limit", puzzle + std::string(MAXFILESIZE - puzzle.size(), ' '));
        write_file(dir / "over", puzzle + std::string(MAXFILESIZE + 1 - puzzle.size(), ' '));
        write_file(dir / "tail", puzzle + "\x1a" + std::string(2 * MAXFILESIZE, 'z'));
        write_file(dir / "sparse", "");
        std::filesystem::resize_file(dir / "sparse", std::uintmax_t{1} << 30);
        std::filesystem::create_symlink("/dev/zero", dir / "zero");

        for (const char* name : {"over", "sparse", "zero"}) {
            staleboard();
            const Board before = board;
            // A device is refused before anything is read from it.
            const FileStatus refused = std::string(name) == "zero" ? FileStatus::cannotopen : FileStatus::toolarge;
            EXPECT_EQ(loader.load(board, dir / name).status, refused) << name;
            EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0) << name;
        }
        // The limit counts the text up to its Ctrl-Z, nothing after it.
        for (const char* name : {"limit", "tail"}) {
            staleboard();
            ASSERT_TRUE(loader.load(board, dir / name).ok()) << name;
            EXPECT_EQ(board.cols, 6) << name;
            EXPECT_EQ(authortext(board), "sample") << name;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir.path))
            std::filesystem::remove(entry.path());
    }
}
