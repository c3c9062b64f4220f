// What tovsolve -o and --fix leave under the name they are given: the kind
// the name says, and the old file whole when the new one cannot be written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "fixtures.h"
#include "run_tovsolve.h"
#include "puzzles/solution_file.h"
#include "support/temp_dir.h"

using namespace foreign;
using namespace puzzles;

namespace {

class Output : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A unique picture (copied unchanged by --fix) and its clues.
        Picture cup = picture({"##..##", ".####.", "..##.."});
        std::vector<std::string> warnings;
        ASSERT_EQ(error_of(write_solution(clues_of(cup), cup, scratch / "cup.dat", warnings)), "");
        Ran clues = run_tovsolve({"-o", scratch / "cup.num", scratch / "cup.dat"});
        ASSERT_EQ(clues.status, 0) << clues.describe();
    }
    TempDir scratch;
};

struct Kind {
    const char* name;
    const char* starts;  // the file's first bytes
    bool readback;       // tovsolve reads it back as a puzzle
};

const Kind KINDS[] = {
    {"out.dat", "out.dat\r\n", true}, {"out.num", "out.num\r\n", true}, {"out.non", "title \"cup\"\nwidth 6\n", true},
    {"out.xml", "<?xml", true},       {"out.png", "\x89PNG", false},    {"out.pbm", "P", false},
    {"out", "out\r\n", false},  // a name of no kind is a picture, as it always was
};

}  // namespace

// The title and the author reach every kind that holds them, as tovconv
// carries them: tov's own files take their own name as their title.
TEST_F(Output, TheSolutionKeepsTheTitleAndTheAuthorWhereTheKindHoldsThem)
{
    scratch.write("heart.non", "title \"Heart ♥\"\nby \"Zoë\"\nwidth 2\nheight 1\nrows\n1\ncolumns\n1\n0\n");
    scratch.write("bird.num", "bird.num\r\n  2,  1\r\n1 0\r\n1 0\r\n0\r\n\x92\xb9\x8e\x52\r\n");  // 鳥山
    struct Case {
        const char* input;
        const char* output;
        std::string holds;
    };
    const Case cases[] = {
        {"heart.non", "h.non", "title \"Heart ♥\"\nby \"Zoë\"\n"},
        {"heart.non", "h.xml", "<title>Heart ♥</title>\n<author>Zoë</author>\n"},
        {"bird.num", "b.non", "title \"bird\"\nby \"鳥山\"\n"},
        {"bird.num", "b.xml", "<title>bird</title>\n<author>鳥山</author>\n"},
        {"bird.num", "b.dat", "b.dat\r\n  2,  1\r\n40\r\n\x92\xb9\x8e\x52\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " -o " + c.output);
        Ran ran = run_tovsolve({"-o", scratch / c.output, scratch / c.input});
        ASSERT_EQ(ran.status, 0) << ran.describe();
        std::string written = read_file(scratch / c.output);
        EXPECT_NE(written.find(c.holds), std::string::npos) << written;
    }
}

TEST_F(Output, TheSolutionAndTheFixedPictureAreOfTheKindTheNameSays)
{
    for (const char* option : {"-o", "--fix"}) {
        for (const Kind& kind : KINDS) {
            SCOPED_TRACE(std::string(option) + " " + kind.name);
            const std::string out = scratch / kind.name;
            std::filesystem::remove(out);
            const std::string input = scratch / (std::string(option) == "-o" ? "cup.num" : "cup.dat");
            Ran ran = run_tovsolve({option, out, input});
            ASSERT_EQ(ran.status, 0) << ran.describe();
            EXPECT_EQ(ran.err, "");
            EXPECT_EQ(read_file(out).rfind(kind.starts, 0), 0u) << read_file(out);
            if (kind.readback) {
                Ran back = run_tovsolve({out});
                EXPECT_EQ(back.status, 0) << back.describe();
                EXPECT_EQ(back.out.rfind(out + ": unique", 0), 0u) << back.out;
            }
        }
    }
}

TEST_F(Output, ASavedGamesNameIsRefusedBeforeAnythingIsWritten)
{
    for (const char* option : {"-o", "--fix"}) {
        SCOPED_TRACE(option);
        const std::string out = scratch / "out.gam";
        Ran ran = run_tovsolve({option, out, scratch / (std::string(option) == "-o" ? "cup.num" : "cup.dat")});
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, "tovsolve: " + std::string(option) + " " + out +
                               " names a saved game; a solution is written as a picture, a clue file, .non, .xml, "
                               ".png or .pbm\n");
        EXPECT_FALSE(exists(out));
    }
}

// --fix tells its verdict only once the copy is written; what cannot be
// written is one error, and the file that stood there stays whole.
TEST_F(Output, AFixThatCannotBeWrittenSaysOnlyWhyAndLeavesTheOldFileWhole)
{
    const std::string folder = scratch / "folder";
    std::filesystem::create_directory(folder);
    const std::string old = scratch.write("old.dat", "old contents\r\n");

    Ran to_folder = run_tovsolve({"--fix", folder, scratch / "cup.dat"});
    EXPECT_EQ(to_folder.status, 1);
    EXPECT_EQ(to_folder.out, "");
    EXPECT_EQ(to_folder.err, "tovsolve: cannot write " + folder + ": Is a directory\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // A file size limit below the picture's size ends the program part way
    // through its write, as a full disk or a kill may: nothing was told yet.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Ran full = run_tovsolve({"-f", "--fix", old, scratch / "cup.dat"});
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(full.signal, SIGXFSZ) << full.describe();
    EXPECT_EQ(full.out, "");
    EXPECT_EQ(read_file(old), "old contents\r\n");
    EXPECT_EQ(scratch.names(), (std::vector<std::string>{"cup.dat", "cup.num", "folder", "old.dat"}));
}

TEST_F(Output, AFixThroughALinkReplacesTheLinkAsEveryWriterDoes)
{
    const std::string target = scratch.write("target.dat", "target\r\n");
    const std::string link = scratch / "link.dat";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    Ran ran = run_tovsolve({"--fix", link, scratch / "cup.dat"});
    EXPECT_EQ(ran.status, 1) << ran.describe();
    EXPECT_EQ(ran.err, "tovsolve: " + link + " exists; give -f to replace it\n");
    ran = run_tovsolve({"-f", "--fix", link, scratch / "cup.dat"});
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.out, scratch / "cup.dat" + ": unique; copied unchanged to " + link + "\n");
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(read_file(link).rfind("link.dat\r\n", 0), 0u);
    EXPECT_EQ(read_file(target), "target\r\n");
}

// Play mode shows a line its first 20 runs; the mending judges whole lines,
// so it does not mend a picture whose lines are cut short.
TEST_F(Output, AFixOfAPictureWithLinesCutShortIsRefused)
{
    std::string row;
    for (int i = 0; i < 43; ++i)
        row += i % 2 ? '.' : '#';
    Picture alternating = picture({row, row});
    std::vector<std::string> warnings;
    ASSERT_EQ(error_of(write_solution(clues_of(alternating), alternating, scratch / "alt.dat", warnings)), "");
    const std::string out = scratch / "out.dat";
    Ran ran = run_tovsolve({"--fix", out, scratch / "alt.dat"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "tovsolve: " + scratch / "alt.dat" +
                           ": 2 lines of the picture have more than 20 runs (row 1, row 2); the puzzle keeps the first "
                           "20 of each\ntovsolve: " + out +
                           " not written: --fix mends a picture whose lines hold at most 20 runs\n");
    EXPECT_FALSE(exists(out));
}
