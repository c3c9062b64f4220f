// tovprint's book on paper, run on puzzles made here and read back from its
// PDF: pages packed and numbered, a contents list, answers gathered, boards
// in parts, any paper, and the puzzles whose clues fit more or fewer
// pictures than one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "book_pages.h"
#include "page_image.h"
#include "page_text.h"
#include "puzzle_files.h"
#include "web_page.h"
#include "support/large_pictures.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "system/program_search.h"

using namespace puzzles;

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;

std::map<std::string, std::string> no_printer(const char* papersize = "a4")
{
    return {{"PATH", "/nonexistent"}, {"PAPERSIZE", papersize}};
}

// A row every picture of its clues has: runs of `run` one cell apart, the
// last taking what is left; `run` 0 for an empty row, `width` for a full
// one.
std::string forced_row(int width, int run)
{
    if (run == 0)
        return std::string(width, '.');
    std::string row;
    while (width - static_cast<int>(row.size()) > run + 1)
        row += std::string(run, '#') + ".";
    return row + std::string(width - row.size(), '#');
}

// A picture of forced rows, so that its clues fit it alone; row r's runs
// are `runs[(r + shift) % runs.size()]` long.
Rows forced_picture(int width, int height, const std::vector<int>& runs, int shift = 0)
{
    Rows rows;
    for (int r = 0; r < height; ++r)
        rows.push_back(forced_row(width, runs[(r + shift) % runs.size()]));
    return rows;
}

// Ten by ten with five numbers in a row (1 1 1 1 2) and up to five in a
// column.
Rows ten_by_ten(int shift) { return forced_picture(10, 10, {10, 0, 1, 10, 0}, shift); }

std::string pdf_text(const std::vector<Word>& words, int page) { return page_text(words, page); }

// The words of a page line by line, top down and each line left to right,
// a line to a text.
std::vector<std::string> lines_of(const std::vector<Word>& words, int page)
{
    std::vector<const Word*> on;
    for (const Word& w : words)
        if (w.page == page)
            on.push_back(&w);
    std::sort(on.begin(), on.end(), [](const Word* a, const Word* b) {
        return std::abs(a->bottom - b->bottom) > 2 ? a->bottom < b->bottom : a->left < b->left;
    });
    std::vector<std::string> lines;
    double bottom = -100;
    for (const Word* w : on) {
        if (std::abs(w->bottom - bottom) > 2)
            lines.emplace_back();
        else
            lines.back() += " ";
        lines.back() += w->text;
        bottom = w->bottom;
    }
    return lines;
}

TEST(Book, SixTenByTenPuzzlesWithAnswersAreContentsTwoPagesOfPuzzlesAndOneOfAnswersNumbered)
{
    TempDir dir;
    std::vector<std::string> args{TOVPRINT, "-f", "--solution", "-o", dir / "book.pdf"};
    std::vector<Rows> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back(ten_by_ten(i));
        const std::string name = "p" + std::to_string(i + 1) + ".non";
        args.push_back(dir.write(name, non_puzzle_file("p" + std::to_string(i + 1), "me", puzzle_of(pictures[i]))));
    }
    Ran ran = run(args, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(ran.out, "tovprint: 4 pages written to " + (dir / "book.pdf") + "\n");
    ASSERT_EQ(page_count(dir / "book.pdf"), 4);
    const std::vector<Word> words = words_of(dir / "book.pdf");

    // The contents: a line a puzzle, its page and its answer's.
    std::vector<std::string> contents{"Contents", "puzzle size decided by tovsolve page answer"};
    for (int i = 1; i <= 6; ++i)
        contents.push_back(std::to_string(i) + ". p" + std::to_string(i) + " 10 × 10 line logic " +
                           (i <= 4 ? "2" : "3") + " 4");
    contents.push_back("1 / 4");
    EXPECT_EQ(lines_of(words, 1), contents);

    const std::vector<tovprint::PagePlan> pages = planned(pictures, true);
    ASSERT_EQ(pages.size(), 4u);
    for (int page = 2; page <= 3; ++page) {
        const std::string text = pdf_text(words, page);
        const int first = page == 2 ? 1 : 5, last = page == 2 ? 4 : 6;
        for (int i = first; i <= last; ++i)
            EXPECT_NE(text.find(std::to_string(i) + ". p" + std::to_string(i) + " "), std::string::npos)
                << "puzzle " << i << " on page " << page << ": " << text;
        EXPECT_EQ(foot_of(words, page, 842), std::to_string(page) + " / 4");
        for (const tovprint::PlacedBoard& b : pages[page - 1].boards) {
            EXPECT_TRUE(clues_in_their_cells(words, page, b, puzzle_of(pictures[b.puzzle])))
                << "puzzle " << b.puzzle + 1;
            EXPECT_GE(b.cell, tovprint::MIN_PUZZLE_CELL);
        }
    }
    EXPECT_EQ(pdf_text(words, 4), "Solutions 1. p1 2. p2 3. p3 4. p4 5. p5 6. p6 4 / 4");

    // Each answer filled as its picture, at its page's smaller cell.
    const GrayImage sheet = render_pdf(dir / "book.pdf", 150, 4);
    const double k = 150.0 / 72;
    for (const tovprint::PlacedBoard& a : pages[3].boards) {
        EXPECT_LT(a.cell, pages[1].boards[0].cell);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(sheet.at(int((a.grid_left + (c + 0.5) * a.cell) * k), int((a.grid_top + (r + 0.5) * a.cell) * k)) <
                              64,
                          pictures[a.puzzle][r][c] == '#')
                    << "answer " << a.puzzle + 1 << ", cell " << c << ", " << r;
    }
}

TEST(Book, PerPageCapsThePuzzlesOfAPage)
{
    TempDir dir;
    std::vector<std::string> args{TOVPRINT, "--per-page=1", "-o", dir / "book.pdf"};
    for (int i = 0; i < 3; ++i)
        args.push_back(dir.write("p" + std::to_string(i) + ".non",
                                 non_puzzle_file("p" + std::to_string(i + 1), "", puzzle_of(ten_by_ten(i)))));
    Ran ran = run(args, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    ASSERT_EQ(page_count(dir / "book.pdf"), 4);
    const std::vector<Word> words = words_of(dir / "book.pdf");
    for (int page = 2; page <= 4; ++page)
        EXPECT_TRUE(pdf_text(words, page).starts_with(std::to_string(page - 1) + ". p" + std::to_string(page - 1) + " "))
            << pdf_text(words, page);
    // A web page's print has the same pages: the contents and a puzzle each.
    std::vector<std::string> web_args(args.begin() + 1, args.end());
    web_args.erase(web_args.begin() + 1, web_args.begin() + 3);
    WebBook web = write_web_book(dir, web_args);
    EXPECT_EQ(web.ran.status, 0) << web.ran.describe();
    EXPECT_EQ(web.ran.err, "");
    ASSERT_FALSE(web.page.shell.empty()) << web.html;
    // Each page is named by what it shows: the contents, then one puzzle.
    std::vector<std::string> labels;
    const std::string named = "role=\"img\" aria-label=\"";
    for (std::size_t at = web.page.print.find(named); at != std::string::npos;
         at = web.page.print.find(named, at + 1)) {
        const std::size_t start = at + named.size();
        labels.push_back(web.page.print.substr(start, web.page.print.find('"', start) - start));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Contents (page 1 of 4)", "1. p1 (page 2 of 4)", "2. p2 (page 3 of 4)",
                                                "3. p3 (page 4 of 4)"}));
    for (const char* bad : {"--per-page=0", "--per-page=x"}) {
        Ran refused = run({TOVPRINT, bad, "-o", dir / "other.pdf", args.back()}, no_printer());
        EXPECT_EQ(refused.status, 1) << bad;
        EXPECT_FALSE(exists(dir / "other.pdf")) << bad;
    }
}

// Every part of a board cut over pages: on a page of its own at 5 mm cells
// or more, with the clues of its own rows and columns, its place in the
// whole told under the title, and the page numbered.
void expect_parts(const std::string& pdf, const Rows& picture, const std::vector<tovprint::PagePlan>& pages)
{
    ASSERT_EQ(page_count(pdf), static_cast<int>(pages.size()));
    const std::vector<Word> words = words_of(pdf);
    const Puzzle puzzle = puzzle_of(picture);
    const std::string size = std::to_string(puzzle.width) + " × " + std::to_string(puzzle.height);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        ASSERT_EQ(pages[p].boards.size(), 1u);
        const tovprint::PlacedBoard& b = pages[p].boards[0];
        EXPECT_TRUE(b.cut());
        EXPECT_GE(b.cell, tovprint::MIN_PUZZLE_CELL - 1e-9);
        EXPECT_TRUE(clues_in_their_cells(words, page, b, puzzle)) << "page " << page;
        const std::string told = size + " · part " + std::to_string(page) + " of " + std::to_string(pages.size()) +
                                 ": columns " + std::to_string(b.part.cols.first + 1) + " to " +
                                 std::to_string(b.part.cols.end()) + ", rows " + std::to_string(b.part.rows.first + 1) +
                                 " to " + std::to_string(b.part.rows.end());
        EXPECT_NE(pdf_text(words, page).find(told), std::string::npos) << pdf_text(words, page);
        EXPECT_EQ(foot_of(words, page, pages[p].height), std::to_string(page) + " / " + std::to_string(pages.size()));
    }
}

TEST(Book, EightyByEightyOnA4IsInPartsAtFiveMillimetresWithTheCluesOfEachPart)
{
    TempDir dir;
    // Rows of 20, 10 and 5 runs, full and empty ones.
    const Rows picture = forced_picture(80, 80, {80, 3, 0, 7, 15});
    Ran ran = run({TOVPRINT, "-o", dir / "big.pdf", dir.write("big.non", non_puzzle_file("big", "", puzzle_of(picture)))},
                  no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    const std::vector<tovprint::PagePlan> pages = planned({picture});
    EXPECT_GT(pages.size(), 4u);
    expect_parts(dir / "big.pdf", picture, pages);
}

// A board of 200 x 200 is decided and printed in parts; its answer is the
// one its file gives.
TEST(Book, TwoHundredByTwoHundredNonPrintsInPartsAndItsAnswerFromItsFile)
{
    TempDir dir;
    // Bands of five full rows over a row of runs of 24.
    const Rows picture = forced_picture(200, 200, {200, 200, 200, 200, 200, 24, 0, 0, 0, 0});
    const std::string file = dir.write("huge.non", non_puzzle_file("huge", "", puzzle_of(picture), picture));
    Ran ran = run({TOVPRINT, "-o", dir / "huge.pdf", file}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    expect_parts(dir / "huge.pdf", picture, planned({picture}));

    Ran answered = run({TOVPRINT, "--solution", "-o", dir / "answered.pdf", file}, no_printer());
    ASSERT_EQ(answered.status, 0) << answered.describe();
    const std::vector<tovprint::PagePlan> pages = planned({picture}, true);
    ASSERT_EQ(page_count(dir / "answered.pdf"), static_cast<int>(pages.size()));
    // The first page of the answer, filled as the picture.
    const auto first_answer = std::find_if(pages.begin(), pages.end(), [](const tovprint::PagePlan& p) {
        return p.kind == tovprint::PageKind::answers;
    });
    ASSERT_NE(first_answer, pages.end());
    const tovprint::PlacedBoard& a = first_answer->boards[0];
    const GrayImage sheet = render_pdf(dir / "answered.pdf", 200, static_cast<int>(first_answer - pages.begin()) + 1);
    const double k = 200.0 / 72;
    int wrong = 0;
    for (int r = a.part.rows.first; r < a.part.rows.end(); ++r)
        for (int c = a.part.cols.first; c < a.part.cols.end(); ++c) {
            const bool dark = sheet.at(int((a.grid_left + (c - a.part.cols.first + 0.5) * a.cell) * k),
                                       int((a.grid_top + (r - a.part.rows.first + 0.5) * a.cell) * k)) < 64;
            wrong += dark != (picture[r][c] == '#');
        }
    EXPECT_EQ(wrong, 0);
}

// A board larger than tov's files hold, of lines with more runs than they
// hold, whose file gives no answer: the solver decides it, and the book and
// the web page carry the answer it found.
TEST(Book, APuzzleSiteBoardOfManyRunsIsDecidedAndItsAnswerPrintedAndPlayed)
{
    TempDir dir;
    const Rows picture = many_runs_picture();
    ASSERT_EQ(puzzle_of(picture).rows[0].size(), 25u);
    const std::string file = dir.write("wide.non", non_puzzle_file("wide", "", puzzle_of(picture)));
    Ran ran = run({TOVPRINT, "--solution", "-o", dir / "wide.pdf", file}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, "");
    const std::vector<tovprint::PagePlan> pages = planned({picture}, true);
    ASSERT_EQ(page_count(dir / "wide.pdf"), static_cast<int>(pages.size()));
    const std::vector<Word> words = words_of(dir / "wide.pdf");
    int answer_cells = 0, wrong = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        ASSERT_EQ(pages[p].boards.size(), 1u);
        const tovprint::PlacedBoard& b = pages[p].boards[0];
        if (pages[p].kind != tovprint::PageKind::answers) {
            EXPECT_TRUE(clues_in_their_cells(words, page, b, puzzle_of(picture))) << "page " << page;
            continue;
        }
        const GrayImage sheet = render_pdf(dir / "wide.pdf", 200, page);
        const double k = 200.0 / 72;
        for (int r = b.part.rows.first; r < b.part.rows.end(); ++r)
            for (int c = b.part.cols.first; c < b.part.cols.end(); ++c) {
                const bool dark = sheet.at(int((b.grid_left + (c - b.part.cols.first + 0.5) * b.cell) * k),
                                           int((b.grid_top + (r - b.part.rows.first + 0.5) * b.cell) * k)) < 64;
                wrong += dark != (picture[r][c] == '#');
                ++answer_cells;
            }
    }
    EXPECT_EQ(answer_cells, 120 * 100) << "every cell of the answer is printed once";
    EXPECT_EQ(wrong, 0);

    WebBook web = write_web_book(dir, {"--solution", file});
    ASSERT_EQ(web.ran.status, 0) << web.ran.describe();
    ASSERT_TRUE(web.data) << web.ran.describe();
    const Json& puzzle = (*web.data)["puzzles"][0];
    EXPECT_EQ(puzzle["width"].number, 120);
    EXPECT_EQ(puzzle["height"].number, 100);
    EXPECT_EQ(puzzle["decided"].text, "line logic");
    EXPECT_EQ(strings_of(puzzle["solution"]), picture);
}

TEST(Book, IsPrintedOnAnyPaperLibpaperKnows)
{
    struct Case {
        std::vector<std::string> options;
        const char* papersize;
        const char* upright;  // the contents page
        const char* across;   // a page turned where that holds more; "" where none may be
    };
    const Case cases[] = {
        {{"--paper=a3"}, "a4", "842 x 1191", "1191 x 842"},
        {{}, "letter", "612 x 792", "792 x 612"},
        // Two ten by ten puzzles fit A5 only across.
        {{"--paper", "A5"}, "letter", "420 x 595", "595 x 420"},
        {{"--paper=a4", "--landscape"}, "a4", "842 x 595", ""},
    };
    TempDir dir;
    const std::string one = dir.write("one.non", non_puzzle_file("one", "", puzzle_of(ten_by_ten(0))));
    const std::string two = dir.write("two.non", non_puzzle_file("two", "", puzzle_of(ten_by_ten(1))));
    for (const Case& c : cases) {
        std::vector<std::string> args{TOVPRINT, "-f", "--solution", "-o", dir / "book.pdf"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {one, two});
        Ran ran = run(args, no_printer(c.papersize));
        ASSERT_EQ(ran.status, 0) << ran.describe();
        const int pages = page_count(dir / "book.pdf");
        ASSERT_EQ(pages, 3) << c.upright;
        for (int page = 1; page <= pages; ++page) {
            Ran info = run({plat::find_program("pdfinfo").path, "-f", std::to_string(page), "-l", std::to_string(page),
                            dir / "book.pdf"});
            const bool upright = info.out.find(std::string(c.upright) + " pts") != std::string::npos;
            const bool across = *c.across && info.out.find(std::string(c.across) + " pts") != std::string::npos;
            EXPECT_TRUE(upright || (across && page > 1)) << c.upright << ", page " << page << ": " << info.out;
        }
    }
    Ran refused = run({TOVPRINT, "--paper=a44", "-o", dir / "refused.pdf", one}, no_printer());
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.starts_with("tovprint: paper \"a44\" (--paper) is not known; the papers known are a4, "
                                        "letter, "))
        << refused.err;
    EXPECT_NE(refused.err.find(", a3, "), std::string::npos) << refused.err;
    EXPECT_FALSE(exists(dir / "refused.pdf"));
}

struct DoubtCase {
    const char* name;
    std::string file;
    std::string bytes;
    const char* verdict;  // in the warning
    const char* told;     // the rest of the warning
    const char* page;     // under the title
    const char* decided;  // in the contents
};

void PrintTo(const DoubtCase& c, std::ostream* os) { *os << c.name; }

class Doubtful : public testing::TestWithParam<DoubtCase> {};

TEST_P(Doubtful, IsPrintedWithAWarningAndSaidSoOnItsPageAndStrictRefusesTheBook)
{
    const DoubtCase& c = GetParam();
    TempDir dir;
    const std::string cup = dir.write("cup.non", non_puzzle_file("cup", "", puzzle_of({"##..##", ".####.", "..##.."})));
    const std::string doubtful = dir.write(c.file, c.bytes);
    const std::string warning =
        "tovprint: puzzle 2, " + doubtful + ": " + c.verdict + ": the page prints, but " + c.told + "\n";

    Ran ran = run({TOVPRINT, "-o", dir / "book.pdf", cup, doubtful}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.err, warning);
    const std::vector<Word> words = words_of(dir / "book.pdf");
    const std::vector<std::string> contents = lines_of(words, 1);
    ASSERT_EQ(contents.size(), 5u) << pdf_text(words, 1);
    EXPECT_EQ(contents[2], "1. cup 6 × 3 line logic 2");
    EXPECT_TRUE(contents[3].ends_with(std::string(c.decided) + " 2")) << contents[3];
    const std::string page = pdf_text(words, 2);
    EXPECT_NE(page.find(std::string("2. ") + c.file.substr(0, c.file.find('.')) + " "), std::string::npos) << page;
    // Under its title alone: the cup is not warned of.
    const std::size_t under = page.find(c.page);
    EXPECT_NE(under, std::string::npos) << page;
    EXPECT_EQ(page.find(c.page, under + 1), std::string::npos) << page;

    // --strict refuses the book, on paper and as a web page.
    for (const char* output : {"strict.pdf", "strict.html"}) {
        Ran strict = run({TOVPRINT, "--strict", "-o", dir / output, cup, doubtful}, no_printer());
        EXPECT_EQ(strict.status, 1) << output;
        EXPECT_EQ(strict.out, "") << output;
        EXPECT_EQ(strict.err, warning.substr(0, warning.size() - 1) + "; with --strict nothing is printed\n")
            << output;
        EXPECT_FALSE(exists(dir / output));
    }
    Ran web = run({TOVPRINT, "-o", dir / "book.html", cup, doubtful}, no_printer());
    EXPECT_EQ(web.status, 0) << web.describe();
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, Doubtful,
    testing::Values(DoubtCase{"CluesOfTwoPictures", "two.num", clue_file("two.num", {"#.", ".#"}, ""), "multiple",
                              "solvers will find more than one answer",
                              "More than one picture fits these clues: solvers will find more than one answer.",
                              "more than one picture fits"},
                    DoubtCase{"CluesOfNone", "none.num", "none.num\r\n  1,  1\r\n1 0\r\n0\r\nme\r\n", "none",
                              "no picture fits its clues", "No picture fits these clues.", "no picture fits"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Book, ManyRunsTakeNarrowClueCellsYetDigitsOfSixPointsOrMoreThatNeverTouch)
{
    TempDir dir;
    // 55 runs of 1 in a row of 110, too many for A4 at a cell each, and
    // rows of two-digit runs.
    Rows picture(6, std::string(110, '.'));
    picture[0] = forced_row(110, 1);
    picture[1] = forced_row(110, 12);
    picture[2] = forced_row(110, 10);
    const std::string file = dir.write("runs.non", non_puzzle_file("runs", "", puzzle_of(picture)));
    Ran ran = run({TOVPRINT, "-o", dir / "runs.pdf", file}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    const std::vector<tovprint::PagePlan> pages = planned({picture});
    ASSERT_FALSE(pages.empty());
    const tovprint::PlacedBoard& b = pages[0].boards[0];
    ASSERT_LT(b.row_pitch, b.cell) << "the clue cells are not narrowed";
    const std::vector<Word> words = words_of(dir / "runs.pdf");
    EXPECT_TRUE(clues_in_their_cells(words, 1, b, puzzle_of(picture)));
    EXPECT_EQ(ran.err, "");
    // Row 2's numbers, 12 but the last, left to right: each as tall as
    // 6-point digits are, and a clear gap before the next.
    std::vector<const Word*> row = words_in(words, 1, 0, b.grid_top + b.cell, b.grid_left, b.grid_top + 2 * b.cell);
    ASSERT_GT(row.size(), 5u);
    std::sort(row.begin(), row.end(), [](const Word* x, const Word* y) { return x->left < y->left; });
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->text, i + 1 < row.size() ? "12" : "6");
        EXPECT_GE(row[i]->bottom - row[i]->top, 6.0) << row[i]->text;
        if (i > 0) {
            EXPECT_GT(row[i]->left - row[i - 1]->right, 0.5) << row[i - 1]->text << " touches " << row[i]->text;
        }
    }

    // The same turned: 55 numbers down a column of 110, each 6 points or
    // more and clear of the one above.
    Rows turned(110, std::string(6, '.'));
    for (int r = 0; r < 110; ++r)
        for (int c = 0; c < 6; ++c)
            turned[r][c] = picture[c][r];
    const std::string tall = dir.write("tall.non", non_puzzle_file("tall", "", puzzle_of(turned)));
    ASSERT_EQ(run({TOVPRINT, "-o", dir / "tall.pdf", tall}, no_printer()).status, 0);
    const std::vector<tovprint::PagePlan> down = planned({turned});
    ASSERT_FALSE(down.empty());
    const tovprint::PlacedBoard& t = down[0].boards[0];
    ASSERT_LT(t.col_pitch, t.cell) << "the clue cells are not narrowed";
    const std::vector<Word> tall_words = words_of(dir / "tall.pdf");
    EXPECT_TRUE(clues_in_their_cells(tall_words, 1, t, puzzle_of(turned)));
    std::vector<const Word*> column = words_in(tall_words, 1, t.grid_left, 0, t.grid_left + t.cell, t.grid_top);
    ASSERT_GT(column.size(), 20u);
    std::sort(column.begin(), column.end(), [](const Word* x, const Word* y) { return x->top < y->top; });
    for (std::size_t i = 1; i < column.size(); ++i)
        EXPECT_GE(column[i]->top, column[i - 1]->bottom - 1.5) << column[i - 1]->text << " over " << column[i]->text;
}

}  // namespace
