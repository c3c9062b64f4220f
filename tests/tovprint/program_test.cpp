// tovprint run as a program on screens drawn as tov draws a puzzle.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <tuple>

#include "page_image.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "screens.h"

namespace {

// The macro has to be defined as the program's path, in quotes, when this file is compiled.
const std::string TOVPRINT = TOVPRINT_PROGRAM;

// A PATH with no lp on it, so that nothing here reaches a real printer.
std::map<std::string, std::string> no_printer(std::map<std::string, std::string> env = {})
{
    // emplace leaves an existing entry alone, so a test can pass its own PATH or PAPERSIZE. The
    // fixed a4 keeps the expected page sizes independent of the paper set on the machine.
    env.emplace("PATH", "/nonexistent");
    env.emplace("PAPERSIZE", "a4");
    return env;
}

struct BoardCase {
    const char* name;
    int rows, cols;
    bool show_cells;
};

// Without this gtest would describe a parameter by its raw bytes.
void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class PrintsBoard : public testing::TestWithParam<BoardCase> {};

TEST_P(PrintsBoard, PdfShowsEveryDrawnPixelInBlackOnWhiteCentred)
{
    const BoardCase& c = GetParam();
    TempDir dir;
    plat::ScreenImage screen = puzzle_screen(patterned_picture(c.rows, c.cols), c.show_cells);
    save_screen(dir / "screen.png", screen);
    Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / "screen.png"}, no_printer());
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.out, "tovprint: page written to " + (dir / "page.pdf") + "\n");
    EXPECT_EQ(pdf_page_size(dir / "page.pdf"), "595 x 842");
    // 144 dpi is 2 pixels per point, the resolution passed on to page_shows. The page is not held
    // to pure black and white, because poppler smooths edges that fall between pixels.
    EXPECT_TRUE(page_shows(screen, render_pdf(dir / "page.pdf", 144), 2, false));
}

INSTANTIATE_TEST_SUITE_P(Boards, PrintsBoard,
                         testing::Values(BoardCase{"OneCell", 1, 1, false}, BoardCase{"TenByTen", 10, 10, false},
                                         BoardCase{"SevenByTwelve", 7, 12, false},
                                         BoardCase{"ThirtyByFifty", 30, 50, false},
                                         BoardCase{"CellsShowing", 6, 8, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// page_shows only sets a least margin, so a drawing that is too small but centred would satisfy
// it. Here the left edge must also lie on the margin: at 288 dpi, 4 pixels per point, 36 points
// are 144 pixels, give or take one point.
TEST(Tovprint, LargestPuzzleFillsTheWidthBetweenTheMargins)
{
    TempDir dir;
    plat::ScreenImage screen = puzzle_screen(patterned_picture(40, 60));
    save_screen(dir / "screen.png", screen);
    ASSERT_EQ(run({TOVPRINT, "-o", dir / "page.pdf", dir / "screen.png"}, no_printer()).status, 0);
    GrayImage page = render_pdf(dir / "page.pdf", 288);
    EXPECT_TRUE(page_shows(screen, page, 4, false));
    PageMapping m = mapping_of(screen, page);
    EXPECT_NEAR(m.left, 36 * 4, 4);
}

TEST(Tovprint, CellsAreWhiteInsideTheGrid)
{
    TempDir dir;
    plat::ScreenImage screen = puzzle_screen(patterned_picture(5, 5));
    save_screen(dir / "screen.png", screen);
    ASSERT_EQ(run({TOVPRINT, "-o", dir / "page.pdf", dir / "screen.png"}, no_printer()).status, 0);
    GrayImage page = render_pdf(dir / "page.pdf", 144);
    PageMapping m = mapping_of(screen, page);
    EXPECT_LT(m.at(page, 0, 0), 128);  // the doubled corner
    EXPECT_LT(m.at(page, 1, 20), 128);
    EXPECT_LT(m.at(page, 40, 41), 128);  // the doubled bottom edge
    // Cells are 8 screen pixels apart, so these samples fall in the middle of the cells on the
    // diagonal: 4, 12, 20, 28 and 36. Exactly 255 is asked for, so even a light grey fails.
    for (int cell = 0; cell < 5; ++cell)
        EXPECT_EQ(m.at(page, 8 * cell + 4, 8 * cell + 4), 255) << "cell " << cell;
}

struct PaperCase {
    std::vector<std::string> options;
    const char* papersize;
    const char* size;  // as pdfinfo gives it; "" when the paper is refused
};

TEST(Tovprint, ScreenIsPrintedOnThePaperOfTheOptionOrPapersizeAndAnUnknownOneIsRefused)
{
    // The option wins over PAPERSIZE, as a3 does over letter, and --landscape swaps the sides of
    // A5 from 420 x 595 to 595 x 420. In the last row a usable PAPERSIZE does not rescue an
    // unknown option.
    const PaperCase cases[] = {
        {{}, "a4", "595 x 842"},
        {{}, "Letter", "612 x 792"},
        {{}, "legal", "612 x 1008"},
        {{"--paper=a3"}, "letter", "842 x 1191"},
        {{"--paper", "A5", "--landscape"}, "a4", "595 x 420"},
        {{}, "a44", ""},
        {{"--paper=nonesuch"}, "a4", ""},
    };
    TempDir dir;
    plat::ScreenImage screen = puzzle_screen(patterned_picture(10, 10));
    save_screen(dir / "screen.png", screen);
    for (const PaperCase& c : cases) {
        std::vector<std::string> args{TOVPRINT, "-o", dir / "page.pdf"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(dir / "screen.png");
        // A page left from the row before could pass for this row's, or make a refused paper look
        // as if it had been printed. Removing a file that is not there is no error.
        std::filesystem::remove(dir / "page.pdf");
        Ran ran = run(args, {{"PATH", "/nonexistent"}, {"PAPERSIZE", c.papersize}});
        const std::string shown = c.papersize + std::string(" ") + (c.options.empty() ? "" : c.options[0]);
        // An empty size marks a refusal: status 1, a message that lists the papers, and no page.
        if (!*c.size) {
            EXPECT_EQ(ran.status, 1) << shown;
            EXPECT_NE(ran.err.find("is not known; the papers known are a4, letter, "), std::string::npos)
                << shown << ": " << ran.err;
            EXPECT_FALSE(exists(dir / "page.pdf")) << shown;
            continue;
        }
        ASSERT_EQ(ran.status, 0) << shown << ": " << ran.err;
        EXPECT_EQ(ran.err, "") << shown;
        EXPECT_EQ(pdf_page_size(dir / "page.pdf"), c.size) << shown;
        // At 72 dpi one page pixel is one point, hence the 1.
        EXPECT_TRUE(page_shows(screen, render_pdf(dir / "page.pdf", 72), 1, false)) << shown;
    }
}

TEST(Tovprint, PngPageIsA300DpiImageOfPureBlackAndWhite)
{
    TempDir dir;
    plat::ScreenImage screen = puzzle_screen(patterned_picture(15, 20));
    save_screen(dir / "screen.png", screen);
    // Paper sizes in whole points times 300 / 72, rounded to pixels: 595 gives 2479.17 and so
    // 2479, 842 gives 3508.33 and so 3508. Letter comes out even, 612 to 2550 and 792 to 3300.
    for (auto [papersize, width, height] : {std::tuple{"a4", 2479, 3508}, std::tuple{"letter", 2550, 3300}}) {
        // Both rounds write the same file, so the second needs -f to replace the first one's page.
        // The capital extension must still select PNG.
        Ran ran = run({TOVPRINT, "-f", "-o", dir / "page.PNG", dir / "screen.png"},
                      {{"PATH", "/nonexistent"}, {"PAPERSIZE", papersize}});
        ASSERT_EQ(ran.status, 0) << ran.describe();
        GrayImage page = load_png(dir / "page.PNG");
        EXPECT_EQ(page.width, width);
        EXPECT_EQ(page.height, height);
        EXPECT_TRUE(page_shows(screen, page, 300.0 / 72, true)) << papersize;
        PageMapping m = mapping_of(screen, page);
        // Only at a whole scale does each screen pixel become a square of whole image pixels, with
        // no grey at its edges.
        EXPECT_EQ(m.scale, std::floor(m.scale));
    }
}

// With no arguments the environment has to supply both ends, so the page is looked for under the
// name in TOVPRINT_OUT.
TEST(Tovprint, ReadsTovScreenAndWritesTovprintOutWhenRunWithoutArguments)
{
    TempDir dir;
    plat::ScreenImage screen = puzzle_screen(patterned_picture(10, 15));
    save_screen(dir / "screen.png", screen);
    Ran ran = run({TOVPRINT}, no_printer({{"TOV_SCREEN", dir / "screen.png"}, {"TOVPRINT_OUT", dir / "out.pdf"}}));
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_TRUE(page_shows(screen, render_pdf(dir / "out.pdf", 144), 2, false));
}

TEST(Tovprint, CommandLineWinsOverTheEnvironment)
{
    TempDir dir;
    plat::ScreenImage screen = puzzle_screen(patterned_picture(10, 15));
    save_screen(dir / "screen.png", screen);
    // Not a PNG, so a run that wrongly preferred TOV_SCREEN would fail instead of quietly printing
    // the other file.
    write_file(dir / "other.png", "not a screen");
    Ran ran = run({TOVPRINT, "-o", dir / "named.pdf", dir / "screen.png"},
                  no_printer({{"TOV_SCREEN", dir / "other.png"}, {"TOVPRINT_OUT", dir / "env.pdf"}}));
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_TRUE(exists(dir / "named.pdf"));
    EXPECT_FALSE(exists(dir / "env.pdf"));
}

TEST(Tovprint, NamedOutputWithForceReplacesTheFileThereWhole)
{
    TempDir dir;
    save_screen(dir / "screen.png", puzzle_screen(patterned_picture(10, 15)));
    write_file(dir / "page.pdf", "an older page");
    ASSERT_EQ(run({TOVPRINT, "-f", "-o", dir / "page.pdf", dir / "screen.png"}, no_printer()).status, 0);
    // The old text did not begin with the PDF signature, so finding it at the front shows that the
    // file was replaced and not appended to.
    EXPECT_TRUE(read_file(dir / "page.pdf").starts_with("%PDF-"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path))
        ++files;
    // The two are screen.png and page.pdf.
    EXPECT_EQ(files, 2) << "a temporary file was left behind";
}

TEST(Tovprint, ReadsANonFileWhateverTheCaseOfItsExtension)
{
    TempDir dir;
    for (const char* name : {"cup.non", "CUP.NON"}) {
        // The clues agree with each other: the rows fill 2 + 2 + 4 + 2 = 10 cells and the columns
        // 1 + 2 + 2 + 2 + 2 + 1 = 10. There are 3 rows and 6 columns of them, as height and width
        // say.
        write_file(dir / name, "width 6\nheight 3\nrows\n2,2\n4\n2\ncolumns\n1\n2\n2\n2\n2\n1\n");
        Ran ran = run({TOVPRINT, "-o", dir / "page.pdf", dir / name}, no_printer());
        EXPECT_EQ(ran.status, 0) << name << ": " << ran.err;
        EXPECT_TRUE(read_file(dir / "page.pdf").starts_with("%PDF-")) << name;
        // Makes the second name write a page of its own, as the check above would also accept the
        // first one's.
        std::filesystem::remove(dir / "page.pdf");
    }
}

TEST(Tovprint, HelpGoesToStandardOutputAndNamesEveryKindItReads)
{
    Ran ran = run({TOVPRINT, "-h"});
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(ran.out.starts_with("Usage: tovprint")) << ran.out;
    // Help that was asked for is an ordinary result, so nothing may reach standard error.
    EXPECT_EQ(ran.err, "");
    for (const char* kind : {"(.dat)", "(.num)", "(.gam)", ".non", "(.xml)", "(.png)"})
        EXPECT_NE(ran.out.find(kind), std::string::npos) << kind;
}

// The rows are built before any test has its temporary directory, so paths carry the placeholder
// DIR, which the test fills in for args, env and message alike.
struct BadInput {
    const char* name;
    std::vector<std::string> args;  // "DIR" stands for the test's directory
    std::map<std::string, std::string> env;
    const char* message;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class RejectsInput : public testing::TestWithParam<BadInput> {};

// What every refusal has in common: status 1, a message on standard error that starts with the
// program's name, nothing on standard output and no page. The expected message is only a part of
// the whole, so the rest of its wording may change.
TEST_P(RejectsInput, WithAMessageAndStatusOneAndNoPage)
{
    TempDir dir;
    // Every case gets the same files, each unfit in one way: text.png is no picture, small.png has
    // the wrong size, rgb.png has the right size but the wrong kind of pixels, and empty.png is a
    // proper screen with nothing drawn. Only screen.png can be printed, for the cases where
    // something else is at fault.
    write_file(dir / "text.png", "hello, not a picture\n");
    save_png(dir / "small.png", 320, 200, true);
    save_png(dir / "rgb.png", 640, 400, false);
    save_screen(dir / "empty.png", plat::ScreenImage{});
    save_screen(dir / "screen.png", puzzle_screen(patterned_picture(5, 5)));
    auto in_dir = [&](std::string text) {
        for (std::size_t at; (at = text.find("DIR")) != std::string::npos;)
            text.replace(at, 3, dir.path);
        return text;
    };
    const BadInput& c = GetParam();
    std::vector<std::string> args{TOVPRINT};
    for (const std::string& a : c.args)
        args.push_back(in_dir(a));
    std::map<std::string, std::string> env;
    for (const auto& [name, value] : c.env)
        env[name] = in_dir(value);
    // no_printer still adds its PATH and paper, since the rows set at most TOV_SCREEN.
    Ran ran = run(args, no_printer(env), dir.path);
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find(in_dir(c.message)), std::string::npos) << ran.err;
    EXPECT_TRUE(ran.err.starts_with("tovprint: ")) << ran.err;
    EXPECT_EQ(ran.out, "");
    EXPECT_FALSE(exists(dir / "out.pdf"));
    EXPECT_FALSE(exists(dir / "tovprint.pdf"));
}

// Some rows pin down finer points. The escape byte in a file name must appear in the message as
// the four characters \x1b, so that it cannot act on a terminal. Naming the same good screen twice
// is still two screens, and an output error names the path asked for, not that of a temporary
// file.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RejectsInput,
    testing::Values(BadInput{"NotPng", {"DIR/text.png"}, {}, "not a PNG file"},
                    BadInput{"WrongSize", {"DIR/small.png"}, {}, "not a 640 x 400 indexed screen"},
                    BadInput{"RgbPng", {"DIR/rgb.png"}, {}, "not a 640 x 400 indexed screen"},
                    BadInput{"MissingFile", {"DIR/missing.png"}, {}, "No such file or directory"},
                    BadInput{"Directory", {"DIR"}, {}, "DIR: Is a directory"},
                    BadInput{"ControlBytesInTheName", {"DIR/e\x1b[2J.png"}, {}, "DIR/e\\x1b[2J.png: No such file"},
                    BadInput{"MissingTovScreen", {}, {{"TOV_SCREEN", "DIR/missing.png"}}, "DIR/missing.png"},
                    BadInput{"NoScreenAtAll", {}, {}, "no screen to print"},
                    BadInput{"EmptyScreen", {"DIR/empty.png"}, {}, "nothing to print"},
                    BadInput{"OutputOfUnknownKind", {"-o", "DIR/out.ps", "DIR/screen.png"}, {}, "must end in .pdf"},
                    BadInput{"OutputInMissingFolder", {"-o", "DIR/no/out.pdf", "DIR/screen.png"}, {},
                             "cannot write the page: DIR/no/out.pdf: No such file"},
                    BadInput{"UnknownOption", {"-x", "DIR/screen.png"}, {}, "unknown option -x"},
                    BadInput{"OptionWithoutValue", {"DIR/screen.png", "-o"}, {}, "-o needs"},
                    BadInput{"TwoScreens", {"DIR/screen.png", "DIR/screen.png"}, {}, "only one screen"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
