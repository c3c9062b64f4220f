// The programs together, as a maker uses them one after another: every one
// reads every puzzle kind, every file of tov's own that one writes names
// itself, and the titles and authors given on the command line reach the
// files that hold them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

// The cup, 6 x 3, with one solution, in every kind a puzzle is read from.
const std::string CUP_DAT = "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n";
const std::string CUP_NUM =
    "cup.num\r\n  6,  3\r\n2 2 0\r\n4 0\r\n2 0\r\n1 0\r\n2 0\r\n2 0\r\n2 0\r\n2 0\r\n1 0\r\nsample\r\n";
const std::string CUP_GAM = "cup.dat\r\n  6,  3\r\n0000\r\n0000\r\n0000\r\nsample\r\n";
const std::string CUP_NON = "width 6\nheight 3\nrows\n2,2\n4\n2\ncolumns\n1\n2\n2\n2\n2\n1\n";
const std::string CUP_XML = "<?xml version=\"1.0\"?>\n<puzzleset><puzzle type=\"grid\" defaultcolor=\"black\">\n"
                            "<color name=\"white\" char=\".\">fff</color><color name=\"black\" char=\"X\">000</color>\n"
                            "<clues type=\"columns\"><line><count>1</count></line><line><count>2</count></line>"
                            "<line><count>2</count></line><line><count>2</count></line><line><count>2</count></line>"
                            "<line><count>1</count></line></clues>\n"
                            "<clues type=\"rows\"><line><count>2</count><count>2</count></line>"
                            "<line><count>4</count></line><line><count>2</count></line></clues>\n"
                            "</puzzle></puzzleset>\n";

class Joins : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* program : {TOVSOLVE_PROGRAM, TOVCONV_PROGRAM, TOVGEN_PROGRAM, TOVPRINT_PROGRAM})
            if (std::string(program).empty())
                FAIL() << "the companion programs are not all built";
        std::filesystem::create_directory(dir / "pics");
        write_file(dir / "cup.dat", CUP_DAT);
        write_file(dir / "cup.num", CUP_NUM);
        write_file(dir / "cup.gam", CUP_GAM);
        write_file(dir / "cup.non", CUP_NON);
        write_file(dir / "cup.xml", CUP_XML);
        write_file(dir / "CUP.XML", CUP_XML);
        // Two cells on a diagonal: two pictures fit, one cell mends it.
        write_file(dir / "pair.dat", "pair.dat\r\n  3,  3\r\n400\r\n040\r\n000\r\nme\r\n");
        write_file(dir / "dots.pbm", "P1\n2 2\n1 0\n0 1\n");
    }

    Ran runin(const std::string& program, std::vector<std::string> args)
    {
        args.insert(args.begin(), program);
        return run(args, {}, dir.path);
    }

    // The first line of a file of tov's own, without its CR LF.
    std::string titleof(const std::string& name)
    {
        std::string text = read_file(dir / name);
        return text.substr(0, text.find('\r'));
    }

    TempDir dir;
};

TEST_F(Joins, EveryProgramReadsEveryPuzzleKind)
{
    for (const char* name : {"cup.dat", "cup.num", "cup.gam", "cup.non", "cup.xml", "CUP.XML"}) {
        SCOPED_TRACE(name);
        Ran solved = runin(TOVSOLVE_PROGRAM, {name});
        EXPECT_EQ(solved.status, 0) << solved.describe();
        EXPECT_TRUE(solved.out.starts_with(std::string(name) + ": unique (")) << solved.out;

        std::string page = "page-" + std::string(name) + ".pdf";
        Ran printed = runin(TOVPRINT_PROGRAM, {"-o", page, name});
        EXPECT_EQ(printed.status, 0) << printed.describe();
        EXPECT_TRUE(read_file(dir / page).starts_with("%PDF-")) << printed.describe();

        bool tonon = !std::string(name).ends_with(".non");
        std::string converted = "out-" + std::string(name) + (tonon ? ".non" : ".xml");
        Ran conv = runin(TOVCONV_PROGRAM, {name, converted});
        EXPECT_EQ(conv.status, 0) << conv.describe();
        EXPECT_NE(read_file(dir / converted).find(tonon ? "rows\n2,2\n4\n2\n" : "<count>4</count>"), std::string::npos)
            << read_file(dir / converted);
    }
}

// A picture or clue file written under a name of its own carries that name,
// without its folders, as its title, whatever the puzzle it came from was
// called: a game saved from it then plays it.
TEST_F(Joins, EveryFileOfTovsOwnWrittenNamesItself)
{
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::string written;
    };
    const Case cases[] = {
        {TOVSOLVE_PROGRAM, {"-o", "pics/solved.dat", "cup.num"}, "solved.dat"},
        {TOVSOLVE_PROGRAM, {"-o", "pics/solved.dat", "cup.gam"}, "solved.dat"},
        {TOVSOLVE_PROGRAM, {"-o", "pics/solved.dat", "cup.xml"}, "solved.dat"},
        {TOVSOLVE_PROGRAM, {"--fix", "pics/mended.dat", "pair.dat"}, "mended.dat"},
        {TOVSOLVE_PROGRAM, {"--fix", "pics/copy.dat", "cup.dat"}, "copy.dat"},
        {TOVCONV_PROGRAM, {"cup.dat", "pics/clues.num"}, "clues.num"},
        {TOVCONV_PROGRAM, {"cup.gam", "pics/picture.dat"}, "picture.dat"},
        {TOVCONV_PROGRAM, {"cup.non", "pics/picture.dat"}, "picture.dat"},
        {TOVGEN_PROGRAM, {"-s", "5x5", "--seed", "1", "pics/made.num"}, "made.num"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::filesystem::remove(dir / ("pics/" + c.written));
        Ran ran = runin(c.program, c.args);
        ASSERT_EQ(ran.status, 0) << ran.describe();
        EXPECT_EQ(titleof("pics/" + c.written), c.written);
        // A game saved beside it finds it, not the puzzle it was made from.
        write_file(dir / "pics/game.gam", c.written + "\r\n  0,  0\r\nme\r\n");
        Ran game = runin(TOVSOLVE_PROGRAM, {"pics/game.gam"});
        EXPECT_EQ(game.status, 0) << game.describe();
    }
}

TEST_F(Joins, TitlesAndAuthorsGivenReachTheFilesThatHoldThem)
{
    const std::string by = "\x92\xB9\x8E\x52";  // 鳥山 in Shift-JIS
    struct Case {
        std::string program;
        std::vector<std::string> args;
        int status;
        std::string file;  // written, "" when nothing is
        std::string holds;  // a part of the file, or of standard error when nothing is written
    };
    const Case cases[] = {
        {TOVCONV_PROGRAM, {"--title", "Heart ♥", "--author", "山田 花子", "cup.dat", "t.non"}, 0, "t.non",
         "title \"Heart ♥\"\nby \"山田 花子\"\n"},
        {TOVCONV_PROGRAM, {"--title", "Heart", "--author", "Zoë", "cup.num", "t.xml"}, 0, "t.xml",
         "<title>Heart</title>\n<author>Zoë</author>\n"},
        // Tov's own files hold the author in Shift-JIS; their title is their name.
        {TOVCONV_PROGRAM, {"--author", "鳥山", "cup.dat", "t.num"}, 0, "t.num", "\r\n" + by + "\r\n"},
        {TOVCONV_PROGRAM, {"--author", "鳥山", "cup.non", "t.dat"}, 0, "t.dat", "\r\n" + by + "\r\n"},
        {TOVCONV_PROGRAM, {"--author", std::string(45, 'a'), "cup.dat", "t.dat"}, 0, "t.dat",
         "\r\n" + std::string(39, 'a') + "\r\n"},
        // An image has no author; one given is written.
        {TOVCONV_PROGRAM, {"dots.pbm", "t.dat"}, 0, "t.dat", "\r\n10\r\n\r\n"},
        {TOVCONV_PROGRAM, {"--author", "Ann", "dots.pbm", "t.dat"}, 0, "t.dat", "\r\n10\r\nAnn\r\n"},
        {TOVCONV_PROGRAM, {"--title", "Heart", "cup.dat", "t.dat"}, 1, "",
         "tovconv: --title is written to a .non or .xml file, and the output is a picture file\n"},
        {TOVCONV_PROGRAM, {"--author", "Ann", "cup.dat", "t.png"}, 1, "",
         "tovconv: --author is written to a .non, .xml or tov's own file, and the output is a PNG image\n"},
        {TOVGEN_PROGRAM, {"-s", "5x5", "--seed", "1", "--title", "Week 1", "--author", "Zoë", "t.non"}, 0, "t.non",
         "title \"Week 1\"\nby \"Zoë\"\n"},
        {TOVGEN_PROGRAM, {"-s", "5x5", "--seed", "1", "t.xml"}, 0, "t.xml", "<title>t</title>\n<color"},
        {TOVGEN_PROGRAM, {"-s", "5x5", "--seed", "1", "--author", "鳥山", "t.dat"}, 0, "t.dat", "\r\n" + by + "\r\n"},
        {TOVGEN_PROGRAM, {"-s", "5x5", "--title", "Week", "t.num"}, 1, "",
         "tovgen: --title is written to a .non or .xml file, and the output is a clue file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " ... " + c.args.back());
        for (const char* name : {"t.non", "t.xml", "t.num", "t.dat", "t.png"})
            std::filesystem::remove(dir / name);
        Ran ran = runin(c.program, c.args);
        ASSERT_EQ(ran.status, c.status) << ran.describe();
        if (c.file.empty()) {
            EXPECT_EQ(ran.err, c.holds);
            for (const char* name : {"t.num", "t.dat", "t.png"})
                EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
            continue;
        }
        std::string text = read_file(dir / c.file);
        EXPECT_NE(text.find(c.holds), std::string::npos) << text;
        if (c.file.ends_with(".dat") || c.file.ends_with(".num")) {
            EXPECT_EQ(titleof(c.file), c.file);
        }
    }
}

}  // namespace
