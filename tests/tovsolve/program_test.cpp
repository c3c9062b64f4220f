/*
 * Runs the tovsolve program on small puzzle files and checks what a caller sees of it: exit
 * status, verdict lines, error messages, libraries loaded and files written. The fixture writes
 * one puzzle for each kind of outcome into a scratch folder, and the tests pass those paths as
 * arguments and look for the same paths in the output. Written solutions are read back through
 * loadfile into one shared board, which is reset before each load. Output is mostly matched by
 * parts, since a verdict line also tells how the puzzle was decided.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "board/board.h"
#include "files/picture.h"
#include "fixtures.h"
#include "run_tovsolve.h"
#include "support/temp_dir.h"

using namespace boards;
using namespace files;
using namespace foreign;
using namespace puzzles;

namespace {

// The board these tests read into and write from, as a companion program
// has one of its own.
Board board{};

// GoogleTest builds a new fixture for each test, so every test starts with its own scratch folder
// holding just these six files.
class Program : public ::testing::Test {
protected:
    Program()
    {
        // Each puzzle is made for one outcome. The clues of the cup have one solution.
        unique = scratch.write("cup.non", non_text(clues_of(picture({"##..##", ".####.", "..##.."}))));
        // Every row and column of the pair has the clue 1, so both diagonals of the 2 by 2 grid
        // fit: two solutions.
        multiple = scratch.write("pair.non", non_text(clues_of(picture({"#.", ".#"}))));
        // The rows ask for 1 + 1 = 2 filled cells and the columns for 2 + 1 = 3, so no grid can
        // satisfy both.
        none = scratch.write("none.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n2\n1\n");
        // A clue file whose lists need more cells than the line has.
        toolong = scratch.write("long.num", "long.num\n  3,  1\n4 0\n1 0\n1 0\n1 0\nme\n");
        // Large enough that a limit of a microsecond runs out before it is decided, yet it must be
        // solvable in reasonable time, because another test runs it with no effective limit.
        hard = scratch.write("hard.non", non_text(clues_of(randompicture(30, 30, 5, 50))));
        bad = scratch.write("bad.non", "width 2\n");
    }

    TempDir scratch;
    std::string unique, multiple, none, toolong, hard, bad;
};

TEST_F(Program, VerdictLinesAndExitStatus)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string verdict;  // a part of the output
        bool error;           // on standard error
    };
    // The status is 0 for unique, 1 for an error, 2 for multiple, 3 for none and 4 for undecided.
    // With several puzzles it is neither the largest number nor the last result: none beside an
    // undecided puzzle gives 3, and undecided followed by multiple gives 2.
    const Case cases[] = {
        {{unique}, 0, unique + ": unique (line logic, ", false},
        {{multiple}, 2, multiple + ": multiple (", false},
        {{none}, 3, none + ": none (line logic, ", false},
        {{toolong}, 3, toolong + ": none (line logic, ", false},
        {{"-t", "0.000001", hard}, 4, hard + ": undecided (", false},
        {{bad}, 1, "tovsolve: " + bad + ": no height given", true},
        // An error comes first, then none, then multiple, then undecided.
        {{unique, bad}, 1, unique + ": unique", false},
        {{multiple, none, "-t", "0.000001", hard}, 3, none + ": none", false},
        {{"-t", "0.000001", hard, multiple}, 2, multiple + ": multiple", false},
        {{"-j", "3", unique, multiple, none}, 3, unique + ": unique", false},
        {{"-j2", "-t5", unique}, 0, unique + ": unique", false},
        {{"-x", unique}, 1, "tovsolve: unknown option -x\nTry 'tovsolve --help'.\n", true},
        {{"-t", "0", unique}, 1, "-t takes a number of seconds above 0", true},
        {{}, 1, "tovsolve: no puzzle file given", true},
        {{"-h"}, 0, "Usage: tovsolve", false},
        {{"--together", multiple, unique}, 2, multiple + ": multiple (", false},
        {{"--together", "--sat-after", "5", unique}, 1,
         "--together runs the two at once and --sat-after one after the other; give one", true},
        {{"--together", "--fix", scratch / "out.dat", unique}, 1, "--together is not for it", true},
    };
    for (const Case& c : cases) {
        Ran run = run_tovsolve(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.describe();
        // Just the named stream is searched. A run of a good and a bad file has status 1 and still
        // prints the good one's verdict on standard output.
        EXPECT_NE((c.error ? run.err : run.out).find(c.verdict), std::string::npos) << run.describe();
    }
}

TEST_F(Program, ALimitTooLongForTheClockIsNoLimit)
{
    // As 64-bit nanoseconds a clock ends near 9.2e18, while 1e18 seconds would be 1e27 of them.
    // 1e308 is close to the largest double, so even scaling it to nanoseconds would overflow.
    for (const char* seconds : {"1e18", "1e308"}) {
        Ran run = run_tovsolve({"-t", seconds, hard});
        EXPECT_NE(run.status, 4) << run.describe();
        EXPECT_EQ(run.out.find("undecided"), std::string::npos) << run.describe();
    }
}

TEST_F(Program, ParallelRunsReportInTheOrderGiven)
{
    Ran run = run_tovsolve({"-j", "2", multiple, unique, none, unique});
    ASSERT_EQ(run.status, 3) << run.describe();
    // Each search starts where the one before matched, so the second mention of the unique puzzle
    // has to come after the none line.
    std::size_t first = run.out.find(multiple + ":");
    std::size_t second = run.out.find(unique + ":", first);
    std::size_t third = run.out.find(none + ":", second);
    std::size_t fourth = run.out.find(unique + ":", third);
    // A failed search gives npos, the largest value, so the comparisons alone would accept a
    // missing fourth line; hence the last condition.
    EXPECT_TRUE(first < second && second < third && third < fourth && fourth != std::string::npos) << run.out;
}

// A puzzle kind that needs no image and no XML loads neither library, nor
// the shared C++ runtime: the loader's own account (LD_DEBUG) names every
// library it opens.
TEST_F(Program, LoadsTheImageAndXmlLibrariesOnlyForAKindThatNeedsThem)
{
    // A one-cell puzzle with the clue 1 both ways: it is unique, which gives the status 0 asserted
    // below.
    const std::string xml = scratch.write(
        "cup.xml", "<puzzleset><puzzle><clues type=\"rows\"><line><count>1</count></line></clues>"
                   "<clues type=\"columns\"><line><count>1</count></line></clues></puzzle></puzzleset>\n");
    struct Case {
        std::vector<std::string> arguments;
        bool xml, png;
    };
    const Case cases[] = {
        {{unique}, false, false},
        {{"-o", scratch / "cup.dat", unique}, false, false},
        {{xml}, true, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command{TOVSOLVE_PROGRAM};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        // With LD_DEBUG=libs the dynamic loader writes its library searches to standard error,
        // where they can be looked up by name.
        Ran ran = run(command, {{"LD_DEBUG", "libs"}});
        ASSERT_EQ(ran.status, 0) << ran.describe();
        // Shows that the trace is really there; with an empty one, every check that a library is
        // absent would pass for nothing.
        ASSERT_NE(ran.err.find("libc.so"), std::string::npos) << ran.describe();
        EXPECT_EQ(ran.err.find("libxml2.so") != std::string::npos, c.xml) << ran.describe();
        EXPECT_EQ(ran.err.find("libpng") != std::string::npos, c.png) << ran.describe();
#ifndef __SANITIZE_ADDRESS__
        // The C++ runtime is linked into the program: the shared one comes
        // only with a library opened for a kind that needs it (ICU under
        // libxml2).
        if (!c.xml) {
            EXPECT_EQ(ran.err.find("libstdc++"), std::string::npos) << ran.describe();
        }
#endif
    }
}

TEST_F(Program, DrawsTwoSolutionsWithTheirDifferencesMarked)
{
    // The two diagonals differ in all four cells, so only X and o appear in the drawings and no
    // plain # or dot.
    Ran run = run_tovsolve({"-v", multiple});
    EXPECT_NE(run.out.find("first solution (X filled, o empty where the two differ):\nXo\noX\n"
                           "second solution:\noX\nXo\n"),
              std::string::npos)
        << run.out;
    run = run_tovsolve({"-v", unique});
    EXPECT_NE(run.out.find("##..##\n.####.\n..##..\n"), std::string::npos) << run.out;
}

TEST_F(Program, WritesTheSolutionAsAPictureFile)
{
    // After the title and the size, columns first, come three row lists and six column lists, each
    // ended by 0, then the author.
    std::string clues = scratch.write("cup.num", "cup.num\n  6,  3\n2 2 0\n4 0\n2 0\n1 0\n2 0\n2 0\n2 0\n2 0\n1 0\nsample\n");
    std::string out = scratch / "solved.dat";
    Ran run = run_tovsolve({"-o", out, clues});
    ASSERT_EQ(run.status, 0) << run.describe();
    // The board is shared by the tests, so it is cleared to make sure the checks see what this
    // load put there.
    board = Board{};
    FileResult read = loadfile(board, out);
    ASSERT_TRUE(read.ok());
    // The picture names itself, not the clue file it was solved from.
    EXPECT_EQ(read.title, "solved.dat");
    EXPECT_STREQ(board.author.data(), "sample");
    ASSERT_EQ(board.cols, 6);
    ASSERT_EQ(board.rows, 3);
    // Cells are indexed column first: cell[3][2] is column 3 of the bottom row "..##..", which is
    // filled.
    EXPECT_EQ(board.cell[0][0], FILLED);
    EXPECT_EQ(board.cell[2][0], EMPTY);
    EXPECT_EQ(board.cell[3][2], FILLED);

    // So does a puzzle of no file of the program's own, without its folders.
    run = run_tovsolve({"-f", "-o", out, unique});
    // The file from the first run is still there, which is why this run was given -f.
    ASSERT_EQ(run.status, 0) << run.describe();
    board = Board{};
    EXPECT_EQ(loadfile(board, out).title, "solved.dat");
}

TEST_F(Program, ASolutionsTitleIsANameThatReadsBack)
{
    // A blank in the folder's name does no harm, because the title is taken from the last part of
    // the path alone.
    std::filesystem::create_directory(scratch / "My Puzzles");
    std::string out = scratch / "My Puzzles/cup.dat";
    Ran run = run_tovsolve({"-o", out, unique});
    ASSERT_EQ(run.status, 0) << run.describe();
    board = Board{};
    FileResult read = loadfile(board, out);
    EXPECT_EQ(read.title, "cup.dat");
    EXPECT_EQ(board.cols, 6);

    std::string blank = scratch / "my cup.dat";
    run = run_tovsolve({"-o", blank, unique});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(blank + ": the file's own name is its title, and a title is one word without blanks"),
              std::string::npos)
        << run.describe();
    EXPECT_FALSE(std::filesystem::exists(blank));
}

TEST_F(Program, WritesNothingItShouldNot)
{
    std::string out = scratch / "out.dat";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;  // on standard error
    };
    // A refused write does not always make the status 1: the puzzle with two solutions keeps its
    // verdict's 2, and the reason goes to standard error.
    const Case cases[] = {
        {{"-o", out, multiple}, 2, "not written: the puzzle has no single solution"},
        {{"-o", out, unique, unique}, 1, "-o writes one puzzle's solution; give one puzzle"},
        {{"-o", unique, unique}, 1, "is the puzzle's own file"},
        {{"-o", scratch / "no/such/folder.dat", unique}, 1,
         "cannot write " + scratch / "no/such/folder.dat" + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        Ran run = run_tovsolve(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.describe();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.describe();
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(Program, InputsThatAreNoPuzzleAreErrorsShownWithoutControlBytes)
{
    std::filesystem::create_directory(scratch / "folder.non");
    const std::string esc = "e\x1b[2Jx";
    struct Case {
        // The mark is "-" and not an empty string because an empty file is itself one of the
        // cases.
        std::string file, bytes;  // placed first unless bytes is "-"
        std::string message;
    };
    // The folder exists already and the file with the escape byte in its name is never created, so
    // neither is written first. The saved game names its puzzle in its first line, and that name
    // returns in the message with each control byte spelled out, as the four characters \x1b for
    // the escape byte.
    const Case cases[] = {
        {"empty.dat", "", "empty.dat: no title and board size: not a puzzle file"},
        {"text.num", "Dear reader,\nthis is no puzzle.\n", "text.num: no title and board size: not a puzzle file"},
        {"folder.non", "-", "folder.non: Is a directory"},
        {"title.gam", "\x1b]0;owned\x07\x1b[2J.dat\n  1,  1\n40\nme\n",
         "cannot open its puzzle \\x1b]0;owned\\x07\\x1b[2J.dat: "},
        {esc + ".non", "-", "cannot open " + scratch / "e\\x1b[2Jx.non" + ": No such file"},
    };
    for (const Case& c : cases) {
        if (c.bytes != "-")
            scratch.write(c.file, c.bytes);
        Ran run = run_tovsolve({scratch / c.file});
        EXPECT_EQ(run.status, 1) << run.describe();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.describe();
        // Both streams are searched, since a raw escape byte on either could make a terminal act
        // on it instead of showing it.
        EXPECT_EQ((run.out + run.err).find('\x1b'), std::string::npos) << run.describe();
        EXPECT_EQ(run.out.find(": unique"), std::string::npos) << run.describe();
    }
}

}  // namespace
