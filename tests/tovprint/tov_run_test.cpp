// Printing from real runs of tov on the headless machine: tov asks, blanks
// the cells, writes its screen and runs tovprint in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "page_image.h"
#include "page_text.h"
#include "system/png.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

const std::string TOV = TOV_PROGRAM;
const std::string TOVPRINT = TOVPRINT_PROGRAM;

// 6 columns, 3 rows; row clues 2 2, 4, 2 and column clues 1 2 2 2 2 1.
const char* const CUP = "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n";

plat::ScreenImage read_screen(const std::string& path)
{
    plat::ScreenImage screen;
    std::string error;
    EXPECT_TRUE(plat::read_screen_png(path, screen, error)) << error;
    return screen;
}

struct TovRun {
    const char* name;
    std::vector<std::string> args;  // after tov and its print option
    const char* script;
};

void PrintTo(const TovRun& c, std::ostream* os) { *os << c.name; }

class PrintsFromTov : public testing::TestWithParam<TovRun> {
protected:
    void SetUp() override
    {
        if (TOV.empty())
            FAIL() << "tov is not built";
    }
};

TEST_P(PrintsFromTov, PageShowsTheEmptyPuzzleOnTheScreen)
{
    const TovRun& c = GetParam();
    TempDir dir;
    write_file(dir / "cup.dat", CUP);
    write_file(dir / "script", c.script);
    std::vector<std::string> args{TOV, "-p" + TOVPRINT};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Ran ran = run(args,
                  {{"TOV_INPUT", dir / "script"}, {"TOV_SCREEN", dir / "screen.png"}, {"TOVPRINT_OUT", dir / "page.pdf"},
                   {"PAPERSIZE", "a4"}},
                  dir.path);
    ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
    EXPECT_NE(ran.out.find("tovprint: page written to " + (dir / "page.pdf")), std::string::npos) << ran.out;
    plat::ScreenImage screen = read_screen(dir / "screen.png");
    GrayImage page = render_pdf(dir / "page.pdf", 144);
    EXPECT_TRUE(page_shows(screen, page, 2, false));
    // The cell filled before printing is blank on the page; the grid and the
    // clue blocks beside and below the board are there.
    PageMapping m = mapping_of(screen, page);
    EXPECT_EQ(m.at(page, 20, 4), 255);
    EXPECT_LT(m.at(page, 0, 0), 128);
    bool row_clue = false, column_clue = false;
    for (int y = 0; y < 24; ++y)
        for (int x = 56; x < 72; ++x)
            row_clue = row_clue || m.at(page, x, y) < 128;
    for (int y = 32; y < 40; ++y)
        for (int x = 0; x < 48; ++x)
            column_clue = column_clue || m.at(page, x, y) < 128;
    EXPECT_TRUE(row_clue);
    EXPECT_TRUE(column_clue);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PrintsFromTov,
    testing::Values(TovRun{"Edit", {"-e", "cup.dat"}, "click 20 4\nrclick 600 390\nkey n\nkey y\n"},
                    TovRun{"New", {"-n", "bird"},
                           "line 3\nline 6\nclick 20 4\nclick 4 4\nclick 12 12\nrclick 600 390\nkey n\nkey y\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct PuzzleRun {
    const char* name;
    std::vector<std::string> args;  // after tov and its print option
    const char* script;
    const char* header;  // the words above the grid
    const char* clue;    // a clue number that only this puzzle has, or ""
};

void PrintTo(const PuzzleRun& c, std::ostream* os) { *os << c.name; }

class PrintsThePuzzle : public testing::TestWithParam<PuzzleRun> {
protected:
    void SetUp() override
    {
        if (TOV.empty())
            FAIL() << "tov is not built";
    }
};

TEST_P(PrintsThePuzzle, FromItsCluesWhenAFileHoldsIt)
{
    const PuzzleRun& c = GetParam();
    TempDir dir;
    write_file(dir / "cup.dat", CUP);
    write_file(dir / "script", c.script);
    std::vector<std::string> args{TOV, "-p" + TOVPRINT};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Ran ran = run(args, {{"TOV_INPUT", dir / "script"}, {"TOVPRINT_OUT", dir / "page.pdf"}, {"PAPERSIZE", "a4"}},
                  dir.path);
    ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
    EXPECT_NE(ran.out.find("tovprint: page written to " + (dir / "page.pdf")), std::string::npos) << ran.out;
    std::vector<Word> words = words_of(dir / "page.pdf");
    EXPECT_TRUE(page_text(words, 1).starts_with(std::string(c.header) + " ")) << page_text(words, 1);
    if (*c.clue) {
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.text == c.clue; }))
            << page_text(words, 1);
    }
}

// Edited, the cell (2, 0) joins a run of 3 that the cup does not have; the
// new picture has empty lines, whose clue is a 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, PrintsThePuzzle,
    testing::Values(PuzzleRun{"Play", {"cup.dat"}, "click 20 4\nrclick 600 390\nkey n\nkey y\n",
                              "1. cup sample · 6 × 3", ""},
                    PuzzleRun{"EditSaved", {"-e", "cup.dat"}, "click 20 4\nrclick 600 390\nkey y\nkey y\n",
                              "1. cup sample · 6 × 3", "3"},
                    PuzzleRun{"NewSaved", {"-n", "bird"},
                              "line 3\nline 6\nclick 20 4\nclick 4 4\nclick 12 12\nrclick 600 390\nkey y\nkey y\n",
                              "1. bird 6 × 3", "0"}),
    [](const auto& tested) { return std::string(tested.param.name); });

class TovHandsOver : public PrintsFromTov {};

TEST_F(TovHandsOver, ATemporaryScreenWhenTovScreenIsUnsetAndTovprintFoundOnPath)
{
    TempDir dir;
    write_file(dir / "cup.dat", CUP);
    write_file(dir / "script", "rclick 600 390\nkey n\nkey y\n");
    std::filesystem::create_directory(dir / "tmp");
    // The tovprint on PATH keeps a copy of the screen it was handed.
    std::filesystem::create_directory(dir / "bin");
    write_file(dir / "bin/tovprint", "#!/bin/sh\ncp \"$TOV_SCREEN\" handed.png\nexec " + TOVPRINT + "\n", true);
    Ran ran = run({TOV, "-ptovprint", "-e", "cup.dat"},
                  {{"TOV_INPUT", dir / "script"}, {"TOVPRINT_OUT", dir / "page.pdf"},
                   {"PATH", dir / "bin" + ":/usr/bin:/bin"}, {"TMPDIR", dir / "tmp"}},
                  dir.path);
    ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
    // The screen tov handed over is the one the page shows, and it is gone
    // once tovprint is done.
    EXPECT_TRUE(page_shows(read_screen(dir / "handed.png"), render_pdf(dir / "page.pdf", 144), 2, false));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp"));
}

TEST_F(TovHandsOver, NothingWhenThePrintQuestionIsDeclined)
{
    TempDir dir;
    write_file(dir / "cup.dat", CUP);
    write_file(dir / "script", "rclick 600 390\nkey n\nkey n\n");
    Ran ran = run({TOV, "-p" + TOVPRINT, "cup.dat"},
                  {{"TOV_INPUT", dir / "script"}, {"TOVPRINT_OUT", dir / "page.pdf"}}, dir.path);
    EXPECT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.out.find("tovprint"), std::string::npos) << ran.out;
    EXPECT_FALSE(exists(dir / "page.pdf"));
}

TEST_F(TovHandsOver, TovprintsFailureIsTheRunsStatus)
{
    TempDir dir;
    write_file(dir / "cup.dat", CUP);
    write_file(dir / "script", "rclick 600 390\nkey n\nkey y\n");
    Ran ran = run({TOV, "-p" + TOVPRINT, "cup.dat"},
                  {{"TOV_INPUT", dir / "script"}, {"TOVPRINT_OUT", dir / "page.ps"}}, dir.path);
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("tovprint: " + (dir / "page.ps") + ": the output's name must end in .pdf"),
              std::string::npos)
        << ran.err;
}

}  // namespace
