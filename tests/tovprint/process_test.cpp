// Running lp and lpstat: a program that runs too long or talks without end
// is stopped, its whole process group with it when its output is read.
#include <gtest/gtest.h>

#include <chrono>

#include "tovprint/process.h"

namespace {

using namespace std::chrono_literals;
using tovprint::RunResult;

struct RunCase {
    const char* name;
    const char* script;  // for sh -c
    bool capture;
    int status;
    bool timed_out, talked_on;
    std::size_t output;  // bytes of output kept
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class Running : public testing::TestWithParam<RunCase> {};

TEST_P(Running, EndsWithinItsLimitAndItsCap)
{
    const RunCase& c = GetParam();
    const tovprint::Run run{{"sh", "-c", c.script}, {}, c.capture, 500ms, 1000};
    const auto started = std::chrono::steady_clock::now();
    const RunResult result = tovprint::run_program("/bin/sh", run);
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.timed_out, c.timed_out);
    EXPECT_EQ(result.talked_on, c.talked_on);
    EXPECT_EQ(result.output.size(), c.output);
    EXPECT_LT(took, 5s) << "a child left running holds the output open";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Running,
    testing::Values(RunCase{"EndsInTime", "printf ab; exit 3", true, 3, false, false, 2},
                    RunCase{"EndsInTimeUnread", "exit 4", false, 4, false, false, 0},
                    RunCase{"OutputLeftInThePipeAtItsEnd", "head -c 900 /dev/zero", true, 0, false, false, 900},
                    // Killed alone: it stays in the caller's process group.
                    RunCase{"HangsUnread", "exec sleep 30", false, 128 + 9, true, false, 0},
                    // The shell waits for its child, which holds the output open.
                    RunCase{"HangsWithAChild", "printf a; sleep 30; :", true, 128 + 9, true, false, 1},
                    RunCase{"TalksWithoutEnd", "while :; do echo 'system default destination: x'; done", true,
                            128 + 9, false, true, 1000},
                    RunCase{"ClosesItsOutputAndHangs", "exec >&-; sleep 30", true, 128 + 9, true, false, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
