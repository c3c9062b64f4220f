// What tovprint refuses to write as a web page, and how it says so.
#include <gtest/gtest.h>

#include <unistd.h>

#include "puzzle_files.h"
#include "screens.h"
#include "web_page.h"

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;
const Rows CUP = {"##..##", ".####.", "..##.."};

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;  // DIR/ is the test's folder
    std::map<std::string, std::string> env;
    std::string says;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

std::string in_dir(const TempDir& dir, std::string text)
{
    for (std::size_t at; (at = text.find("DIR/")) != std::string::npos;)
        text.replace(at, 4, dir.path + "/");
    return text;
}

class WebRefusal : public testing::TestWithParam<RefusalCase> {};

// Nothing is written, and a file the output would replace is left as it was.
TEST_P(WebRefusal, WritesNothingAndSaysWhy)
{
    const RefusalCase& c = GetParam();
    TempDir dir;
    save_screen(dir / "screen.png", puzzle_screen(CUP));
    const std::string cup = dir.write("cup.num", clue_file("cup.num", CUP, "sample"));
    dir.write("two.num", clue_file("two.num", {"#.", ".#"}, ""));
    ASSERT_EQ(symlink(cup.c_str(), (dir / "linked.html").c_str()), 0);
    std::vector<std::string> args = {TOVPRINT};
    for (const std::string& arg : c.args)
        args.push_back(in_dir(dir, arg));
    std::map<std::string, std::string> env = {{"PATH", "/nonexistent"}};
    for (const auto& [name, value] : c.env)
        env[name] = in_dir(dir, value);
    const std::vector<std::string> before = dir.names();

    Ran ran = run(args, env);
    EXPECT_EQ(ran.status, 1) << ran.describe();
    EXPECT_EQ(ran.out, "");
    EXPECT_NE(ran.err.find(in_dir(dir, c.says)), std::string::npos) << ran.describe();
    EXPECT_EQ(dir.names(), before);
    EXPECT_EQ(read_file(cup), clue_file("cup.num", CUP, "sample"));
}

INSTANTIATE_TEST_SUITE_P(
    WebBook, WebRefusal,
    testing::Values(
        RefusalCase{"ScreenNamed",
                    {"-o", "DIR/book.html", "DIR/screen.png"},
                    {},
                    "tovprint: DIR/screen.png: a screen holds no puzzle to play: a web page needs puzzle files\n"},
        RefusalCase{"ScreenFromTov",
                    {},
                    {{"TOV_SCREEN", "DIR/screen.png"}, {"TOVPRINT_OUT", "DIR/book.htm"}},
                    "tovprint: DIR/screen.png: a screen holds no puzzle to play: a web page needs puzzle files\n"},
        // tov's puzzle that cannot be read is told, not its screen printed.
        RefusalCase{"UnreadablePuzzleFromTov",
                    {},
                    {{"TOV_PUZZLE", "DIR/missing.num"}, {"TOV_SCREEN", "DIR/screen.png"}, {"TOVPRINT_OUT", "DIR/b.html"}},
                    "DIR/missing.num"},
        RefusalCase{"OutputIsAnInput", {"-o", "DIR/linked.html", "DIR/cup.num"}, {}, "is a file this run reads"},
        RefusalCase{"SolutionOfCluesTwoPicturesFit",
                    {"--solution", "-o", "DIR/book.html", "DIR/cup.num", "DIR/two.num"},
                    {},
                    "DIR/two.num: more than one picture fits the clues, so there is no answer to print"},
        RefusalCase{"NameOfNoKnownKind",
                    {"-o", "DIR/book.xhtml", "DIR/cup.num"},
                    {},
                    "DIR/book.xhtml: the output's name must end in .pdf (a PDF), .png (an image) or .html (a web "
                    "page)\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
