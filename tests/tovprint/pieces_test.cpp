// The command line, the paper setting and lpstat's answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tovprint/destination.h"
#include "tovprint/options.h"
#include "tovprint/paper.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

// The fields after ok are compared only when ok is true; for a refused command line only the
// presence of an error counts.
struct OptionCase {
    std::vector<std::string> args;
    bool ok;
    const char* screen;
    const char* output;
    bool help;
};

// parse_options answers with the error text, so an empty answer means success. The rows cover -o
// with its value apart and joined, options after the screen, and "--", after which "-o" is an
// ordinary name.
TEST(Options, ReadTheScreenTheOutputAndHelp)
{
    const OptionCase cases[] = {
        {{}, true, "", "", false},
        {{"s.png"}, true, "s.png", "", false},
        {{"-o", "out.pdf", "s.png"}, true, "s.png", "out.pdf", false},
        {{"s.png", "-oout.png"}, true, "s.png", "out.png", false},
        {{"-h"}, true, "", "", true},
        {{"--help"}, true, "", "", true},
        {{"--", "-o"}, true, "-o", "", false},  // a screen named -o
        {{"-"}, true, "", "", false},  // a puzzle, from standard input
        {{"-o"}, false, "", "", false},
        {{"-o", ""}, false, "", "", false},
        {{"-q"}, false, "", "", false},
        {{"a.png", "b.png"}, false, "a.png", "", false},
        {{""}, false, "", "", false},
    };
    for (const OptionCase& c : cases) {
        // A fresh Options for each row, so that nothing set by an earlier command line can make a
        // later one pass.
        tovprint::Options options;
        std::string shown;
        for (const std::string& a : c.args)
            shown += "[" + a + "]";
        EXPECT_EQ(tovprint::parse_options(c.args, options).empty(), c.ok) << shown;
        if (c.ok) {
            EXPECT_EQ(options.screen, c.screen) << shown;
            EXPECT_EQ(options.output, c.output) << shown;
            EXPECT_EQ(options.help, c.help) << shown;
        }
    }
}

// The last extension of the last path component decides, in either case of letters: "cup.dat.PNG"
// is a screen, and so is "a.dat/screen", whose dot belongs to the directory. "-" counts as a
// puzzle.
TEST(Options, TellPuzzlesFromScreensByTheirNames)
{
    const std::pair<const char*, bool> names[] = {
        {"cup.dat", true},      {"cup.num", true},     {"cup.gam", true},      {"DATA", false},
        {"puzzle.non", true},   {"PUZZLE.NON", true},  {"data/cup", false},    {"screen.png", false},
        {"cup.dat.PNG", false}, {"screen", false},     {"number.dat", true},   {"-", true},
        {"data/cup.num", true}, {"games/s.png", false}, {"a.dat/screen", false}, {"CUP.GAM", true},
    };
    for (auto [name, puzzle] : names)
        EXPECT_EQ(tovprint::names_a_puzzle(name), puzzle) << name;

    struct ParseCase {
        std::vector<std::string> args;
        bool ok;
        std::vector<std::string> puzzles;
        bool solution;
    };
    // Puzzles keep the order they were given in, so the first row is deliberately unsorted. A
    // screen mixed with a puzzle is refused whichever comes first, since the parser may meet the
    // conflict from either side.
    const ParseCase cases[] = {
        {{"b.num", "a.dat", "c.gam"}, true, {"b.num", "a.dat", "c.gam"}, false},
        {{"a.dat", "--solution", "b.dat"}, true, {"a.dat", "b.dat"}, true},
        {{"-s", "a.dat"}, true, {"a.dat"}, true},
        {{"--", "--solution.dat"}, true, {"--solution.dat"}, false},
        {{"s.png", "a.dat"}, false, {}, false},
        {{"a.dat", "s.png"}, false, {}, false},
    };
    for (const ParseCase& c : cases) {
        tovprint::Options options;
        std::string shown;
        for (const std::string& a : c.args)
            shown += "[" + a + "]";
        const std::string error = tovprint::parse_options(c.args, options);
        EXPECT_EQ(error.empty(), c.ok) << shown;
        if (c.ok) {
            EXPECT_EQ(options.puzzles, c.puzzles) << shown;
            EXPECT_EQ(options.solution, c.solution) << shown;
            // Puzzle names must not also land in the screen field.
            EXPECT_EQ(options.screen, "") << shown;
        } else {
            EXPECT_NE(error.find("a screen is printed alone"), std::string::npos) << shown << ": " << error;
        }
    }
}

TEST(Options, ANameOfAnotherKindIsRefusedNamingTheKindsRead)
{
    // A name without an extension passes as a screen. A dot in a directory name or at the front of
    // ".hidden" starts no extension, while "dir.d/page.pdf" is judged by its .pdf.
    const std::pair<const char*, bool> names[] = {
        {"two.taai", false}, {"book.html", false}, {"dir.d/page.pdf", false}, {"cup.DAT", true},
        {"screen", true},    {"screen.PNG", true}, {"dir.d/screen", true},    {".hidden", true},
        {"cup.pbm", true},
    };
    for (auto [name, read] : names) {
        tovprint::Options options;
        const std::string error = tovprint::parse_options({name}, options);
        EXPECT_EQ(error.empty(), read) << name << ": " << error;
        if (!read) {
            // Compared whole, so a change to the kinds listed in the parser's message has to be
            // made here as well.
            EXPECT_EQ(error, std::string(name) + ": tovprint reads pictures (.dat), clue files (.num), saved games "
                                                 "(.gam), .non files, puzzle XML (.xml), images of puzzles (.pbm, "
                                                 ".png) and screens of tov (.png), not this kind of file");
        }
    }
}

TEST(Paper, EverySizeLibpaperKnowsByItsNameInAnyCase)
{
    struct Case {
        const char* name;
        const char* spelled;  // as libpaper spells it
        double width, height;
    };
    // Sizes are in points rounded to whole ones: A4's 210 mm is 595.28 points and becomes 595, its
    // 297 mm is 841.89 and becomes 842. Whole numbers are exact in a double, so EXPECT_EQ can
    // compare them. Blanks and line ends round a name are ignored, as in " a3\n".
    const Case cases[] = {
        {"a4", "a4", 595, 842},         {"A4", "a4", 595, 842},          {" a3\n", "a3", 842, 1191},
        {"A5", "a5", 420, 595},         {"letter", "letter", 612, 792},  {"Legal", "legal", 612, 1008},
        {"tabloid", "tabloid", 792, 1224}, {"b5", "b5", 499, 709},
    };
    for (const Case& c : cases) {
        tovprint::Paper paper;
        std::string error;
        ASSERT_TRUE(tovprint::paper_named(c.name, "--paper", paper, error)) << c.name << ": " << error;
        EXPECT_EQ(paper.name, c.spelled);
        EXPECT_EQ(paper.width, c.width) << c.name;
        EXPECT_EQ(paper.height, c.height) << c.name;
    }
    // Turning a sheet only swaps its sides.
    const tovprint::Paper turned = tovprint::across({"a4", 595, 842});
    EXPECT_EQ(turned.width, 842);
    EXPECT_EQ(turned.height, 595);
}

// An empty or blank name is refused here just like a misspelt one; it is chosen_paper that passes
// over a blank PAPERSIZE. The second argument is the source of the name, which the message repeats
// in brackets.
TEST(Paper, AnUnknownNameIsRefusedWithEveryNameKnown)
{
    for (const char* name : {"a44", "", "   "}) {
        tovprint::Paper paper;
        std::string error;
        EXPECT_FALSE(tovprint::paper_named(name, "PAPERSIZE", paper, error)) << name;
        EXPECT_NE(error.find("(PAPERSIZE) is not known"), std::string::npos) << error;
        EXPECT_NE(error.find(tovprint::known_papers()), std::string::npos) << error;
    }
    const std::string known = tovprint::known_papers();
    // The comma and blank after each name make sure it ends there and that another follows, so a
    // longer name that merely begins the same does not count.
    for (const char* name : {"a3, ", "a4, ", "a5, ", "letter, ", "legal, ", "tabloid, "})
        EXPECT_NE(known.find(name), std::string::npos) << name << " in " << known;
}

TEST(Paper, TheOptionThenPapersizeThenThePaperFileThenLibpapersDefault)
{
    TempDir dir;
    // The name sits behind a comment, an empty line and blanks, so reading "letter" from this file
    // shows that all three are skipped.
    write_file(dir / "papersize", "# the system's paper\n\n  letter  \n");
    struct Case {
        std::optional<std::string> option;
        const char* papersize;  // nullptr: unset
        const char* file;       // PAPERCONF, nullptr: a file that is not there
        const char* paper;      // nullptr: libpaper's default
    };
    // Each source is tried with the weaker ones still set to something else, then taken away: a3
    // from the option, a5 from PAPERSIZE, letter from the file. An empty or blank PAPERSIZE counts
    // as unset. The last row leaves libpaper's default, which may differ between machines, so only
    // a nonempty name is asked for.
    const Case cases[] = {
        {"a3", "a5", "papersize", "a3"},
        {std::nullopt, "a5", "papersize", "a5"},
        {std::nullopt, nullptr, "papersize", "letter"},
        {std::nullopt, "", "papersize", "letter"},
        {std::nullopt, " ", "papersize", "letter"},
        {std::nullopt, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::string shown = c.option.value_or("(none)") + " / " + (c.papersize ? c.papersize : "(unset)") + " / " +
                                  (c.file ? c.file : "(none)");
        // The environment belongs to the whole process, so each row sets or clears PAPERSIZE
        // itself and inherits nothing from the row before.
        if (c.papersize)
            setenv("PAPERSIZE", c.papersize, 1);
        else
            unsetenv("PAPERSIZE");
        // Set in every row, if need be to a path with no file, so that a PAPERCONF from the
        // caller's environment has no influence.
        setenv("PAPERCONF", (dir / (c.file ? c.file : "absent")).c_str(), 1);
        tovprint::Paper paper;
        std::string error;
        ASSERT_TRUE(tovprint::chosen_paper(c.option, paper, error)) << shown << ": " << error;
        if (c.paper)
            EXPECT_EQ(paper.name, c.paper) << shown;
        else
            EXPECT_FALSE(paper.name.empty()) << shown;
    }
    // Unlike a blank value, an unknown one stops the search: it is an error, not a reason to try
    // the next source.
    setenv("PAPERSIZE", "nonesuch", 1);
    tovprint::Paper paper;
    std::string error;
    EXPECT_FALSE(tovprint::chosen_paper(std::nullopt, paper, error));
    EXPECT_NE(error.find("\"nonesuch\" (PAPERSIZE) is not known"), std::string::npos) << error;
    // --paper= given empty names no paper: it is not passed over.
    EXPECT_FALSE(tovprint::chosen_paper(std::string(), paper, error));
    EXPECT_NE(error.find("\"\" (--paper) is not known"), std::string::npos) << error;
    // Cleared for tests that run later in the same process.
    unsetenv("PAPERSIZE");
    unsetenv("PAPERCONF");
}

// The label may stand on any line, and the name runs to the end of that line. "no system default
// destination" has no colon and so no name; a label with nothing behind it also gives the empty
// string.
TEST(Lpstat, DefaultDestinationIsTheNameAfterTheLabel)
{
    const std::pair<const char*, const char*> cases[] = {
        {"system default destination: office\n", "office"},
        {"system default destination: Brother_HL-L2350DW\n", "Brother_HL-L2350DW"},
        {"scheduler is running\nsystem default destination: lab\n", "lab"},
        {"no system default destination\n", ""},
        {"", ""},
        {"system default destination: \n", ""},
    };
    for (auto [output, printer] : cases)
        EXPECT_EQ(tovprint::printer_from_lpstat(output), printer) << output;
}

}  // namespace
