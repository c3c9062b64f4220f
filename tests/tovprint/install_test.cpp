// The installed tree, as a packager makes it with DESTDIR, and the installed
// programs working from there.
#include <gtest/gtest.h>

#include <filesystem>

#include "page_image.h"
#include "page_text.h"
#include "system/png.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "screens.h"

namespace {

namespace fs = std::filesystem;

TEST(Install, PutsProgramsManualPagesAndExamplesUnderDestdir)
{
    TempDir dir;
    Ran installed = run({CMAKE_PROGRAM, "--install", TOV_BINARY_DIR, "--prefix", "/usr"}, {{"DESTDIR", dir / "root"}});
    ASSERT_EQ(installed.status, 0) << "(installing needs every program of the build built)\n"
                                   << installed.out << installed.err;
    const std::string usr = dir / "root/usr";
    std::vector<std::string> expected{"bin/tovprint", "share/man/man1/tovprint.1", "share/man/man1/tov.1"};
    if (*TOV_PROGRAM)
        expected.push_back("bin/tov");
    if (*TOVSOLVE_PROGRAM) {
        expected.push_back("bin/tovsolve");
        expected.push_back("share/man/man1/tovsolve.1");
    }
    if (*TOVCONV_PROGRAM) {
        expected.push_back("bin/tovconv");
        expected.push_back("share/man/man1/tovconv.1");
    }
    for (const std::string& file : expected)
        EXPECT_TRUE(exists(usr + "/" + file)) << file;
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(std::string(TOV_SOURCE_DIR) + "/examples")) {
        std::string ext = entry.path().extension();
        if (ext != ".dat" && ext != ".num" && ext != ".gam")
            continue;
        ++examples;
        std::string copy = usr + "/share/tovarin/examples/" + entry.path().filename().string();
        EXPECT_EQ(read_file(copy), read_file(entry.path())) << copy;
    }
    EXPECT_TRUE(examples == 0 || fs::is_directory(usr + "/share/tovarin/examples"));
    EXPECT_FALSE(exists(dir / "root/usr/local")) << "a destination ignored the prefix";

    // The installed tovprint on a screen.
    plat::ScreenImage screen = puzzle_screen(patterned_picture(10, 10));
    save_screen(dir / "screen.png", screen);
    Ran printed = run({usr + "/bin/tovprint", "-o", dir / "page.pdf", dir / "screen.png"}, {{"PATH", "/nonexistent"}});
    ASSERT_EQ(printed.status, 0) << printed.describe();
    EXPECT_TRUE(page_shows(screen, render_pdf(dir / "page.pdf", 144), 2, false));

    // The installed tovsolve on a picture file.
    if (*TOVSOLVE_PROGRAM) {
        write_file(dir / "solve.dat", "solve.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n");
        Ran solved = run({usr + "/bin/tovsolve", "solve.dat"}, {}, dir.path);
        EXPECT_EQ(solved.status, 0) << solved.out << solved.err;
        EXPECT_TRUE(solved.out.starts_with("solve.dat: unique (")) << solved.out;
    }

    // The installed tovconv writes the clue file of a picture file.
    if (*TOVCONV_PROGRAM) {
        write_file(dir / "conv.dat", "conv.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n");
        Ran converted = run({usr + "/bin/tovconv", "conv.dat", "conv.num"}, {}, dir.path);
        EXPECT_EQ(converted.status, 0) << converted.describe();
        EXPECT_EQ(read_file(dir / "conv.num"),
                  "conv.num\r\n  6,  3\r\n2 2 0\r\n4 0\r\n2 0\r\n1 0\r\n2 0\r\n2 0\r\n2 0\r\n2 0\r\n1 0\r\nsample\r\n");
    }

    if (!*TOV_PROGRAM)
        FAIL() << "tov is not built: its installed run cannot be tried";
    // The installed tov prints an installed example with the installed
    // tovprint. The puzzle is named from the current directory: a name
    // beginning with "/" in the first two arguments is taken for an option.
    std::string puzzle = "root/usr/share/tovarin/examples/cup.dat";
    if (!exists(dir / puzzle)) {
        puzzle = "cup.dat";
        write_file(dir / puzzle, "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n");
    }
    write_file(dir / "script", "rclick 600 390\nkey n\nkey y\n");
    Ran ran = run({usr + "/bin/tov", "-p" + usr + "/bin/tovprint", puzzle},
                  {{"TOV_INPUT", dir / "script"}, {"TOV_SCREEN", dir / "tov-screen.png"},
                   {"TOVPRINT_OUT", dir / "tov-page.pdf"}},
                  dir.path);
    ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
    plat::ScreenImage tov_screen;
    std::string error;
    ASSERT_TRUE(plat::read_screen_png(dir / "tov-screen.png", tov_screen, error)) << error;
    // tov names the puzzle it played, which tovprint prints from its clues.
    std::string text = page_text(words_of(dir / "tov-page.pdf"), 1);
    EXPECT_TRUE(text.starts_with("1. cup sample · 6 × 3 ")) << text;
}

}  // namespace
