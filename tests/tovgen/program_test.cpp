/*
 * Runs the built tovgen and tovsolve as separate processes and judges them by exit status, printed
 * text and the files they leave. Each test makes its own TempDir and hands its path to both
 * helpers, so a file tovgen writes under a bare name is there for tovsolve to open by the same
 * name. The generating run has to come first and succeed, or there is nothing to solve. Messages
 * are mostly matched by their start, since times and counts inside them may vary, and the seeds
 * are fixed so that a run can be repeated.
 */
#include <gtest/gtest.h>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

// Puts the program's path, a macro the build must define, before the arguments and returns the
// outcome unchecked: a test that expects a refusal uses it as well as one that expects a file.
Ran tovgen(const std::vector<std::string>& args, const std::string& dir)
{
    std::vector<std::string> command{TOVGEN_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    return run(command, {}, dir);
}

Ran tovsolve(const std::vector<std::string>& args, const std::string& dir)
{
    std::vector<std::string> command{TOVSOLVE_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    return run(command, {}, dir);
}

}  // namespace

// Has tovsolve read back what tovgen wrote and wants both to open their line with the same name
// and method. An rfind from position 0 that returns 0 means "starts with".
TEST(Program, TovsolveSaysTheLevelTovgenMade)
{
    TempDir dir;
    struct Case {
        std::string size, level, method;
    };
    const Case cases[] = {
        {"10x10", "easy", "unique (line logic"},
        {"20x15", "easy", "unique (line logic"},
        {"20x15", "medium", "unique (probing"},
        // Search or the SAT solver, whichever decides first.
        {"25x25", "hard", "unique ("},
    };
    for (const Case& c : cases) {
        std::string name = c.level + c.size + ".dat";
        Ran made = tovgen({"-s", c.size, "--level", c.level, "--seed", "1", name}, dir.path);
        // ASSERT rather than EXPECT: after a failed run there is no file for tovsolve, and the
        // later checks would only add noise.
        ASSERT_EQ(made.status, 0) << made.describe();
        EXPECT_EQ(made.out.rfind(name + ": " + c.method, 0), 0u) << made.out;
        EXPECT_NE(made.out.find(", " + c.level + ", seed 1\n"), std::string::npos) << made.out;
        Ran solved = tovsolve({name}, dir.path);
        EXPECT_EQ(solved.status, 0) << solved.describe();
        EXPECT_EQ(solved.out.rfind(name + ": " + c.method, 0), 0u) << solved.out;
        // The table's "unique (" for hard would also match the two easier methods, so they are
        // ruled out here by name.
        if (c.level == "hard") {
            EXPECT_EQ(solved.out.find("(line logic"), std::string::npos) << solved.out;
            EXPECT_EQ(solved.out.find("(probing"), std::string::npos) << solved.out;
        }
    }
}

// Compares the two programs' lines with the time cut off. The lambda finds " s)", the end of the
// time, then the last comma before it, and keeps what stands in front; the time differs from run
// to run, the rest must not.
TEST(Program, TellsHowThePuzzleIsDecidedAsTovsolveDoes)
{
    // The account before the time: "p.dat: unique (3 guesses".
    auto account = [](const std::string& line) { return line.substr(0, line.rfind(", ", line.find(" s)"))); };
    TempDir dir;
    struct Case {
        std::string size, level, seed, name;
    };
    const Case cases[] = {
        {"25x25", "hard", "1", "h1.dat"}, {"25x25", "hard", "2", "h2.num"}, {"25x25", "hard", "4", "h4.dat"},
        {"25x25", "hard", "5", "h5.non"}, {"20x15", "medium", "1", "m1.num"}, {"20x15", "easy", "2", "e2.dat"},
    };
    for (const Case& c : cases) {
        // The engines take turns counted in their own steps, so both
        // programs tell the same on the first try, on a busy machine too.
        Ran made = tovgen({"-s", c.size, "--level", c.level, "--seed", c.seed, c.name}, dir.path);
        // Both runs must succeed before their accounts are compared: two failures that print
        // nothing would give equal accounts.
        ASSERT_EQ(made.status, 0) << made.describe();
        Ran solved = tovsolve({c.name}, dir.path);
        ASSERT_EQ(solved.status, 0) << solved.describe();
        EXPECT_EQ(account(made.out), account(solved.out)) << made.describe() << solved.describe();
    }
}

// Checks that a seed alone fixes the puzzle, whether it is given directly or reached by counting,
// and whatever the file is called.
TEST(Program, TheSeedMakesTheSameFileAndNumbersCountOnFromIt)
{
    TempDir dir;
    // Three puzzles from seed 5 take the seeds 5, 6 and 7, so set-003.dat must match a file made
    // with --seed 7 alone. With -j 2 as well, the numbering must not depend on which job ends
    // first.
    ASSERT_EQ(tovgen({"--seed", "5", "-n", "3", "-j", "2", "set.dat"}, dir.path).status, 0);
    ASSERT_EQ(tovgen({"--seed", "7", "one.dat"}, dir.path).status, 0);
    ASSERT_EQ(tovgen({"--seed", "7", "two.dat"}, dir.path).status, 0);
    std::string one = read_file(dir / "one.dat");
    EXPECT_FALSE(one.empty());
    // The title line is the file's own name; the rest must match.
    auto body = [](const std::string& file) { return file.substr(file.find('\n')); };
    EXPECT_EQ(body(read_file(dir / "two.dat")), body(one));
    EXPECT_EQ(body(read_file(dir / "set-003.dat")), body(one));
    EXPECT_NE(body(read_file(dir / "set-001.dat")), body(one));
    EXPECT_TRUE(exists(dir / "set-002.dat"));

    // The run may end on the last seed there is.
    Ran last = tovgen({"--seed", "18446744073709551614", "-n", "2", "-s", "4x4", "last.dat"}, dir.path);
    // The first seed is one below the largest 64-bit value, so the second puzzle takes exactly
    // that value; a range check one too strict would refuse the run.
    ASSERT_EQ(last.status, 0) << last.describe();
    EXPECT_NE(last.out.find("last-002.dat: unique"), std::string::npos) << last.out;
    EXPECT_TRUE(last.out.ends_with(", seed 18446744073709551615\n")) << last.out;

    ASSERT_EQ(tovgen({"--seed", "7", "-s", "12x9", "--level", "medium", "a.non"}, dir.path).status, 0);
    ASSERT_EQ(tovgen({"--seed", "7", "-s", "12x9", "--level", "medium", "b.non"}, dir.path).status, 0);
    std::string a = read_file(dir / "a.non"), b = read_file(dir / "b.non");
    // Compares from "width" on, because the two files have different names and what stands before
    // may differ with them.
    EXPECT_EQ(a.substr(a.find("width")), b.substr(b.find("width")));
}

TEST(Program, WritesTheFormatTheNameSays)
{
    TempDir dir;
    for (std::string name : {"p.num", "p.non", "p.xml", "p.png", "p.pbm"}) {
        Ran made = tovgen({"-s", "8x6", "--seed", "3", name}, dir.path);
        EXPECT_EQ(made.status, 0) << name << made.err;
        EXPECT_TRUE(exists(dir / name)) << name;
    }
    // 8 x 6 cells at 8 pixels each make the 64 x 48 of the header; P4 marks the binary form of
    // PBM.
    EXPECT_EQ(read_file(dir / "p.pbm").rfind("P4\n# Tovarin cell 8\n64 48\n", 0), 0u);  // 8 pixels a cell
    EXPECT_NE(read_file(dir / "p.non").find("width 8\nheight 6\n"), std::string::npos);
    Ran solved = tovsolve({"p.num", "p.non"}, dir.path);
    EXPECT_EQ(solved.status, 0) << solved.describe();

    // With "-" the picture itself goes to standard output, so the account of the puzzle is looked
    // for on standard error.
    Ran preview = tovgen({"-s", "8x6", "--seed", "3", "-"}, dir.path);
    EXPECT_EQ(preview.status, 0) << preview.describe();
    EXPECT_NE(preview.err.find("-: unique (line logic"), std::string::npos) << preview.err;
    EXPECT_FALSE(preview.out.empty());
}

// A board too wide for the screen is a warning, not a failure: the status stays 0 and the file is
// still written. The size after "take " is left unchecked.
TEST(Program, WarnsWhenTheScreenCannotShowTheBoard)
{
    TempDir dir;
    Ran made = tovgen({"-s", "75x10", "--seed", "2", "wide.dat"}, dir.path);
    EXPECT_EQ(made.status, 0) << made.describe();
    EXPECT_NE(made.err.find("tovgen: wide.dat: the board and its clues take "), std::string::npos) << made.err;
    EXPECT_NE(made.err.find("tov's screen of 640 x 400 shows only part of it"), std::string::npos) << made.err;
    EXPECT_TRUE(exists(dir / "wide.dat"));
}

TEST(Program, RefusesBadOptions)
{
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The last seed allowed is the largest 64-bit value less N - 1: with -n 3 it ends in 613, with
    // -n 2 in 614. One case gives --seed first and the other -n first, so the limit must hold in
    // either order.
    const Case cases[] = {
        {{"-s", "81x10", "p.dat"}, "-s takes COLSxROWS, each 2 to 80, not \"81x10\""},
        {{"-s", "1x10", "p.dat"}, "-s takes COLSxROWS, each 2 to 80, not \"1x10\""},
        {{"-s", "20", "p.dat"}, "-s takes COLSxROWS, each 2 to 80, not \"20\""},
        {{"--level", "extreme", "p.dat"}, "--level is easy, medium or hard, not \"extreme\""},
        {{"--density", "0.95", "p.dat"}, "--density takes a share from 0.1 to 0.9, not \"0.95\""},
        {{"--seed", "-1", "p.dat"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
        // Puzzle K has the seed N + K - 1, which must not wrap round to 0.
        {{"--seed", "18446744073709551614", "-n", "3", "p.dat"},
         "with -n 3, --seed takes a whole number from 0 to 18446744073709551613, not \"18446744073709551614\""},
        {{"-n", "2", "--seed", "18446744073709551615", "p.dat"},
         "with -n 2, --seed takes a whole number from 0 to 18446744073709551614, not \"18446744073709551615\""},
        {{"-n", "0", "p.dat"}, "-n takes a whole number from 1 to 9999, not \"0\""},
        {{"-j0", "p.dat"}, "-j takes a whole number from 1 to 256, not \"0\""},
        {{"-t", "0", "p.dat"}, "-t takes a number of seconds above 0, not \"0\""},
        {{"--colour", "p.dat"}, "unknown option --colour"},
        {{"p.dat", "q.dat"}, "one OUTPUT is named, and q.dat is another; -n numbers it"},
        {{"--seed"}, "--seed needs a value"},
        {{}, "no OUTPUT file named"},
        {{"p.gam"}, "p.gam: a saved game plays a puzzle file; name a picture file (.dat) or a clue file (.num)"},
        {{"p.txt"}, "p.txt: no format tovgen writes by its name (.dat .num .non .xml .png .pbm, or - for a preview)"},
    };
    for (const Case& c : cases) {
        Ran made = tovgen(c.args, dir.path);
        EXPECT_EQ(made.status, 1) << c.message;
        // The message must be the whole first line, line feed included; more text may follow it.
        EXPECT_EQ(made.err.rfind("tovgen: " + c.message + "\n", 0), 0u) << made.err;
        EXPECT_TRUE(made.out.empty()) << made.out;
    }
    // The cases share one directory, so a single look after the loop covers each case that names
    // p.dat.
    EXPECT_FALSE(exists(dir / "p.dat"));
}

struct GiveUp {
    const char* name;
    std::vector<std::string> args;
    std::string from, to;  // the message's start and end: the count of pictures between them may vary
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in GiveUp's namespace;
// without it a failing case is shown as raw bytes.
void PrintTo(const GiveUp& c, std::ostream* os) { *os << c.name; }

class GivesUp : public testing::TestWithParam<GiveUp> {};

// Runs once for each GiveUp given below and checks the failure's status, its one-line message and
// that no file is left.
TEST_P(GivesUp, SayingWhatStoppedItAndWritingNothing)
{
    const GiveUp& c = GetParam();
    TempDir dir;
    Ran made = tovgen(c.args, dir.path);
    EXPECT_EQ(made.status, 1);
    EXPECT_TRUE(made.err.starts_with(c.from)) << made.err;
    EXPECT_TRUE(made.err.ends_with(c.to)) << made.err;
    // The first line feed must be the last character, so the message is one finished line. Empty
    // text would pass here, npos being equal to 0 - 1, but it fails the check of the start above.
    EXPECT_EQ(made.err.find('\n'), made.err.size() - 1) << made.err;
    EXPECT_FALSE(exists(dir / "p.dat"));
}

// One case runs out of pictures, the other out of time. The first message is fixed, so it stands
// whole in `from` and the empty `to` matches trivially; the second is split around its count. The
// closing lambda makes the test names, which GoogleTest wants unique and of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Causes, GivesUp,
    testing::Values(
        // A board this small has too few cells for a puzzle that needs search:
        // every picture it may draw is drawn, long before its time is out.
        GiveUp{"ItsPictures",
               {"-s", "3x3", "--level", "hard", "--seed", "1", "p.dat"},
               "tovgen: p.dat: no hard puzzle of 3 x 3 found in 2000 pictures, the most tovgen draws for one (seed 1); "
               "try another seed, size, level or density\n",
               ""},
        // No picture this large is settled in a hundredth of a second.
        GiveUp{"ItsTime",
               {"-s", "80x80", "--level", "hard", "--seed", "1", "-t", "0.01", "p.dat"},
               "tovgen: p.dat: no hard puzzle of 80 x 80 found in ",
               " before the 0.01 seconds ran out (seed 1); try another seed, size, level or density, or more time "
               "with -t\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });
