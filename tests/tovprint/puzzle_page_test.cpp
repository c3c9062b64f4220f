// tovprint run on puzzle files: the page drawn from the clues, read back by
// poppler as text with its boxes and as pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "page_image.h"
#include "page_text.h"
#include "tovprint/paper.h"
#include "puzzle_files.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "screens.h"
#include "book_pages.h"
#include "tovprint/book_layout.h"

using namespace puzzles;

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;
// Row clues 2 2, 4, 2 and column clues 1, 2, 2, 2, 2, 1. Only this picture fits them, which the
// answer tests need, since cup.num holds nothing but the clues.
const Rows CUP{"##..##", ".####.", "..##.."};
// An empty middle row, whose clue is a 0.
const Rows LINES{"#.#", "...", "###"};

// A PATH with no lp on it, so that nothing here reaches a real printer.
std::map<std::string, std::string> no_printer(std::map<std::string, std::string> env = {})
{
    // emplace leaves an entry that is already there, so a caller's own PATH or PAPERSIZE wins over
    // these defaults.
    env.emplace("PATH", "/nonexistent");
    env.emplace("PAPERSIZE", "a4");
    return env;
}

// The puzzles every test may print, in `dir`.
void write_puzzles(const TempDir& dir)
{
    // The first line of cup.dat is also what cup.gam carries as its title, and that is how the
    // saved game leads back to its puzzle in the same directory.
    write_file(dir / "cup.dat", board_file("cup.dat", CUP, "sample"));
    write_file(dir / "cup.num", clue_file("cup.num", CUP, "sample"));
    // The saved game's own cells are not the answer: its puzzle's are.
    write_file(dir / "cup.gam", board_file("cup.dat", {"x.x...", "......", "#....#"}, "sample"));
    write_file(dir / "lines.num", clue_file("lines.num", LINES, "me"));
    // The one file here whose clues fit several pictures, so printing it also brings the warning.
    write_file(dir / "wide.dat", board_file("wide.dat", fifty_by_thirty(), "tester"));
}

// One file to print and what its page must show. `picture` is the puzzle's answer, from which the
// expected clues and layout are worked out; for a saved game it differs from the cells in the
// file.
struct PageCase {
    const char* name;
    const char* file;
    Rows picture;
    const char* header;  // the words above the board on its first page
    bool multiple;       // its clues fit more than one picture
};

// GoogleTest finds this by the argument's type and shows the case's name in its messages, not the
// bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

const PageCase PAGES[] = {
    // The title is the puzzle's name, without the extension of its file.
    {"Picture", "cup.dat", CUP, "1. cup sample · 6 × 3", false},
    {"ClueFileWithAnEmptyRow", "lines.num", LINES, "1. lines me · 3 × 3", false},
    {"SavedGameShowsItsPuzzle", "cup.gam", CUP, "1. cup sample · 6 × 3", false},
    // Too wide for A4 at 5 mm cells, and its clues too many for a narrow
    // page: in parts across the paper, each with its own clues, and its
    // warning under the title.
    {"FiftyByThirtyInParts", "wide.dat", fifty_by_thirty(),
     "1. wide tester · 50 × 30 · part 1 of 3: columns 1 to 17, rows 1 to 30 More than one picture fits these clues: "
     "solvers will find more than one answer.",
     true},
};

class PuzzlePage : public testing::TestWithParam<PageCase> {};

// Prints one file, lays out the same puzzle again with planned(), and looks for the words of the
// PDF at the places that plan gives. A change to the layout thus moves both sides, while the
// header, the messages and the clues are checked against values of the test's own.
TEST_P(PuzzlePage, NumberTitleAuthorAndSizeAboveRowCluesLeftColumnCluesOnTopEachNumberInItsCell)
{
    const PageCase& c = GetParam();
    TempDir dir;
    write_puzzles(dir);
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / c.file}, no_printer(), dir.path);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    // The arguments must match the run above: no answers, the A4 that no_printer sets, and whether
    // a warning line takes up room over the board.
    const std::vector<tovprint::PagePlan> pages = planned({c.picture}, false, A4, c.multiple);
    const std::string told = pages.size() == 1 ? "tovprint: page written to "
                                               : "tovprint: " + std::to_string(pages.size()) + " pages written to ";
    EXPECT_EQ(ran.out, told + (dir / "page.pdf") + "\n");
    // Clues that fit several pictures are only a warning: the status above is still 0 and the page
    // is written.
    EXPECT_EQ(ran.err, c.multiple ? "tovprint: puzzle 1, " + (dir / c.file) +
                                        ": multiple: the page prints, but solvers will find more than one answer\n"
                                  : "");
    // The loop below reads one printed page for each planned one, so a different count ends the
    // test here.
    ASSERT_EQ(page_count(dir / "page.pdf"), static_cast<int>(pages.size()));

    const Puzzle puzzle = puzzle_of(c.picture);
    const std::vector<Word> words = words_of(dir / "page.pdf");
    // The added space makes the header end at a whole word: without it "6 × 3" would also accept
    // "6 × 30".
    EXPECT_TRUE(page_text(words, 1).starts_with(std::string(c.header) + " ")) << page_text(words, 1);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // With a single puzzle printed, a page holds either the whole board or one part of it.
        ASSERT_EQ(pages[p].boards.size(), 1u);
        const tovprint::PlacedBoard& b = pages[p].boards[0];
        const int page = static_cast<int>(p) + 1;
        EXPECT_GE(b.cell, tovprint::MIN_PUZZLE_CELL) << "page " << page;
        EXPECT_TRUE(clues_in_their_cells(words, page, b, puzzle)) << "page " << page;
        // The heading stands above the column clues.
        for (const Word* w : words_in(words, page, 0, 0, pages[p].width, b.col_clue_top(0)))
            EXPECT_LT(w->bottom, b.col_clue_top(0)) << w->text;
        // A single page has no number at its foot; the second of three has "2 / 3".
        EXPECT_EQ(foot_of(words, page, pages[p].height),
                  pages.size() == 1 ? "" : std::to_string(page) + " / " + std::to_string(pages.size()));
    }
}

// The names become part of the test names, so GoogleTest wants them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzlePage, testing::ValuesIn(PAGES),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The dark run across the page's pixel row `y` (or down column `x`) through
// the point, in pixels; 0 where it is light.
int dark_run(const GrayImage& page, int x, int y, bool across)
{
    // Anything darker than middle grey counts as dark, so the faint edge pixels of a smoothed line
    // are left out.
    auto dark = [&](int i) { return across ? page.at(i, y) < 128 : page.at(x, i) < 128; };
    const int at = across ? x : y, end = across ? page.width : page.height;
    int from = at, to = at;
    // Both walks stop after 50 pixels, so the result is at most 100 even where the point lies on a
    // line that runs the same way as the walk.
    while (from > 0 && dark(from - 1) && at - from < 50)
        --from;
    while (to < end && dark(to) && to - at < 50)
        ++to;
    return to - from;
}

// Measures the printed lines in pixels. A plain TEST, so it is listed under PuzzlePage, while the
// cases above are listed under Puzzles/PuzzlePage; a filter for one name alone leaves out the
// other.
TEST(PuzzlePage, EveryFifthGridLineAndTheBorderAreHeavyAndTheCellsWhite)
{
    // With 12 and 11 cells the last line is not a multiple of five, so it is heavy only as the
    // border. With 30 and 20 the border falls on a fifth line anyway.
    const Rows twelve_by_eleven = patterned_picture(11, 12);
    const Rows thirty_by_twenty = patterned_picture(20, 30);
    for (const Rows& rows : {twelve_by_eleven, thirty_by_twenty}) {
        TempDir dir;
        write_file(dir / "grid.dat", board_file("grid.dat", rows, "me"));
        Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "grid.dat"}, no_printer());
        ASSERT_EQ(ran.status, 0) << ran.describe();
        // A warning line under the title moves the board down.
        const bool warned = ran.err.find(": multiple: ") != std::string::npos;
        const std::vector<tovprint::PagePlan> pages = planned({rows}, false, A4, warned);
        ASSERT_EQ(pages.size(), 1u);
        const tovprint::PlacedBoard& s = pages[0].boards[0];
        const int cols = s.part.cols.count, lines_down = s.part.rows.count;
        // The plan is in points, 72 to the inch, and the image has 300 pixels to the inch, so a
        // point is about 4.17 pixels.
        const double k = 300.0 / 72;
        GrayImage page = render_pdf(dir / "page.pdf", 300);
        // Checks the scale before any pixel is looked up by it; the 2 pixels allow for rounding of
        // the page size.
        ASSERT_NEAR(page.width, pages[0].width * k, 2);
        const std::string size = std::to_string(cols) + " x " + std::to_string(lines_down);

        // Each line measured halfway along its first cell.
        auto line_widths = [&](bool vertical) {
            std::vector<int> widths;
            const int lines = vertical ? cols : lines_down;
            for (int i = 0; i <= lines; ++i) {
                // Half a cell along keeps the point away from the crossing lines, whose darkness
                // would otherwise be measured too.
                double along = vertical ? s.grid_top + s.cell / 2 : s.grid_left + s.cell / 2;
                double across = vertical ? s.grid_left + i * s.cell : s.grid_top + i * s.cell;
                int x = int((vertical ? across : along) * k), y = int((vertical ? along : across) * k);
                // The width of a vertical line is its dark run across the page, that of a
                // horizontal one its run down the page.
                widths.push_back(dark_run(page, x, y, vertical));
            }
            return widths;
        };
        for (bool vertical : {true, false}) {
            std::vector<int> widths = line_widths(vertical);
            const int count = static_cast<int>(widths.size()) - 1;
            // Both start beyond what dark_run can return, so the first line of each kind replaces
            // them.
            int thickest_thin = 0, thinnest_heavy = 1000;
            for (int i = 0; i <= count; ++i) {
                EXPECT_GE(widths[i], 1) << size << ": line " << i << " is missing";
                if (i % 5 == 0 || i == count)
                    thinnest_heavy = std::min(thinnest_heavy, widths[i]);
                else
                    thickest_thin = std::max(thickest_thin, widths[i]);
            }
            // Comparing the two extremes covers every pair of lines: if the thickest thin line is
            // 2 pixels, no heavy line may be under 4.
            EXPECT_GE(thinnest_heavy, 2 * thickest_thin)
                << size << (vertical ? " columns" : " rows") << ": heavy " << thinnest_heavy << ", thin "
                << thickest_thin;
        }
        // Filled cells are looked at as well as empty ones: all must be pure white, or the page
        // would give the answer away.
        for (int r = 0; r < lines_down; ++r)
            for (int c = 0; c < cols; ++c)
                ASSERT_EQ(page.at(int((s.grid_left + (c + 0.5) * s.cell) * k),
                                  int((s.grid_top + (r + 0.5) * s.cell) * k)),
                          255)
                    << size << ": cell " << c << ", " << r;
    }
}

// A file to print with its answer. No picture is named, because every case must lead to CUP.
struct AnswerCase {
    const char* name;
    const char* file;
    std::string title;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerPage : public testing::TestWithParam<AnswerCase> {};

// Prints a puzzle with --solution and expects two pages: the puzzle as usual, then the answer in
// smaller cells. Words are checked first, then the middle pixel of each cell on both pages.
TEST_P(AnswerPage, FollowsThePuzzleUnderItsNumberAndTitleWithTheAnswersCellsFilledSmaller)
{
    const AnswerCase& c = GetParam();
    TempDir dir;
    write_puzzles(dir);
    Ran ran = run({TOVPRINT, "--solution", "-o", dir / "page.pdf", dir / c.file}, no_printer(), dir.path);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.out, "tovprint: 2 pages written to " + (dir / "page.pdf") + "\n");
    ASSERT_EQ(page_count(dir / "page.pdf"), 2);
    std::vector<Word> words = words_of(dir / "page.pdf");
    EXPECT_TRUE(page_text(words, 1).starts_with("1. " + c.title + " sample · 6 × 3 ")) << page_text(words, 1);
    // 842 is the height of an upright A4 page in points.
    EXPECT_EQ(foot_of(words, 1, 842), "1 / 2");
    // The whole text of the page is compared, so clues, an author or a size on the answer page
    // would fail here.
    EXPECT_EQ(page_text(words, 2), "Solutions 1. " + c.title + " 2 / 2");

    // The second argument asks for the answers too, so the plan has the puzzle on its first page
    // and the answer on its second.
    const std::vector<tovprint::PagePlan> pages = planned({CUP}, true);
    ASSERT_EQ(pages.size(), 2u);
    const tovprint::PlacedBoard &s = pages[0].boards[0], &a = pages[1].boards[0];
    EXPECT_LT(a.cell, s.cell);
    EXPECT_GE(a.cell, tovprint::MIN_ANSWER_CELL);
    const double k = 150.0 / 72;
    GrayImage puzzle = render_pdf(dir / "page.pdf", 150, 1), answer = render_pdf(dir / "page.pdf", 150, 2);
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 6; ++col) {
            // The puzzle page must stay blank even where CUP is filled.
            EXPECT_EQ(puzzle.at(int((s.grid_left + (col + 0.5) * s.cell) * k), int((s.grid_top + (r + 0.5) * s.cell) * k)),
                      255)
                << "puzzle page, cell " << col << ", " << r;
            // Compares two truths, dark in print and filled in CUP, so a missing cell fails as
            // well as one filled by mistake.
            EXPECT_EQ(answer.at(int((a.grid_left + (col + 0.5) * a.cell) * k), int((a.grid_top + (r + 0.5) * a.cell) * k)) <
                          64,
                      CUP[r][col] == '#')
                << "answer page, cell " << col << ", " << r;
        }
}

// Three ways to the same answer: taken from the picture, solved from the clues alone, and found
// through the puzzle a saved game names, whose own cells differ.
INSTANTIATE_TEST_SUITE_P(Puzzles, AnswerPage,
                         testing::Values(AnswerCase{"PicturesOwnCells", "cup.dat", "cup"},
                                         AnswerCase{"ClueFileSolved", "cup.num", "cup"},
                                         AnswerCase{"SavedGamesPuzzle", "cup.gam", "cup"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A picture, the paper named in PAPERSIZE, and the page expected from both. Width comes first in
// `size`, so a turned A4 sheet is "842 x 595".
struct PaperCase {
    const char* name;
    Rows picture;
    const char* papersize;
    const char* size;  // as pdfinfo gives it
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

// Every row and column of 20 runs of 2: the most a puzzle can hold.
Rows largest()
{
    Rows rows(80, std::string(80, '.'));
    // Blocks of 2 by 2 like a chessboard: row 0 fills columns 2, 3, 6, 7 up to 78, 79, and row 2
    // fills 0, 1, 4, 5 up to 76, 77, which is 20 runs each.
    for (int r = 0; r < 80; ++r)
        for (int c = 0; c < 80; ++c)
            if ((r % 4 < 2) != (c % 4 < 2))
                rows[r][c] = '#';
    return rows;
}

// Bands four cells long, 40 x 12: too wide for A4 upright at 5 mm cells,
// within it across.
Rows wide_bands()
{
    Rows rows(12, std::string(40, '.'));
    // Row 0 fills columns 0 to 3, 8 to 11 and so on, row 1 the gaps between. At 5 mm the 40 cells
    // take 200 mm, more than A4's 210 mm leaves between the margins tested below, but well within
    // its 297 mm.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 40; ++c)
            if ((c / 4) % 2 == r % 2)
                rows[r][c] = '#';
    return rows;
}

class PuzzlePaper : public testing::TestWithParam<PaperCase> {};

// Checks the size of the sheet, then finds the smallest box around everything printed on the first
// page and compares it with the margins.
TEST_P(PuzzlePaper, IsTheSystemsTurnedForAWidePuzzleAndHoldsThePuzzleWithinTheMargins)
{
    const PaperCase& c = GetParam();
    TempDir dir;
    write_file(dir / "p.dat", board_file("p.dat", c.picture, "me"));
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "p.dat"},
                  {{"PATH", "/nonexistent"}, {"PAPERSIZE", c.papersize}});
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(pdf_page_size(dir / "page.pdf"), c.size);
    // At 72 pixels to the inch a pixel is a point, so the margins below can be read as points.
    GrayImage page = render_pdf(dir / "page.pdf", 72);
    // The box starts inside out, so the first printed pixel sets all four sides. Right and bottom
    // lie one past the last printed pixel, to compare directly with the page's width and height.
    int left = page.width, top = page.height, right = 0, bottom = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.at(x, y) < 250) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    // 35 points are a little over 12 mm.
    EXPECT_GE(left, 35);
    EXPECT_GE(top, 35);
    EXPECT_LE(right, page.width - 35);
    EXPECT_LE(bottom, page.height - 35);
}

// Only the bands turn the sheet. The 50 by 30 picture is wider still, but it is printed in parts
// and its sheet stays upright, as it does for the tall and the largest one.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, PuzzlePaper,
    testing::Values(PaperCase{"SmallOnA4", CUP, "a4", "595 x 842"},
                    PaperCase{"SmallOnLetter", CUP, "letter", "612 x 792"},
                    PaperCase{"WideOnA4", wide_bands(), "a4", "842 x 595"},
                    PaperCase{"WideOnLetter", wide_bands(), "letter", "792 x 612"},
                    PaperCase{"WideInPartsOnA4", fifty_by_thirty(), "a4", "595 x 842"},
                    PaperCase{"TallOnA4", patterned_picture(50, 30), "a4", "595 x 842"},
                    PaperCase{"LargestOnA4", largest(), "a4", "595 x 842"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(PuzzlePage, PngIsTheSheetAt300Dpi)
{
    TempDir dir;
    write_puzzles(dir);
    write_file(dir / "bands.dat", board_file("bands.dat", wide_bands(), "me"));
    // The sizes are A4's whole points at 300 dpi: 595 × 300 / 72 is 2479 and 842 × 300 / 72 is
    // 3508, the other way round for the turned sheet. Both runs write the same page.png, so the
    // second finds one already there.
    for (auto [file, width, height] : {std::tuple{"cup.dat", 2479, 3508}, std::tuple{"bands.dat", 3508, 2479}}) {
        Ran ran = run({TOVPRINT, "-f", "-o", dir / "page.png", dir / file}, no_printer());
        ASSERT_EQ(ran.status, 0) << ran.describe();
        GrayImage page = load_png(dir / "page.png");
        EXPECT_EQ(page.width, width) << file;
        EXPECT_EQ(page.height, height) << file;
    }
}

// One way of calling tovprint with arguments and variables as tov sets them, and whether the
// puzzle or the screen must come out.
struct FromTov {
    const char* name;
    std::vector<std::string> args;  // "DIR" stands for the test's directory
    std::map<std::string, std::string> env;
    bool puzzle_page;  // else the screen's
    const char* note;  // on standard error, or ""
};

void PrintTo(const FromTov& c, std::ostream* os) { *os << c.name; }

class PrintsFromTheEnvironment : public testing::TestWithParam<FromTov> {};

// Runs tovprint with no -o, naming the output in TOVPRINT_OUT, and tells a puzzle page by its
// header and a screen page by its pixels.
TEST_P(PrintsFromTheEnvironment, ThePuzzleTovNamesElseItsScreen)
{
    const FromTov& c = GetParam();
    TempDir dir;
    write_puzzles(dir);
    plat::ScreenImage screen = puzzle_screen(CUP);
    save_screen(dir / "screen.png", screen);
    auto in_dir = [&](std::string text) {
        // The search begins again after each replacement, so it ends only because the directory's
        // own path has no DIR in it. Names without DIR stay relative.
        for (std::size_t at; (at = text.find("DIR")) != std::string::npos;)
            text.replace(at, 3, dir.path);
        return text;
    };
    std::vector<std::string> args{TOVPRINT};
    for (const std::string& a : c.args)
        args.push_back(in_dir(a));
    // The case's variables go in after this one, so a case could name another output.
    std::map<std::string, std::string> env{{"TOVPRINT_OUT", dir / "page.pdf"}};
    for (const auto& [name, value] : c.env)
        env[name] = in_dir(value);
    // Names in TOV_PUZZLE are relative to the directory tov ran in.
    Ran ran = run(args, no_printer(env), dir.path);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    // The whole of standard error is compared, so a run that should be quiet fails on any message.
    EXPECT_EQ(ran.err, c.note);
    std::string text = page_text(words_of(dir / "page.pdf"), 1);
    if (c.puzzle_page)
        EXPECT_TRUE(text.starts_with("1. cup sample · 6 × 3")) << text;
    else
        EXPECT_TRUE(page_shows(screen, render_pdf(dir / "page.pdf", 144), 2, false));
}

// Where an argument and TOV_PUZZLE compete, the variable names lines.num, so a cup header or the
// screen shows that the argument won. No file gone.dat is written, which forces the fall back to
// the screen.
INSTANTIATE_TEST_SUITE_P(
    Environments, PrintsFromTheEnvironment,
    testing::Values(FromTov{"PuzzleBesideItsScreen", {}, {{"TOV_PUZZLE", "cup.dat"}, {"TOV_SCREEN", "DIR/screen.png"}},
                            true, ""},
                    FromTov{"PuzzleAlone", {}, {{"TOV_PUZZLE", "cup.dat"}}, true, ""},
                    FromTov{"ScreenWhenThePuzzleCannotBeRead",
                            {},
                            {{"TOV_PUZZLE", "gone.dat"}, {"TOV_SCREEN", "DIR/screen.png"}},
                            false,
                            "tovprint: cannot open gone.dat: No such file or directory; the screen is printed "
                            "instead\n"},
                    FromTov{"ScreenNamedWinsOverThePuzzle", {"DIR/screen.png"}, {{"TOV_PUZZLE", "lines.num"}}, false,
                            ""},
                    FromTov{"PuzzleNamedWinsOverThePuzzle", {"cup.gam"}, {{"TOV_PUZZLE", "lines.num"}}, true, ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A call that must fail. `message` need only occur somewhere in standard error, and DIR is
// replaced in it as in the arguments.
struct BadPuzzle {
    const char* name;
    std::vector<std::string> args;  // "DIR" stands for the test's directory
    std::map<std::string, std::string> env;
    const char* message;
};

void PrintTo(const BadPuzzle& c, std::ostream* os) { *os << c.name; }

class RejectsPuzzle : public testing::TestWithParam<BadPuzzle> {};

// Puts every good and bad file in the directory, runs one case, and expects status 1, the message,
// nothing on standard output and no page left behind.
TEST_P(RejectsPuzzle, WithAMessageAndStatusOneAndNoPage)
{
    TempDir dir;
    write_puzzles(dir);
    // 81 columns, one more than the most a board may have. This file and the next are written out
    // by hand to give their size lines directly.
    write_file(dir / "big.dat", "big.dat\r\n 81,  1\r\n00\r\nme\r\n");
    write_file(dir / "empty.dat", "empty.dat\r\n  0,  0\r\nme\r\n");
    // Every row and column has the clue 1, so the opposite diagonal fits as well.
    write_file(dir / "two.num", clue_file("two.num", {"#.", ".#"}, "me"));
    // A single cell whose row wants 1 filled and whose column wants none, so nothing fits.
    write_file(dir / "none.num", "none.num\r\n  1,  1\r\n1 0\r\n0\r\nme\r\n");
    // Names lost.dat as its puzzle, a file that is not written here.
    write_file(dir / "lost.gam", board_file("lost.dat", CUP, "me"));
    save_screen(dir / "screen.png", puzzle_screen(CUP));
    auto in_dir = [&](std::string text) {
        for (std::size_t at; (at = text.find("DIR")) != std::string::npos;)
            text.replace(at, 3, dir.path);
        return text;
    };
    const BadPuzzle& c = GetParam();
    std::vector<std::string> args{TOVPRINT};
    for (const std::string& a : c.args)
        args.push_back(in_dir(a));
    std::map<std::string, std::string> env;
    for (const auto& [name, value] : c.env)
        env[name] = in_dir(value);
    Ran ran = run(args, no_printer(env), dir.path);
    EXPECT_EQ(ran.status, 1);
    EXPECT_TRUE(ran.err.starts_with("tovprint: ")) << ran.err;
    EXPECT_NE(ran.err.find(in_dir(c.message)), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "");
    // The first two are the names the cases give with -o; tovprint.pdf is looked for because the
    // other cases name no output.
    for (const char* page : {"out.pdf", "out.png", "tovprint.pdf"})
        EXPECT_FALSE(exists(dir / page)) << page;
}

// A book is all or nothing: one missing file among good ones stops the whole output. Clues that
// fit several pictures, only a warning for a plain page, are an error with --solution. An
// unreadable TOV_PUZZLE is one too when the answer is asked for or there is no screen to print in
// its place.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RejectsPuzzle,
    testing::Values(
        BadPuzzle{"MissingFile", {"DIR/missing.dat"}, {}, "cannot open DIR/missing.dat: No such file or directory"},
        BadPuzzle{"SizeBeyondTheBoard", {"DIR/big.dat"}, {}, "DIR/big.dat: the board's size is not 0 to 80"},
        BadPuzzle{"EmptyBoard", {"DIR/empty.dat"}, {}, "DIR/empty.dat: the board is 0 x 0 cells: nothing to print"},
        BadPuzzle{"SavedGameWithoutItsPuzzle", {"DIR/lost.gam"}, {},
                  "DIR/lost.gam: cannot open its puzzle lost.dat: No such file or directory"},
        BadPuzzle{"OneBadPuzzleOfABook", {"-o", "DIR/out.pdf", "DIR/cup.dat", "DIR/missing.dat", "DIR/wide.dat"}, {},
                  "DIR/missing.dat"},
        BadPuzzle{"AnswerOfCluesThatFitTwoPictures", {"--solution", "DIR/cup.dat", "DIR/two.num"}, {},
                  "DIR/two.num: more than one picture fits the clues, so there is no answer to print"},
        BadPuzzle{"AnswerOfCluesThatFitNone", {"--solution", "DIR/none.num"}, {},
                  "DIR/none.num: no picture fits the clues, so there is no answer to print"},
        BadPuzzle{"SeveralPagesAsOneImage", {"--solution", "-o", "DIR/out.png", "DIR/cup.dat"}, {},
                  "DIR/out.png: an image holds one page, and there are 2: write them to a .pdf"},
        BadPuzzle{"ScreenWithPuzzles", {"DIR/screen.png", "DIR/cup.dat"}, {}, "a screen is printed alone"},
        BadPuzzle{"AnswerOfAScreen", {"--solution", "DIR/screen.png"}, {}, "--solution needs puzzle files"},
        BadPuzzle{"AnswerOfTovsScreen", {"--solution"}, {{"TOV_SCREEN", "DIR/screen.png"}},
                  "--solution needs puzzle files"},
        BadPuzzle{"AnswerOfAnUnreadableTovPuzzle", {"--solution"},
                  {{"TOV_PUZZLE", "DIR/missing.dat"}, {"TOV_SCREEN", "DIR/screen.png"}}, "cannot open DIR/missing.dat"},
        BadPuzzle{"UnreadableTovPuzzleAndNoScreen", {}, {{"TOV_PUZZLE", "DIR/big.dat"}},
                  "DIR/big.dat: the board's size is not 0 to 80"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
