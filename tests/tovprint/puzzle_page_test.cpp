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
#include "tovprint/sheet.h"

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;
const Rows CUP{"##..##", ".####.", "..##.."};
// An empty middle row, whose clue is a 0.
const Rows LINES{"#.#", "...", "###"};

// A PATH with no lp on it, so that nothing here reaches a real printer.
std::map<std::string, std::string> no_printer(std::map<std::string, std::string> env = {})
{
    env.emplace("PATH", "/nonexistent");
    env.emplace("PAPERSIZE", "a4");
    return env;
}

// The puzzles every test may print, in `dir`.
void write_puzzles(const TempDir& dir)
{
    write_file(dir / "cup.dat", board_file("cup.dat", CUP, "sample"));
    write_file(dir / "cup.num", clue_file("cup.num", CUP, "sample"));
    // The saved game's own cells are not the answer: its puzzle's are.
    write_file(dir / "cup.gam", board_file("cup.dat", {"x.x...", "......", "#....#"}, "sample"));
    write_file(dir / "lines.num", clue_file("lines.num", LINES, "me"));
    write_file(dir / "wide.dat", board_file("wide.dat", fifty_by_thirty(), "tester"));
}

struct PageCase {
    const char* name;
    const char* file;
    Rows picture;
    const char* header;  // the words above the grid
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

const PageCase PAGES[] = {
    // The title is the puzzle's name, without the extension of its file.
    {"Picture", "cup.dat", CUP, "cup sample · 6 × 3"},
    {"ClueFileWithAnEmptyRow", "lines.num", LINES, "lines me · 3 × 3"},
    {"SavedGameShowsItsPuzzle", "cup.gam", CUP, "cup sample · 6 × 3"},
    {"FiftyByThirty", "wide.dat", fifty_by_thirty(), "wide tester · 50 × 30"},
};

class PuzzlePage : public testing::TestWithParam<PageCase> {};

TEST_P(PuzzlePage, TitleAuthorAndSizeAboveAndEveryClueNumberAsTextInItsOwnCell)
{
    const PageCase& c = GetParam();
    TempDir dir;
    write_puzzles(dir);
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / c.file}, no_printer(), dir.path);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.out, "tovprint: page written to " + (dir / "page.pdf") + "\n");
    EXPECT_EQ(ran.err, "");

    const Puzzle puzzle = puzzle_of(c.picture);
    const tovprint::Sheet sheet = tovprint::lay_out(puzzle, tovprint::A4);
    std::vector<Word> words = words_of(dir / "page.pdf");
    EXPECT_TRUE(page_text(words, 1).starts_with(std::string(c.header) + " ")) << page_text(words, 1);
    const std::size_t header_words = std::count(c.header, c.header + std::strlen(c.header), ' ') + 1;
    ASSERT_GT(words.size(), header_words);
    for (std::size_t i = 0; i < header_words; ++i)
        EXPECT_LT(words[i].bottom, sheet.top) << words[i].text << " is not above the grid";

    // Each number's box lies within its cell, and nothing else stands in
    // the clue cells: two numbers run together would be one word in one
    // cell's place.
    struct Expected {
        std::string text;
        double left, top;
    };
    std::vector<Expected> expected;
    for (int r = 0; r < puzzle.height; ++r) {
        Runs runs = puzzle.rows[r].empty() ? Runs{0} : puzzle.rows[r];
        for (std::size_t k = 0; k < runs.size(); ++k)
            expected.push_back({std::to_string(runs[k]), sheet.clue_left(int(k)), sheet.top + r * sheet.cell});
    }
    for (int col = 0; col < puzzle.width; ++col) {
        Runs runs = puzzle.cols[col].empty() ? Runs{0} : puzzle.cols[col];
        for (std::size_t k = 0; k < runs.size(); ++k)
            expected.push_back({std::to_string(runs[k]), sheet.left + col * sheet.cell, sheet.clue_top(int(k))});
    }
    const double slack = sheet.cell * 0.05;
    auto within = [&](const Word& w, double left, double top) {
        return w.left >= left - slack && w.right <= left + sheet.cell + slack && w.top >= top - slack &&
               w.bottom <= top + sheet.cell + slack;
    };
    std::vector<bool> used(words.size());
    int missing = 0;
    for (const Expected& e : expected) {
        bool found = false;
        for (std::size_t i = header_words; i < words.size() && !found; ++i)
            if (!used[i] && words[i].text == e.text && within(words[i], e.left, e.top))
                found = used[i] = true;
        if (!found && ++missing <= 5)
            ADD_FAILURE() << e.text << " is not in its cell at " << e.left << ", " << e.top;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(words.size() - header_words, expected.size()) << page_text(words, 1);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzlePage, testing::ValuesIn(PAGES),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The dark run across the page's pixel row `y` (or down column `x`) through
// the point, in pixels; 0 where it is light.
int dark_run(const GrayImage& page, int x, int y, bool across)
{
    auto dark = [&](int i) { return across ? page.at(i, y) < 128 : page.at(x, i) < 128; };
    const int at = across ? x : y, end = across ? page.width : page.height;
    int from = at, to = at;
    while (from > 0 && dark(from - 1) && at - from < 50)
        --from;
    while (to < end && dark(to) && to - at < 50)
        ++to;
    return to - from;
}

TEST(PuzzlePage, EveryFifthGridLineAndTheBorderAreHeavyAndTheCellsWhite)
{
    const Rows twelve_by_eleven = patterned_picture(11, 12);
    for (const Rows& rows : {twelve_by_eleven, fifty_by_thirty()}) {
        TempDir dir;
        write_file(dir / "grid.dat", board_file("grid.dat", rows, "me"));
        ASSERT_EQ(run({TOVPRINT, "-o", dir / "page.pdf", dir / "grid.dat"}, no_printer()).status, 0);
        const Puzzle puzzle = puzzle_of(rows);
        const tovprint::Sheet s = tovprint::lay_out(puzzle, tovprint::A4);
        const double k = 300.0 / 72;
        GrayImage page = render_pdf(dir / "page.pdf", 300);
        ASSERT_NEAR(page.width, s.width * k, 1);
        const std::string size = std::to_string(s.cols) + " x " + std::to_string(s.rows);

        // Each line measured halfway along its first cell.
        auto line_widths = [&](bool vertical) {
            std::vector<int> widths;
            const int lines = vertical ? s.cols : s.rows;
            for (int i = 0; i <= lines; ++i) {
                double along = vertical ? s.top + s.cell / 2 : s.left + s.cell / 2;
                double across = vertical ? s.left + i * s.cell : s.top + i * s.cell;
                int x = int((vertical ? across : along) * k), y = int((vertical ? along : across) * k);
                widths.push_back(dark_run(page, x, y, vertical));
            }
            return widths;
        };
        for (bool vertical : {true, false}) {
            std::vector<int> widths = line_widths(vertical);
            const int count = static_cast<int>(widths.size()) - 1;
            int thickest_thin = 0, thinnest_heavy = 1000;
            for (int i = 0; i <= count; ++i) {
                EXPECT_GE(widths[i], 1) << size << ": line " << i << " is missing";
                if (tovprint::heavy_line(i, count))
                    thinnest_heavy = std::min(thinnest_heavy, widths[i]);
                else
                    thickest_thin = std::max(thickest_thin, widths[i]);
            }
            EXPECT_GE(thinnest_heavy, 2 * thickest_thin)
                << size << (vertical ? " columns" : " rows") << ": heavy " << thinnest_heavy << ", thin "
                << thickest_thin;
        }
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c)
                ASSERT_EQ(page.at(int((s.left + (c + 0.5) * s.cell) * k), int((s.top + (r + 0.5) * s.cell) * k)), 255)
                    << size << ": cell " << c << ", " << r;
    }
}

struct AnswerCase {
    const char* name;
    const char* file;
    std::string title;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerPage : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerPage, FollowsThePuzzleWithTheAnswersCellsFilled)
{
    const AnswerCase& c = GetParam();
    TempDir dir;
    write_puzzles(dir);
    Ran ran = run({TOVPRINT, "--solution", "-o", dir / "page.pdf", dir / c.file}, no_printer(), dir.path);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.out, "tovprint: 2 pages written to " + (dir / "page.pdf") + "\n");
    ASSERT_EQ(page_count(dir / "page.pdf"), 2);
    std::vector<Word> words = words_of(dir / "page.pdf");
    EXPECT_TRUE(page_text(words, 1).starts_with(c.title + " sample · 6 × 3 ")) << page_text(words, 1);
    EXPECT_EQ(page_text(words, 1).find("solution"), std::string::npos) << page_text(words, 1);
    EXPECT_TRUE(page_text(words, 2).starts_with(c.title + " sample · 6 × 3 · solution ")) << page_text(words, 2);

    const tovprint::Sheet s = tovprint::lay_out(puzzle_of(CUP), tovprint::A4);
    const double k = 150.0 / 72;
    GrayImage puzzle = render_pdf(dir / "page.pdf", 150, 1), answer = render_pdf(dir / "page.pdf", 150, 2);
    for (int r = 0; r < s.rows; ++r)
        for (int col = 0; col < s.cols; ++col) {
            int x = int((s.left + (col + 0.5) * s.cell) * k), y = int((s.top + (r + 0.5) * s.cell) * k);
            EXPECT_EQ(puzzle.at(x, y), 255) << "puzzle page, cell " << col << ", " << r;
            EXPECT_EQ(answer.at(x, y) < 64, CUP[r][col] == '#') << "answer page, cell " << col << ", " << r;
        }
}

INSTANTIATE_TEST_SUITE_P(Puzzles, AnswerPage,
                         testing::Values(AnswerCase{"PicturesOwnCells", "cup.dat", "cup"},
                                         AnswerCase{"ClueFileSolved", "cup.num", "cup"},
                                         AnswerCase{"SavedGamesPuzzle", "cup.gam", "cup"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Book, APuzzleAPageAndWithSolutionTheAnswersAtTheBack)
{
    TempDir dir;
    write_puzzles(dir);
    const std::vector<std::string> files{dir / "cup.dat", dir / "lines.num", dir / "wide.dat"};
    const char* const titles[] = {"cup", "lines", "wide"};
    for (bool answers : {false, true}) {
        std::vector<std::string> args{TOVPRINT, "-o", dir / "book.pdf"};
        if (answers)
            args.push_back("--solution");
        args.insert(args.end(), files.begin(), files.end());
        Ran ran = run(args, no_printer());
        ASSERT_EQ(ran.status, 0) << ran.describe();
        const int pages = answers ? 6 : 3;
        EXPECT_EQ(ran.out, "tovprint: " + std::to_string(pages) + " pages written to " + (dir / "book.pdf") + "\n");
        ASSERT_EQ(page_count(dir / "book.pdf"), pages);
        std::vector<Word> words = words_of(dir / "book.pdf");
        for (int page = 1; page <= pages; ++page) {
            std::string text = page_text(words, page);
            EXPECT_TRUE(text.starts_with(std::string(titles[(page - 1) % 3]) + " ")) << page << ": " << text;
            EXPECT_EQ(text.find("· solution") != std::string::npos, page > 3) << page << ": " << text;
        }
    }
}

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
    for (int r = 0; r < 80; ++r)
        for (int c = 0; c < 80; ++c)
            if ((r % 4 < 2) != (c % 4 < 2))
                rows[r][c] = '#';
    return rows;
}

class PuzzlePaper : public testing::TestWithParam<PaperCase> {};

TEST_P(PuzzlePaper, IsTheSystemsTurnedForAWidePuzzleAndHoldsThePuzzleWithinTheMargins)
{
    const PaperCase& c = GetParam();
    TempDir dir;
    write_file(dir / "p.dat", board_file("p.dat", c.picture, "me"));
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "p.dat"},
                  {{"PATH", "/nonexistent"}, {"PAPERSIZE", c.papersize}});
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(pdf_page_size(dir / "page.pdf"), c.size);
    GrayImage page = render_pdf(dir / "page.pdf", 72);
    int left = page.width, top = page.height, right = 0, bottom = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.at(x, y) < 250) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    EXPECT_GE(left, 35);
    EXPECT_GE(top, 35);
    EXPECT_LE(right, page.width - 35);
    EXPECT_LE(bottom, page.height - 35);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, PuzzlePaper,
    testing::Values(PaperCase{"SmallOnA4", CUP, "a4", "595 x 842"},
                    PaperCase{"SmallOnLetter", CUP, "letter", "612 x 792"},
                    PaperCase{"WideOnA4", fifty_by_thirty(), "a4", "842 x 595"},
                    PaperCase{"WideOnLetter", fifty_by_thirty(), "letter", "792 x 612"},
                    PaperCase{"TallOnA4", patterned_picture(50, 30), "a4", "595 x 842"},
                    PaperCase{"LargestOnA4", largest(), "a4", "595 x 842"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(PuzzlePage, PngIsTheSheetAt300Dpi)
{
    TempDir dir;
    write_puzzles(dir);
    for (auto [file, width, height] : {std::tuple{"cup.dat", 2479, 3508}, std::tuple{"wide.dat", 3508, 2479}}) {
        Ran ran = run({TOVPRINT, "-o", dir / "page.png", dir / file}, no_printer());
        ASSERT_EQ(ran.status, 0) << ran.describe();
        GrayImage page = load_png(dir / "page.png");
        EXPECT_EQ(page.width, width) << file;
        EXPECT_EQ(page.height, height) << file;
    }
}

struct FromTov {
    const char* name;
    std::vector<std::string> args;  // "DIR" stands for the test's directory
    std::map<std::string, std::string> env;
    bool puzzle_page;  // else the screen's
    const char* note;  // on standard error, or ""
};

void PrintTo(const FromTov& c, std::ostream* os) { *os << c.name; }

class PrintsFromTheEnvironment : public testing::TestWithParam<FromTov> {};

TEST_P(PrintsFromTheEnvironment, ThePuzzleTovNamesElseItsScreen)
{
    const FromTov& c = GetParam();
    TempDir dir;
    write_puzzles(dir);
    plat::ScreenImage screen = puzzle_screen(CUP);
    save_screen(dir / "screen.png", screen);
    auto in_dir = [&](std::string text) {
        for (std::size_t at; (at = text.find("DIR")) != std::string::npos;)
            text.replace(at, 3, dir.path);
        return text;
    };
    std::vector<std::string> args{TOVPRINT};
    for (const std::string& a : c.args)
        args.push_back(in_dir(a));
    std::map<std::string, std::string> env{{"TOVPRINT_OUT", dir / "page.pdf"}};
    for (const auto& [name, value] : c.env)
        env[name] = in_dir(value);
    // Names in TOV_PUZZLE are relative to the directory tov ran in.
    Ran ran = run(args, no_printer(env), dir.path);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, c.note);
    std::string text = page_text(words_of(dir / "page.pdf"), 1);
    if (c.puzzle_page)
        EXPECT_TRUE(text.starts_with("cup sample · 6 × 3")) << text;
    else
        EXPECT_TRUE(page_shows(screen, render_pdf(dir / "page.pdf", 144), 2, false));
}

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

struct BadPuzzle {
    const char* name;
    std::vector<std::string> args;  // "DIR" stands for the test's directory
    std::map<std::string, std::string> env;
    const char* message;
};

void PrintTo(const BadPuzzle& c, std::ostream* os) { *os << c.name; }

class RejectsPuzzle : public testing::TestWithParam<BadPuzzle> {};

TEST_P(RejectsPuzzle, WithAMessageAndStatusOneAndNoPage)
{
    TempDir dir;
    write_puzzles(dir);
    write_file(dir / "big.dat", "big.dat\r\n 81,  1\r\n00\r\nme\r\n");
    write_file(dir / "empty.dat", "empty.dat\r\n  0,  0\r\nme\r\n");
    write_file(dir / "two.num", clue_file("two.num", {"#.", ".#"}, "me"));
    write_file(dir / "none.num", "none.num\r\n  1,  1\r\n1 0\r\n0\r\nme\r\n");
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
    for (const char* page : {"out.pdf", "out.png", "tovprint.pdf"})
        EXPECT_FALSE(exists(dir / page)) << page;
}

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
