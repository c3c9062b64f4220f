// tovconv as its users meet it: exit statuses, what it refuses and says,
// the texts it carries between encodings, and files it replaces.
#include <gtest/gtest.h>

#include <filesystem>

#include "conv.h"

namespace {

// The .non text of a picture's clues, without its goal.
std::string nonof(const std::vector<std::string>& rows, const std::string& extra = "")
{
    auto runs = [](const std::string& line) {
        std::string text;
        int run = 0;
        for (char ch : line + ".") {
            if (ch == '#') {
                ++run;
            } else if (run) {
                text += (text.empty() ? "" : ",") + std::to_string(run);
                run = 0;
            }
        }
        return text.empty() ? std::string("0") : text;
    };
    std::string text = extra + "width " + std::to_string(rows[0].size()) + "\nheight " + std::to_string(rows.size()) +
                       "\nrows\n";
    for (const std::string& row : rows)
        text += runs(row) + "\n";
    text += "columns\n";
    for (std::size_t c = 0; c < rows[0].size(); ++c) {
        std::string column;
        for (const std::string& row : rows)
            column += row[c];
        text += runs(column) + "\n";
    }
    return text;
}

class Program : public testing::Test {
protected:
    void SetUp() override
    {
        write_file(dir / "cup.non", nonof({"##..##", ".####.", "..##.."}));
        write_file(dir / "pair.non", nonof({"#.", ".#"}));
        write_file(dir / "none.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n2\n1\n");
        write_file(dir / "hard.non", nonof(randomrows(30, 30, 5)));
        write_file(dir / "wide.non", nonof(randomrows(81, 2, 1)));
        std::string singles;
        for (int i = 0; i < 60; ++i)
            singles += "#.";
        write_file(dir / "broad.non", nonof({std::string(120, '#'), singles}));
        std::string alternating;
        for (int i = 0; i < 41; ++i)
            alternating += i % 2 ? '.' : '#';
        write_file(dir / "many.non", nonof({alternating}));
        // A picture whose two rows hold 22 runs each.
        write_file(dir / "alt.dat", picturefile({alternating + ".##", alternating + ".##"}, "alt.dat", ""));
        write_file(dir / "long.non", "width 3\nheight 1\nrows\n90\ncolumns\n1\n1\n1\n");
        write_file(dir / "cup.dat", example("cup.dat"));
        write_file(dir / "bird.dat", example("bird.dat"));
        write_file(dir / "bird.gam", example("bird.gam"));
        write_file(dir / "empty.dat", "");
        std::filesystem::create_directory(dir / "folder.xml");
        write_file(dir / "huge.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\n" + std::string(1 << 20, '\n'));
        write_file(dir / "\x1b[2J.non", "width 1\n");
        write_file(dir / "colour.xml", "<puzzleset><puzzle>\n<color name=\"white\"/><color name=\"black\"/>"
                                       "<color name=\"red\"/></puzzle></puzzleset>");
    }

    TempDir dir;
};

TEST_F(Program, ExitStatusesAndWhatItSays)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string said;     // a part of standard error (or output)
        std::string written;  // a file that must exist after, or ""
    };
    const Case cases[] = {
        {{"cup.non", "solved.dat"}, 0, "", "solved.dat"},
        {{"pair.non", "pair.dat"}, 2, "tovconv: pair.non has several solutions, so its picture is not written "
                                      "(--first writes the first one found)\n", ""},
        {{"--first", "pair.non", "pair.png"}, 0, "tovconv: pair.non has several solutions; the first one found is written\n",
         "pair.png"},
        {{"none.non", "none.pbm"}, 3, "tovconv: none.non has no solution: its clues contradict each other\n", ""},
        {{"-t", "0.000001", "hard.non", "-"}, 4, "tovconv: hard.non was not solved within 1e-06 s", ""},
        // A clue format needs no solution; the others' hold it when it is found.
        {{"pair.non", "pair.num"}, 0, "", "pair.num"},
        {{"pair.non", "pair.xml"}, 0, "tovconv: pair.non has several solutions, so its picture is not written "
                                      "(--first writes the first one found); pair.xml holds its clues only\n",
         "pair.xml"},
        {{"none.non", "none.xml"}, 0, "none.non has no solution: its clues contradict each other; none.xml holds its "
                                      "clues only\n", "none.xml"},
        {{"wide.non", "wide.num"}, 1, "wide.num: tov's files hold boards of at most 80 x 80, and the puzzle is 81 x 2",
         ""},
        // Wider than tov's files hold, and a row of 60 runs: solved for a picture.
        {{"broad.non", "broad.png"}, 0, "", "broad.png"},
        {{"broad.non", "broad.dat"}, 1,
         "tovconv: broad.dat: tov's files hold boards of at most 80 x 80, and the puzzle is 120 x 2\n", ""},
        {{"many.non", "many.num"}, 1, "tovconv: many.num: row 1 has 21 runs; a clue list holds at most 20\n", ""},
        {{"many.non", "many.xml"}, 0, "", "many.xml"},
        {{"alt.dat", "alt2.dat"}, 0, "tovconv: alt2.dat: 2 lines of the picture have more than 20 runs (row 1, row 2); "
                                     "the puzzle keeps the first 20 of each\n", "alt2.dat"},
        {{"alt.dat", "alt.num"}, 1, "tovconv: alt.num: row 1 has 22 runs; a clue list holds at most 20\n", ""},
        {{"long.non", "long.num"}, 1, "tovconv: long.num: row 1 has the run 90; tov's clue numbers are at most 80\n", ""},
        {{"colour.xml", "colour.non"}, 1, "tovconv: colour.xml: line 2: the colour \"red\" makes it a colour puzzle", ""},
        {{"cup.non", "cup.gam"}, 1, "cup.gam: a saved game names the puzzle file it plays", ""},
        {{"cup.dat", "cup.dat"}, 1, "tovconv: cup.dat is the input itself; name another output\n", ""},
        {{"cup.dat", "./cup.dat"}, 1, "is the input itself", ""},
        {{"bird.gam", "bird.dat"}, 1, "tovconv: bird.dat is the puzzle of the saved game bird.gam; name another output\n",
         ""},
        {{"missing.non", "x.dat"}, 1, "tovconv: cannot open missing.non: No such file or directory\n", ""},
        {{"missing.dat", "x.non"}, 1, "tovconv: cannot open missing.dat: No such file or directory\n", ""},
        {{"cup.dat", "no/such/folder.non"}, 1, "tovconv: cannot write no/such/folder.non: No such file or directory\n", ""},
        {{"folder.xml", "x.dat"}, 1, "tovconv: cannot open folder.xml: Is a directory\n", ""},
        {{"empty.dat", "x.non"}, 1, "tovconv: empty.dat: no title and board size: not a puzzle file\n", ""},
        {{"huge.non", "x.dat"}, 1, "tovconv: huge.non: larger than 1 MiB: not a puzzle file\n", ""},
        {{"\x1b[2J.non", "x.dat"}, 1, "tovconv: \\x1b[2J.non: no height given\n", ""},
        {{"cup.dat", "cup.txt"}, 1, "tovconv: cup.txt: no format tovconv writes by its name", ""},
        {{"cup.txt", "cup.dat"}, 1, "tovconv: cup.txt: no format tovconv reads by its name", ""},
        {{"cup.dat", "bad name.num"}, 1, "tovconv: bad name.num: the file's own name is its title, and a title is one word", ""},
        {{"--index", "2", "cup.dat", "x.non"}, 1, "tovconv: --index chooses a puzzle of an XML puzzle set", ""},
        {{"--fit", "10x10", "cup.dat", "x.non"}, 1, "tovconv: --fit reads an image, and the input is a picture file\n", ""},
        {{"--scale", "2", "cup.dat", "x.non"}, 1, "tovconv: --scale sizes an image written, and the output is a .non file\n",
         ""},
        {{"--scale", "65", "cup.dat", "x.png"}, 1, "tovconv: --scale takes a whole number from 1 to 64", ""},
        {{"--fit", "10", "x.png", "x.dat"}, 1, "tovconv: --fit takes COLSxROWS, each 1 to 200, not \"10\"\n", ""},
        {{"-x", "cup.dat", "x.non"}, 1, "tovconv: unknown option -x\nTry 'tovconv --help'.\n", ""},
        {{"cup.dat"}, 1, "tovconv: name the INPUT and the OUTPUT\nTry 'tovconv --help'.\n", ""},
        {{"-h"}, 0, "", ""},
    };
    for (const Case& c : cases) {
        Ran ran = tovconv(c.args, dir.path);
        std::string shown;
        for (const std::string& arg : c.args)
            shown += arg + " ";
        EXPECT_EQ(ran.status, c.status) << shown << "\n" << ran.err;
        EXPECT_NE(ran.err.find(c.said), std::string::npos) << shown << "\n" << ran.err;
        EXPECT_EQ(ran.err.find('\x1b'), std::string::npos) << shown;
        if (!c.written.empty()) {
            EXPECT_TRUE(exists(dir / c.written)) << shown;
        }
    }
    // Nothing written where the conversion failed, and no file left half made.
    for (const char* name : {"pair.dat", "none.pbm", "wide.num", "many.num", "long.num", "cup.gam", "x.non", ".tovconv"})
        EXPECT_FALSE(exists(dir / name)) << name;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    EXPECT_EQ(read_file(dir / "cup.dat"), example("cup.dat"));
    EXPECT_TRUE(tovconv({"-h"}, dir.path).out.starts_with("Usage: tovconv [options] INPUT OUTPUT\n"));
}

TEST_F(Program, WarnsWhenTovsScreenCannotShowTheBoardAndItsClues)
{
    // An 80 x 80 board leaves no room on the 640 x 400 screen for its clues;
    // 60 x 20 stripes need 20 runs' room beside 60 columns, one too many.
    write_file(dir / "full.non", nonof(std::vector<std::string>(80, std::string(80, '#'))));
    std::string stripe;
    for (int c = 0; c < 60; ++c)
        stripe += c % 2 || c >= 40 ? '.' : '#';
    write_file(dir / "stripes.non", nonof(std::vector<std::string>(20, stripe)));
    const std::string full = "the board and its clues take 656 x 656 pixels, and tov's screen of 640 x 400 shows only "
                             "part of it\n";
    const std::string stripes = "the board and its clues take 648 x 176 pixels, and tov's screen of 640 x 400 shows "
                                "only part of it\n";
    struct Case {
        std::string input, output, said;  // "" for no warning
    };
    const Case cases[] = {
        {"full.non", "full.num", "tovconv: full.num: " + full},
        {"full.non", "full.dat", "tovconv: full.dat: " + full},
        {"stripes.non", "stripes.dat", "tovconv: stripes.dat: " + stripes},
        // Only tov's own files go to its screen.
        {"full.non", "full.xml", ""},
        {"full.non", "full.png", ""},
        {"cup.non", "cup.num", ""},
    };
    for (const Case& c : cases) {
        Ran ran = tovconv({c.input, c.output}, dir.path);
        EXPECT_EQ(ran.status, 0) << c.output << "\n" << ran.err;
        EXPECT_EQ(ran.err, c.said) << c.output;
        EXPECT_TRUE(exists(dir / c.output)) << c.output;
    }
}

TEST_F(Program, OtherProgramsClueFormatsHoldThePictureTheCluesGive)
{
    // The cup by its clues alone, carried to the other formats and to a
    // clue file and from there to .non again.
    for (const char* output : {"c.num", "c.non", "c.xml"}) {
        Ran ran = tovconv({"cup.non", output}, dir.path);
        ASSERT_EQ(ran.status, 0) << ran.describe();
        EXPECT_EQ(ran.err, "") << output;
    }
    EXPECT_NE(read_file(dir / "c.xml").find("<image>\n|XX..XX|\n|.XXXX.|\n|..XX..|\n</image>"), std::string::npos);
    EXPECT_TRUE(read_file(dir / "c.non").ends_with("\ngoal \"110011011110001100\"\n")) << read_file(dir / "c.non");
    Ran again = tovconv({"c.num", "again.non"}, dir.path);
    ASSERT_EQ(again.status, 0) << again.describe();
    std::string text = read_file(dir / "again.non");
    EXPECT_TRUE(text.starts_with("title \"c\"\n")) << text;
    EXPECT_EQ(text.substr(text.find("width")), read_file(dir / "c.non"));
}

TEST_F(Program, IndexChoosesThePuzzleOfAnXmlSet)
{
    write_file(dir / "set.xml", "<puzzleset>\n<puzzle><solution><image>|X.|</image></solution></puzzle>\n"
                                "<puzzle><solution><image>|.X|\n|XX|</image></solution></puzzle>\n</puzzleset>\n");
    for (auto [index, cells] : {std::pair{"1", std::vector<std::string>{"#."}}, {"2", {".#", "##"}}}) {
        Ran ran = tovconv({"-f", "--index", index, "set.xml", "chosen.dat"}, dir.path);
        ASSERT_EQ(ran.status, 0) << ran.describe();
        EXPECT_EQ(cellsoffile(dir / "chosen.dat"), cells) << index;
    }
    EXPECT_EQ(tovconv({"--index=3", "set.xml", "chosen.dat"}, dir.path).err,
              "tovconv: set.xml: no puzzle 3; the file holds 2\n");
}

TEST_F(Program, AnExistingOutputIsReplacedOnlyWithForce)
{
    write_file(dir / "cup.num", "an old file");
    write_file(dir / "cup.non", "an old file");
    for (const char* output : {"cup.num", "cup.non"}) {
        Ran ran = tovconv({"cup.dat", output}, dir.path);
        EXPECT_EQ(ran.status, 1) << ran.describe();
        EXPECT_EQ(ran.err, "tovconv: " + std::string(output) + " exists; give -f to replace it\n");
        EXPECT_EQ(read_file(dir / output), "an old file") << output;
    }
    for (const char* force : {"-f", "--force"}) {
        write_file(dir / "cup.num", "an old file");
        Ran ran = tovconv({force, "cup.dat", "cup.num"}, dir.path);
        EXPECT_EQ(ran.status, 0) << ran.describe();
        EXPECT_EQ(read_file(dir / "cup.num"), example("cup.num"));
    }
}

TEST_F(Program, CarriesTextsBetweenShiftJisAndUtf8)
{
    // A Shift-JIS author as UTF-8, and the title line without its folders
    // and its extension.
    write_file(dir / "jp.dat", picturefile({"#"}, "pics/jp.dat", "\x92\xb9\x8e\x52"));  // 鳥山
    Ran out = tovconv({"jp.dat", "jp.non"}, dir.path);
    ASSERT_EQ(out.status, 0) << out.describe();
    EXPECT_TRUE(read_file(dir / "jp.non").starts_with("title \"jp\"\nby \"鳥山\"\n")) << read_file(dir / "jp.non");

    std::string tenbirds;
    for (int i = 0; i < 10; ++i)
        tenbirds += "\x92\xb9";
    struct Case {
        std::string by;      // the .non's author
        std::string author;  // the clue file's author line (Shift-JIS)
        std::string said;
    };
    const Case cases[] = {
        {"鳥山", "\x92\xb9\x8e\x52", ""},
        {"Zoë 🐦", "Zo? ?", "tovconv: t.num: the author \"Zoë 🐦\" has characters with no Shift-JIS form; each is "
                          "written as \"?\"\ntovconv: t.num: tov reads an author up to its first blank, so \"Zo? ?\" "
                          "reads back as \"Zo?\"\n"},
        // Cut at 39 bytes, between two double-byte characters.
        {std::string(19, 'a') + "鳥鳥鳥鳥鳥鳥鳥鳥鳥鳥鳥", std::string(19, 'a') + tenbirds,
         "tovconv: t.num: the author is cut to 39 bytes: \"" + std::string(19, 'a') + "鳥鳥鳥鳥鳥鳥鳥鳥鳥鳥\"\n"},
    };
    for (const Case& c : cases) {
        write_file(dir / "t.non", "title \"Ignored\"\nby \"" + c.by + "\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n");
        Ran ran = tovconv({"-f", "t.non", "t.num"}, dir.path);
        ASSERT_EQ(ran.status, 0) << ran.describe();
        EXPECT_EQ(ran.err, c.said) << c.by;
        // The clue file's title is its own name.
        EXPECT_EQ(read_file(dir / "t.num"), "t.num\r\n  1,  1\r\n1 0\r\n1 0\r\n" + c.author + "\r\n") << c.by;
    }
}

}  // namespace
