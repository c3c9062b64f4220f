// -j beyond the cores a program may use runs only as many at once as there
// are cores, says so in one line, and gives the same results.
#include <gtest/gtest.h>
#include <sched.h>

#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

// One processor this test may run on, for taskset to hold a program to it.
std::string onecpu()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return "0";
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            return std::to_string(cpu);
    return "0";
}

Ran onone(const std::vector<std::string>& args, const std::string& dir)
{
    std::vector<std::string> held{"taskset", "-c", onecpu()};
    held.insert(held.end(), args.begin(), args.end());
    return run(held, {{"LANGUAGE", ""}, {"LC_ALL", "C"}}, dir);
}

TEST(Jobs, MoreThanTheCoresRunAsManyAsThereAreAndSaySo)
{
    struct Case {
        std::string program, path;
        std::vector<std::string> args;  // after -j N
    };
    const std::vector<Case> cases{
        {"tovsolve", TOVSOLVE_PROGRAM, {"cup.non", "two.non", "cup.non"}},
        {"tovgen", TOVGEN_PROGRAM, {"-s", "6x6", "-n", "3", "--seed", "11", "-"}},
    };
    for (const Case& c : cases) {
        if (c.path.empty()) {
            ADD_FAILURE() << "a program of the table is not built";
            continue;
        }
        TempDir dir;
        write_file(dir / "cup.non", "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n");
        write_file(dir / "two.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
        auto with = [&](const std::string& jobs) {
            std::vector<std::string> args{c.path, "-j", jobs};
            args.insert(args.end(), c.args.begin(), c.args.end());
            return onone(args, dir.path);
        };
        Ran one = with("1");
        Ran many = with("256");
        const std::string notice = c.program + ": -j 256: running 1 at once, the core of this machine\n";
        ASSERT_TRUE(many.err.starts_with(notice)) << many.describe();
        EXPECT_EQ(one.err.find("at once"), std::string::npos) << one.describe();
        EXPECT_EQ(many.status, one.status) << many.describe();
        // The seconds each verdict took may differ; the rest may not.
        auto untimed = [](std::string text) {
            for (std::size_t at; (at = text.find(" s)")) != std::string::npos;) {
                std::size_t from = text.rfind(", ", at);
                text.erase(from, at + 3 - from);
            }
            return text;
        };
        EXPECT_EQ(untimed(many.out), untimed(one.out)) << many.describe();
        EXPECT_EQ(untimed(many.err.substr(notice.size())), untimed(one.err)) << many.describe();
        EXPECT_FALSE(one.out.empty()) << one.describe();
    }
}

}  // namespace
