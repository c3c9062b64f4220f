// A TAAI question file read as a stream: what it says of every file is what
// the file read whole says, a file that changes between the two readings is
// told, and the program refuses a bad file whole and reports in order.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "fixtures.h"
#include "foreign/puzzle_io.h"
#include "run_tovsolve.h"
#include "puzzles/inputs.h"
#include "support/temp_dir.h"
#include "system/system_calls.h"
#include "tovsolve/feed.h"

using namespace foreign;
using namespace puzzles;
using namespace tovsolve;

namespace {

// The puzzle as a TAAI puzzle numbered `id`: columns, then rows.
std::string taai(const Puzzle& puzzle, int id)
{
    std::string text = "$" + std::to_string(id) + "\n";
    for (const auto* lines : {&puzzle.cols, &puzzle.rows})
        for (const Runs& runs : *lines) {
            std::string line;
            for (int run : runs)
                line += (line.empty() ? "" : "\t") + std::to_string(run);
            text += (line.empty() ? "0" : line) + "\n";
        }
    return text;
}

// `count` puzzles of one cell, filled and empty in turn, numbered from
// `first`.
std::string cells(int count, int first = 1)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "$" + std::to_string(first + i) + (i % 2 == 0 ? "\n1\n1\n" : "\n0\n0\n");
    return text;
}

TEST(TaaiStream, SaysOfEveryFileWhatTheFileReadWholeSays)
{
    TempDir scratch;
    const std::string name = scratch / "q.txt";
    // A clue line longer than a piece of the file read at once.
    const std::string wide = "$1\n1" + std::string(100000, ' ') + "\n1\n";
    const std::string texts[] = {
        cells(3),
        "$1\r\n1\r\n2\r\n2\r\n1\r\n",
        "\n\n$1\n1\n1\n\n$2\n0\n0",  // no line end at the end
        cells(9000),
        wide + cells(5, 2),
        cells(9000) + "$x\n1\n1\n1\n",
        cells(9000) + "x\n",
        cells(9000) + "$last\n",
        cells(4) + "$7\n$8\n1\n1\n",
        "$1\n1\n1\n$2\n1\n" + std::string(40, '2') + "\n",
        "1\n1\n",
        "",
        "\n \t\n",
    };
    for (const std::string& text : texts) {
        scratch.write("q.txt", text);
        LoadedPuzzles whole = puzzles_of(readpuzzles(text, name, PuzzleFormat::taai, SOLVER_READING), name);
        const std::string shown = text.substr(0, 20) + "... of " + std::to_string(text.size()) + " bytes";
        plat::Expected<TaaiSummary, std::string> check = check_taai(name);
        EXPECT_EQ(error_of(check), whole.has_value() ? "" : name + ": " + error_of(whole)) << shown;
        TaaiPuzzles stream(name);
        for (const Puzzle& expected : whole.value_or(std::vector<Puzzle>())) {
            plat::Expected<std::optional<Puzzle>, std::string> puzzle = stream.next();
            ASSERT_TRUE(puzzle && *puzzle) << shown << ": " << error_of(puzzle);
            EXPECT_EQ((*puzzle)->name, expected.name);
            EXPECT_EQ((*puzzle)->rows, expected.rows) << expected.name;
            EXPECT_EQ((*puzzle)->cols, expected.cols) << expected.name;
        }
        plat::Expected<std::optional<Puzzle>, std::string> last = stream.next();
        if (whole.has_value()) {
            ASSERT_TRUE(check.has_value()) << shown;
            EXPECT_EQ(check->count, whole->size()) << shown;
            ASSERT_TRUE(last.has_value()) << shown << ": " << error_of(last);
            EXPECT_FALSE(*last) << shown;
        } else {
            // Read on, the stream fails with the file's message, and goes on
            // failing with it.
            while (last && *last)
                last = stream.next();
            EXPECT_EQ(error_of(last), error_of(check)) << shown;
            EXPECT_EQ(error_of(stream.next()), error_of(check)) << shown;
        }
    }
}

TEST(TaaiStream, AFileBeyondTheLimitIsRefusedAsSuchWhateverItHolds)
{
    TempDir scratch;
    const std::string big = std::string(5 << 20, '\n');
    for (const std::string& text : {cells(2) + big, "x\n" + big, cells(2) + "$3\n" + big}) {
        scratch.write("q.txt", text);
        EXPECT_EQ(error_of(check_taai(scratch / "q.txt")),
                  scratch / "q.txt" + ": larger than 4 MiB: not a puzzle file");
    }
}

// Reads through the system's own call, but the second read of each file
// fails once with `failing`.
int failing = 0;
int reads = 0;
ssize_t secondreadfails(int fd, void* into, std::size_t size)
{
    if (++reads == 2 && failing != 0) {
        errno = failing;
        return -1;
    }
    return plat::real_system_calls().read(fd, into, size);
}

TEST(TaaiStream, AReadThatFailsIsToldAndOneInterruptedIsMadeAgain)
{
    TempDir scratch;
    const std::string name = scratch.write("q.txt", cells(20000));
    plat::system_calls().read = secondreadfails;
    struct Case {
        int error;
        std::string message;
    };
    const Case cases[] = {
        {EIO, "cannot open " + name + ": Input/output error"},
        {EINTR, ""},
    };
    for (const Case& c : cases) {
        failing = c.error;
        reads = 0;
        plat::Expected<TaaiSummary, std::string> check = check_taai(name);
        EXPECT_EQ(error_of(check), c.message);
        if (c.message.empty()) {
            ASSERT_TRUE(check.has_value());
            EXPECT_EQ(check->count, 20000u);
        }
    }
    plat::system_calls() = plat::real_system_calls();
}

TEST(TaaiStream, AFileChangedBetweenItsReadingsIsToldWhereItIsMet)
{
    TempDir scratch;
    const std::string name = scratch / "q.txt";
    struct Case {
        std::string now;  // the file as read again; "-" for removed
        std::size_t given;
        std::string message;
    };
    const Case cases[] = {
        {cells(3), 3, ""},
        {cells(3, 4), 3, ""},
        {cells(1) + "$2\nx\n", 1, name + ": line 5: \"x\" is no clue line"},
        {cells(2), 2, name + ": changed while it was read"},
        {cells(4), 3, name + ": changed while it was read"},
        {"-", 0, "cannot open " + name + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        scratch.write("q.txt", cells(3));
        std::vector<std::string> told;
        auto tell = [&](const std::string& message) { told.push_back(message); };
        PuzzleFeed feed({{scratch / "cup.dat", false}, {name, true}}, tell);
        ASSERT_EQ(feed.count(), 3u);
        ASSERT_EQ(told, std::vector<std::string>{"cannot open " + scratch / "cup.dat" + ": No such file or directory"});
        told.clear();
        if (c.now == "-")
            std::filesystem::remove(name);
        else
            scratch.write("q.txt", c.now);
        std::size_t given = 0;
        while (feed.next(tell))
            ++given;
        EXPECT_EQ(given, c.given) << c.now;
        EXPECT_EQ(told, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

// The output with the times taken out, which differ from run to run.
std::string timeless(const std::string& out)
{
    return std::regex_replace(out, std::regex(R"(, [0-9.]+ s\)\n)"), ")\n");
}

TEST(TaaiProgram, ABadPuzzleLateInTheFileRefusesTheFileWhole)
{
    TempDir scratch;
    const std::string cup = scratch.write("cup.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\n");
    const std::string late = scratch.write("late.txt", cells(5000) + "$5001\n1\n1\n1\n" + cells(10, 5002));
    const std::string message =
        "tovsolve: " + late + ": line 15001: " + late + "#5001: 3 clue lines; a square board of at most 200 needs "
        "an even number\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const Case cases[] = {
        {{"--taai", late}, ""},
        {{"-j", "4", "--taai", late}, ""},
        // The other inputs are solved, as when any input cannot be read.
        {{"-j", "4", "--taai", late, cup}, cup + ": unique (line logic)\n"},
    };
    for (const Case& c : cases) {
        Ran run = run_tovsolve(c.arguments);
        EXPECT_EQ(run.status, 1) << run.describe();
        EXPECT_EQ(run.err, message) << run.describe();
        EXPECT_EQ(timeless(run.out), c.out) << run.describe();
    }
}

TEST(TaaiProgram, ManyJobsReportAFileOfAnyLengthInItsOrder)
{
    TempDir scratch;
    // Hard and easy puzzles mixed, more than the jobs hold at once, so that
    // later ones are done first and wait for their turn.
    std::string text;
    for (int i = 1; i <= 1200; ++i)
        text += i % 50 == 0 ? taai(clues_of(randompicture(20, 20, static_cast<unsigned>(i), 50)), i)
                : i % 7 == 0 ? taai(clues_of(picture({"#.", ".#"})), i)
                             : cells(1, i);
    const std::string file = scratch.write("q.txt", text);
    const std::string cup = scratch.write("cup.non", "width 1\nheight 1\nrows\n0\ncolumns\n0\n");
    // The names and verdicts: which of several ways found an answer first
    // may differ between runs.
    auto verdicts = [](const std::string& out) {
        return std::regex_replace(out, std::regex(R"(: (\w+) \(.*\)\n)"), ": $1\n");
    };
    Ran one = run_tovsolve({cup, "--taai", file, "--taai", file});
    Ran many = run_tovsolve({"-j", "4", cup, "--taai", file, "--taai", file});
    ASSERT_EQ(one.status, 2) << one.describe();
    EXPECT_EQ(many.status, one.status) << many.describe();
    EXPECT_EQ(many.err, "");
    std::string names = cup + "\n";
    for (int round = 0; round < 2; ++round)
        for (int i = 1; i <= 1200; ++i)
            names += file + "#" + std::to_string(i) + "\n";
    EXPECT_EQ(std::regex_replace(one.out, std::regex(R"(: .*\n)"), "\n"), names);
    EXPECT_EQ(verdicts(many.out), verdicts(one.out));
}

}  // namespace
