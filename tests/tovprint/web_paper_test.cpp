// tovprint's web book on paper: the print's pages, written as markup that a
// page shows with scripts or without, are the PDF's pages of the same
// puzzles on the same paper, and hold nothing the page's policy refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "page_text.h"
#include "puzzle_files.h"
#include "tovprint/book.h"
#include "tovprint/book_page.h"
#include "tovprint/html_text.h"
#include "tovprint/web_paper.h"
#include "web_page.h"

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;
const Rows CUP = {"##..##", ".####.", "..##.."};
// Two pictures have these clues.
const Rows DIAGONAL = {"#.", ".#"};
const char* const MORE_THAN_ONE = "More than one picture fits these clues";

std::map<std::string, std::string> no_printer() { return {{"PATH", "/nonexistent"}}; }

// The print's pages, each its markup from its size's class on.
std::vector<std::string> pages_of(const std::string& print)
{
    const std::string open = "<div class=\"tov-page tov-size-";
    std::vector<std::string> pages;
    for (std::size_t at = print.find(open); at != std::string::npos;) {
        const std::size_t next = print.find(open, at + open.size());
        pages.push_back(print.substr(at + open.size(), next == std::string::npos ? next : next - at - open.size()));
        at = next;
    }
    return pages;
}

// The numbers of the first match of `pattern` in `text`.
std::vector<double> numbers(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    std::vector<double> found;
    if (std::regex_search(text, match, std::regex(pattern)))
        for (std::size_t i = 1; i < match.size(); ++i)
            found.push_back(std::stod(match[i]));
    return found;
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

std::vector<tovprint::PagePlan> planned(const std::vector<Rows>& pictures, const std::vector<bool>& warned,
                                        const tovprint::BookSettings& settings)
{
    std::vector<tovprint::BoardShape> shapes;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        tovprint::Printable printable;
        printable.puzzle = puzzle_of(pictures[i]);
        shapes.push_back(tovprint::shape_of(printable, warned[i]));
    }
    std::vector<tovprint::PagePlan> pages;
    std::string error;
    EXPECT_TRUE(tovprint::plan_book(shapes, settings, pages, error)) << error;
    return pages;
}

// The print has the pages tovprint's PDF of the same puzzles has on the
// same paper, each of its size on a named page of that size, each board
// under its heading where the PDF has it, and the warning of a puzzle
// whose clues fit more pictures than one on every part of its board.
TEST(WebPaper, PrintHasThePagesOfThePdfOnTheSamePaper)
{
    TempDir dir;
    // A board of 50 x 30 is cut on A4 at 5 mm cells; its clues, and the
    // diagonal's, fit more pictures than one.
    const std::vector<Rows> pictures = {CUP, DIAGONAL, fifty_by_thirty(), CUP};
    const std::vector<bool> warned = {false, true, true, false};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        files.push_back(dir.write("p" + std::to_string(i + 1) + ".non",
                                  non_puzzle_file("p" + std::to_string(i + 1), "sample", puzzle_of(pictures[i]))));
    struct Case {
        std::vector<std::string> options;
        tovprint::BookSettings settings;
    };
    const tovprint::Paper a4{"a4", 595, 842}, a5{"a5", 420, 595}, letter{"letter", 612, 792};
    const Case cases[] = {
        {{"--paper=a4"}, {a4, false, false, 0}},
        {{"--paper=a5", "--landscape"}, {tovprint::across(a5), true, false, 0}},
        {{"--paper=letter", "--per-page=1"}, {letter, false, false, 1}},
    };
    for (const Case& c : cases) {
        const std::string name = c.options[0];
        std::vector<std::string> args = c.options;
        args.insert(args.end(), files.begin(), files.end());
        WebBook book = write_web_book(dir, args);
        ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
        ASSERT_FALSE(book.page.shell.empty()) << book.html;
        std::vector<std::string> pdf_args = {TOVPRINT, "-o", dir / "book.pdf"};
        pdf_args.insert(pdf_args.end(), args.begin(), args.end());
        std::filesystem::remove(dir / "book.pdf");
        Ran pdf = run(pdf_args, no_printer());
        ASSERT_EQ(pdf.status, 0) << pdf.describe();
        const std::vector<tovprint::PagePlan> plan = planned(pictures, warned, c.settings);

        const std::vector<std::string> pages = pages_of(book.page.print);
        ASSERT_EQ(pages.size(), plan.size()) << name;
        EXPECT_EQ(static_cast<int>(pages.size()), page_count(dir / "book.pdf")) << name;
        EXPECT_TRUE(std::any_of(plan.begin(), plan.end(), [](const tovprint::PagePlan& page) {
            return page.boards.size() == 1 && page.boards[0].cut();
        })) << name;
        std::size_t warned_boards = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::string& page = pages[p];
            const std::string where = name + " page " + std::to_string(p + 1);
            const std::string size_class = page.substr(0, page.find('"'));
            if (p == 0) {
                EXPECT_EQ(size_class, "0") << where;
            }
            const std::vector<double> box = numbers(page, "viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"");
            const std::vector<double> paper =
                numbers(book.page.style,
                        "@page tov-paper-" + size_class + " \\{ size: ([0-9.]+)pt ([0-9.]+)pt; margin: 0; \\}");
            ASSERT_EQ(box.size(), 2u) << where;
            ASSERT_EQ(paper.size(), 2u) << where << ": " << book.page.style;
            for (const std::vector<double>& size : {box, paper}) {
                EXPECT_NEAR(size[0], plan[p].width, 0.005) << where;
                EXPECT_NEAR(size[1], plan[p].height, 0.005) << where;
            }
            EXPECT_NE(book.page.style.find(".tov-size-" + size_class + " { page: tov-paper-" + size_class + ";"),
                      std::string::npos) << where;
            EXPECT_EQ(page.find(">Contents</text>") != std::string::npos,
                      plan[p].kind == tovprint::PageKind::contents) << where;
            for (const tovprint::PlacedBoard& b : plan[p].boards) {
                const std::string title = tovprint::numbered_title(b.puzzle + 1, "p" + std::to_string(b.puzzle + 1));
                EXPECT_NE(page.find(">" + title + "</text>"), std::string::npos) << where << " " << title;
                if (b.cut()) {
                    EXPECT_NE(page.find("part " + std::to_string(b.part.down * b.parts_across + b.part.across + 1) +
                                        " of " + std::to_string(b.parts_across * b.parts_down) + ": columns " +
                                        std::to_string(b.part.cols.first + 1) + " to "),
                              std::string::npos)
                        << where;
                }
                warned_boards += warned[b.puzzle];
            }
        }
        EXPECT_EQ(count(book.page.print, MORE_THAN_ONE), warned_boards) << name;
        EXPECT_NE(book.page.style.find("@media (scripting: none) { body { page: tov-paper-0; } }"), std::string::npos)
            << name << ": the body on the first page's paper";
    }
}

// An answer's cells are filled a rectangle for each run of them in a row,
// on the grid of its place on the answers' page.
TEST(WebPaper, AnswerFillsARectangleForEachRunOfItsCells)
{
    TempDir dir;
    const std::string file = dir.write("cup.non", non_puzzle_file("cup", "", puzzle_of(CUP)));
    WebBook book = write_web_book(dir, {"--paper=a4", "--solution", file});
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    const std::vector<tovprint::PagePlan> plan = planned({CUP}, {false}, {{"a4", 595, 842}, false, true, 0});
    const std::vector<std::string> pages = pages_of(book.page.print);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(plan.size(), 2u);
    ASSERT_EQ(plan[1].kind, tovprint::PageKind::answers);
    EXPECT_EQ(pages[0].find("fill=\"#000\""), std::string::npos) << "the puzzle's cells are empty";
    std::smatch fill;
    ASSERT_TRUE(std::regex_search(pages[1], fill, std::regex("<path d=\"([^\"]*)\" fill=\"#000\"/>"))) << pages[1];
    const std::string d = fill[1];
    // ##..## .####. ..##..: four runs, the first the row's first two cells.
    EXPECT_EQ(count(d, "M"), 4u) << d;
    EXPECT_EQ(count(d, "z"), 4u) << d;
    const tovprint::PlacedBoard& b = plan[1].boards.at(0);
    const std::vector<double> first = numbers(d, "^M([-0-9.]+) ([-0-9.]+)H([-0-9.]+)V([-0-9.]+)H([-0-9.]+)z");
    ASSERT_EQ(first.size(), 5u) << d;
    const double expected[] = {b.grid_left, b.grid_top, b.grid_left + 2 * b.cell, b.grid_top + b.cell, b.grid_left};
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NEAR(first[i], expected[i], 0.005) << d;
}

// What the page's policy forbids never comes in through the print: no
// script, no style element or attribute, no handler, and nothing that ends
// the <noscript> element it stands in, whatever a title or author holds.
TEST(WebPaper, PrintHoldsNoScriptNoStyleAndEndsNoElement)
{
    TempDir dir;
    const std::string hostile = "</noscript><script>alert(1)</script><p style=\"color:red\" onclick=\"x()\">&amp;";
    std::string error;
    const std::string file = dir.write("p.non", "title \"" + hostile + "\"\nby \"" + hostile +
                                                    "\"\nwidth 2\nheight 1\n\nrows\n1\n\ncolumns\n1\n0\n");
    WebBook book = write_web_book(dir, {"--solution", file});
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    ASSERT_FALSE(book.page.shell.empty()) << book.html;
    EXPECT_EQ(count(book.html, "</noscript>"), 2u) << "the line's and the print's";
    const std::string& print = book.page.print;
    // Every tag's attributes quoted, none a style or a handler.
    const std::regex tag("<([a-zA-Z]+)([^>]*)>"), attribute("\\s+([a-zA-Z:-]+)=\"[^\"]*\"");
    for (auto t = std::sregex_iterator(print.begin(), print.end(), tag); t != std::sregex_iterator(); ++t) {
        const std::string attributes = (*t)[2];
        std::string rest = std::regex_replace(attributes, attribute, "");
        EXPECT_TRUE(rest.empty() || rest == "/") << t->str();
        for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
             a != std::sregex_iterator(); ++a) {
            const std::string name = (*a)[1];
            EXPECT_TRUE(name != "style" && !name.starts_with("on")) << t->str();
        }
    }
    for (const char* never : {"<script", "<style", "<noscript", "<p ", "<p>", "href=\"http", "href=\"javascript"})
        EXPECT_EQ(print.find(never), std::string::npos) << never;
    std::vector<tovprint::Printable> printed;
    std::vector<std::string> warnings;
    ASSERT_TRUE(tovprint::read_printable(file, printed, warnings, error)) << error;
    EXPECT_NE(print.find(">" + tovprint::html_text(tovprint::numbered_title(1, printed.at(0).title)) + "</text>"),
              std::string::npos)
        << print;
}

// The print stops once it is longer than it may be, so that a book too
// large to write is refused without writing its every page first; one
// that fits is written whole.
TEST(WebPaper, PrintStopsOnceLongerThanItMayBe)
{
    std::vector<tovprint::Printable> printables(12);
    for (std::size_t i = 0; i < printables.size(); ++i) {
        printables[i].title = "p" + std::to_string(i + 1);
        printables[i].puzzle = puzzle_of(fifty_by_thirty());
    }
    tovprint::PaperBook book;
    std::string error;
    ASSERT_TRUE(tovprint::plan_paper_book(printables, std::vector<puzzles::Verdict>(printables.size()), 1,
                                          {{"a4", 595, 842}, false, false, 0}, book, error))
        << error;
    const std::string whole = tovprint::paper_markup(book, "", std::string::npos);
    EXPECT_EQ(count(whole, "<div class=\"tov-page "), book.pages.size());
    EXPECT_EQ(tovprint::paper_markup(book, "", whole.size()), whole);
    const std::string cut = tovprint::paper_markup(book, "", whole.size() / 3);
    EXPECT_GT(cut.size(), whole.size() / 3);
    EXPECT_LT(cut.size(), whole.size() / 2);
}

// A book whose clues fit no page still plays; its print is one page saying
// why it has no pages, and so does the run, as the PDF of it is refused.
TEST(WebPaper, BookWhoseCluesFitNoPaperPrintsWhyItHasNoPages)
{
    TempDir dir;
    // A row of 100 runs: more than A4 holds across at the smallest type.
    std::string row;
    for (int i = 0; i < 100; ++i)
        row += i == 0 ? "#" : ".#";
    const std::string file = dir.write("wide.non", non_puzzle_file("wide", "", puzzle_of({row})));
    WebBook book = write_web_book(dir, {"--paper=a4", file});
    ASSERT_EQ(book.ran.status, 0) << book.ran.describe();
    ASSERT_FALSE(book.page.shell.empty()) << book.html;
    const std::string prefix = "tovprint: ";
    ASSERT_TRUE(book.ran.err.starts_with(prefix) && book.ran.err.ends_with("\n")) << book.ran.err;
    const std::string why = book.ran.err.substr(prefix.size(), book.ran.err.size() - prefix.size() - 1);
    EXPECT_NE(why.find("puzzle 1: its clues do not fit on the paper a4"), std::string::npos) << why;
    EXPECT_NE(why.find("the web page plays, but does not print"), std::string::npos) << why;
    EXPECT_EQ(book.page.print, "<div class=\"tov-paper\"><div class=\"tov-page tov-unprinted\">" +
                                   tovprint::html_text(why) + "</div></div>");
    EXPECT_EQ(unprinted(book.page), why);
    EXPECT_EQ(book.page.style.find("@page tov-paper"), std::string::npos) << book.page.style;
    Ran pdf = run({TOVPRINT, "--paper=a4", "-o", dir / "wide.pdf", file}, no_printer());
    EXPECT_EQ(pdf.status, 1) << pdf.describe();
}

}  // namespace
