// A batch delivers: a level rare at a size is made on purpose, the puzzles
// that could not be made are told before any is written, and the ones made
// are numbered without a gap.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/program.h"
#include "support/temp_dir.h"
#include "tovgen/deliver.h"
#include "tovgen/output.h"

using namespace foreign;
using namespace tovgen;

TEST(Batch, TwentyHardPuzzlesOfTenByTenAreAllMade)
{
    TempDir dir;
    // The time given is no matter here, only the puzzles made: a sanitizer's
    // build takes many times as long as a release.
    Command command;
    command.args = {TOVGEN_PROGRAM, "-s", "10x10", "--level", "hard", "--seed", "1", "-n", "20", "-j", "8", "-t", "3600",
                    "t.non"};
    command.dir = dir.path;
    command.limit = std::chrono::minutes(30);
    Ran made = run(command);
    ASSERT_EQ(made.status, 0) << made.describe();
    EXPECT_EQ(made.err, "");
    std::vector<std::string> names;
    for (int k = 1; k <= 20; ++k)
        names.push_back(numberedname("t.non", k, 20));
    for (const std::string& name : names)
        EXPECT_NE(made.out.find(name + ": unique ("), std::string::npos) << name;
    // Each is hard as tovsolve judges the file: search or SAT, never line
    // logic or probing alone.
    std::vector<std::string> args = {TOVSOLVE_PROGRAM};
    args.insert(args.end(), names.begin(), names.end());
    Ran solved = run(args, {}, dir.path);
    EXPECT_EQ(solved.status, 0) << solved.describe();
    for (const std::string& name : names) {
        std::size_t at = solved.out.find(name + ": unique (");
        ASSERT_NE(at, std::string::npos) << solved.out;
        std::string how = solved.out.substr(at + name.size() + 10, 4);
        EXPECT_TRUE(how == "SAT," || std::isdigit(static_cast<unsigned char>(how[0]))) << solved.out.substr(at, 60);
    }
}

TEST(Batch, ThePuzzlesNotMadeAreToldFirstAndTheOthersNumberedWithoutAGap)
{
    TempDir dir;
    Options options;
    options.count = 4;
    options.level = Level::hard;
    options.output = dir / "p.dat";
    std::vector<Request> requests(4);
    std::vector<Made> made(4);
    for (std::size_t k = 0; k < 4; ++k) {
        requests[k].seed = 10 + k;
        requests[k].level = Level::hard;
        requests[k].look.width = 2;
        requests[k].look.height = 1;
        requests[k].budget = 5;
    }
    // Puzzles 1 and 3 are made; 2 ran out of pictures, 4 of time.
    for (std::size_t k : {0u, 2u}) {
        Picture picture = emptypicture(2, 1);
        picture.set(0, k == 0 ? 0 : 1, true);
        made[k].picture = picture;
    }
    made[1].pictures = MAXPICTURES;
    made[3].pictures = 7;
    std::vector<std::string> names;
    for (int k = 1; k <= 4; ++k)
        names.push_back(numberedname(options.output, k, 4));

    std::vector<std::string> events;
    int status = deliver(
        made, requests, names, options, [&](const std::string& message) { events.push_back("complain: " + message); },
        [&](const std::string& name, const std::string& preview, const std::string& line) {
            events.push_back("told " + name + preview + ": " + line);
        });
    EXPECT_EQ(status, 1);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0], "complain: puzzle 2 of 4: no hard puzzle of 2 x 1 found in 2000 pictures, the most tovgen "
                         "draws for one (seed 11); try another seed, size, level or density");
    EXPECT_EQ(events[1], "complain: puzzle 4 of 4: no hard puzzle of 2 x 1 found in 7 pictures before the 5 seconds "
                         "ran out (seed 13); try another seed, size, level or density, or more time with -t");
    EXPECT_EQ(events[2], "complain: 2 of 4 puzzles could not be made; the other 2 are written, numbered on from 1");
    EXPECT_TRUE(events[3].starts_with("told " + names[0] + ": " + names[0] + ": unique (")) << events[3];
    EXPECT_TRUE(events[3].ends_with(", hard, seed 10\n")) << events[3];
    EXPECT_TRUE(events[4].starts_with("told " + names[1] + ": " + names[1] + ": unique (")) << events[4];
    EXPECT_TRUE(events[4].ends_with(", hard, seed 12\n")) << events[4];
    EXPECT_EQ(read_file(names[0]), "p-001.dat\r\n  2,  1\r\n40\r\n\r\n");
    EXPECT_EQ(read_file(names[1]), "p-002.dat\r\n  2,  1\r\n10\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(names[2]));
    EXPECT_FALSE(std::filesystem::exists(names[3]));
}
