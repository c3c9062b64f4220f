// webpbn's puzzle XML: files written by hand as its public description
// allows, files it refuses, what it writes, and what the parser never does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foreign/xml_format.h"
#include "pictures.h"
#include "support/temp_dir.h"

using namespace foreign;

namespace {

const std::vector<std::string> CUP = {"##..##", ".####.", "..##.."};

const char* const CUP_CLUES =
    "<clues type=\"columns\">\n<line><count>1</count></line><line><count>2</count></line>\n"
    "<line><count>2</count></line><line><count>2</count></line><line><count>2</count></line>\n"
    "<line><count>1</count></line></clues>\n"
    "<clues type=\"rows\">\n<line>\n  <count>2</count>\n  <count>2</count>\n</line>\n"
    "<line><count>4</count></line>\n<line><count> 2 </count></line>\n</clues>\n";

const char* const CUP_IMAGE = "<solution type=\"goal\">\n<image>\n|XX..XX|\n|.XXXX.|\n|..XX..|\n</image>\n</solution>\n";

// A set of three: the cup by its clues and its picture, by its picture
// alone in characters of its own, and by its clues alone.
const std::string SET = std::string("<?xml version=\"1.0\"?>\n<!DOCTYPE pbn SYSTEM \"http://webpbn.com/pbn-0.3.dtd\">\n") +
                        "<puzzleset>\n<source>by hand</source>\n"
                        "<puzzle type=\"grid\" defaultcolor=\"black\">\n<source>webpbn.com</source>\n<id>#1</id>\n"
                        "<title>Cup\n of  tea</title>\n<author>A Maker</author>\n"
                        "<copyright>&copy; 2024 A Maker</copyright>\n<description>A cup.</description>\n"
                        "<color name=\"white\" char=\".\">fff</color>\n<color name=\"black\" char=\"X\">000</color>\n" +
                        CUP_CLUES + CUP_IMAGE + "<solution type=\"saved\"><image>|??????|</image></solution>\n" +
                        "</puzzle>\n"
                        "<puzzle backgroundcolor=\"paper\" defaultcolor=\"ink\">\n<title><![CDATA[<b>Two</b>]]></title>\n"
                        "<color name=\"paper\" char=\"-\">fff</color><color name=\"ink\" char=\"#\">000</color>\n"
                        "<solution><image>\n|#--#|\n|----|\n</image></solution>\n</puzzle>\n"
                        "<puzzle>\n<title>R&amp;D</title>\n" +
                        CUP_CLUES + "</puzzle>\n</puzzleset>\n";

TEST(XmlFormat, ReadsEachPuzzleOfAHandWrittenSet)
{
    const Nonogram expected[] = {
        puzzleof(CUP, "Cup of tea", "A Maker"),
        puzzleof({"#..#", "...."}, "<b>Two</b>"),
        cluesonly(puzzleof(CUP, "R&D")),
    };
    for (int index = 1; index <= 3; ++index) {
        ForeignRead read = readxml(SET, index);
        ASSERT_TRUE(read.ok()) << index << ": " << read.error;
        expectsame(read.puzzles[0], expected[index - 1], "puzzle " + std::to_string(index));
    }
    EXPECT_EQ(readxml(SET).puzzles[0].id, "#1");
    EXPECT_EQ(readxml(SET, 4).error, "no puzzle 4; the file holds 3");
}

std::string puzzlexml(const std::string& inside, const std::string& attributes = "")
{
    return "<?xml version=\"1.0\"?>\n<puzzleset>\n<puzzle" + attributes + ">\n" + inside + "</puzzle>\n</puzzleset>\n";
}

TEST(XmlFormat, RefusesWhatIsNoBlackAndWhiteGridNamingTheLine)
{
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "line 1: "},
        {"<puzzleset><puzzle>\n<title>x</puzzle>", "line 2: "},
        {"<puzzles/>", "no <puzzleset> in the file"},
        {"<puzzleset>\n</puzzleset>", "no puzzle in the file"},
        {"<puzzleset>\n<puzzle>&copy;</puzzle></puzzleset>", "line 2: "},
        {puzzlexml(std::string("<color name=\"white\">fff</color>\n<color name=\"black\">000</color>\n") +
                   "<color name=\"red\">f00</color>\n" + CUP_CLUES),
         "line 6: the colour \"red\" makes it a colour puzzle; only black and white ones are read"},
        {puzzlexml("<clues type=\"rows\"><line><count color=\"red\">1</count></line></clues>\n"
                   "<clues type=\"columns\"><line><count>1</count></line></clues>\n"),
         "line 4: a count in the colour \"red\" makes it a colour puzzle; only black and white ones are read"},
        {puzzlexml(CUP_CLUES, " type=\"triddler\""), "line 3: a puzzle of the type \"triddler\"; only grids are read"},
        {puzzlexml("<clues type=\"rows\"><line><count>1</count></line></clues>\n"),
         "line 3: the puzzle has clues for its rows only"},
        {puzzlexml("<title>x</title>\n"), "line 3: the puzzle has neither clues nor a solution image"},
        {puzzlexml("<clues type=\"diagonals\"/>\n"), "line 4: clues of the type \"diagonals\"; rows or columns are meant"},
        {puzzlexml(std::string(CUP_CLUES) + "<clues type=\"rows\"/>\n"), "line 16: the rows clues are given twice"},
        {puzzlexml("<clues type=\"rows\"><line><count>x</count></line></clues><clues type=\"columns\"/>\n"),
         "line 4: the count \"x\" is no number"},
        {puzzlexml("<clues type=\"rows\"><line><count>0</count></line></clues><clues type=\"columns\"/>\n"),
         "line 4: the count 0 is no run length (1 to 200)"},
        {puzzlexml("<solution><image>\n|X.|\n|X|\n</image></solution>\n"),
         "line 4: image row 2 has 1 cells, row 1 2"},
        {puzzlexml("<solution><image>\n|X?|\n</image></solution>\n"),
         "line 4: image row 1 has \"?\"; a cell is \"X\" or \".\""},
        {puzzlexml("<solution><image>\n|X.\n</image></solution>\n"), "line 4: the image row \"|X.\" has only one bar"},
        {puzzlexml(std::string(CUP_CLUES) + "<solution><image>\n|XX..XX|\n|.XXXX.|\n|..XXX.|\n</image></solution>\n"),
         "line 16: the solution does not give the clues of row 3"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE lol [\n<!ENTITY lol \"lol\">\n]>\n<puzzleset/>",
         "line 3: the file declares an entity; entities are not read"},
        {"<!DOCTYPE p [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><puzzleset/>",
         "line 1: the file declares an entity; entities are not read"},
    };
    // The parser's own messages are libxml2's; only their line is ours.
    for (const Case& c : cases) {
        ForeignRead read = readxml(c.text);
        EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << c.text;
        EXPECT_GT(read.error.size(), std::string("line 1: ").size()) << c.text;
        EXPECT_TRUE(read.puzzles.empty()) << c.text;
    }
}

TEST(XmlFormat, ACharOfSeveralBytesIsOneCharacter)
{
    const std::string colours = "<color name=\"white\" char=\"\u00b7\">fff</color>"
                                "<color name=\"black\" char=\"\u25a0\">000</color>\n";
    ForeignRead read = readxml(puzzlexml(colours + "<solution><image>\n|\u25a0\u00b7\u25a0|\n|\u00b7\u00b7\u25a0|\n"
                                                   "</image></solution>\n"));
    ASSERT_TRUE(read.ok()) << read.error;
    expectsame(read.puzzles[0], puzzleof({"#.#", "..#"}), "the picture");

    const struct {
        std::string inside, error;
    } refused[] = {
        {"<color name=\"white\" char=\"\u00b7\u00b7\">fff</color>\n",
         "line 4: the colour \"white\" has the char \"\u00b7\u00b7\"; one character is needed"},
        {colours + "<solution><image>\n|\u25a0x|\n</image></solution>\n",
         "line 5: image row 1 has \"x\"; a cell is \"\u25a0\" or \"\u00b7\""},
        {colours + "<solution><image>\n|\u25a0\u00b7|\n|\u25a0|\n</image></solution>\n",
         "line 5: image row 2 has 1 cells, row 1 2"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(readxml(puzzlexml(c.inside)).error, c.error) << c.inside;
}

TEST(XmlFormat, LoadsNoDocumentTypeItNames)
{
    // A DTD on disk that would define the entity: it is never read, so the
    // reference stays as it is written.
    TempDir dir;
    const std::string dtd = dir.write("who.dtd", "<!ENTITY who \"someone\">\n");
    std::string text = std::string("<?xml version=\"1.0\"?>\n<!DOCTYPE puzzleset SYSTEM \"") + dtd +
                       "\">\n<puzzleset><puzzle><author>&who;</author>\n" + CUP_CLUES + "</puzzle></puzzleset>\n";
    ForeignRead read = readxml(text);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.puzzles[0].author, "&who;");
}

// The text in UTF-16 with its byte order mark, little or big end first.
std::string utf16(const std::string& ascii, bool little)
{
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char ch : ascii)
        bytes += little ? std::string{ch, '\0'} : std::string{'\0', ch};
    return bytes;
}

TEST(XmlFormat, RefusesEveryEntityDeclarationWhateverTheEncoding)
{
    // One entity of 50,000 bytes used 10,000 times in an attribute: read
    // whole, it would grow to 500 MB.
    const std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE p [\n<!ENTITY big \"" + std::string(50000, 'x') +
                             "\">\n]>\n<puzzleset title=\"" + [] {
                                 std::string uses;
                                 for (int i = 0; i < 10000; ++i)
                                     uses += "&big;";
                                 return uses;
                             }() + "\"/>\n";
    const std::string small = "<?xml version=\"1.0\"?>\n<!DOCTYPE p [\n<!ENTITY who \"someone\">\n]>\n<puzzleset>\n"
                              "<puzzle><author>&who;</author>\n" + std::string(CUP_CLUES) + "</puzzle></puzzleset>\n";
    const std::string parameter = "<!DOCTYPE p [\n\n<!ENTITY % inner \"\">\n]><puzzleset/>";
    const std::string unparsed = "<!DOCTYPE p [<!NOTATION gif SYSTEM \"gif\">\n<!ENTITY pic SYSTEM \"p.gif\" NDATA gif>\n]>"
                                 "<puzzleset/>";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const std::string line3 = "line 3: the file declares an entity; entities are not read";
    const Case cases[] = {
        {"UTF-8", small, line3},
        {"UTF-16LE", utf16(small, true), line3},
        {"UTF-16BE", utf16(small, false), line3},
        {"UTF-8 bomb", bomb, line3},
        {"UTF-16LE bomb", utf16(bomb, true), line3},
        {"UTF-16BE bomb", utf16(bomb, false), line3},
        {"parameter entity", parameter, line3},
        {"unparsed entity", unparsed, "line 2: the file declares an entity; entities are not read"},
    };
    for (const Case& c : cases) {
        ForeignRead read = readxml(c.text);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_TRUE(read.puzzles.empty()) << c.name;
    }
}

// A puzzle whose <puzzle> tag has `count` attributes, after what `before`
// holds (comments, declarations) on the lines before it.
std::string crowded(int count, const std::string& before = "")
{
    std::string tag = "<puzzle";
    for (int i = 0; i < count; ++i)
        tag += " a" + std::to_string(i) + "=\"\"";
    return "<?xml version=\"1.0\"?>\n" + before + "<puzzleset>\n" + tag + ">\n" + CUP_CLUES + "</puzzle></puzzleset>\n";
}

TEST(XmlFormat, RefusesATagOfTooManyAttributesBeforeParsingIt)
{
    // What looks like attributes inside quotes, comments, sections and
    // declarations is none; an element's own up to 64 are read.
    const std::string lookalikes = "<!DOCTYPE p [\n<!ATTLIST puzzle a CDATA \"" + std::string(100, '=') + "\">\n]>\n"
                                   "<!-- " + std::string(100, '=') + " -->\n<?pi " + std::string(100, '=') + "?>\n";
    std::string valued = crowded(60);
    valued.replace(valued.find("a0=\"\""), 5, "a0=\"" + std::string(100, '=') + "\" b='" + std::string(100, '=') + "'");
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // empty: the cup is read
    };
    const std::string refused = "line 3: an element has more than 64 attributes";
    const Case cases[] = {
        {"64", crowded(64), ""},
        {"65", crowded(65), refused},
        {"65, UTF-16LE", utf16(crowded(65), true), refused},
        {"65, UTF-16BE", utf16(crowded(65), false), refused},
        {"64 after look-alikes", crowded(64, lookalikes), ""},
        {"65 after look-alikes", crowded(65, lookalikes), "line 8: an element has more than 64 attributes"},
        {"'=' in values", valued, ""},
        {"the most that fit in 1 MB", crowded(143364), refused},
    };
    for (const Case& c : cases) {
        ForeignRead read = readxml(c.text);
        EXPECT_EQ(read.error, c.error) << c.name;
        if (c.error.empty() && read.error.empty()) {
            ASSERT_EQ(read.puzzles.size(), 1u) << c.name;
            EXPECT_EQ(read.puzzles[0].cols.size(), 6u) << c.name;
        }
    }
}

TEST(XmlFormat, ReadsAnEntityDeclarationWrittenInAComment)
{
    const std::string text = "<?xml version=\"1.0\"?>\n<!-- <!ENTITY who \"someone\"> -->\n<puzzleset>\n"
                             "<puzzle><author>A &lt;!ENTITY&gt;</author>\n" + std::string(CUP_CLUES) +
                             "</puzzle></puzzleset>\n";
    for (const std::string& bytes : {text, utf16(text, true)}) {
        ForeignRead read = readxml(bytes);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.puzzles[0].author, "A <!ENTITY>");
    }
}

TEST(XmlFormat, TheParsersMessageIsOneLine)
{
    // libxml2 tells the bytes that are no UTF-8 on a second line.
    ForeignRead read = readxml("<puzzleset>\n<puzzle>\xFF\xFE</puzzle></puzzleset>");
    EXPECT_EQ(read.error.substr(0, 8), "line 2: ");
    EXPECT_NE(read.error.find(" Bytes: 0xFF"), std::string::npos) << read.error;
    EXPECT_EQ(read.error.find_first_of("\r\n"), std::string::npos) << read.error;
}

TEST(XmlFormat, WritesAPuzzleSetOfOnePuzzle)
{
    EXPECT_EQ(xmltext(puzzleof({"#.", ".."}, "A <b> & \"c\"", "Me")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE pbn SYSTEM \"http://webpbn.com/pbn-0.3.dtd\">\n"
              "<puzzleset>\n<puzzle type=\"grid\" defaultcolor=\"black\">\n"
              "<title>A &lt;b&gt; &amp; &quot;c&quot;</title>\n<author>Me</author>\n"
              "<color name=\"white\" char=\".\">fff</color>\n<color name=\"black\" char=\"X\">000</color>\n"
              "<clues type=\"columns\">\n<line><count>1</count></line>\n<line></line>\n</clues>\n"
              "<clues type=\"rows\">\n<line><count>1</count></line>\n<line></line>\n</clues>\n"
              "<solution type=\"goal\">\n<image>\n|X.|\n|..|\n</image>\n</solution>\n"
              "</puzzle>\n</puzzleset>\n");
}

TEST(XmlFormat, WhatItWritesReadsBackTheSame)
{
    const Nonogram puzzles[] = {
        puzzleof(CUP, "Cup", "A Maker"),
        cluesonly(puzzleof({"#.#.#", ".....", "#####"}, "R&D <x>", "名前")),
        puzzleof({"#"}),
    };
    for (const Nonogram& puzzle : puzzles) {
        ForeignRead read = readxml(xmltext(puzzle));
        ASSERT_TRUE(read.ok()) << read.error;
        expectsame(read.puzzles[0], puzzle, puzzle.title);
    }
}

}  // namespace
