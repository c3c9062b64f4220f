// The companion programs on long work: with standard error on a terminal, a
// progress line drawn in place and erased before anything else is written
// and at the end; with it on a pipe, nothing of it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

// Half the cells filled at random: line logic settles little of it and the
// search runs long.
std::string hardpuzzle(unsigned seed)
{
    constexpr int SIDE = 50;
    std::mt19937 random(seed);
    std::vector<std::vector<bool>> cells(SIDE, std::vector<bool>(SIDE));
    for (auto& row : cells)
        for (int c = 0; c < SIDE; ++c)
            row[c] = random() & 1;
    auto runs = [](const std::vector<bool>& line) {
        std::string text;
        int run = 0;
        for (std::size_t i = 0; i <= line.size(); ++i)
            if (i < line.size() && line[i]) {
                ++run;
            } else if (run) {
                text += (text.empty() ? "" : ",") + std::to_string(run);
                run = 0;
            }
        return text.empty() ? "0" : text;
    };
    std::string text = "width 50\nheight 50\nrows\n";
    for (const auto& row : cells)
        text += runs(row) + "\n";
    text += "columns\n";
    for (int c = 0; c < SIDE; ++c) {
        std::vector<bool> column;
        for (const auto& row : cells)
            column.push_back(row[c]);
        text += runs(column) + "\n";
    }
    return text;
}

// A 30 x 30 picture of five pairs of cells on a diagonal, each of which
// fits its clues turned the other way: mending it needs more cells than the
// search of every set can try within its time.
std::string ambiguouspicture()
{
    constexpr int SIDE = 30;
    std::vector<std::vector<int>> cells(SIDE, std::vector<int>(32));
    for (auto [r, c] : {std::pair{2, 3}, {9, 14}, {17, 6}, {24, 22}, {5, 25}})
        cells[r][c] = cells[r + 1][c + 1] = 1;
    std::string text = "pic.dat\r\n 30, 30\r\n";
    for (const auto& row : cells) {
        for (int g = 0; g < 32; g += 4) {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02x", row[g] << 6 | row[g + 1] << 4 | row[g + 2] << 2 | row[g + 3]);
            text += pair;
        }
        text += "\r\n";
    }
    return text + "\r\n";
}

// What a terminal shows of standard error in the end, the progress line's
// drawings taken out, with the line's texts; fails the test where other text
// comes while a drawing is shown, or one is left at the end.
std::string withoutprogress(const std::string& err, std::vector<std::string>& drawn)
{
    std::string rest;
    bool shown = false;
    for (std::size_t i = 0; i < err.size();) {
        if (err[i] != '\r') {
            EXPECT_FALSE(shown) << "written over the progress line at byte " << i << ":\n" << err;
            rest += err[i++];
            continue;
        }
        std::size_t end = err.find("\x1b[K", i);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a carriage return outside a drawing at byte " << i << ":\n" << err;
            return rest;
        }
        std::string text = err.substr(i + 1, end - i - 1);
        shown = !text.empty();
        if (shown)
            drawn.push_back(text);
        i = end + 3;
    }
    EXPECT_FALSE(shown) << "the progress line is left at the end:\n" << err;
    return rest;
}

// Each line as far as its first "(", and its numbers as N: what two runs of
// the same long work must share, whose guesses, times and pictures tried
// differ.
std::string shape(const std::string& text)
{
    std::string shaped;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        shaped += std::regex_replace(line.substr(0, line.find('(')), std::regex("[0-9]+"), "N") + "\n";
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return shaped;
}

Command in(const TempDir& dir, const std::vector<std::string>& args, bool terminal)
{
    Command command;
    command.args = args;
    command.dir = dir.path;
    command.terminal = terminal;
    return command;
}

const std::string PHASE = "(line logic|probing|searching|SAT solver|searching, SAT solver beside)";

TEST(LongWork, ShowsItsProgressOnATerminalOnly)
{
    if (std::string(TOVSOLVE_PROGRAM).empty() || std::string(TOVGEN_PROGRAM).empty())
        FAIL() << "tovsolve and tovgen are not built";
    TempDir dir;
    // Seeds whose puzzles the solver leaves undecided for more than 7 s.
    const unsigned seeds[] = {3, 5, 6};
    for (int k = 0; k < 3; ++k)
        dir.write("hard" + std::to_string(k) + ".non", hardpuzzle(seeds[k]));
    dir.write("pic.dat", ambiguouspicture());
    struct Case {
        std::vector<std::string> args;
        std::string line;  // every drawing of the progress line matches it
        bool quiet;        // standard error is empty without a terminal
    };
    const Case cases[] = {
        {{TOVSOLVE_PROGRAM, "-t", "1.5", "hard0.non"}, R"(tovsolve: hard0\.non, \d+ s, )" + PHASE, true},
        {{TOVSOLVE_PROGRAM, "-t", "0.6", "hard0.non", "hard1.non", "hard2.non"}, R"(tovsolve: [0-2] of 3 puzzles, \d+ s)",
         true},
        {{TOVSOLVE_PROGRAM, "-j", "2", "-t", "0.8", "hard0.non", "hard1.non", "hard2.non"},
         R"(tovsolve: [0-2] of 3 puzzles, \d+ s)", true},
        {{TOVSOLVE_PROGRAM, "--fix", "mended.dat", "-t", "1.5", "pic.dat"},
         R"(tovsolve: mending pic\.dat, \d+ s of at most 1\.5 s)", true},
        // It gives up within its time, saying so on standard error.
        {{TOVGEN_PROGRAM, "-s", "80x80", "--level", "hard", "-t", "1", "--seed", "1", "p.dat"},
         R"(tovgen: p\.dat, \d+ s of at most 1 s, )" + PHASE, false},
    };
    for (const Case& c : cases) {
        std::string shown = c.args[1];
        for (std::size_t i = 2; i < c.args.size(); ++i)
            shown += " " + c.args[i];
        Command terminal = in(dir, c.args, true), piped = in(dir, c.args, false);
        // Both at once: the work is measured in seconds.
        Process onterminal(terminal), onpipe(piped);
        Ran withline = onterminal.wait(), without = onpipe.wait();
        ASSERT_EQ(withline.status, without.status) << shown << "\n" << withline.describe() << without.describe();

        EXPECT_EQ(without.err.find_first_of("\r\x1b"), std::string::npos) << shown << "\n" << without.err;
        if (c.quiet) {
            EXPECT_EQ(without.err, "") << shown;
        }
        std::vector<std::string> drawn;
        std::string rest = withoutprogress(withline.err, drawn);
        EXPECT_FALSE(drawn.empty()) << shown << "\n" << withline.err;
        for (const std::string& text : drawn)
            EXPECT_TRUE(std::regex_match(text, std::regex(c.line))) << shown << ": " << text;
        EXPECT_EQ(shape(rest), shape(without.err)) << shown;
        EXPECT_EQ(shape(withline.out), shape(without.out)) << shown;
    }
}

TEST(LongWork, WorkOfLessThanHalfASecondShowsNothingOnATerminal)
{
    if (std::string(TOVSOLVE_PROGRAM).empty() || std::string(TOVGEN_PROGRAM).empty())
        FAIL() << "tovsolve and tovgen are not built";
    TempDir dir;
    dir.write("cup.non", "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n");
    const std::vector<std::string> commands[] = {
        {TOVSOLVE_PROGRAM, "cup.non"},
        // Each run replaces what the one before wrote.
        {TOVSOLVE_PROGRAM, "-f", "--fix", "cup.dat", "cup.non"},
        {TOVGEN_PROGRAM, "-f", "-s", "5x5", "--seed", "1", "five.dat"},
    };
    for (const auto& args : commands) {
        // The work must end within the half second for the case to hold: on
        // a machine too loaded for that, the run is tried again.
        Ran ran;
        for (int tries = 0; tries < 5; ++tries) {
            const auto start = std::chrono::steady_clock::now();
            ran = run(in(dir, args, true));
            if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(400))
                break;
        }
        Ran piped = run(args, {}, dir.path);
        EXPECT_EQ(ran.status, piped.status) << ran.describe();
        EXPECT_EQ(ran.err, piped.err) << ran.describe();
        EXPECT_EQ(ran.out, piped.out) << ran.describe();
    }
}

}  // namespace
