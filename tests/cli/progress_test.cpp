// The progress line's words, and when it is drawn, on a clock the test moves.
#include <gtest/gtest.h>

#include "cli/progress.h"

namespace {

using namespace std::chrono_literals;
using cli::Progress;
using cli::ProgressDisplay;

TEST(Progress, SaysThePartsTheWorkHas)
{
    struct Case {
        Progress progress;
        std::chrono::milliseconds elapsed;
        std::string text;
    };
    const Case cases[] = {
        {{"", 3, 40, 0, ""}, 12'900ms, "tovsolve: 3 of 40 puzzles, 12 s"},
        {{"", 0, 1, 0, ""}, 500ms, "tovsolve: 0 s"},
        {{"bird.dat", 0, 1, 0, "probing"}, 46'000ms, "tovsolve: bird.dat, 46 s, probing"},
        {{"mending bird.dat", 0, 0, 10, ""}, 3'000ms, "tovsolve: mending bird.dat, 3 s of at most 10 s"},
        {{"", 1, 2, 0.5, ""}, 700ms, "tovsolve: 1 of 2 puzzles, 0 s of at most 0.5 s"},
        // A name cannot move the cursor.
        {{"a\x1b[2Jb.dat", 0, 1, 0, ""}, 1s, "tovsolve: a\\x1b[2Jb.dat, 1 s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli::progress_text("tovsolve", c.progress, c.elapsed), c.text);
}

TEST(Progress, DrawsLateAtMostFourTimesASecondAndOnlyWhatChanged)
{
    const auto start = ProgressDisplay::Clock::time_point{} + 1000s;
    ProgressDisplay display("tovgen", start);
    Progress progress{"", 0, 5, 0, ""};
    struct Step {
        std::chrono::milliseconds at;
        std::size_t done;
        std::string written;
    };
    const Step steps[] = {
        {0ms, 0, ""},      // work that ends this soon shows nothing
        {499ms, 1, ""},
        {500ms, 1, "\rtovgen: 1 of 5 puzzles, 0 s\x1b[K"},
        {600ms, 2, ""},    // too soon after the last
        {750ms, 2, "\rtovgen: 2 of 5 puzzles, 0 s\x1b[K"},
        {900ms, 2, ""},
        {1100ms, 2, "\rtovgen: 2 of 5 puzzles, 1 s\x1b[K"},
        {1500ms, 2, ""},   // says what it says already
        {1900ms, 2, ""},
        {2000ms, 2, "\rtovgen: 2 of 5 puzzles, 2 s\x1b[K"},
    };
    for (const Step& step : steps) {
        progress.done = step.done;
        EXPECT_EQ(display.update(progress, start + step.at, 80), step.written) << step.at.count() << " ms";
    }
    EXPECT_EQ(display.erase(), "\r\x1b[K");
    EXPECT_EQ(display.erase(), "");
    // Once erased, the line comes back as soon as it may: output between
    // drawings does not make them come more often.
    EXPECT_EQ(display.update(progress, start + 2100ms, 80), "");
    EXPECT_EQ(display.update(progress, start + 2250ms, 80), "\rtovgen: 2 of 5 puzzles, 2 s\x1b[K");
}

TEST(Progress, FitsTheTerminalLessOneColumnNeverCuttingACharacter)
{
    struct Case {
        std::string what;
        int columns;
        std::string shown;
    };
    const Case cases[] = {
        {"bird.dat", 20, "tovsolve: bird.dat,"},
        {"bird.dat", 80, "tovsolve: bird.dat, 9 s"},
        // Japanese counts two columns a character.
        {"鳥鳥鳥.dat", 17, "tovsolve: 鳥鳥鳥"},
        {"鳥鳥鳥.dat", 16, "tovsolve: 鳥鳥"},
        {"Zoë.dat", 14, "tovsolve: Zoë"},
    };
    for (const Case& c : cases) {
        auto start = ProgressDisplay::Clock::time_point{};
        ProgressDisplay display("tovsolve", start);
        EXPECT_EQ(display.update({c.what, 0, 1, 0, ""}, start + 9s, c.columns), "\r" + c.shown + "\x1b[K")
            << c.what << " in " << c.columns;
    }
}

}  // namespace
