// The manual pages: clean roff, every option and variable told, and each
// naming the other programs; the README naming all five where it installs them.
#include <gtest/gtest.h>

#include "tovprint/process.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "system/program_search.h"

namespace {

// A page's path below the source folder, and the pieces of text its source must contain.
struct ManPage {
    const char* file;
    std::vector<const char*> told;  // as the roff source spells them
};

// Words are sought in the roff source, not in the rendered page, so an option's hyphens are
// spelled \- there and "\\-" in C++. The lists are kept by hand: a new option or variable is
// checked only once it is added here.
TEST(ManPages, RenderWithoutWarningsAndTellEveryOptionAndVariable)
{
    const ManPage pages[] = {
        {"man/tov.1",
         {"\\-n", "\\-e", "\\-p", "TOV_INPUT", "TOV_SCREEN", "TOV_TEXT", "TOV_SCALE", "TOV_FONT", "TOVPRINT_OUT",
          "PAPERSIZE", "PATH", "LANGUAGE", "LC_MESSAGES", "tovarin.mo", ".SH EXIT STATUS", ".SH FILES",
          ".SH EXAMPLES", "5050", ".BR tovsolve (1)"}},
        {"man/tovprint.1",
         {"\\-o", "\\-h", "\\-\\-solution", "\\-\\-paper", "\\-\\-landscape", "\\-\\-per\\-page",
          "\\-\\-strict", "PAPERCONF", "TOV_PUZZLE", "TOV_SCREEN", "TOVPRINT_OUT", "PAPERSIZE", "LPDEST",
          "PRINTER", "/etc/papersize", "LANGUAGE", ".SH EXIT STATUS", ".SH EXAMPLES", "tovprint\\-2.pdf"}},
        {"man/tovsolve.1",
         {"\\-t", "\\-v", "\\-o", "\\-j", "\\-\\-taai", "\\-\\-force", "\\-\\-sat\\-after", "\\-h", "unique",
          "multiple", "none", "undecided", "line logic", "probing", "guesses", "SAT, ", ".dat", ".num", ".gam", ".non",
          "LANGUAGE", ".SH EXIT STATUS", ".B 4\n", ".SH EXAMPLES", ".SH SEE ALSO", "tov \\-n", "tovprint"}},
        {"man/tovconv.1",
         {"\\-t", "\\-\\-first", "\\-\\-index", "\\-\\-fit", "\\-\\-cell", "\\-\\-force", "\\-\\-threshold",
          "\\-\\-scale", "\\-h", ".dat", ".num", ".gam", ".non", ".xml", ".png", ".pbm",
          "Shift-JIS", "39 bytes", "80 x 80", ".SH EXIT STATUS",
          "LANGUAGE", ".B 4\n", ".SH EXAMPLES", ".SH SEE ALSO", "tovsolve bird.dat"}},
        {"man/tovgen.1",
         {"\\-s", "\\-\\-level", "\\-\\-seed", "\\-\\-density", "\\-\\-symmetric", "\\-n", "\\-j", "\\-t",
          "\\-\\-force", ".dat", ".num", ".non", ".xml", ".SH EXIT STATUS", ".SH SEE ALSO"}},
    };
    // Without groff the test fails instead of being skipped.
    std::string groff = plat::find_program("groff").path;
    ASSERT_FALSE(groff.empty()) << "groff (groff-base) is needed";
    for (const ManPage& page : pages) {
        std::string path = std::string(TOV_SOURCE_DIR) + "/" + page.file;
        // -ww turns on every warning and -z drops the rendered page. A warning does not change
        // groff's exit status, so standard error has to be empty as well.
        Ran ran = run({groff, "-man", "-ww", "-z", path});
        EXPECT_EQ(ran.status, 0) << page.file;
        EXPECT_EQ(ran.err, "") << page.file;
        std::string source = read_file(path);
        for (const char* word : page.told)
            EXPECT_NE(source.find(word), std::string::npos) << page.file << " does not tell " << word;
    }
}

// Both tests below go through this list, so a program added here needs its manual page, its line
// in the others' SEE ALSO and its place in the README.
const char* const PROGRAMS[] = {"tov", "tovsolve", "tovconv", "tovgen", "tovprint"};

// The text from the heading `heading` to the next heading of its level or
// higher, empty when there is none.
std::string section(const std::string& text, const std::string& heading, const std::string& next)
{
    std::size_t from = text.find(heading);
    if (from == std::string::npos)
        return "";
    // The search starts past the heading, which would otherwise match itself as the next one. The
    // last section has no next heading and runs to the end of the text; the result includes its
    // own heading.
    std::size_t to = text.find(next, from + heading.size());
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

TEST(ManPages, EachNamesTheOtherFourUnderSeeAlso)
{
    for (const char* program : PROGRAMS) {
        const std::string page = std::string("man/") + program + ".1";
        const std::string see_also = section(read_file(std::string(TOV_SOURCE_DIR) + "/" + page), ".SH SEE ALSO\n", "\n.SH ");
        ASSERT_FALSE(see_also.empty()) << page;
        // The equality checks both ways: on tovsolve's page the four others must be found and
        // tovsolve itself must not. The " (1)" right after the name keeps "tov" from being found
        // in "tovsolve".
        for (const char* other : PROGRAMS)
            EXPECT_EQ(see_also.find(std::string(".BR ") + other + " (1)") != std::string::npos,
                      std::string(other) != program)
                << page << " and " << other;
    }
}

TEST(Readme, InstallingNamesEveryProgramAndItsManualPage)
{
    // The space in "\n## " lets the section run on through "###" headings, which belong to it.
    const std::string installing = section(read_file(std::string(TOV_SOURCE_DIR) + "/README.md"), "\n## Installing\n", "\n## ");
    ASSERT_FALSE(installing.empty());
    for (const char* program : PROGRAMS) {
        // The backquotes on both sides make this the bare name: neither `tovsolve` nor `man tov`
        // counts as `tov`, so the next check needs a mention of its own.
        EXPECT_NE(installing.find(std::string("`") + program + "`"), std::string::npos) << program;
        EXPECT_NE(installing.find(std::string("`man ") + program + "`"), std::string::npos) << program;
    }
}

}  // namespace
