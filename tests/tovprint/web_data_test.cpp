// The data of tovprint's web book: each puzzle's size, clues, answer, key
// and how the solver decides it, from every kind of puzzle file.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cli/program.h"
#include "puzzle_files.h"
#include "tovprint/book.h"
#include "tovprint/web_data.h"
#include "web_page.h"

using namespace foreign;
using namespace puzzles;

namespace {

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
                  (std::vector<std::string>{"generator", "title", "book", "solutions", "puzzles"}));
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
        const std::size_t made = tovprint::book_data(printables, decided, solutions, "t").size();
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

}  // namespace
