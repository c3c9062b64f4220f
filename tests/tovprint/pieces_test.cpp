// The command line, the paper setting and lpstat's answer.
#include <gtest/gtest.h>

#include "tovprint/destination.h"
#include "tovprint/options.h"
#include "tovprint/paper.h"

namespace {

struct OptionCase {
    std::vector<std::string> args;
    bool ok;
    const char* screen;
    const char* output;
    bool help;
};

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
            EXPECT_EQ(options.screen, "") << shown;
        } else {
            EXPECT_NE(error.find("a screen is printed alone"), std::string::npos) << shown << ": " << error;
        }
    }
}

TEST(Options, ANameOfAnotherKindIsRefusedNamingTheKindsRead)
{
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
            EXPECT_EQ(error, std::string(name) + ": tovprint reads pictures (.dat), clue files (.num), saved games "
                                                 "(.gam), .non files, puzzle XML (.xml), images of puzzles (.pbm, "
                                                 ".png) and screens of tov (.png), not this kind of file");
        }
    }
}

struct PaperCase {
    const char* environment;  // nullptr: PAPERSIZE unset
    const char* file;         // /etc/papersize
    const char* paper;
    bool noted;
};

TEST(Paper, PapersizeThenTheSystemFileThenA4)
{
    const PaperCase cases[] = {
        {nullptr, "", "A4", false},
        {nullptr, "letter\n", "Letter", false},
        {nullptr, "# the system's paper\n\n  Letter  \n", "Letter", false},
        {nullptr, "a4\n", "A4", false},
        {"letter", "a4\n", "Letter", false},
        {"a4", "letter\n", "A4", false},
        {"", "letter\n", "Letter", false},
        {"  ", "letter\n", "Letter", false},
        {"LETTER", "", "Letter", false},
        {"legal", "", "A4", true},
        {nullptr, "a5 # small\n", "A4", true},
    };
    for (const PaperCase& c : cases) {
        std::string note;
        tovprint::Paper paper = tovprint::paper_named(tovprint::papersize_setting(c.environment, c.file), note);
        std::string shown = std::string(c.environment ? c.environment : "(unset)") + " / " + c.file;
        EXPECT_EQ(paper.name, c.paper) << shown;
        EXPECT_EQ(!note.empty(), c.noted) << shown << ": " << note;
    }
    EXPECT_EQ(tovprint::A4.width, 595);
    EXPECT_EQ(tovprint::A4.height, 842);
    EXPECT_EQ(tovprint::LETTER.width, 612);
    EXPECT_EQ(tovprint::LETTER.height, 792);
}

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
