// The data of tovprint's web book: each puzzle's size, clues, answer, key
// and how the solver decides it, from every kind of puzzle file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "cli/program.h"
#include "page_text.h"
#include "puzzle_files.h"
#include "tovprint/book.h"
#include "tovprint/web_data.h"
#include "web_page.h"

using namespace foreign;
using namespace puzzles;

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;

std::map<std::string, std::string> no_printer() { return {{"PATH", "/nonexistent"}}; }

// A line logic puzzle with a row of no runs.
const Rows CUP = {"##..##", ".####.", "..##..", "......"};

std::string non_file(const std::string& title, const Rows& rows)
{
    return non_puzzle_file(title, "sample", puzzle_of(rows));
}

std::string xml_file(const std::string& title, const Rows& rows)
{
    return xml_puzzle_file(title, "sample", puzzle_of(rows));
}

struct KindCase {
    const char* name;
    std::string file;
    std::string bytes;
    std::string beside = {};  // a picture file a saved game names, written beside it
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class PuzzleKinds : public testing::TestWithParam<KindCase> {};

TEST_P(PuzzleKinds, GiveTheirSizeCluesTitleAndWithSolutionTheirAnswer)
{
    const KindCase& c = GetParam();
    TempDir dir;
    dir.write(c.file, c.bytes);
    if (!c.beside.empty())
        dir.write("cup.dat", c.beside);
    const Puzzle expected = puzzle_of(CUP);
    for (bool solution : {false, true}) {
        std::vector<std::string> args = {dir / c.file};
        if (solution)
            args.insert(args.begin(), "--solution");
        WebBook book = write_web_book(dir, args);
        ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
        ASSERT_TRUE(book.data) << book.page.data;
        const Json& data = *book.data;
        EXPECT_EQ(data.keys(),
                  (std::vector<std::string>{"generator", "title", "book", "solutions", "puzzles", "print"}));
        EXPECT_EQ(data["generator"].text, std::string("tovprint (Tovarin) ") + cli::version());
        EXPECT_EQ(data["title"].text, "cup");
        EXPECT_EQ(book.page.title, "cup");
        EXPECT_EQ(data["solutions"].kind, Json::Kind::boolean);
        EXPECT_EQ(data["solutions"].boolean, solution);
        ASSERT_EQ(data["puzzles"].items.size(), 1u);
        const Json& puzzle = data["puzzles"][0];
        std::vector<std::string> keys = {"key", "store", "title", "author", "width", "height", "rows", "cols", "decided"};
        if (solution)
            keys.push_back("solution");
        EXPECT_EQ(puzzle.keys(), keys) << "solution " << solution;
        EXPECT_EQ(puzzle["title"].text, "cup");
        EXPECT_EQ(puzzle["author"].text, "sample");
        EXPECT_EQ(puzzle["width"].number, 6);
        EXPECT_EQ(puzzle["height"].number, 4);
        EXPECT_EQ(lines_of(puzzle["rows"]), expected.rows);
        EXPECT_EQ(lines_of(puzzle["cols"]), expected.cols);
        EXPECT_EQ(puzzle["decided"].text, "line logic");
        if (solution) {
            EXPECT_EQ(strings_of(puzzle["solution"]), CUP);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WebData, PuzzleKinds,
                         testing::Values(KindCase{"ClueFile", "cup.num", clue_file("cup.num", CUP, "sample")},
                                         KindCase{"Picture", "cup.dat", board_file("cup.dat", CUP, "sample")},
                                         KindCase{"SavedGame", "cup.gam", board_file("cup.dat", CUP, "sample"),
                                                  board_file("cup.dat", CUP, "sample")},
                                         KindCase{"NonFile", "cup.non", non_file("cup", CUP)},
                                         KindCase{"Xml", "cup.xml", xml_file("cup", CUP)}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Probing settles it: line logic alone leaves cells open.
const Rows PROBING = {"........", "........", ".#.#....", "...#....", ".###....", "####....", "..####..", ".....##."};
// The search has to guess.
const Rows SEARCH = {".....#.##.", "...#.##...", ".....#.##.", ".....#.##.", ".....#....",
                     "....##....", "..#.#.....", ".#.#.##...", "....#.....", "....#.#..."};
// Two pictures have these clues.
const Rows DIAGONAL = {"#.", ".#"};

// Rows 2, 1, 1 and columns 2, none, 1 1: no picture has them.
Puzzle no_picture()
{
    Puzzle puzzle;
    puzzle.width = puzzle.height = 3;
    puzzle.rows = {{2}, {1}, {1}};
    puzzle.cols = {{2}, {}, {1, 1}};
    return puzzle;
}

TEST(WebData, EachPuzzleTellsHowTheSolverDecidesItFromItsClues)
{
    TempDir dir;
    struct Case {
        std::string file, bytes, decided;
    } cases[] = {
        {"cup.num", clue_file("cup.num", CUP, ""), "line logic"},
        {"probing.num", clue_file("probing.num", PROBING, ""), "probing"},
        {"search.num", clue_file("search.num", SEARCH, ""), "search"},
        {"two.num", clue_file("two.num", DIAGONAL, ""), "more than one picture fits"},
        // A picture's own cells do not make its clues' answer one.
        {"two.dat", board_file("two.dat", DIAGONAL, ""), "more than one picture fits"},
        {"none.num", clues_file("none.num", no_picture(), ""), "no picture fits"},
    };
    std::vector<std::string> args;
    for (const Case& c : cases)
        args.push_back(dir.write(c.file, c.bytes));
    WebBook book = write_web_book(dir, args);
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    ASSERT_TRUE(book.data) << book.page.data;
    const Json& puzzles = (*book.data)["puzzles"];
    ASSERT_EQ(puzzles.items.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(puzzles[i]["decided"].text, cases[i].decided) << cases[i].file;
}

// A picture's answer is its own cells, as on the PDF's answer pages, even
// where another picture has its clues.
TEST(WebData, PictureGivesItsOwnCellsAsItsSolution)
{
    TempDir dir;
    WebBook book = write_web_book(dir, {"--solution", dir.write("two.dat", board_file("two.dat", DIAGONAL, ""))});
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    ASSERT_TRUE(book.data) << book.page.data;
    EXPECT_EQ(strings_of((*book.data)["puzzles"][0]["solution"]), DIAGONAL);
}

Rows transposed(const Rows& rows)
{
    Rows turned(rows[0].size(), std::string(rows.size(), '.'));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            turned[c][r] = rows[r][c];
    return turned;
}

TEST(WebData, KeyIsTheSameForTheSameCluesWhateverTheFileAndOtherForOthers)
{
    TempDir dir;
    Rows moved = CUP;
    moved[2] = ".##...";
    const std::vector<std::string> args = {
        dir.write("cup.num", clue_file("cup.num", CUP, "sample")),
        dir.write("other.non", non_file("another title", CUP)),
        dir.write("cup.dat", board_file("cup.dat", CUP, "someone else")),
        dir.write("turned.num", clue_file("turned.num", transposed(CUP), "sample")),
        dir.write("moved.num", clue_file("moved.num", moved, "sample")),
        dir.write("wider.num", clue_file("wider.num", {"##..##.", ".####..", "..##...", "......."}, "sample")),
    };
    WebBook book = write_web_book(dir, args);
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    ASSERT_TRUE(book.data) << book.page.data;
    std::vector<std::string> keys;
    for (const Json& puzzle : (*book.data)["puzzles"].items) {
        keys.push_back(puzzle["key"].text);
        EXPECT_EQ(keys.back().size(), 64u) << keys.back();
        EXPECT_EQ(keys.back().find_first_not_of("0123456789abcdef"), std::string::npos) << keys.back();
    }
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys[1], keys[0]);
    EXPECT_EQ(keys[2], keys[0]);
    EXPECT_EQ(std::set<std::string>(keys.begin() + 2, keys.end()).size(), 4u) << "turned, moved and wider differ";

    WebBook again = write_web_book(dir, {args[0]});
    ASSERT_TRUE(again.data) << again.page.data;
    EXPECT_EQ(again.data.value()["puzzles"][0]["key"].text, keys[0]);
}

// The size told before any puzzle is decided never passes the data made
// after: a book that fits is never refused for it.
TEST(WebData, TheLeastSizeIsNeverMoreThanTheData)
{
    std::vector<tovprint::Printable> printables(3);
    const Rows pictures[] = {CUP, {"#"}, {"#.#.#", ".....", "#####"}};
    for (std::size_t i = 0; i < printables.size(); ++i) {
        printables[i].title = i == 1 ? "" : "שלום";
        printables[i].puzzle = puzzle_of(pictures[i]);
        printables[i].answer = emptypicture(printables[i].puzzle.width, printables[i].puzzle.height);
    }
    const std::vector<std::string> decided(3, "u");  // as short as any the solver's words
    for (bool solutions : {false, true}) {
        const std::size_t least = tovprint::book_data_least_size(printables, solutions);
        const std::size_t made = tovprint::book_data(printables, decided, solutions, "t", tovprint::PaperBook{}, "").size();
        EXPECT_LE(least, made) << solutions;
        EXPECT_GT(least, made - 200) << solutions << ": the header and the words are all it leaves out";
    }
}

// Work is stored under the book, the place and the clues: equal puzzles in
// one book apart, one puzzle in two books apart, the same book alike.
TEST(WebData, StorageKeyCarriesTheBookThePlaceAndTheClues)
{
    TempDir dir;
    const std::string cup = dir.write("cup.num", clue_file("cup.num", CUP, "sample"));
    const std::string twin = dir.write("twin.non", non_file("twin", CUP));
    const std::string two = dir.write("two.num", clue_file("two.num", DIAGONAL, ""));
    auto stores = [&](const std::vector<std::string>& args) {
        WebBook book = write_web_book(dir, args);
        EXPECT_EQ(book.ran.status, 0) << book.ran.describe();
        std::vector<std::string> keys;
        if (!book.data)
            return keys;
        const std::string name = (*book.data)["book"].text;
        EXPECT_EQ(name.size(), 16u);
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
        const std::vector<Json>& puzzles = (*book.data)["puzzles"].items;
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            keys.push_back(puzzles[i]["store"].text);
            EXPECT_EQ(keys.back(), "tovarin/" + name + "/" + std::to_string(i + 1) + "/" + puzzles[i]["key"].text);
        }
        return keys;
    };
    const std::vector<std::string> book = stores({cup, twin, two});
    ASSERT_EQ(book.size(), 3u);
    EXPECT_NE(book[0], book[1]) << "twins in one book";
    EXPECT_EQ(stores({cup, twin, two}), book) << "the same book again";
    const std::vector<std::string> other = stores({cup, two});
    ASSERT_EQ(other.size(), 2u);
    EXPECT_NE(other[0], book[0]) << "one puzzle in another book";
}

// The print carries the pages tovprint's PDF of the same puzzles has on the
// same paper, every board as the PDF places it, and the warning of a
// puzzle whose clues fit more pictures than one.
TEST(WebData, PrintIsThePlanOfThePdfOnTheSamePaper)
{
    TempDir dir;
    // A board of 50 x 30 is cut on A4 at 5 mm cells; its clues, and the
    // diagonal's, fit more pictures than one.
    const std::vector<Rows> pictures = {CUP, DIAGONAL, fifty_by_thirty(), CUP};
    const std::vector<bool> warned = {false, true, true, false};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        files.push_back(dir.write("p" + std::to_string(i + 1) + ".non",
                                  non_file("p" + std::to_string(i + 1), pictures[i])));
    struct Case {
        std::vector<std::string> options;
        tovprint::BookSettings settings;
    };
    const tovprint::Paper a4{"a4", 595, 842}, a5{"a5", 420, 595}, letter{"letter", 612, 792};
    const Case cases[] = {
        {{"--paper=a4"}, {a4, false, false, 0}},
        {{"--paper=a5", "--landscape"}, {tovprint::across(a5), true, false, 0}},
        {{"--paper=letter", "--per-page=1"}, {letter, false, false, 1}},
    };
    for (const Case& c : cases) {
        const std::string name = c.options[0];
        std::vector<std::string> args = c.options;
        args.insert(args.end(), files.begin(), files.end());
        WebBook book = write_web_book(dir, args);
        ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
        ASSERT_TRUE(book.data) << book.page.data;
        std::vector<std::string> pdf_args = {TOVPRINT, "-o", dir / "book.pdf"};
        pdf_args.insert(pdf_args.end(), args.begin(), args.end());
        std::filesystem::remove(dir / "book.pdf");
        Ran pdf = run(pdf_args, no_printer());
        ASSERT_EQ(pdf.status, 0) << pdf.describe();

        std::vector<tovprint::BoardShape> shapes;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            tovprint::Printable printable;
            printable.puzzle = puzzle_of(pictures[i]);
            shapes.push_back(tovprint::shape_of(printable, warned[i]));
        }
        std::vector<tovprint::PagePlan> pages;
        std::string error;
        ASSERT_TRUE(tovprint::plan_book(shapes, c.settings, pages, error)) << error;

        const Json& print = (*book.data)["print"];
        ASSERT_EQ(print["pages"].items.size(), pages.size()) << name;
        EXPECT_EQ(static_cast<int>(pages.size()), page_count(dir / "book.pdf")) << name;
        const char* kinds[] = {"c", "p", "a"};
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [](const tovprint::PagePlan& page) {
            return page.boards.size() == 1 && page.boards[0].cut();
        })) << name;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const Json& page = print["pages"][p];
            ASSERT_EQ(page.items.size(), 4u) << name << " page " << p + 1;
            EXPECT_EQ(page[0].text, kinds[static_cast<int>(pages[p].kind)]) << name << " page " << p + 1;
            EXPECT_EQ(page[1].number, pages[p].width) << name << " page " << p + 1;
            EXPECT_EQ(page[2].number, pages[p].height) << name << " page " << p + 1;
            ASSERT_EQ(page[3].items.size(), pages[p].boards.size()) << name << " page " << p + 1;
            for (std::size_t k = 0; k < pages[p].boards.size(); ++k) {
                const tovprint::PlacedBoard& b = pages[p].boards[k];
                const double expected[] = {double(b.puzzle), b.answer ? 1.0 : 0.0, double(b.part.cols.first),
                                           double(b.part.cols.end()), double(b.part.rows.first),
                                           double(b.part.rows.end()), double(b.part.across), double(b.part.down),
                                           double(b.parts_across), double(b.parts_down), b.left, b.top, b.width,
                                           b.heading_room, b.grid_left, b.grid_top, b.cell, double(b.row_clue_cells),
                                           double(b.col_clue_cells), b.row_pitch, b.col_pitch, b.number_points};
                const Json& given = page[3][k];
                ASSERT_EQ(given.items.size(), std::size(expected)) << name;
                for (std::size_t f = 0; f < std::size(expected); ++f)
                    EXPECT_NEAR(given[f].number, expected[f], 0.005)
                        << name << " page " << p + 1 << " board " << k << " field " << f;
            }
        }
        ASSERT_EQ(print["warnings"].items.size(), 2u) << name;
        for (int k : {0, 1}) {
            EXPECT_EQ(print["warnings"][k][0].number, k + 1);
            EXPECT_EQ(print["warnings"][k][1].text,
                      "More than one picture fits these clues: solvers will find more than one answer.");
        }
    }
}

// A book whose clues fit no page still plays; its print says why it has
// no pages, and so does the run, as the PDF of it is refused.
TEST(WebData, BookWhoseCluesFitNoPaperIsWrittenWithoutItsPrint)
{
    TempDir dir;
    // A row of 100 runs: more than A4 holds across at the smallest type.
    std::string row;
    for (int i = 0; i < 100; ++i)
        row += i == 0 ? "#" : ".#";
    const std::string file = dir.write("wide.non", non_file("wide", {row}));
    WebBook book = write_web_book(dir, {"--paper=a4", file});
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    ASSERT_TRUE(book.data) << book.page.data;
    const Json& print = (*book.data)["print"];
    EXPECT_EQ(print.keys(), std::vector<std::string>{"error"});
    EXPECT_NE(print["error"].text.find("puzzle 1: its clues do not fit on the paper a4"), std::string::npos)
        << print["error"].text;
    EXPECT_EQ(book.ran.err, "tovprint: " + print["error"].text + "\n");
    EXPECT_NE(print["error"].text.find("the web page plays, but does not print"), std::string::npos);
    Ran pdf = run({TOVPRINT, "--paper=a4", "-o", dir / "wide.pdf", file}, no_printer());
    EXPECT_EQ(pdf.status, 1) << pdf.describe();
}

}  // namespace
