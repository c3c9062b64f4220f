// The help printed from an option table: each row's names and value, its
// help line at the column, continued lines under it, a label too long for
// the column followed by two blanks, and the texts around the options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/help.h"
#include "cli/readers.h"

namespace {

TEST(Help, EachRowOfTheTableIsOneEntryAtTheColumn)
{
    bool on = false;
    const std::vector<cli::Option> table = {
        {"", 't', "SECONDS", "time limit", cli::flag(on)},
        {"", 'v', "", "draw it", cli::flag(on)},
        {"taai", 0, "FILE", "read a TAAI file", cli::flag(on)},
        {"sat-after", 0, "N", "guesses before\nthe SAT solver\nalone", cli::flag(on)},
        {"solution", 's', "", "add the answers", cli::flag(on)},
        {"version", 0, "", "the version", cli::flag(on)},
    };
    EXPECT_EQ(cli::help_text(table, {"Usage: prog [-t SECONDS] FILE\n", "Exit status: 0.\n", 15}),
              "Usage: prog [-t SECONDS] FILE\n"
              "  -t SECONDS   time limit\n"
              "  -v           draw it\n"
              "  --taai FILE  read a TAAI file\n"
              "  --sat-after N  guesses before\n"
              "               the SAT solver\n"
              "               alone\n"
              "  -s, --solution  add the answers\n"
              "  --version    the version\n"
              "Exit status: 0.\n");
    // Nothing after the options: the text ends with them.
    EXPECT_EQ(cli::help_text(std::vector<cli::Option>(table.begin() + 1, table.begin() + 2), {"Usage: prog\n", "", 8}),
              "Usage: prog\n"
              "  -v    draw it\n");
}

}  // namespace
