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
    // The images of the cup, as tovconv writes them.
    for (const char* image : {"cup.png", "CUP.PBM"})
        ASSERT_EQ(runin(TOVCONV_PROGRAM, {"cup.dat", image}).status, 0) << image;
    for (const char* name : {"cup.dat", "cup.num", "cup.gam", "cup.non", "cup.xml", "CUP.XML", "cup.png", "CUP.PBM"}) {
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

// A folder's name, whatever letters it holds, never decides a file's kind:
// each program takes a file under it as it takes the file alone, given by a
// relative or an absolute path.
TEST_F(Joins, AFolderNeverDecidesAKind)
{
    for (const char* folder : {"data", "numbers", "games", "a.dat", "my.NUM.d"}) {
        std::filesystem::create_directory(dir / folder);
        for (const char* name : {"cup.dat", "cup.num", "cup.gam"})
            std::filesystem::copy_file(dir / name, dir / (std::string(folder) + "/" + name));
        for (const std::string& at : {std::string(folder), dir / folder}) {
            SCOPED_TRACE(at);
            auto in = [&](const std::string& name) { return at + "/" + name; };
            struct Case {
                std::string program;
                std::vector<std::string> args;
                std::string written;  // "" when the run writes no file
            };
            const Case cases[] = {
                {TOVSOLVE_PROGRAM, {in("cup.dat"), in("cup.num"), in("cup.gam")}, ""},
                {TOVSOLVE_PROGRAM, {"-o", in("solved.dat"), in("cup.num")}, in("solved.dat")},
                {TOVCONV_PROGRAM, {in("cup.dat"), in("conv.num")}, in("conv.num")},
                {TOVCONV_PROGRAM, {in("cup.num"), in("conv.dat")}, in("conv.dat")},
                {TOVGEN_PROGRAM, {"-s", "5x5", "--seed", "1", in("made.num")}, in("made.num")},
                {TOVPRINT_PROGRAM, {"-o", in("page.pdf"), in("cup.gam"), in("cup.num")}, in("page.pdf")},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.args.back());
                if (!c.written.empty())
                    std::filesystem::remove(c.written.starts_with("/") ? c.written : dir / c.written);
                Ran ran = runin(c.program, c.args);
                ASSERT_EQ(ran.status, 0) << ran.describe();
                EXPECT_EQ(ran.err, "");
                if (c.program == TOVSOLVE_PROGRAM && c.written.empty()) {
                    for (const std::string& name : c.args)
                        EXPECT_NE(ran.out.find(name + ": unique ("), std::string::npos) << ran.out;
                }
            }
            // What was written is of the kind its own name says.
            EXPECT_EQ(titleof(std::string(folder) + "/conv.num"), "conv.num");
            Ran back = runin(TOVSOLVE_PROGRAM, {in("solved.dat"), in("conv.num"), in("conv.dat"), in("made.num")});
            EXPECT_EQ(back.status, 0) << back.describe();
        }
    }
}

// A file of tov's own written under a name whose letters tov reads as
// another kind, or as none, could not be opened by tov as what it holds.
TEST_F(Joins, AnOutputNameTovTakesForAnotherKindIsRefused)
{
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {TOVCONV_PROGRAM, {"cup.dat", "my_game.dat"},
         "tovconv: my_game.dat: its extension says a picture file, but tov takes the name for a clue file; choose "
         "another name\n"},
        {TOVCONV_PROGRAM, {"cup.dat", "pics/update.gam"},
         "tovconv: pics/update.gam: its extension says a saved game, but tov takes the name for a clue file; choose "
         "another name\n"},
        {TOVGEN_PROGRAM, {"-s", "5x5", "data.num"},
         "tovgen: data.num: its extension says a clue file, but tov takes the name for no known format; choose "
         "another name\n"},
        {TOVSOLVE_PROGRAM, {"-o", "DATA.dat", "cup.num"},
         "tovsolve: DATA.dat: its extension says a picture file, but tov takes the name for a saved game; choose "
         "another name\n"},
        {TOVSOLVE_PROGRAM, {"--fix", "gamma.dat", "pair.dat"},
         "tovsolve: gamma.dat: its extension says a picture file, but tov takes the name for a clue file; choose "
         "another name\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Ran ran = runin(c.program, c.args);
        EXPECT_EQ(ran.status, 1) << ran.describe();
        EXPECT_EQ(ran.err, c.message);
        EXPECT_EQ(ran.out, "");
        for (const char* name : {"my_game.dat", "pics/update.gam", "data.num", "DATA.dat", "gamma.dat"})
            EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    }
    // The same letters in a folder's name are no matter.
    std::filesystem::create_directory(dir / "my_game");
    Ran ran = runin(TOVCONV_PROGRAM, {"cup.dat", "my_game/cup.dat"});
    EXPECT_EQ(ran.status, 0) << ran.describe();
}

// An output file that stands before the run is replaced only with -f or
// --force: without, the program says so, writes nothing and changes
// nothing.
TEST_F(Joins, AFileThatStandsIsReplacedOnlyWithForce)
{
    struct Case {
        std::string program;
        std::vector<std::string> args;  // -f goes before them
        std::string file;
    };
    const Case cases[] = {
        {TOVCONV_PROGRAM, {"cup.num", "old.dat"}, "old.dat"},
        {TOVCONV_PROGRAM, {"cup.dat", "old.png"}, "old.png"},
        {TOVGEN_PROGRAM, {"-s", "5x5", "--seed", "1", "old.non"}, "old.non"},
        {TOVSOLVE_PROGRAM, {"-o", "old.dat", "cup.num"}, "old.dat"},
        {TOVSOLVE_PROGRAM, {"--fix", "old.dat", "pair.dat"}, "old.dat"},
        {TOVPRINT_PROGRAM, {"-o", "old.pdf", "cup.num"}, "old.pdf"},
        {TOVPRINT_PROGRAM, {"-o", "old.html", "cup.num"}, "old.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " ... " + c.args.back());
        write_file(dir / c.file, "old\n");
        Ran refused = runin(c.program, c.args);
        EXPECT_EQ(refused.status, 1) << refused.describe();
        std::string program = c.program.substr(c.program.rfind('/') + 1);
        EXPECT_EQ(refused.err, program + ": " + c.file + " exists; give -f to replace it\n");
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(read_file(dir / c.file), "old\n");
        for (const char* force : {"-f", "--force"}) {
            write_file(dir / c.file, "old\n");
            std::vector<std::string> args = c.args;
            args.insert(args.begin(), force);
            Ran replaced = runin(c.program, args);
            EXPECT_EQ(replaced.status, 0) << replaced.describe();
            EXPECT_NE(read_file(dir / c.file), "old\n");
        }
    }
    // A batch is refused before its first puzzle is made when any of its
    // names stands.
    write_file(dir / "set-002.dat", "old\n");
    Ran batch = runin(TOVGEN_PROGRAM, {"-s", "5x5", "-n", "3", "set.dat"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "tovgen: set-002.dat exists; give -f to replace it\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "set-001.dat"));
    // A link is replaced, not written through, so it counts as a file.
    std::filesystem::create_symlink("cup.dat", dir / "link.dat");
    Ran linked = runin(TOVCONV_PROGRAM, {"cup.num", "link.dat"});
    EXPECT_EQ(linked.status, 1) << linked.describe();
    EXPECT_EQ(read_file(dir / "cup.dat"), CUP_DAT);
    // tov's print key names one file for every print: it is replaced.
    write_file(dir / "tov-page.pdf", "old\n");
    Ran printed = run({TOVPRINT_PROGRAM, "cup.num"}, {{"TOVPRINT_OUT", "tov-page.pdf"}}, dir.path);
    EXPECT_EQ(printed.status, 0) << printed.describe();
    EXPECT_NE(read_file(dir / "tov-page.pdf"), "old\n");
}

// The pages of a PDF, as pdfinfo counts them; -1 when it cannot.
int pagesof(const std::string& pdf)
{
    Ran info = run({"pdfinfo", pdf});
    std::size_t at = info.out.find("Pages:");
    return info.status == 0 && at != std::string::npos ? std::stoi(info.out.substr(at + 6)) : -1;
}

// The text of a PDF's pages, as pdftotext reads it.
std::string textof(const std::string& pdf)
{
    Ran text = run({"pdftotext", "-layout", pdf, "-"});
    return text.status == 0 ? text.out : "";
}

// Every puzzle of an XML set is read, each named by its place, unless
// --index chooses one.
TEST_F(Joins, AnXmlSetIsReadWholeOrOnePuzzleByIndex)
{
    write_file(dir / "set.xml", "<puzzleset>\n"
                                "<puzzle><solution><image>|X.|</image></solution></puzzle>\n"
                                "<puzzle><solution><image>|.X|\n|XX|</image></solution></puzzle>\n"
                                "<puzzle><solution><image>|XX|\n|X.|\n|X.|</image></solution></puzzle>\n"
                                "</puzzleset>\n");
    Ran all = runin(TOVSOLVE_PROGRAM, {"set.xml"});
    EXPECT_EQ(all.status, 0) << all.describe();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < all.out.size();) {
        std::size_t end = all.out.find('\n', at);
        lines.push_back(all.out.substr(at, all.out.find(" (", at) - at));
        at = end == std::string::npos ? all.out.size() : end + 1;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"set.xml#1: unique", "set.xml#2: unique", "set.xml#3: unique"}));

    Ran second = runin(TOVSOLVE_PROGRAM, {"--index", "2", "-o", "second.dat", "set.xml"});
    EXPECT_EQ(second.status, 0) << second.describe();
    EXPECT_TRUE(second.out.starts_with("set.xml#2: unique (")) << second.out;
    EXPECT_EQ(read_file(dir / "second.dat"), "second.dat\r\n  2,  2\r\n10\r\n50\r\n\r\n");
    // -o takes one puzzle: a whole set of three is refused.
    Ran three = runin(TOVSOLVE_PROGRAM, {"-o", "three.dat", "set.xml"});
    EXPECT_EQ(three.status, 1);
    EXPECT_EQ(three.err, "tovsolve: -o writes one puzzle's solution; give one puzzle\n");

    Ran book = runin(TOVPRINT_PROGRAM, {"-o", "set.pdf", "set.xml"});
    EXPECT_EQ(book.status, 0) << book.describe();
    // Each puzzle under its name.
    const std::string whole = textof(dir / "set.pdf");
    for (const char* name : {"1. set.xml#1", "2. set.xml#2", "3. set.xml#3"})
        EXPECT_NE(whole.find(name), std::string::npos) << name << " in\n" << whole;
    Ran one = runin(TOVPRINT_PROGRAM, {"--index=3", "-o", "one.pdf", "set.xml"});
    EXPECT_EQ(one.status, 0) << one.describe();
    EXPECT_EQ(pagesof(dir / "one.pdf"), 1);
    const std::string third = textof(dir / "one.pdf");
    EXPECT_NE(third.find("set.xml#3"), std::string::npos) << third;
    EXPECT_EQ(third.find("set.xml#2"), std::string::npos) << third;

    const std::pair<std::string, std::vector<std::string>> refusals[] = {
        {"tovsolve: set.xml: no puzzle 4; the file holds 3\n", {TOVSOLVE_PROGRAM, "--index", "4", "set.xml"}},
        {"tovprint: set.xml: no puzzle 4; the file holds 3\n", {TOVPRINT_PROGRAM, "--index", "4", "-o", "x.pdf", "set.xml"}},
        {"tovsolve: --index chooses a puzzle of an XML puzzle set, and no puzzle file named is one\n"
         "Try 'tovsolve --help'.\n",
         {TOVSOLVE_PROGRAM, "--index", "1", "cup.dat"}},
        {"tovprint: --index chooses a puzzle of an XML puzzle set, and no puzzle file named is one\n"
         "Try 'tovprint --help'.\n",
         {TOVPRINT_PROGRAM, "--index", "1", "-o", "x.pdf", "cup.dat"}},
    };
    for (const auto& [said, args] : refusals) {
        Ran ran = run(args, {}, dir.path);
        EXPECT_EQ(ran.status, 1) << ran.describe();
        EXPECT_EQ(ran.err, said);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "x.pdf"));
}

// tovprint tells a puzzle's image from tov's screen by the cell size the
// image records: an image of an 80 x 50 board at 8 pixels a cell is as large
// as the screen.
TEST_F(Joins, APuzzlesImageOfTheScreensSizeIsPrintedAsAPuzzle)
{
    std::string rows;
    for (int r = 0; r < 50; ++r)
        rows += std::string(40 + r % 3, '1') + std::string(40 - r % 3, '0') + "\n";
    write_file(dir / "wide.pbm", "P1\n80 50\n" + rows);
    ASSERT_EQ(runin(TOVCONV_PROGRAM, {"wide.pbm", "wide.png"}).status, 0);
    Ran printed = runin(TOVPRINT_PROGRAM, {"-o", "wide.pdf", "wide.png", "cup.dat"});
    EXPECT_EQ(printed.status, 0) << printed.describe();
    // A screen prints as it stands, with no title of its own.
    const std::string text = textof(dir / "wide.pdf");
    EXPECT_NE(text.find("1. wide"), std::string::npos) << text;
}

// "-" is standard input for every program that reads puzzles, of the kind
// --from names or its content's signature tells, and standard output for
// tovconv's and tovsolve -o's puzzle, of the kind --to names.
TEST_F(Joins, StandardInputAndOutputCarryPuzzles)
{
    for (const char* image : {"cup.png", "cup.pbm"})
        ASSERT_EQ(runin(TOVCONV_PROGRAM, {"cup.dat", image}).status, 0) << image;
    struct Case {
        std::vector<std::string> args;
        std::string input;  // a file of the folder given as standard input
        int status;
        std::string out;  // standard output starts with it
        std::string err;  // standard error holds it
    };
    const Case cases[] = {
        {{TOVSOLVE_PROGRAM, "-"}, "cup.non", 0, "-: unique (", ""},
        {{TOVSOLVE_PROGRAM, "-"}, "cup.xml", 0, "-: unique (", ""},
        {{TOVSOLVE_PROGRAM, "-"}, "cup.png", 0, "-: unique (", ""},
        {{TOVSOLVE_PROGRAM, "-"}, "cup.pbm", 0, "-: unique (", ""},
        {{TOVSOLVE_PROGRAM, "--from=num", "-"}, "cup.num", 0, "-: unique (", ""},
        {{TOVSOLVE_PROGRAM, "--from", ".DAT", "cup.non", "-"}, "cup.dat", 0, "cup.non: unique (", ""},
        {{TOVSOLVE_PROGRAM, "-"}, "cup.num", 1, "",
         "tovsolve: -: the kind of standard input cannot be told from its content; give --from=KIND (dat, gam, num, "
         "non, xml, png or pbm)\n"},
        {{TOVSOLVE_PROGRAM, "-o", "-", "--to=non", "cup.num"}, "", 0, "title \"cup\"\nby \"sample\"\nwidth 6\n",
         "cup.num: unique ("},
        {{TOVSOLVE_PROGRAM, "-o", "-", "cup.num"}, "", 0, "cup.dat\r\n  6,  3\r\n5050\r\n", "cup.num: unique ("},
        {{TOVSOLVE_PROGRAM, "-o", "-", "--to=num", "--from=dat", "-"}, "cup.dat", 0, "cup.num\r\n  6,  3\r\n2 2 0\r\n",
         "-: unique ("},
        {{TOVCONV_PROGRAM, "-", "-"}, "cup.non", 0, "####....####", ""},
        {{TOVCONV_PROGRAM, "--to=xml", "cup.dat", "-"}, "", 0, "<?xml", ""},
        {{TOVCONV_PROGRAM, "--from=dat", "--to=num", "-", "-"}, "cup.dat", 0,
         "cup.num\r\n  6,  3\r\n2 2 0\r\n4 0\r\n", ""},
        // An image holds no title: the picture names itself "puzzle".
        {{TOVCONV_PROGRAM, "--to=dat", "-", "-"}, "cup.pbm", 0, "puzzle.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\n", ""},
        {{TOVPRINT_PROGRAM, "-o", "p.pdf", "-"}, "cup.xml", 0, "tovprint: page written to p.pdf\n", ""},
        {{TOVPRINT_PROGRAM, "-o", "p.pdf", "--from=gam", "-", "cup.non"}, "cup.gam", 0,
         "tovprint: 2 pages written to p.pdf\n", ""},
        // Standard input is read once.
        {{TOVSOLVE_PROGRAM, "-", "-"}, "cup.non", 1, "", "tovsolve: - is standard input, which is read once; give it once\n"},
        {{TOVPRINT_PROGRAM, "-o", "p.pdf", "-", "-"}, "cup.non", 1, "",
         "tovprint: - is standard input, which is read once; give it once\n"},
        {{TOVSOLVE_PROGRAM, "--from=non", "cup.non"}, "", 1, "",
         "tovsolve: --from tells the kind of standard input, and no puzzle is read from it (-)\n"},
        {{TOVSOLVE_PROGRAM, "--to=non", "cup.non"}, "", 1, "",
         "tovsolve: --to tells the kind -o - writes to standard output, and -o names no -\n"},
        {{TOVCONV_PROGRAM, "--to=non", "cup.dat", "x.non"}, "", 1, "",
         "tovconv: --to tells the kind of standard output (OUTPUT -), and the output is x.non\n"},
        {{TOVCONV_PROGRAM, "--from=txt", "-", "x.non"}, "", 1, "",
         "tovconv: --from is dat, gam, num, non, xml, png or pbm, not \"txt\"\n"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args)
            shown += arg.substr(arg.rfind('/') + 1) + " ";
        SCOPED_TRACE(shown + "< " + c.input);
        std::filesystem::remove(dir / "p.pdf");
        Command command;
        command.args = c.args;
        command.dir = dir.path;
        if (!c.input.empty())
            command.input = read_file(dir / c.input);
        Ran ran = run(command);
        EXPECT_EQ(ran.status, c.status) << ran.describe();
        EXPECT_TRUE(ran.out.starts_with(c.out)) << ran.out;
        EXPECT_NE(ran.err.find(c.err), std::string::npos) << ran.err;
        if (c.status == 0 && c.args.front() == TOVPRINT_PROGRAM) {
            EXPECT_TRUE(read_file(dir / "p.pdf").starts_with("%PDF-"));
        }
    }
}

}  // namespace
