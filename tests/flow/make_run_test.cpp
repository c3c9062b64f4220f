// scripts/run.sh, what `make run` starts: tov from a build folder, with that
// build's programs first on PATH so that a print program named by its name is
// the one built beside tov.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/program.h"
#include "support/temp_dir.h"
#include "support/tov_headless.h"

namespace {

namespace fs = std::filesystem;

TEST(MakeRun, ThePrintProgramIsTheBuildsOwn)
{
    TempDir dir;
    // A build folder of its own, so that the run's copies of the examples
    // land here and not in the real build.
    fs::create_directories(dir / "build/bin");
    for (const char* program : {"tov", "tovprint"})
        fs::copy_file(std::string(TOV_BINARY_DIR) + "/bin/" + program, dir / ("build/bin/" + std::string(program)));
    fs::create_directories(dir / "elsewhere");
    // A tovprint found on the caller's PATH is not the one that runs.
    write_file(dir / "elsewhere/tovprint", "#!/bin/sh\necho elsewhere > \"$TOVPRINT_OUT\"\nexit 9\n", true);
    write_file(dir / "play.script", endnosave() + "key y\n");

    Ran ran = run({TOV_SOURCE_DIR "/scripts/run.sh", dir / "build", "-ptovprint", "bird.dat"},
                  {{"PATH", dir / "elsewhere" + ":/usr/bin:/bin"},
                   {"TOV_INPUT", dir / "play.script"},
                   {"TOVPRINT_OUT", dir / "bird.pdf"}},
                  dir.path);
    EXPECT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(read_file(dir / "bird.pdf").substr(0, 5), "%PDF-") << ran.describe();
    // The 50 x 30 bird takes two pages at cells a pencil can fill.
    EXPECT_TRUE(contains(ran.out + ran.err, "tovprint: 2 pages written to " + dir / "bird.pdf")) << ran.describe();
}

}  // namespace
