// The funnel every main runs through, in a child process each: the work's
// status; an exception told and turned into status 1; a standard output that
// could not be written told with its reason and turned into status 1, also
// for a program that ends by _exit through plat::program_end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "cli/run.h"
#include "system/standard_output.h"

namespace {

// Runs the funnel around `work` with standard output on `output`, and ends
// the child with the status it gives.
template <typename Work>
[[noreturn]] void funnel(const char* output, Work work)
{
    if (!std::freopen(output, "w", stdout))
        std::_Exit(99);
    std::exit(cli::run("prog", work));
}

TEST(RunDeathTest, TheWorksStatusWhenAllWentOut)
{
    EXPECT_EXIT(funnel("/dev/null", [] { plat::write_stdout("a line\n"); return 3; }), testing::ExitedWithCode(3),
                "^$");
}

TEST(RunDeathTest, AnExceptionIsToldAndIsStatusOne)
{
    EXPECT_EXIT(funnel("/dev/null", []() -> int { throw std::runtime_error("the disk caught fire"); }),
                testing::ExitedWithCode(1), "^prog: the disk caught fire\n$");
    EXPECT_EXIT(funnel("/dev/null", []() -> int { throw std::bad_alloc(); }), testing::ExitedWithCode(1),
                "^prog: out of memory\n$");
}

TEST(RunDeathTest, AFailedStandardOutputIsToldWithItsReasonAndIsStatusOne)
{
    const char* const told = "^prog: standard output: No space left on device\n$";
    // Written through the kept writer, or left in stdio's buffer by printf:
    // the reason is named either way, whatever status the work gave.
    EXPECT_EXIT(funnel("/dev/full", [] { plat::write_stdout("a line\n"); return 0; }), testing::ExitedWithCode(1),
                told);
    EXPECT_EXIT(funnel("/dev/full", [] { std::printf("a line\n"); return 2; }), testing::ExitedWithCode(1), told);
    // A write that failed before a later flush went through is still named.
    EXPECT_EXIT(funnel("/dev/full",
                       [] {
                           plat::write_stdout("a line\n");
                           std::fflush(stdout);
                           return 0;
                       }),
                testing::ExitedWithCode(1), told);
    // Nothing written: nothing fails.
    EXPECT_EXIT(funnel("/dev/full", [] { return 0; }), testing::ExitedWithCode(0), "^$");
}

TEST(RunDeathTest, AProgramEndingByExitEndsThroughTheSameCheck)
{
    EXPECT_EXIT(funnel("/dev/full",
                       []() -> int {
                           plat::write_stdout("a screen's text\n");
                           _exit(plat::program_end(0));
                       }),
                testing::ExitedWithCode(1), "^prog: standard output: No space left on device\n$");
    EXPECT_EXIT(funnel("/dev/null",
                       []() -> int {
                           plat::write_stdout("a screen's text\n");
                           _exit(plat::program_end(130));
                       }),
                testing::ExitedWithCode(130), "^$");
}

}  // namespace
