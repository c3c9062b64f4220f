// A puzzle's verdict line, how it was decided included, is the same on
// every run and however many puzzles are solved at a time: the search and
// the SAT solver take turns on one thread, measured in their own steps.
#include <gtest/gtest.h>

#include <dirent.h>

#include <regex>
#include <thread>

#include "fixtures.h"
#include "run_tovsolve.h"
#include "solver/solve.h"
#include "support/temp_dir.h"

using namespace solver;
using namespace foreign;
using namespace puzzles;

namespace {

// The lines without the CPU time each took, which is a measurement.
std::string accounts(const std::string& out)
{
    static const std::regex time(", [0-9]+\\.[0-9]+ s\\)");
    return std::regex_replace(out, time, ")");
}

int threadsnow()
{
    int threads = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks))
            threads += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return threads;
}

TEST(OneAccount, TheSameLineThirtyTimesOverAtOneJobAndAtEight)
{
    TempDir scratch;
    // Two puzzles decided by the SAT solver after turns of the search, one
    // by the search alone, one unique, one with a solution far from its
    // first (the SAT solver's windows).
    struct Drawn {
        int side, percent;
        unsigned seed;
    };
    const Drawn drawn[] = {{25, 40, 13}, {30, 40, 3}, {25, 45, 3}, {20, 55, 1}};
    std::vector<std::string> arguments{"-j", ""};
    for (const Drawn& d : drawn)
        arguments.push_back(scratch.write("p" + std::to_string(d.side) + "-" + std::to_string(d.seed) + ".non",
                                          non_text(clues_of(randompicture(d.side, d.side, d.seed, d.percent)))));
    Picture corners = emptypicture(20, 18);
    corners.set(0, 0, true);
    corners.set(17, 19, true);
    arguments.push_back(scratch.write("corners.non", non_text(clues_of(corners))));
    std::string first;
    for (const char* jobs : {"1", "8"})
        for (int run = 0; run < 30; ++run) {
            arguments[1] = jobs;
            Ran ran = run_tovsolve(arguments);
            ASSERT_EQ(ran.status, 2) << ran.describe();
            if (first.empty()) {
                first = accounts(ran.out);
                EXPECT_NE(first.find(" guesses + SAT, "), std::string::npos) << first;
            }
            ASSERT_EQ(accounts(ran.out), first) << "-j " << jobs << ", run " << run + 1;
        }
}

// The SAT solver works on the thread that solves the puzzle: no thread is
// started for it, whichever engine decides.
TEST(OneAccount, APuzzleIsSolvedOnItsOwnThreadAlone)
{
    const Picture drawn = randompicture(25, 25, 13, 40);
    Puzzle withfirst = clues_of(drawn);
    withfirst.drawn = drawn;  // one solution in hand: the SAT solver goes first
    const Puzzle puzzles[] = {withfirst, clues_of(randompicture(30, 30, 3, 40))};
    const int before = threadsnow();
    for (const Puzzle& puzzle : puzzles) {
        Verdict verdict = solvepuzzle(puzzle, SolveSettings());
        EXPECT_EQ(verdict.method, Method::sat);
        EXPECT_EQ(verdict.answer, Answer::multiple);
        EXPECT_EQ(threadsnow(), before);
    }
}

}  // namespace
