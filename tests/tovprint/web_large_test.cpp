// Boards of other programs' files as large as their readers take them, up
// to 200 x 200 and 200 runs a line: a web page holds them and the solver
// decides them; so does paper (its pages are tested with the book's).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "puzzle_files.h"
#include "web_page.h"

using namespace puzzles;

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;
const Rows CUP = {"##..##", ".####.", "..##.."};

// `width` x `height`: a full first row (one run as long as the board is
// wide), a second of single cells (width / 2 runs), then blocks of 10 x 10
// cells set like a chessboard's squares.
Rows large_picture(int width, int height)
{
    Rows rows(height, std::string(width, '.'));
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (r == 0 || (r == 1 && c % 2 == 0) || (r > 1 && (r / 10 + c / 10) % 2 == 0))
                rows[r][c] = '#';
    return rows;
}

const Rows LARGE = large_picture(200, 200);

// A .non file of the clues of `puzzle`, with `goal` as its goal when it is
// not empty.
std::string non_text(const Puzzle& puzzle, const Rows& goal) { return non_puzzle_file("large", "", puzzle, goal); }

// The same of the clues of `rows`, with the picture as its goal when `goal`.
std::string non_text(const Rows& rows, bool goal) { return non_text(puzzle_of(rows), goal ? rows : Rows()); }

// The same as an XML puzzle, with its picture as a solution image when
// `goal`.
std::string xml_text(const Rows& rows, bool goal)
{
    return xml_puzzle_file("large", "", puzzle_of(rows), goal ? rows : Rows());
}

struct LargeCase {
    const char* name;
    std::string file;
    std::string bytes;
    Puzzle clues;
    Rows picture;  // the answer --solution gives; empty when no picture fits
    std::string decided;
    std::string refused;  // when no picture fits, what --solution says (DIR/ the test's folder)
};

void PrintTo(const LargeCase& c, std::ostream* os) { *os << c.name; }

std::string in_dir(const TempDir& dir, std::string text)
{
    for (std::size_t at; (at = text.find("DIR/")) != std::string::npos;)
        text.replace(at, 4, dir.path + "/");
    return text;
}

// 60 wide, a row of 30 runs: more runs a line than tov's own files hold.
const Rows MANY_RUNS = {std::string(60, '.'), large_picture(60, 2)[1]};

Puzzle run_too_long()
{
    Puzzle puzzle;
    puzzle.width = 3;
    puzzle.height = 1;
    puzzle.rows = {{150}};
    puzzle.cols = {{1}, {1}, {1}};
    return puzzle;
}

const Puzzle RUN_TOO_LONG = run_too_long();

class LargeBoard : public testing::TestWithParam<LargeCase> {};

// In a book beside a small puzzle, the large board has its size, its clues
// and how the solver decides it, and with --solution its answer, found by
// the solver where its file gives none; with no picture that fits, the book
// is refused.
TEST_P(LargeBoard, IsDecidedOnThePageWithItsAnswer)
{
    const LargeCase& c = GetParam();
    TempDir dir;
    const std::string cup = dir.write("cup.num", clue_file("cup.num", CUP, ""));
    const std::string large = dir.write(c.file, c.bytes);
    const Puzzle& expected = c.clues;

    WebBook book = write_web_book(dir, {cup, large});
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    EXPECT_EQ(book.ran.out, "tovprint: 2 puzzles written to " + (dir / "book.html") + "\n");
    ASSERT_TRUE(book.data) << book.ran.describe();
    // A row of 100 runs fits no paper across even in the smallest type: the
    // page plays, and the run says that it does not print.
    const std::string why = unprinted(book.page);
    EXPECT_EQ(book.ran.err, why.empty() ? "" : "tovprint: " + why + "\n");
    EXPECT_EQ(why.empty(), expected.width < 200) << c.name;
    const Json& puzzles = (*book.data)["puzzles"];
    ASSERT_EQ(puzzles.items.size(), 2u);
    EXPECT_EQ(puzzles[0]["decided"].text, "line logic");
    const Json& puzzle = puzzles[1];
    EXPECT_EQ(puzzle["width"].number, expected.width);
    EXPECT_EQ(puzzle["height"].number, expected.height);
    EXPECT_EQ(lines_of(puzzle["rows"]), expected.rows);
    EXPECT_EQ(lines_of(puzzle["cols"]), expected.cols);
    EXPECT_EQ(puzzle["decided"].text, c.decided);
    EXPECT_EQ(puzzle["key"].text.size(), 64u);

    TempDir answers;
    WebBook answered = write_web_book(answers, {"--solution", cup, large});
    if (!c.picture.empty()) {
        ASSERT_EQ(answered.ran.status, 0) << answered.ran.describe();
        ASSERT_TRUE(answered.data) << answered.ran.describe();
        const std::string answered_why = unprinted(answered.page);
        EXPECT_EQ(answered.ran.err, answered_why.empty() ? "" : "tovprint: " + answered_why + "\n");
        const Json& both = (*answered.data)["puzzles"];
        EXPECT_EQ(strings_of(both[0]["solution"]), CUP);
        EXPECT_EQ(strings_of(both[1]["solution"]), c.picture);
        EXPECT_EQ(both[1]["decided"].text, c.decided);
    } else {
        EXPECT_EQ(answered.ran.status, 1) << answered.ran.describe();
        EXPECT_EQ(answered.ran.out, "");
        EXPECT_EQ(answered.ran.err, in_dir(dir, c.refused));
        EXPECT_EQ(answers.names(), std::vector<std::string>{}) << "nothing is written";
    }
}

INSTANTIATE_TEST_SUITE_P(
    WebBook, LargeBoard,
    testing::Values(
        LargeCase{"NonFile", "large.non", non_text(LARGE, false), puzzle_of(LARGE), LARGE, "line logic", ""},
        LargeCase{"NonFileWithGoal", "large.non", non_text(LARGE, true), puzzle_of(LARGE), LARGE, "line logic", ""},
        LargeCase{"Xml", "large.xml", xml_text(LARGE, false), puzzle_of(LARGE), LARGE, "line logic", ""},
        LargeCase{"XmlWithGoal", "large.xml", xml_text(LARGE, true), puzzle_of(LARGE), LARGE, "line logic", ""},
        LargeCase{"Wide", "large.non", non_text(large_picture(200, 12), false), puzzle_of(large_picture(200, 12)),
                  large_picture(200, 12), "line logic", ""},
        LargeCase{"ManyRuns", "large.non", non_text(MANY_RUNS, false), puzzle_of(MANY_RUNS), MANY_RUNS, "line logic",
                  ""},
        LargeCase{"ManyRunsWithGoal", "large.non", non_text(MANY_RUNS, true), puzzle_of(MANY_RUNS), MANY_RUNS,
                  "line logic", ""},
        // A run longer than its line.
        LargeCase{"RunLongerThanItsLine", "large.non", non_text(RUN_TOO_LONG, {}), RUN_TOO_LONG, {},
                  "no picture fits",
                  "tovprint: DIR/large.non: no picture fits the clues, so there is no answer to print\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct RefusalCase {
    const char* name;
    std::string file;
    std::string bytes;
    std::string output;
    std::string says;  // all that is told; DIR/ the test's folder
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class LargeRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(LargeRefusal, WritesNothingAndSaysWhatTheReaderSays)
{
    const RefusalCase& c = GetParam();
    TempDir dir;
    const std::string puzzle = dir.write(c.file, c.bytes);
    Ran ran = run({TOVPRINT, "-o", dir / c.output, puzzle}, {{"PATH", "/nonexistent"}});
    EXPECT_EQ(ran.status, 1) << ran.describe();
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, in_dir(dir, c.says));
    EXPECT_EQ(dir.names(), std::vector<std::string>{c.file});
}

INSTANTIATE_TEST_SUITE_P(
    WebBook, LargeRefusal,
    testing::Values(
        RefusalCase{"WiderThanTheReaderTakes", "wide.non", non_text(large_picture(201, 5), false), "book.html",
                    "tovprint: DIR/wide.non: line 2: width 201 is more than 200\n"},
        RefusalCase{"TallerThanTheReaderTakes", "tall.non", non_text(large_picture(5, 201), false), "book.htm",
                    "tovprint: DIR/tall.non: line 3: height 201 is more than 200\n"},
        // The 201st column's clues, on the line after the first 200.
        RefusalCase{"XmlWiderThanTheReaderTakes", "wide.xml", xml_text(large_picture(201, 5), false), "book.html",
                    "tovprint: DIR/wide.xml: line 208: more than 200 lines\n"},
        // Paper takes what the readers take, as the web page does.
        RefusalCase{"PdfWiderThanTheReaderTakes", "wide.non", non_text(large_picture(201, 5), false), "book.pdf",
                    "tovprint: DIR/wide.non: line 2: width 201 is more than 200\n"},
        RefusalCase{"PngOfXmlWiderThanTheReaderTakes", "wide.xml", xml_text(large_picture(201, 5), false),
                    "page.png", "tovprint: DIR/wide.xml: line 208: more than 200 lines\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A book larger than browsers open is refused before anything is decided
// or written, naming the limit; a book of the same puzzle fewer times is
// written.
TEST(WebBook, ABookBeyondWhatBrowsersOpenIsRefusedNamingTheLimit)
{
    TempDir dir;
    const std::string puzzle = dir.write("large.non", non_text(LARGE, true));
    // Some 50 KB of data each, with its answer: 1,400 of them pass 64 MiB.
    const struct {
        int copies;
        bool written;
    } cases[] = {{1400, false}, {20, true}};
    for (const auto& c : cases) {
        Command command;
        command.args = {TOVPRINT, "--solution", "-o", dir / "book.html"};
        command.args.insert(command.args.end(), c.copies, puzzle);
        command.env = {{"PATH", "/nonexistent"}};
        command.limit = std::chrono::seconds(60);
        const Ran ran = run(command);
        ASSERT_FALSE(ran.timed_out) << c.copies << ran.describe();
        EXPECT_EQ(ran.status, c.written ? 0 : 1) << c.copies << ran.describe();
        EXPECT_EQ(exists(dir / "book.html"), c.written) << c.copies;
        if (!c.written) {
            EXPECT_EQ(ran.err, "tovprint: " + (dir / "book.html") +
                                   ": the web page would be larger than 64 MiB, more than browsers open; write the "
                                   "puzzles to several books\n");
        }
        std::remove((dir / "book.html").c_str());
    }
}

}  // namespace
