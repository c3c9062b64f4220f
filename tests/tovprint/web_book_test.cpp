// tovprint's web book: the page's shell, its Content-Security-Policy, the
// embedded player and style, and hostile text kept as text.
#include <gtest/gtest.h>

#include <sstream>

#include "puzzle_files.h"
#include "tovprint/book_page.h"
#include "tovprint/html_text.h"
#include "tovprint/printable.h"
#include "tovprint/web_book.h"
#include "web_page.h"

namespace {

const std::string WEB_DIR = std::string(TOV_SOURCE_DIR) + "/src/tovprint/web";

// The page as the player expects it, its inline texts left out.
const std::string SHELL = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="POLICY">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>TITLE</title>
<style>CSS</style>
</head>
<body>
<noscript><p class="tov-noscript">Playing these puzzles needs JavaScript.</p></noscript>
<main id="tov-root"></main>
<script type="application/json" id="tov-book">JSON</script>
<script>JS</script>
<noscript id="tov-print">PRINT</noscript></body></html>)";

const Rows CUP = {"##..##", ".####.", "..##.."};

// The scripts scripts.txt names, each followed by a line end, in its order.
std::string joined_scripts()
{
    std::istringstream list(read_file(WEB_DIR + "/scripts.txt"));
    std::string line, joined;
    while (std::getline(list, line))
        if (!line.empty() && line[0] != '#')
            joined += read_file(WEB_DIR + "/" + line) + "\n";
    return joined;
}

TEST(WebBook, PageIsTheShellWithThePlayerAndStyleThatItsPolicyNames)
{
    TempDir dir;
    dir.write("cup.num", clue_file("cup.num", CUP, "sample"));
    dir.write("bird.dat", board_file("bird.dat", fifty_by_thirty(), ""));
    WebBook book = write_web_book(dir, {dir / "cup.num", dir / "bird.dat"});
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    EXPECT_EQ(book.ran.out, "tovprint: 2 puzzles written to " + (dir / "book.html") + "\n");
    EXPECT_EQ(book.ran.err, "");
    EXPECT_EQ(book.page.shell, SHELL);
    EXPECT_EQ(book.page.title, "Tovarin puzzles");
    // The book's style, and after it the named pages of its print.
    const std::string style = tovprint::compact_style(read_file(WEB_DIR + "/book.css"));
    EXPECT_EQ(book.page.style.substr(0, style.size()), style);
    EXPECT_TRUE(book.page.style.substr(style.size()).starts_with("@page tov-paper-0 { size: "))
        << book.page.style.substr(style.size());
    EXPECT_EQ(book.page.script, tovprint::compact_script(joined_scripts()));
    EXPECT_EQ(book.page.policy, "default-src 'none'; script-src 'sha256-" + python_sha256_base64(book.page.script) +
                                    "'; style-src 'sha256-" + python_sha256_base64(book.page.style) +
                                    "'; img-src data:");
    EXPECT_TRUE(python_reads_json(book.page.data)) << book.page.data;
    ASSERT_TRUE(book.data) << book.page.data;
    EXPECT_EQ((*book.data)["title"].text, "Tovarin puzzles");
}

// What the page carries of its script and style: no indentation, no
// comment line, no blank line, and every other byte as it was.
TEST(WebBook, ScriptAndStyleGoWithoutIndentationCommentsAndBlankLines)
{
    const std::pair<std::string, std::string> scripts[] = {
        {"", ""},
        {"a();\n", "a();\n"},
        {"// a comment\n    f(1);  // kept: the line holds code\n\n\t\r\n", "f(1);  // kept: the line holds code\n"},
        {"    const url = \"http://x\";\n", "const url = \"http://x\";\n"},
        {"  s = '  inner  ';", "s = '  inner  ';\n"},
        {"a\r\n  // b\r\nc", "a\r\nc\n"},
    };
    for (const auto& [script, compact] : scripts)
        EXPECT_EQ(tovprint::compact_script(script), compact) << script;
    const std::pair<std::string, std::string> styles[] = {
        {"/* head */\na { b: c; }\n", "a { b: c; }\n"},
        {"a { /* inline */ b: c; }\n", "a {  b: c; }\n"},
        {"/* a\n   comment over lines */\n    x { }\n\n", "x { }\n"},
        {"a { }\n/* never closed", "a { }\n"},
    };
    for (const auto& [style, compact] : styles)
        EXPECT_EQ(tovprint::compact_style(style), compact) << style;
}

TEST(WebBook, OneNamedTheWayTheOtherOutputsAreIsWritten)
{
    TempDir dir;
    dir.write("cup.num", clue_file("cup.num", CUP, "sample"));
    const std::string TOVPRINT = TOVPRINT_PROGRAM;
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string written;
    } cases[] = {
        {{TOVPRINT, "-o", dir / "a.htm", dir / "cup.num"}, {}, "a.htm"},
        {{TOVPRINT, "-o", dir / "B.HTML", dir / "cup.num"}, {}, "B.HTML"},
        {{TOVPRINT, dir / "cup.num"}, {{"TOVPRINT_OUT", dir / "c.Html"}}, "c.Html"},
        {{TOVPRINT}, {{"TOVPRINT_OUT", dir / "d.html"}, {"TOV_PUZZLE", dir / "cup.num"}}, "d.html"},
    };
    for (Case& c : cases) {
        c.env.emplace("PATH", "/nonexistent");
        Ran ran = run(c.args, c.env);
        EXPECT_EQ(ran.status, 0) << ran.describe();
        EXPECT_EQ(ran.out, "tovprint: puzzle written to " + (dir / c.written) + "\n") << ran.describe();
        WebPage page = parse_web_page(read_file(dir / c.written));
        EXPECT_EQ(page.shell, SHELL) << c.written;
        EXPECT_EQ(page.title, "cup") << c.written;
    }
}

// Bidirectional controls reach the data only paired, and a title that could
// turn the size after it in the index is isolated.
TEST(WebBook, TitlesAndAuthorsKeepTheirBidiControlsToThemselves)
{
    const struct {
        const char* name;
        std::string title, author, data_title, data_author;
    } cases[] = {
        {"override in the title", "\u202Eline logic", "me", "line logic", "me"},
        {"author closing its isolate", "t", "\u2069\u202Eme", "t", "me"},
        {"Hebrew title", "שלום", "me", "\u2068שלום\u2069", "me"},
        {"paired override", "a\u202Eb\u202C", "me", "\u2068a\u202Eb\u202C\u2069", "me"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("p.non", "title \"" + c.title + "\"\nby \"" + c.author + "\"\nwidth 6\nheight 4\n\nrows\n1\n1\n1\n1\n\n"
                           "columns\n1\n1\n1\n1\n0\n0\n");
        WebBook book = write_web_book(dir, {dir / "p.non"});
        ASSERT_EQ(book.ran.status, 0) << c.name << book.ran.describe();
        ASSERT_TRUE(book.data) << c.name << book.page.data;
        const Json& puzzle = (*book.data)["puzzles"][0];
        EXPECT_EQ(puzzle["title"].text, c.data_title) << c.name;
        EXPECT_EQ(puzzle["author"].text, c.data_author) << c.name;
    }
}

struct HostileCase {
    const char* name;
    std::string text;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileText : public testing::TestWithParam<HostileCase> {};

// A .non file's title and author reach the page as the printed page shows
// them, and can neither end their element nor add markup.
TEST_P(HostileText, StaysTextInTheTitleAndTheData)
{
    const HostileCase& c = GetParam();
    TempDir dir;
    dir.write("p.non", "title \"" + c.text + "\"\nby \"" + c.text + " by\"\nwidth 2\nheight 1\n\nrows\n1\n\n"
                       "columns\n1\n0\n");
    WebBook book = write_web_book(dir, {dir / "p.non"});
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    std::vector<tovprint::Printable> printed;
    std::vector<std::string> warnings;
    std::string error;
    ASSERT_TRUE(tovprint::read_printable(dir / "p.non", printed, warnings, error)) << error;
    const std::string shown = printed.at(0).title;
    EXPECT_EQ(book.page.shell, SHELL);
    EXPECT_EQ(book.page.title.find('<'), std::string::npos) << book.page.title;
    EXPECT_EQ(html_unescaped(book.page.title), shown);
    // The print's heading shows it too, as text.
    EXPECT_NE(book.page.print.find(">" + tovprint::html_text(tovprint::numbered_title(1, shown)) + "</text>"),
              std::string::npos)
        << book.page.print;
    for (const char* never : {"<", ">", "&", "\u2028", "\u2029"})
        EXPECT_EQ(book.page.data.find(never), std::string::npos) << never << " in " << book.page.data;
    EXPECT_TRUE(python_reads_json(book.page.data)) << book.page.data;
    ASSERT_TRUE(book.data) << book.page.data;
    const Json& puzzle = (*book.data)["puzzles"][0];
    EXPECT_EQ((*book.data)["title"].text, shown);
    EXPECT_EQ(puzzle["title"].text, shown);
    EXPECT_EQ(puzzle["author"].text, printed[0].author);
    EXPECT_EQ(puzzle["width"].number, 2);
}

INSTANTIATE_TEST_SUITE_P(
    WebBook, HostileText,
    testing::Values(HostileCase{"ImageTag", "<img src=x onerror=alert(1)>"},
                    HostileCase{"ClosingScript", "</script><script>alert(1)</script>"},
                    HostileCase{"ClosingTitle", "</title><script>alert(1)</script>"},
                    HostileCase{"CommentOpener", "<!--<script>"},
                    HostileCase{"References", "&amp; &lt;b&gt; &#60;"},
                    HostileCase{"LineSeparators", "a\u2028b\u2029c"},
                    HostileCase{"QuotesAndBackslashes", "say \"hi\" 'there' \\ \\u0041 \\\" end\\"},
                    HostileCase{"ControlBytes", std::string("bell\x07 tab\t esc\x1b[31m nul\x01 del\x7f c1\xc2\x9b")},
                    HostileCase{"Japanese", "ハートの絵"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
