// A title or an author longer than a page shows is cut, and every program
// that reads the puzzle says so, once, naming the file.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

TEST(CutTexts, EveryProgramWarnsWhenItCutsATitleOrAnAuthor)
{
    TempDir dir;
    // One character over the title's limit of 256, and an author well past its own, so both
    // warnings are due.
    write_file(dir / "long.non", "title \"" + std::string(257, 't') + "\"\nby \"" + std::string(300, 'a') +
                                     "\"\nwidth 2\nheight 1\nrows\n1\ncolumns\n1\n0\n");
    // Exactly 256 characters are the most that pass uncut, so this file must draw no warning.
    write_file(dir / "short.non", "title \"" + std::string(256, 't') + "\"\nwidth 2\nheight 1\nrows\n1\ncolumns\n1\n0\n");
    const std::vector<std::vector<std::string>> cases{
        {TOVSOLVE_PROGRAM, "NAME"},
        {TOVCONV_PROGRAM, "NAME", "out.xml"},
        {TOVPRINT_PROGRAM, "-o", "out.pdf", "NAME"},
    };
    for (const auto& args : cases) {
        // An empty path means the program was not built, and it is left out.
        if (args[0].empty())
            continue;
        for (const std::string name : {"long.non", "short.non"}) {
            Command command;
            command.args = args;
            // NAME is replaced in the copy, so args still holds it for the second file.
            for (std::string& arg : command.args)
                if (arg == "NAME")
                    arg = name;
            command.env = {{"PATH", "/nonexistent"}};
            command.dir = dir.path;
            command.limit = std::chrono::seconds(30);
            const Ran ran = run(command);
            EXPECT_EQ(ran.status, 0) << ran.describe();
            const std::string program = args[0].substr(args[0].rfind('/') + 1);
            const std::string warnings =
                name == "long.non" ? program + ": long.non: the title is cut to its first 256 characters\n" + program +
                                         ": long.non: the author is cut to its first 256 characters\n"
                                   : "";
            // The whole of standard error is compared, so a repeated warning or another order
            // fails too.
            EXPECT_EQ(ran.err, warnings) << ran.describe();
            // The next run writes the same names, and the programs refuse to replace a standing
            // file without -f.
            std::remove((dir / "out.xml").c_str());
            std::remove((dir / "out.pdf").c_str());
        }
    }
}

}  // namespace
